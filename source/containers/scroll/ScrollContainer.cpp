// Creation, control sets, tabs, lines, the line table, look-ups and selection.
#include "containers/scroll/ScrollContainer.h"

#include "containers/hosted/HostedControl.h"
#include "containers/hosted/HostedControlKinds.h"
#include "frame/Placeholder.h"
#include "frame/Trace.h"
#include "framework/MessageMap.h"
#include "services/Errors.h"
#include "uia/Uia.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNCREATE(CScrollContainer, CWnd)

BEGIN_MESSAGE_MAP(CScrollContainer, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_COMMAND_RANGE(ContainerCommand::kFirst, ContainerCommand::kLast, &CScrollContainer::OnCommandRange)
    ON_MESSAGE(WM_GETOBJECT, &CScrollContainer::OnGetObject)
END_MESSAGE_MAP()

namespace
{
/// Extended-style bits, the edges among them, that a dialog's placeholder may bring and the container must not have.
constexpr DWORD kRemovedExStyles = 0x820200;
/// The image tip's window class: double clicks, saved bits, global; no cursor, brush or icon.
constexpr UINT kImageTipClassStyle = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;

/// The factories' slots: types 8, 9 and 10.
constexpr int kFirstFactoryType = kControlCustom1;
constexpr int kFactoryCount = 3;

bool IsFactoryType(EControlType type)
{
    // Type 9 passes and uses slot 1; callers check this before they subtract the first type to
    // index the factory array.
    return type >= kFirstFactoryType && type < kFirstFactoryType + kFactoryCount;
}

bool IsValidSet(int set)
{
    return set >= 0 && set < kControlSetCount;
}
} // namespace

CScrollContainer::CScrollContainer() : m_nDefaultLineHeight(::GetSystemMetrics(SM_CYCAPTION)) {}

CScrollContainer::~CScrollContainer()
{
    // A control with its processing flag set is still inside a call, so it is only marked;
    // deleting it here would pull the object from under that call. Empty slots reach delete as
    // null, which does nothing.
    for (auto& line : m_Lines.RemoveAll(0))
        for (CHostedControl* control : line->pControls)
            if (control && control->GetProcFlag())
                control->SetDelFlag(true);
            else
                delete control;
    if (m_pCaptureControl)
    {
        RTRACE().Trace(L"Destroying container window while mouse capture in effect\n");
        m_pCaptureControl = nullptr;
        // The window may have lost the mouse already, and then the capture is not its own to
        // release.
        if (HasCapture())
            ::ReleaseCapture();
    }
    if (m_bImageTips)
        m_wndDibTip.DestroyWindow();
}

// Creation

bool CScrollContainer::Create(int id, CWnd* parent, bool imageTips)
{
    if (!imageTips)
        m_bImageTips = false;
    if (!parent)
        return false;
    // Set before the window is made, so that the notify window is known to whatever runs during
    // creation.
    m_pNotifyWnd = parent;
    const auto place = SPlaceholder::Remove(parent, id);
    // The new window takes over the placeholder's rectangle and its id, so the parent's look-ups
    // by that id reach the container.
    if (!place || !CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place->rect, parent, id))
        return false;
    // The window's own bars stay hidden: the skinned bars stand in for them.
    SCROLLINFO empty = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL);
    for (int bar : {SB_HORZ, SB_VERT})
    {
        ::SetScrollInfo(m_hWnd, bar, &empty, FALSE);
        ::ShowScrollBar(m_hWnd, bar, FALSE);
    }
    place->GiveZOrderTo(*this);
    m_wndToolTip.Create(nullptr);
    if (m_bImageTips)
        CreateImageTip();
    return true;
}

LRESULT CScrollContainer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window bar that takes a new range shows until it is hidden again: the client area shrinks and grows back.
    if (message == WM_SIZE && m_bMirroringBars)
        return 0;
    return CWnd::WindowProc(message, wParam, lParam);
}

void CScrollContainer::CreateImageTip()
{
    const CString windowClass = AfxRegisterWndClass(kImageTipClassStyle);
    // Made hidden, unlike its WS_VISIBLE style says: it must not show nor take activation before it is used.
    if (!m_wndDibTip.CreateEx(WS_EX_TOOLWINDOW, windowClass, L"Preview", WS_POPUP | WS_BORDER, CRect(), this, 0))
        return;
    // Changes the z-order alone: the flags keep place and size and prevent activation.
    m_wndDibTip.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_wndDibTip.ModifyStyleEx(WS_EX_APPWINDOW, 0);
}

int CScrollContainer::OnCreate(CREATESTRUCT* creation)
{
    // Returning -1 from WM_CREATE makes Windows destroy the window, so a failed bar below makes
    // Create fail as well.
    if (CWnd::OnCreate(creation) == -1)
        return -1;
    ModifyStyleEx(kRemovedExStyles, 0);
    // Both bars start with an empty rectangle, a range of 0 to 0 and a page of 1; UpdateScrollBars
    // gives them their real ranges later.
    const auto createBar = [this](CSKScrollBar& bar, DWORD style, UINT id) {
        if (!bar.Create(WS_CHILD | style, CRect(), this, id))
            return false;
        bar.EnableScrollBar(ESB_ENABLE_BOTH);
        SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
        info.nPage = 1;
        SetBarInfo(bar, info, /*redraw=*/true);
        return true;
    };
    if (!createBar(m_wndVScroll, SBS_VERT | SBS_RIGHTALIGN, kContainerVScrollId) ||
        !createBar(m_wndHScroll, SBS_HORZ | SBS_BOTTOMALIGN, kContainerHScrollId))
        return -1;
    return 0;
}

// Tabs and control sets

bool CScrollContainer::AddTab(int n)
{
    // With two tabs only 3 is accepted, so the numbers stay 1 to the count without gaps, and a
    // range check is enough elsewhere.
    if (n != m_nTabCount + 1)
        return false;
    m_nTabCount = n;
    return true;
}

bool CScrollContainer::RemoveTab(int)
{
    return false;
}

bool CScrollContainer::ShowTab(int n)
{
    if (n < 1 || n > m_nTabCount)
        return false;
    // The old tab's tips go while its number is still current; those of the new tab are built
    // after the change.
    ClearAllToolTips();
    m_nCurrentTab = n;
    RebuildToolTips();
    UpdateScrollBars();
    Invalidate(TRUE);
    return true;
}

bool CScrollContainer::AddControl(int tab, int id, CRect rect, EControlType type, int set, bool rightAlign)
{
    // Definitions are frozen once a line exists, because a line's control slots are matched to
    // them by position. IsValidSet comes before the count is read, as the set indexes that array.
    if (GetLineCount() > 0 || tab < 1 || tab > m_nTabCount || !IsValidSet(set) ||
        m_nControlCount[set] >= kMaxControlsPerSet)
        return false;
    m_ControlDefs[set][m_nControlCount[set]++] = {type, id, tab, rect, rightAlign};
    return true;
}

bool CScrollContainer::RemoveControl(int, int)
{
    return false;
}

void CScrollContainer::DefineControl(PFN_CONTROL_FACTORY factory, EControlType type)
{
    if (IsFactoryType(type))
        m_pfnControlFactory[type - kFirstFactoryType] = factory;
}

std::span<const SControlDef> CScrollContainer::GetControlDefs(int set) const
{
    // The empty span lets callers loop or search without a check of their own: any_of then gives
    // false and all_of true. A valid span points into the member array and owns nothing.
    if (!IsValidSet(set))
        return {};
    return {m_ControlDefs[set], static_cast<size_t>(m_nControlCount[set])};
}

bool CScrollContainer::ChangeControlRect(int id, CRect rect, int set)
{
    int last = -1;
    for (int i = 0; i < static_cast<int>(GetControlDefs(set).size()); ++i)
        if (m_ControlDefs[set][i].nID == id)
        {
            m_ControlDefs[set][i].rcControl = rect;
            last = i;
        }
    // An invalid set ends here too, since its empty span leaves last at -1 and no array is
    // indexed.
    if (last < 0)
        return false;
    for (const auto& line : m_Lines)
        if (line->nControlSet == set && line->pControls[last])
            line->pControls[last]->SetControlRect(rect);
    if (!IsUpdateLocked())
    {
        RebuildToolTips();
        Invalidate(TRUE);
    }
    return true;
}

bool CScrollContainer::SetContainsControl(int set, int id) const
{
    return std::ranges::any_of(GetControlDefs(set), [id](const SControlDef& def) { return def.nID == id; });
}

bool CScrollContainer::CanCreateSet(int set) const
{
    // Needed on its own: all_of over the empty span of an invalid set would answer true.
    if (!IsValidSet(set))
        return false;
    // True also for a valid set without definitions; InsertLine turns such a set away by its
    // count.
    return std::ranges::all_of(GetControlDefs(set), [this](const SControlDef& def) {
        return !IsFactoryType(def.eType) || m_pfnControlFactory[def.eType - kFirstFactoryType];
    });
}

CHostedControl* CScrollContainer::CreateControl(const SControlDef& def)
{
    // A copy, because the factory takes the rectangle by reference and could otherwise alter the
    // definition that later lines are made from.
    CRect rect = def.rcControl;
    if (IsFactoryType(def.eType))
    {
        const PFN_CONTROL_FACTORY factory = m_pfnControlFactory[def.eType - kFirstFactoryType];
        return factory ? factory(this, rect) : nullptr;
    }
    return CreateStandardHostedControl(this, def.eType, rect, def.bRightAlign);
}

bool CScrollContainer::CreateControls(int set, ControlRow& made)
{
    made = {};
    // Empties each slot as its control goes, so the caller gets a row of nulls and cannot destroy
    // a control twice.
    const auto discard = [this, &made] {
        for (CHostedControl*& control : made)
            DestroyControl(std::exchange(control, nullptr));
    };
    // All or nothing: if the third of five controls fails, the first two are destroyed. A control
    // that cannot be made and exhausted memory end in false; another exception is passed on after
    // the same clean-up.
    try
    {
        const auto defs = GetControlDefs(set);
        for (size_t i = 0; i < defs.size(); ++i)
        {
            made[i] = CreateControl(defs[i]);
            if (!made[i])
                throw CQException(kTeskOutOfMemory);
        }
        return true;
    }
    catch (const CQException&)
    {
        discard();
    }
    catch (const std::bad_alloc&)
    {
        discard();
    }
    catch (...)
    {
        discard();
        throw;
    }
    return false;
}

void CScrollContainer::AttachControls(SLineInfo& line, const ControlRow& made)
{
    // Runs over every slot, nulls included, so nothing of an earlier set remains. The index given
    // to SetLine is the definition's position, by which IDFromControl later finds the id.
    for (size_t i = 0; i < made.size(); ++i)
    {
        line.pControls[i] = made[i];
        if (made[i])
        {
            made[i]->SetLine(&line, static_cast<int>(i));
            made[i]->SetUseVisualManagerColors(m_bUseVMColors);
        }
    }
}

void CScrollContainer::DestroyControl(CHostedControl* control)
{
    if (!control)
        return;
    // One control may hold several of these roles at once, so each is checked. A pointer left
    // behind would route later input to a deleted object.
    for (CHostedControl** member : {&m_pFocusControl, &m_pCommandControl, &m_pHoverControl})
        if (*member == control)
            *member = nullptr;
    // Done while the control still exists and has its line.
    if (m_pCaptureControl == control)
        ReleaseCapture(control);
    // Cuts the tie to the line first: a control that is only marked outlives the line, and must
    // not keep a pointer to it.
    control->SetLine(nullptr, -1);
    if (control->GetProcFlag())
        control->SetDelFlag(true);
    else
        delete control;
}

// Lines

int CScrollContainer::AddLine(std::uint64_t memento, int set)
{
    return InsertLine(memento, -1, set);
}

int CScrollContainer::InsertLine(std::uint64_t memento, int pos, int set)
{
    const int count = GetLineCount();
    if (pos == -1)
        pos = count;
    // The order matters: CanCreateSet proves the set valid before it indexes the count. A pos
    // equal to the count is allowed and appends.
    if (m_nTabCount < 1 || !CanCreateSet(set) || m_nControlCount[set] == 0 || pos < 0 || pos > count)
        return -1;

    // Made before the table is touched, so a failure here leaves the lines as they were.
    ControlRow made;
    if (!CreateControls(set, made))
        return -1;
    try
    {
        auto line = std::make_unique<SLineInfo>();
        line->nHeight = m_nDefaultLineHeight;
        // The line belongs to no table yet, so this only stores the value; Insert files the line
        // under it.
        line->nMemento = memento;
        line->nControlSet = set;
        // Ownership moves into the table on the next line, but the line itself stays at its
        // address, so the reference holds.
        SLineInfo& linked = *line;
        m_Lines.Insert(pos, std::move(line));
        AttachControls(linked, made);
    }
    catch (const std::bad_alloc&)
    {
        // The row still owns the controls when Insert runs out of memory, since they are attached
        // only after it succeeds.
        for (CHostedControl* control : made)
            DestroyControl(control);
        return -1;
    }
    // Insert set only the new line's own top; those after it, and the total, shift now. With
    // caching off they wait for EnableCaching.
    UpdateCachedData(pos);

    // Under the lock this work waits for the last EnableUpdating(true), so adding many lines
    // rebuilds the tips once.
    if (!IsUpdateLocked())
    {
        RebuildToolTips();
        UpdateScrollBars();
        InvalidateFrom(pos);
    }
    ItemsChanged();
    return pos;
}

bool CScrollContainer::ChangeControlSet(int line, int set)
{
    SLineInfo* info = GetLine(line);
    if (!info || !CanCreateSet(set))
        return false;
    // Make the new controls first, so that a failure leaves the line as it was.
    ControlRow made;
    if (!CreateControls(set, made))
        return false;
    if (!IsUpdateLocked())
        ClearAllToolTips();
    // Each slot is emptied before its control is destroyed, so the line never shows a pointer to a
    // deleted one.
    for (CHostedControl*& control : info->pControls)
        DestroyControl(std::exchange(control, nullptr));
    AttachControls(*info, made);
    info->nControlSet = set;
    if (!IsUpdateLocked())
        RebuildToolTips();
    return true;
}

bool CScrollContainer::DeleteLine(int line)
{
    SLineInfo* info = GetLine(line);
    if (!info)
        return false;
    if (!IsUpdateLocked())
    {
        // Must come before the removal, while the line and its top are still in the table.
        InvalidateFrom(line);
        ClearAllToolTips();
    }
    const auto defs = GetControlDefs(info->nControlSet);
    for (int i = 0; i < kMaxControlsPerSet; ++i)
    {
        CHostedControl* control = std::exchange(info->pControls[i], nullptr);
        if (!control)
            continue;
        if (IsUpdateLocked() && i < static_cast<int>(defs.size()) && defs[i].nTab == m_nCurrentTab)
            m_wndToolTip.DelTool(this, (line + 1) * 100 + i);
        DestroyControl(control);
    }
    // The returned owner is dropped at once, which deletes the line; info dangles from here on.
    m_Lines.Remove(line);
    // Starting one line earlier is harmless, and max keeps the index from going below 0 for the
    // first line.
    UpdateCachedData(std::max(line - 1, 0));
    if (!IsUpdateLocked())
        RebuildToolTips();
    ItemsChanged();
    return true;
}

bool CScrollContainer::DeleteByMemento(std::uint64_t memento)
{
    const int line = LineFromMemento(memento);
    return line >= 0 && DeleteLine(line);
}

void CScrollContainer::DeleteAll()
{
    m_bHasFocus = false;
    m_pFocusControl = m_pCommandControl = m_pHoverControl = nullptr;
    // Capture is released before the controls go, so the holder is still alive for the call.
    if (m_pCaptureControl)
        ReleaseCapture(m_pCaptureControl);
    ClearAllToolTips();
    // The end entry's top is -1 until the next refresh, so SumLineHeights gives -1 for any line
    // from 1 up, not 0.
    for (auto& line : m_Lines.RemoveAll(/*endTop=*/-1))
        for (CHostedControl*& control : line->pControls)
            DestroyControl(std::exchange(control, nullptr));
    Invalidate(TRUE);
    if (::UiaIsEnabled())
        UiaDeleteItemList();
}

bool CScrollContainer::MoveLine(int from, int to)
{
    const int count = GetLineCount();
    if (from < 0 || from >= count || to < 0 || to > count)
        return false;
    if (from == to)
        return true;
    InvalidateFrom(std::min(from, to));
    // Taking the line out first moves later ones up by one: from 1 to 4 ends at index 3. From 1 to
    // 2 gives 1, its own place, so nothing moves.
    const int at = to > from ? to - 1 : to;
    if (at != from)
        m_Lines.Move(from, at);
    UpdateCachedData(0);
    RebuildToolTips();
    return true;
}

bool CScrollContainer::ShowLine(int line, bool show)
{
    SLineInfo* info = GetLine(line);
    if (!info)
        return false;
    if (info->bShown == show)
        return true;
    // Only the flag changes; the line keeps its height in the table, and the lines below keep
    // their tops.
    info->bShown = show;
    if (!IsUpdateLocked())
    {
        InvalidateLine(line);
        RebuildToolTips();
    }
    return true;
}

bool CScrollContainer::EnableLine(int line, bool enable)
{
    SLineInfo* info = GetLine(line);
    if (!info)
        return false;
    for (CHostedControl* control : info->pControls)
        if (control)
            control->Enable(enable);
    return true;
}

bool CScrollContainer::SetLineHeight(int line, int height, bool notify)
{
    SLineInfo* info = GetLine(line);
    if (!info)
        return false;
    if (info->nHeight == height)
        return true;
    info->nHeight = height;
    HeightsChanged(line);
    // Sent last, when table and bars already agree with the new height. The owner may delete the
    // line or the container in its answer, so no member is used afterwards.
    if (notify && m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(WM_CONTAINER_LINE_HEIGHT, reinterpret_cast<WPARAM>(this),
                                  MakeContainerParam(line, height));
    return true;
}

bool CScrollContainer::SetLineBlockHeight(int first, int count, int height, bool notify)
{
    if (!GetLine(first))
        return false;
    bool changed = false;
    // A count of 0 or less changes nothing and returns true.
    for (int line = first; line < first + count; ++line)
    {
        SLineInfo* info = GetLine(line);
        if (!info)
        {
            // The lines passed keep their heights; the table must agree with them.
            if (changed)
                UpdateCachedData(first);
            return false;
        }
        // The old height is swapped out on every pass, so each line is written even after changed
        // has become true.
        changed |= std::exchange(info->nHeight, height) != height;
    }
    if (!changed)
        return true;
    HeightsChanged(first);
    if (notify && m_pNotifyWnd)
    {
        // One record serves all containers: a nested call overwrites it, so a receiver that needs
        // the values later must copy them.
        static SLineBlockNotify record;
        record = {first, count, height};
        m_pNotifyWnd->SendMessage(WM_CONTAINER_BLOCK_HEIGHT, reinterpret_cast<WPARAM>(this),
                                  reinterpret_cast<LPARAM>(&record));
    }
    return true;
}

void CScrollContainer::ItemsChanged()
{
    if (!::UiaIsEnabled())
        return;
    // A batch under the update lock brings the items in line once, at its end.
    if (IsUpdateLocked())
        m_bItemsStale = true;
    else
        UiaRecreateItemListEx();
}

void CScrollContainer::HeightsChanged(int from)
{
    // The table is refreshed even under the lock, so look-ups by line stay right during a batch;
    // only the display work is put off.
    UpdateCachedData(from);
    if (IsUpdateLocked())
        return;
    UpdateScrollBars();
    RebuildToolTips();
    InvalidateFrom(from);
}

// The line table

SLineInfo* CScrollContainer::GetLine(int line) const
{
    return m_Lines.GetLine(line);
}

int CScrollContainer::GetLineHeight(int line) const
{
    return m_Lines.GetHeight(line);
}

int CScrollContainer::SumLineHeights(int line) const
{
    return m_Lines.SumHeights(line);
}

void CScrollContainer::UpdateCachedData(int from)
{
    if (m_bCaching)
        m_Lines.Refresh(from);
}

void CScrollContainer::EnableCaching(bool enable)
{
    m_bCaching = enable;
    // The table tests its own flag in Refresh, so it has to be switched on before the refresh
    // below. That refresh starts at 0, as any height may have changed meanwhile.
    m_Lines.SetCaching(enable);
    if (enable)
        UpdateCachedData(0);
}

void CScrollContainer::EnableUpdating(bool enable)
{
    // Two locks need two unlocks. A surplus unlock leaves the count at 0 instead of going
    // negative, but still brings everything up to date.
    if (!enable)
        ++m_nUpdateLock;
    else if (m_nUpdateLock > 0)
        --m_nUpdateLock;
    if (m_nUpdateLock == 0)
    {
        // The flag is cleared whether or not UI Automation still listens, so one batch causes at
        // most one rebuild.
        if (std::exchange(m_bItemsStale, false) && ::UiaIsEnabled())
            UiaRecreateItemListEx();
        UpdateScrollBars();
        RebuildToolTips();
        Invalidate(TRUE);
    }
    else
        ClearAllToolTips();
}

// Look-ups

CHostedControl* CScrollContainer::LookupControl(SLineInfo* line, int id) const
{
    if (!line)
        return nullptr;
    const auto defs = GetControlDefs(line->nControlSet);
    const auto def = std::ranges::find(defs, id, &SControlDef::nID);
    // Definitions and control slots run in parallel, so the distance from the first definition is
    // the slot. A definition found at position 2 gives pControls[2].
    return def == defs.end() ? nullptr : line->pControls[def - defs.begin()];
}

CHostedControl* CScrollContainer::GetControl(int line, int id) const
{
    return LookupControl(GetLine(line), id);
}

bool CScrollContainer::IDFromControl(CHostedControl* control, int& line, int& id) const
{
    // Both outputs are set before the search, so a caller that ignores the result reads -1 and not
    // an old value.
    line = id = -1;
    // A control knows its line; one that is not in this container's lines is not found.
    const int found = LineOfControl(control);
    if (found < 0)
        return false;
    line = found;
    id = m_ControlDefs[GetLine(found)->nControlSet][control->GetPosition()].nID;
    return true;
}

std::uint64_t CScrollContainer::MementoFromLine(int line) const
{
    const SLineInfo* info = GetLine(line);
    // A line may itself carry a memento with all bits set; only GetLine tells that apart from an
    // unknown line.
    return info ? info->nMemento : ~std::uint64_t{0};
}

int CScrollContainer::LineFromMemento(std::uint64_t memento) const
{
    return m_Lines.Find(memento);
}

// Selection

bool CScrollContainer::SelectNode(int line, bool select, bool notify)
{
    SLineInfo* info = GetLine(line);
    if (!info)
        return false;
    // No change means no repaint and no notification, so an owner that repeats the same call in
    // its answer does not loop.
    if (info->bSelected == select)
        return true;
    InvalidateLine(line);
    info->bSelected = select;
    if (notify)
    {
        // The owner may destroy the container in its answer.
        const CWindowWatch watch(*this);
        ChangeNotify(nullptr, line, 0);
        // After destruction no member may be read, so this returns at once; the selection itself
        // had been made.
        if (watch.IsObjectDeleted())
            return true;
    }
    if (::UiaIsEnabled())
        UiaEvent_SelectEx(line, UiaSelType_Add);
    return true;
}

void CScrollContainer::ClearSelection(bool notify)
{
    // The owner may destroy the container in its answer to each change.
    const CWindowWatch watch(*this);
    // The count is read anew on each pass and the line fetched again, because the owner may delete
    // lines while it is notified.
    for (int line = 0; line < GetLineCount(); ++line)
    {
        SLineInfo* info = GetLine(line);
        if (!info || !info->bSelected)
            continue;
        info->bSelected = false;
        InvalidateLine(line);
        if (notify)
            ChangeNotify(nullptr, line, 0);
        // Checked before the loop touches the container again, even for its line count.
        if (watch.IsObjectDeleted())
            return;
        if (::UiaIsEnabled())
            UiaEvent_SelectEx(line, UiaSelType_Remove);
    }
}

bool CScrollContainer::SetCurrentNode(int line, bool notify)
{
    // The owner may destroy the container in its answer to a cleared line.
    const CWindowWatch watch(*this);
    ClearSelection(notify);
    // The range is checked only after clearing, as the owner may have removed lines in its
    // answers. A line out of range therefore still loses the old selection, and gives false.
    if (watch.IsObjectDeleted() || line < -1 || line >= GetLineCount())
        return false;
    if (line == -1)
        return true;
    GetLine(line)->bSelected = true;
    InvalidateLine(line);
    if (notify)
        ChangeNotify(nullptr, line, 0);
    return true;
}

int CScrollContainer::GetCurrentNode() const
{
    // Stops at the first selected line from the top, so with several selected the others do not
    // show in the result.
    const auto found = std::ranges::find_if(m_Lines, [](const auto& line) { return line->bSelected; });
    return found == m_Lines.end() ? -1 : (*found)->nIndex;
}

int CScrollContainer::GetSelectedNodeCount() const
{
    return static_cast<int>(std::ranges::count_if(m_Lines, [](const auto& line) { return line->bSelected; }));
}

int CScrollContainer::GetSelectedNodes(int* out, int max) const
{
    int count = 0;
    for (const auto& line : m_Lines)
        if (line->bSelected)
        {
            // With three lines selected and max 2, two indexes are written and 3 is returned. A
            // max of 0 writes nothing, which lets a caller ask for the size first.
            if (count < max)
                out[count] = line->nIndex;
            ++count;
        }
    return count;
}
