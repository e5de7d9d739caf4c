#include "colour/ramps/BlendCurve.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kFull = 100;
/// Stands for the slope of a ramp that has no width.
constexpr double kSteep = 2147483647.0;
constexpr int kLastLevel = kBlendLevels - 1;

/// A percentage as a level. The scale is a little over 255 so that a ramp's exact fractions do not fall short by
/// one; the falling mode's second ramp uses one with a zero less.
BYTE LevelOf(double percent, double scale = 255.00000001)
{
    return static_cast<BYTE>(scale * std::clamp(percent, 0.0, kFull) / kFull);
}

/// Walks the curve's levels from left to right, each written once.
class CCurveWriter
{
public:
    explicit CCurveWriter(BlendOpacities& levels) : m_levels(levels) {}

    int At() const { return m_at; }
    void Write(BYTE level)
    {
        if (m_at >= 0 && m_at <= kLastLevel)
            m_levels[m_at] = level;
        ++m_at;
    }
    /// The levels up to `end`, not included.
    void FillUpTo(int end, BYTE level)
    {
        while (m_at < std::min(end, kBlendLevels))
            Write(level);
    }

private:
    BlendOpacities& m_levels;
    int m_at = 0;
};
} // namespace

BlendOpacities BlendOpacityCurve(BYTE rise, BYTE full, BYTE fall, BYTE none)
{
    const double a = rise, b = full, c = fall, d = none;
    const bool rising = a <= d;
    double v = rising ? 0 : kFull;
    const double s1 = b == a ? kSteep : kFull / (b + 1 - a);
    const double s2 = c == d ? -kSteep : kFull / (c - d);

    // Where the rising line s1 (x - a) meets the falling line s2 (x - d).
    const double crossing = s1 != s2 ? (s1 * a - s2 * d) / (s1 - s2) : NAN;
    const double peak = s1 * (crossing - a);
    double cap = kFull;
    std::array<int, kBlendMarkers> corners{};
    if (peak >= 0 && peak <= kFull)
    {
        cap = peak;
        const int top = static_cast<int>(crossing + 0.5);
        corners = {rise, top, top, none};
    }
    else
    {
        corners = rising ? std::array<int, kBlendMarkers>{rise, full, fall, none}
                         : std::array<int, kBlendMarkers>{fall, none, rise, full};
    }
    const auto climb = [&] { v = std::min(v + s1, cap); };
    const auto descend = [&](double step) { v = std::max(v + step, 0.0); };

    BlendOpacities levels{};
    CCurveWriter curve(levels);
    curve.FillUpTo(corners[0], LevelOf(v));

    if (rising)
    {
        while (curve.At() < std::min(corners[1], kBlendLevels))
        {
            climb();
            curve.Write(LevelOf(v));
        }
        climb();
    }
    else
    {
        const double step = v / (corners[0] - corners[1] - 1);
        for (; curve.At() <= std::min(corners[1], kLastLevel); descend(step))
            curve.Write(LevelOf(v));
    }

    curve.FillUpTo(corners[2], LevelOf(v));

    if (rising)
    {
        const double step = v / (corners[2] - corners[3] - 1);
        if (corners[2] == corners[3] && corners[3] < kLastLevel)
            ++corners[3];
        for (; curve.At() <= std::min(corners[3], kLastLevel); descend(step))
            curve.Write(LevelOf(v));
    }
    else
    {
        while (curve.At() < std::min(corners[3], kBlendLevels))
        {
            climb();
            curve.Write(LevelOf(v, 255.0000001));
        }
        climb();
    }

    curve.FillUpTo(kBlendLevels, LevelOf(v));
    return levels;
}

bool ClampBlendMarker(BlendValues& values, int marker)
{
    if (marker < 0 || marker >= kBlendMarkers)
        return false;
    int& value = values[marker];
    const int before = value;
    switch (marker)
    {
    case 0:
        value = std::min(std::max(value, 0), values[1]);
        break;
    case 1:
        value = std::min(std::max(value, values[0]), kLastLevel);
        break;
    case 2:
        if (value < 0)
            value = 0;
        // Reaching the marker above counts as held back too.
        else if (value >= values[3])
            return (value = values[3]), false;
        break;
    case 3:
        value = std::min(std::max(value, values[2]), kLastLevel);
        break;
    }
    return value == before;
}

int BlendOpacityPercent(BYTE opacity)
{
    return static_cast<int>(100.00000001 * opacity / 255.00000001);
}
