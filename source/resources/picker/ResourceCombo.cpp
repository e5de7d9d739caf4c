/*
 * Lets a drop button step through a picker's entries with the arrow keys and the wheel, and builds
 * on it a box that looks like a combo box and shows the picked label. Keys and wheel select an
 * entry in the drop-down and confirm it there. A pick reported by the drop-down makes the box hide
 * it, refresh its caption and post combo-box notifications to its parent. The drop-down can also
 * serve a standard combo box, into which it writes the label itself. The current entry lives in
 * the drop-down; the box keeps only the caption.
 */
#include "resources/picker/ResourceCombo.h"

#include "framework/DrawingManager.h"
#include "framework/MessageMap.h"
#include "framework/VisualManager.h"
#include "framework/bars/PaneFrameWnd.h"
#include "resources/picker/PickerIds.h"
#include "resources/picker/PickerLookups.h"
#include "xui/Colours.h"

#include <cstdlib>

namespace
{
constexpr int kWheelNotch = WHEEL_DELTA;
/// The room beside the arrow sign in the box's arrow button.
constexpr int kArrowPadding = 8;
constexpr int kCaptionIndent = 3;
constexpr UINT kCaptionFormat = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
/// Where the box opens its drop-down: below, with the right edges aligned.
constexpr UINT kBelowRightAligned = 6;
/// The state of the arrow sign that lies under a disabled one, a pixel off.
constexpr auto kEmbossedArrow = static_cast<CMenuImages::IMAGE_STATE>(3);
} // namespace

// Shared by all drop buttons, so it is cleared whenever one of them gets the focus; otherwise part
// of a notch turned over one button would count for the next.
int CResourceDropButton::sm_wheelRemainder = 0;

IMPLEMENT_DYNAMIC(CResourceDropButton, CTeskDropButton)

BEGIN_MESSAGE_MAP(CResourceDropButton, CTeskDropButton)
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETFOCUS()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

void CResourceDropButton::SetDropDialog(CResourceSelectDlg* dialog)
{
    // A typed copy of what the base class holds. It is handed out only through GetSelectDialog,
    // which compares the two.
    m_selectDialog = dialog;
    CTeskDropButton::SetDropDialog(dialog);
}

CResourceSelectDlg* CResourceDropButton::GetSelectDialog() const
{
    // The drop dialog's watch knows whether a lent drop-down is still there.
    const CTeskDropDialog* dialog = GetDropDialog();
    // When the base class holds no dialog or a different one, the answer is null, so callers have
    // to test it before use.
    return dialog && dialog == m_selectDialog ? m_selectDialog : nullptr;
}

UINT CResourceDropButton::OnGetDlgCode()
{
    // Without this flag a dialog uses the arrow keys to move the focus between its controls, and
    // OnKeyDown would not get them.
    return static_cast<UINT>(Default()) | DLGC_WANTARROWS;
}

void CResourceDropButton::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    if (!GetSelectDialog())
        return;
    switch (key)
    {
    case VK_LEFT:
    case VK_UP:
        Step(-1);
        return;
    case VK_RIGHT:
    case VK_DOWN:
        Step(1);
        return;
    default:
        CTeskDropButton::OnKeyDown(key, repeats, flags);
    }
}

BOOL CResourceDropButton::OnMouseWheel(UINT, short delta, CPoint)
{
    if (!GetSelectDialog())
        return FALSE;
    // Fine wheels send parts of a notch, which add up here. Three turns of 50 reach 150: the first
    // two go to the default handling, the third makes one step and leaves 30.
    sm_wheelRemainder += delta;
    if (std::abs(sm_wheelRemainder) < kWheelNotch)
        return static_cast<BOOL>(Default());
    const int steps = sm_wheelRemainder / kWheelNotch;
    // Division and remainder both round towards zero, so what is left keeps the direction of the
    // turn.
    sm_wheelRemainder %= kWheelNotch;
    // A wheel turned away from the user goes back.
    Step(-steps);
    return TRUE;
}

// Negative steps go back, positive ones forward. Both callers have checked that GetSelectDialog is
// not null; it is used here without a test.
void CResourceDropButton::Step(int steps)
{
    CResourceSelectDlg* dialog = GetSelectDialog();
    const int start = dialog->GetCurSel();
    int entry = start;
    for (int step = 0; step < std::abs(steps); ++step)
    {
        const int next = dialog->GetNextVisibleIndex(entry, steps > 0);
        // Running into an end keeps the last entry reached: five steps with three entries left
        // pick the third of them.
        if (next < 0 || next == start)
            break;
        entry = next;
    }
    // Without a move nothing is confirmed, so turning the wheel at the end of the list does not
    // report the same entry again.
    if (entry < 0 || entry == start)
        return;
    // OnOK is given no entry, so the selection has to be made first.
    dialog->SelectEntry(entry);
    dialog->OnOK();
}

void CResourceDropButton::OnSetFocus(CWnd*)
{
    sm_wheelRemainder = 0;
    Default();
}

BEGIN_MESSAGE_MAP(CComboForResourcesDropdown, CResourceSelectDlg)
    ON_MESSAGE(WM_GRIDVIEW_NOTIFY, &CComboForResourcesDropdown::OnUserGridview)
END_MESSAGE_MAP()

CComboForResourcesDropdown::~CComboForResourcesDropdown() = default;

int CComboForResourcesDropdown::CreateText(CWnd* notified, const wchar_t* name, int unused, int statusStrip)
{
    SetControlIds(IDC_PICKER_GRID, IDC_PICKER_CATEGORY, 0, IDC_PICKER_MANAGER, IDC_PICKER_FILE_LOCATIONS);
    SetNotify(notified, IDC_PICKER_GRID, nullptr);
    UseTextViews();
    return CResourceSelectDlg::Create(IDD_TEXT_DROPDOWN, notified, name, unused, statusStrip);
}

int CComboForResourcesDropdown::Create(CComboForResources* combo, const wchar_t* name, int unused, int statusStrip)
{
    // Set before the window is made. Each creating function fills either this pointer or
    // m_standardCombo, and that decides where OnUserGridview puts a pick.
    m_combo = combo;
    return CreateText(combo, name, unused, statusStrip);
}

int CComboForResourcesDropdown::Create(CComboBox* box, const wchar_t* name, int unused, int statusStrip)
{
    m_standardCombo = box;
    return CreateText(box, name, unused, statusStrip);
}

int CComboForResourcesDropdown::CreateForPresets(CComboForResources* combo, const wchar_t* name, int unused,
                                                 int statusStrip)
{
    SetControlIds(IDC_PRESETS_GRID, IDC_PRESETS_CATEGORY, 0, IDC_PRESETS_MANAGER, IDC_PRESETS_FILE_LOCATIONS);
    for (const UINT follower : {IDC_PRESETS_SAVE, IDC_PRESETS_RESTORE})
        DefineMovableControl(follower, 1, 0, 0, 0);
    m_combo = combo;
    SetNotify(combo, IDC_PRESETS_GRID, nullptr);
    SetNotify(combo, IDC_PRESETS_SAVE, nullptr);
    UseTextViews();
    return CResourceSelectDlg::Create(IDD_PRESETS_DROPDOWN, combo, name, unused, statusStrip);
}

void CComboForResourcesDropdown::GetLBText(int entry, CString& text)
{
    // "No selection" and the pseudo entries have no label of the collection's.
    VResourceCollection* collection = GetResourceSelHelper()->m_pCollection;
    // The text is emptied rather than left alone for such entries, so a caption filled from here
    // does not keep an earlier label.
    text = collection && collection->IsValidIndex(entry) ? TakeLabel(collection->GetLabel(entry)) : CString();
}

LRESULT CComboForResourcesDropdown::OnUserGridview(WPARAM code, LPARAM cell)
{
    if (code == 0)
        return 0;
    if (code != GridNotify::kSelectedByMouse && code != GridNotify::kDrag && code != GridNotify::kSelectedByKey)
        return CResourceSelectDlg::OnUserGridView(code, cell);
    // A negative cell means no selection and passes through unchanged; converted to UINT_PTR it
    // would become a huge cell number.
    const int entry = cell < 0 ? static_cast<int>(cell) : GetResourceIndex(static_cast<UINT_PTR>(cell));
    // The box's SetCurSel selects the entry in this drop-down and reads the caption back from it.
    if (m_combo)
        m_combo->SetCurSel(entry);
    else if (m_standardCombo)
    {
        CString label;
        GetLBText(entry, label);
        // The standard combo box serves as a display for one label. Its only item is the picked
        // one, so its index is 0 whatever the entry, and says nothing about the position in the
        // collection.
        m_standardCombo->ResetContent();
        m_standardCombo->AddString(label);
        m_standardCombo->SetCurSel(0);
        m_standardCombo->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return 0;
}

BOOL CComboForResourcesDropdown::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    CWnd* owner = GetOwner();
    CWnd* ownersParent = owner ? owner->GetParent() : nullptr;
    const UINT id = LOWORD(wParam);
    // Commands go first to the window that holds the box, then to the normal handling below. IDOK
    // and IDCANCEL stay here, since there they would count as that dialog's own OK or Cancel.
    if (message == WM_COMMAND && ownersParent && id != IDOK && id != IDCANCEL)
    {
        const HWND from = reinterpret_cast<HWND>(lParam);
        // Commands from this window's own controls are passed on only with m_passOn set; those
        // without a control handle, such as menu commands, always are.
        const bool ownChild = from && ::IsChild(m_hWnd, from);
        if (!ownChild || m_passOn)
        {
            // The command may open a modal dialog, under which the host can destroy the whole dialog, this one too.
            const CWindowWatch watch(*this);
            ownersParent->SendMessage(WM_COMMAND, wParam, lParam);
            // Once the object is gone no member may be touched. The result belongs to the caller,
            // and TRUE ends the handling without the base class.
            if (watch.IsObjectDeleted())
            {
                *result = 0;
                return TRUE;
            }
        }
    }
    return CResourceSelectDlg::OnWndMsg(message, wParam, lParam, result);
}

IMPLEMENT_DYNAMIC(CComboForResources, CResourceDropButton)

BEGIN_MESSAGE_MAP(CComboForResources, CResourceDropButton)
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_CONTROL(PickerNotify::kPicked, IDC_PICKER_GRID, &CComboForResources::OnSelendok)
END_MESSAGE_MAP()

CComboForResources::CComboForResources()
{
    m_nFlatStyle = BUTTONSTYLE_3D;
    m_bDrawFocus = true;
}

CComboForResources::~CComboForResources() = default;

// Replaces the dialog's placeholder control with a new button of the same id, place and remaining
// styles. False when there is no parent, no such control, or the window cannot be made.
int CComboForResources::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* placeholder = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!placeholder)
        return FALSE;
    const CRect rect = placeholder->GetRectInParent();
    // In a dialog the window order is also the tab order, so the placeholder's predecessor is
    // remembered while the placeholder still exists.
    HWND before = ::GetWindow(placeholder->m_hWnd, GW_HWNDPREV);
    // The window is made rather than subclassed, so the owner-drawn style is set here.
    const DWORD style = (placeholder->GetStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW;
    // Creation comes before the placeholder is destroyed, so a failure leaves the dialog as it
    // was.
    if (!CButton::Create(L"", style, rect, parent, id))
        return FALSE;
    placeholder->DestroyWindow();
    // Changes only the order: the new button goes behind the old predecessor, or to the top when
    // the placeholder was the first.
    SetWindowPos(before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

int CComboForResources::OnCreate(CREATESTRUCT* creation)
{
    if (CTeskDropButton::OnCreate(creation) == -1)
        return -1;
    Initialize();
    return 0;
}

void CComboForResources::Initialize()
{
    // The drop-down reports a pick under IDC_PICKER_GRID, the id for which the message map calls
    // OnSelendok; the two must stay the same.
    m_dropdown.Create(this, L"TextDropdown", 0, 0);
    m_dropdown.SetNotify(this, IDC_PICKER_GRID, nullptr);
    SetDropDialog(&m_dropdown);
    SetDropDialogDefaultLocation(kBelowRightAligned);
}

void CComboForResources::OnSelendok()
{
    TakePick(/*both=*/true);
}

void CComboForResources::TakePick(bool both)
{
    // The focus returns to the box before the drop-down disappears, so it is not left in a window
    // that is being hidden.
    SetFocus();
    SendMessage(WM_HIDE_DROP_DLG, 0, 0);
    m_dropdown.GetLBText(m_dropdown.GetCurSel(), m_caption);
    Invalidate();
    CWnd* parent = GetParent();
    if (!parent)
        return;
    const int id = GetDlgCtrlID();
    // Posted, so the parent's handlers run after this function has returned, and the change
    // arrives ahead of the end of the selection. With `both` false only the latter is posted.
    if (both)
        parent->PostMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
    parent->PostMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(m_hWnd));
}

// Tells the parent nothing, unlike a pick by the user. The caption and the result follow the entry
// read back from the drop-down, and the call also works before the window exists.
int CComboForResources::SetCurSel(int entry)
{
    m_dropdown.SelectEntry(entry);
    const int selected = m_dropdown.GetCurSel();
    m_dropdown.GetLBText(selected, m_caption);
    if (m_hWnd)
        Invalidate();
    return selected;
}

CSize CComboForResources::SizeToContent(BOOL calculateOnly)
{
    // The base class only measures here, so the window is resized once, with the arrow sign's
    // width included.
    CSize size = CMFCButton::SizeToContent(TRUE);
    size.cx += CMenuImages::Size().cx;
    if (!calculateOnly)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}

void CComboForResources::OnMouseMove(UINT flags, CPoint point)
{
    // A themed box draws its hover in the semi-flat style.
    if (!m_bWinXPTheme || !CMFCVisualManager::GetInstance()->IsWindowsThemingSupported())
    {
        CTeskDropButton::OnMouseMove(flags, point);
        return;
    }
    // The style is changed only around the base class's handling; later painting finds the saved
    // one again.
    const FlatStyle saved = std::exchange(m_nFlatStyle, BUTTONSTYLE_SEMIFLAT);
    CTeskDropButton::OnMouseMove(flags, point);
    m_nFlatStyle = saved;
}

CRect CComboForResources::ArrowRect(const CRect& inside) const
{
    CRect arrow = inside;
    // A sign 9 pixels wide gives an arrow part of 9 + 8 = 17 pixels. OnDrawFocusRect cuts off the
    // same width, so the two must change together.
    arrow.left = arrow.right - (CMenuImages::Size().cx + kArrowPadding);
    return arrow;
}

void CComboForResources::OnFillBackground(CDC* dc, const CRect& client)
{
    ::FillRect(*dc, client, IsWindowEnabled() ? afxGlobalData.brWindow : afxGlobalData.brBtnFace);
}

// `client` is also a result: each classic frame drawn takes one pixel off every side, so the
// caller gets the area inside. A border drawn by the visual manager leaves it unchanged.
void CComboForResources::OnDrawBorder(CDC* dc, CRect& client, UINT state)
{
    const bool disabled = (state & ODS_DISABLED) != 0;
    if (m_bWinXPTheme && CMFCVisualManager::GetInstance()->OnDrawComboBorder(dc, client, disabled, FALSE, TRUE))
        return;
    const AFX_GLOBAL_DATA& colours = afxGlobalData;
    dc->Draw3dRect(client, colours.clrBtnShadow, colours.clrBtnHilite);
    client.DeflateRect(1, 1);
    if (m_nFlatStyle == BUTTONSTYLE_3D || IsHighlighted())
    {
        dc->Draw3dRect(client, colours.clrBtnDkShadow, colours.clrBtnLight);
        client.DeflateRect(1, 1);
    }
}

void CComboForResources::OnDrawFocusRect(CDC* dc, const CRect& inside)
{
    CRect focus = inside;
    focus.right -= CMenuImages::Size().cx + kArrowPadding;
    CMFCButton::OnDrawFocusRect(dc, focus);
}

void CComboForResources::OnDraw(CDC* dc, const CRect& inside, UINT state)
{
    const bool disabled = (state & ODS_DISABLED) != 0;
    const CRect arrow = ArrowRect(inside);
    if (!m_caption.IsEmpty())
    {
        const auto font = SelectFont(dc);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(XUIGetColor(disabled ? SkinColour::kComboDisabledText : SkinColour::kComboText));
        // The text ends where the arrow part begins, so a long label gets its ellipsis before the
        // arrow.
        CRect text(inside.left + kCaptionIndent, inside.top, arrow.left, inside.bottom);
        dc->DrawText(m_caption, &text, kCaptionFormat);
    }
    CRect themed = arrow;
    themed.DeflateRect(2, 2);
    // When the visual manager draws nothing, the classic button below fills the whole arrow part,
    // not the reduced one.
    if (m_bWinXPTheme &&
        CMFCVisualManager::GetInstance()->OnDrawComboDropButton(dc, themed, disabled, IsPressed(), IsHighlighted()))
        return;

    const AFX_GLOBAL_DATA& colours = afxGlobalData;
    ::FillRect(*dc, arrow, colours.brBtnFace);
    const CSize sign = CMenuImages::Size();
    // Centres the sign: in 17 pixels a 9-pixel sign starts 4 from the left.
    const CPoint at(arrow.left + (arrow.Width() - sign.cx) / 2, arrow.top + (arrow.Height() - sign.cy) / 2);
    if (disabled)
    {
        // The shifted copy has to be drawn first, so that the grey sign covers it except for the
        // edge that shows as relief.
        CMenuImages::Draw(dc, CMenuImages::IdArrowDownLarge, at + CSize(1, 1), kEmbossedArrow);
        CMenuImages::Draw(dc, CMenuImages::IdArrowDownLarge, at, CMenuImages::ImageGray);
    }
    else
        CMenuImages::Draw(dc, CMenuImages::IdArrowDownLarge, at, CMenuImages::ImageBlack);
    CRect edge = arrow;
    dc->Draw3dRect(edge, colours.clrBtnLight, colours.clrBtnDkShadow);
    edge.DeflateRect(1, 1);
    dc->Draw3dRect(edge, colours.clrBtnHilite, colours.clrBtnShadow);
}

IMPLEMENT_DYNAMIC(CComboForPresetResources, CComboForResources)

BEGIN_MESSAGE_MAP(CComboForPresetResources, CComboForResources)
    ON_CONTROL(PickerNotify::kPicked, IDC_PRESETS_GRID, &CComboForPresetResources::OnPresetSelendok)
END_MESSAGE_MAP()

void CComboForPresetResources::Initialize()
{
    m_dropdown.CreateForPresets(this, L"PresetDlgSettings", 0, 0);
    // The message map above listens for picks under this id instead of IDC_PICKER_GRID, so both
    // places must name the same one.
    m_dropdown.SetNotify(this, IDC_PRESETS_GRID, nullptr);
    SetDropDialog(&m_dropdown);
    SetDropDialogDefaultLocation(kBelowRightAligned);
}
