/*
 * Shows a message box whose buttons come from a table indexed by the MB_ number. OnInitDialog
 * fills in the texts, hides the buttons that the set does not use, grows the window for a long
 * message and then applies the alternative layout if asked. A button's place in its set is also
 * its index in m_answers, which is how a click handler finds the answer to end the dialog with.
 * The check box is read as the window is destroyed, so the caller can ask for it after DoModal.
 */
#include "frame/dialogs/DlgOptionalWarnings.h"

#include "frame/FrameIds.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Shapes.h"
#include "framework/MessageMap.h"

#include <algorithm>

namespace
{
// One button: the template control that shows it, the value DoModal returns for it, and its
// caption's string.
struct SButton
{
    int control = 0; ///< 0 for a place that the set leaves empty
    int answer = 0;
    UINT caption = 0;
};

struct SButtonSet
{
    // Chooses the question icon and sound instead of the warning ones.
    bool isQuestion;
    // The index matters: the click handlers return m_answers at the same place. MB_OK therefore
    // leaves place 0 empty, because its button is the middle one of three, whose handler reads
    // place 1.
    std::array<SButton, CDlgOptionalWarnings::kMostButtons> buttons;
};

// Every button control of the template. SetUpButtonsAndIcon goes through them to caption or hide
// each one, and MakeRoomForMessage to move them down.
constexpr int kButtonControls[] = {IDC_WARNING_FIRST_OF_TWO, IDC_WARNING_SECOND_OF_TWO, IDC_WARNING_FIRST_OF_THREE,
                                   IDC_WARNING_SECOND_OF_THREE, IDC_WARNING_THIRD_OF_THREE};

// In the order of their numbers, from MB_OK to MB_RETRYCANCEL.
// clang-format off
constexpr SButtonSet kButtonSets[] = {
    {false, {{{},
              {IDC_WARNING_SECOND_OF_THREE, IDOK,     IDS_WARNING_OK}}}},
    {false, {{{IDC_WARNING_FIRST_OF_TWO,    IDOK,     IDS_WARNING_OK},
              {IDC_WARNING_SECOND_OF_TWO,   IDCANCEL, IDS_WARNING_CANCEL}}}},
    {true,  {{{IDC_WARNING_FIRST_OF_THREE,  IDABORT,  IDS_WARNING_ABORT},
              {IDC_WARNING_SECOND_OF_THREE, IDRETRY,  IDS_WARNING_RETRY},
              {IDC_WARNING_THIRD_OF_THREE,  IDIGNORE, IDS_WARNING_IGNORE}}}},
    {true,  {{{IDC_WARNING_FIRST_OF_THREE,  IDYES,    IDS_WARNING_YES},
              {IDC_WARNING_SECOND_OF_THREE, IDNO,     IDS_WARNING_NO},
              {IDC_WARNING_THIRD_OF_THREE,  IDCANCEL, IDS_WARNING_CANCEL}}}},
    {true,  {{{IDC_WARNING_FIRST_OF_TWO,    IDYES,    IDS_WARNING_YES},
              {IDC_WARNING_SECOND_OF_TWO,   IDNO,     IDS_WARNING_NO}}}},
    {true,  {{{IDC_WARNING_FIRST_OF_TWO,    IDRETRY,  IDS_WARNING_RETRY},
              {IDC_WARNING_SECOND_OF_TWO,   IDCANCEL, IDS_WARNING_CANCEL}}}},
};
// clang-format on

// The alternative layout, in pixels.
constexpr int kMargin = 10;
constexpr CSize kMessageShift(19, 31);
constexpr CSize kIconShift(24, 21); ///< from its own left edge and the top of the message, both as designed
constexpr CSize kButtonShift(4, -14);

const SButtonSet* FindButtonSet(UINT buttons)
{
    // Only the bare set number is accepted. With an icon flag added, MB_YESNO | MB_ICONQUESTION is
    // 36, which is past the table and gives null.
    return buttons < std::size(kButtonSets) ? &kButtonSets[buttons] : nullptr;
}

/// The first button stands in for an answer that the set does not have, so that Enter always gives one of the set's.
int DefaultControl(const SButtonSet& set, int answer)
{
    // An empty place has answer 0 and control 0, so without the test of the control a default
    // answer of 0 would pick it in MB_OK.
    const auto found =
        std::ranges::find_if(set.buttons, [&](const SButton& b) { return b.control && b.answer == answer; });
    if (found != set.buttons.end())
        return found->control;
    // IDCANCEL asked of MB_YESNO gives the Yes button. In MB_OK place 0 is empty, so OK at place 1
    // is taken.
    return set.buttons[0].control ? set.buttons[0].control : set.buttons[1].control;
}
} // namespace

BEGIN_MESSAGE_MAP(CDlgOptionalWarnings, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_WARNING_FIRST_OF_TWO, &CDlgOptionalWarnings::On2BbuttonSetbutton1)
    ON_BN_CLICKED(IDC_WARNING_SECOND_OF_TWO, &CDlgOptionalWarnings::On2ButtonSetButton2)
    ON_BN_CLICKED(IDC_WARNING_FIRST_OF_THREE, &CDlgOptionalWarnings::On3ButtonSetButton1)
    ON_BN_CLICKED(IDC_WARNING_SECOND_OF_THREE, &CDlgOptionalWarnings::On3ButtonSetButton2)
    ON_BN_CLICKED(IDC_WARNING_THIRD_OF_THREE, &CDlgOptionalWarnings::On3ButtonSetButton3)
END_MESSAGE_MAP()

CDlgOptionalWarnings::CDlgOptionalWarnings(const CString& message, const CString& caption, UINT buttons,
                                           int defaultAnswer, bool lockCheckBox, const CString& extraText, CWnd* parent,
                                           HBITMAP* bitmap, EWarnLayout layout)
    : CDialog(IDD_OPTIONAL_WARNING, parent), m_message(message), m_caption(caption), m_extraText(extraText),
      m_checkBoxLocked(lockCheckBox), m_buttons(buttons), m_defaultAnswer(defaultAnswer), m_bitmap(bitmap),
      m_layout(layout)
{
    // Found now, so that the resource lock is not held while the user thinks.
    const CTeskResourceManager resources(kControlsModule);
    InitModalIndirect(FindTemplate());
}

int CDlgOptionalWarnings::EscapeAnswer(UINT buttons)
{
    const SButtonSet* set = FindButtonSet(buttons);
    if (!set)
        return 0;
    // Place 2 is filled only in the sets of three; the others end at place 1. So MB_YESNOCANCEL
    // gives IDCANCEL, MB_YESNO gives IDNO and MB_OK gives IDOK.
    return set->buttons[set->buttons[2].control ? 2 : 1].answer;
}

BOOL CDlgOptionalWarnings::OnInitDialog()
{
    CDialog::OnInitDialog();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_WARNING_DO_NOT_SHOW), !m_checkBoxLocked);
    // The order from here on matters: the message must be in its label before MakeRoomForMessage
    // measures it, and the alternative layout aligns to the bottom of the window, so it has to
    // follow the growth.
    SetUpButtonsAndIcon();
    SetWindowText(m_caption);
    // Without extra text the message is shown as it is, so a percent sign in it stays a percent
    // sign.
    SetDlgItemText(IDC_WARNING_MESSAGE, m_extraText.IsEmpty() ? m_message : CString::Formatted(m_message, m_extraText));
    MakeRoomForMessage();
    if (m_layout == EWarnLayout::Alternative)
        ApplyAlternativeLayout();
    return TRUE;
}

void CDlgOptionalWarnings::SetUpButtonsAndIcon()
{
    const SButtonSet* set = FindButtonSet(m_buttons);
    if (!set)
        return;
    for (const int control : kButtonControls)
    {
        if (const auto button = std::ranges::find(set->buttons, control, &SButton::control);
            button != set->buttons.end())
            SetDlgItemText(control, LoadControlsString(button->caption));
        else
            ::ShowWindow(::GetDlgItem(m_hWnd, control), SW_HIDE);
    }
    // Empty and unused places give 0 here; their buttons were hidden above.
    std::ranges::transform(set->buttons, m_answers.begin(), &SButton::answer);

    const int defaultControl = DefaultControl(*set, m_defaultAnswer);
    SetDefID(defaultControl);
    // Posted, because the system is about to focus the first button, and Enter would press that one.
    PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, defaultControl)), /*isHandle=*/TRUE);

    // Only a lone OK in the alternative layout gets the information icon. MB_OKCANCEL keeps the
    // warning icon in either layout.
    const bool isNotice = m_buttons == MB_OK && m_layout == EWarnLayout::Alternative;
    const HICON icon = ::LoadIcon(nullptr, set->isQuestion ? IDI_QUESTION : isNotice ? IDI_INFORMATION : IDI_WARNING);
    SendDlgItemMessage(IDC_WARNING_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon));
    ::MessageBeep(set->isQuestion ? MB_ICONQUESTION : MB_ICONEXCLAMATION);
}

/// The template has room for a few lines. A longer message would be cut off, so the dialog grows to show it, as far
/// as the work area allows.
void CDlgOptionalWarnings::MakeRoomForMessage()
{
    CWnd* label = GetDlgItem(IDC_WARNING_MESSAGE);
    if (!label)
        return;
    const CRect room = label->GetRectInParent();
    CRect needed = room;
    CClientDC dc(label);
    // The label's own font must be selected, or the text would be measured in the device context's
    // default font.
    const auto font = dc.SelectObject(label->GetFont());
    // DT_CALCRECT draws nothing: it wraps the text at the label's present width and sets the
    // height that this takes.
    dc.DrawText(label->GetWindowText(), &needed,
                DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);

    const CRect window = GetWindowRect();
    // A label 60 high whose text needs 150 asks for 90 more. If the window is 200 high on a work
    // area of 250, it gets only 50. A message that fits, or a window already as high as the work
    // area, gives zero or less and changes nothing.
    const CSize growth(0,
                       std::min(needed.Height() - room.Height(), GetWorkAreaNear(window).Height() - window.Height()));
    if (growth.cy <= 0)
        return;
    // The top left corner stays, so the room is gained at the bottom. The label takes all of it,
    // and the buttons and the check box move down by the same amount.
    MoveWindow(CRect(window.TopLeft(), window.Size() + growth));
    label->MoveWindow(CRect(room.TopLeft(), room.Size() + growth));
    for (const int control : kButtonControls)
        MoveControl(control, RectOf(control).TopLeft() + growth);
    MoveControl(IDC_WARNING_DO_NOT_SHOW, RectOf(IDC_WARNING_DO_NOT_SHOW).TopLeft() + growth);
}

// Moves controls only for MB_OK and MB_YESNO; in the other sets the buttons, message and icon stay
// where they are. The check box gets its new text and corner in every set.
void CDlgOptionalWarnings::ApplyAlternativeLayout()
{
    const CRect inside = Deflated(GetClientRect(), kMargin);
    if (m_buttons == MB_OK)
        MoveControl(IDC_WARNING_SECOND_OF_THREE, inside.BottomRight() - RectOf(IDC_WARNING_SECOND_OF_THREE).Size());
    else if (m_buttons == MB_YESNO)
    {
        // Read before the message moves, because the icon is placed from this old top. With the
        // message at (60, 20) and the icon's left at 10, the message goes to (79, 51) and the icon
        // to (34, 41).
        const CPoint message = RectOf(IDC_WARNING_MESSAGE).TopLeft();
        MoveControl(IDC_WARNING_MESSAGE, message + kMessageShift);
        MoveControl(IDC_WARNING_ICON, CPoint(RectOf(IDC_WARNING_ICON).left, message.y) + kIconShift);
        for (const int control : {IDC_WARNING_FIRST_OF_TWO, IDC_WARNING_SECOND_OF_TWO})
            MoveControl(control, RectOf(control).TopLeft() + kButtonShift);
    }
    SetDlgItemText(IDC_WARNING_DO_NOT_SHOW, LoadControlsString(IDS_WARNING_DO_NOT_SHOW_MESSAGE));
    // Bottom left, level with the lower edge that the OK button gets above.
    MoveControl(IDC_WARNING_DO_NOT_SHOW, CPoint(inside.left, inside.bottom - RectOf(IDC_WARNING_DO_NOT_SHOW).Height()));
}

// In the client coordinates of the dialog; empty when there is no such control.
CRect CDlgOptionalWarnings::RectOf(int id) const
{
    const CWnd* control = GetDlgItem(id);
    return control ? control->GetRectInParent() : CRect();
}

void CDlgOptionalWarnings::MoveControl(int id, CPoint topLeft)
{
    if (CWnd* control = GetDlgItem(id))
        control->MoveWindow(CRect(topLeft, RectOf(id).Size()));
}

void CDlgOptionalWarnings::OnDestroy()
{
    // The check box still exists here, as a window gets WM_DESTROY before its children are
    // destroyed. After DoModal it could no longer be asked.
    m_doNotShowAgain = IsDlgButtonChecked(IDC_WARNING_DO_NOT_SHOW) == BST_CHECKED;
    CDialog::OnDestroy();
}
