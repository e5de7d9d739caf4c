// Points and rectangles of real numbers, for geometry that lies between pixels.
#pragma once

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cmath>

struct SQPOINT
{
    constexpr SQPOINT() = default;
    constexpr SQPOINT(double left, double top) : x(left), y(top) {}

    constexpr bool operator==(const SQPOINT&) const = default;

    double x = 0;
    double y = 0;
};

class CQPoint : public SQPOINT
{
public:
    using SQPOINT::SQPOINT;
    constexpr CQPoint() = default;
    constexpr CQPoint(const SQPOINT& point) : SQPOINT(point) {}
};

struct SQRECT
{
    constexpr SQRECT() = default;
    constexpr SQRECT(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    constexpr SQRECT(const RECT& rect) : SQRECT(rect.left, rect.top, rect.right, rect.bottom) {}

    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }
    /// Each edge goes to the nearest whole number that a RECT can hold; one that is not a number becomes 0.
    RECT ToRect() const { return {Nearest(left), Nearest(top), Nearest(right), Nearest(bottom)}; }

    constexpr bool operator==(const SQRECT&) const = default;

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

private:
    static LONG Nearest(double edge)
    {
        return std::isnan(edge) ? 0 : std::lround(std::clamp<double>(edge, LONG_MIN, LONG_MAX));
    }
};

inline void QGDI_CastRect(RECT& whole, const SQRECT& rect)
{
    whole = rect.ToRect();
}
