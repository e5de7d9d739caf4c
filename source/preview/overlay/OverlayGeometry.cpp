/*
 * Works out scale, clamping, distance and snapping for points on the image, from its arguments
 * alone and with no state kept. The two functions that pull a point into a rectangle share one
 * per-axis helper and differ only in the inset at the lower edge. The distance functions convert
 * to double before they subtract, so points far apart do not overflow an int.
 */
#include "preview/overlay/OverlayGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
/// The largest side, in drawn units, that GDI's 16-bit coordinates take with room to spare.
constexpr long kLargestDrawnSide = 32768;
/// The value of pi with which line snapping finds its sector.
constexpr double kSnapPi = 3.14159;
constexpr double kStraightSector = 30;
constexpr double kDiagonalSector = 60;
constexpr double kSteepSector = 120;
constexpr double kBackDiagonalSector = 150;

int PullAxis(int value, int lower, int upper, int inset)
{
    // A value exactly on an edge moves too: for 0 to 100 with inset 1, 0 becomes 1 and 100 becomes
    // 99.
    if (value <= lower)
        return lower + inset;
    if (value >= upper)
        return upper - 1;
    return value;
}
} // namespace

int OverlayDrawScale(long width, long height)
{
    int scale = 1;
    // For a width of 70000, 2 still leaves 35000, so the answer is 3, which gives 23333.
    while (width / scale > kLargestDrawnSide || height / scale > kLargestDrawnSide)
        ++scale;
    return scale;
}

CPoint PullOntoRect(CPoint point, const CRect& rect)
{
    return CPoint(PullAxis(point.x, rect.left, rect.right, 0), PullAxis(point.y, rect.top, rect.bottom, 0));
}

CPoint PullIntoRect(CPoint point, const CRect& rect)
{
    return CPoint(PullAxis(point.x, rect.left, rect.right, 1), PullAxis(point.y, rect.top, rect.bottom, 1));
}

double PointDistance(CPoint from, CPoint to)
{
    return std::hypot(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
}

double DistanceToSegment(CPoint point, CPoint from, CPoint to)
{
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double squaredLength = dx * dx + dy * dy;
    if (squaredLength == 0)
        return std::numeric_limits<double>::infinity();
    const double px = static_cast<double>(point.x) - from.x;
    const double py = static_cast<double>(point.y) - from.y;
    // The foot's place along the segment, 0 at its start and 1 at its end. For (3,4) against
    // (0,0)-(10,0) it is 0.3, and the distance is 40 / 10 = 4.
    const double along = (px * dx + py * dy) / squaredLength;
    if (along < 0)
        return PointDistance(point, from);
    if (along > 1)
        return PointDistance(point, to);
    return std::abs(px * dy - py * dx) / std::sqrt(squaredLength);
}

CPoint SnapToEighths(CPoint moving, CPoint base)
{
    const int dx = moving.x - base.x;
    const int dy = moving.y - base.y;
    const double degrees = std::atan2(dy, dx) * 180 / kSnapPi;
    // The sign is dropped because the sectors mirror about the horizontal. An offset of (10,3),
    // about 17 degrees, goes flat; (10,8), about 39 degrees, becomes (8,8).
    const double size = std::abs(degrees);
    if (size <= kStraightSector || size >= kBackDiagonalSector)
        return CPoint(moving.x, base.y);
    if (size >= kDiagonalSector && size <= kSteepSector)
        return CPoint(base.x, moving.y);
    const int step = std::min(std::abs(dx), std::abs(dy));
    return CPoint(base.x + (dx < 0 ? -step : step), base.y + (dy < 0 ? -step : step));
}
