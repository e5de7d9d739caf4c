#pragma once

#include <windows.h>

/// Marks what VelaPlatform.dll exports.
#ifdef VELA_BUILDING_PLATFORM
#define VELA_PLATFORM_API __declspec(dllexport)
#else
#define VELA_PLATFORM_API __declspec(dllimport)
#endif
