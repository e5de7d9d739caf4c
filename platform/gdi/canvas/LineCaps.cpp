#include "gdi/canvas/LineCaps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace
{
/// Points on a whole ellipse; an arc of one takes as many for its share.
constexpr int kEllipsePoints = 32;
/// Points along a curved side.
constexpr int kSidePoints = 8;

/// A cap in its own space: u runs out of the line from its end point, v across it, both in pen widths.
struct SLoop
{
    std::vector<SQPOINT> points;
    bool hole = false;
};
using CapShape = std::vector<SLoop>;

std::vector<SQPOINT> Arc(SQPOINT centre, SQPOINT radii, double fromAngle, double toAngle)
{
    const int steps =
        std::max(2, static_cast<int>(kEllipsePoints * std::abs(toAngle - fromAngle) / (2 * std::numbers::pi)));
    std::vector<SQPOINT> points;
    for (int i = 0; i <= steps; ++i)
    {
        const double angle = fromAngle + (toAngle - fromAngle) * i / steps;
        points.emplace_back(centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle));
    }
    return points;
}

std::vector<SQPOINT> Ellipse(SQPOINT centre, SQPOINT radii)
{
    std::vector<SQPOINT> points = Arc(centre, radii, 0, 2 * std::numbers::pi);
    points.pop_back(); // the same as the first
    return points;
}

/// Mirrors the upper half of a shape, given from its tip at v = 0 round to its base at v = 0, onto the lower half.
std::vector<SQPOINT> Symmetric(std::vector<SQPOINT> upper)
{
    constexpr double kOnTheAxis = 1e-9;
    for (size_t i = upper.size(); i-- > 0;)
        if (const SQPOINT point = upper[i]; std::abs(point.y) > kOnTheAxis)
            upper.emplace_back(point.x, -point.y);
    return upper;
}

CapShape ShapeOf(ELineCap cap)
{
    constexpr double kHalfPen = 0.5;
    const double pi = std::numbers::pi;
    switch (cap)
    {
    case ELineCap::Butt:
        return {};
    case ELineCap::Square:
        return {{{{0, -kHalfPen}, {kHalfPen, -kHalfPen}, {kHalfPen, kHalfPen}, {0, kHalfPen}}}};
    case ELineCap::Round:
        return {{Arc({0, 0}, {kHalfPen, kHalfPen}, -pi / 2, pi / 2)}};
    case ELineCap::Arrow:
        return {{Symmetric({{3, 0}, {0, -1.5}})}};
    case ELineCap::CadArrow:
        return {{Symmetric({{4, 0}, {-0.5, -1}})}};
    case ELineCap::CadCurvedTipArrow:
    {
        // The sides bow in towards the tip.
        std::vector<SQPOINT> upper;
        for (int i = kSidePoints; i >= 0; --i)
        {
            const double t = static_cast<double>(i) / kSidePoints;
            upper.emplace_back(4 * t, -(1 - t) * (1 - t));
        }
        return {{Symmetric(upper)}};
    }
    case ELineCap::RingBaseArrow:
        return {
            {Symmetric({{4, 0}, {1, -1.5}, {1, 0}})}, {Ellipse({0, 0}, {1, 1})}, {Ellipse({0, 0}, {0.6, 0.6}), true}};
    case ELineCap::FleurDeLis:
        return {{Symmetric({{3, 0}, {1.5, -0.5}, {0, -0.4}})},
                {Ellipse({1, -1}, {0.9, 0.4})},
                {Ellipse({1, 1}, {0.9, 0.4})}};
    case ELineCap::Football:
        return {{Ellipse({1, 0}, {1, 0.7})}};
    case ELineCap::XR71Arrow:
        return {{Symmetric({{3, 0}, {-1, -1.5}, {0, 0}})}};
    case ELineCap::Lily:
    {
        // A leaf: two arcs that meet at its stalk and at its point.
        std::vector<SQPOINT> upper;
        for (int i = kSidePoints; i >= 0; --i)
            upper.emplace_back(3.0 * i / kSidePoints, -std::sin(pi * i / kSidePoints));
        return {{Symmetric(upper)}};
    }
    case ELineCap::Pineapple:
        return {{Ellipse({1.2, 0}, {1.2, 0.9})}, {Symmetric({{3.2, 0}, {2.2, -0.5}, {2.2, 0}})}};
    case ELineCap::Ball:
        return {{Ellipse({0, 0}, {1, 1})}};
    case ELineCap::Tulip:
        return {{Symmetric({{2.7, 0}, {2.0, -0.3}, {2.6, -1.2}, {1.2, -1.1}, {0, -0.4}})}};
    case ELineCap::Diamond:
        return {{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}}};
    }
    return {};
}

SQPOINT Between(const SQPOINT& from, const SQPOINT& to, double share)
{
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

/// Walks along one line and hands out the pieces that the pattern draws.
class CDasher
{
public:
    CDasher(std::span<const double> pattern, double offset) : m_pattern(pattern.begin(), pattern.end())
    {
        if (m_pattern.size() % 2)
            m_pattern.insert(m_pattern.end(), pattern.begin(), pattern.end());
        const double period = std::accumulate(m_pattern.begin(), m_pattern.end(), 0.0);
        double phase = std::fmod(offset, period);
        if (phase < 0)
            phase += period;
        while (phase >= m_pattern[m_step])
        {
            phase -= m_pattern[m_step];
            m_step = (m_step + 1) % m_pattern.size();
        }
        m_left = m_pattern[m_step] - phase;
    }

    void Cut(const SPolyline& given, std::vector<SDash>& dashes)
    {
        std::vector<SQPOINT> points = given.points;
        if (given.closed && points.size() > 1)
            points.push_back(points.front());
        if (points.empty())
            return;
        const size_t first = dashes.size();
        if (Drawing())
            dashes.push_back({{{points.front()}}, true, false});
        for (size_t i = 1; i < points.size(); ++i)
            Walk(points[i - 1], points[i], dashes);
        if (Drawing() && dashes.size() > first)
            dashes.back().endsLine = true;
    }

private:
    bool Drawing() const { return m_step % 2 == 0; }

    void Walk(const SQPOINT& from, const SQPOINT& to, std::vector<SDash>& dashes)
    {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        double done = 0;
        while (length - done > m_left)
        {
            done += m_left;
            const SQPOINT turn = Between(from, to, done / length);
            if (Drawing())
                dashes.back().line.points.push_back(turn);
            else
                dashes.push_back({{{turn}}, false, false});
            m_step = (m_step + 1) % m_pattern.size();
            m_left = m_pattern[m_step];
        }
        m_left -= length - done;
        if (Drawing())
            dashes.back().line.points.push_back(to);
    }

    std::vector<double> m_pattern;
    size_t m_step = 0;
    double m_left = 0;
};

/// A pattern that would cut the lines into more pieces than this draws them whole: its dashes are far too short to
/// be told apart, and cutting them would take memory and time without end.
constexpr double kMostDashPieces = 100'000;

double LengthOf(const SPolyline& line)
{
    double length = 0;
    for (size_t i = 1; i < line.points.size(); ++i)
        length += std::hypot(line.points[i].x - line.points[i - 1].x, line.points[i].y - line.points[i - 1].y);
    if (line.closed && line.points.size() > 1)
        length +=
            std::hypot(line.points.front().x - line.points.back().x, line.points.front().y - line.points.back().y);
    return length;
}

bool IsUsable(std::span<const double> pattern, const Outline& lines)
{
    if (pattern.empty() ||
        !std::ranges::all_of(pattern, [](double length) { return std::isfinite(length) && length >= 0; }))
        return false;
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    double length = 0;
    for (const SPolyline& line : lines)
        length += LengthOf(line);
    // Every period may cut a line in two places; a pattern of one length does so twice over.
    return period > 0 && std::isfinite(length) && length / period * 2 * pattern.size() <= kMostDashPieces;
}
} // namespace

double SignedArea(const std::vector<SQPOINT>& loop)
{
    double area = 0;
    for (size_t i = 0; i < loop.size(); ++i)
    {
        const SQPOINT& a = loop[i];
        const SQPOINT& b = loop[(i + 1) % loop.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

Outline CapOutline(const SLineCap& cap, const SQPOINT& end, const SQPOINT& outward, double width)
{
    const SQPOINT along{outward.x * width * cap.scale.x, outward.y * width * cap.scale.x};
    const SQPOINT across{-outward.y * width * cap.scale.y, outward.x * width * cap.scale.y};
    Outline outline;
    for (const SLoop& loop : ShapeOf(cap.shape))
    {
        SPolyline& line = outline.emplace_back(SPolyline{{}, /*closed=*/true});
        for (const SQPOINT& p : loop.points)
            line.points.emplace_back(end.x + along.x * p.x + across.x * p.y, end.y + along.y * p.x + across.y * p.y);
        if ((SignedArea(line.points) < 0) != loop.hole)
            std::ranges::reverse(line.points);
    }
    return outline;
}

std::vector<SDash> DashLines(const Outline& lines, std::span<const double> pattern, double offset)
{
    std::vector<SDash> dashes;
    if (!IsUsable(pattern, lines) || !std::isfinite(offset))
    {
        for (const SPolyline& line : lines)
            dashes.push_back({line, !line.closed, !line.closed});
        return dashes;
    }
    // Each line starts the pattern afresh.
    for (const SPolyline& line : lines)
        CDasher(pattern, offset).Cut(line, dashes);
    return dashes;
}
