/*
 * Implements frames that delete themselves along with their window and keep track of an active
 * view or document frame. When the frame that goes is the application's main window, the message
 * loop is told to end too.
 */
#include "framework/FrameWnd.h"

#include "framework/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)

BOOL CFrameWnd::Create(const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect, CWnd* owner,
                       DWORD exStyle)
{
    const CString name = className ? CString(className)
                                   : AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                                         ::GetSysColorBrush(COLOR_BTNFACE));
    return CreateEx(exStyle, name, title, style, rect, owner, 0);
}

void CFrameWnd::PostNcDestroy()
{
    if (AfxGetMainWnd() == this)
    {
        // Cleared before the deletion below, or the application would keep a pointer to a deleted
        // frame.
        AfxGetApp()->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    delete this;
}

void CFrameWnd::RecalcLayout(BOOL notify)
{
    if (!notify || !GetSafeHwnd())
        return;
    const CRect client = GetClientRect();
    // The size is the present one; the message is sent so that its handlers lay out again.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

void CFrameWnd::SetActiveView(CWnd* view, BOOL notify)
{
    // Kept as a handle, so that GetActiveView can notice with IsWindow that the view has been
    // destroyed.
    m_activeView = HandleOf(view);
    if (notify && view)
        view->SetFocus();
}

CFrameWnd* CMDIFrameWnd::MDIGetActive() const
{
    if (!m_hWndMDIClient)
        return nullptr;
    const auto active = reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    CWnd* frame = FromHandlePermanent(active);
    return frame && frame->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(frame) : nullptr;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CFrameWnd* active = MDIGetActive();
    return active ? active : this;
}
