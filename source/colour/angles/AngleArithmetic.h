// Angles of the angle controls, in whole degrees from the top of a circle, and the hues of the hue ring.
//
// Two directions are in use. The hue ring and the arc count counter-clockwise on the screen (90 is left), the dial
// and the rotation control clockwise (90 is right). Offsets are from a centre, with y growing downwards.
#pragma once

#include "framework/Geometry.h"

#include <windows.h>

/// Counter-clockwise: 0 at the top, 90 at the left, 180 at the bottom, 270 at the right. It lies in 0 to 360, and
/// is exactly 360 straight above the centre.
double RingAngle(double dx, double dy);
/// The whole degrees of RingAngle, 0 to 360.
int WholeRingAngle(CSize offset);
/// The whole degrees of RingAngle, 0 to 359.
inline int RingAngleOfPoint(CSize offset)
{
    return WholeRingAngle(offset) % 360;
}

/// Clockwise: 0 at the top, 90 at the right; the nearest whole degree, 0 to 359. The centre itself gives 90.
int DialAngle(CSize offset);
/// The end of a needle of that length that points at a clockwise angle.
CPoint NeedleEnd(CPoint centre, int angle, int length);

/// The hue, on a scale of 256 for the whole circle, of a ring pixel at that offset once the ring is turned by the
/// origin in degrees.
BYTE RingHue(CSize offset, int origin);
/// A hue in degrees, from one turn below 0 to one turn above, on a scale of 256 for the whole circle.
BYTE HueFromDegrees(long long degrees);
/// Makes a channel lighter by a percentage of what it lacks of white, or darker by a percentage of itself.
BYTE ChangeLightness(BYTE channel, int percent);

/// The point at a counter-clockwise angle in degrees from the right (not the top), at a distance from the centre.
CPoint PolarToCartesian(CPoint centre, double degrees, int distance);
