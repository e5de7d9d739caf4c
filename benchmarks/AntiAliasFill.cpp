// The anti-aliased rasteriser beside the scan-line fill of a well-known vector library, on the same contours.
#include "benchmarks/Benchmark.h"
#include "colour/dialog/ColorWheel.h"
#include "colour/raster/AntiAliasDraw.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

// The peer is header-only; a build configured without its headers still lists these rows, as not run.
#if __has_include(<agg_basics.h>)
#include <agg_pixfmt_gray.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#define VELA_BENCH_HAS_PEER 1
#endif

namespace
{
/// The colour dialog's ring, as its control of this side draws the mask.
constexpr int kRingSide = 200;
constexpr int kDiscDiameter = 1000;

#ifdef VELA_BENCH_HAS_PEER

/// An 8-bit image that the peer fills, cleared before each fill as ours is.
class CPeerCanvas
{
public:
    CPeerCanvas(int width, int height)
        : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height),
          m_buffer(m_pixels.data(), width, height, width), m_format(m_buffer), m_base(m_format), m_renderer(m_base)
    {
        m_renderer.color(agg::gray8(255));
        m_rasteriser.filling_rule(agg::fill_non_zero);
    }

    void Fill(const Outline& path)
    {
        std::fill(m_pixels.begin(), m_pixels.end(), BYTE{0});
        m_rasteriser.reset();
        for (const SPolyline& contour : path)
        {
            m_rasteriser.move_to_d(contour.points.front().x, contour.points.front().y);
            for (size_t i = 1; i < contour.points.size(); ++i)
                m_rasteriser.line_to_d(contour.points[i].x, contour.points[i].y);
            m_rasteriser.close_polygon();
        }
        agg::render_scanlines(m_rasteriser, m_scanline, m_renderer);
    }

    double Coverage() const { return std::accumulate(m_pixels.begin(), m_pixels.end(), 0.0) / 255; }

private:
    using Format = agg::pixfmt_gray8;
    using Base = agg::renderer_base<Format>;

    int m_width;
    int m_height;
    std::vector<BYTE> m_pixels;
    agg::rendering_buffer m_buffer;
    Format m_format;
    Base m_base;
    agg::renderer_scanline_aa_solid<Base> m_renderer;
    agg::rasterizer_scanline_aa<> m_rasteriser;
    agg::scanline_u8 m_scanline;
};

double Coverage(const CRowIterator& image)
{
    double total = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        total += std::accumulate(image.GetRow(y), image.GetRow(y) + image.GetWidth(), 0.0);
    return total / 255;
}

/// Fills the contours of the ellipse of the rectangle with both, and checks that they covered the same area. The
/// contours are made once, outside the timing, for both.
SComparison FillBoth(int side, const RECT& rect, bool filled, double width)
{
    CRowIterator ours;
    ours.CreateGreyscale(side, side);
    CPeerCanvas peer(side, side);
    const Outline path = EllipsePath(rect, filled, width);
    const SComparison times = Compare(
        [&] {
            for (int y = 0; y < side; ++y)
                std::fill_n(ours.GetRow(y), side, BYTE{0});
            AntiAliasFillPolygon(ours, path, kEllipseSubPixelShift);
        },
        [&] { peer.Fill(path); });
    constexpr double kAgreement = 0.02;
    if (std::abs(Coverage(ours) - peer.Coverage()) > kAgreement * peer.Coverage())
        throw std::runtime_error("the two fills covered different areas");
    return times;
}
#else
SComparison FillBoth(int, const RECT&, bool, double)
{
    throw SNotRun("the build was configured without the peer's headers (libagg-dev)");
}
#endif

SComparison RingMask()
{
    constexpr int kInset = (SColorWheel::kRingWidth + SColorWheel::kRingMargin) / 2;
    const CRect ring(kInset, kInset, kRingSide - kInset - 1, kRingSide - kInset - 1);
    return FillBoth(kRingSide, ring, /*filled=*/false, SColorWheel::kRingWidth);
}

SComparison Disc()
{
    return FillBoth(kDiscDiameter, CRect(0, 0, kDiscDiameter, kDiscDiameter), /*filled=*/true, 1.0);
}

const SBenchmark kRingMask("colour/ring-mask", 1.0, RingMask,
                           "the fill works on four sub-pixel rows for each pixel row, where the peer finds exact areas "
                           "once per pixel row; on a ring of 200 pixels that fixed cost is most of the time");
const SBenchmark kDisc("colour/anti-aliased-disc", 1.0, Disc);
} // namespace
