#pragma once

#include "frame/Api.h"
#include "framework/Dialog.h"

#include <array>

enum class EWarnLayout : int
{
    Standard = 0,
    Alternative = 1, ///< calmer: for a notice rather than a warning
};

/// A message box with a do-not-show-again check box. DoModal returns the answer: IDOK, IDYES and so on.
/// It grows downwards for a message that would be cut off. Hosts show it through COptionalWarning.
class VELA_CONTROLS_API CDlgOptionalWarnings : public CDialog
{
public:
    /// `buttons` is MB_OK, MB_YESNO or another of the six sets. With extra text, the message is a printf format for
    /// that one string. The bitmap is borrowed, and not drawn.
    /// A set has up to this many buttons.
    static constexpr size_t kMostButtons = 3;

    CDlgOptionalWarnings(const CString& message, const CString& caption, UINT buttons, int defaultAnswer,
                         bool lockCheckBox, const CString& extraText, CWnd* parent, HBITMAP* bitmap,
                         EWarnLayout layout);

    /// Known once the window has ended.
    bool IsDoNotShowAgainChecked() const { return m_doNotShowAgain; }
    /// What Esc and the close box answer: the last button of the set.
    static int EscapeAnswer(UINT buttons);

    BOOL OnInitDialog() override;

protected:
    void OnCancel() override { EndDialog(EscapeAnswer(m_buttons)); }
    afx_msg void OnDestroy();
    afx_msg void On2BbuttonSetbutton1() { EndDialog(m_answers[0]); }
    afx_msg void On2ButtonSetButton2() { EndDialog(m_answers[1]); }
    afx_msg void On3ButtonSetButton1() { EndDialog(m_answers[0]); }
    afx_msg void On3ButtonSetButton2() { EndDialog(m_answers[1]); }
    afx_msg void On3ButtonSetButton3() { EndDialog(m_answers[2]); }

    DECLARE_MESSAGE_MAP()

private:
    void SetUpButtonsAndIcon();
    void MakeRoomForMessage();
    void ApplyAlternativeLayout();
    CRect RectOf(int id) const;
    void MoveControl(int id, CPoint topLeft);

    CString m_message;
    CString m_caption;
    CString m_extraText;
    bool m_checkBoxLocked;
    bool m_doNotShowAgain = false;
    UINT m_buttons;
    int m_defaultAnswer;
    HBITMAP* m_bitmap;
    EWarnLayout m_layout;
    std::array<int, kMostButtons> m_answers{};
};
