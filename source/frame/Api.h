#pragma once

#include <windows.h>

/// Marks what VelaControls.dll exports.
#ifdef VELA_BUILDING_CONTROLS
#define VELA_CONTROLS_API __declspec(dllexport)
#else
#define VELA_CONTROLS_API __declspec(dllimport)
#endif
