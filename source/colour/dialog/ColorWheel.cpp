/*
 * Converts between colour values and pixels of the control, with y growing downwards. For derives
 * the whole layout from one rectangle, and the other methods rely on it. Angles are measured from
 * straight down towards the right, hence sine for x and cosine for y.
 */
#include "colour/dialog/ColorWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kHalfHue = 127.5;

int Truncated(double value)
{
    return static_cast<int>(value);
}
} // namespace

SColorWheel SColorWheel::For(const RECT& rect)
{
    SColorWheel wheel;
    wheel.size = std::min(rect.right - rect.left, rect.bottom - rect.top) & ~1;
    wheel.radius = (wheel.size - kRingWidth - kRingMargin) / 2;
    wheel.centre = CPoint(wheel.size / 2, wheel.size / 2);
    const int inner = wheel.radius - kRingWidth / 2;
    // Half the side of the largest square inside the ring, less 2 pixels of gap. A 200 by 150
    // rectangle gives size 150, radius 63, inner radius 53 and half 35, so the square runs from 40
    // to 111, exclusive.
    const int half = Truncated(std::sqrt(inner * inner * 0.5 + 0.5)) - 2;
    const CPoint c = wheel.centre;
    wheel.square = CRect(c.x - half, c.y - half, c.x + half + 1, c.y + half + 1);
    return wheel;
}

BYTE HueOfDirection(int dx, int dy)
{
    // Straight right is a quarter turn: 63.75 + 127.5, cut to 191.
    return static_cast<BYTE>(Truncated(std::atan2(dx, dy) * kHalfHue / std::numbers::pi + kHalfHue) & 0xFF);
}

CPoint SColorWheel::HueToPoint(BYTE hue) const
{
    const double a = (hue - kHalfHue) * std::numbers::pi / kHalfHue;
    return {Truncated(centre.x + radius * std::sin(a) + 0.5), Truncated(centre.y + radius * std::cos(a) + 0.5)};
}

BYTE SColorWheel::PointToHue(CPoint point) const
{
    return HueOfDirection(point.x - centre.x, point.y - centre.y);
}

CPoint SColorWheel::SatLumToPoint(BYTE saturation, BYTE lightness) const
{
    // Adding 128 rounds to the nearest pixel. In a square 71 wide, saturation 128 lies 35 pixels
    // in, and PointToSatLum turns 35 back into 128.
    return {(saturation * (square.Width() - 1) + 128) / 255 + square.left,
            (lightness * (square.Height() - 1) + 128) / 255 + square.top};
}

std::pair<BYTE, BYTE> SColorWheel::PointToSatLum(CPoint point) const
{
    return {static_cast<BYTE>(::MulDiv(point.x - square.left, 255, square.Width() - 1)),
            static_cast<BYTE>(::MulDiv(point.y - square.top, 255, square.Height() - 1))};
}

bool SColorWheel::HitRing(CPoint point) const
{
    const int dx = point.x - centre.x;
    const int dy = point.y - centre.y;
    const int inner = radius - kRingWidth / 2;
    const int outer = radius + kRingWidth / 2;
    const int distance = dx * dx + dy * dy;
    return inner * inner <= distance && distance <= outer * outer;
}

CPoint SColorWheel::OnRing(CPoint point) const
{
    const CPoint v(point.x - centre.x, point.y - centre.y);
    const double a = std::atan2(v.x, v.y);
    return {centre.x + Truncated(radius * std::sin(a) + 0.5), centre.y + Truncated(radius * std::cos(a) + 0.5)};
}

CPoint SColorWheel::InSquare(CPoint point) const
{
    // The right and bottom edges are exclusive, so the result still passes HitSquare.
    return {std::clamp<int>(point.x, square.left, square.right - 1),
            std::clamp<int>(point.y, square.top, square.bottom - 1)};
}

CPoint AlongDominantAxis(CPoint press, CPoint point)
{
    CPoint d(point.x - press.x, point.y - press.y);
    // A tie goes to the horizontal. From (10, 10), a move to (30, 22) becomes (30, 10).
    if (std::abs(d.x) >= std::abs(d.y))
        d.y = 0;
    else
        d.x = 0;
    return {press.x + d.x, press.y + d.y};
}
