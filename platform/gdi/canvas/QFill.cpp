#include "gdi/canvas/QFill.h"

#include <algorithm>
#include <climits>

namespace
{
constexpr DWORD kOpaque = 0xFF000000;

SRgba8 ToPixel(DWORD rgba)
{
    return {GetBValue(rgba), GetGValue(rgba), GetRValue(rgba), static_cast<BYTE>(rgba >> 24)};
}

LONGLONG DivideRoundingDown(LONGLONG value, int divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}
} // namespace

void CQFill::CreateSolidRGBA(DWORD colour)
{
    m_colours[0] = ToPixel(colour);
    m_squareSize = 0;
}

void CQFill::CreateCheckerBoard(int squareSize, COLORREF first, COLORREF second)
{
    m_colours[0] = ToPixel(first | kOpaque);
    m_colours[1] = ToPixel(second | kOpaque);
    m_squareSize = std::max(squareSize, 1);
}

CQFill::SRun CQFill::RunAt(LONGLONG x, LONGLONG y) const
{
    if (m_squareSize == 0)
        return {m_colours[0], INT_MAX};
    const LONGLONG column = DivideRoundingDown(x, m_squareSize);
    const LONGLONG row = DivideRoundingDown(y, m_squareSize);
    return {m_colours[(column + row) & 1], static_cast<int>((column + 1) * m_squareSize - x)};
}
