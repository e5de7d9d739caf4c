#pragma once

#include "frame/Api.h"
#include "framework/CommonControls.h"
#include "framework/Dialog.h"

#include <optional>

/// Posted to a pop-up slider's owner, with wParam 1, when the user closes it with OK or by clicking elsewhere.
constexpr UINT WM_POPUP_SLIDER_CLOSED = WM_USER + 0x6F;

/// A small modeless dialog in which the user sets a value from 0.1 to 30.0. When it closes it is only hidden: the
/// owner reads GetValues, and shows it again or destroys it. Escape closes it without a word.
class VELA_CONTROLS_API CPopupSliderDlg : public CDialogEx
{
    DECLARE_DYNAMIC(CPopupSliderDlg)

public:
    explicit CPopupSliderDlg(CWnd* parent = nullptr);
    ~CPopupSliderDlg() override;

    /// Creates the dialog and shows it.
    BOOL Create();
    /// The screen position of the top-left corner for the next Create. Unless set, it is the middle of the parent.
    void SetPosition(CPoint topLeft) { m_position = topLeft; }
    /// Rounds to tenths, but does not limit the value to the range. Call it after Create.
    void SetValues(float value);
    float GetValues() const;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;
    void OnCancel() override;

    /// Stops watching for clicks outside this dialog. The last open dialog takes the hook away.
    void DisableMouseHook();
    static LRESULT CALLBACK MouseProcHook(int code, WPARAM message, LPARAM details);

    afx_msg void OnHScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void EnableMouseHook();
    void Unroll();
    void ShowValue(int tenths);
    void TellOwner() const;

    CSliderCtrl m_slider;
    CStatic m_label;
    std::optional<CPoint> m_position;
    int m_tenths;
    CString m_text;
};
