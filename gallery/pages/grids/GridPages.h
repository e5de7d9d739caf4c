// What the pages with grids share.
#pragma once

#include "gallery/host/Notifications.h"
#include "gridviews/grid/GridView.h"

#include <algorithm>
#include <functional>

/// A grid's wheel and keys are made for rows that run downwards; this turns them sideways for a single row.
template <class Grid>
class TStrip : public Grid
{
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSEWHEEL)
            return this->SendMessage(WM_HSCROLL, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINELEFT : SB_LINERIGHT);
        if (message == WM_KEYDOWN)
        {
            this->SetSelColumns(1);
            this->SetSelRows(this->GetClientRect().Width() / this->GetCellSize().cx);
            wParam = wParam == VK_LEFT ? VK_UP : wParam == VK_RIGHT ? VK_DOWN : wParam;
        }
        return Grid::WindowProc(message, wParam, lParam);
    }
};

/// Makes both as wide as the page, and takes the grid down to its bottom.
inline void StretchStripAndGrid(CWnd& strip, CWnd& grid, CSize page)
{
    const CRect row = strip.GetRectInParent();
    strip.MoveWindow(CRect(row.left, row.top, page.cx, row.bottom));
    grid.MoveWindow(CRect(grid.GetRectInParent().TopLeft(), CPoint(page)));
}

/// The log's line for what a grid with one of these ids sent; empty for anything else.
inline CString DescribeGridNotification(const SNotification& n, std::initializer_list<int> ids,
                                        const std::function<CString(int)>& nameOfCell)
{
    if (std::ranges::count(ids, n.SenderId()) > 0)
        return HIWORD(n.wParam) == GridCommand::kDoubleClick ? L"WM_COMMAND: double click" : L"WM_COMMAND: click";
    if (n.message != WM_GRIDVIEW_NOTIFY)
        return {};

    const CString message = L"WM_GRIDVIEW_NOTIFY: ";
    const int number = static_cast<int>(n.lParam);
    const auto* point = reinterpret_cast<const CPoint*>(n.lParam);
    switch (n.wParam)
    {
    case GridNotify::kSelectedByMouse:
        return message + L"the mouse changed the selection at " + nameOfCell(number);
    case GridNotify::kSelectedByKey:
        return message + L"a key changed the selection at " + nameOfCell(number);
    case GridNotify::kDrag:
        return message + CString::Formatted(L"dragged over cell %d", number);
    case GridNotify::kUnusedKey:
        return message + CString::Formatted(L"key 0x%02X is no move", number);
    case GridNotify::kRightClick:
        return message + CString::Formatted(L"right click at %d, %d", point->x, point->y);
    default:
        return message + L"lost the focus";
    }
}
