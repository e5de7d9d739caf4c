// Rounding and angles.
#pragma once

#include <cmath>
#include <numbers>

/// In the processor's rounding mode, so halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToNearestInt(double x)
{
    return static_cast<int>(std::lrint(x));
}

/// 2.5 gives 3 and -2.5 gives -3.
constexpr int RoundHalfAwayFromZero(double x)
{
    return static_cast<int>(x < 0 ? x - 0.5 : x + 0.5);
}

constexpr double Sqr(double x)
{
    return x * x;
}

constexpr double DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double RadiansToDegrees(double radians)
{
    return radians / std::numbers::pi * 180;
}

/// Takes whole turns off an angle until it is less than one turn from the base. An angle below the base stays below.
constexpr int NormalizeAngle(int degrees, int base)
{
    return static_cast<int>(base + (static_cast<long long>(degrees) - base) % 360);
}
