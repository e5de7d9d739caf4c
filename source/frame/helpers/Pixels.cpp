#include "frame/helpers/Pixels.h"

#include <commctrl.h>

#include <iterator>

HBITMAP LoadSysColorMappedBitmap(HINSTANCE module, UINT id, const ColourLookup& colours)
{
    COLORMAP replacements[] = {
        {RGB(0xFF, 0xFF, 0xFF), colours(COLOR_WINDOW)},  {RGB(0xDF, 0xDF, 0xDF), colours(COLOR_BTNHIGHLIGHT)},
        {RGB(0xC0, 0xC0, 0xC0), colours(COLOR_BTNFACE)}, {RGB(0x80, 0x80, 0x80), colours(COLOR_BTNSHADOW)},
        {RGB(0x00, 0x00, 0x00), colours(COLOR_BTNTEXT)},
    };
    return ::CreateMappedBitmap(module, id, /*flags=*/0, replacements, static_cast<int>(std::size(replacements)));
}
