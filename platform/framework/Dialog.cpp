#include "framework/Dialog.h"

#include "framework/DialogTemplate.h"
#include "framework/MessageMap.h"
#include "framework/Modality.h"
#include "framework/Module.h"
#include "framework/OccManager.h"
#include "framework/ThreadState.h"
#include "framework/WinApp.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace
{
/// A row of DLGINIT data, followed by `length` bytes of ANSI text. A control id of 0 ends the data.
struct SDialogInitRow
{
    WORD controlId;
    WORD message;
    DWORD length;
};
// The rows name their messages by the numbers of 16-bit Windows.
constexpr WORD kInitListBox = WM_USER + 1;
constexpr WORD kInitComboBox = WM_USER + 3;

void FillLists(HWND dialog, const void* dialogInit)
{
    for (auto* at = static_cast<const char*>(dialogInit); at && (at[0] || at[1]);)
    {
        SDialogInitRow row;
        std::memcpy(&row, at, sizeof row);
        at += sizeof row;
        if (row.message == kInitListBox || row.message == kInitComboBox)
            ::SendDlgItemMessageA(dialog, row.controlId, row.message == kInitListBox ? LB_ADDSTRING : CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(at));
        at += row.length;
    }
}

/// The message maps see every message first, but the system initialises only dialogs that have a procedure.
INT_PTR CALLBACK LeaveToTheSystem(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool IsInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

/// Ctrl+Tab, Ctrl+Page Up and Ctrl+Page Down move between child dialogs, which only the window that holds them can
/// do.
bool IsForContainer(const CWnd& dialog, const MSG& message)
{
    const bool key = message.wParam == VK_TAB || message.wParam == VK_PRIOR || message.wParam == VK_NEXT;
    return message.message == WM_KEYDOWN && key && ::GetKeyState(VK_CONTROL) < 0 && (dialog.GetStyle() & WS_CHILD);
}

bool LeavesPlaceOpen(const CDialogTemplate& dialogTemplate)
{
    constexpr DWORD kPlacingStyles = WS_CHILD | DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN;
    return !(dialogTemplate.GetStyle() & kPlacingStyles) && dialogTemplate.GetRect().TopLeft() == CPoint();
}
} // namespace

CDialog::CDialog(const wchar_t* templateName, CWnd* parent) : m_pParentWnd(parent)
{
    SetTemplateName(templateName);
}

void CDialog::SetTemplateName(const wchar_t* name)
{
    m_lpszTemplateName = name;
    if (IS_INTRESOURCE(name) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(name));
}

const DLGTEMPLATE* CDialog::FindTemplate() const
{
    if (m_lpDialogTemplate || !m_lpszTemplateName)
        return m_lpDialogTemplate;
    return reinterpret_cast<const DLGTEMPLATE*>(AfxLoadResource(m_lpszTemplateName, RT_DIALOG).data());
}

const void* CDialog::FindDialogInit() const
{
    if (m_lpDialogInit || !m_lpszTemplateName)
        return m_lpDialogInit;
    return AfxLoadResource(m_lpszTemplateName, RT_DLGINIT, AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG)).data();
}

BOOL CDialog::Create(const wchar_t* templateName, CWnd* parent)
{
    SetTemplateName(templateName);
    m_lpDialogTemplate = nullptr;
    return CreateIndirect(FindTemplate(), parent);
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent, const void* dialogInit)
{
    m_lpDialogInit = dialogInit;
    return CreateFromTemplate(dialogTemplate, HandleOf(parent ? parent : AfxGetMainWnd()));
}

void CDialog::InitModalIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent, const void* dialogInit)
{
    m_lpDialogTemplate = dialogTemplate;
    m_lpDialogInit = dialogInit;
    if (!m_pParentWnd)
        m_pParentWnd = parent;
}

bool CDialog::CreateFromTemplate(const DLGTEMPLATE* dialogTemplate, HWND parent)
{
    if (!dialogTemplate || m_hWnd)
        return false;
    _AFX_OCC_DIALOG_INFO info;
    COccManager* manager = AfxGetOccManager();
    if (manager)
        dialogTemplate = manager->PreCreateDialog(&info, dialogTemplate);
    const TScopeExit afterCreation([&] {
        if (manager)
            manager->PostCreateDialog(&info);
    });
    m_centreWhenUnmoved = LeavesPlaceOpen(CDialogTemplate(dialogTemplate));
    // Icons and bitmaps that the template names come from its module.
    const HINSTANCE module =
        m_lpszTemplateName ? AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG) : AfxGetResourceHandle();

    const CWindowWatch watch(*this);
    std::exception_ptr failure;
    HWND window = nullptr;
    m_modalResult = -1;
    m_continueModal = true;
    m_ending.reset();
    {
        const TScopedValue initialising(ThreadState().dialogFailure, &failure);
        CWindowCreation creation(*this);
        window = ::CreateDialogIndirect(module, dialogTemplate, parent, LeaveToTheSystem);
        creation.Finish();
    }
    // A dialog that ended itself while initialising has nothing to show.
    const bool ended = watch.IsObjectDeleted() || !std::exchange(m_continueModal, false);
    if (window && (failure || ended))
        ::DestroyWindow(window);
    if (failure)
        std::rethrow_exception(failure);
    return window && !ended;
}

INT_PTR CDialog::DoModal()
{
    const DLGTEMPLATE* dialogTemplate = FindTemplate();
    if (!dialogTemplate || m_hWnd)
        return -1;
    const HWND owner = AfxGetPopupOwner(m_pParentWnd);
    const HWND previouslyActive = ::GetActiveWindow();
    // Another modal window keeps it disabled; the system enables it all the same as this dialog ends.
    const bool ownerKeptDisabled = owner && !::IsWindowEnabled(owner);
    const CWindowWatch watch(*this);
    CDisabledWindow disabledTop(TopOwnerOf(owner));
    CDisabledWindow disabledOwner(owner);
    if (!CreateFromTemplate(dialogTemplate, owner))
        return watch.IsObjectDeleted() ? -1 : m_modalResult;

    const int result = RunModalLoop(MLF_SHOWONIDLE);
    if (!watch.IsObjectDeleted())
        m_ending.reset();
    // The owner is enabled first, so that it is the one to be activated.
    disabledTop.Enable();
    disabledOwner.Enable();
    if (!watch.IsObjectDeleted())
        DestroyWindow();
    if (ownerKeptDisabled && ::IsWindow(owner))
        ::EnableWindow(owner, FALSE);
    GiveBackActivation(previouslyActive);
    return result;
}

void CDialog::GiveBackActivation(HWND previouslyActive)
{
    // An owner that another modal window keeps disabled cannot take the input: the window that was active before
    // this dialog opened takes the activation back, so that the keyboard reaches it again.
    const HWND active = ::GetActiveWindow();
    if (previouslyActive && previouslyActive != active && ::IsWindow(previouslyActive) &&
        ::IsWindowEnabled(previouslyActive) && ::IsWindowVisible(previouslyActive) &&
        (!active || !::IsWindowEnabled(active)))
        ::SetActiveWindow(previouslyActive);
}

void CDialog::EndDialog(int result)
{
    if (m_hWnd && m_continueModal)
        m_ending = RecordEnding(m_hWnd);
    EndModalLoop(result);
    if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

CDialog::SEnding CDialog::RecordEnding(HWND dialog)
{
    const HWND owner = ::GetWindow(dialog, GW_OWNER);
    const HWND focus = ::GetFocus();
    return {
        .shown = (::GetWindowLong(dialog, GWL_STYLE) & WS_VISIBLE) != 0,
        .active = ::GetActiveWindow() == dialog,
        .focus = focus && (focus == dialog || ::IsChild(dialog, focus)) ? focus : nullptr,
        .disabledOwner = owner && !::IsWindowEnabled(owner) ? owner : nullptr,
    };
}

bool CDialog::RevokeEndDialog()
{
    if (!m_hWnd || !m_ending)
        return false;
    const SEnding ending = *std::exchange(m_ending, std::nullopt);
    m_modalResult = -1;
    m_continueModal = true;
    // The system gave the owner back its input and the activation as the dialog went.
    if (ending.disabledOwner)
        ::EnableWindow(ending.disabledOwner, FALSE);
    if (ending.shown)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (ending.active)
        ::SetActiveWindow(m_hWnd);
    if (ending.focus && ::IsWindow(ending.focus))
        ::SetFocus(ending.focus);
    return true;
}

void CDialog::BecomeControlOf(CWnd& dialog)
{
    // A child dialog of this style leaves the dialog keys to the dialog that holds it, whose tab order enters it.
    ModifyStyle(WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_MODALFRAME, WS_CHILD | DS_CONTROL);
    ModifyStyleEx(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE, WS_EX_CONTROLPARENT);
    SetParent(&dialog);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    const CWindowWatch watch(*this);
    const CPoint created = GetWindowRect().TopLeft();
    const BOOL focusFirstControl = OnInitDialog();
    if (!watch.IsGone() && m_centreWhenUnmoved && !(GetStyle() & (WS_VISIBLE | WS_CHILD)) &&
        GetWindowRect().TopLeft() == created)
        CenterWindow();
    return focusFirstControl;
}

BOOL CDialog::OnInitDialog()
{
    FillLists(m_hWnd, FindDialogInit());
    if (UpdateData(/*saveAndValidate=*/FALSE))
        return TRUE;
    EndDialog(-1);
    return FALSE;
}

void CDialog::OnOK()
{
    if (UpdateData(/*saveAndValidate=*/TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    const HWND window = m_hWnd;
    const bool ours = IsInput(message->message) && !IsForContainer(*this, *message);
    return CWnd::PreTranslateMessage(message) || (ours && ::IsDialogMessage(window, message));
}

void CDialogEx::SetBackgroundColor(COLORREF colour, BOOL repaint)
{
    m_backgroundColour = colour;
    m_background = colour == CLR_INVALID ? CBrush() : CBrush(colour);
    if (repaint)
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH CDialogEx::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    if (!m_background || (kind != CTLCOLOR_DLG && kind != CTLCOLOR_STATIC && kind != CTLCOLOR_BTN))
        return CDialog::OnCtlColor(dc, control, kind);
    dc->SetBkColor(m_backgroundColour);
    // A control that chooses its own colours still does.
    LRESULT brush = 0;
    return ReflectCurrentMessage(HandleOf(control), &brush) ? reinterpret_cast<HBRUSH>(brush)
                                                            : m_background.GetSafeHandle();
}
