#pragma once

#include "framework/Api.h"
#include "gdi/canvas/Outline.h"

#include <vector>

/// Figures of lines and curves in world coordinates, for a CQDC to fill or stroke.
class VELA_PLATFORM_API CQPath
{
public:
    /// Forgets the figures so far.
    void BeginPath() { m_figures.clear(); }

    /// Starts a figure.
    void MoveTo(double x, double y);
    /// After ClosePath, lines go on from where the closed figure began; in an empty path, from (0, 0).
    void LineTo(double x, double y);
    /// A cubic Bézier curve.
    void CurveTo(const SQPOINT& firstControl, const SQPOINT& secondControl, const SQPOINT& end);
    void ClosePath();

    /// Makes the path the ellipse within a rectangle.
    void CreateEllipse(double left, double top, double right, double bottom);

    /// The figures as straight lines that stray no further than `tolerance` from the curves.
    Outline Flatten(double tolerance) const;

private:
    struct SPiece
    {
        SQPOINT firstControl;
        SQPOINT secondControl;
        SQPOINT end;
        bool curved;
    };
    struct SFigure
    {
        SQPOINT start;
        std::vector<SPiece> pieces;
        bool closed;
    };

    SFigure& OpenFigure();

    std::vector<SFigure> m_figures;
};
