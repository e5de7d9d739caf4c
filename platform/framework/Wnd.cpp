#include "framework/Wnd.h"

#include <algorithm>

void CWnd::TrackMouseLeave()
{
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&request);
}

bool CWnd::ModifyLong(int index, DWORD remove, DWORD add, UINT flags)
{
    const DWORD before = ::GetWindowLong(m_hWnd, index);
    const DWORD after = (before & ~remove) | add;
    if (!m_hWnd || after == before)
        return false;
    ::SetWindowLong(m_hWnd, index, static_cast<LONG>(after));
    if (flags)
        SetWindowPos(nullptr, CRect(), SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return true;
}

CString CWnd::GetClassName() const
{
    constexpr int kLongestName = 256;
    CString name;
    name.ReleaseBuffer(::GetClassName(m_hWnd, name.GetBuffer(kLongestName), kLongestName));
    return name;
}

CString CWnd::GetWindowText() const
{
    const int length = ::GetWindowTextLength(m_hWnd);
    CString text;
    text.ReleaseBuffer(::GetWindowText(m_hWnd, text.GetBuffer(length), length + 1));
    return text;
}

CString CWnd::GetDlgItemText(int id) const
{
    const CWnd* item = GetDlgItem(id);
    return item ? item->GetWindowText() : CString();
}

void CWnd::SetFont(const CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CRect CWnd::GetClientRect() const
{
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetWindowRect() const
{
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetRectInParent() const
{
    CRect rect = GetWindowRect();
    if (GetStyle() & WS_CHILD)
        GetParent()->ScreenToClient(&rect);
    return rect;
}

CPoint CWnd::GetCursorPosition() const
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    return point;
}

void CWnd::ScreenToClient(RECT* rect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::MapWindowPoints(const CWnd* to, RECT* rect) const
{
    ::MapWindowPoints(m_hWnd, HandleOf(to), reinterpret_cast<POINT*>(rect), 2);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    placement->length = sizeof *placement;
    return ::GetWindowPlacement(m_hWnd, placement);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    return ::SetWindowPlacement(m_hWnd, placement);
}

void CWnd::CenterWindow()
{
    const CWnd* owner = GetWindow(GW_OWNER);
    const bool onOwner = owner && owner->IsWindowVisible() && !::IsIconic(*owner);
    const CRect workArea = GetWorkAreaNear((onOwner ? owner : this)->GetWindowRect());
    const CPoint centre = (onOwner ? owner->GetWindowRect() : workArea).CenterPoint();
    const CSize size = GetWindowRect().Size();
    const int left = std::max(std::min(centre.x - size.cx / 2, workArea.right - size.cx), workArea.left);
    const int top = std::max(std::min(centre.y - size.cy / 2, workArea.bottom - size.cy), workArea.top);
    SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::ActivateTopParent()
{
    const HWND foreground = ::GetForegroundWindow();
    if (!m_hWnd || foreground == m_hWnd || (foreground && ::IsChild(foreground, m_hWnd)))
        return;
    ::SetForegroundWindow(::GetAncestor(m_hWnd, GA_ROOTOWNER));
}

// To the system, no window means every window: hence the tests in the next three.

void CWnd::InvalidateRect(const RECT* rect, BOOL erase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::UpdateWindow()
{
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

void CWnd::RedrawWindow(const RECT* rect, UINT flags)
{
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, rect, nullptr, flags);
}

CRect GetWorkAreaNear(const RECT& rect)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfo(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}
