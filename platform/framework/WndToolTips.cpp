// The thread's shared tool tip, which holds one tool at a time: the one under the mouse.
#include "framework/Wnd.h"

#include "framework/ThreadState.h"

namespace
{
bool IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

void ReplaceSharedTool(SThreadState& thread, INT_PTR hit, const TOOLINFO& tool)
{
    if (thread.sharedToolHit != -1)
        thread.sharedToolTip.SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&thread.sharedTool));
    thread.sharedToolHit = hit;
    thread.sharedTool = tool;
    if (hit != -1)
        thread.sharedToolTip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
}
} // namespace

CToolTipCtrl* AfxGetSharedToolTip()
{
    CToolTipCtrl& tip = ThreadState().sharedToolTip;
    return tip.m_hWnd ? &tip : nullptr;
}

BOOL CWnd::EnableToolTips(BOOL enable)
{
    m_toolTipsEnabled = enable;
    SThreadState& thread = ThreadState();
    if (m_hWnd && thread.sharedTool.hwnd == m_hWnd)
        ReplaceSharedTool(thread, -1, {});
    return !enable || AfxGetSharedToolTip() || thread.sharedToolTip.Create(nullptr, TTS_ALWAYSTIP);
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* tool) const
{
    const HWND child = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
    if (!child || child == m_hWnd)
        return -1;
    tool->uFlags |= TTF_IDISHWND;
    tool->hwnd = m_hWnd;
    tool->uId = reinterpret_cast<UINT_PTR>(child);
    tool->lpszText = LPSTR_TEXTCALLBACK;
    return LOWORD(::GetDlgCtrlID(child));
}

BOOL CWnd::PreTranslateMessage(MSG* message)
{
    if (m_toolTipsEnabled && AfxGetSharedToolTip())
        RelayToSharedToolTip(*message);
    return FALSE;
}

void CWnd::RelayToSharedToolTip(const MSG& message)
{
    SThreadState& thread = ThreadState();
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
        thread.sharedToolTip.SendMessage(TTM_POP);
    if (!IsMouseMessage(message.message))
        return;
    // The innermost window with tool tips answers for the point.
    for (HWND inner = message.hwnd; inner && inner != m_hWnd; inner = ::GetParent(inner))
    {
        if (const CWnd* object = FromHandlePermanent(inner); object && object->m_toolTipsEnabled)
            return;
    }

    CPoint point = message.pt;
    ScreenToClient(&point);
    TOOLINFO tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    const INT_PTR hit = OnToolHitTest(point, &tool);
    if (hit != thread.sharedToolHit || tool.hwnd != thread.sharedTool.hwnd || tool.uId != thread.sharedTool.uId)
        ReplaceSharedTool(thread, hit, tool);
    thread.sharedToolTip.RelayEvent(&message);
}
