#include "gdi/canvas/QFill.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr DWORD kOpaque = 0xFF000000;

LONGLONG DivideRoundingDown(LONGLONG value, int divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// How many pixels from x on have their centres before the edge; at least one.
int PixelsBefore(double edge, LONGLONG x)
{
    const double count = std::ceil(edge - 0.5) - static_cast<double>(x);
    return static_cast<int>(std::clamp<double>(count, 1, INT_MAX));
}
} // namespace

void CQFill::CreateSolidRGBA(DWORD colour)
{
    m_kind = EKind::Solid;
    m_colours[0] = RgbaToPixel(colour);
}

void CQFill::CreateCheckerBoard(int squareSize, COLORREF first, COLORREF second)
{
    m_kind = EKind::CheckerBoard;
    m_colours[0] = RgbaToPixel(first | kOpaque);
    m_colours[1] = RgbaToPixel(second | kOpaque);
    m_squareSize = std::max(squareSize, 1);
}

void CQFill::CreateLinearGradient(const SQRECT& bounds, const SQPOINT& from, const SQPOINT& to, const CQStopsSVG& stops,
                                  EQSpreadMethod, std::nullptr_t)
{
    m_kind = EKind::LinearGradient;
    m_bounds = bounds;
    m_from = from;
    m_to = to;
    m_stops = stops;
}

CQFill::SRun CQFill::GradientRunAt(LONGLONG x, LONGLONG y) const
{
    const double centreX = static_cast<double>(x) + 0.5;
    const double centreY = static_cast<double>(y) + 0.5;
    if (!(centreY >= m_bounds.top && centreY < m_bounds.bottom && centreX < m_bounds.right))
        return {{}, INT_MAX};
    if (!(centreX >= m_bounds.left))
        return {{}, PixelsBefore(m_bounds.left, x)};

    const double dx = m_to.x - m_from.x;
    const double dy = m_to.y - m_from.y;
    const double squaredLength = dx * dx + dy * dy;
    const double along =
        squaredLength > 0 ? ((centreX - m_from.x) * dx + (centreY - m_from.y) * dy) / squaredLength : 1.0;
    // Along a line across the gradient the colour stays, so a row of an upright gradient is one run.
    const int length = dx == 0 ? PixelsBefore(m_bounds.right, x) : 1;
    return {m_stops.ColourAt(std::clamp(along, 0.0, 1.0)), length};
}

CQFill::SRun CQFill::RunAt(LONGLONG x, LONGLONG y) const
{
    if (m_kind == EKind::Solid)
        return {m_colours[0], INT_MAX};
    if (m_kind == EKind::LinearGradient)
        return GradientRunAt(x, y);
    const LONGLONG column = DivideRoundingDown(x, m_squareSize);
    const LONGLONG row = DivideRoundingDown(y, m_squareSize);
    return {m_colours[(column + row) & 1], static_cast<int>((column + 1) * m_squareSize - x)};
}
