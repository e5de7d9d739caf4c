#pragma once

#include <windows.h>

/// For PreTranslateMessage: hands a key to its window before a dialog or an accelerator can take it. Returns TRUE.
inline BOOL DeliverAtOnce(const MSG& message)
{
    ::TranslateMessage(&message);
    ::DispatchMessage(&message);
    return TRUE;
}
