#include "gdi/canvas/QPath.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kMostLinesPerCurve = 1000;
/// How far along its tangents, in radii, the control points of a quarter circle lie.
constexpr double kQuarterCircleControl = 0.5519150244935106;

double Bend(const SQPOINT& a, const SQPOINT& b, const SQPOINT& c)
{
    return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y);
}

void AddCurve(std::vector<SQPOINT>& points, const SQPOINT& b, const SQPOINT& c, const SQPOINT& d, double tolerance)
{
    const SQPOINT a = points.back();
    // With n equal steps, no chord strays further than 3/4 of the larger bend, divided by n squared.
    const double needed = std::ceil(std::sqrt(0.75 * std::max(Bend(a, b, c), Bend(b, c, d)) / tolerance));
    const int lines = needed < kMostLinesPerCurve ? static_cast<int>(needed) : kMostLinesPerCurve;
    for (int i = 1; i < lines; ++i)
    {
        const double t = static_cast<double>(i) / lines;
        const double s = 1 - t;
        const auto along = [&](double SQPOINT::*axis) {
            return s * s * s * a.*axis + 3 * s * t * (s * b.*axis + t * c.*axis) + t * t * t * d.*axis;
        };
        points.emplace_back(along(&SQPOINT::x), along(&SQPOINT::y));
    }
    points.push_back(d);
}
} // namespace

void CQPath::MoveTo(double x, double y)
{
    m_figures.push_back({.start = {x, y}, .pieces = {}, .closed = false});
}

CQPath::SFigure& CQPath::OpenFigure()
{
    if (m_figures.empty())
        MoveTo(0, 0);
    else if (m_figures.back().closed)
        MoveTo(m_figures.back().start.x, m_figures.back().start.y);
    return m_figures.back();
}

void CQPath::LineTo(double x, double y)
{
    OpenFigure().pieces.push_back({{}, {}, {x, y}, /*curved=*/false});
}

void CQPath::CurveTo(const SQPOINT& firstControl, const SQPOINT& secondControl, const SQPOINT& end)
{
    OpenFigure().pieces.push_back({firstControl, secondControl, end, /*curved=*/true});
}

void CQPath::ClosePath()
{
    if (!m_figures.empty())
        m_figures.back().closed = true;
}

void CQPath::CreateEllipse(double left, double top, double right, double bottom)
{
    const STransform fromUnitCircle{.scale = {(right - left) / 2, (bottom - top) / 2},
                                    .offset = {(left + right) / 2, (top + bottom) / 2}};
    BeginPath();
    MoveTo(fromUnitCircle({1, 0}).x, fromUnitCircle({1, 0}).y);
    SQPOINT from{1, 0};
    for (const SQPOINT to : {SQPOINT(0, 1), SQPOINT(-1, 0), SQPOINT(0, -1), SQPOINT(1, 0)})
    {
        constexpr double k = kQuarterCircleControl;
        CurveTo(fromUnitCircle({from.x + k * to.x, from.y + k * to.y}),
                fromUnitCircle({to.x + k * from.x, to.y + k * from.y}), fromUnitCircle(to));
        from = to;
    }
    ClosePath();
}

Outline CQPath::Flatten(double tolerance) const
{
    Outline outline;
    for (const SFigure& figure : m_figures)
    {
        SPolyline& line = outline.emplace_back(SPolyline{{figure.start}, figure.closed});
        for (const SPiece& piece : figure.pieces)
        {
            if (piece.curved)
                AddCurve(line.points, piece.firstControl, piece.secondControl, piece.end, tolerance);
            else
                line.points.push_back(piece.end);
        }
    }
    return outline;
}
