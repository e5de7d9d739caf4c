// Arithmetic that stays defined for any range that a host may give a numeric field.
#pragma once

#include <climits>
#include <cmath>

/// Unlike std::clamp it takes a reversed range, in which the minimum wins. A NaN passes.
constexpr double LimitTo(double number, double minimum, double maximum)
{
    const double capped = number > maximum ? maximum : number;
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
