#include "gdi/canvas/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
/// Beyond this a double no longer tells the shades of a pixel apart.
constexpr double kLargestCoordinate = 1e12;

struct SEdge
{
    SQPOINT top;
    SQPOINT bottom;
    /// 1 for an edge that runs down, -1 for one that runs up.
    double winding;

    double XAt(double y) const { return top.x + (bottom.x - top.x) * ((y - top.y) / (bottom.y - top.y)); }
};

/// One row of pixels. Each edge adds the area that lies to its right, with the sign of its winding; a cell holds how
/// much that sum differs from its left neighbour's, so an edge costs only the cells that it passes through.
class CCoverageRow
{
public:
    explicit CCoverageRow(int width) : m_steps(width), m_first(width) {}

    void Add(const SEdge& edge, int y)
    {
        const double top = std::max<double>(edge.top.y, y);
        const double bottom = std::min<double>(edge.bottom.y, y + 1);
        const auto [left, right] = std::minmax({edge.XAt(top), edge.XAt(bottom)});
        if (left >= Width())
            return;
        const double height = (bottom - top) * edge.winding;
        const int first = Column(left);
        const int last = Column(right + 1);
        double before = 0;
        for (int x = first; x <= last; ++x)
        {
            const double area = height * ShareRightOf(left - x, right - x);
            m_steps[x] += area - before;
            before = area;
        }
        m_first = std::min(m_first, first);
        m_end = std::max(m_end, last + 1);
    }

    /// Hands out the spans and leaves the row empty.
    void Flush(int y, const std::function<void(const SSpan&)>& paint)
    {
        double area = 0;
        for (int x = m_first; x < m_end;)
        {
            const int left = x;
            area += std::exchange(m_steps[x], 0);
            do
                ++x;
            while (x < m_end && m_steps[x] == 0);
            if (const auto coverage = static_cast<BYTE>(std::min(std::abs(area), 1.0) * 255 + 0.5))
                paint({y, left, x < m_end ? x : Width(), coverage});
        }
        m_first = Width();
        m_end = 0;
    }

private:
    int Width() const { return static_cast<int>(m_steps.size()); }
    int Column(double x) const { return static_cast<int>(std::clamp<double>(x, 0, Width() - 1)); }

    /// The share of the column from 0 to 1 that lies right of an edge which moves evenly from `left` to `right`.
    static double ShareRightOf(double left, double right)
    {
        constexpr double kUpright = 1e-6;
        if (right <= 0 || right - left < kUpright)
            return std::clamp(1 - right, 0.0, 1.0);
        const auto integral = [](double x) { return x <= 0 ? x : x >= 1 ? 0.5 : x - x * x / 2; };
        return (integral(right) - integral(left)) / (right - left);
    }

    std::vector<double> m_steps;
    int m_first;
    int m_end = 0;
};

bool IsInProportion(const SPolyline& line)
{
    return std::ranges::all_of(line.points, [](const SQPOINT& point) {
        return std::abs(point.x) <= kLargestCoordinate && std::abs(point.y) <= kLargestCoordinate;
    });
}

/// The edges that pass through the rows from 0 to `height`, the one that starts highest first.
std::vector<SEdge> EdgesOf(const Outline& outline, int height)
{
    std::vector<SEdge> edges;
    for (const SPolyline& line : outline)
    {
        for (size_t i = 0; i < line.points.size(); ++i)
        {
            const SQPOINT& from = line.points[i];
            const SQPOINT& to = line.points[(i + 1) % line.points.size()];
            const SEdge edge = from.y < to.y ? SEdge{from, to, 1} : SEdge{to, from, -1};
            if (from.y != to.y && edge.bottom.y > 0 && edge.top.y < height)
                edges.push_back(edge);
        }
    }
    std::ranges::sort(edges, {}, [](const SEdge& edge) { return edge.top.y; });
    return edges;
}
} // namespace

bool Rasterise(const Outline& outline, SIZE size, const std::function<void(const SSpan&)>& paint)
{
    if (!std::ranges::all_of(outline, IsInProportion))
        return false;
    const std::vector<SEdge> edges = EdgesOf(outline, size.cy);
    auto next = edges.begin();
    std::vector<SEdge> active;
    CCoverageRow row(size.cx);
    for (int y = 0; y < size.cy && (next != edges.end() || !active.empty()); ++y)
    {
        for (; next != edges.end() && next->top.y < y + 1; ++next)
            active.push_back(*next);
        for (const SEdge& edge : active)
            row.Add(edge, y);
        row.Flush(y, paint);
        std::erase_if(active, [y](const SEdge& edge) { return edge.bottom.y <= y + 1; });
    }
    return true;
}
