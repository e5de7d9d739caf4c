#pragma once

#include "gdi/canvas/Outline.h"

#include <functional>

/// A run of pixels in one row, all covered to the same degree.
struct SSpan
{
    int y;
    int left;
    int right;
    /// From 1 to 255.
    BYTE coverage;
};

/// Finds how much of each pixel's square lies inside an outline, whose lines all count as closed, by the winding
/// rule. The area is exact, except in a pixel where the outline crosses itself. Spans come from the top down, within
/// (0, 0) to `size`. False, with no spans, when a coordinate is not a number or out of all proportion.
VELA_PLATFORM_API bool Rasterise(const Outline& outline, SIZE size, const std::function<void(const SSpan&)>& paint);
