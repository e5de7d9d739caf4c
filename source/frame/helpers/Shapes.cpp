#include "frame/helpers/Shapes.h"

#include "frame/helpers/Numbers.h"

#include <algorithm>
#include <limits>

namespace
{
/// In doubles, because the product of two coordinates of a zoomed image does not fit an int.
struct SVector
{
    double x;
    double y;

    double Length() const { return std::sqrt(Sqr(x) + Sqr(y)); }
};

SVector Between(POINT from, POINT to)
{
    return {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
}
} // namespace

double PointLength(POINT vector)
{
    return Between({}, vector).Length();
}

double PointToSegmentDistance(POINT point, POINT a, POINT b)
{
    const SVector segment = Between(a, b);
    const double length = segment.Length();
    if (length == 0)
        return std::numeric_limits<double>::infinity();

    const SVector offset = Between(a, point);
    const double along = (offset.x * segment.x + offset.y * segment.y) / Sqr(length);
    if (along < 0)
        return offset.Length();
    if (along > 1)
        return Between(b, point).Length();
    return std::abs((offset.x * segment.y - offset.y * segment.x) / Sqr(length) * length);
}

CRect FitRectPreservingAspect(CRect picture, CRect room)
{
    double width = 0;
    double height = 0;
    if (picture.Width() > 0 && picture.Height() > 0)
    {
        const double ratio = static_cast<double>(picture.Width()) / picture.Height();
        width = room.Width();
        height = width / ratio;
        if (height > room.Height())
        {
            height = room.Height();
            width = height * ratio;
        }
    }
    else if (picture.Width() > 0)
        width = room.Width();
    else if (picture.Height() > 0)
        height = room.Height();

    const CSize size(static_cast<int>(width), static_cast<int>(height));
    return CRect(CPoint((room.Width() - size.cx) / 2, (room.Height() - size.cy) / 2),
                 CSize(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1)));
}
