#include "preview/locator/LocatorGeometry.h"

#include <algorithm>

namespace
{
/// value x to / from in 64 bits, truncated toward zero, for pictures and images of any size.
long Scale(long value, long to, long from)
{
    return static_cast<long>(static_cast<long long>(value) * to / from);
}

/// The same, rounded to the nearest.
long ScaleRounded(long value, long to, long from)
{
    return static_cast<long>((static_cast<long long>(value) * to + from / 2) / from);
}
} // namespace

CSize LocatorPictureSize(CSize image, CSize client)
{
    if (image.cx <= image.cy)
    {
        const long height = std::max<long>(client.cy, 1);
        return {std::max<long>(Scale(image.cx, height, image.cy), 1), height};
    }
    const long width = std::max<long>(client.cx, 1);
    return {width, std::max<long>(Scale(image.cy, width, image.cx), 1)};
}

CRect LocatorFrameOnPicture(const CRect& frame, CSize image, CSize picture)
{
    return {Scale(frame.left, picture.cx, image.cx), Scale(frame.top, picture.cy, image.cy),
            Scale(frame.right, picture.cx, image.cx), Scale(frame.bottom, picture.cy, image.cy)};
}

CRect LocatorFrameAt(CPoint point, CSize frameSize, const CRect& picture)
{
    const CPoint corner(std::max<long>(point.x - frameSize.cx / 2, picture.left),
                        std::max<long>(point.y - frameSize.cy / 2, picture.top));
    CRect frame(corner, frameSize);
    if (frame.right > picture.right)
        frame.OffsetRect(picture.right - frame.right, 0);
    if (frame.bottom > picture.bottom)
        frame.OffsetRect(0, picture.bottom - frame.bottom);
    return frame;
}

CRect LocatorFrameInImage(const CRect& frame, const CRect& onPicture, CSize image, CSize picture)
{
    CPoint corner(ScaleRounded(onPicture.left, image.cx, picture.cx),
                  ScaleRounded(onPicture.top, image.cy, picture.cy));
    // The frame's width and height on the picture are truncated from its edges, so a frame pushed against the
    // picture's right or bottom edge can stand for a part that ends a few pixels short of the image's: it is taken
    // to end at the image's edge, as one against the left or top edge begins at 0.
    if (onPicture.left > 0 && onPicture.right >= picture.cx)
        corner.x = image.cx - frame.Width();
    if (onPicture.top > 0 && onPicture.bottom >= picture.cy)
        corner.y = image.cy - frame.Height();
    CRect result(corner, frame.Size());
    if (result.Height() > image.cy)
        result.top = 0, result.bottom = image.cy;
    if (result.Width() > image.cx)
        result.left = 0, result.right = image.cx;
    if (result.bottom > image.cy)
        result.OffsetRect(0, image.cy - result.bottom);
    if (result.top < 0)
        result.OffsetRect(0, -result.top);
    if (result.right > image.cx)
        result.OffsetRect(image.cx - result.right, 0);
    if (result.left < 0)
        result.OffsetRect(-result.left, 0);
    return result;
}
