// The dialog's life: construction, the window's initialisation, OK, Cancel and destruction, and the dialog state
// that it keeps in the command's repository.
#include "preview/dialog/DlgWithZoomPreview.h"

#include "frame/Placeholder.h"
#include "frame/RegisteredMessages.h"
#include "frame/Trace.h"
#include "frame/services/ParameterAccess.h"
#include "framework/DataExchange.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "host/ObjectFactory.h"
#include "host/ParameterIds.h"
#include "numedit/field/QNumEdit.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/MenuCaption.h"
#include "preview/dialog/PreviewState.h"
#include "preview/overlay/ClearContainer.h"
#include "resources/picker/PickerIds.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"

namespace
{
/// The dialog's own messages and codes.
constexpr WORD kCloseCommandCode = 0xF060; // SC_CLOSE in a WM_COMMAND's notification code

/// The skin's colours of the skinned frame: face, face text, window and window text.
constexpr int kSkinFace = SkinColour::kEffectDialogFace;
constexpr int kSkinFaceText = SkinColour::kEffectDialogFaceText;
constexpr int kSkinWindow = SkinColour::kEffectDialogWindow;
constexpr int kSkinWindowText = SkinColour::kEffectDialogWindowText;

/// The zoom field: whole percent from 1 to 5000, on a logarithmic meter and slider, so that 100% lies past the middle.
constexpr int kZoomPercentMin = 1;
constexpr int kZoomPercentMax = 5000;
constexpr int kZoomFieldMeter = 4;
constexpr int kZoomFieldTimeoutMs = 500;

/// The templates that choose a layout kind.
constexpr int kLayoutPlain = 1;
constexpr int kLayoutBeside = 2;
constexpr int kLayoutSheet = 6;
constexpr int kTemplateBesideA = 12058;
constexpr int kTemplateBesideB = 12060;
constexpr int kTemplateSheet = 12061;
constexpr int kTemplateMaximised = 12054;

/// Names of the marquee annotations, and their type in the editor's object factory.
constexpr int kAnnotationObjectType = 51;

// A frame binds just one of the two boxes, and the one without a window is skipped, so a caller
// need not ask which frame it is in.
void CheckBoth(CButton& plain, CButton& skinned, bool checked)
{
    for (CButton* box : {&plain, &skinned})
        if (box->GetSafeHwnd())
            box->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

/// The menu of the preview-mode and on-screen-control buttons, from the language library: the modes first, then the
/// places of the on-screen controls.
constexpr int kPreviewModeSubMenu = 0;
constexpr int kOnscreenControlSubMenu = 1;

// The handle may be null when the language library lacks the menu. BindMenuButtons keeps it in
// m_menuPreview and lends the two buttons its submenus, so it has to live as long as they do.
HMENU LoadPreviewMenu()
{
    return ::LoadMenuW(AfxFindResourceHandle(MAKEINTRESOURCEW(IDM_EFFECT_PREVIEW), RT_MENU),
                       MAKEINTRESOURCEW(IDM_EFFECT_PREVIEW));
}

/// The stored state keeps what the first two items of a menu show: when one of them is checked, it is the result.
void TakeResultFromFirstChecks(CMFCMenuButton& button, UINT firstCommand)
{
    if (!button.m_hMenu)
        return;
    // With position 1 checked and firstCommand at ID_PREVIEW_MODE_EFFECT, the result is
    // ID_PREVIEW_MODE_EFFECT + 1. When neither of the two items is checked, m_nMenuResult keeps
    // the value it had.
    for (UINT position : {0U, 1U})
        if (::GetMenuState(button.m_hMenu, position, MF_BYPOSITION) & MF_CHECKED)
            button.m_nMenuResult = static_cast<int>(firstCommand + position);
}
} // namespace

// Two pairs of ids share a handler: IDC_EFFECT_SAVE_PRESET with IDC_PRESETS_SAVE, and
// IDC_EFFECT_DEFAULTS with IDC_PRESETS_RESTORE. Those handlers must not assume which of the two
// buttons was clicked.
BEGIN_MESSAGE_MAP(CDlgWithZoomPreview, CScrollDialog<CDialogChild>)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_BN_CLICKED(IDC_EFFECT_BEST_FIT, &CDlgWithZoomPreview::OnBestFit)
    ON_BN_CLICKED(IDC_EFFECT_ZOOM_100, &CDlgWithZoomPreview::On100Fit)
    ON_BN_CLICKED(IDC_EFFECT_SAVE_PRESET, &CDlgWithZoomPreview::OnSavePresets)
    ON_BN_CLICKED(IDC_EFFECT_DELETE_PRESET, &CDlgWithZoomPreview::OnDeletePreset)
    ON_BN_CLICKED(IDC_EFFECT_RANDOMIZE, &CDlgWithZoomPreview::OnRandomizeParameters)
    ON_BN_CLICKED(IDC_EFFECT_ONSCREEN_CONTROL, &CDlgWithZoomPreview::OnCheckOnscreenControl)
    ON_BN_CLICKED(IDC_EFFECT_PREVIEW_CHECK, &CDlgWithZoomPreview::OnCheckPreview)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_ACTIVATE()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_EFFECT_RESET_LAST_USED, &CDlgWithZoomPreview::OnResetLastUsed)
    ON_BN_CLICKED(IDC_EFFECT_RESET_FACTORY, &CDlgWithZoomPreview::OnResetFactoryDefaults)
    ON_BN_CLICKED(IDC_EFFECT_PREVIEWS_VISIBLE, &CDlgWithZoomPreview::OnPreviewsVisible)
    ON_CONTROL(BN_DOUBLECLICKED, IDC_EFFECT_PREVIEWS_VISIBLE, &CDlgWithZoomPreview::OnPreviewsVisibleDblClick)
    ON_BN_CLICKED(IDC_EFFECT_AUTO_PROOF, &CDlgWithZoomPreview::OnAutoproof)
    ON_BN_CLICKED(IDC_EFFECT_DEFAULTS, &CDlgWithZoomPreview::OnRestoreDefaults)
    ON_BN_CLICKED(IDC_PRESETS_SAVE, &CDlgWithZoomPreview::OnSavePresets)
    ON_BN_CLICKED(IDC_PRESETS_RESTORE, &CDlgWithZoomPreview::OnRestoreDefaults)
    ON_CONTROL(CBN_SELENDOK, IDC_EFFECT_PRESETS, &CDlgWithZoomPreview::OnSelendokPresets)
    ON_BN_CLICKED(IDC_EFFECT_PREVIEW_MODE, &CDlgWithZoomPreview::OnPreviewModeClick)
    ON_EN_UPDATE(IDC_EFFECT_ZOOM_PERCENT, &CDlgWithZoomPreview::OnUpdateZoomPercent)
    ON_MESSAGE(WM_CLEARCONTROL_CHANGED, &CDlgWithZoomPreview::OnClearControlUpdate)
    ON_REGISTERED_MESSAGE(kDisableSkinBackgroundMessage, &CDlgWithZoomPreview::OnDisableSkinDlgBackground)
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_MESSAGE(WM_NCLBUTTONUP, &CDlgWithZoomPreview::OnNcLButtonUp)
    ON_MESSAGE(WM_NCLBUTTONDBLCLK, &CDlgWithZoomPreview::OnNcLButtonDblClk)
    ON_MESSAGE(WM_NCMOUSEMOVE, &CDlgWithZoomPreview::OnNcMouseMove)
    ON_MESSAGE(WM_NCMOUSELEAVE, &CDlgWithZoomPreview::OnNCMouseLeave)
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_NCACTIVATE, &CDlgWithZoomPreview::OnNcActivate)
    ON_MESSAGE(WM_SETTEXT, &CDlgWithZoomPreview::OnSetText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CDlgWithZoomPreview::OnToolTipNotify)
END_MESSAGE_MAP()

CDlgWithZoomPreview::CDlgWithZoomPreview(UINT templateId, ICommandExecutionContext* context, IVelaCommand* command,
                                         bool preview, CWnd* parent)
    : CScrollDialog<CDialogChild>(templateId, parent, TRUE), m_bHasPreview(preview),
      m_pZoomEdit(std::make_unique<CQNumEdit>())
{
    SetSlowEffect(false, 0);
    // Both are used without a further null check by later methods, such as DialogState and
    // MakeAnnotations, so a missing one is refused here.
    if (!context || !command)
        throw CQException(kTeskBadArgument);
    m_pContext = context;
    m_pCommand = command;
    // TakeSourceImage and GetOriginalIterator test this pointer for null before they use it; new
    // code that asks the command for pictures should do the same.
    m_pPreview = command;
    CComPtr<IParameterRepository> parameters;
    command->GetParameterRepository(&parameters, false);
    if (!parameters)
        throw CQException(kTeskMissingObject);
    // Two separate clones, because their lives differ: UpdateOriginalParameterRepository replaces
    // the first at any time, while OnInitDialog drops the second unless m_bPresetOnInit is set.
    parameters->Clone(&m_pOriginalRepository);
    parameters->Clone(&m_pPresetRepository);
}

// The dialog owns the overlay container and the processing job through raw pointers. The job may
// go here because OnDestroy has already ended a proof that was still running on it.
CDlgWithZoomPreview::~CDlgWithZoomPreview()
{
    m_pPresetRepository.Release();
    delete m_pClearContainer;
    m_pClearContainer = nullptr;
    delete m_pProcessingJob;
    m_pProcessingJob = nullptr;
    m_bAsyncProof = false;
}

// IsSkinned compares the id stored here, and OnInitDialog picks colours, minimum size and the kind
// of controls by it, so the id has to be set before the window is initialised. Templates 12058 and
// 12060 and the skinned one give layout 2, 12061 gives 6, and any other, such as 12054, gives 1.
void CDlgWithZoomPreview::SetID(int id)
{
    m_nDialogID = id;
    m_nLayout = kLayoutPlain;
    if (id == kTemplateBesideA || id == kTemplateBesideB || id == IDD_EFFECT_SKINNED)
        m_nLayout = kLayoutBeside;
    else if (id == kTemplateSheet)
        m_nLayout = kLayoutSheet;
    if (id == IDD_EFFECT_SKINNED)
        EnableScrollDialog(FALSE);
}

// Takes ownership of the job. The old job is deleted before the new one is stored, so the two must
// be different objects; null leaves the dialog without a job, which EndJobProcessing and
// EndBackgroundProof allow for.
void CDlgWithZoomPreview::SetProcessingJob(CProcessingJob* job)
{
    delete m_pProcessingJob;
    m_pProcessingJob = job;
    if (job)
        job->m_pDialog = this;
}

bool CDlgWithZoomPreview::IsSkinned() const
{
    return m_nDialogID == IDD_EFFECT_SKINNED;
}

// Asked of the command on each call instead of being kept, so that the state belongs to the
// repository the command has now, even after it was given another one.
CComPtr<IParameterRepository> CDlgWithZoomPreview::DialogState()
{
    CComPtr<IParameterRepository> parameters;
    m_pCommand->GetParameterRepository(&parameters, false);
    return SubRepositoryOf(parameters, dialog_state::kRepository);
}

void CDlgWithZoomPreview::GetParameterRepository(IParameterRepository** repository, bool option)
{
    m_pCommand->GetParameterRepository(repository, option);
}

// Gives the caller a clone that it must release, with the dialog's own state reset, so that a
// comparison is not swayed by settings such as the preview mode or auto proof. On failure the
// pointer is null and the error code tells why.
CErrorAutoThrow CDlgWithZoomPreview::GetParameterRepositoryForComparison(IParameterRepository** repository)
{
    *repository = nullptr;
    try
    {
        CComPtr<IParameterRepository> parameters;
        m_pCommand->GetParameterRepository(&parameters, false);
        if (!parameters)
            return kTeskMissingObject;
        CComPtr<IParameterRepository> clone;
        parameters->Clone(&clone);
        // Done on the clone: on the command's own repository it would wipe the state that OnOK
        // stores there.
        ResetDialogState(clone);
        *repository = clone.Detach();
        return kTeskSuccess;
    }
    catch (const CQException& failure)
    {
        // A CQException thrown on the way is turned into its code here, so callers check the
        // returned value and need no handler for it.
        return failure.GetErrorCode();
    }
}

// Success does not mean that there is an object: a missing document or view, or one without the
// interface, gives kTeskSuccess with a null pointer. Callers have to test the pointer.
TeskErrorCode CDlgWithZoomPreview::GetInvalidation(IInvalidation** invalidation)
{
    *invalidation = nullptr;
    CComPtr<IHostDocument> document;
    m_pContext->GetDocument(&document).Ignore();
    if (!document)
        return kTeskSuccess;
    CComPtr<IHostView> view;
    document->GetView(&view).Ignore();
    // A query on a null pointer gives null again, so a view that could not be had falls through
    // both queries without a check of its own.
    const CComQIPtr<IViewPicture> picture(view.p);
    const CComQIPtr<IInvalidation> found(picture.p);
    if (found)
        *invalidation = CComPtr<IInvalidation>(found).Detach();
    return kTeskSuccess;
}

// This and the two tests below need both halves: the command must offer the feature and the
// dialog's template must hold the control. A feature without its control counts as absent.
bool CDlgWithZoomPreview::HasPresets()
{
    return CommandHasFeature(m_pCommand, command_feature::kPresets) && GetDlgItem(IDC_EFFECT_PRESETS);
}

bool CDlgWithZoomPreview::HasRandomize()
{
    return CommandHasFeature(m_pCommand, command_feature::kRandomize) && GetDlgItem(IDC_EFFECT_RANDOMIZE);
}

bool CDlgWithZoomPreview::HasShowSelectionOnly()
{
    return CommandHasFeature(m_pCommand, command_feature::kShowSelectionOnly) && GetDlgItem(IDC_EFFECT_SELECTION_ONLY);
}

// Keeps a clone, so later changes to the caller's repository do not reach the stored original.
// Null just clears it.
void CDlgWithZoomPreview::UpdateOriginalParameterRepository(IParameterRepository* repository)
{
    m_pOriginalRepository.Release();
    if (repository)
        repository->Clone(&m_pOriginalRepository);
}

// An id that the template lacks is passed over, here and in ShowControl, so callers can name a
// control without knowing whether the current frame has it.
void CDlgWithZoomPreview::EnableControl(int id, bool enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}

void CDlgWithZoomPreview::ShowControl(int id, bool show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Initialisation

void CDlgWithZoomPreview::UpdateColor()
{
    if (IsSkinned())
    {
        m_crFace = XUIGetColor(kSkinFace);
        m_crFaceText = XUIGetColor(kSkinFaceText);
        m_crWindow = XUIGetColor(kSkinWindow);
        m_crWindowText = XUIGetColor(kSkinWindowText);
    }
    else
    {
        m_crFace = ::GetSysColor(COLOR_BTNFACE);
        m_crFaceText = ::GetSysColor(COLOR_BTNTEXT);
        m_crWindow = ::GetSysColor(COLOR_WINDOW);
        m_crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    }
    SetBackgroundColor(m_crFace, TRUE);
    // A brush object must be empty before CreateSolidBrush attaches a new handle to it. Deleting
    // first lets this method run again when the colours change.
    m_brFace.DeleteObject();
    m_brWindow.DeleteObject();
    m_brFace.CreateSolidBrush(m_crFace);
    m_brWindow.CreateSolidBrush(m_crWindow);
}

void CDlgWithZoomPreview::ApplyDialogFont()
{
    // The font is made once and then reused. It copies the dialog's current font and changes only
    // the face name, so height and weight stay as they were; without a current font they are zero,
    // which leaves the choice to GDI.
    if (!m_Font.GetSafeHandle())
    {
        LOGFONTW face{};
        if (HFONT current = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)))
            ::GetObjectW(current, sizeof(face), &face);
        // lfFaceName holds 32 characters with the terminator, and _TRUNCATE cuts a longer name
        // where the call would otherwise fail.
        wcsncpy_s(face.lfFaceName, GetFontNameXUI(), _TRUNCATE);
        m_Font.CreateFontIndirect(&face);
    }
    // The rectangle is taken before and after the children get the font, and the difference is the
    // growth. If a window of 600 by 400 becomes 630 by 420, m_sizeFontGrowth is 30 by 20 and the
    // minimum size is 630 by 420.
    const CRect before = GetWindowRect();
    SetOriWindowRect(&before);
    // Reaches direct children only. The last argument is FALSE so that the controls are not
    // redrawn one by one.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_Font.GetSafeHandle()), FALSE);
    const CRect after = GetWindowRect();
    m_sizeFontGrowth = after.Size() - before.Size();
    m_ptMinimumSize = CPoint(after.Width(), after.Height());
    if (IsSkinned())
    {
        constexpr int kSkinnedWidth = 1330;
        constexpr int kSkinnedNarrowing = 100;
        constexpr int kSkinnedHeight = 760;
        constexpr int kHighDpi = 144;
        // 144 dots per inch is a display scale of 150%. From there on the minimum width is the
        // scaled 1330 less the scaled 100; below it, the full scaled 1330. The height is 760 in
        // both cases.
        const bool highDpi = CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX) >= kHighDpi;
        m_ptMinimumSize = CPoint(
            highDpi ? XUIScale(kSkinnedWidth) - XUIScale(kSkinnedNarrowing) : XUIScale(kSkinnedWidth), kSkinnedHeight);
    }
}

// The order of the steps matters. Colours and font come first, because the controls made later use
// m_crFace and m_Font. BindPreviewControls has to run before BindProofControls, which reads
// m_bCommandWithoutPreview, and that one before the timer starts, which depends on
// m_bAutoProofAvailable.
BOOL CDlgWithZoomPreview::OnInitDialog()
{
    try
    {
        MakeCaptionBar();
        UpdateColor();
        ApplyDialogFont();
        if (GetDlgItem(IDC_EFFECT_DEFAULTS) && GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE))
        {
            CRect client, defaults, toggle;
            client = GetClientRect();
            defaults = GetDlgItem(IDC_EFFECT_DEFAULTS)->GetWindowRect();
            toggle = GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE)->GetWindowRect();
            constexpr int kGap = 5;
            // The height left when the previews are away: the gap between the toggle and the
            // defaults button shrinks to 5 pixels. With a client height of 500, the toggle's
            // bottom at 300 and the button's top at 420, it is 500 - (420 - 300 - 5) = 385. Both
            // rectangles are in screen coordinates, which is harmless as only their difference
            // counts.
            m_ptMinimumSizeWOPreviews = CPoint(client.Width(), client.Height() - (defaults.top - toggle.bottom - kGap));
        }
        if (m_nDialogID == kTemplateMaximised)
            SetMaxDialog();
        CScrollDialog<CDialogChild>::OnInitDialog();
        EnableToolTips(TRUE);
        BindPreviewControls();
        MakeSkinnedButtons();
        SetUpPresetsBox();
        BindProofControls();
        MakeAnnotations();
        InitializePreviewTimer();
        StartPreviewTimer(m_bAutoProofAvailable);
        TakeSourceImage();
        if (m_bHasPreview)
            MakeZoomControls();
        SetButtonPictures();
        // BindMenuButtons has read the mode by now. With m_bDeferStoredPreviewMode set, it is not
        // applied here, and ApplyStoredPreviewMode has to be called later for it to take effect.
        if (!m_bDeferStoredPreviewMode)
            ApplyStoredPreviewMode();
        // Without a preset to start from, the clone made in the constructor is dropped, and there
        // is nothing chosen that the delete button could act on.
        if (!m_bPresetOnInit)
        {
            m_pPresetRepository.Release();
            SelectPresetEntry(-1);
            EnableControl(IDC_EFFECT_DELETE_PRESET, false);
        }
        m_bEraseAllOnce = true;
        // Made in every frame, with or without its button: the host may give it points and limits in any case.
        if (!m_pLocatorDlg)
            m_pLocatorDlg = std::make_unique<CLocatorDlg>(nullptr);
        MakeCaptionTip();
        // TRUE lets the system put the focus on the first control of the tab order.
        return TRUE;
    }
    catch (const CQException& failure)
    {
        // The host gets IDCANCEL from a dialog whose initialisation failed, never the exception.
        RTRACE_ERROR(L"CDlgWithZoomPreview::OnInitDialog")
            .Trace(L"Initialisation failed: %d\n", static_cast<int>(failure.GetErrorCode()));
        EndDialog(IDCANCEL);
        return FALSE;
    }
}

void CDlgWithZoomPreview::ApplyStoredPreviewMode()
{
    // BindMenuButtons falls back to SideBySide, the arrangement that needs no change here. A
    // template without the mode button has no stored mode to apply.
    if (m_nPreviewMode != static_cast<int>(EPreviewMode::SideBySide) && GetDlgItem(IDC_EFFECT_PREVIEW_MODE))
        ApplyPreviewMode(m_nPreviewMode);
}

void CDlgWithZoomPreview::BindPreviewControls()
{
    // Hidden and disabled as well when the command has no such feature: a control that is only
    // hidden could still be reached through its mnemonic.
    const bool randomize = HasRandomize();
    ShowControl(IDC_EFFECT_RANDOMIZE, randomize);
    EnableControl(IDC_EFFECT_RANDOMIZE, randomize);
    if (randomize)
        m_btnRandomize.SubclassDlgItem(IDC_EFFECT_RANDOMIZE, this);
    const bool selectionOnly = HasShowSelectionOnly();
    ShowControl(IDC_EFFECT_SELECTION_ONLY, selectionOnly);
    EnableControl(IDC_EFFECT_SELECTION_ONLY, selectionOnly);
    // The window check keeps a button that is already bound from being subclassed a second time,
    // and the picture is set only when the binding worked.
    if (selectionOnly && !m_btnSelectionOnly.GetSafeHwnd() &&
        m_btnSelectionOnly.SubclassDlgItem(IDC_EFFECT_SELECTION_ONLY, this))
        m_btnSelectionOnly.SetSkinImage(nullptr, IDB_EFFECT_SELECTION_ONLY);

    m_bCommandWithoutPreview = CommandHasFeature(m_pCommand, command_feature::kNoPreview);
    if (GetDlgItem(IDC_EFFECT_PREVIEW_CHECK))
    {
        m_chkPreview.SubclassDlgItem(IDC_EFFECT_PREVIEW_CHECK, this);
        m_chkPreview.SetTextColor(m_crFaceText);
        // The box and the flag are opposites: a checked box means that the preview runs.
        // OnCheckPreview reads it the same way.
        m_chkPreview.SetCheck(m_bPreviewSuspended ? BST_UNCHECKED : BST_CHECKED);
    }
    BindMenuButtons();
    if (GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE))
    {
        // The stored choice counts only for commands with the kKeepsPreviewsVisible feature. For
        // others the previews start visible even if false is stored, and so they do when nothing
        // is stored.
        m_bPreviewsVisible = !CommandHasFeature(m_pCommand, command_feature::kKeepsPreviewsVisible) ||
                             ReadStateBool(DialogState(), dialog_state::kPreviewsVisible).value_or(true);
        ::CheckDlgButton(m_hWnd, IDC_EFFECT_PREVIEWS_VISIBLE, m_bPreviewsVisible ? BST_CHECKED : BST_UNCHECKED);
    }
    if (!GetDlgItem(IDC_EFFECT_ORIGINAL_PANE))
        m_bShowOriginal = FALSE;
    if (m_bCommandWithoutPreview)
    {
        m_bPreviewReady = false;
        m_bShowOriginal = m_bShowEffect = FALSE;
        m_bPreviewsVisible = false;
        if (GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE))
            ::CheckDlgButton(m_hWnd, IDC_EFFECT_PREVIEWS_VISIBLE, BST_UNCHECKED);
        // Called directly because CheckDlgButton changes the box without sending BN_CLICKED. The
        // flags above have to be set first, so that the handler finds the previews switched off.
        OnPreviewsVisible();
        m_bLayoutPending = true;
        // Disabled as well as hidden, so that the user cannot bring the previews back for a
        // command that has none.
        for (int id : {IDC_EFFECT_PREVIEWS_VISIBLE, IDC_EFFECT_EFFECT_PANE, IDC_EFFECT_ORIGINAL_PANE})
        {
            EnableControl(id, false);
            ShowControl(id, false);
        }
    }
    else
        m_bPreviewReady = true;
}

void CDlgWithZoomPreview::BindMenuButtons()
{
    const bool modes = GetDlgItem(IDC_EFFECT_PREVIEW_MODE) != nullptr;
    const bool places = GetDlgItem(IDC_EFFECT_ONSCREEN_CONTROL) != nullptr;
    // One menu serves both buttons and is loaded once; a repeated call uses the handle it already
    // has.
    if ((modes || places) && !m_menuPreview.GetSafeHmenu())
        m_menuPreview.m_hMenu = LoadPreviewMenu();
    const HMENU menu = m_menuPreview.GetSafeHmenu();
    if (modes)
    {
        m_nPreviewMode = static_cast<int>(EPreviewMode::SideBySide);
        // The state holds a command id, not a mode. ID_PREVIEW_MODE_EFFECT + 2 gives mode 2, while
        // an id outside the range, or the 0 that stands for nothing stored, leaves SideBySide.
        const int stored = ReadStateInt(DialogState(), dialog_state::kPreviewModeCommand).value_or(0);
        if (stored >= ID_PREVIEW_MODE_EFFECT && stored <= ID_PREVIEW_MODE_STACKED)
            m_nPreviewMode = stored - ID_PREVIEW_MODE_EFFECT;
        const UINT chosen = ID_PREVIEW_MODE_EFFECT + static_cast<UINT>(m_nPreviewMode);
        m_btnPreviewMode.m_hMenu = menu ? ::GetSubMenu(menu, kPreviewModeSubMenu) : nullptr;
        if (m_btnPreviewMode.m_hMenu)
            ::CheckMenuRadioItem(m_btnPreviewMode.m_hMenu, ID_PREVIEW_MODE_EFFECT, ID_PREVIEW_MODE_SPLIT, chosen,
                                 MF_BYCOMMAND);
        if (!m_btnPreviewMode.GetSafeHwnd())
            m_btnPreviewMode.SubclassDlgItem(IDC_EFFECT_PREVIEW_MODE, this);
        m_btnPreviewMode.SetFaceColor(m_crFace, /*redraw=*/false);
        // Set to the current mode at once, because OnOK stores m_nMenuResult: if the user never
        // opens the menu, the mode that was read is written back unchanged.
        m_btnPreviewMode.m_nMenuResult = static_cast<int>(chosen);
    }
    if (places)
    {
        m_btnOnscreenControl.m_hMenu = menu ? ::GetSubMenu(menu, kOnscreenControlSubMenu) : nullptr;
        if (HMENU choices = m_btnOnscreenControl.m_hMenu)
        {
            // With only the effect shown there is no original pane to hold the on-screen control,
            // so that place cannot be chosen. This relies on m_nPreviewMode, which is why the mode
            // button is handled first.
            if (m_nPreviewMode == static_cast<int>(EPreviewMode::EffectOnly))
                ::EnableMenuItem(choices, ID_ONSCREEN_CONTROL_ORIGINAL, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
            ::CheckMenuRadioItem(choices, ID_ONSCREEN_CONTROL_OFF, ID_ONSCREEN_CONTROL_EFFECT,
                                 ID_ONSCREEN_CONTROL_EFFECT, MF_BYCOMMAND);
        }
        if (!m_btnOnscreenControl.GetSafeHwnd())
        {
            m_btnOnscreenControl.SubclassDlgItem(IDC_EFFECT_ONSCREEN_CONTROL, this);
            // Taken from the caption once, when the button is bound; a caption changed later does
            // not change the key.
            m_chOnscreenControlKey = MnemonicOf(m_btnOnscreenControl.GetWindowText());
        }
        m_btnOnscreenControl.SetFaceColor(m_crFace, /*redraw=*/false);
    }
}

void CDlgWithZoomPreview::MakeSkinnedProofBox()
{
    CWnd* box = GetDlgItem(IDC_EFFECT_AUTO_PROOF);
    // Does nothing when the template has no such box or when the skinned one already exists, so a
    // second call makes no duplicate.
    if (!box || m_chkAutoProofSkinned.GetSafeHwnd())
        return;
    // The template's box gives its text, its lines and whether it shows; the skin's takes its place in the tab order.
    const CString text = box->GetWindowText();
    // Text and style have to be read before SPlaceholder::Remove takes the template's box away.
    // The new box gets the same id, so the message map entry and GetDlgItem go on working.
    const auto style = static_cast<DWORD>(box->GetStyle());
    const auto place = SPlaceholder::Remove(this, IDC_EFFECT_AUTO_PROOF, SPlaceholder::EExtent::WholeWindow);
    if (place && m_chkAutoProofSkinned.Create(text, style, place->rect, this, IDC_EFFECT_AUTO_PROOF, m_crWindow,
                                              m_crWindowText, &m_Font))
        place->GiveZOrderTo(m_chkAutoProofSkinned);
}

void CDlgWithZoomPreview::BindProofControls()
{
    // A command without previews gets no auto proof even if it offers the feature.
    // BindPreviewControls must have set m_bCommandWithoutPreview before this.
    const bool proofs = CommandHasFeature(m_pCommand, command_feature::kAutoProof) && !m_bCommandWithoutPreview;
    if (proofs && GetDlgItem(IDC_EFFECT_AUTO_PROOF))
    {
        m_bAutoProofAvailable = TRUE;
        if (IsSkinned())
            MakeSkinnedProofBox();
        else
            m_chkAutoProof.SubclassDlgItem(IDC_EFFECT_AUTO_PROOF, this);
        // Nothing stored means off. The value goes to the member and the box together, since OnOK
        // writes the member, not the check mark.
        m_bAutoProof = ReadStateBool(DialogState(), dialog_state::kAutoProof).value_or(false);
        CheckBoth(m_chkAutoProof, m_chkAutoProofSkinned, m_bAutoProof);
    }
    else
    {
        m_bAutoProofAvailable = FALSE;
        EnableControl(IDC_EFFECT_AUTO_PROOF, false);
        ShowControl(IDC_EFFECT_AUTO_PROOF, false);
    }
}

void CDlgWithZoomPreview::MakeAnnotations()
{
    CComPtr<IApplicationServices> services;
    m_pContext->GetServices(&services);
    if (!services)
        throw CQException(kTeskMissingObject);
    // A factory that cannot be had, or that cannot make a marquee, fails the initialisation with its code.
    CComPtr<IObjectFactory> factory;
    services->GetObjectFactory(&factory);
    if (!factory)
        throw CQException(kTeskMissingObject);
    // The new object is asked for each interface separately. One without IAnnotationOptions is
    // still used, and one without IPreviewAnnotation leaves the member null, so users of the two
    // annotations have to check them.
    const auto make = [&](CComQIPtr<IPreviewAnnotation>& annotation, const wchar_t* name) {
        CComPtr<IUnknown> object;
        factory->CreateObject(kAnnotationObjectType, &object);
        NameGraphicObject(object, name);
        annotation = object.p;
        if (const CComQIPtr<IAnnotationOptions> options{object.p})
            options->SetEnabled(true);
        if (annotation)
            annotation->Enable(true, true);
    };
    make(m_pOriginalAnnotation, L"Marquee Preview Orig Annotation");
    make(m_pEffectAnnotation, L"Marquee Preview Effect Annotation");
}

void CDlgWithZoomPreview::TakeSourceImage()
{
    if (!m_pPreview)
        return;
    // With an effect pane CreateMasterPreview does the whole work. The steps below serve templates
    // that have no effect pane.
    if (GetDlgItem(IDC_EFFECT_EFFECT_PANE))
    {
        CreateMasterPreview();
        return;
    }
    m_pPreview->GetSourceImage(m_pContext, &m_rcImageBounds, &m_itOriginal, &m_itSelection);
    // The call fills the selection iterator in any case, so it is let go when the command has no
    // selection.
    if (!m_pPreview->HasSelection())
        m_itSelection.Detach();
    m_nImageWidth = m_nCurrentImageWidth = m_itOriginal.GetWidth();
    m_nImageHeight = m_nCurrentImageHeight = m_itOriginal.GetHeight();
    GetPreviewRect(GetDlgItem(IDC_EFFECT_ORIGINAL_PANE), m_rcEffectPane);
    // There is just one pane here, so the original and the effect share its rectangle. Both must
    // be set before ChangeZoom works out the view.
    m_rcOriginal = m_rcEffectPane;
    ChangeZoom(false);
}

DWORD CDlgWithZoomPreview::PlaceholderVisibility(int id)
{
    // Read from the style: the dialog itself is not shown yet while it makes its controls.
    const CWnd* placeholder = GetDlgItem(id);
    return placeholder ? static_cast<DWORD>(placeholder->GetStyle()) & WS_VISIBLE : 0;
}

// Runs after TakeSourceImage in OnInitDialog, so the zoom that the field first shows is the one
// found for the image.
void CDlgWithZoomPreview::MakeZoomControls()
{
    MakeLocator();
    if (GetDlgItem(IDC_EFFECT_ZOOM_PERCENT))
    {
        // Read before Create, while the id still stands for the template's control. The new field
        // is hidden again below if that control was hidden.
        const DWORD shown = PlaceholderVisibility(IDC_EFFECT_ZOOM_PERCENT);
        const XUIControlStyle style = IsSkinned() ? XUIControlStyle::Restyled : XUIControlStyle::Classic;
        m_pZoomEdit->Create(IDC_EFFECT_ZOOM_PERCENT, this, kZoomPercentMin, kZoomPercentMax, 0, nullptr,
                            CQNumEdit::kChooseSliderWidth, kZoomFieldMeter, kZoomFieldTimeoutMs, kQneLogarithmic,
                            kQneWhole,
                            /*showMeter=*/true, /*notify=*/false, style, /*showSpinner=*/true);
        m_pZoomEdit->SetFont(&m_Font);
        // The zoom is a factor and the field shows percent: 0.5 becomes 50, and the field's upper
        // limit of 5000 stands for a factor of 50.
        m_pZoomEdit->SetDValue(m_Zoom.GetZoom() * 100, true, false);
        if (!shown && m_pZoomEdit->GetSafeHwnd())
            m_pZoomEdit->ShowWindow(SW_HIDE);
    }
    BindZoomButtons();
    ChangeZoom(false);
}

// OK, Cancel and the end of the window

void CDlgWithZoomPreview::OnOK()
{
    // The state lives in the command's repository, so what is written here goes along with the
    // command's parameters. It has to be written before the base class's OnOK, which ends the
    // dialog.
    const CComPtr<IParameterRepository> state = DialogState();
    if (m_bAutoProofAvailable)
        WriteStateBool(state, dialog_state::kAutoProof, m_bAutoProof != FALSE);
    // Only the skinned frame stores the results of the two menus; the other frames leave the
    // stored values as they are.
    if (IsSkinned())
    {
        TakeResultFromFirstChecks(m_btnPreviewMode, ID_PREVIEW_MODE_EFFECT);
        TakeResultFromFirstChecks(m_btnOnscreenControl, ID_ONSCREEN_CONTROL_OFF);
        WriteStateInt(state, dialog_state::kPreviewModeCommand, m_btnPreviewMode.m_nMenuResult);
        WriteStateInt(state, dialog_state::kOnscreenControlCommand, m_btnOnscreenControl.m_nMenuResult);
    }
    // With the previews hidden the window is not meant to count as maximised, so the bit is
    // cleared before the base class handles OK.
    if (!m_bPreviewsVisible)
        ModifyStyle(WS_MAXIMIZE, 0);
    CScrollDialog<CDialogChild>::OnOK();
}

void CDlgWithZoomPreview::OnCancel()
{
    // Goes straight to CDialog, past the scrolling base class, and writes no dialog state: what
    // the user changed in the preview mode or auto proof is dropped.
    CDialog::OnCancel();
}

void CDlgWithZoomPreview::OnDestroy()
{
    // The timer goes first, so that no tick reaches the dialog while its parts are being taken
    // down.
    if (m_nPreviewTimer)
    {
        KillTimer(kPreviewTimerId);
        m_nPreviewTimer = 0;
    }
    // WM_DESTROY reaches the dialog before its children are destroyed, so the controls can still
    // get their own window procedures back here. The list covers every frame; buttons that were
    // not bound have no window and are skipped. A button newly bound with SubclassDlgItem belongs
    // in this list too.
    for (CWnd* button : std::initializer_list<CWnd*>{&m_chkAutoProofSkinned,
                                                     &m_btnPreviewsVisible,
                                                     &m_btnDropSavePreset,
                                                     &m_btnDropDefaults,
                                                     &m_btnRandomizeSkinned,
                                                     &m_btnSelectionOnly,
                                                     &m_btnOK,
                                                     &m_btnCancel,
                                                     &m_btnHelp,
                                                     &m_btnRandomize,
                                                     &m_btnSavePreset,
                                                     &m_btnDefaults,
                                                     &m_btnBestFit,
                                                     &m_btn100,
                                                     &m_chkAutoProof,
                                                     &m_chkPreview,
                                                     &m_btnBestFitSkinned,
                                                     &m_btn100Skinned,
                                                     &m_btnPreviewMode,
                                                     &m_btnOnscreenControl})
        if (button->GetSafeHwnd())
            button->UnsubclassWindow();
    if (m_pZoomEdit && m_pZoomEdit->GetSafeHwnd())
        m_pZoomEdit->DestroyWindow();
    if (m_NcToolTip.GetSafeHwnd())
        m_NcToolTip.DestroyWindow();
    CDialogEx::OnDestroy();
    // The job and the context are still there at this point, as the destructor deletes the job
    // later. Ending the proof needs both.
    EndBackgroundProof();
    DeleteOrigPreviewData(0);
    ClosePreview();
}

void CDlgWithZoomPreview::EndBackgroundProof()
{
    // The service calls back with the job, which goes with the dialog: a proof still running is ended first.
    if (m_pProcessingJob && m_pProcessingJob->m_pService &&
        m_pProcessingJob->m_pService->IsBusy(m_pProcessingJob->m_nJobID))
        EndJobProcessing();
}

// Ends the job whether or not the service is busy; EndBackgroundProof is the caller that asks
// first. A missing job or service is allowed, and the service's result is ignored.
void CDlgWithZoomPreview::EndJobProcessing()
{
    if (!m_pProcessingJob)
        return;
    if (m_pProcessingJob->m_pService)
        m_pProcessingJob->m_pService
            ->EndProcessing(m_pContext, m_pProcessingJob->m_nJobID, m_pProcessingJob->m_bApplied)
            .Ignore();
    // Cleared once it has been handed over, so that a later end of the same job does not report it
    // as applied again.
    m_pProcessingJob->m_bApplied = false;
}

BOOL CDlgWithZoomPreview::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The notification code alone decides: a wParam of 0xF0600002 has 0xF060 in its high word and
    // closes the dialog, whatever the id in the low word is.
    if (HIWORD(wParam) == kCloseCommandCode)
    {
        // Posted, not sent, so that the sender of the command returns before the dialog starts to
        // close.
        PostMessage(WM_SYSCOMMAND, SC_CLOSE);
        return TRUE;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void CDlgWithZoomPreview::DoDataExchange(CDataExchange* exchange)
{
    CDialogEx::DoDataExchange(exchange);
    // The box is bound by BindPreviewControls, which runs after the base class's initialisation.
    // An exchange before that skips it, and a later one finds it already attached.
    if (m_chkPreview.GetSafeHwnd())
        DDX_Control(exchange, IDC_EFFECT_PREVIEW_CHECK, m_chkPreview);
}

void CDlgWithZoomPreview::OnActivate(UINT state, CWnd* other, BOOL minimised)
{
    CDialogEx::OnActivate(state, other, minimised);
    // Runs on losing the activation as well as on gaining it. UpdateWindow then paints at once and
    // does not wait for the queue to empty.
    Invalidate(TRUE);
    UpdateWindow();
}

LRESULT CDlgWithZoomPreview::OnDisableSkinDlgBackground(WPARAM, LPARAM)
{
    return 1;
}

// The check boxes and the overlay's changes

bool CDlgWithZoomPreview::SuspensionAskedByPreviewCheck() const
{
    // Without a bound box nobody has asked for a suspension, so the answer is false.
    return m_chkPreview.GetSafeHwnd() && m_chkPreview.GetCheck() != BST_CHECKED;
}

// When the template has no such box, each call flips the flag instead, so the method also works as
// a plain toggle.
void CDlgWithZoomPreview::OnCheckPreview()
{
    // The box says what is wanted, so that it can never work backwards: suspended while it is unchecked.
    m_bPreviewSuspended = m_chkPreview.GetSafeHwnd() ? SuspensionAskedByPreviewCheck() : !m_bPreviewSuspended;
    Invalidate(TRUE);
}

LRESULT CDlgWithZoomPreview::OnClearControlUpdate(WPARAM wParam, LPARAM)
{
    // The message carries a pointer, so the sender has to keep the structure alive until the
    // handler returns; that means sending the message, not posting it.
    OnClearContainerControlChanged(reinterpret_cast<SClearControlChange*>(wParam));
    return 0;
}

// The defaults of the dialog's own operations

void CDlgWithZoomPreview::GetPreviewIterator(CRowIterator& image)
{
    image = m_itPreview;
}

void CDlgWithZoomPreview::GetOriginalIterator(CRowIterator& image)
{
    // Without a preview interface the caller's iterator is left as it was, so it should be passed
    // in empty.
    if (!m_pPreview)
        return;
    // Needed only as a target for the call; the selection is thrown away on return.
    CRowIterator selection;
    m_pPreview->GetSourceImage(m_pContext, nullptr, &image, &selection);
}

void CDlgWithZoomPreview::ChildPaintUpdate(HDC, CRect, CRect) {}
void CDlgWithZoomPreview::LButtonDown(UINT, CPoint) {}
void CDlgWithZoomPreview::PaintDialog(CDC*) {}
void CDlgWithZoomPreview::OnClearContainerControlChanged(SClearControlChange*) {}
void CDlgWithZoomPreview::SetupForOnLocator() {}

// OnDestroy calls this after it has killed the timer and set m_nPreviewTimer to 0, so stopping has
// to work on a timer that no longer runs.
TeskErrorCode CDlgWithZoomPreview::ClosePreview()
{
    StopPreviewTimer();
    return kTeskSuccess;
}

void CDlgWithZoomPreview::OnControlChange()
{
    PreviewDataUpdated(true);
}

// Randomized and ResetedFactoryDefaults come here too, so by default all three run the on-screen
// control's handler as if its button had been clicked.
void CDlgWithZoomPreview::RestoreParameters()
{
    OnCheckOnscreenControl();
}

void CDlgWithZoomPreview::Randomized()
{
    RestoreParameters();
}

void CDlgWithZoomPreview::ResetedFactoryDefaults()
{
    RestoreParameters();
}
