#pragma once

#include <windows.h>

/// Whether `target` is `start` or is met on the way up from it: to a window's owner, or else to its parent.
bool IsWindowInOwnerChain(HWND target, HWND start);
