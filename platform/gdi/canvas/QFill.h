#pragma once

#include "framework/Api.h"
#include "gdi/PixelFormat.h"
#include "gdi/QGeometry.h"
#include "gdi/canvas/QStops.h"

#include <cstddef>

/// What a gradient does past its ends: keep the end's colour.
enum class EQSpreadMethod
{
    Pad = 0,
};

/// What a CQDC fills with. An RGBA colour is a COLORREF with the alpha in its top byte. A new fill paints nothing.
class VELA_PLATFORM_API CQFill
{
public:
    /// Pixels of one colour, side by side.
    struct SRun
    {
        SRgba8 colour;
        int length;
    };

    void CreateSolidRGBA(DWORD colour);
    /// Opaque squares of device pixels, which no transform changes. The first colour's square lies at the device's
    /// (0, 0), so canvases that cover parts of one window fit together.
    void CreateCheckerBoard(int squareSize, COLORREF first, COLORREF second);
    /// A gradient along the line from `from` to `to`, in device pixels as the checkerboard's squares are: each
    /// pixel takes the stops' colour at its centre's place along that line, 0 at `from` and 1 at `to`, and past
    /// either end the end's colour. Pixels whose centres lie outside `bounds` are left alone. When both points are
    /// the same, everything takes the last stop's colour.
    void CreateLinearGradient(const SQRECT& bounds, const SQPOINT& from, const SQPOINT& to, const CQStopsSVG& stops,
                              EQSpreadMethod spread = EQSpreadMethod::Pad, std::nullptr_t matrix = nullptr);

    /// The colour at a device pixel, and for how many pixels to the right it holds at least.
    SRun RunAt(LONGLONG x, LONGLONG y) const;

private:
    enum class EKind
    {
        Solid,
        CheckerBoard,
        LinearGradient,
    };

    SRun GradientRunAt(LONGLONG x, LONGLONG y) const;

    EKind m_kind = EKind::Solid;
    SRgba8 m_colours[2]{};
    int m_squareSize = 1;
    SQRECT m_bounds;
    SQPOINT m_from;
    SQPOINT m_to;
    CQStopsSVG m_stops;
};
