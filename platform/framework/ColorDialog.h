#pragma once

#include "framework/Api.h"

#include <windows.h>

/// The system's colour chooser. Only the custom colours that all of its users share are kept here.
class VELA_PLATFORM_API CColorDialog
{
public:
    static constexpr int kCustomColorCount = 16;

    /// The process's custom colours, kCustomColorCount of them, white until someone keeps a colour there. Users
    /// read and write them in place, on the user-interface thread.
    static COLORREF* GetSavedCustomColors();
};
