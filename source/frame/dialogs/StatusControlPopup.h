#pragma once

#include "frame/Api.h"
#include "framework/CommonControls.h"
#include "framework/Dialog.h"
#include "gdi/StatusControl.h"

#include <optional>

/// When work has become slow enough to be worth a progress popup.
struct SPopupDelay
{
    DWORD milliseconds = 0;
    DWORD threshold = 100; ///< in percent

    /// The delay has passed, and at its pace so far the work had not reached the threshold by then.
    bool IsOver(DWORD elapsedMs, DWORD percentage) const
    {
        return elapsedMs >= milliseconds && percentage * milliseconds < threshold * elapsedMs;
    }
};

/// Shows the progress of long work on the user-interface thread. Make one for the duration of the work:
///
///     CStatusControlPopup popup(this);
///     popup.SetDelay(0.5, 25);
///     Render(image, popup.GetStatusControl());
///
/// The window appears at a progress report after the delay, but not while the mouse button is held. From then on the
/// parent is disabled, the taskbar shows the progress too, and the work's reports handle a few messages each.
/// Cancel makes the next report or abort check tell the work to stop. The user can drag the popup by its caption
/// while the work goes on.
class VELA_CONTROLS_API CStatusControlPopup : public CDialog
{
public:
    /// The parent is borrowed.
    explicit CStatusControlPopup(CWnd* parent = nullptr);
    ~CStatusControlPopup() override;

    CStatusControl* GetStatusControl() { return &m_status; }
    /// The delay counts from construction. Work that reaches `threshold` percent within it shows no popup.
    void SetDelay(double seconds, double threshold);
    void EnableDelay(bool enable) { m_delayEnabled = enable; }
    /// Before the window exists. The work can then not be stopped.
    void HideCancel() { m_cancelHidden = true; }
    void SetTitle(UINT stringId) { SetTitle(CString::FromResource(stringId)); }
    void SetTitle(const wchar_t* title);
    /// Shows this text to the end, whatever the work reports or a later call asks for.
    void OverrideStatusText(UINT stringId) { OverrideStatusText(CString::FromResource(stringId)); }
    void OverrideStatusText(const wchar_t* text);

    /// Creates the window, hidden, and disables the parent. The popup calls this itself. Refused while the window
    /// exists.
    virtual BOOL Create(CWnd* parent = nullptr);

protected:
    static int UpdateProgressCallback(CStatusControl* status);
    static void UpdateStatusTextCallback(CStatusControl* status, const wchar_t* text);
    static int AbortCheckCallback(CStatusControl* status);
    /// These two return 1 when the work must stop.
    int UpdateProgress();
    int AbortCheck();
    void UpdateStatusText(const wchar_t* text);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* message) override;
    /// Enter does nothing: ending the dialog would hide the popup while the work goes on over its disabled parent,
    /// leaving the user a window that takes no input, with no sign of the work and no way to stop it.
    void OnOK() override {}
    void OnCancel() override { OnClose(); }
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnNcLButtonDown(UINT hit, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* taker);

    DECLARE_MESSAGE_MAP()

private:
    bool IsDue(int percentage) const;
    void Appear();
    void RemoveCancel();
    void ShowPercentage(int percentage);
    void PumpMessages();
    int PassOnAbort();
    void DisableParent();
    void RestoreParent();
    void EndCaptionDrag();

    /// The user moves the popup by its caption.
    struct SCaptionDrag
    {
        CRect start;
        CSize grip; ///< from the window's corner to the mouse
    };

    CProgressCtrl m_bar;
    CStatusControl m_status;
    CString m_title;
    CString m_statusText;
    SPopupDelay m_delay;
    bool m_delayEnabled = true;
    bool m_aborted = false;
    bool m_cancelHidden = false;
    bool m_statusTextOverridden = false;
    // Handles, because these windows may end while messages are handled.
    HWND m_parentWindow = nullptr;
    HWND m_focusToRestore = nullptr;
    bool m_parentDisabled = false;
    DWORD m_startTime = ::GetTickCount();
    DWORD m_lastPumpTime = m_startTime;
    int m_shownPercentage = 0;
    std::optional<SCaptionDrag> m_captionDrag;
};
