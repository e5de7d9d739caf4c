#pragma once

#include "gdi/RowIterator.h"
#include "gdi/canvas/LineCaps.h"
#include "gdi/canvas/QFill.h"
#include "gdi/canvas/QPath.h"

#include <array>
#include <vector>

struct SSpan;

enum class EQResampleMode
{
    /// Each pixel takes the image's pixel under its centre.
    Nearest = 0,
    /// Each pixel takes the average of the image's pixels that it covers. The canvas draws only Nearest: a caller
    /// that asks for this resamples the image itself first.
    Smooth = 3,
};

enum class EQEdgeMode
{
    /// Pixels whose centres lie outside the image are left alone.
    Clip = 0,
};

/// Draws anti-aliased shapes and images on a canvas: an image that covers a rectangle of the device.
///
/// World coordinates go through the transform to device coordinates, in which pixel (0, 0) reaches from 0 to 1. An
/// RGBA colour is a COLORREF with the alpha in its top byte. Drawing without a canvas, or with coordinates that are
/// not numbers, gives kTeskBadArgument and draws nothing.
class VELA_PLATFORM_API CQDC
{
public:
    /// Only an Rgb24 canvas can be made.
    explicit CQDC(EQPixelFormat format = EQPixelFormat::Rgb24) : m_format(format) {}
    CQDC(const CQDC&) = delete;
    CQDC& operator=(const CQDC&) = delete;

    // The canvas

    /// Lets go of the canvas and brings the state back to what it is after construction.
    CErrorAutoThrow Initialize();
    /// Draws straight into the image, whose pixels the canvas then shares, with its first pixel at the device's
    /// (0, 0). Fails for an image that holds no picture or is not of the context's format.
    CErrorAutoThrow AttachIter(CRowIteratorBands& image);
    /// Lets go of the canvas; the image that it was attached to keeps what was drawn.
    void DetachIter() { m_canvas.Detach(); }
    /// Hands the canvas, or the area of it in canvas pixels, over to the image, and lets go of it. Fails, leaving
    /// both alone, when there is no canvas or the area covers none of it.
    CErrorAutoThrow ExtractIter(CRowIteratorBands& image, const RECT* area);
    /// Makes a new, black canvas. After a failure the old one stays.
    CErrorAutoThrow SetDeviceSize(int width, int height);
    /// Where on the device the canvas's first pixel lies.
    void SetDeviceOrigin(int x, int y) { m_origin = CPoint(x, y); }
    /// Both of the above for a rectangle of the device; the transform becomes the given scale alone.
    CErrorAutoThrow SetViewPortDC(int left, int top, int right, int bottom, double scale);
    /// Holds no picture until a size is set. A copy of it shares the pixels.
    const CRowIterator& GetCanvasImage() const { return m_canvas; }

    // The state: transform, fill and stroke

    void Push() { m_saved.push_back(m_state); }
    /// Brings back the state of the matching Push, if there was one.
    void Pop();
    /// Each acts on world coordinates before the transform so far does.
    void Translate(double dx, double dy) { m_state.transform.offset = m_state.transform({dx, dy}); }
    void Scale(double x, double y);

    /// The fill is copied. At first there is none, and the stroke is black and 1 wide.
    void SetFill(const CQFill& fill) { m_state.fill = fill; }
    void SetFillColorRGBA(DWORD colour) { m_state.fill.CreateSolidRGBA(colour); }
    void SetStrokeColorRGBA(DWORD colour) { m_state.strokeColour = colour; }
    /// A width in device pixels is the same under any transform; one in world units is stretched with the path.
    void SetStrokeWidth(double width, bool inDevicePixels);
    /// Every position starts as a butt of scale 1. A shape or position out of range is ignored.
    void SetStrokeLineCap(ELineCap shape, ELineCapPos position);
    /// The cap's size along the line and across it, in pen widths.
    void SetStrokeLineCapScale(double along, double across, ELineCapPos position);
    /// Dash and gap lengths alternately, in the units of the stroke width, from `offset` into the pattern; the
    /// lengths are copied. None, or a pattern that adds up to nothing, strokes solid lines.
    void SetStrokeDash(const double* lengths, int count, double offset);
    /// ALTERNATE (1) or WINDING (2), as GDI names them. It is kept with the state for Push and Pop, but every fill
    /// counts coverage by the winding rule, which the two modes share for shapes that do not overlap themselves.
    void SetPolyFillMode(int mode) { m_state.polyFillMode = mode; }
    int GetPolyFillMode() const { return m_state.polyFillMode; }

    // Drawing

    CErrorAutoThrow FillCanvas();
    /// By the winding rule. An open figure is filled as if it were closed.
    CErrorAutoThrow FillPath(const CQPath& path);
    CErrorAutoThrow StrokePath(const CQPath& path);
    /// Fills a rectangle in world coordinates with the fill, then strokes its outline; a clear stroke colour draws
    /// no outline. Its corners are quarter ellipses of the radius, which is at most half the shorter side.
    CErrorAutoThrow Rectangle(double left, double top, double right, double bottom, double cornerRadius = 0);
    /// Stretches an image of any format over a rectangle in world coordinates, blending by its alpha. It costs what
    /// the canvas shows of the image, however large that is.
    CErrorAutoThrow DrawImageWC(const CRowIteratorBands& image, const SQRECT& rect,
                                EQResampleMode resampling = EQResampleMode::Nearest,
                                EQEdgeMode edges = EQEdgeMode::Clip, std::nullptr_t rowOperation = nullptr);

private:
    struct SState
    {
        STransform transform;
        CQFill fill;
        DWORD strokeColour = 0xFF000000;
        double strokeWidth = 1;
        bool strokeInDevicePixels = false;
        std::array<SLineCap, kLineCapPositions> caps{};
        std::vector<double> dashes;
        double dashOffset = 0;
        int polyFillMode = WINDING;
    };

    /// The area that the pen covers along the lines, with the dashes cut and the caps on, in the lines' space.
    Outline PenArea(const Outline& lines) const;

    STransform WorldToCanvas() const;
    Outline FlattenForDevice(const CQPath& path) const;
    TeskErrorCode Paint(const Outline& shapeOnCanvas, const CQFill& fill);
    void Paint(const SSpan& span, const CQFill& fill);

    EQPixelFormat m_format;
    CRowIterator m_canvas;
    CPoint m_origin;
    SState m_state;
    std::vector<SState> m_saved;
};
