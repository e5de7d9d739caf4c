/*
 * Finds which part of a dialog is left for it to paint by subtracting the rectangle of each
 * visible direct child from a region, with group boxes counted as background.
 */
#include "preview/dialog/ControlsArea.h"

#include "framework/Scope.h"

#include <cwchar>
#include <iterator>

bool IsGroupBox(HWND window)
{
    wchar_t kind[16] = {};
    // Push buttons and check boxes share the class "Button", so the type bits of the style decide.
    return ::GetClassNameW(window, kind, static_cast<int>(std::size(kind))) && _wcsicmp(kind, L"Button") == 0 &&
           (static_cast<UINT>(::GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK) == BS_GROUPBOX;
}

void CutOutControls(HWND dialog, HRGN region)
{
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (!::IsWindowVisible(child) || IsGroupBox(child))
            continue;
        RECT rect{};
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        // CombineRgn copies the shape, so the hole can be freed on each pass.
        const TUniqueHandle<HGDIOBJ, ::DeleteObject> hole(::CreateRectRgnIndirect(&rect));
        ::CombineRgn(region, region, static_cast<HRGN>(hole.get()), RGN_DIFF);
    }
}
