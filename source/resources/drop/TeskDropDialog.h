#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Scope.h"
#include "resources/drop/ToolTipHandler.h"

/// Asks a drop button (the dialog's owner) to hide its dialog. wParam 1 when the dialog closes itself (a press outside
/// it, the close timer, Escape), which the button ignores while it holds the focus; 0 from the button itself.
constexpr UINT WM_HIDE_DROP_DLG = WM_USER + 40;
/// The code of the WM_COMMAND that a drop dialog sends itself right after it closed itself, with the owner's id and
/// handle. Nothing handles it here; a derived dialog can react to being dismissed.
constexpr UINT DDN_DISMISSED = 0x38C;

/// A modeless pop-up that opens against its owner, a drop button, below or above it, like the list of a combo box.
/// It closes when a mouse button is pressed outside it, when for half a second the focus is neither inside it nor
/// on the button, or when the button asks; a lock keeps it open. Enter and Escape do not end it.
///
/// Its size is kept in the application profile, in the section that Create names ("cx", "cy", "LockOpen"). A
/// resizable template can be dragged at the edges that do not touch the button. The prompts of its controls go to
/// the host's status bar, their tips come from the language library.
///
/// The owner is the framework's own field (SetOwner): the button. The system's owner is the button's top-level
/// window, so the dialog stays a top-level pop-up and is not clipped to the button.
class VELA_CONTROLS_API CTeskDropDialog : public CDialog, public CToolTipHandler
{
    DECLARE_DYNAMIC(CTeskDropDialog)

public:
    // Bits of SetDefaultLoc; other bits are ignored.
    static constexpr UINT kPreferBelow = 2;     ///< else above
    static constexpr UINT kPreferLeftAlign = 8; ///< the left edges aligned, else the right ones
    // Bits of GetButtonLoc.
    static constexpr UINT kPlacedBelow = 1;
    static constexpr UINT kLeftAligned = 2;
    static constexpr UINT kPlacedAbove = 4;
    static constexpr UINT kRightAligned = 8;

    /// Id of the close timer.
    static constexpr UINT_PTR kCloseTimer = 66;

    CTeskDropDialog();
    ~CTeskDropDialog() override;

    /// Creates the window from a template of the resource chain, with `parent` as the system's owner. `statusStrip`
    /// nonzero adds room for a status strip under the controls; `systemFont` gives the template the system's font.
    /// The fourth argument is not used. TRUE when the window was made.
    int Create(UINT templateId, CWnd* parent, const wchar_t* section, int, int statusStrip, bool systemFont);
    int Create(const wchar_t* templateName, CWnd* parent, const wchar_t* section, int, int statusStrip,
               bool systemFont);

    /// Locked by LockOverride, or by a checked lock check box.
    int IsLocked() const;
    /// Nonzero locks the dialog open until it is next shown.
    void LockOverride(int lock) { m_lockOverride = lock; }
    void SetDefaultLoc(UINT location) { m_defaultLocation = location; }
    /// Where the dialog was placed against its button when it was shown; 0 while hidden.
    UINT GetButtonLoc() const { return m_buttonLocation; }
    /// A flat frame that does not overlap the button.
    void SetMenuStyleBorders(bool menuStyle) { m_menuStyleBorders = menuStyle; }

    /// The dialog shown first of those that are shown, or null.
    static CTeskDropDialog* GetActiveDropDialog();

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void OnOK() override {}
    void OnCancel() override {}
    /// The size below which the dialog is not shortened or narrowed to fit; (0, 0) for none.
    virtual CSize GetMinimumSize();

    /// The screen rectangle where the dialog appears against its owner. Sets the button location.
    CRect CalcShowLocation();
    /// Takes the dialog off the list of shown dialogs, and the mouse hook away after the last one.
    void DisableMouseHook();
    static LRESULT CALLBACK MouseProcHook(int code, WPARAM message, LPARAM hook);
    /// Shows the prompt of the control in the host's status bar, or the idle prompt.
    void UpdateStatusBar(CWnd* control);

    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL validAreas, NCCALCSIZE_PARAMS* sizes);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnNcDestroy();
    afx_msg LRESULT OnActivateApp(WPARAM active, LPARAM thread);
    afx_msg int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    afx_msg LRESULT OnFloatStatus(WPARAM flags, LPARAM);

    DECLARE_MESSAGE_MAP()

    /// When a derived dialog attaches it to a check box of its template, checking it locks the dialog open.
    CButton m_lockCheck;

private:
    /// Closed by a press outside: the owner is told, and the release that follows is swallowed.
    void Dismiss();
    /// Asks the owner to hide the dialog, then tells the dialog itself with DDN_DISMISSED.
    void TellOwnerOfDismissal();
    void StopCloseTimer();

    bool m_hookFired = false; ///< dismissed by a press, waiting for the release
    CString m_profileSection;
    CString m_lastStatusText;
    UINT m_defaultLocation = kPreferBelow | kPreferLeftAlign;
    UINT m_buttonLocation = 0;
    CWindowTimer m_closeTimer{kCloseTimer};
    int m_lockOverride = 0;
    bool m_menuStyleBorders = false;
};
