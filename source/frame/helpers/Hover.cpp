#include "frame/helpers/Hover.h"

namespace
{
bool IsThreadInForeground()
{
    const HWND front = ::GetForegroundWindow();
    return front && ::GetWindowThreadProcessId(front, nullptr) == ::GetCurrentThreadId();
}
} // namespace

void FollowMouseOver(CWnd& window)
{
    // Asked for at every move, as a WM_MOUSELEAVE that did not end the hover ends the request.
    window.TrackMouseLeave();
    if (!window.HasCapture() && IsThreadInForeground())
        window.SetCapture();
}

void StopFollowingMouse(CWnd& window)
{
    if (window.HasCapture())
        ::ReleaseCapture();
}

bool IsMouseGone(const CWnd& window)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect client = window.GetClientRect();
    window.ClientToScreen(&client);
    const HWND under = ::WindowFromPoint(cursor);
    return !client.PtInRect(cursor) || !under || ::GetWindowThreadProcessId(under, nullptr) != ::GetCurrentThreadId();
}
