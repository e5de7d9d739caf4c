#include "xui/ScrollBar.h"

IMPLEMENT_DYNAMIC(CSKScrollBar, CSystemControl)

BOOL CSKScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(L"SCROLLBAR", nullptr, style, rect, parent, id);
}

BOOL CSKScrollBar::GetScrollInfo(SCROLLINFO* info) const
{
    info->cbSize = sizeof(SCROLLINFO);
    return m_hWnd && ::GetScrollInfo(m_hWnd, SB_CTL, info);
}

int CSKScrollBar::SetScrollInfo(const SCROLLINFO* info, BOOL redraw)
{
    if (!m_hWnd)
        return 0;
    SCROLLINFO copy = *info;
    copy.cbSize = sizeof(SCROLLINFO);
    return ::SetScrollInfo(m_hWnd, SB_CTL, &copy, redraw);
}

int CSKScrollBar::GetScrollPos() const
{
    return m_hWnd ? ::GetScrollPos(m_hWnd, SB_CTL) : 0;
}

int CSKScrollBar::SetScrollPos(int position, BOOL redraw)
{
    return m_hWnd ? ::SetScrollPos(m_hWnd, SB_CTL, position, redraw) : 0;
}

void CSKScrollBar::GetScrollRange(int* minimum, int* maximum) const
{
    *minimum = *maximum = 0;
    if (m_hWnd)
        ::GetScrollRange(m_hWnd, SB_CTL, minimum, maximum);
}

void CSKScrollBar::SetScrollRange(int minimum, int maximum, BOOL redraw)
{
    if (m_hWnd)
        ::SetScrollRange(m_hWnd, SB_CTL, minimum, maximum, redraw);
}

int CSKScrollBar::GetScrollLimit() const
{
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE);
    if (!GetScrollInfo(&info))
        return 0;
    return info.nPage > 0 ? info.nMax - static_cast<int>(info.nPage) + 1 : info.nMax;
}

BOOL CSKScrollBar::EnableScrollBar(UINT arrows)
{
    return m_hWnd && ::EnableScrollBar(m_hWnd, SB_CTL, arrows);
}

void CSKScrollBar::SetBackgroundColor(COLORREF colour)
{
    m_background = colour;
    InvalidateRect(nullptr);
}
