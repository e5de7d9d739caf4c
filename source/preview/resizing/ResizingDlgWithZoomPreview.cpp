// The resizable effect dialog: its initialisation, what it forwards to its control pane, its own buttons, and its
// sizing and system commands. The layout itself is in ResizingLayout.cpp.
#include "preview/resizing/ResizingDlgWithZoomPreview.h"

#include "frame/TeskResourceManager.h"
#include "frame/Trace.h"
#include "frame/services/ParameterAccess.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "gdi/QGeometry.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/child/PreviewChild.h"
#include "preview/dialog/PreviewState.h"
#include "preview/overlay/ClearContainer.h"
#include "services/Language.h"
#include "xui/Colours.h"
#include "xui/Pictures.h"
#include "xui/pickers/PickerPicturesIds.h"

#include <algorithm>

namespace
{
/// Posted by OnInitDialog: the dialog lays itself out and shows once its creation is over.
constexpr UINT WM_USER_INIT_COMPLETE = WM_USER + 1;

/// The templates whose button row is centred under the dialog.
constexpr int kCentredRowTemplates[] = {IDD_EFFECT_PLAIN,       IDD_EFFECT_BELOW,  IDD_EFFECT_BELOW_MAXIMISED,
                                        IDD_EFFECT_BELOW_APPLY, IDD_EFFECT_BESIDE, IDD_EFFECT_BESIDE_APPLY,
                                        IDD_EFFECT_SHEET};
// CentreButtonRow goes through this list twice, to measure and to move. An id that the template
// lacks is skipped both times.
constexpr int kButtonRow[] = {IDOK, IDCANCEL, IDC_EFFECT_HELP, IDC_EFFECT_RESET, IDC_EFFECT_APPLY};

/// The skin's big icon of the library's dialogs, which the resource manager shows too.
constexpr UINT kDialogIcon = IDI_SKIN_RESOURCE_MANAGER;
/// The skin's caption colour of the use-wizard button, that of the resource boxes' captions.
constexpr int kWizardButtonText = SkinColour::kComboText;
/// The square at the bottom-right corner of a sizeable window that sizes it.
constexpr int kSizeGripSquare = 14;
/// A key's step of the preview, in image pixels.
constexpr int kKeyPanStep = 10;
/// The high word of DM_GETDEFID's answer when the dialog has a default button.
constexpr WORD kHasDefaultId = DC_HASDEFID;

// The array's length is part of the parameter's type, so a template added to kCentredRowTemplates
// needs the 7 changed as well.
bool Contains(const int (&ids)[7], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// A control that has no window yet, or that the template lacks, is passed over; callers therefore
// set the matching member flag themselves.
void CheckIfMade(CButton& box, bool checked)
{
    if (box.GetSafeHwnd())
        box.SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

/// The command's dialog state, sub-repository 5000; null when it has none.
CComPtr<IParameterRepository> DialogStateOf(IVelaCommand* command)
{
    CComPtr<IParameterRepository> parameters;
    command->GetParameterRepository(&parameters, false);
    return SubRepositoryOf(parameters, dialog_state::kRepository);
}

CRect WindowRectOf(const CWnd& window)
{
    return window.GetWindowRect();
}
} // namespace

BEGIN_MESSAGE_MAP(CResizingDlgWithZoomPreview, CDlgWithZoomPreview)
    ON_BN_CLICKED(IDC_EFFECT_HIDE_MASK, &CResizingDlgWithZoomPreview::OnHideMask)
    ON_BN_CLICKED(IDC_EFFECT_RESET, &CResizingDlgWithZoomPreview::OnResetSC)
    ON_BN_CLICKED(IDC_EFFECT_APPLY, &CResizingDlgWithZoomPreview::OnApply)
    ON_BN_CLICKED(IDC_EFFECT_USE_WIZARD, &CResizingDlgWithZoomPreview::OnUseWizard)
    ON_BN_CLICKED(IDC_EFFECT_SELECTION_ONLY, &CResizingDlgWithZoomPreview::OnSelectionToggle)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
    ON_WM_SYSCOMMAND()
    ON_WM_NCHITTEST()
    ON_WM_ACTIVATE()
    ON_MESSAGE(WM_SETTEXT, &CResizingDlgWithZoomPreview::OnSetText)
    ON_MESSAGE(WM_USER_INIT_COMPLETE, &CResizingDlgWithZoomPreview::OnUserInitComplete)
    ON_MESSAGE(WM_ENTERSIZEMOVE, &CResizingDlgWithZoomPreview::OnEnterSizeMove)
    ON_MESSAGE(WM_EXITSIZEMOVE, &CResizingDlgWithZoomPreview::OnExitSizeMove)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOVE()
END_MESSAGE_MAP()

CResizingDlgWithZoomPreview::CResizingDlgWithZoomPreview(ICommandExecutionContext* context, IVelaCommand* command,
                                                         CWnd* parent)
    : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, /*preview=*/true, parent)
{
    // The stored preview mode is applied once the layout has recorded where the panes start.
    m_bDeferStoredPreviewMode = true;
}

CResizingDlgWithZoomPreview::~CResizingDlgWithZoomPreview() = default;

// The pane

void CResizingDlgWithZoomPreview::SetChild(CPreviewChild* pane)
{
    // Stored before the tests, so a null pane or the simple mode still replaces the previous pane,
    // but changes nothing else.
    m_pChild = pane;
    if (m_bSimpleSetChild || !pane)
        return;
    // A pane in tool mode starts with the previews off and automatic proofing on. It leaves here,
    // so the dialog takes over neither its help id nor its title.
    if (pane->GetToolMode())
    {
        m_bPreviewsVisible = false;
        m_bAutoProof = TRUE;
        CheckIfMade(m_chkAutoProof, true);
        CheckIfMade(m_chkAutoProofSkinned, true);
        CheckIfMade(m_btnPreviewsVisible, false);
        return;
    }
    CComPtr<IHostDocument> document;
    m_pContext->GetDocument(&document).Ignore();
    CComPtr<IHostView> view;
    if (document)
        document->GetView(&view).Ignore();
    // A preview state of 0 gives the opposite start: previews on, automatic proofing off. Without
    // a document or a view both flags keep the values they had.
    if (view && view->GetPreviewState() == 0)
    {
        m_bAutoProof = FALSE;
        m_bPreviewsVisible = true;
        CheckIfMade(m_chkAutoProof, false);
        CheckIfMade(m_btnPreviewsVisible, true);
    }
    SetHelpID(pane->GetHelpID());
    if (pane->GetSafeHwnd() && GetSafeHwnd())
        SetWindowText(pane->GetWindowText());
    // A sheet is fitted again whenever it is given a pane this way; the other templates are
    // stretched in OnUserInitComplete.
    if (m_nDialogID == IDD_EFFECT_SHEET)
        StretchDialog();
}

// The box is unchecked whichever way it is switched. Setting the check from code sends no click,
// so OnHideMask does not run and the pane is not told.
void CResizingDlgWithZoomPreview::SetHideMaskState(bool enable)
{
    if (CWnd* box = GetDlgItem(IDC_EFFECT_HIDE_MASK))
    {
        ::CheckDlgButton(m_hWnd, IDC_EFFECT_HIDE_MASK, BST_UNCHECKED);
        box->EnableWindow(enable);
    }
}

// Hiding alone is not enough: a hidden control that is still enabled can be reached by its
// keyboard mnemonic.
void CResizingDlgWithZoomPreview::DisableHideMaskCtrl()
{
    if (CWnd* box = GetDlgItem(IDC_EFFECT_HIDE_MASK))
    {
        box->EnableWindow(FALSE);
        box->ShowWindow(SW_HIDE);
    }
}

// Initialisation

BOOL CResizingDlgWithZoomPreview::OnInitDialog()
{
    // Measured before the base class initialises and can change the window; the growth for the
    // font is added further down, once the base has succeeded.
    m_sizeInitialClient = GetClientRect().Size();
    // The frame ends the dialog with IDCANCEL itself when its own part fails.
    if (!CDlgWithZoomPreview::OnInitDialog())
        return FALSE;
    try
    {
        m_sizeInitialClient = m_sizeInitialClient + m_sizeFontGrowth;
        PrepareUseWizardButton();
        // The control pane takes the place of the group that a dialog without one gives the host's controls.
        if (CWnd* hostArea = GetDlgItem(IDC_EFFECT_HOST_AREA))
            hostArea->ShowWindow(SW_HIDE);
        // The row is centred before the rectangles are recorded, so the recorded positions are the
        // centred ones from which later layout passes start. The stored preview mode follows the
        // recording for the reason given in the constructor.
        CentreButtonRow();
        RecordInitialRects();
        ApplyStoredPreviewMode();
        ReadResizableState();
        // A template without an effect pane has a single preview, whatever the stored mode says.
        if (!GetDlgItem(IDC_EFFECT_EFFECT_PANE))
            m_bSinglePreview = true;
        PostMessage(WM_USER_INIT_COMPLETE);
        // With scrolling off the dialog's data exchange has not run: the button is bound here then.
        if (!m_btnUseWizard.GetSafeHwnd() && GetDlgItem(IDC_EFFECT_USE_WIZARD))
            m_btnUseWizard.SubclassDlgItem(IDC_EFFECT_USE_WIZARD, this);
        if (m_btnUseWizard.GetSafeHwnd())
        {
            m_btnUseWizard.SetImage(WICUtility::LoadPNG(nullptr, IDB_EFFECT_USER_BUTTON));
            m_btnUseWizard.SetTextColor(XUIGetColor(kWizardButtonText));
        }
        // A named object, so that its lifetime spans both the search for the module and the
        // loading of the icon.
        const CTeskResourceManager skin(kSkinModule);
        if (const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(kDialogIcon), RT_GROUP_ICON))
            if (const HICON icon = ::LoadIcon(module, MAKEINTRESOURCE(kDialogIcon)))
                SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        // TRUE lets the system give the focus to the first control; OnUserInitComplete moves it to
        // the pane afterwards.
        return TRUE;
    }
    catch (const CQException& failure)
    {
        // As for the frame: the host gets IDCANCEL from a dialog whose initialisation failed, never the exception.
        RTRACE_ERROR(L"CResizingDlgWithZoomPreview::OnInitDialog")
            .Trace(L"Initialisation failed: %d\n", static_cast<int>(failure.GetErrorCode()));
        EndDialog(IDCANCEL);
        return FALSE;
    }
}

// An unwanted button is destroyed, not hidden, so that later lookups of its id find nothing and
// the code that binds it is skipped. It therefore has to run before the button is bound in
// OnInitDialog.
void CResizingDlgWithZoomPreview::PrepareUseWizardButton()
{
    CWnd* button = GetDlgItem(IDC_EFFECT_USE_WIZARD);
    if (!button)
        return;
    if (!m_bShowUserDefineButton)
    {
        button->DestroyWindow();
        return;
    }
    // Only the style is set here; the button appears together with the dialog, which is shown
    // later.
    button->ModifyStyle(0, WS_VISIBLE);
}

void CResizingDlgWithZoomPreview::CentreButtonRow()
{
    if (m_bShowUserDefineButton || !Contains(kCentredRowTemplates, m_nDialogID))
        return;
    // The starting values are crossed on purpose: they remain so only if no button of the row
    // exists, which the test after the loop catches before the subtraction.
    int left = INT_MAX;
    int right = INT_MIN;
    for (int id : kButtonRow)
        if (const CWnd* button = GetDlgItem(id))
        {
            const CRect rect = button->GetRectInParent();
            left = std::min(left, static_cast<int>(rect.left));
            right = std::max(right, static_cast<int>(rect.right));
        }
    if (left > right)
        return;
    // The row is centred for the client size that the recorded rectangles belong to, which has the font's growth,
    // not for the window's width: with the frame's borders counted, a dialog that opens maximised would have Cancel
    // and Help past the client's right edge. Such a dialog is already at its maximised size here; the layout passes
    // then move the row by half of the difference.
    const int shift = (m_sizeInitialClient.cx - (right - left)) / 2 - left;
    // All buttons move by the same shift, so their gaps stay. For a client 600 wide and a row from
    // 20 to 420, the shift is (600 - 400) / 2 - 20 = 80 and the row starts at 100.
    for (int id : kButtonRow)
        if (CWnd* button = GetDlgItem(id))
        {
            CRect rect = button->GetRectInParent();
            rect.OffsetRect(shift, 0);
            button->MoveWindow(rect, TRUE);
        }
}

void CResizingDlgWithZoomPreview::ReadResizableState()
{
    const CComPtr<IParameterRepository> state = DialogStateOf(m_pCommand);
    if (CommandHasFeature(m_pCommand, command_feature::kShowSelectionOnly))
    {
        m_bShowSelectionMask = true;
        // With nothing stored, the member keeps its present value rather than falling to false.
        m_bShowMarquee = ReadStateBool(state, dialog_state::kMarqueeShown).value_or(m_bShowMarquee);
        if (!m_btnSelectionOnly.GetSafeHwnd() && GetDlgItem(IDC_EFFECT_SELECTION_ONLY))
            m_btnSelectionOnly.SubclassDlgItem(IDC_EFFECT_SELECTION_ONLY, this);
        ShowMarqueeImage();
    }
    if (ReadStateBool(state, dialog_state::kPreviewsVisible).value_or(false) && !m_bCommandWithoutPreview &&
        WasPlaced())
    {
        const CSize client = GetClientRect().Size();
        // The client size has not changed, so no size message would come by itself. Posting one
        // with the present size makes OnSize lay the dialog out after initialisation.
        PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
    }
    const CParameterAccess placement = CParameterAccess(state).SubRepository(dialog_state::kPlacement);
    m_bMaximized = placement.Read(&IBoolParameterAccess::GetBool, dialog_state::kMaximised).value_or(false);
    // With no rectangle stored, m_rcRestored is left as it was; ShowAsStored tests it for being
    // empty before it uses it.
    if (const std::optional<SQRECT> restored =
            placement.Read(&IRectParameterAccess::GetRect, dialog_state::kNormalRect))
    {
        RECT rect;
        QGDI_CastRect(rect, *restored);
        m_rcRestored = rect;
    }
}

// Has to be called after each change of m_bShowMarquee, since the button does not follow the flag
// by itself. Before the button is bound to its window the call does nothing.
void CResizingDlgWithZoomPreview::ShowMarqueeImage()
{
    if (m_btnSelectionOnly.GetSafeHwnd())
        m_btnSelectionOnly.SetSkinImage(nullptr,
                                        m_bShowMarquee ? IDB_EFFECT_SELECTION_MARQUEE : IDB_EFFECT_SELECTION_ONLY);
}

// Finishes the opening in a fixed order: focus, position, size, layout, and only then showing, so
// that the user does not see the controls being moved into place.
LRESULT CResizingDlgWithZoomPreview::OnUserInitComplete(WPARAM, LPARAM)
{
    if (m_pChild && m_pChild->GetSafeHwnd())
        m_pChild->SetFocus();
    if (!WasPlaced())
        CenterWindow();
    // The dialog grows for its pane first; the controls are then laid out for the size that
    // results.
    StretchDialog();
    AdjustChildPosWithSize();
    // In tool mode the pane is the visible window and the dialog stays hidden behind it. The
    // cursor is not moved, since the default button is not on view.
    if (m_pChild && m_pChild->GetToolMode())
    {
        ShowWindow(SW_HIDE);
        m_pChild->ShowWindow(SW_SHOW);
        return 1;
    }
    if (m_nDialogID == IDD_EFFECT_SKINNED)
        ShowOverParent();
    else
        ShowAsStored();
    // Comes after the showing and moving above, because it needs the button's final place on the
    // screen.
    SnapCursorToDefaultButton();
    return 1;
}

// A stored rectangle outranks a template that opens maximised: such a dialog, last closed at
// normal size, comes back at that rectangle. A stored maximised state outranks both.
void CResizingDlgWithZoomPreview::ShowAsStored()
{
    const bool hasRect = WasPlaced() && !m_rcRestored.IsRectEmpty();
    if (m_bMaximized || (OpensMaximised() && !hasRect))
    {
        // Moved before it is maximised, so that the system remembers this rectangle as the one to
        // restore to.
        if (hasRect)
            MoveWindow(m_rcRestored);
        ShowWindow(SW_SHOWMAXIMIZED);
        return;
    }
    ShowWindow(SW_SHOW);
    if (hasRect)
        MoveWindow(m_rcRestored);
}

// Lays the skinned dialog exactly over its parent. The rectangle of a maximised parent is not
// copied; the dialog is maximised as well instead.
void CResizingDlgWithZoomPreview::ShowOverParent()
{
    CWnd* parent = GetParent();
    const bool parentMaximised = parent && parent->IsZoomed();
    if (parent && !parentMaximised)
        MoveWindow(WindowRectOf(*parent));
    ShowWindow(parentMaximised ? SW_SHOWMAXIMIZED : SW_SHOW);
    // Cleared only once the dialog has its place: from here on OnMove moves the parent along,
    // which would be premature while the dialog is still being aligned to it.
    m_bNoParentSync = false;
    GetParentZoom(true);
}

// Honours the user's mouse setting that puts the pointer on the default button, which the system
// does not apply to a dialog shown this late. With the setting off, or no default button, the
// pointer stays.
void CResizingDlgWithZoomPreview::SnapCursorToDefaultButton()
{
    BOOL snap = FALSE;
    if (!::SystemParametersInfo(SPI_GETSNAPTODEFBUTTON, 0, &snap, 0) || !snap || !GetSafeHwnd())
        return;
    // The answer holds the button's id in the low word and a marker in the high word; 0 means that
    // there is no default button.
    const LRESULT answer = SendMessage(DM_GETDEFID);
    if (!answer || HIWORD(answer) != kHasDefaultId)
        return;
    const CWnd* button = GetDlgItem(LOWORD(answer));
    // The default id may belong to a control that this template does not have; OK stands in for
    // it.
    if (!button)
        button = GetDlgItem(IDOK);
    if (button)
    {
        const CPoint centre = button->GetWindowRect().CenterPoint();
        ::SetCursorPos(centre.x, centre.y);
    }
}

// Runs the frame's exchange first, then this dialog's own. The wizard button is looked up
// beforehand because PrepareUseWizardButton may have destroyed it, and binding a missing control
// fails.
void CResizingDlgWithZoomPreview::DoDataExchange(CDataExchange* exchange)
{
    CDlgWithZoomPreview::DoDataExchange(exchange);
    if (GetDlgItem(IDC_EFFECT_USE_WIZARD))
        DDX_Control(exchange, IDC_EFFECT_USE_WIZARD, m_btnUseWizard);
    // The pane is exchanged in the same direction as the dialog, and only after its parameters
    // have been replaced.
    if (m_pChild && m_pChild->GetSafeHwnd() && m_bParametersReplaced)
        m_pChild->UpdateData(exchange->m_bSaveAndValidate);
}

// OK, Cancel and the dialog's own buttons

bool CResizingDlgWithZoomPreview::IsProofedThroughJob() const
{
    // OnOK and OnCancel both branch on this: a job that OK has to commit is one that Cancel has to
    // end. A job alone is not enough; proofing must be asynchronous too.
    return m_pProcessingJob && m_bAsyncProof;
}

// There are two ways out. With a proofing job the job is committed and the dialog ends as
// cancelled; otherwise the pane may still refuse, and the frame ends the dialog with OK.
void CResizingDlgWithZoomPreview::OnOK()
{
    if (IsProofedThroughJob())
    {
        // The job has proofed the document already: it is committed, and the host hears IDCANCEL so that it does
        // not run the effect a second time.
        IProcessingService* service = m_pProcessingJob->m_pService;
        service->CommitJob(m_pContext, m_pProcessingJob->m_nJobID).Ignore();
        service->CommitJobData(m_pContext, m_pProcessingJob->m_nJobID, m_pProcessingJob->m_nJobData).Ignore();
        if (m_pChild)
        {
            CComPtr<IParameterRepository> parameters;
            m_pCommand->GetParameterRepository(&parameters, false);
            if (CommandHasFeature(m_pCommand, command_feature::kKeepsPreviewsVisible))
            {
                // Calls the positioned dialog's handler directly, past CDlgWithZoomPreview::OnOK,
                // which belongs to the other way out. The two flags are written before the
                // sub-repository is committed, so that the commit includes them.
                VPositionedDlg::OnOK();
                const CComPtr<IParameterRepository> state = DialogStateOf(m_pCommand);
                WriteStateBool(state, dialog_state::kPreviewsVisible, m_bPreviewsVisible);
                WriteStateBool(state, dialog_state::kAutoProof, m_bAutoProof != FALSE);
                if (parameters)
                    parameters->CommitSubRepository(m_pContext, dialog_state::kRepository).Ignore();
            }
            // The pane is closed as if cancelled, to match the IDCANCEL that the host receives.
            m_pChild->OnCancel();
        }
        // The base handler is named explicitly: this class's own OnCancel would end the job that
        // has just been committed.
        CDialog::OnCancel();
        DestroyWindow();
        return;
    }
    if (!m_pChild)
        return;
    // The pane, and a sheet's pages, take their values first; a pane that then refuses them goes on with its loop.
    // A value that does not validate keeps the dialog open too, with the pane's loop running: going on would end the
    // dialog with IDOK on parameters that the pane did not take.
    m_pChild->OnOK();
    if (!m_pChild->HasTakenItsValues())
        return;
    if (!m_pChild->AllowOK())
    {
        m_pChild->RevokeEndDialog();
        return;
    }
    // Written before the frame's OnOK, so that the stored state is complete when the frame
    // finishes.
    if (CommandHasFeature(m_pCommand, command_feature::kKeepsPreviewsVisible))
        WriteStateBool(DialogStateOf(m_pCommand), dialog_state::kPreviewsVisible, m_bPreviewsVisible);
    CDlgWithZoomPreview::OnOK();
    DestroyWindow();
}

// Undoes in order: a proofing job is ended first, then the pane is told, then the dialog ends. The
// window is destroyed last because the steps before it still use it.
void CResizingDlgWithZoomPreview::OnCancel()
{
    if (IsProofedThroughJob())
        EndJobProcessing();
    if (m_pChild)
        m_pChild->OnCancel();
    CDialog::OnCancel();
    DestroyWindow();
}

void CResizingDlgWithZoomPreview::OnUseWizard()
{
    // The flag is all that tells this exit from an ordinary cancel, and it must be set first, as
    // OnCancel destroys the window.
    m_bUseWizard = true;
    OnCancel();
}

void CResizingDlgWithZoomPreview::OnApply()
{
    if (m_pChild)
        m_pChild->OnApply();
}

void CResizingDlgWithZoomPreview::OnResetSC()
{
    if (m_pChild)
        m_pChild->OnResetSC();
}

void CResizingDlgWithZoomPreview::OnHideMask()
{
    if (m_pChild)
        m_pChild->OnHideMask(::IsDlgButtonChecked(m_hWnd, IDC_EFFECT_HIDE_MASK) == BST_CHECKED);
}

void CResizingDlgWithZoomPreview::OnSelectionToggle()
{
    // The new setting is written at once, not at OK, and the preview is then updated to show it.
    m_bShowMarquee = !m_bShowMarquee;
    ShowMarqueeImage();
    WriteStateBool(DialogStateOf(m_pCommand), dialog_state::kMarqueeShown, m_bShowMarquee);
    OnPreviewUpdate(true);
}

// Called last after parameters are restored or reset, so that the marquee setting on the button
// replaces whatever those steps left in the repository. Commands without the selection feature
// never set m_bShowSelectionMask and write nothing.
void CResizingDlgWithZoomPreview::SaveShowMarqueeToPR()
{
    if (m_bShowSelectionMask && m_pCommand)
        WriteStateBool(DialogStateOf(m_pCommand), dialog_state::kMarqueeShown, m_bShowMarquee);
}

// What the pane hears of the frame

void CResizingDlgWithZoomPreview::PreviewComplete()
{
    if (m_pChild)
        m_pChild->PreviewComplete();
    // The overlay is shown after the pane has been told, so changes that the pane makes to it in
    // its handler are in place first.
    if (m_pClearContainer && m_pClearContainer->GetSafeHwnd())
        m_pClearContainer->ShowWindow(SW_SHOW);
}

void CResizingDlgWithZoomPreview::ChildPaintPreview(HDC dc, const CRect& pane, bool suspended)
{
    if (m_pChild)
        m_pChild->ChildPaintPreview(dc, pane, suspended);
}

void CResizingDlgWithZoomPreview::ChildPaintUpdate(HDC dc, CRect pane, CRect imageRect)
{
    if (m_pChild)
        m_pChild->ChildPaintUpdate(dc, pane, imageRect);
}

void CResizingDlgWithZoomPreview::PaintDialog(CDC*)
{
    if (m_pChild)
        m_pChild->PaintDialog();
}

TeskErrorCode CResizingDlgWithZoomPreview::PaintPreview(CPaintDC* dc)
{
    if (!m_bPreviewsVisible)
        return kTeskSuccess;
    if (m_bInSizeMove && m_Zoom.GetZoom() == m_Zoom.GetFitZoom())
        return PaintFakePreview(dc);
    return CDlgWithZoomPreview::PaintPreview(dc);
}

void CResizingDlgWithZoomPreview::OnDestroy()
{
    CDlgWithZoomPreview::OnDestroy();
}

void CResizingDlgWithZoomPreview::OnClearContainerControlChanged(SClearControlChange* change)
{
    if (m_pChild)
        m_pChild->ClearContainerControlChanged(change);
}

void CResizingDlgWithZoomPreview::SetupForOnLocator()
{
    if (m_pChild)
        m_pChild->SetupForOnLocator();
}

void CResizingDlgWithZoomPreview::Randomized()
{
    if (!m_pChild)
        return;
    // The pane takes the new values from the repository before it is notified, so that its handler
    // does not work with the old ones. Restoring and resetting below keep the same order.
    m_pChild->ResampleParameterRepository();
    m_pChild->Randomized();
}

void CResizingDlgWithZoomPreview::RestoreParameters()
{
    if (m_pChild)
    {
        m_pChild->ResampleParameterRepository();
        m_pChild->RestoreParameters();
    }
    SaveShowMarqueeToPR();
}

void CResizingDlgWithZoomPreview::ResetedFactoryDefaults()
{
    // With a pane, the pane alone handles the reset; the frame's version serves a dialog without
    // one.
    if (m_pChild)
    {
        m_pChild->ResampleParameterRepository();
        m_pChild->ResetedFactoryDefaults();
    }
    else
        CDlgWithZoomPreview::ResetedFactoryDefaults();
    SaveShowMarqueeToPR();
}

void CResizingDlgWithZoomPreview::ResetOriginalImage()
{
    // Read before the base call, which can change the zoom or the fit zoom; compared afterwards,
    // the answer could differ. FollowBestFit needs the earlier state.
    const bool wasAtFit = m_Zoom.GetZoom() == m_Zoom.GetFitZoom();
    CDlgWithZoomPreview::ResetOriginalImage();
    // No initial client size means that OnInitDialog has not measured the dialog yet, so there are
    // no pane rectangles to refresh.
    if (m_sizeInitialClient.cx <= 0)
        return;
    // Only the success of the lookup matters below: a pane without a recorded rectangle is not yet
    // part of the layout.
    CRect recorded;
    CWnd* original = GetDlgItem(IDC_EFFECT_ORIGINAL_PANE);
    if (original && GetInitialRect(IDC_EFFECT_ORIGINAL_PANE, recorded))
    {
        GetPreviewRect(original, m_rcOriginalPane);
        // A starting value for a frame that has only the original pane; an effect pane replaces it
        // with its own rectangle further down.
        m_rcEffectPane = m_rcOriginalPane;
        original->Invalidate();
    }
    CWnd* effect = GetDlgItem(IDC_EFFECT_EFFECT_PANE);
    if (effect && GetInitialRect(IDC_EFFECT_EFFECT_PANE, recorded))
        GetPreviewRect(effect, m_rcEffectPane);
    FollowBestFit(wasAtFit);
}

// The mouse and keys

void CResizingDlgWithZoomPreview::OnActivate(UINT state, CWnd* other, BOOL minimised)
{
    // The pane hears of the activation before the frame does. Only the low word, the kind of
    // activation, is passed on.
    if (m_pChild && m_pChild->GetSafeHwnd())
        m_pChild->SendMessage(WM_ACTIVATE, LOWORD(state), reinterpret_cast<LPARAM>(HandleOf(other)));
    CDlgWithZoomPreview::OnActivate(state, other, minimised);
}

// The pane has the first say in each button message; its four flags stand for left down, left up,
// right down and right up. An unclaimed left press goes to the frame's handler, while the other
// unclaimed messages below go to the default processing.
void CResizingDlgWithZoomPreview::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_pChild && m_pChild->ChildMouseButMsg(true, false, false, false, flags, point))
        return;
    CDlgWithZoomPreview::OnLButtonDown(flags, point);
}

void CResizingDlgWithZoomPreview::OnLButtonUp(UINT flags, CPoint point)
{
    if (!m_pChild || !m_pChild->ChildMouseButMsg(false, true, false, false, flags, point))
        Default();
}

void CResizingDlgWithZoomPreview::OnRButtonDown(UINT flags, CPoint point)
{
    if (!m_pChild || !m_pChild->ChildMouseButMsg(false, false, true, false, flags, point))
        Default();
}

void CResizingDlgWithZoomPreview::OnRButtonUp(UINT flags, CPoint point)
{
    if (!m_pChild || !m_pChild->ChildMouseButMsg(false, false, false, true, flags, point))
        Default();
}

void CResizingDlgWithZoomPreview::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_pChild || !m_pChild->ChildMouseMove(flags, point))
        Default();
}

BOOL CResizingDlgWithZoomPreview::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // With a pane, the wheel is entirely its own: its answer is returned as it is, and the default
    // processing does not run even if the pane declines.
    if (m_pChild)
        return m_pChild->OnMouseWheel(flags, delta, point);
    return static_cast<BOOL>(Default());
}

BOOL CResizingDlgWithZoomPreview::PreTranslateMessage(MSG* message)
{
    // Home, End, Page Up and Page Down are taken before the focused control sees them, and pan the
    // preview by 10 image pixels. Returning TRUE stops their further dispatch.
    if (message->message == WM_KEYDOWN)
    {
        CPoint step;
        switch (message->wParam)
        {
        case VK_HOME:
            step = CPoint(-kKeyPanStep, 0);
            break;
        case VK_END:
            step = CPoint(kKeyPanStep, 0);
            break;
        case VK_PRIOR:
            step = CPoint(0, -kKeyPanStep);
            break;
        case VK_NEXT:
            step = CPoint(0, kKeyPanStep);
            break;
        default:
            // For other keys the pane comes before the frame, so its own keyboard handling wins.
            // Messages that are not key presses skip the pane and go straight to the frame.
            if (m_pChild && m_pChild->GetSafeHwnd() && static_cast<CWnd*>(m_pChild)->PreTranslateMessage(message))
                return TRUE;
            return CDlgWithZoomPreview::PreTranslateMessage(message);
        }
        MovePreview(step, true);
        return TRUE;
    }
    return CDlgWithZoomPreview::PreTranslateMessage(message);
}

// Sizing and system commands

void CResizingDlgWithZoomPreview::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // The default processing goes first, as it would otherwise overwrite the minimum set below.
    // With the previews folded away a smaller minimum applies.
    Default();
    const CPoint minimum = m_bPreviewsVisible ? m_ptMinimumSize : m_ptMinimumSizeWOPreviews;
    info->ptMinTrackSize = minimum;
    RTRACE(kTraceInfo, L"CResizingDlgWithZoomPreview::OnGetMinMaxInfo")
        .Trace(m_bPreviewsVisible ? L"[122483]m_ptMinimumSize = (%d, %d).\n"
                                  : L"[122483]m_ptMinimumSizeWOPreviews = (%d, %d).\n",
               minimum.x, minimum.y);
}

void CResizingDlgWithZoomPreview::OnSize(UINT type, int width, int height)
{
    CDlgWithZoomPreview::OnSize(type, width, height);
    // Set while OnSysCommand minimises the parent: the size changes of that moment must not move
    // the controls.
    if (m_bSizeWindowOnly)
    {
        RTRACE(kTraceInfo, L"CResizingDlgWithZoomPreview::OnSize")
            .Trace(L"OnSize()- exiting early, m_bSizeWindowOnly set!\n");
        return;
    }
    AdjustChildPosWithSize();
    if (m_nDialogID != IDD_EFFECT_SKINNED || !IsWindowVisible())
        return;
    // The skinned dialog and its parent cover the same rectangle. Comparing first avoids a move,
    // and the messages it brings, when they already coincide.
    if (CWnd* parent = GetParent(); parent && WindowRectOf(*parent) != GetWindowRect())
        parent->MoveWindow(GetWindowRect());
}

void CResizingDlgWithZoomPreview::OnMove(int, int)
{
    Default();
    // Set while the code moves both windows itself; without this test each move of the dialog
    // would push the parent out of the place it was just given.
    if (m_bNoParentSync)
        return;
    if (CWnd* parent = GetParent())
        parent->MoveWindow(GetWindowRect(), TRUE);
}

LRESULT CResizingDlgWithZoomPreview::OnEnterSizeMove(WPARAM, LPARAM)
{
    m_bInSizeMove = true;
    return 0;
}

LRESULT CResizingDlgWithZoomPreview::OnExitSizeMove(WPARAM, LPARAM)
{
    // Cleared before the repaint and the new tile are asked for, so that the painting they lead to
    // is the full one.
    m_bInSizeMove = false;
    // The effect pane shows the original while the frame is dragged; afterwards it shows what the preview check box
    // asks for, so that the box never works backwards.
    m_bPreviewSuspended = SuspensionAskedByPreviewCheck();
    if (m_bShowOriginal)
        InvalidateRect(m_rcOriginal, FALSE);
    GetResampledTile(false);
    return 0;
}

LRESULT CResizingDlgWithZoomPreview::OnNcHitTest(CPoint point)
{
    if (GetStyle() & WS_THICKFRAME)
    {
        const CRect window = GetWindowRect();
        // For a window ending at (800, 600) the grip covers 786 to 799 across and 586 to 599 down,
        // since right and bottom are exclusive. The point and the rectangle are both in screen
        // coordinates.
        const CRect grip(window.right - kSizeGripSquare, window.bottom - kSizeGripSquare, window.right, window.bottom);
        if (grip.PtInRect(point))
            return HTBOTTOMRIGHT;
    }
    return CDlgWithZoomPreview::OnNcHitTest(point);
}

void CResizingDlgWithZoomPreview::OnSysCommand(UINT command, LPARAM lParam)
{
    CWnd* parent = GetParent();
    // Only the skinned dialog acts together with its parent; any other leaves system commands to
    // the default processing.
    if (m_nDialogID != IDD_EFFECT_SKINNED || !parent)
    {
        Default();
        return;
    }
    // The system uses the four lowest bits of the command for itself, so they are masked off
    // before the comparison.
    switch (command & 0xFFF0)
    {
    case SC_MINIMIZE:
    {
        // Both flags return to their earlier values at the end of this case, so the suppression
        // covers exactly the two calls below.
        const TScopedValue noSync(m_bNoParentSync, true);
        const TScopedValue sizeOnly(m_bSizeWindowOnly, true);
        // It is the parent that is minimised; the dialog itself is kept in its shown state.
        ShowWindow(SW_SHOW);
        parent->ShowWindow(SW_SHOWMINIMIZED);
        break;
    }
    case SC_MAXIMIZE:
    {
        // Without this, moving the dialog to its maximised place would make OnMove set the
        // parent's rectangle by hand, although it has just been maximised.
        const TScopedValue noSync(m_bNoParentSync, true);
        parent->ShowWindow(SW_SHOWMAXIMIZED);
        ShowWindow(SW_SHOWMAXIMIZED);
        break;
    }
    case SC_RESTORE:
        RestoreWithParent(*parent);
        break;
    default:
        Default();
        break;
    }
    (void)lParam;
}

void CResizingDlgWithZoomPreview::RestoreWithParent(CWnd& parent)
{
    const TScopedValue noSync(m_bNoParentSync, true);
    // Both windows are restored before anything is measured: the parent's rectangle and the
    // dialog's width must be those of the normal state, not the maximised one.
    parent.ShowWindow(SW_RESTORE);
    ShowWindow(SW_RESTORE);
    CRect target = WindowRectOf(parent);
    const int width = GetWindowRect().Width();
    CRect desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    if (target.left + width > desktop.right)
        target.left = (desktop.right - width) / 2;
    MoveWindow(target);
}

LRESULT CResizingDlgWithZoomPreview::OnSetText(WPARAM wParam, LPARAM lParam)
{
    CDlgWithZoomPreview::OnSetText(wParam, lParam);
    // Repaints the frame so that the new title shows in the caption; the 1 stands for the whole
    // non-client area.
    SendMessage(WM_NCPAINT, 1);
    return 1;
}
