/*
 * Draws paths, rectangles and images onto a canvas of three bytes per pixel, using the current
 * drawing state. A path is flattened in world coordinates, moved to canvas pixels, and rasterised
 * into spans of even coverage, which are then blended in runs of one colour. A stroke is first
 * turned into the area its pen, dashes and caps cover, and then takes the same way as a fill.
 * Images bypass the rasteriser and are sampled by nearest pixel. A canvas must be attached or
 * created before drawing, or the drawing calls return kTeskBadArgument.
 */
#include "gdi/canvas/QDC.h"

#include "gdi/Pixels.h"
#include "gdi/canvas/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr std::ptrdiff_t kBytesPerPixel = 3;
constexpr int kOpaque = 255;
/// How far, in pixels, the straight lines that stand for a curve may stray from it.
constexpr double kCurveTolerance = 0.02;

// Weighs the two values by alpha out of 255 and rounds to the nearest. Alpha 0 gives back `under`
// and 255 gives `over` exactly; 255 over 0 at alpha 128 gives (32640 + 127) / 255 = 128.
BYTE Mix(int under, int over, int alpha)
{
    return static_cast<BYTE>((over * alpha + under * (kOpaque - alpha) + kOpaque / 2) / kOpaque);
}

void Blend(BYTE* pixel, SRgba8 colour)
{
    pixel[0] = Mix(pixel[0], colour.blue, colour.alpha);
    pixel[1] = Mix(pixel[1], colour.green, colour.alpha);
    pixel[2] = Mix(pixel[2], colour.red, colour.alpha);
}

void BlendRun(BYTE* pixels, int count, SRgba8 colour)
{
    const std::ptrdiff_t size = count * kBytesPerPixel;
    // This branch writes the first pixel unconditionally, so count must be at least 1.
    if (colour.alpha == kOpaque)
    {
        // Each copy doubles what is filled.
        Blend(pixels, colour);
        // The source never overlaps the target, as at most `filled` bytes are copied. For 5
        // pixels, 15 bytes, the copies are 3, 6 and then the remaining 3 bytes.
        for (std::ptrdiff_t filled = kBytesPerPixel; filled < size; filled *= 2)
            std::memcpy(pixels + filled, pixels, std::min(filled, size - filled));
    }
    else if (colour.alpha != 0)
    {
        for (std::ptrdiff_t at = 0; at < size; at += kBytesPerPixel)
            Blend(pixels + at, colour);
    }
}

/// How far along its tangent a cubic curve's control point lies for a quarter of a circle of radius 1.
constexpr double kQuarterCircleControl = 0.5522847498;

CQPath RectanglePath(double left, double top, double right, double bottom, double radius)
{
    CQPath path;
    // Corners may use up to half of the shorter side, so that two on one side cannot overlap: a 40
    // by 10 rectangle asked for radius 8 gets 5.
    radius = std::clamp(radius, 0.0, std::min(std::abs(right - left), std::abs(bottom - top)) / 2);
    // The distance of a control point from the rectangle's corner, not from the arc's end: about
    // 4.48 for radius 10.
    const double control = radius * (1 - kQuarterCircleControl);
    path.MoveTo(left + radius, top);
    path.LineTo(right - radius, top);
    if (radius > 0)
        path.CurveTo({right - control, top}, {right, top + control}, {right, top + radius});
    path.LineTo(right, bottom - radius);
    if (radius > 0)
        path.CurveTo({right, bottom - control}, {right - control, bottom}, {right - radius, bottom});
    path.LineTo(left + radius, bottom);
    if (radius > 0)
        path.CurveTo({left + control, bottom}, {left, bottom - control}, {left, bottom - radius});
    path.LineTo(left, top + radius);
    if (radius > 0)
        path.CurveTo({left, top + control}, {left + control, top}, {left + radius, top});
    path.ClosePath();
    return path;
}

/// Along one axis: the image's pixel for each canvas pixel that it covers, from the canvas pixel `first` on.
struct SAxisSamples
{
    /// The image's first pixel begins at `from` on the canvas, and its last one ends at `to`.
    SAxisSamples(double from, double to, int imageLength, int canvasLength)
    {
        // Finds the first canvas pixel whose centre is at or past the edge: 2.5 gives 2, and 2.6
        // gives 3. Both ends use the same rule and the end is exclusive, so images that share an
        // edge neither overlap nor leave a gap.
        const auto firstCentreFrom = [&](double edge) {
            return static_cast<int>(std::clamp<double>(std::ceil(edge - 0.5), 0, canvasLength));
        };
        first = firstCentreFrom(std::min(from, to));
        const int end = firstCentreFrom(std::max(from, to));
        for (int i = first; i < end; ++i)
        {
            // With `to` below `from` both differences are negative and the image is mirrored: from
            // 10 to 0 with 5 image pixels, canvas pixel 0 reads 4.75, so pixel 4. Equal edges give
            // no pixels, so the division by zero is not reached.
            const double position = (i + 0.5 - from) / (to - from) * imageLength;
            sources.push_back(static_cast<int>(std::clamp<double>(position, 0, imageLength - 1)));
        }
    }

    int first;
    std::vector<int> sources;
};

/// Blends the given columns of an image's row onto neighbouring pixels. `run` is only room to work in.
void BlendSamples(BYTE* to, const CRowIteratorBands& image, int y, std::span<const int> columns,
                  std::vector<SRgba8>& run)
{
    // Reading a run at once is quicker, unless most of it would be skipped.
    constexpr size_t kLongestStep = 8;
    // The columns run steadily up, or down when mirrored, so the two ends hold the extremes. There
    // must be at least one column.
    const auto [left, right] = std::minmax(columns.front(), columns.back());
    const size_t length = right - left + 1;
    // With 10 columns, a stretch of up to 80 image pixels is read in one go; from 81 on, each
    // column is read by itself.
    const bool readAtOnce = length <= kLongestStep * columns.size();
    run.resize(readAtOnce ? length : 1);
    if (readAtOnce)
        ReadPixels(image, left, y, run);
    for (const int x : columns)
    {
        if (!readAtOnce)
            ReadPixels(image, x, y, run);
        Blend(to, run[readAtOnce ? x - left : 0]);
        to += kBytesPerPixel;
    }
}
} // namespace

CErrorAutoThrow CQDC::Initialize()
{
    m_canvas.Detach();
    m_origin = CPoint();
    m_state = SState();
    m_saved.clear();
    return kTeskSuccess;
}

CErrorAutoThrow CQDC::AttachIter(CRowIteratorBands& image)
{
    if (!image.IsAttached() || image.GetPixelFormat() != m_format)
        return kTeskBadArgument;
    // The drawing state is kept; a refused image leaves the canvas and origin as they were.
    m_canvas = image;
    m_origin = CPoint();
    return kTeskSuccess;
}

CErrorAutoThrow CQDC::ExtractIter(CRowIteratorBands& image, const RECT* area)
{
    if (!m_canvas.IsAttached())
        return kTeskBadArgument;
    if (!area)
        image = m_canvas;
    else if (CRowIteratorBands part; part.Attach(m_canvas, *area) == kTeskSuccess)
        image = part;
    else
        return kTeskBadArgument;
    m_canvas.Detach();
    return kTeskSuccess;
}

CErrorAutoThrow CQDC::SetDeviceSize(int width, int height)
{
    if (m_format != EQPixelFormat::Rgb24)
        return kTeskBadArgument;
    return m_canvas.Create(width, height, m_format);
}

CErrorAutoThrow CQDC::SetViewPortDC(int left, int top, int right, int bottom, double scale)
{
    // The subtraction is done in 64 bits because the distance between two int edges can exceed an
    // int. Reversed edges give 0.
    const auto length = [](LONGLONG from, LONGLONG to) {
        return static_cast<int>(std::clamp<LONGLONG>(to - from, 0, INT_MAX));
    };
    if (const TeskErrorCode code = SetDeviceSize(length(left, right), length(top, bottom)))
        return code;
    SetDeviceOrigin(left, top);
    // Replaces the whole transform, so earlier calls to Scale no longer count.
    m_state.transform = {.scale = {scale, scale}, .offset = {}};
    return kTeskSuccess;
}

void CQDC::Pop()
{
    if (m_saved.empty())
        return;
    m_state = m_saved.back();
    m_saved.pop_back();
}

void CQDC::Scale(double x, double y)
{
    // The offset stays as it is, since it is added after scaling: with scale 2 and offset 10,
    // Scale(3, 3) sends x = 1 to 16.
    m_state.transform.scale.x *= x;
    m_state.transform.scale.y *= y;
}

void CQDC::SetStrokeWidth(double width, bool inDevicePixels)
{
    m_state.strokeWidth = std::max(width, 0.0);
    m_state.strokeInDevicePixels = inDevicePixels;
}

void CQDC::SetStrokeLineCap(ELineCap shape, ELineCapPos position)
{
    const int index = static_cast<int>(position);
    // Values outside the enums are ignored, as the position indexes m_state.caps directly.
    if (index >= 0 && index < kLineCapPositions && static_cast<int>(shape) >= 0 &&
        static_cast<int>(shape) < kLineCapShapes)
        m_state.caps[index].shape = shape;
}

void CQDC::SetStrokeLineCapScale(double along, double across, ELineCapPos position)
{
    const int index = static_cast<int>(position);
    if (index >= 0 && index < kLineCapPositions)
        m_state.caps[index].scale = {along, across};
}

void CQDC::SetStrokeDash(const double* lengths, int count, double offset)
{
    // A null pointer or a count of 0 or less gives an empty pattern, which DashLines takes as
    // undashed lines.
    m_state.dashes.assign(lengths, lengths && count > 0 ? lengths + count : lengths);
    m_state.dashOffset = offset;
}

CErrorAutoThrow CQDC::FillCanvas()
{
    if (!m_canvas.IsAttached())
        return kTeskBadArgument;
    // Whole rows go straight to Paint at full coverage. The fill's own alpha still applies, so a
    // translucent fill blends with what is there.
    for (int y = 0; y < m_canvas.GetHeight(); ++y)
        Paint({y, 0, m_canvas.GetWidth(), kOpaque}, m_state.fill);
    return kTeskSuccess;
}

CErrorAutoThrow CQDC::FillPath(const CQPath& path)
{
    Outline shape = FlattenForDevice(path);
    Transform(shape, WorldToCanvas());
    return Paint(shape, m_state.fill);
}

CErrorAutoThrow CQDC::StrokePath(const CQPath& path)
{
    Outline shape = FlattenForDevice(path);
    // The pen is laid in whichever space its width is measured in, so the transform comes either
    // before or after PenArea, never both. At scale 3, a width of 2 covers 2 pixels one way and 6
    // the other; dash lengths and caps follow suit.
    if (m_state.strokeInDevicePixels)
        Transform(shape, WorldToCanvas());
    shape = PenArea(shape);
    if (!m_state.strokeInDevicePixels)
        Transform(shape, WorldToCanvas());
    CQFill ink;
    ink.CreateSolidRGBA(m_state.strokeColour);
    return Paint(shape, ink);
}

CErrorAutoThrow CQDC::Rectangle(double left, double top, double right, double bottom, double cornerRadius)
{
    const CQPath outline = RectanglePath(left, top, right, bottom, cornerRadius);
    if (const TeskErrorCode code = FillPath(outline))
        return code;
    // The outline goes on after the fill because the inner half of the pen overlaps it.
    if (m_state.strokeColour >> 24 == 0)
        return kTeskSuccess;
    return StrokePath(outline);
}

CErrorAutoThrow CQDC::DrawImageWC(const CRowIteratorBands& image, const SQRECT& rect, EQResampleMode resampling,
                                  EQEdgeMode edges, std::nullptr_t)
{
    const SQPOINT from = WorldToCanvas()({rect.left, rect.top});
    const SQPOINT to = WorldToCanvas()({rect.right, rect.bottom});
    // An infinite or NaN corner also makes the difference non-finite, which keeps such values out
    // of the conversions to int in SAxisSamples.
    if (!m_canvas.IsAttached() || !image.IsAttached() || !std::isfinite(to.x - from.x) ||
        !std::isfinite(to.y - from.y) || resampling != EQResampleMode::Nearest || edges != EQEdgeMode::Clip)
        return kTeskBadArgument;

    const SAxisSamples columns(from.x, to.x, image.GetWidth(), m_canvas.GetWidth());
    const SAxisSamples rows(from.y, to.y, image.GetHeight(), m_canvas.GetHeight());
    // BlendSamples needs a column to start from. Empty rows need no such check, as the loop below
    // then does nothing.
    if (columns.sources.empty())
        return kTeskSuccess;
    std::vector<SRgba8> run;
    for (int y = rows.first; const int source : rows.sources)
        BlendSamples(m_canvas.GetRow(y++) + columns.first * kBytesPerPixel, image, source, columns.sources, run);
    return kTeskSuccess;
}

Outline CQDC::PenArea(const Outline& lines) const
{
    const auto direction = [](const SQPOINT& from, const SQPOINT& to) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        return SQPOINT((to.x - from.x) / length, (to.y - from.y) / length);
    };
    /// The cap at the first point of the points in that order, if the line has a length there.
    const auto addCap = [&](Outline& shape, ELineCapPos position, auto first, auto last) {
        // Repeated points at the end are skipped, since a direction between equal points would
        // divide by zero.
        const auto other = std::find_if(first, last, [&](const SQPOINT& p) { return p != *first; });
        if (other == last)
            return;
        const SLineCap& cap = m_state.caps[static_cast<int>(position)];
        // The direction runs from the inner point to the end point, so it points out of the line
        // as CapOutline expects.
        const Outline outline = CapOutline(cap, *first, direction(*other, *first), m_state.strokeWidth);
        shape.insert(shape.end(), outline.begin(), outline.end());
    };

    Outline shape;
    for (const SDash& dash : DashLines(lines, m_state.dashes, m_state.dashOffset))
    {
        Outline pen = StrokeOutline({dash.line}, m_state.strokeWidth);
        if (dash.line.closed)
        {
            // Its two loops run opposite ways, so that the winding rule leaves the inside empty.
            shape.insert(shape.end(), pen.begin(), pen.end());
            continue;
        }
        // Caps fill together with the pen by the winding rule, so the pen's loop must run the caps' way.
        for (SPolyline& loop : pen)
        {
            if (SignedArea(loop.points) < 0)
                std::ranges::reverse(loop.points);
            shape.push_back(std::move(loop));
        }
        const std::vector<SQPOINT>& points = dash.line.points;
        // A line of length 10 with the pattern 4, 2 leaves 0 to 4 and 6 to 10, whose ends take
        // Start, DashEnd, DashStart and End in turn. The reversed iterators let addCap treat the
        // far end as a first point.
        addCap(shape, dash.startsLine ? ELineCapPos::Start : ELineCapPos::DashStart, points.begin(), points.end());
        addCap(shape, dash.endsLine ? ELineCapPos::End : ELineCapPos::DashEnd, points.rbegin(), points.rend());
    }
    return shape;
}

STransform CQDC::WorldToCanvas() const
{
    STransform transform = m_state.transform;
    // Moves device coordinates to the canvas's own: with scale 2, no offset and origin 100, world
    // x = 60 lands on canvas x = 20.
    transform.offset.x -= m_origin.x;
    transform.offset.y -= m_origin.y;
    return transform;
}

Outline CQDC::FlattenForDevice(const CQPath& path) const
{
    const SQPOINT& scale = m_state.transform.scale;
    // The tolerance is in pixels but the path is in world units, so it is divided by the larger
    // scale: at scale 10 it becomes 0.002.
    return path.Flatten(kCurveTolerance / std::max(std::abs(scale.x), std::abs(scale.y)));
}

TeskErrorCode CQDC::Paint(const Outline& shapeOnCanvas, const CQFill& fill)
{
    const auto paint = [&](const SSpan& span) { Paint(span, fill); };
    // The canvas size passed here is what must keep spans in bounds, because the Paint that
    // receives them does not check.
    return m_canvas.IsAttached() && Rasterise(shapeOnCanvas, m_canvas.GetSize(), paint) ? kTeskSuccess
                                                                                        : kTeskBadArgument;
}

void CQDC::Paint(const SSpan& span, const CQFill& fill)
{
    BYTE* row = m_canvas.GetRow(span.y);
    for (int x = span.left; x < span.right;)
    {
        // The fill is asked in device coordinates, so its pattern does not depend on where the
        // canvas begins. The run's length must be at least 1, or the loop would not advance.
        auto [colour, length] = fill.RunAt(LONGLONG{m_origin.x} + x, LONGLONG{m_origin.y} + span.y);
        // Coverage scales the colour's alpha: 128 at coverage 128 becomes 64.
        colour.alpha = Mix(0, colour.alpha, span.coverage);
        length = std::min(length, span.right - x);
        BlendRun(row + x * kBytesPerPixel, length, colour);
        x += length;
    }
}
