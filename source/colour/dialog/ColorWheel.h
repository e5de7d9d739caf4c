// The arithmetic of the colour ring and square: where a hue, a saturation and a lightness lie, and back.
#pragma once

#include "framework/Geometry.h"

#include <windows.h>

#include <utility>

/// The layout of a square control of side `size`: a ring of hues around a square of saturation (left to right)
/// and lightness (top to bottom). Hue 0 is at the top, 64 at the left, 128 at the bottom, 192 at the right.
struct SColorWheel
{
    static constexpr int kRingWidth = 20;
    static constexpr int kRingMargin = 4;

    /// The side is the smaller side of the rectangle, made even.
    static SColorWheel For(const RECT& rect);

    CPoint HueToPoint(BYTE hue) const;
    BYTE PointToHue(CPoint point) const;
    CPoint SatLumToPoint(BYTE saturation, BYTE lightness) const;
    /// Saturation and lightness, from 0 at the square's left and top edges to 255 at the other two.
    std::pair<BYTE, BYTE> PointToSatLum(CPoint point) const;
    bool HitRing(CPoint point) const;
    bool HitSquare(CPoint point) const { return square.PtInRect(point); }
    /// On the middle circle of the ring, in the direction of the point, which must not be the centre.
    CPoint OnRing(CPoint point) const;
    /// The nearest point of the square.
    CPoint InSquare(CPoint point) const;

    int size = 0;
    /// Of the ring's middle circle.
    int radius = 0;
    CPoint centre;
    CRect square;
};

/// The hue in the direction of (dx, dy) from the centre.
BYTE HueOfDirection(int dx, int dy);

/// With the motion from `press` locked to the axis along which it went farther.
CPoint AlongDominantAxis(CPoint press, CPoint point);
