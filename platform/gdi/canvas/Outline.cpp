#include "gdi/canvas/Outline.h"

#include <algorithm>
#include <cmath>

namespace
{
/// How far a mitre may reach from its corner, in half pen widths.
constexpr double kMitreLimit = 4;

struct SSegment
{
    SSegment(const SQPOINT& from, const SQPOINT& to)
        : length(std::hypot(to.x - from.x, to.y - from.y)), normal((to.y - from.y) / length, (from.x - to.x) / length)
    {
    }

    double length;
    /// Of length 1, towards the side that is being traced.
    SQPOINT normal;
};

SQPOINT Moved(const SQPOINT& point, const SQPOINT& direction, double distance)
{
    return {point.x + direction.x * distance, point.y + direction.y * distance};
}

void AddCorner(std::vector<SQPOINT>& side, const SQPOINT& corner, const SSegment& in, const SSegment& out, double half)
{
    const double cosine = in.normal.x * out.normal.x + in.normal.y * out.normal.y;
    const double sine = in.normal.x * out.normal.y - in.normal.y * out.normal.x;
    const bool inside = sine < 0;
    // The two edges meet `half * |sine| / (1 + cosine)` before or after the corner.
    const bool edgesMeet = inside ? half * -sine < std::min(in.length, out.length) * (1 + cosine)
                                  : (1 + cosine) * kMitreLimit * kMitreLimit >= 2;
    if (edgesMeet)
    {
        side.push_back(Moved(corner, {in.normal.x + out.normal.x, in.normal.y + out.normal.y}, half / (1 + cosine)));
        return;
    }
    side.push_back(Moved(corner, in.normal, half));
    if (inside)
        side.push_back(corner);
    side.push_back(Moved(corner, out.normal, half));
}

/// Follows one edge of the pen along a line of at least two points, no two neighbours of which are the same.
void TraceSide(std::vector<SQPOINT>& side, const SPolyline& line, double half)
{
    const std::vector<SQPOINT>& points = line.points;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i)
    {
        const SQPOINT& before = points[(i + count - 1) % count];
        const SQPOINT& after = points[(i + 1) % count];
        if (!line.closed && i == 0)
            side.push_back(Moved(points[i], SSegment(points[i], after).normal, half));
        else if (!line.closed && i == count - 1)
            side.push_back(Moved(points[i], SSegment(before, points[i]).normal, half));
        else
            AddCorner(side, points[i], {before, points[i]}, {points[i], after}, half);
    }
}

SPolyline WithoutRepeats(SPolyline line)
{
    std::vector<SQPOINT>& points = line.points;
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (line.closed && points.size() > 1 && points.front() == points.back())
        points.pop_back();
    line.closed = line.closed && points.size() > 2;
    return line;
}
} // namespace

void Transform(Outline& outline, const STransform& transform)
{
    for (SPolyline& line : outline)
        std::ranges::transform(line.points, line.points.begin(), transform);
}

Outline StrokeOutline(const Outline& lines, double width)
{
    Outline shape;
    for (const SPolyline& given : lines)
    {
        SPolyline line = WithoutRepeats(given);
        if (line.points.size() < 2)
            continue;
        // There and back: one loop around an open line, and a loop on each side of a closed one.
        TraceSide(shape.emplace_back().points, line, width / 2);
        std::ranges::reverse(line.points);
        TraceSide((line.closed ? shape.emplace_back() : shape.back()).points, line, width / 2);
    }
    return shape;
}
