// Limits, rounding and angles.
#pragma once

#include <climits>
#include <cmath>
#include <numbers>
#include <type_traits>

// The bases for wcstol and its kin.
constexpr int kDecimalBase = 10;
constexpr int kHexadecimalBase = 16;

/// Unlike std::clamp it takes a reversed range, as a host may give one: the minimum wins. A NaN passes.
template <class Number>
constexpr Number LimitTo(Number number, std::type_identity_t<Number> minimum, std::type_identity_t<Number> maximum)
{
    const Number capped = number > maximum ? maximum : number;
    return capped < minimum ? minimum : capped;
}

/// Toward zero, stopping at the ends of int. A NaN gives 0.
inline int TruncateToInt(double number)
{
    return std::isnan(number) ? 0 : static_cast<int>(LimitTo(number, INT_MIN, INT_MAX));
}

/// A quotient that counts as 0 over an empty range.
constexpr double DivideOrZero(double dividend, double divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

/// Rounding a small negative number gives a zero that would be printed with a minus sign.
constexpr double WithoutNegativeZero(double number)
{
    return number == 0 ? 0 : number;
}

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

constexpr int kDegreesPerHalfTurn = 180;
constexpr int kDegreesPerTurn = 360;

constexpr double DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / kDegreesPerHalfTurn;
}

constexpr double RadiansToDegrees(double radians)
{
    return radians / std::numbers::pi * kDegreesPerHalfTurn;
}

/// Takes whole turns off an angle until it is less than one turn from the base. An angle below the base stays below.
constexpr int NormalizeAngle(int degrees, int base)
{
    return static_cast<int>(base + (static_cast<long long>(degrees) - base) % kDegreesPerTurn);
}
