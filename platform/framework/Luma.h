// Private to the framework: the brightness of a pixel, for greying pictures.
#pragma once

#include <windows.h>

/// The grey of the same brightness, by the weights of the television standard.
inline BYTE Luma(const RGBQUAD& pixel)
{
    return static_cast<BYTE>((77 * pixel.rgbRed + 150 * pixel.rgbGreen + 29 * pixel.rgbBlue) / 256);
}
