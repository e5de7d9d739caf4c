/*
 * Keeps one shared table of custom colours in a function-local static, filled on the first call.
 */
#include "framework/ColorDialog.h"

#include <algorithm>
#include <array>

COLORREF* CColorDialog::GetSavedCustomColors()
{
    static std::array<COLORREF, kCustomColorCount> colours = [] {
        std::array<COLORREF, kCustomColorCount> white{};
        white.fill(RGB(255, 255, 255));
        return white;
    }();
    return colours.data();
}
