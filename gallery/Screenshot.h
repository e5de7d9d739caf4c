#pragma once

#include "framework/Geometry.h"

/// Writes a part of the screen to a PNG file.
bool SaveScreenshot(const CRect& area, const wchar_t* path);
