// A tree view's nodes, levels and expansion, its layout and its node tips.
#include "containers/tree/TreeViewContainer.h"

#include "containers/hosted/HostedControl.h"
#include "containers/hosted/HostedControlKinds.h"
#include "containers/tree/TreeGeometry.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"

#include <algorithm>

namespace
{
/// Mask bits of UpdateNode, in the order they are applied.
constexpr unsigned short kUpdateText = 1;
constexpr unsigned short kUpdateLevel = 8;
constexpr unsigned short kUpdateShift = 32;
constexpr unsigned short kUpdateMemento = 2;
constexpr unsigned short kUpdateIcon = 4;
constexpr unsigned short kUpdateColour = 16;

/// A level's indentation, and where its expander box lies.
constexpr int kLevelIndent = 16;
constexpr int kIndentBase = 15;
constexpr int kExpanderInset = 3;
constexpr int kExpanderSide = 9;
/// The margin added to a measured text.
constexpr int kTextWidthMargin = 5;
/// The tip's left edge lies this far right of the expander's centre, by line style.
constexpr int kTipInsetFlat = 4;
constexpr int kTipInsetFramed = 6;
/// With ellipsis a node counts this much beyond its thumbnail for the horizontal extent.
constexpr int kEllipsisExtent = 25;
/// How much of the client area's right side OnHScroll repaints.
constexpr int kHScrollRepaint = 30;

// Tool ids are (line + 1) * 100 + position. OnNotify splits them by division and remainder, so a
// position must stay below 100.
constexpr int kToolIdLineStep = 100;

/// Colours of the member table: system indexes, or skin ids with visual-manager colours.
constexpr int kThumbFrameSelectedColour = COLOR_HIGHLIGHTTEXT;
constexpr int kThumbFrameColour = COLOR_BTNSHADOW;
constexpr int kSelectedBackSkinColour = 1604;
constexpr int kUnselectedBackSkinColour = 1605;

bool IsFramedStyle(ELineStyle style)
{
    return style == kLineShadowFrame || style == kLineSideRules;
}
} // namespace

IMPLEMENT_DYNCREATE(CTreeViewContainer, CScrollContainer)

BEGIN_MESSAGE_MAP(CTreeViewContainer, CScrollContainer)
    ON_WM_MOUSEWHEEL()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_CONTROL(EN_KILLFOCUS, CTreeViewContainer::kEditId, &CTreeViewContainer::OnEditKillFocus)
    ON_CONTROL(CTreeViewContainer::kEditSignal, CTreeViewContainer::kEditId, &CTreeViewContainer::OnEditUpdate)
END_MESSAGE_MAP()

CTreeViewContainer::CTreeViewContainer(bool multiSelect) : m_bMultiSelect(multiSelect)
{
    UpdateColors();
}

CTreeViewContainer::~CTreeViewContainer()
{
    m_Nodes.Clear();
}

// Where a node's own content begins: level 2 without icons gives 2 * 16 + 15 = 47, and with icons
// the icon space comes on top.
int CTreeViewContainer::IndentationFromLevel(int level) const
{
    return level * kLevelIndent + kIndentBase + (m_bIcons ? GetIconSpace() : 0);
}

// Depends on the level and the default line height, not on the line's current height: level 2 with
// a default height of 16 gives a box from 35 to 44 across and from 4 to 13 down.
CRect CTreeViewContainer::ExpanderRectFor(int level) const
{
    const int left = level * kLevelIndent + kExpanderInset;
    const int top = m_nDefaultLineHeight / 2 - 4;
    return {left, top, left + kExpanderSide, top + kExpanderSide};
}

// The set indexes m_nNodePlacement without a check here, so callers must have checked its range
// first. The result excludes the level's indentation, which they add.
int CTreeViewContainer::TextStartOf(int controlSet) const
{
    const auto defs = GetControlDefs(controlSet);
    std::vector<CRect> rects;
    rects.reserve(defs.size());
    for (const SControlDef& def : defs)
        rects.push_back(def.rcControl);
    return TextStartOffset(rects, m_nNodePlacement[controlSet], m_nTextSlotAdjustment, m_rcNodeIcon);
}

int CTreeViewContainer::DefinitionCountBefore(const SLineInfo& line, int position) const
{
    return DefinitionsBefore(position, static_cast<int>(GetControlDefs(line.nControlSet).size()));
}

// Nodes

int CTreeViewContainer::AddNode(std::uint64_t memento, const CString& text, int level, int iconID, DWORD colour,
                                int controlSet)
{
    return InsertNode(memento, text, level, iconID, -1, colour, controlSet);
}

int CTreeViewContainer::InsertNode(std::uint64_t memento, const CString& text, int level, int iconID, int position,
                                   DWORD colour, int controlSet)
{
    const int count = m_Nodes.GetCount();
    if (position == -1)
        position = count;
    // Arguments are checked before anything is built, so a refused call changes neither the nodes
    // nor the lines.
    if (position < 0 || position > count || !CTreeNodes::IsValidLevel(level) || controlSet < 0 ||
        controlSet >= kControlSetCount || !CanCreateSet(controlSet))
        return -1;

    auto made = std::make_unique<SNodeInfo>();
    SNodeInfo& node = *made;
    // Asked before the insertion, while the position still describes the list without the new
    // node. A node put under a collapsed parent starts collapsed too.
    node.bExpanded = m_Nodes.InitialExpanded(position, level);
    node.nIconID = iconID;
    node.nLevel = level;
    node.strText = text;
    node.crColor = colour;
    // The right edge is not worked out yet; CreateLineTips replaces it with GetNodeRightEdge when
    // it needs the area.
    node.rcText = {IndentationFromLevel(level) + TextStartOf(controlSet), 0, -1, m_nDefaultLineHeight};
    node.rcExpander = ExpanderRectFor(level);
    // With ellipsis the width stays 0, and IsHScrollNeeded counts a fixed extent instead of it.
    if (!m_bEllipsis)
        MeasureText(node);

    // The node goes in first, so that the tips the line's insertion registers find it.
    m_Nodes.Insert(position, std::move(made));
    if (CScrollContainer::InsertLine(memento, position, controlSet) == -1)
    {
        // Nodes and lines share their indexes, so a node whose line was refused has to go again,
        // or the nodes after it would be paired with the wrong lines.
        m_Nodes.Remove(position);
        return -1;
    }
    if (m_nAnchor >= 0)
        ++m_nAnchor;

    SLineInfo* line = GetLine(position);
    // The line's controls start without the level's indentation, so they are shifted by it once
    // here. Right-aligned ones are left alone, as their place is measured from the right edge.
    const int indent = IndentationFromLevel(level);
    for (CHostedControl* control : line->pControls)
    {
        if (control && !control->IsRightAlign())
        {
            CRect rect = control->GetControlRect();
            rect.OffsetRect(indent, 0);
            control->SetControlRect(rect);
        }
    }
    // The tips were registered where the controls stood before the shift.
    if (!IsUpdateLocked())
        RebuildToolTips();
    return position;
}

void CTreeViewContainer::MeasureText(SNodeInfo& node)
{
    // Without a window there is no device context to measure with, and the node keeps the width it
    // had, 0 for a new one.
    if (!GetSafeHwnd())
        return;
    CClientDC dc(this); // a paint context would validate the window and lose pending repaints
    CalcTextWidth(&node, &dc);
}

bool CTreeViewContainer::UpdateNode(int node, unsigned short mask, std::uint64_t memento, const CString& text,
                                    int level, int iconID, DWORD colour, int controlSet)
{
    return ApplyUpdate(node, mask, memento, text, level, iconID, colour, controlSet, /*wide=*/false);
}

bool CTreeViewContainer::UpdateNodeW(int node, unsigned short mask, std::uint64_t memento, const CString& text,
                                     int level, int iconID, DWORD colour, int controlSet)
{
    return ApplyUpdate(node, mask, memento, text, level, iconID, colour, controlSet, /*wide=*/true);
}

// The common body of the narrow and wide updates. The checks come before the first change, so a
// refused update leaves the node as it was; then each mask bit applies its own argument, and the
// arguments of clear bits are ignored.
bool CTreeViewContainer::ApplyUpdate(int node, unsigned short mask, std::uint64_t memento, const CString& text,
                                     int level, int iconID, DWORD colour, int controlSet, bool wide)
{
    SNodeInfo* info = GetNode(node);
    SLineInfo* line = GetLine(node);
    if (!info || !line)
        return false;
    // Only these two bits use the control set as an index, so updates without them may pass one
    // that is out of range.
    const bool usesSet = mask & (kUpdateLevel | kUpdateShift);
    if (usesSet && (controlSet < 0 || controlSet >= kControlSetCount))
        return false;
    if ((mask & kUpdateLevel) && !CTreeNodes::IsValidLevel(level))
        return false;

    if (mask & kUpdateText)
    {
        (wide ? info->strTextW : info->strText) = text;
        // The flag selects which text MeasureText reads, so it must be set before measuring. The
        // other text stays stored but is no longer the one in use.
        info->bWide = wide;
        if (!m_bEllipsis)
            MeasureText(*info);
    }
    if (mask & kUpdateLevel)
    {
        // Descendants keep their own levels, so a new level here can change which nodes count as
        // this one's subtree.
        m_Nodes.SetLevel(node, level);
        info->rcText = {IndentationFromLevel(level) + TextStartOf(controlSet), 0, GetNodeRightEdge(line),
                        m_nDefaultLineHeight};
        info->rcExpander = ExpanderRectFor(level);
    }
    if (mask & kUpdateShift)
    {
        // Only the controls that the line has: the set's definitions may be more.
        const int shift = IndentationFromLevel(level);
        const int definitions = static_cast<int>(GetControlDefs(controlSet).size());
        // The second bound keeps the index within the line's fixed control slots when a set
        // defines more.
        for (int i = 0; i < std::min(definitions, kMaxControlsPerSet); ++i)
        {
            if (CHostedControl* control = line->pControls[i])
            {
                CRect rect = control->GetControlRect();
                rect.OffsetRect(shift, 0);
                control->SetControlRect(rect);
            }
        }
    }
    if (mask & kUpdateMemento)
        m_Lines.SetMemento(*line, memento);
    if (mask & kUpdateIcon)
        info->nIconID = iconID;
    if (mask & kUpdateColour)
        info->crColor = colour;
    if (!IsUpdateLocked())
    {
        RebuildToolTips();
        InvalidateLine(node);
    }
    return true;
}

bool CTreeViewContainer::UpdateNodeByMemento(std::uint64_t memento, unsigned short mask, const CString& text, int level,
                                             int iconID, DWORD colour, int controlSet)
{
    const int node = LineFromMemento(memento);
    // The memento serves as the search key here, so its bit is cleared and it can't be replaced
    // through this call.
    return node >= 0 && UpdateNode(node, mask & ~kUpdateMemento, memento, text, level, iconID, colour, controlSet);
}

bool CTreeViewContainer::UpdateNodeText(int node, const CString& text, int controlSet)
{
    // The zeros are placeholders: with only the text bit set, ApplyUpdate doesn't read them.
    return UpdateNode(node, kUpdateText, 0, text, 0, 0, 0, controlSet);
}

bool CTreeViewContainer::UpdateNodeTextByMemento(std::uint64_t memento, const CString& text, int controlSet)
{
    return UpdateNodeByMemento(memento, kUpdateText, text, 0, 0, 0, controlSet);
}

bool CTreeViewContainer::DeleteLine(int node)
{
    if (!GetNode(node))
        return false;
    if (node > 0)
        InvalidateLine(node - 1);
    // Saved first, because the node is freed in the first pass while the loop still has to compare
    // against its level.
    const int level = GetNode(node)->nLevel;
    // Each removal brings the next descendant to the same index, so the index stays fixed. With
    // levels 0, 1, 2, 1, deleting node 1 removes the nodes of levels 1 and 2 and stops at the last
    // one, whose level is not greater.
    do
    {
        m_Nodes.Remove(node);
        CScrollContainer::DeleteLine(node);
    } while (GetNode(node) && GetNode(node)->nLevel > level);
    return true;
}

void CTreeViewContainer::DeleteAll()
{
    m_Nodes.Clear();
    CScrollContainer::DeleteAll();
}

bool CTreeViewContainer::MoveLine(int from, int to)
{
    // The node list checks both indexes, so the container isn't asked to move a line for a pair
    // that it refuses. Only this one node moves; its descendants stay where they are.
    if (!m_Nodes.Move(from, to))
        return false;
    return CScrollContainer::MoveLine(from, to);
}

bool CTreeViewContainer::IsEnabled(int node) const
{
    const SNodeInfo* info = GetNode(node);
    return info && info->bEnabled;
}

void CTreeViewContainer::EnableNode(int node, bool enable)
{
    SNodeInfo* info = GetNode(node);
    if (!info)
        return;
    info->bEnabled = enable;
    if (!IsUpdateLocked())
        InvalidateLine(node);
}

void CTreeViewContainer::SetNodeDisplayFlags(int node, int flags)
{
    SNodeInfo* info = GetNode(node);
    if (!info)
        return;
    // Bold and italic change the width of a text, so changed flags mean a new measurement; the
    // exchange stores the flags and tells whether they differ.
    if (std::exchange(info->nDisplayFlags, flags) != flags && !m_bEllipsis)
        MeasureText(*info);
    InvalidateLine(node);
}

void CTreeViewContainer::SetDisplayFlagsByMemento(std::uint64_t memento, int flags)
{
    SetNodeDisplayFlags(LineFromMemento(memento), flags);
}

int CTreeViewContainer::GetNodeCount(ECountNodes kind, int node) const
{
    switch (kind)
    {
    case kAllNodes:
        return m_Nodes.GetCount();
    case kShownTopLevelNodes:
    {
        // Counts nodes of level 0 whose line has a height; a root with a greater level is left
        // out.
        int count = 0;
        for (int i = 0; i < m_Nodes.GetCount(); ++i)
            count += m_Nodes.Get(i)->nLevel == 0 && GetLineHeight(i) > 0;
        return count;
    }
    // Counts the nodes whose ancestors are all expanded, whether or not they are expanded
    // themselves, so a collapsed node in view is included.
    case kExpandedNodes:
        return m_Nodes.GetShownCount();
    case kNodeAndDescendants:
        return m_Nodes.GetSubtreeCount(node);
    }
    return 0;
}

// The search goes by line height, not by the expanded flag, and begins with the given line itself.
// It answers the line count when no line with a height follows, and the index unchanged when it
// has no line.
int CTreeViewContainer::FindNextExpandedNode(int index) const
{
    if (!GetLine(index))
        return index;
    for (int line = index; line < GetLineCount(); ++line)
    {
        if (GetLineHeight(line) != 0)
            return line;
    }
    return GetLineCount();
}

// Expansion

bool CTreeViewContainer::ExpandNode(int node, bool notify)
{
    SNodeInfo* info = GetNode(node);
    if (!info || !GetLine(node))
        return false;
    // Nothing to do counts as success, and the owner gets no messages for it.
    if (info->bExpanded)
        return true;
    // SendMessage runs the owner's code, which may destroy the window or this object. The watch,
    // on the stack, tells so after each message, before a member is touched again.
    const CWindowWatch watch(*this);
    EnableUpdating(false);
    if (m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(WM_TREE_UPDATING, reinterpret_cast<WPARAM>(this), 0);
    // The flag has not been set yet, so stopping here leaves the node collapsed and its lines at
    // their heights.
    if (StopsAfterAnswer(watch))
        return true;

    info->bExpanded = true;
    // Empty when the node has no descendants or is itself hidden under a collapsed ancestor. Then
    // only the flag changes, and the lines get their heights when that ancestor is expanded.
    const std::vector<SHeightRun> runs = m_Nodes.ExpansionRuns(node, GetDefaultLineHeight());
    for (const SHeightRun& run : runs)
    {
        for (int line = run.first; line < run.first + run.count; ++line)
            GetLine(line)->nHeight = run.height;
    }
    // The lines' cached positions are renewed before the owner hears of the new heights, so that
    // what it asks in its handlers matches them.
    UpdateCachedData(node);
    if (notify && m_pNotifyWnd)
    {
        for (const SHeightRun& run : runs)
        {
            // The record lives on the stack, so the owner can use it only while it handles the
            // message.
            SLineBlockNotify record{run.first, run.count, run.height};
            m_pNotifyWnd->SendMessage(WM_CONTAINER_BLOCK_HEIGHT, reinterpret_cast<WPARAM>(this),
                                      reinterpret_cast<LPARAM>(&record));
            if (StopsAfterAnswer(watch))
                return true;
        }
    }
    // Updating is allowed again before the closing message, whose last argument is 1 where the
    // opening one had 0.
    EnableUpdating(true);
    if (m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(WM_TREE_UPDATING, reinterpret_cast<WPARAM>(this), 1);
    return true;
}

bool CTreeViewContainer::ContractNode(int node, bool notify)
{
    SNodeInfo* info = GetNode(node);
    if (!info)
        return false;
    if (!info->bExpanded)
        return true;
    const CWindowWatch watch(*this);
    // Taken before the lines lose their height, since the scroll range shrinks with them.
    const int remembered = m_VScrollInfo.nPos;
    info->bExpanded = false;
    // Must come before the lock below, which would suppress this repaint.
    if (!IsUpdateLocked())
        InvalidateFrom(node);
    EnableUpdating(false);
    if (m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(WM_TREE_UPDATING, reinterpret_cast<WPARAM>(this), 0);
    // The flag was cleared before the message, but no height has changed yet. If only the window
    // went, the flag is put back to agree with the lines; if the object went, the node may no
    // longer be touched.
    if (!watch.IsObjectDeleted() && watch.IsGone())
        info->bExpanded = true; // the lines keep their heights
    if (StopsAfterAnswer(watch))
        return true;
    // The subtree count includes the node itself, hence the subtraction. Descendants lose their
    // height but keep their own expanded flags, from which ExpandNode later restores the same
    // picture.
    if (const int descendants = m_Nodes.GetSubtreeCount(node) - 1; descendants > 0)
        SetLineBlockHeight(node + 1, descendants, 0, notify);
    if (StopsAfterAnswer(watch))
        return true;
    EnableUpdating(true);
    if (m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(WM_TREE_UPDATING, reinterpret_cast<WPARAM>(this), 1);
    if (watch.IsGone())
        return true;

    // Keep the last line at the bottom of the view when the view was at the end.
    const SCROLLINFO& scroll = m_VScrollInfo;
    // The last position at which the page is still full: a maximum of 99 with a page of 20 gives
    // 80, so a view remembered at 90 is brought back to 80.
    const int limit = scroll.nMax - static_cast<int>(scroll.nPage) + 1;
    if (remembered > limit)
    {
        // With an empty range the limit would be negative or meaningless as a position, so the
        // view goes to 0.
        const int position = scroll.nMax == 0 ? 0 : limit;
        OnVScroll(SB_THUMBPOSITION, position, nullptr);
        OnVScroll(SB_ENDSCROLL, position, nullptr);
    }
    return true;
}

// Called after each message that could destroy something while updating is locked; true means that
// the caller must return at once.
bool CTreeViewContainer::StopsAfterAnswer(const CWindowWatch& watch)
{
    // Tested first, because unlocking is a call on this object and must not happen once it is
    // deleted.
    if (watch.IsObjectDeleted())
        return true;
    if (!watch.IsGone())
        return false;
    // The object lives on without its window, and may be created again: it must not stay locked.
    EnableUpdating(true);
    return true;
}

bool CTreeViewContainer::IsNodeExpanded(int node) const
{
    const SNodeInfo* info = GetNode(node);
    return info && info->bExpanded;
}

bool CTreeViewContainer::IsNodeExpandedByMemento(std::uint64_t memento) const
{
    return IsNodeExpanded(LineFromMemento(memento));
}

// On success the record and its array pass to the caller, with one byte per node in display order,
// 1 for expanded. On failure `states` is left untouched.
bool CTreeViewContainer::GetNodeExpansionStates(SNodeExpansionState*& states)
{
    auto* made = new (std::nothrow) SNodeExpansionState;
    if (!made)
        return false;
    made->nCount = m_Nodes.GetCount();
    // At least one byte is allocated, so an empty tree gets a usable array as well.
    made->pStates = new (std::nothrow) BYTE[std::max(made->nCount, 1)];
    if (!made->pStates)
    {
        delete made;
        return false;
    }
    for (int node = 0; node < made->nCount; ++node)
        made->pStates[node] = m_Nodes.Get(node)->bExpanded ? 1 : 0;
    states = made;
    return true;
}

bool CTreeViewContainer::SetNodeExpansionStates(SNodeExpansionState* states)
{
    // States are matched to nodes by index alone, so a different node count refuses them all. An
    // equal count doesn't prove that the nodes are still the same ones.
    if (!states || states->nCount != m_Nodes.GetCount())
        return false;
    const CWindowWatch watch(*this);
    // A lock that the caller already holds is left for the caller to release.
    const bool lock = !IsUpdateLocked();
    if (lock)
        EnableUpdating(false);
    // Parents come before their descendants, so a node's ancestors already have their final state
    // when it is expanded or contracted. The loop ends as soon as an owner's answer has destroyed
    // the window.
    for (int node = 0; node < states->nCount && !watch.IsGone(); ++node)
    {
        // Only the value 1 expands; other values collapse.
        const bool expand = states->pStates[node] == 1;
        if (GetNode(node) && GetNode(node)->bExpanded != expand)
            expand ? ExpandNode(node, true) : ContractNode(node, true);
    }
    if (lock && !watch.IsGone())
        EnableUpdating(true);
    return true;
}

// Layout

int CTreeViewContainer::SetNodePlacement(int index, int controlSet)
{
    if (controlSet < 0 || controlSet >= kControlSetCount)
        return -1;
    // Answers the placement that the set had before. The index is stored as given, since
    // DefinitionsBefore limits it on use. Text slots already stored in nodes aren't recalculated
    // here.
    return std::exchange(m_nNodePlacement[controlSet], index);
}

void CTreeViewContainer::CalcTextWidth(SNodeInfo* node, CDC* dc)
{
    if (!node || !dc)
        return;
    const CFont font = CreateNodeFont(*node);
    // If no font could be made, the text is measured with the font that the context already has.
    const HGDIOBJ previous = font.GetSafeHandle() ? ::SelectObject(*dc, font) : nullptr;
    CRect measured;
    const CString& text = node->bWide ? node->strTextW : node->strText;
    ::DrawText(*dc, text, text.GetLength(), &measured, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The old font goes back first, because a font must not be deleted while it is selected, and
    // the local one is destroyed on return.
    if (previous)
        ::SelectObject(*dc, previous);
    node->nTextWidth = measured.Width() + kTextWidthMargin;
}

CFont CTreeViewContainer::CreateNodeFont(const SNodeInfo& node) const
{
    CFont font;
    // The owner's font is the base; when there is no owner or it reports none, the stock GUI font
    // takes its place.
    const HFONT base = m_pNotifyWnd ? reinterpret_cast<HFONT>(m_pNotifyWnd->SendMessage(WM_GETFONT)) : nullptr;
    LOGFONT description{};
    // On failure the font is returned without a handle, which CalcTextWidth checks for.
    if (!::GetObject(base ? base : ::GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description))
        return font;
    description.lfCharSet = DEFAULT_CHARSET;
    // The flags only add italic or bold; a base font that already has them keeps them.
    if (node.nDisplayFlags & SNodeInfo::kItalic)
        description.lfItalic = TRUE;
    if (node.nDisplayFlags & SNodeInfo::kBold)
        description.lfWeight = FW_BOLD;
    font.CreateFontIndirect(&description);
    return font;
}

// The text may run up to the first visible control behind it, so the controls are searched from
// the node's placement on, and with none in the way the client edge is the limit.
int CTreeViewContainer::GetNodeRightEdge(SLineInfo* line) const
{
    CRect client = GetClientRect();
    if (!line)
        return client.right;
    const auto defs = GetControlDefs(line->nControlSet);
    const int first = DefinitionCountBefore(*line, m_nNodePlacement[line->nControlSet]);
    for (int i = first; i < static_cast<int>(defs.size()); ++i)
    {
        CHostedControl* control = line->pControls[i];
        if (!control || !control->IsVisible())
            continue;
        const CRect rect = control->GetControlRect();
        if (defs[i].eType == kControlStatic)
        {
            // An empty static shows nothing, so the text may run across it and the search goes on
            // to the next control.
            if (IsEmptyHostedStatic(control))
                continue;
            // For a right-aligned control `rect.right` counts from the client's right edge: a
            // client 200 wide and a value of 30 give 170.
            return control->IsRightAlign() ? client.Width() - rect.right : rect.left - 1;
        }
        return rect.left - 1;
    }
    return client.right;
}

// Answers for a vertical bar that may differ from the present one, so that the two scroll bars can
// be decided together.
bool CTreeViewContainer::IsHScrollNeeded(bool vertShown, int* contentWidth) const
{
    CRect client = GetClientRect();
    int available = client.Width();
    // The client width already reflects the present bar, so it is corrected only when the assumed
    // state differs: 200 without a bar becomes 183 when one of 17 is assumed.
    if (m_bHasVScroll && !vertShown)
        available += ::GetSystemMetrics(SM_CXVSCROLL);
    else if (!m_bHasVScroll && vertShown)
        available -= ::GetSystemMetrics(SM_CXVSCROLL);

    int widest = 0;
    for (int node = 0; node < m_Nodes.GetCount(); ++node)
    {
        // Lines without height are hidden and must not widen the scroll range.
        if (GetLineHeight(node) <= 0)
            continue;
        const SNodeInfo& info = *m_Nodes.Get(node);
        const int right = m_bEllipsis ? IndentationFromLevel(info.nLevel) + m_nThumbnailSize + kEllipsisExtent
                                      : info.rcText.left + m_nThumbnailSize + info.nTextWidth;
        widest = std::max(widest, right);
    }
    const int content = widest + 1;
    if (contentWidth)
        *contentWidth = content;
    return content > available;
}

void CTreeViewContainer::UpdateCachedData(int from)
{
    // The nodes always stand at their lines' indexes; only the tops wait for caching.
    CScrollContainer::UpdateCachedData(from);
}

void CTreeViewContainer::UpdateColors()
{
    CScrollContainer::UpdateColors();
    m_crThumbFrameSelected = GetColor(kThumbFrameSelectedColour);
    m_crThumbFrame = GetColor(kThumbFrameColour);
    m_crSelectedBack = CXVisualColorManager::GetInstance()->GetColor(kSelectedBackSkinColour);
    m_crUnselectedBack = CXVisualColorManager::GetInstance()->GetColor(kUnselectedBackSkinColour);
    m_crLineWindow = GetColor(COLOR_WINDOW);
    m_crLineFace = GetColor(COLOR_BTNFACE);
}

// What ends an edit

bool CTreeViewContainer::ScrollTo(int pos, int bar)
{
    // The edit ends before the base class moves the content, while the node still stands where the
    // edit was opened. The size, wheel and vertical scroll handlers keep the same order.
    EndEdit();
    return CScrollContainer::ScrollTo(pos, bar);
}

void CTreeViewContainer::OnSize(UINT type, int cx, int cy)
{
    EndEdit();
    CScrollContainer::OnSize(type, cx, cy);
}

void CTreeViewContainer::OnVScroll(UINT code, UINT pos, CWnd* bar)
{
    EndEdit();
    CScrollContainer::OnVScroll(code, pos, bar);
}

BOOL CTreeViewContainer::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    EndEdit();
    return CScrollContainer::OnMouseWheel(flags, delta, point);
}

void CTreeViewContainer::OnHScroll(UINT code, UINT pos, CWnd* bar)
{
    // Reads and clears the flag in one step, before the base class scrolls. If an edit was open
    // the whole client is repainted, otherwise a strip at the right: 170 to 200 for a width of
    // 200.
    const bool editing = std::exchange(m_bEditing, false);
    CScrollContainer::OnHScroll(code, pos, bar);
    CRect client = GetClientRect();
    if (client.Width() > kHScrollRepaint && !editing)
        client.left = client.right - kHScrollRepaint;
    InvalidateRect(&client, TRUE);
}

// Tips

bool CTreeViewContainer::SetNodeToolTip(int node, CString tip, bool image)
{
    SNodeInfo* info = GetNode(node);
    if (!info)
        return false;
    info->strTip = tip;
    info->bTipImage = image;
    // The flag covers text and tip together, so whichever narrow or wide setter ran last decides
    // which pair the node uses.
    info->bWide = false;
    return true;
}

bool CTreeViewContainer::SetNodeToolTipW(int node, CString tip, bool image)
{
    SNodeInfo* info = GetNode(node);
    if (!info)
        return false;
    info->strTipW = tip;
    info->bTipImage = image;
    // This also makes strTextW the text that is measured for the node.
    info->bWide = true;
    return true;
}

int CTreeViewContainer::TipLeftInset() const
{
    return IsFramedStyle(GetLineStyle()) ? kTipInsetFramed : kTipInsetFlat;
}

bool CTreeViewContainer::CreateLineTips(int line)
{
    const SNodeInfo* node = GetNode(line);
    SLineInfo* info = GetLine(line);
    if (!node || !info)
        return false;
    // The tip control shows the first tool that holds the mouse, so the controls go first: the node's area takes in
    // those placed before its text, and their own tips win there.
    const bool result = CScrollContainer::CreateLineTips(line);
    // A node hidden by a collapsed ancestor has a line of height 0 and gets no tip area.
    if (info->nHeight > 0 && m_wndToolTip.GetSafeHwnd())
    {
        CRect area = node->rcText;
        area.left = node->rcExpander.CenterPoint().x + TipLeftInset();
        area.DeflateRect(1, 1);
        // Set after the deflation, so that this edge is not pulled in by the extra pixel.
        area.right = GetNodeRightEdge(info);
        // Turns line coordinates into window coordinates: a line starting at 320 in a view
        // scrolled down by 300 has its area moved down by 20.
        area.OffsetRect(-m_nHPos, SumLineHeights(line) - m_nVPos);
        // The text slot has the default line height, so a lower line needs the cut to keep the
        // area from reaching into the next one.
        area.bottom = std::min<LONG>(area.bottom, area.top + info->nHeight);
        const int id = (line + 1) * kToolIdLineStep + kNodeTipPosition;
        m_wndToolTip.AddTool(this, LPSTR_TEXTCALLBACK, area, id);
        m_ToolIds.push_back(id);
    }
    return result;
}

// Gives the narrow tip for the node's position and leaves other positions to the container. It
// doesn't look at bWide, so a caller that wants the wide tip has to try GetTipTextW first.
bool CTreeViewContainer::GetTipText(int line, int control, CString& text, bool& image, int& id) const
{
    if (control != kNodeTipPosition)
        return CScrollContainer::GetTipText(line, control, text, image, id);
    const SNodeInfo* node = GetNode(line);
    if (!node)
        return false;
    text = node->strTip;
    image = node->bTipImage;
    id = kNodeTipPosition;
    return true;
}

bool CTreeViewContainer::GetTipTextW(int line, int control, CString& text, bool& image, int& id) const
{
    const SNodeInfo* node = GetNode(line);
    // Refusing a narrow node is what lets OnNotify fall back to GetTipText.
    if (control != kNodeTipPosition || !node || !node->bWide)
        return false;
    text = node->strTipW;
    image = node->bTipImage;
    id = kNodeTipPosition;
    return true;
}

void CTreeViewContainer::DisplayDibTipW(const CString& text, const CRowIterator& image)
{
    DisplayDibTip(text, image, /*wideCaption=*/true);
}

BOOL CTreeViewContainer::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The handle is checked for null first, since a null sender would otherwise compare equal to a
    // tip window that doesn't exist.
    if (!m_wndToolTip.GetSafeHwnd() || header->hwndFrom != m_wndToolTip.GetSafeHwnd())
        return CScrollContainer::OnNotify(wParam, lParam, result);
    const int line = static_cast<int>(header->idFrom) / kToolIdLineStep - 1;
    const int control = static_cast<int>(header->idFrom) % kToolIdLineStep;
    const SNodeInfo* node = GetNode(line);
    // Only node tips are the tree's. A hosted control's tip stays with the container, which takes its text from the
    // control and names the container in its image query, so that a wide node's controls keep their image tips.
    if (header->code != TTN_SHOW || control != kNodeTipPosition || !node)
        return CScrollContainer::OnNotify(wParam, lParam, result);

    CString text;
    bool image = false;
    int id = -1;
    if (!(node->bWide && GetTipTextW(line, control, text, image, id)))
        GetTipText(line, control, text, image, id);
    m_nSavedAutoPop = m_wndToolTip.GetDelayTime(TTDT_AUTOPOP);
    if (image && m_pNotifyWnd)
    {
        const auto* picture = reinterpret_cast<const CRowIterator*>(
            m_pNotifyWnd->SendMessage(WM_CONTAINER_IMAGE_QUERY, 0, (line & 0xFFFF) | (kNodeTipPosition << 16)));
        if (picture && picture->IsAttached() && m_bImageTips && GetNode(line))
            node->bWide ? DisplayDibTipW(text, *picture) : DisplayDibTip(text, *picture);
    }
    *result = 0;
    // Handled even when no picture was shown. For TTN_SHOW a result of 0 leaves the tip at the
    // place that the tip control chose.
    return TRUE;
}

void CTreeViewContainer::UiaGetItemText(int index, CString& text)
{
    const SNodeInfo* node = GetNode(index);
    // An index without a node is answered with the class name, so the caller gets a text in either
    // case.
    text = node ? node->strText : CString(L"CTreeViewContainer");
}
