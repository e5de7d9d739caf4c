/*
 * Computes the scale's geometry and the bracketed series without keeping state. LayOutEVScale
 * fills the positions that NearestValue searches and MarkRect builds on, so a mark can be placed
 * only after a layout with at least one value.
 */
#include "colour/ramps/EVScale.h"

#include "frame/helpers/Numbers.h"

#include <cmath>

namespace
{
/// Between the scale and the marks under it.
constexpr int kMarkGap = 3;
/// Farther than any two values of a scale.
constexpr double kNoDistance = 10000;

/// A value of the series, to a tenth of a stop.
double ToTenth(double value)
{
    return RoundHalfAwayFromZero(value * 10) / 10.0;
}
} // namespace

bool IsWholeStop(double value)
{
    return value == std::floor(value);
}

double SEVScaleLayout::NearestValue(double value) const
{
    double nearest = 0;
    double distance = kNoDistance;
    for (const auto& [key, position] : positions)
    {
        // The map runs upwards and the comparison is strict, so the first of two equal distances
        // stays: between 0 and 1, a value of 0.5 gives 0.
        if (std::abs(key - value) < distance)
        {
            distance = std::abs(key - value);
            nearest = key;
        }
    }
    return nearest;
}

CRect SEVScaleLayout::MarkRect(double exposure, CSize mark) const
{
    // An exposure beyond the scale gets its mark at the end: 5 goes under 3.
    const CRect& position = positions.at(NearestValue(exposure));
    const CPoint topLeft(position.left + (position.Width() - mark.cx) / 2, position.bottom + kMarkGap);
    return {topLeft, mark};
}

SEVScaleLayout LayOutEVScale(CSize picture, const SEVScaleSizes& sizes, std::span<const double> values)
{
    int width = 2 * sizes.endSymbol.cx;
    for (const double value : values)
        width += IsWholeStop(value) ? sizes.number.cx : sizes.point.cx;
    const int height = sizes.number.cy + sizes.mark.cy + kMarkGap;
    const int left = (picture.cx - width) / 2;
    const int top = (picture.cy - height) / 2;

    // Starts with no width at the left edge. Each call of next moves it on by one part, so the
    // calls must run from left to right.
    CRect item(left, top, left, top + sizes.endSymbol.cy);
    const auto next = [&item](int itemWidth) {
        item.left = item.right;
        item.right = item.left + itemWidth;
        return item;
    };
    SEVScaleLayout layout;
    layout.leftEnd = next(sizes.endSymbol.cx);
    for (const double value : values)
        layout.positions[value] = next(IsWholeStop(value) ? sizes.number.cx : sizes.point.cx);
    layout.rightEnd = next(sizes.endSymbol.cx);
    return layout;
}

std::vector<double> BracketedExposures(double exposure, double interval, int count)
{
    std::vector<double> series;
    if (interval <= 0 || count < 1)
        return series;
    const int half = count / 2;
    // Three exposures around 1 at 0.3 are 0.7, 1 and 1.3; four start at 0.4. Each is reckoned from
    // the exposure itself, so rounding to tenths does not add up along the series.
    for (int i = 0; i < count; ++i)
        series.push_back(ToTenth(exposure + (i - half) * interval));
    return series;
}
