#include "frame/helpers/Pixels.h"

#include <commctrl.h>

#include <iterator>

HBITMAP LoadSysColorMappedBitmap(HINSTANCE module, UINT id, const ColourLookup& colours)
{
    COLORMAP replacements[] = {
        {kWhite, colours(COLOR_WINDOW)},     {kHighlightGrey, colours(COLOR_BTNHIGHLIGHT)},
        {kFaceGrey, colours(COLOR_BTNFACE)}, {kShadowGrey, colours(COLOR_BTNSHADOW)},
        {kBlack, colours(COLOR_BTNTEXT)},
    };
    return ::CreateMappedBitmap(module, id, /*flags=*/0, replacements, static_cast<int>(std::size(replacements)));
}
