// What the window that holds a resource picker hands it: the picker is no window, and answers through its holder.
#pragma once

#include "resources/drop/DropListGrid.h"
#include "resources/picker/ResourceSelectHelper.h"

/// Hands the picker a message of the window that holds it: its controls' commands, the grid's questions, the scroll
/// bar, the holder's size and the timer of a download's picture. True when the picker took the message, with `result`
/// for the window procedure; false for one that the holder handles itself.
template <class Picker>
bool RouteToPicker(Picker& picker, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    switch (message)
    {
    case WM_COMMAND:
        return picker.OnCommand(wParam, lParam) != FALSE;
    case WM_GRID_VALID:
        result = picker.OnGridValid(wParam, lParam);
        return true;
    case WM_GRID_DIB:
        result = picker.OnGridDib(wParam, lParam);
        return true;
    case WM_GRID_LABEL:
        result = picker.OnGridLabel(wParam, lParam);
        return true;
    case WM_GRID_TOOLTIP:
        result = picker.OnGridTooltip(wParam, lParam);
        return true;
    case WM_GRID_COUNT:
        result = picker.OnGridCount(wParam, lParam);
        return true;
    case WM_GRID_DETAILS:
        result = picker.OnGridPurchaseType(wParam, lParam);
        return true;
    case WM_UPDATE_NEW_SCROLL:
        picker.UpdateScrollbar(false);
        return true;
    case WM_SIZE:
        picker.OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return true;
    case WM_VSCROLL:
        picker.OnVScroll(LOWORD(wParam), HIWORD(wParam),
                         reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))));
        return true;
    case WM_TIMER:
        picker.OnTimer(wParam);
        return true;
    default:
        return false;
    }
}
