#pragma once

#include "framework/Api.h"

/// The application's keyboard settings that windows follow.
class VELA_PLATFORM_API CKeyboardManager
{
public:
    /// Whether mnemonics are underlined at all times, rather than once Alt is pressed. Windows shown afterwards
    /// follow it.
    static void ShowAllAccelerators(BOOL show = TRUE);
    static bool IsShowAllAccelerators();
};
