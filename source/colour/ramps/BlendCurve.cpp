#include "colour/ramps/BlendCurve.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kFull = 100;
/// Stands for the slope of a ramp that has no width.
constexpr double kSteep = 2147483647.0;
constexpr int kLastLevel = kBlendLevels - 1;

/// A percentage is scaled to a level by a little over 255, so that a ramp's exact fractions do not fall short by
/// one. The second ramp of crossed pairs uses a scale with a zero less.
constexpr double kLevelScale = 255.00000001;
constexpr double kSecondRiseScale = 255.0000001;

BYTE LevelOf(double percent, double scale = kLevelScale)
{
    return static_cast<BYTE>(scale * std::clamp(percent, 0.0, kFull) / kFull);
}

/// The lines that the curve follows and the four levels where it turns.
struct SCurveShape
{
    /// Opacity rises from marker 0 to 1 and falls from marker 2 to 3; otherwise the pairs are crossed.
    bool rising;
    /// The slopes of the rising line s1 (x - a) and of the falling line s2 (x - d).
    double s1, s2;
    /// The highest opacity: full, or less where the ramps overlap.
    double cap;
    std::array<int, kBlendMarkers> corners;
};

SCurveShape ShapeOf(BYTE rise, BYTE full, BYTE fall, BYTE none)
{
    const double a = rise, b = full, c = fall, d = none;
    SCurveShape shape{a <= d, b == a ? kSteep : kFull / (b + 1 - a), c == d ? -kSteep : kFull / (c - d), kFull, {}};
    // Where the two lines meet.
    const double crossing = shape.s1 != shape.s2 ? (shape.s1 * a - shape.s2 * d) / (shape.s1 - shape.s2) : NAN;
    const double peak = shape.s1 * (crossing - a);
    if (peak >= 0 && peak <= kFull)
    {
        shape.cap = peak;
        const int top = static_cast<int>(crossing + 0.5);
        shape.corners = {rise, top, top, none};
    }
    else if (shape.rising)
        shape.corners = {rise, full, fall, none};
    else
        shape.corners = {fall, none, rise, full};
    return shape;
}

/// Walks the curve's levels from left to right, each written once, with the opacity `v` that it has reached.
class CCurveWriter
{
public:
    CCurveWriter(BlendOpacities& levels, const SCurveShape& shape)
        : m_levels(levels), m_shape(shape), m_v(shape.rising ? 0 : kFull)
    {
    }

    double Opacity() const { return m_v; }

    /// The levels up to `end`, not included, at the opacity reached.
    void FillUpTo(int end)
    {
        while (m_at < std::min(end, kBlendLevels))
            Write(LevelOf(m_v));
    }
    /// Climbs the rising line before each level up to `end`, not included, and once more after them.
    void RiseUpTo(int end, double scale = kLevelScale)
    {
        while (m_at < std::min(end, kBlendLevels))
        {
            Climb();
            Write(LevelOf(m_v, scale));
        }
        Climb();
    }
    /// Steps down by `step` after each level up to `last`, included.
    void FallThrough(int last, double step)
    {
        for (; m_at <= std::min(last, kLastLevel); m_v = std::max(m_v + step, 0.0))
            Write(LevelOf(m_v));
    }

private:
    void Climb() { m_v = std::min(m_v + m_shape.s1, m_shape.cap); }
    void Write(BYTE level)
    {
        if (m_at >= 0 && m_at <= kLastLevel)
            m_levels[m_at] = level;
        ++m_at;
    }

    BlendOpacities& m_levels;
    const SCurveShape& m_shape;
    double m_v;
    int m_at = 0;
};
} // namespace

BlendOpacities BlendOpacityCurve(BYTE rise, BYTE full, BYTE fall, BYTE none)
{
    SCurveShape shape = ShapeOf(rise, full, fall, none);
    std::array<int, kBlendMarkers>& corners = shape.corners;
    BlendOpacities levels{};
    CCurveWriter curve(levels, shape);
    curve.FillUpTo(corners[0]);
    if (shape.rising)
        curve.RiseUpTo(corners[1]);
    else
        curve.FallThrough(corners[1], curve.Opacity() / (corners[0] - corners[1] - 1));
    curve.FillUpTo(corners[2]);
    if (shape.rising)
    {
        const double step = curve.Opacity() / (corners[2] - corners[3] - 1);
        // A falling ramp without width keeps its level full and falls to nothing at the next.
        if (corners[2] == corners[3] && corners[3] < kLastLevel)
            ++corners[3];
        curve.FallThrough(corners[3], step);
    }
    else
        curve.RiseUpTo(corners[3], kSecondRiseScale);
    curve.FillUpTo(kBlendLevels);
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
