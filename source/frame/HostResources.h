// What a host's resource script includes first: the system's definitions, the common controls' class names and
// IDC_STATIC. The package's include folder, which the resource compiler is given with the rest, has it.
#pragma once

#include <windows.h>

#include <commctrl.h>

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
