// Finding colours in the palettes of images.
#pragma once

#include "framework/Api.h"

#include <windows.h>

#include <span>

/// The index of the first entry that holds exactly the colour, or -1.
VELA_PLATFORM_API int LocateColorInPal(std::span<const RGBQUAD> palette, COLORREF colour);
