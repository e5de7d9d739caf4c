// Distances, margins and fitted rectangles.
#pragma once

#include "framework/Geometry.h"

constexpr CRect Inflated(CRect rect, int margin)
{
    rect.InflateRect(margin, margin);
    return rect;
}

constexpr CRect Deflated(const CRect& rect, int margin)
{
    return Inflated(rect, -margin);
}

double PointLength(POINT vector);

/// The distance from a point to the segment from `a` to `b`. A segment without length is infinitely far away, so
/// that no hit test finds it.
double PointToSegmentDistance(POINT point, POINT a, POINT b);

/// The largest rectangle of the picture's shape that fits the room, and at least 1 by 1. It is centred as though the
/// room began at (0, 0).
CRect FitRectPreservingAspect(CRect picture, CRect room);
