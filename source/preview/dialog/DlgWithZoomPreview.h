// The base of the editor's effect dialogs: the picture before and after the effect in two zoomable panes.
#pragma once

#include "frame/dialogs/ScrollDialog.h"
#include "framework/CommonControls.h"
#include "framework/Gdi.h"
#include "framework/MFCButton.h"
#include "framework/MFCMenuButton.h"
#include "framework/Menu.h"
#include "gdi/canvas/QDC.h"
#include "host/Commands.h"
#include "host/Preview.h"
#include "host/Processing.h"
#include "preview/caption/NonclientHandler.h"
#include "preview/locator/LocatorDlg.h"
#include "preview/zoom/ZoomStandard.h"
#include "resources/collections/PresetCollection.h"
#include "resources/picker/ResourceCombo.h"
#include "xui/XMFCButton.h"
#include "xui/XUICheckBoxButton.h"

#include <memory>
#include <vector>

class CClearContainer;
class CDWZPNonclientHandler;
class CQNumEdit;
struct SClearControlChange;

/// An effect dialog: the host derives its own from it, passes the command's execution context and the command, and
/// paints its part through ChildPaintPreview. The result of the dialog is the command's own parameter repository,
/// which the dialog and the host's controls edit in place and which the host reads after IDOK.
///
/// The template's placeholders 11250 and 11254 mark the original and the effect pane; the dialog paints both over
/// them. A change of the effect's parameters ends in PreviewDataUpdated; timer 42 renders the effect pane once the
/// delay after the last change has passed, and proofs the effect on the document while automatic proofing is on.
///
/// The dialog holds references on the context, the command and its preview; it owns the processing job that the
/// host may give it, and deletes it.
class VELA_CONTROLS_API CDlgWithZoomPreview : public CScrollDialog<CDialogChild>
{
public:
    /// Raises CQException kTeskBadArgument without a context. `preview` false makes a dialog without panes.
    CDlgWithZoomPreview(UINT templateId, ICommandExecutionContext* context, IVelaCommand* command, bool preview,
                        CWnd* parent = nullptr);
    ~CDlgWithZoomPreview() override;

    /// Before the window is created: the template, which chooses the layout.
    void SetID(int id);

    void ForcePreviewUpdate(bool force) { m_bForcePreviewUpdate = force; }
    void HandleSpecialPresets(bool handle) { m_bHandleSpecialPresets = handle; }
    void SampleMergedPreview(bool merged) { m_bSampleMerged = merged; }
    void SetAddLastUsedPreset(bool add) { m_bAddLastUsedPreset = add; }
    void SetInitialPresetToDefault(bool toDefault) { m_bInitialPresetToDefault = toDefault; }
    void SetPresetOnInit(bool onInit) { m_bPresetOnInit = onInit; }
    /// Presets whose names begin with the prefix and a separator. With `refresh` the presets box lists only those
    /// at once.
    void SetSpecialPresetMode(bool special, bool refresh, bool unused = false);
    void SetSpecialPresetPrefix(CString prefix);
    void SetChildOnlyUpdate() { m_bChildOnlyUpdate = true; }
    bool GetChildOnlyUpdate() const { return m_bChildOnlyUpdate; }
    CClearContainer* GetClearContainer() const { return m_pClearContainer; }
    /// The caption bar of the skinned layout; null in the plain one.
    CDWZPNonclientHandler* GetNcHandler() const { return m_pNcHandler.get(); }
    /// A slow effect waits at least 2048 ms between renders; `maxDelay` above 0 is the longest wait otherwise.
    void SetSlowEffect(bool slow, int maxDelay);
    /// Smooth, the default, averages the pixels that a pane pixel covers below 100%; Nearest takes one of them.
    void SetResampleMode(EQResampleMode mode) { m_eResampleMode = mode; }
    /// Hands the dialog a job for background proofs while the previews are hidden; the dialog deletes it.
    void SetProcessingJob(CProcessingJob* job);

    // The view

    CRect GetCurrentBounds() const { return m_rcCurrentBounds; }
    long GetCurrentImageWidth() const { return m_nCurrentImageWidth; }
    long GetCurrentImageHeight() const { return m_nCurrentImageHeight; }
    long GetImageWidth() const { return m_nImageWidth; }
    long GetImageHeight() const { return m_nImageHeight; }
    CRect GetCurrentWinRectOrig() const { return m_rcOriginal; }
    CRect GetCurrentWinRectEffect() const { return m_rcEffect; }
    CRect GetReviewCanvasRect() const { return m_rcReviewCanvas; }
    CRect GetReviewDialogRect() const { return m_rcReviewDialog; }
    CRect GetFloatingSelection() const { return m_rcFloatingSelection; }
    CPoint GetPreviewCenter() const { return m_ptPreviewCenter; }
    int GetPreviewMode() const { return m_nPreviewMode; }
    void SetZoomLevel(double zoom);
    double GetZoomLevel() const { return m_Zoom.GetZoom(); }
    const CZoomStandard& GetZoom() const { return m_Zoom; }
    /// Takes the zoom and the visible part of the editor's active view.
    void GetParentZoom(bool update);
    /// Moves the visible part by an offset of image pixels, inside the image.
    void MovePreview(CPoint offset, bool redraw);
    void UpdatePreviewCenter();
    /// The locator's window, which lasts as long as the dialog; null in a frame without a locator button.
    CLocatorDlg* GetCurrentLocatorDlg() const { return m_pLocatorDlg.get(); }
    /// While moving, the effect pane shows the original.
    void Moving(bool moving) { m_bPreviewSuspended = moving; }

    // Refresh

    /// The parameters changed: the effect renders once the delay after the last change has passed.
    TeskErrorCode PreviewDataUpdated(bool changed);
    void SetPreviewTimer(long milliseconds);
    void InitializePreviewTimer();
    TeskErrorCode StopActiveTimers();
    TeskErrorCode RestartActiveTimers();
    TeskErrorCode ResetActiveTimers();
    /// The document counts as up to date with the parameters.
    void ForceProofCurrent() { m_bProofPending = false; }
    int GetPreviewDelay() const { return m_nPreviewDelay; }
    bool IsPreviewPending() const { return m_bPreviewPending != FALSE; }
    bool IsDocumentProofed() const { return m_bDocumentProofed != FALSE; }
    /// The completion callback of background proofs, which the dialog hands the processing service.
    static void ProcessingCallback(bool done, bool aborted, CObject* job);

    // The host's side

    /// The repository that presets and the rendered state are compared with: a clone of the command's, in which
    /// the dialog state is at its default. Never throws.
    CErrorAutoThrow GetParameterRepositoryForComparison(IParameterRepository** repository);
    TeskErrorCode GetInvalidation(IInvalidation** invalidation);
    bool HasPresets();
    /// Whether the parameters are still those of the chosen entry; the first departure clears the presets box.
    bool RepositoryMatchesPreset();
    bool HasRandomize();
    bool HasShowSelectionOnly();
    void UpdateOriginalParameterRepository(IParameterRepository* repository);
    /// The positioned-dialog base keeps the placement in the command's repository.
    void GetParameterRepository(IParameterRepository** repository, bool option) override;
    bool CanShrink(CRect& caption) const override;
    BOOL GetAdjustedWindowPlacement(WINDOWPLACEMENT* placement) const override;

    // The dialog's own operations, in their order; each may be overridden.

    virtual void FindBestZoom(bool update);
    virtual void ResetPreviewTimer();
    virtual void StartPreviewTimer(int pending);
    virtual void StopPreviewTimer();
    /// After each render of the effect tile.
    virtual void PreviewComplete() = 0;
    virtual void GetPreviewIterator(CRowIterator& image);
    /// The source picture; left empty without a preview.
    virtual void GetOriginalIterator(CRowIterator& image);
    /// The derived dialog paints a pane itself while m_bChildPaintsPanes is set.
    virtual void ChildPaintPreview(HDC dc, const CRect& pane, bool suspended) = 0;
    virtual void ChildPaintUpdate(HDC dc, CRect pane, CRect imageRect);
    virtual TeskErrorCode ClosePreview();
    virtual void ChangeZoom(bool update);
    virtual TeskErrorCode CreateMasterPreview();
    virtual TeskErrorCode GetResampledTile(bool force);
    /// Called at each step of a pan drag and at its end.
    virtual void LButtonDown(UINT flags, CPoint point);
    virtual void OnControlChange();
    virtual TeskErrorCode OnFullUpdate();
    virtual TeskErrorCode OnPreviewUpdate(bool force);
    virtual void OnTimer(UINT_PTR id);
    virtual void PaintDialog(CDC* dc);
    virtual TeskErrorCode PaintPreview(CPaintDC* dc);
    virtual void OnDestroy();
    virtual void OnFullprev();
    virtual void OnPreviewsVisible();
    virtual void OnPreviewsVisibleDblClick();
    virtual void OnResetLastUsed();
    virtual void OnResetFactoryDefaults();
    virtual void OnAutoproof();
    virtual BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void RestoreParameters();
    virtual void OnClearContainerControlChanged(SClearControlChange* change);
    virtual void Randomized();
    virtual void ResetedFactoryDefaults();
    virtual void RefreshPresets();
    virtual CClearContainer* InitClearContainer();
    virtual CClearContainer* SetClearContainer(CClearContainer* container);
    virtual void OnLocator();
    virtual void SetupForOnLocator();
    virtual void ResetOriginalImage();
    virtual void SetOriginalImage();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* exchange) override;
    /// Shows the tip of the caption button under the cursor.
    BOOL PreTranslateMessage(MSG* message) override;
    /// Has the host's processing service end the job's processing, telling it whether the job completed, and
    /// clears that mark.
    void EndJobProcessing();

    // The caption bar: the skinned layout draws its own, the plain one leaves it to the system.
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT hit, CPoint point);
    afx_msg LRESULT OnNcLButtonUp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNCMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);
    void ShowNcToolTip(const CString& text);
    void HideNcToolTip();
    /// Hides the caption tip, and lets the next move over any caption button show its tip again.
    void ForgetCaptionTip();
    void PrepateToolTipInfo(const CString& text);

    /// Best fit into the effect pane; the zoom stays.
    double RecalculateBestZoom();
    void OnZoomin();
    void OnZoomout();
    /// The rectangle of a pane's placeholder in client coordinates, inside its one-pixel frame.
    void GetPreviewRect(CWnd* placeholder, CRect& pane) const;
    /// Reads both pane rectangles again and centres the preview.
    void CalculateCenter();
    /// The panes' rectangles from their placeholders: the effect's when asked, the original's when it is shown, else
    /// the effect's for both.
    void MeasurePanes(bool effect);
    TeskErrorCode PaintFakePreview(CPaintDC* dc);
    CPoint GetMinSize() const;
    CPoint GetMinSizeWOPreviews() const;
    /// Keeps a window rectangle on the monitor it overlaps most; true when it had to move it down.
    bool DuckIfNecessary(CRect& window) const;

    afx_msg void OnBestFit();
    afx_msg void On100Fit();
    afx_msg void OnSavePresets();
    afx_msg void OnDeletePreset();
    afx_msg void OnRandomizeParameters();
    afx_msg void OnCheckOnscreenControl();
    afx_msg void OnCheckPreview();
    afx_msg void OnChkOperateOn(UINT menuCommand);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();
    afx_msg void OnHScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimised);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    afx_msg void OnRestoreDefaults();
    afx_msg void OnPreviewModeClick();
    afx_msg void OnSelendokPresets();
    afx_msg void OnUpdateZoomPercent();
    afx_msg LRESULT OnClearControlUpdate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDisableSkinDlgBackground(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    bool IsSkinned() const;
    /// What the preview check box asks for: the effect is suspended while the box exists and is unchecked.
    bool SuspensionAskedByPreviewCheck() const;
    /// Puts the panes as the preview mode read from the dialog state has them, unless that is side by side.
    void ApplyStoredPreviewMode();
    /// A derived dialog that records where the panes start calls ApplyStoredPreviewMode itself, afterwards.
    bool m_bDeferStoredPreviewMode = false;
    /// The preview mode's rectangle that the zoom fits into.
    CRect GetPreviewDisplayRect() const;

    // What the dialog keeps. Sizes are in pixels; bounds in image coordinates, panes in client coordinates.

    bool m_bOverlayOnOriginal = false;
    bool m_bNoPendingPreviewOnUpdate = false;
    bool m_bHandleSpecialPresets = false;
    bool m_bSpecialPresetMode = false;
    CString m_strSpecialPresetPrefix;
    int m_nDialogID = 0;
    bool m_bChildPaintUpdate = false;
    bool m_bChildOnlyUpdate = false;
    bool m_bChildPaintsPanes = false;
    BOOL m_bAutoProof = FALSE;
    BOOL m_bAutoProofAvailable = FALSE;
    bool m_bPreviewReady = false;
    bool m_bShowSelectionMask = false;
    BOOL m_bShowOriginal = TRUE;
    BOOL m_bShowEffect = TRUE;
    bool m_bShowMarquee = true;
    bool m_bLayoutPending = false;
    CRect m_rcPreviousBounds;
    bool m_bPresetOnInit = true;
    bool m_bCommandWithoutPreview = false;
    CProcessingJob* m_pProcessingJob = nullptr;
    bool m_bAsyncProof = false;
    BOOL m_bProofPending = FALSE;
    BOOL m_bDocumentProofed = FALSE;
    BOOL m_bHasLocator = TRUE;
    bool m_bPreviewSuspended = false;
    BOOL m_bProofTimerStopped = TRUE;
    bool m_bPreviewsVisible = true;
    bool m_bForcePreviewUpdate = false;
    bool m_bHasPreview;
    bool m_bParametersReplaced = false;
    bool m_bTimersSuspended = false;
    bool m_bKeepFrameStyle = false;
    int m_nLayout = 1;
    int m_nPreviewMode = 0;
    CComPtr<IVelaCommand> m_pCommand;
    CComPtr<ICommandExecutionContext> m_pContext;
    CComPtr<IInvalidation> m_pInvalidation;
    CComPtr<IParameterRepository> m_pOriginalRepository;
    CComPtr<IParameterRepository> m_pPaintedRepository;
    CComPtr<IParameterRepository> m_pPresetRepository;
    CResourceCollectionPresetForRezuv m_PresetCollection;
    CComboForPresetResources m_cboPresets;
    CComQIPtr<ICommandPreview> m_pPreview;
    CPoint m_ptPreviewCenter;
    CPoint m_ptMinimumSize;
    CPoint m_ptMinimumSizeWOPreviews;
    CRect m_rcCurrentBounds;
    CRect m_rcEffect;
    CRect m_rcOriginal;
    CRect m_rcFloatingSelection;
    CRect m_rcOriginalPane;
    CRect m_rcEffectPane;
    CZoomStandard m_Zoom{1.0};
    DWORD m_dwProofTimerStart = 0;
    int m_nProofDelay = 0;
    int m_nPreviewDelay = 0;
    UINT_PTR m_nPreviewTimer = 0;
    CXUICheckBoxButton m_chkAutoProofSkinned;
    CXMFCButton m_btnPreviewsVisible;
    CMFCButton m_btnDropSavePreset;
    CXMFCButton m_btnSavePresetSkinned;
    CMFCButton m_btnDropDefaults;
    CXMFCButton m_btnDefaultsSkinned;
    CXMFCButton m_btnRandomizeSkinned;
    CXMFCButton m_btnSelectionOnly;
    CXMFCButton m_btnBestFitSkinned;
    CXMFCButton m_btn100Skinned;
    CMFCButton m_btnRandomize;
    CMFCButton m_btnSavePreset;
    CMFCButton m_btnDefaults;
    CMFCButton m_btnBestFit;
    CMFCButton m_btn100;
    CButton m_chkAutoProof;
    int m_nVisibleHeight = 0;
    int m_nVisibleWidth = 0;
    int m_nBoundsHeight = 0;
    int m_nBoundsWidth = 0;
    long m_nCurrentImageHeight = 0;
    long m_nCurrentImageWidth = 0;
    long m_nImageHeight = 0;
    long m_nImageWidth = 0;
    WINDOWPLACEMENT m_wpBeforeHiding{};
    bool m_bSlowEffect = false;
    bool m_bNoPreviewYet = true;
    EQResampleMode m_eResampleMode = EQResampleMode::Smooth;
    std::unique_ptr<CQNumEdit> m_pZoomEdit;
    CFont m_Font;
    CSize m_sizeFontGrowth;
    COLORREF m_crFace = 0;
    COLORREF m_crFaceText = 0;
    COLORREF m_crWindow = 0;
    COLORREF m_crWindowText = 0;
    CBrush m_brFace;
    CBrush m_brWindow;
    CXMFCButton m_btnOK;
    CXMFCButton m_btnCancel;
    CXMFCButton m_btnHelp;
    CXMFCButton m_btnApply;
    CXMFCButton m_btnReset;
    /// The preview-mode button 11256, whose menu result is 24304 plus the mode.
    CMFCMenuButton m_btnPreviewMode;
    CXUICheckBoxButton m_chkPreview;
    /// The on-screen-control button 24302, whose menu result is 24530 (off), 24531 (on the original pane) or 24532
    /// (on the effect pane); 0 until the overlay is hooked up.
    CMFCMenuButton m_btnOnscreenControl;
    /// The mnemonic of that button's caption in the template, which it keeps when it shows the menu's choice.
    wchar_t m_chOnscreenControlKey = 0;
    /// The menu of both buttons, which lends them its first and its second sub-menu.
    CMenu m_menuPreview;
    bool m_bPaintControls = true;
    bool m_bNcMouseTracking = false;
    std::unique_ptr<CDWZPNonclientHandler> m_pNcHandler;
    CToolTipCtrl m_NcToolTip;
    /// The tool of the caption tip, and the text that it points to.
    std::unique_ptr<TTTOOLINFOW> m_pNcToolInfo = std::make_unique<TTTOOLINFOW>();
    std::unique_ptr<wchar_t[]> m_pNcToolText;
    bool m_bAddLastUsedPreset = true;
    bool m_bInitialPresetToDefault = false;
    bool m_bSpecialPresetSelected = false;
    bool m_bSampleMerged = false;
    bool m_bEraseAllOnce = false;
    BOOL m_bPreviewPending = TRUE;
    BOOL m_bPreviewTimerStopped = TRUE;
    CRect m_rcImageBounds;
    CRowIterator m_itPreview;
    CRowIterator m_itOriginal;
    CRowIterator m_itEffectMask;
    CRowIterator m_itSelection;
    CRowIterator m_itMasterPreview;
    CRowIterator m_itView;
    CRect m_rcReviewCanvas;
    CRect m_rcReviewDialog;
    DWORD m_dwPreviewTimerStart = 1024;
    int m_nMaxPreviewDelay = 1024;
    CComQIPtr<IPreviewAnnotation> m_pOriginalAnnotation;
    CComQIPtr<IPreviewAnnotation> m_pEffectAnnotation;
    CClearContainer* m_pClearContainer = nullptr;
    std::unique_ptr<CLocatorDlg> m_pLocatorDlg;
    CLocatorBtnSys m_btnLocatorSys;
    CLocatorBtn m_btnLocator;

private:
    // The two logical timers that timer 42 drives.
    void StartPreviewOnlyTimer(int pending);
    void StartProofTimer(int pending);
    void StopPreviewOnlyTimer() { m_bPreviewTimerStopped = TRUE; }
    void StopProofTimer() { m_bProofTimerStopped = TRUE; }
    void ResetPreviewOnlyTimer();
    void ResetProofTimer();
    TeskErrorCode PreviewTick();
    /// The delay that a render of that many seconds asks for: between the floor and the maximum.
    int DelayAfterRender(double seconds) const;
    void SwitchAutoProofOff();
    /// Ends the dialog with IDCANCEL and raises CQException kTeskMissingObject, for a render or proof that failed with
    /// anything but CQException.
    [[noreturn]] void AbandonAfterForeignFailure();
    TeskErrorCode PreviewOriginalImage();
    int DeleteOrigPreviewData(int invalidate);
    /// True when a render made now would show something other than the cached tile or view.
    bool PaintedRepositoryIsChanged();
    bool IsCachedRenderValid(const CRect& area);
    static bool IteratorContainsRect(const CRowIterator& image, const CRect& rect);
    void EnableControl(int id, bool enable);
    void ShowControl(int id, bool show);

    // Initialisation, a step each.
    void UpdateColor();
    void ApplyDialogFont();
    void ReadDialogState();
    void BindPreviewControls();
    /// The preview-mode and on-screen-control buttons, with their menus.
    void BindMenuButtons();
    /// The skinned layout's own proof box in place of the template's.
    void MakeSkinnedProofBox();
    void BindProofControls();
    void MakeAnnotations();
    /// The skinned layout's push buttons and zoom field.
    void MakeSkinnedButtons();
    void TakeSourceImage();
    void MakeZoomControls();
    /// The skinned layout's caption bar, with the client area kept at the template's size.
    void MakeCaptionBar();
    void MakeCaptionTip();

    // Painting.
    void DrawPreviewPane(HDC dc, const CRect& clip, const CRect& pane, const CRowIterator* image);
    void FillMargins(CDC& dc, const CRect& pane, const CRect& image) const;
    void PaintPaneLabels(CDC& dc) const;
    /// The part of the view render that shows the view, which may lie inside a larger render made before a pan.
    const CRowIterator& ViewRenderPart(const CRect& view);
    CRowIterator m_itViewPart;
    // The screen's copies of the panes that PaintFakePreview draws; they live until the next PaintPreview ends.
    void TakeSnapshot(std::unique_ptr<CBitmap>& snapshot, const CRect& area);
    void DrawSnapshot(CDC& dc, const std::unique_ptr<CBitmap>& snapshot, const CRect& area) const;
    void DestroySnapshots();
    std::unique_ptr<CBitmap> m_effectSnapshot;
    std::unique_ptr<CBitmap> m_originalSnapshot;
    void InvalidatePanes();
    void ApplyPreviewMode(int mode);

    /// The locator button in its placeholder's place, and the locator's window.
    void MakeLocator();
    /// WS_VISIBLE when the template's placeholder of that id is visible, else 0.
    DWORD PlaceholderVisibility(int id);
    void BindZoomButtons();
    /// The pictures of the buttons that the layout shows them on, once the presets box exists.
    void SetButtonPictures();
    /// The preview-mode button shows the mode that is chosen.
    void ShowPreviewModePicture();
    // The overlay of on-canvas controls.
    /// The overlay's zoom, origin and size after a new layout of the view. Nothing while the zoom is 0.
    void FitOverlayToView();
    /// The choice of the on-screen-control menu, and the pane it puts the overlay on.
    void TakeOnscreenControlChoice(UINT fallback);
    /// Redraws the overlay where the dialog has just painted under it, so that its XOR figures show once.
    void RepaintOverlayOver(CDC& painted);
    /// Ends a proof that the host's processing service still runs for the dialog's job.
    void EndBackgroundProof();
    /// The overlay cannot lie on the original pane while only the effect is shown.
    void FollowPreviewModeWithOverlay();

    // Panning.
    void SetOverlayOrigin();
    void RunPanDrag(UINT flags, CPoint point);

    /// Closes or opens the band of the previews, between the previews button and the defaults button: what lies
    /// below it moves up, and what else lies in it hides, until opening puts each back as it was.
    void FoldPreviewBand(bool fold);
    /// The placement that showing the previews goes back to, with `window` as its normal rectangle.
    void SavePlacementBeforeHiding(const CRect& window);
    bool ShowsMaximisedAgain() const;
    void UnfoldMaximised();
    /// Erases the whole client at the next paint, and has every control paint again over it.
    void EraseAllOnce();
    // Showing and hiding the previews: about the window's centre after a click on the previews button, and with the
    // preview controls kept in their place on the screen after a double click. `folded` is the window's size without
    // the previews, measured before the frame changes.
    void ShowPreviewsAboutCentre(bool wereHidden);
    void HidePreviewsAboutCentre();
    void ShowPreviewsInPlace(CSize folded);
    void HidePreviewsInPlace(CSize folded);
    void ShowPreviewControls(bool show);
    /// Keeps the placement, with that window rectangle as its normal one, hides the preview controls and closes
    /// their band.
    void HidePreviewControls(const CRect& window);
    /// The window rectangle, or with scrolling on the one that shows all of the content.
    CRect PreviewsContentRect() const;
    /// The size that the window had before the previews were hidden, or its least size with them.
    CSize SizeWithPreviews() const;
    void AddSizingFrame();
    /// A visible window keeps the saved placement, shown normally at that rectangle.
    void ApplyFoldedPlacement(const CRect& window);
    /// The asynchronous proof ends with the previews shown: its job's processing ends and the dialog proofs again.
    void EndAsyncProof();
    /// A control that the fold moved up, or hid because it shares the band, with its place before the fold.
    struct SFoldedControl
    {
        HWND window;
        CRect unfolded;
        bool hidden;
    };
    std::vector<SFoldedControl> m_foldedControls;

    // Presets.
    void SetUpPresetsBox();
    /// The name under which the command knows a preset that the box lists under `shown`.
    CString CommandPresetName(const CString& shown) const;
    /// The box's index of an entry with that label, or -1.
    int FindPresetEntry(CString label);
    void SelectPresetEntry(int index);
    /// The chosen entry's parameters become a clone of the command's present ones.
    void TakePresetRepository();
    /// One round of the save dialog; false when the user declined to overwrite and names the preset again.
    bool SavePresetOnce(IParameterRepository* parameters, IRegistry* registry);
    /// The chosen entry's parameters with the dialog state at its default, made once per entry.
    CComPtr<IParameterRepository> m_pPresetComparison;
    CComPtr<IParameterRepository> m_pPresetComparisonSource;

    /// For the dialog state: the command's sub-repository 5000, or null when it has none.
    CComPtr<IParameterRepository> DialogState();

    /// A picture at the zoom, kept until the zoom or the picture changes.
    struct SScaledCopy
    {
        /// The source itself at or above 100%, or when the panes are not smooth.
        const CRowIterator& Of(const CRowIterator& source, double zoom, bool smooth);
        /// The source's pixels changed in place, or new ones may come at the same address.
        void Forget() { *this = SScaledCopy(); }

        CRowIterator scaled;
        double zoom = 0;
        const BYTE* pixels = nullptr;
        CRect rect;
    };
    SScaledCopy m_scaledOriginal;
    SScaledCopy m_scaledEffect;
    SScaledCopy m_scaledSelected;

    // The selection.
    /// Whether the original pane shows only the selected pixels, over the checkerboard.
    bool ShowsSelectionAsAlpha() const;
    /// The original over the view with the selection as its alpha, made again only when either changes.
    const CRowIterator& SelectedOriginal(const CRect& view);
    void PaintMarquees(CPaintDC& dc);
    void PaintMarquee(bool original, CPaintDC& dc);
    struct SSelectedCopy
    {
        CRowIterator image;
        CRect view;
        CRect mask;
        const BYTE* sourcePixels = nullptr;
        const BYTE* maskPixels = nullptr;
    };
    SSelectedCopy m_selectedOriginal;
};
