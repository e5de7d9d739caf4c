#include "resources/drop/TeskDropDialog.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/OwnerChain.h"
#include "framework/DeviceContext.h"
#include "framework/DialogTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "framework/Scope.h"
#include "framework/WinApp.h"
#include "framework/bars/StatusBar.h"
#include "resources/drop/DropPlacement.h"
#include "resources/drop/TeskDropButton.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr UINT kCloseDelayMs = 500;
/// The room that a status strip takes under the controls.
constexpr int kStatusStripHeight = 25;
/// The frame that the dialog draws around its client area.
constexpr int kFrameWidth = 3;
constexpr int kClassNameLength = 512;

/// What all drop dialogs of the user-interface thread share.
struct SShownDialogs
{
    /// In the order in which they were shown.
    std::vector<CTeskDropDialog*> dialogs;
    CUniqueHook hook;
    bool appActive = false;
};

SShownDialogs& Shown()
{
    static SShownDialogs shown;
    return shown;
}

bool IsShown(const CTeskDropDialog* dialog)
{
    return std::ranges::find(Shown().dialogs, dialog) != Shown().dialogs.end();
}

bool IsPress(WPARAM message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

bool IsRelease(WPARAM message)
{
    switch (message)
    {
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONUP:
        return true;
    default:
        return false;
    }
}

/// The list of a combo box inside a dialog is a pop-up of its own, which a press in it must not close.
bool IsComboList(HWND window)
{
    wchar_t name[kClassNameLength + 1] = {};
    ::GetClassNameW(window, name, kClassNameLength);
    return CString(name).CompareNoCase(L"ComboLBox") == 0;
}

/// A status bar of either kind that the main window holds, or null.
CStatusBarPanes* FindStatusBar()
{
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->GetSafeHwnd())
        return nullptr;
    struct SSearch
    {
        CStatusBarPanes* found = nullptr;
    } search;
    ::EnumChildWindows(
        *main,
        [](HWND child, LPARAM context) -> BOOL {
            if (::GetDlgCtrlID(child) != static_cast<int>(AFX_IDW_STATUS_BAR))
                return TRUE;
            CWnd* bar = CWnd::FromHandlePermanent(child);
            if (!bar || !(bar->IsKindOf(RUNTIME_CLASS(CMFCStatusBar)) || bar->IsKindOf(RUNTIME_CLASS(CStatusBar))))
                return TRUE;
            reinterpret_cast<SSearch*>(context)->found = static_cast<CStatusBarPanes*>(bar);
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}
} // namespace

IMPLEMENT_DYNAMIC(CTeskDropDialog, CDialog)

BEGIN_MESSAGE_MAP(CTeskDropDialog, CDialog)
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_TIMER()
    ON_WM_NCDESTROY()
    ON_MESSAGE(WM_ACTIVATEAPP, &CTeskDropDialog::OnActivateApp)
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_FLOATSTATUS, &CTeskDropDialog::OnFloatStatus)
END_MESSAGE_MAP()

CTeskDropDialog::CTeskDropDialog() = default;

CTeskDropDialog::~CTeskDropDialog()
{
    // While the whole object is there, so that its own handlers let go of the hook and store the size.
    if (GetSafeHwnd())
        DestroyWindow();
}

int CTeskDropDialog::Create(UINT templateId, CWnd* parent, const wchar_t* section, int unused, int statusStrip,
                            bool systemFont)
{
    return Create(MAKEINTRESOURCE(templateId), parent, section, unused, statusStrip, systemFont);
}

int CTeskDropDialog::Create(const wchar_t* templateName, CWnd* parent, const wchar_t* section, int, int statusStrip,
                            bool systemFont)
{
    m_profileSection = section ? section : L"";
    {
        const CTeskResourceManager resources(kControlsModule);
        const auto bytes = AfxLoadResource(templateName, RT_DIALOG);
        if (bytes.empty())
            return FALSE;
        CDialogTemplate dialogTemplate(reinterpret_cast<const DLGTEMPLATE*>(bytes.data()));
        if (systemFont)
            dialogTemplate.SetSystemFont();
        m_lpszTemplateName = templateName;
        if (!CreateIndirect(dialogTemplate.Get(), parent))
            return FALSE;
    }

    ModifyStyleEx(WS_EX_APPWINDOW, 0);
    EnableToolTips();
    CRect rect = GetWindowRect();
    const int strip = statusStrip ? kStatusStripHeight : 0;
    if (GetStyle() & WS_THICKFRAME)
    {
        const CSize minimum = GetMinimumSize();
        const CWinApp* app = AfxGetApp();
        int width = app ? app->GetProfileInt(m_profileSection, L"cx", rect.Width()) : rect.Width();
        int height = app ? app->GetProfileInt(m_profileSection, L"cy", rect.Height() + strip) : rect.Height() + strip;
        if (minimum.cx && width < minimum.cx)
            width = rect.Width();
        if (minimum.cy && height < minimum.cy)
            height = rect.Height() + strip;
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
    }
    else
    {
        rect.bottom += strip;
        rect.InflateRect(kFrameWidth, kFrameWidth);
    }
    SetWindowPos(nullptr, rect, SWP_NOZORDER | SWP_NOACTIVATE);
    AddControlToolTips(this);
    return TRUE;
}

int CTeskDropDialog::IsLocked() const
{
    return m_lockOverride || (m_lockCheck.GetSafeHwnd() && m_lockCheck.GetCheck() == BST_CHECKED);
}

CTeskDropDialog* CTeskDropDialog::GetActiveDropDialog()
{
    return Shown().dialogs.empty() ? nullptr : Shown().dialogs.front();
}

CSize CTeskDropDialog::GetMinimumSize()
{
    return {};
}

BOOL CTeskDropDialog::PreTranslateMessage(MSG* message)
{
    if (m_toolTips.GetSafeHwnd())
        m_toolTips.RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

CRect CTeskDropDialog::CalcShowLocation()
{
    const CWnd* owner = GetOwner();
    const CRect button = owner ? owner->GetWindowRect() : GetWindowRect();
    const SDropPlacement placed = PlaceDropDialog(GetWindowRect().Size(), button, GetWorkAreaNear(button),
                                                  GetMinimumSize(), m_defaultLocation, m_menuStyleBorders);
    m_buttonLocation = placed.buttonLocation;
    return placed.rect;
}

void CTeskDropDialog::DisableMouseHook()
{
    SShownDialogs& shown = Shown();
    std::erase(shown.dialogs, this);
    if (shown.dialogs.empty())
        shown.hook.reset();
    m_hookFired = false;
}

LRESULT CALLBACK CTeskDropDialog::MouseProcHook(int code, WPARAM message, LPARAM hook)
{
    if (code < 0 || !(IsPress(message) || IsRelease(message)))
        return ::CallNextHookEx(nullptr, code, message, hook);
    const HWND target = reinterpret_cast<const MOUSEHOOKSTRUCT*>(hook)->hwnd;
    // A dialog may be hidden, destroyed or shown while its owner is told: work on a copy, and ask the list again.
    const std::vector<CTeskDropDialog*> dialogs = Shown().dialogs;

    if (IsRelease(message))
    {
        std::vector<CTeskDropDialog*> dismissed;
        for (CTeskDropDialog* dialog : dialogs)
            if (std::exchange(dialog->m_hookFired, false))
                dismissed.push_back(dialog);
        if (dismissed.empty())
            return ::CallNextHookEx(nullptr, code, message, hook);
        for (CTeskDropDialog* dialog : dismissed)
            if (IsShown(dialog))
                dialog->DisableMouseHook();
        return 1;
    }

    if (IsComboList(target))
        return ::CallNextHookEx(nullptr, code, message, hook);
    bool passOn = false;
    bool anyOnScreen = false;
    for (CTeskDropDialog* dialog : dialogs)
    {
        // A dialog that its frame hid with WM_FLOATSTATUS heard no WM_SHOWWINDOW and is still listed: a press
        // outside it closes nothing, and must reach its target.
        if (!IsShown(dialog) || !dialog->IsWindowVisible())
            continue;
        anyOnScreen = true;
        if (dialog->m_hookFired)
            continue;
        if (IsWindowInOwnerChain(*dialog, target))
            passOn = true;
        else if (dialog->IsWindowEnabled())
            dialog->Dismiss();
    }
    return passOn || !anyOnScreen ? ::CallNextHookEx(nullptr, code, message, hook) : 1;
}

void CTeskDropDialog::Dismiss()
{
    m_hookFired = true;
    TellOwnerOfDismissal();
}

void CTeskDropDialog::TellOwnerOfDismissal()
{
    CWnd* owner = GetOwner();
    const HWND ownerHandle = HandleOf(owner);
    const int ownerId = owner ? owner->GetDlgCtrlID() : 0;
    const CWindowWatch watch(*this);
    if (owner)
        owner->SendMessage(WM_HIDE_DROP_DLG, 1, 0);
    if (!watch.IsGone())
        SendMessage(WM_COMMAND, MAKEWPARAM(ownerId, DDN_DISMISSED), reinterpret_cast<LPARAM>(ownerHandle));
}

void CTeskDropDialog::UpdateStatusBar(CWnd* control)
{
    CString text;
    if (control)
    {
        const CTeskResourceManager resources(kControlsModule);
        text.LoadString(control->GetDlgCtrlID());
    }
    CStatusBarPanes* bar = FindStatusBar();
    if (!bar)
        return;
    if (const int lineFeed = text.Find(L'\n'); lineFeed > 0)
        text = text.Left(lineFeed);
    else if (text.IsEmpty())
    {
        const CTeskResourceManager resources(kControlsModule);
        text.LoadString(AFX_IDS_IDLEMESSAGE);
    }
    if (text == m_lastStatusText)
        return;
    bar->SetPaneText(0, text, /*update=*/TRUE);
    m_lastStatusText = text;
}

BOOL CTeskDropDialog::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (hitTest == HTCLIENT && message == WM_MOUSEMOVE)
        UpdateStatusBar(window);
    if ((GetStyle() & WS_THICKFRAME) && hitTest == HTSIZE)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_SIZENWSE));
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}

void CTeskDropDialog::OnDestroy()
{
    // Without a section of its own the dialog keeps its size in the profile's own entries, where Create reads it.
    if (CWinApp* app = AfxGetApp())
    {
        const CRect rect = GetWindowRect();
        app->WriteProfileInt(m_profileSection, L"cx", rect.Width());
        app->WriteProfileInt(m_profileSection, L"cy", rect.Height());
        app->WriteProfileInt(m_profileSection, L"LockOpen", IsLocked());
    }
    DisableMouseHook();
    Default();
}

BOOL CTeskDropDialog::OnEraseBkgnd(CDC* dc)
{
    CRect clip;
    if (::GetClipBox(*dc, &clip) == NULLREGION)
        return FALSE;
    const auto brush = dc->SelectObject(::GetSysColorBrush(COLOR_3DFACE));
    dc->PatBlt(clip, PATCOPY);
    return TRUE;
}

void CTeskDropDialog::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rect = GetWindowRect();
    rect.OffsetRect(-rect.TopLeft());
    const CSize whole = rect.Size();
    const auto& colours = CTeskDropButton::GetFrameColours();
    const auto ring = [&](COLORREF topLeft, COLORREF bottomRight) {
        dc.Draw3dRect(rect, topLeft, bottomRight);
        rect.DeflateRect(1, 1);
    };
    if (m_menuStyleBorders)
    {
        ring(colours.darkShadow, colours.darkShadow);
        ring(colours.face, colours.face);
        ring(colours.face, colours.face);
        return;
    }
    ring(colours.highlight, colours.darkShadow);
    ring(colours.light, colours.shadow);
    dc.Draw3dRect(rect, colours.face, colours.face);
    if (m_buttonLocation == 0)
        return;

    // Opens the frame where it lies against the button, so that the two look like one piece.
    const CWnd* owner = GetOwner();
    const int buttonWidth = owner ? owner->GetClientRect().Width() : 0;
    const int left = m_buttonLocation & kLeftAligned ? 1 : rect.Width() - buttonWidth + 4;
    const int firstRow = m_buttonLocation & kPlacedBelow ? 0 : whole.cy - 2;
    for (const int row : {firstRow, firstRow + 1})
        dc.DrawLines({{left, row}, {left + buttonWidth - 1, row}}, colours.face);
}

LRESULT CTeskDropDialog::OnNcHitTest(CPoint)
{
    return HitTestAgainstButton(Default(), m_buttonLocation);
}

void CTeskDropDialog::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* sizes)
{
    ::InflateRect(&sizes->rgrc[0], -kFrameWidth, -kFrameWidth);
}

void CTeskDropDialog::OnShowWindow(BOOL show, UINT)
{
    Default();
    if (!show)
    {
        StopCloseTimer();
        m_buttonLocation = 0;
        if (!m_hookFired)
            DisableMouseHook();
        return;
    }
    ModifyStyle(WS_CAPTION, 0);
    MoveWindow(CalcShowLocation(), /*repaint=*/TRUE);
    StopCloseTimer();
    m_closeTimer.Start(m_hWnd, kCloseDelayMs);
    m_lockOverride = 0;
    SShownDialogs& shown = Shown();
    if (!shown.hook)
        shown.hook.reset(::SetWindowsHookExW(WH_MOUSE, MouseProcHook, nullptr, ::GetCurrentThreadId()));
    if (!IsShown(this))
        shown.dialogs.push_back(this);
}

void CTeskDropDialog::StopCloseTimer()
{
    m_closeTimer.Stop();
}

void CTeskDropDialog::OnTimer(UINT_PTR)
{
    if (IsLocked() || !IsWindowEnabled())
        return;
    if (const HWND focus = ::GetFocus(); focus && IsWindowInOwnerChain(m_hWnd, focus))
        return;
    const CWindowWatch watch(*this);
    TellOwnerOfDismissal();
    if (!watch.IsGone())
        StopCloseTimer();
}

void CTeskDropDialog::OnNcDestroy()
{
    CDialog::OnNcDestroy();
}

LRESULT CTeskDropDialog::OnActivateApp(WPARAM active, LPARAM)
{
    const LRESULT result = Default();
    SShownDialogs& shown = Shown();
    if (!active)
    {
        shown.appActive = false;
        return result;
    }
    if (shown.appActive)
        return result;
    // Making the view active again gives it back the focus that the application had before it was left.
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd()))
    {
        if (CFrameWnd* active = frame->MDIGetActive())
        {
            CWnd* view = active->GetActiveView();
            active->SetActiveView(nullptr, FALSE);
            active->SetActiveView(view, TRUE);
        }
    }
    shown.appActive = true;
    return result;
}

int CTeskDropDialog::OnMouseActivate(CWnd*, UINT, UINT)
{
    ActivateTopParent();
    return static_cast<int>(Default());
}

LRESULT CTeskDropDialog::OnFloatStatus(WPARAM flags, LPARAM)
{
    constexpr UINT kQuietly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (flags & (FS_SHOW | FS_HIDE))
        SetWindowPos(nullptr, 0, 0, 0, 0, kQuietly | (flags & FS_HIDE ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
    if (flags & (FS_ENABLE | FS_DISABLE))
        EnableWindow((flags & FS_ENABLE) != 0);
    if ((flags & (FS_ACTIVATE | FS_DEACTIVATE)) && (GetStyle() & MFS_SYNCACTIVE))
    {
        ModifyStyle(MFS_SYNCACTIVE, 0);
        SendMessage(WM_NCACTIVATE, (flags & FS_ACTIVATE) != 0);
        ModifyStyle(0, MFS_SYNCACTIVE);
    }
    return flags & FS_SYNCACTIVE ? 1 : 0;
}
