#include "frame/helpers/Pixels.h"

#include <commctrl.h>

#include <iterator>

HBITMAP LoadSysColorMappedBitmap(HINSTANCE module, UINT id)
{
    COLORMAP replacements[] = {
        {RGB(0xFF, 0xFF, 0xFF), ::GetSysColor(COLOR_WINDOW)},
        {RGB(0xDF, 0xDF, 0xDF), ::GetSysColor(COLOR_BTNHIGHLIGHT)},
        {RGB(0xC0, 0xC0, 0xC0), ::GetSysColor(COLOR_BTNFACE)},
        {RGB(0x80, 0x80, 0x80), ::GetSysColor(COLOR_BTNSHADOW)},
        {RGB(0x00, 0x00, 0x00), ::GetSysColor(COLOR_BTNTEXT)},
    };
    return ::CreateMappedBitmap(module, id, /*flags=*/0, replacements, static_cast<int>(std::size(replacements)));
}
