// The effect dialog that a control pane makes around itself: resizable, with the pane in its placeholder.
#pragma once

#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/resizing/LayoutRules.h"

class CPreviewChild;

/// The effect dialog of a CPreviewChild. The pane makes it in its own WM_CREATE, becomes its child in placeholder
/// 11248 and hands itself over with SetChild; the host never makes one directly. The dialog forwards painting, the
/// mouse, keys, preset events and OK, Cancel and Apply to the pane, and lays the panes, its own controls and the
/// pane out again whenever it is resized. With the skinned template 12062 it keeps its parent window, the editor's
/// frame, on its own rectangle and mirrors minimise, maximise and restore to it.
///
/// The pane is borrowed: it owns this dialog as a member, and outlives its window.
class VELA_CONTROLS_API CResizingDlgWithZoomPreview : public CDlgWithZoomPreview
{
public:
    /// Frame template 11104 until SetID chooses another; raises CQException kTeskBadArgument without a context.
    CResizingDlgWithZoomPreview(ICommandExecutionContext* context, IVelaCommand* command, CWnd* parent = nullptr);
    ~CResizingDlgWithZoomPreview() override;

    /// Takes the pane and, unless SetSimpleSetChild(true), the title, help id and proof state that go with it.
    void SetChild(CPreviewChild* pane);
    CPreviewChild* GetChild() const { return m_pChild; }
    void SetAllowResizeDialog(bool allow) { m_bAllowResizeDialog = allow; }
    void SetSimpleSetChild(bool simple) { m_bSimpleSetChild = simple; }
    /// Keeps the use-wizard button 3; only before the window is made.
    void ShowUserDefineButton(bool show) { m_bShowUserDefineButton = show; }
    /// Unchecks the hide-mask check box 12047, and enables it or disables it.
    void SetHideMaskState(bool enable);
    void DisableHideMaskCtrl();
    bool MatchDataToPreset() { return RepositoryMatchesPreset(); }
    /// What the host reads after the dialog has ended: the user pressed the use-wizard button.
    bool GetUseWizard() const { return m_bUseWizard; }
    /// The effect pane shows the original in place of the effect.
    bool IsPreviewSuspended() const { return m_bPreviewSuspended; }

    void OK() { OnOK(); }
    void Cancel() { OnCancel(); }
    TeskErrorCode PreviewDataUpdated(bool changed) { return CDlgWithZoomPreview::PreviewDataUpdated(changed); }
    TeskErrorCode ResetActiveTimers() { return CDlgWithZoomPreview::ResetActiveTimers(); }
    TeskErrorCode RestartActiveTimers() { return CDlgWithZoomPreview::RestartActiveTimers(); }
    TeskErrorCode StopActiveTimers() { return CDlgWithZoomPreview::StopActiveTimers(); }

    // The host's relayout. Each keeps the dialog's layout state (the recorded rectangles, the minimum sizes and the
    // initial client size) true for the sizes that follow.

    /// Grows the dialog by `delta` (and first by what the pane outgrew its placeholder) and lays it out again.
    void RecalcLayout(CSize delta, BOOL repaint);
    /// Makes the dialog `delta` pixels taller, or shorter, about its vertical centre; only with SetAllowResizeDialog.
    void AdjustHeight(int delta);
    /// The same for a maximised dialog, whose window keeps its size: the pane's area takes the change.
    void AdjustMaximizedLayout(int delta);

    // Overrides of the effect dialog.

    void PreviewComplete() override;
    void ChildPaintPreview(HDC dc, const CRect& pane, bool suspended) override;
    void ChildPaintUpdate(HDC dc, CRect pane, CRect imageRect) override;
    void PaintDialog(CDC* dc) override;
    TeskErrorCode PaintPreview(CPaintDC* dc) override;
    void OnDestroy() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void RestoreParameters() override;
    void OnClearContainerControlChanged(SClearControlChange* change) override;
    void Randomized() override;
    void ResetedFactoryDefaults() override;
    void SetupForOnLocator() override;
    void ResetOriginalImage() override;

    /// The Apply button 12059: the pane's OnApply.
    virtual void OnApply();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnHideMask();
    afx_msg void OnResetSC();
    afx_msg void OnUseWizard();
    afx_msg void OnSelectionToggle();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnSysCommand(UINT command, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimised);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUserInitComplete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnMove(int x, int y);

    DECLARE_MESSAGE_MAP()

    /// Writes the marquee toggle into the dialog state after the parameters were restored or reset.
    void SaveShowMarqueeToPR();

    // Initialisation and showing, a step each.
    void PrepareUseWizardButton();
    void CentreButtonRow();
    /// The marquee toggle, and the placement and maximised state that the dialog had when it last closed.
    void ReadResizableState();
    void ShowMarqueeImage();
    /// Normal or maximised, at the stored rectangle, as the dialog was last closed.
    void ShowAsStored();
    /// The skinned frame takes its parent's rectangle and state.
    void ShowOverParent();
    void RestoreWithParent(CWnd& parent);
    void SnapCursorToDefaultButton();
    /// The document is proofed in the background through the dialog's job.
    bool IsProofedThroughJob() const;

    // The layout (ResizingLayout.cpp).

    /// Moves a control to its recorded rectangle moved by `offset`; false, doing nothing, when the control or its
    /// recorded rectangle is missing.
    BOOL MoveDlgItem(int id, CSize offset, BOOL repaint);
    /// Records where the frame's controls start; with template 12062 also widens the pane's placeholder.
    void RecordInitialRects();
    /// Places everything for the present client size.
    void AdjustChildPosWithSize();
    /// Fits the dialog to its pane once and puts the pane on its placeholder.
    void StretchDialog();
    /// Grows the dialog once by what the pane outgrows its placeholder.
    void StretchToFitChild();
    /// After the panes moved: when the zoom was the best fit before (`wasAtFit`), it is the new best fit.
    void FollowBestFit(bool wasAtFit);
    // Their steps.
    template <size_t N>
    void RecordRects(const int (&last)[N]);
    SLayoutCase LayoutCase() const;
    void GrowWindowToMinimum();
    void StretchFrameControls(CSize diff);
    void LayOut(ELayoutPass pass, CSize d, const CRect& reference);
    void PlacePanes(ELayoutPass pass, const SLayoutCase& layout, CSize d);
    void PlacePaneArea(ELayoutPass pass, const SLayoutCase& layout, CSize d, const CRect& reference);
    void ShiftRecorded(int id, const SEdgeShift& shift);
    bool RenderFollowsLayout() const;
    /// After the panes have moved: the zoom lays the picture out in them again, the overlay hidden meanwhile.
    void ZoomIntoMovedPanes();
    void GrowForPaneOutgrowingArea();
    void MoveControlsDownBy(int delta);
    void GrowRecordedPaneArea(int delta);
    /// The maximised dialog's controls for a pane area `delta` pixels taller, `d` being the size beyond the initial.
    void LayOutForTallerPaneArea(CSize d, int delta, bool wasAtFit);
    /// The placement that a restore goes back to grows by `delta` too, while the maximised window stays.
    void RestoreToTallerRectangle(int delta);

    // The fields, in their order.

    bool m_bUseWizard = false;
    CSize m_sizeInitialClient;
    bool m_bSinglePreview = false;
    bool m_bInSizeMove = false;
    bool m_bShowUserDefineButton = false;
    bool m_bLayoutLocked = true;
    CMFCButton m_btnUseWizard;
    CRect m_rcRestored;
    CPreviewChild* m_pChild = nullptr;
    CRect m_rcChild;
    bool m_bAllowResizeDialog = false;
    bool m_bSizeWindowOnly = false;
    bool m_bNoParentSync = true;
    bool m_bSimpleSetChild = false;
    bool m_bMaximized = false;
};
