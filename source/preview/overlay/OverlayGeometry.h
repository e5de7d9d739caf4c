// Arithmetic of the on-canvas controls, in image coordinates; none of it knows a window.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <climits>

/// The rectangle that limits nothing.
constexpr CRect kUnboundedRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);

/// The smallest divisor that brings both sides to at most 32768, so that drawn coordinates fit GDI's 16 bits.
int OverlayDrawScale(long width, long height);

/// A point outside the rectangle is pulled in per axis: at or below the lower edge to the edge, at or beyond the
/// upper edge to the edge - 1.
CPoint PullOntoRect(CPoint point, const CRect& rect);
/// The same, one pixel further in: the lower edge + 1 and the upper edge - 1.
CPoint PullIntoRect(CPoint point, const CRect& rect);

/// The distance to the segment, or to its nearer end when the foot of the perpendicular falls outside it. A segment
/// of length 0 is at an infinite distance.
double DistanceToSegment(CPoint point, CPoint from, CPoint to);
double PointDistance(CPoint from, CPoint to);

/// A line end snapped to the nearest step of 45 degrees about the base, by the direction's sector.
CPoint SnapToEighths(CPoint moving, CPoint base);

/// The rectangle spanned by two points, whatever their order.
constexpr CRect SpannedRect(CPoint a, CPoint b)
{
    return CRect(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y);
}
