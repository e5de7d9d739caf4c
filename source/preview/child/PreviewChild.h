// The base of the host's control panes of resizable effect dialogs.
#pragma once

#include "controls/tips/QToolTip.h"
#include "preview/resizing/ResizingDlgWithZoomPreview.h"
#include "uia/PaneServer.h"
#include "xui/ScrollBar.h"

struct IFinalizeTarget;
struct SClearControlChange;

/// The frame templates that a pane's effect dialog can take.
enum EDialogTemplate : int
{
    kDialogTemplate11104 = 0,
    /// The only one whose dialog is not hidden right after it is made.
    kDialogTemplate11928 = 1,
    kDialogTemplate11930 = 2,
    kDialogTemplate12054 = 3,
    kDialogTemplate12057 = 4,
    kDialogTemplate12058 = 5,
    kDialogTemplate12060 = 6,
    kDialogTemplate12061 = 7,
    /// The skinned frame, which keeps the editor's frame window on its own rectangle.
    kDialogTemplate12062 = 8,
};

/// A host's control pane: the host derives its pane from this, gives it its own template and a frame template, and
/// runs it as a dialog. As its window is made, the pane makes a CResizingDlgWithZoomPreview around itself, a
/// modeless dialog with the previews, zoom, presets and the OK, Cancel, Help and Apply buttons, and becomes that
/// dialog's child in its placeholder. The pane's modal loop goes on until the dialog's OK or Cancel ends it through
/// the pane's OnOK or OnCancel, so DoModal returns IDOK or IDCANCEL as for any dialog.
///
/// In tool mode (SetToolMode(true) before the window is made) there is no effect dialog: the pane stands alone, and
/// each change of a parameter goes straight to the command's ICommandToolMode.
///
/// The pane keeps references on the command, its context and the command's repository, and owns its dialog. It
/// scrolls vertically when it is taller than its area, and clients of UI Automation see it as a pane.
class VELA_CONTROLS_API CPreviewChild : public CDialogEx, public CUiaBaseWinPaneServer
{
public:
    /// Raises the host's CQException when the context's services or the command's repository fail.
    CPreviewChild(UINT templateId, ICommandExecutionContext* context, IVelaCommand* command, CWnd* parent,
                  EDialogTemplate frame);
    ~CPreviewChild() override;

    void GetCommand(CComPtr<IVelaCommand>& command) const { command = m_pCommand; }
    void GetExecutionContext(CComPtr<ICommandExecutionContext>& context) const { context = m_pContext; }
    void GetParameterRepository(CComPtr<IParameterRepository>& repository) const { repository = m_pRepository; }
    bool GetToolMode() const { return m_bToolMode; }
    /// Before the window is made.
    void SetToolMode(bool toolMode) { m_bToolMode = toolMode; }
    bool GetUpdatingControls() const { return m_bUpdatingControls; }
    /// While set, a change of a parameter in tool mode is not handed to the command.
    void SetUpdatingControls(bool updating) { m_bUpdatingControls = updating; }
    /// The height that scrolling covers.
    CSize GetInitialSize() const { return m_sizeInitial; }
    void SetSize(CSize size) { m_sizeInitial = size; }
    CResizingDlgWithZoomPreview& GetDialog() { return m_dlgResizing; }
    EDialogTemplate GetDialogTemplate() const { return m_eTemplate; }
    UINT GetHelpID() const { return m_nIDHelp; }

    /// Prepares a modal run from the pane's template and its DLGINIT data: 0, or -1 when it cannot be loaded.
    int LoadTemplate();
    /// Takes the command's repository again when presets or resets gave the command another one.
    void ResampleParameterRepository();
    /// Has the editor finish its pending work on the document's view; nothing without a finalize target.
    void CallFinialize2PIE();

    /// The effect dialog's wheel: scrolls the pane. Not in the message map.
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    // What the host overrides, in this order. A mouse handler returns true when it has handled the message.

    virtual void PaintDialog() {}
    virtual void RestoreParameters(bool /*resetControls*/) {}
    virtual void RestoreParameters() { RestoreParameters(true); }
    virtual void Randomized() { RestoreParameters(); }
    virtual void ResetedFactoryDefaults() { RestoreParameters(); }
    virtual void UpdateRepository() {}
    /// Asked after the pane has taken its values on OK: false keeps the dialog open.
    virtual bool AllowOK() { return true; }
    virtual void ClearContainerControlChanged(SClearControlChange* /*change*/) {}
    virtual void PreviewComplete() {}
    /// Draws over a preview pane while the dialog paints it.
    virtual void ChildPaintPreview(HDC /*dc*/, const CRect& /*pane*/, bool /*suspended*/) {}
    virtual void ChildPaintUpdate(HDC /*dc*/, CRect /*pane*/, CRect /*imageRect*/) {}
    virtual bool ChildMouseMove(UINT /*flags*/, CPoint /*point*/) { return false; }
    virtual bool ChildMouseButMsg(bool /*leftDown*/, bool /*leftUp*/, bool /*rightDown*/, bool /*rightUp*/,
                                  UINT /*flags*/, CPoint /*point*/)
    {
        return false;
    }
    virtual void OnHideMask(bool /*hidden*/) {}
    virtual void OnResetSC() {}
    virtual void OnApply() {}
    /// The host calls it after each change of a parameter in its controls; `final` once the change is complete.
    virtual void PreviewChildDataUpdated(bool final);
    virtual void SetupForOnLocator() {}
    /// The host calls it when the active document changes.
    virtual void OnDocumentChanged(ICommandExecutionContext* context);
    virtual void ChildOnDocumentChanged(ICommandExecutionContext* /*context*/) {}
    virtual void EnableScrollbars(bool enable);
    /// Fits the scroll bar to the pane's present height; `resetPosition` scrolls back to the top.
    virtual void UpdateScrollbars(bool hide, bool resetPosition);

    HWND UiaGetHwnd() override { return m_hWnd; }

    /// The effect dialog's OK and Cancel end the pane's modal loop through these, with IDOK and IDCANCEL.
    void OnOK() override;
    void OnCancel() override;
    /// The last OnOK took the pane's values and ended it with IDOK; false when a value did not validate.
    bool HasTakenItsValues() const { return m_bValuesTaken; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

    afx_msg int OnCreate(CREATESTRUCT* create);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnXUICollapsibleGroupboxClicked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDisableSkinDlgBackground(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    void UpdateColor();
    /// Joins the effect dialog as its child, after its placeholder in the tab order.
    void AdoptIntoDialog();
    void MakeScrollBar();
    void HideScrollBar();
    /// Between the top and the last position that still fills the pane.
    static int LimitScrollPos(int position, int range, int page);
    /// Moves the content to a new scroll position: scrolled while the pane is shown, moved while it is hidden.
    void ScrollContentTo(int position);
    /// A step of the scroll bar: bar and content take the limited position.
    void ScrollBy(int offset);

    // The fields, in their order.

    CResizingDlgWithZoomPreview m_dlgResizing;
    CComPtr<IVelaCommand> m_pCommand;
    CComPtr<ICommandExecutionContext> m_pContext;
    CComPtr<IParameterRepository> m_pRepository;
    EDialogTemplate m_eTemplate;
    bool m_bToolMode = false;
    bool m_bUpdatingControls = false;
    CComPtr<IFinalizeTarget> m_pFinalizeTarget;
    CFont m_font;
    COLORREF m_crBackground = 0;
    COLORREF m_crText = 0;
    CBrush m_brBackground;
    bool m_bScrollbarsEnabled = false;
    bool m_bHasScrollbar = true;
    int m_nScrollPos = 0;
    CSize m_sizeInitial;
    CSKScrollBar m_scrollBar;

private:
    /// The template id of a frame template; 0 for a value outside the table.
    static UINT FrameTemplateId(EDialogTemplate frame);
    bool m_bValuesTaken = true;
};

/// A pane whose controls have tips: the derived class gives the texts through GetToolTipText.
class VELA_CONTROLS_API CPreviewChildWithTooltip : public CPreviewChild
{
public:
    using CPreviewChild::CPreviewChild;

    virtual BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);
    /// Non-zero when the control has a tip, whose text it then fills in.
    virtual BOOL GetToolTipText(UINT controlId, CString& text) = 0;

protected:
    BOOL OnInitDialog() override;
    afx_msg BOOL OnToolTipShow(UINT id, NMHDR* header, LRESULT* result);
    afx_msg BOOL OnToolTipHide(UINT id, NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

    CQToolTip m_toolTip;
};
