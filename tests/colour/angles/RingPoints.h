#pragma once

#include "framework/Geometry.h"

#include <cmath>
#include <numbers>

/// The pixel at a counter-clockwise angle from the top of a ring, at a distance from its centre.
inline CPoint RingPoint(CPoint centre, double degrees, int distance)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x - static_cast<int>(std::lround(distance * std::sin(radians))),
            centre.y - static_cast<int>(std::lround(distance * std::cos(radians)))};
}
