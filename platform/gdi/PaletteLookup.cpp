/*
 * Walks the palette from the start; a COLORREF with a nonzero top byte matches no entry.
 */
#include "gdi/PaletteLookup.h"

int LocateColorInPal(std::span<const RGBQUAD> palette, COLORREF colour)
{
    for (size_t i = 0; i < palette.size(); ++i)
    {
        const RGBQUAD& entry = palette[i];
        if (RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue) == colour)
            return static_cast<int>(i);
    }
    return -1;
}
