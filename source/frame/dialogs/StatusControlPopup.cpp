#include "frame/dialogs/StatusControlPopup.h"

#include "frame/FrameIds.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Screen.h"
#include "frame/services/HostServices.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"

#include <cfloat>

namespace
{
constexpr int kComplete = 100;
constexpr int kNoPercentage = -1;
constexpr int kMostMessagesPerPump = 20;
constexpr DWORD kAbortCheckPumpPeriodMs = 500;

CStatusControlPopup& OwnerOf(CStatusControl* status)
{
    return *static_cast<CStatusControlPopup*>(status->GetOwner());
}

CComPtr<ITaskbarProgress> Taskbar()
{
    CComPtr<ITaskbarProgress> taskbar;
    AcquireTaskbarProgress(taskbar);
    return taskbar;
}

/// A window gets WM_PAINT only when no other message waits, and the reports take a few messages each: while the work
/// or the input that arrives meanwhile keeps more than that queued, no report would ever reach the painting. So each
/// pump also paints every window of the thread that waits for it, the popup's and the owner's.
void PaintWaitingWindows()
{
    if (!(HIWORD(::GetQueueStatus(QS_PAINT)) & QS_PAINT))
        return;
    const auto paint = [](HWND window, LPARAM) -> BOOL {
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        return TRUE;
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), paint, 0);
}

/// Hiding the label has the dialog erase the old text, also where a skin draws labels without a background.
void ReplaceText(CWnd& label, const wchar_t* text)
{
    label.ShowWindow(SW_HIDE);
    label.SetWindowText(text);
    label.ShowWindow(SW_SHOW);
}
} // namespace

BEGIN_MESSAGE_MAP(CStatusControlPopup, CDialog)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CStatusControlPopup::CStatusControlPopup(CWnd* parent) : CDialog(IDD_PROGRESS_POPUP, parent)
{
    m_status.Reset(/*forgetCallbacks=*/true);
    m_status.SetOwner(this);
    m_status.SetUpdateStatusCallback(UpdateProgressCallback);
    m_status.SetUpdateTextCallback(UpdateStatusTextCallback);
    m_status.SetAbortCheckCallback(AbortCheckCallback);
}

CStatusControlPopup::~CStatusControlPopup()
{
    RestoreParent();
    CDialog::DestroyWindow();
}

void CStatusControlPopup::SetDelay(double seconds, double threshold)
{
    constexpr double kMillisecondsPerSecond = 1000;
    m_delay.milliseconds = static_cast<int>(seconds * kMillisecondsPerSecond);
    m_delay.threshold = static_cast<int>(threshold);
}

void CStatusControlPopup::SetTitle(const wchar_t* title)
{
    m_title = title;
    SetWindowText(m_title);
}

void CStatusControlPopup::OverrideStatusText(const wchar_t* text)
{
    UpdateStatusText(text);
    m_statusTextOverridden = true;
}

int CStatusControlPopup::UpdateProgressCallback(CStatusControl* status)
{
    return OwnerOf(status).UpdateProgress();
}

void CStatusControlPopup::UpdateStatusTextCallback(CStatusControl* status, const wchar_t* text)
{
    OwnerOf(status).UpdateStatusText(text);
}

int CStatusControlPopup::AbortCheckCallback(CStatusControl* status)
{
    return OwnerOf(status).AbortCheck();
}

void CStatusControlPopup::UpdateStatusText(const wchar_t* text)
{
    if (m_statusTextOverridden)
        return;
    m_statusText = text;
    SetDlgItemText(IDC_PROGRESS_STATUS, m_statusText);
}

int CStatusControlPopup::UpdateProgress()
{
    // The work may have left the floating-point unit in a mode that drawing does not expect.
    ::_fpreset();
    if (m_aborted)
        return PassOnAbort();
    const int percentage = m_status.GetCurrentStatusLocation();
    if (!m_hWnd && IsDue(percentage))
        Appear();
    if (!m_hWnd)
        return 0;
    if (percentage != m_shownPercentage && percentage <= kComplete)
        ShowPercentage(percentage);
    PumpMessages();
    return PassOnAbort();
}

int CStatusControlPopup::AbortCheck()
{
    if (m_hWnd && ::GetTickCount() - m_lastPumpTime > kAbortCheckPumpPeriodMs)
        PumpMessages();
    return PassOnAbort();
}

int CStatusControlPopup::PassOnAbort()
{
    if (m_aborted)
        m_status.SetAbortRequested(true);
    return m_aborted;
}

bool CStatusControlPopup::IsDue(int percentage) const
{
    // The popup would break off the drag, of a slider perhaps, that started the work.
    return (!m_delayEnabled || m_delay.IsOver(::GetTickCount() - m_startTime, percentage)) && !IsPrimaryButtonDown();
}

void CStatusControlPopup::Appear()
{
    if (!Create(m_pParentWnd))
        return;
    if (const CWnd* parent = GetParent())
    {
        const CRect rect = GetWindowRect();
        MoveWindow(rect + (parent->GetWindowRect().CenterPoint() - rect.CenterPoint()));
    }
    ShowWindow(SW_SHOW);
}

BOOL CStatusControlPopup::Create(CWnd* parent)
{
    // A second call would find the parent disabled, by this popup, and so would never enable it again.
    if (m_hWnd)
        return FALSE;
    if (parent)
        m_pParentWnd = parent;
    DisableParent();
    if (const CTeskResourceManager resources(kControlsModule); !CDialog::Create(IDD_PROGRESS_POPUP, m_pParentWnd))
    {
        RestoreParent();
        return FALSE;
    }
    if (m_cancelHidden)
        RemoveCancel();
    if (!m_title.IsEmpty())
        SetWindowText(m_title);
    SetDlgItemText(IDC_PROGRESS_STATUS, m_statusText);
    m_shownPercentage = kNoPercentage;
    return TRUE;
}

void CStatusControlPopup::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_PROGRESS_BAR, m_bar);
}

void CStatusControlPopup::RemoveCancel()
{
    ModifyStyle(WS_SYSMENU, 0);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (!cancel)
        return;
    cancel->ShowWindow(SW_HIDE);
    CRect rect = GetWindowRect();
    rect.bottom -= cancel->GetWindowRect().bottom - m_bar.GetWindowRect().bottom;
    MoveWindow(rect);
}

void CStatusControlPopup::ShowPercentage(int percentage)
{
    if (const auto taskbar = Taskbar())
        taskbar->SetProgress(HandleOf(AfxGetMainWnd()), percentage, kComplete);
    m_bar.SetPos(percentage);
    if (CWnd* label = GetDlgItem(IDC_PROGRESS_PERCENTAGE))
    {
        if (percentage < m_shownPercentage)
            ReplaceText(*label, L"");
        ReplaceText(*label, CString::Formatted(LoadControlsString(IDS_PROGRESS_PERCENTAGE), percentage));
    }
    m_shownPercentage = percentage;
}

void CStatusControlPopup::PumpMessages()
{
    MSG message;
    for (int count = 0; count < kMostMessagesPerPump && ::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE); ++count)
    {
        if (message.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!PreTranslateMessage(&message))
        {
            ::TranslateMessage(&message);
            ::DispatchMessage(&message);
        }
        ::Sleep(0);
    }
    PaintWaitingWindows();
    m_lastPumpTime = ::GetTickCount();
}

void CStatusControlPopup::OnClose()
{
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(FALSE);
    if (!m_cancelHidden)
        m_aborted = true;
}

void CStatusControlPopup::OnDestroy()
{
    RestoreParent();
    CDialog::OnDestroy();
}

/// The system's loop for moving a window would hold up the work, which pumps the messages, until the drag ends; and
/// a press of another button in that loop can open the system menu, which takes the release that would end it. So
/// the popup follows the mouse itself, from the messages that the work pumps.
void CStatusControlPopup::OnNcLButtonDown(UINT hit, CPoint point)
{
    if (hit != HTCAPTION)
    {
        Default();
        return;
    }
    const CRect start = GetWindowRect();
    m_captionDrag = SCaptionDrag{start, point - start.TopLeft()};
    SetCapture();
}

void CStatusControlPopup::OnMouseMove(UINT, CPoint point)
{
    if (!m_captionDrag)
    {
        Default();
        return;
    }
    ClientToScreen(&point);
    const CPoint corner = point - m_captionDrag->grip;
    SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CStatusControlPopup::OnLButtonUp(UINT, CPoint)
{
    if (m_captionDrag)
        EndCaptionDrag();
    else
        Default();
}

void CStatusControlPopup::OnCaptureChanged(CWnd*)
{
    m_captionDrag.reset();
    Default();
}

void CStatusControlPopup::EndCaptionDrag()
{
    m_captionDrag.reset();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL CStatusControlPopup::PreTranslateMessage(MSG* message)
{
    if (m_captionDrag && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
    {
        // As in the system's loop, Escape puts the popup back; it does not stop the work.
        MoveWindow(m_captionDrag->start);
        EndCaptionDrag();
        return TRUE;
    }
    // The other buttons wait until the drag is over.
    if (m_captionDrag && message->message >= WM_RBUTTONDOWN && message->message <= WM_MBUTTONDBLCLK)
        return TRUE;
    return CDialog::PreTranslateMessage(message);
}

void CStatusControlPopup::DisableParent()
{
    m_parentWindow = HandleOf(m_pParentWnd);
    m_focusToRestore = ::GetFocus();
    // A parent that someone else has disabled, such as an outer popup, is theirs to enable.
    m_parentDisabled = m_parentWindow && ::IsWindowEnabled(m_parentWindow);
    if (m_parentDisabled)
        ::EnableWindow(m_parentWindow, FALSE);
}

void CStatusControlPopup::RestoreParent()
{
    if (const auto taskbar = Taskbar())
        taskbar->EndProgress(HandleOf(AfxGetMainWnd()), /*state=*/0);
    if (std::exchange(m_parentDisabled, false))
    {
        ::EnableWindow(m_parentWindow, TRUE);
        if (::IsWindow(m_focusToRestore))
            ::SetFocus(m_focusToRestore);
    }
    if (m_hWnd && ::IsWindow(m_parentWindow) && ::GetForegroundWindow() == m_hWnd)
        ::SetForegroundWindow(m_parentWindow);
}
