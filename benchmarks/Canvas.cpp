/*
 * Times two drawing jobs on a CQDC canvas: filling a large disc beside GDI+, and drawing the
 * middle of a 24-megapixel image beside that of a 1-megapixel one. After drawing, ExpectWhiteAt
 * reads back a pixel, so a canvas that stayed blank throws.
 */
#include "benchmarks/Benchmark.h"
#include "framework/GdiPlus.h"
#include "gdi/canvas/QDC.h"

#include <stdexcept>

namespace
{
void ExpectWhiteAt(const CQDC& canvas, int x, int y)
{
    // A pixel takes three bytes, so x * 3 is its first byte. Only that one channel is tested,
    // which is enough for white.
    if (*CConstRowLock(canvas.GetCanvasImage(), y).BytePtr(x * 3) != 255)
        throw std::runtime_error("nothing was drawn");
}

SComparison Disc()
{
    constexpr int kDiameter = 1000;
    CQDC canvas;
    canvas.SetDeviceSize(kDiameter, kDiameter);
    canvas.SetFillColorRGBA(0xFFFFFFFF);

    // GDI+ must be started before the first of its objects is made.
    AfxStartGdiPlus();
    Gdiplus::Bitmap bitmap(kDiameter, kDiameter, PixelFormat24bppRGB);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const Gdiplus::SolidBrush brush(Gdiplus::Color(255, 255, 255));

    const SComparison times = Compare(
        [&] {
            // The path is built inside the timing because FillEllipse also starts from a bare
            // rectangle.
            CQPath disc;
            disc.CreateEllipse(0, 0, kDiameter, kDiameter);
            canvas.FillPath(disc);
        },
        [&] { graphics.FillEllipse(&brush, 0, 0, kDiameter, kDiameter); });
    ExpectWhiteAt(canvas, kDiameter / 2, kDiameter / 2);
    return times;
}

/// The middle of a large image beside the middle of a small one, both at half size.
SComparison PartOfAnImage()
{
    constexpr int kSide = 200;
    constexpr int kDrawsPerRound = 20;
    const CColorRef white(RGB(255, 255, 255));
    CRowIterator large;
    large.CreateRGB(6000, 4000, &white);
    CRowIterator small;
    small.CreateRGB(1000, 1000, &white);

    CQDC canvas;
    // At half size the small image reaches 250 pixels either side of the origin and the large one
    // at least 1000. Both therefore cover the whole 200-pixel view, and the visible work is equal.
    canvas.SetViewPortDC(-kSide / 2, -kSide / 2, kSide / 2, kSide / 2, 0.5);
    const auto draw = [&](const CRowIterator& image) {
        const double x = image.GetWidth() / 2.0;
        const double y = image.GetHeight() / 2.0;
        for (int i = 0; i < kDrawsPerRound; ++i)
            canvas.DrawImageWC(image, {-x, -y, x, y});
        ExpectWhiteAt(canvas, kSide - 1, kSide - 1);
    };
    return Compare([&] { draw(large); }, [&] { draw(small); });
}

const SBenchmark kDisc("imaging/canvas-disc", 0.25, Disc);
// The large image has 24 times the pixels, so the bound of 1.5 holds only if the cost follows the
// visible part.
const SBenchmark kPartOfAnImage("imaging/canvas-image", 1.5, PartOfAnImage);
} // namespace
