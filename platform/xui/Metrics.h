// The skin's sizes and its font.
#pragma once

#include "framework/Api.h"

/// A size in pixels at 96 dpi, scaled for the screen and rounded. May be called while a library loads.
VELA_PLATFORM_API int XUIScale(int size);
/// True when the skin follows the old themed look, whose frames repaint by erasing the window. This skin never does.
VELA_PLATFORM_API bool IsXP();

/// The face of the skin's text: one that is installed. The string lasts as long as the process.
VELA_PLATFORM_API const wchar_t* GetFontNameXUI();

/// The skin's scaling, by direction: the same as XUIScale.
struct VELA_PLATFORM_API CXUIDPI
{
    static int ScaleX(int size) { return XUIScale(size); }
    static int ScaleY(int size) { return XUIScale(size); }
};
