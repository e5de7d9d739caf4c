#include "colour/raster/AntiAliasDraw.h"

#include "frame/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>

namespace
{
/// The 45-degree point of a unit circle.
constexpr double kDiagonal = 0.7071067811865;
/// A step size above this is rounded up to a whole number.
constexpr double kWholeStepAbove = 2.0;
/// A full weight of the 16-bit tables.
constexpr double kFullWeight = 65535.0;

// ---- The ellipse as a polygon ----

struct SEllipse
{
    double cx;
    double cy;
    double rx;
    double ry;
};

/// The contour from the top point through the point of largest x (or, mirrored, of smallest x), the bottom point
/// and the other side back to the top.
std::vector<SQPOINT> EllipseContour(const SEllipse& e, bool mirrored)
{
    const double side = mirrored ? -1.0 : 1.0;
    const double ax = e.rx * kDiagonal;
    const double ay = e.ry * kDiagonal;
    const auto stepFor = [](double extent) {
        const double step = std::sqrt(extent);
        return step > kWholeStepAbove ? std::ceil(step) : step;
    };
    const double sx = stepFor(ax);
    const double sy = stepFor(ay);
    const auto t = [&](double x) { return std::sqrt(1 - x * x / (e.rx * e.rx)); };
    const auto u = [&](double y) { return std::sqrt(1 - y * y / (e.ry * e.ry)); };

    // The first side is built at the head, backwards, the other at the tail.
    std::deque<SQPOINT> points;
    const auto add = [&](double dx, double y) {
        points.push_front({e.cx + side * dx, y});
        points.push_back({e.cx - side * dx, y});
    };
    points.push_front({e.cx, e.cy + e.ry});
    for (double x = sx; x < ax; x += sx)
        add(x, e.cy + t(x) * e.ry);
    for (double y = ay; y > 0; y -= sy)
        add(u(y) * e.rx, e.cy + y);
    for (double y = 0; y < ay; y += sy)
        add(u(y) * e.rx, e.cy - y);
    for (double x = ax; x > 0; x -= sx)
        add(x, e.cy - t(x) * e.ry);
    points.push_back({e.cx, e.cy - e.ry});
    points.push_front({e.cx, e.cy - e.ry});
    return {points.begin(), points.end()};
}

// ---- Widening a line into a pen's area ----

struct SOffsets
{
    SQPOINT left;
    SQPOINT right;
};

SOffsets PenSides(const SQPOINT& at, const SQPOINT& from, const SQPOINT& to, double width)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double length = std::hypot(dx, dy);
    if (length == 0)
        length = 1.0;
    const double ox = dx / length * width * 0.5;
    const double oy = dy / length * width * 0.5;
    return {{at.x - oy, at.y + ox}, {at.x + oy, at.y - ox}};
}

/// The two corners that square the line off half a pixel beyond `end`, `neighbour` being the point next to it on
/// the line: first the one on the left of the direction from `end` to `neighbour`. None for a line of no length.
void AddSquareCap(std::vector<SQPOINT>& contour, const SQPOINT& end, const SQPOINT& neighbour, double width)
{
    const double dx = neighbour.x - end.x;
    const double dy = neighbour.y - end.y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return;
    const double ux = dx / length;
    const double uy = dy / length;
    const SQPOINT base{end.x - ux * 0.5, end.y - uy * 0.5};
    contour.push_back({base.x - uy * width * 0.5, base.y + ux * width * 0.5});
    contour.push_back({base.x + uy * width * 0.5, base.y - ux * width * 0.5});
}

std::vector<SQPOINT> JoinedPoints(const SPolyline& line)
{
    std::vector<SQPOINT> points = line.points;
    if (line.closed && !points.empty())
        points.push_back(points.front());
    return points;
}

std::vector<SQPOINT> WidenRun(const std::vector<SQPOINT>& p, double width)
{
    const size_t last = p.size() - 1;
    std::vector<SQPOINT> contour{PenSides(p[0], p[0], p[1], width).left};
    AddSquareCap(contour, p[0], p[1], width);
    for (size_t i = 0; i < last; ++i)
    {
        contour.push_back(PenSides(p[i], p[i], p[i + 1], width).right);
        contour.push_back(PenSides(p[i + 1], p[i], p[i + 1], width).right);
    }
    AddSquareCap(contour, p[last], p[last - 1], width);
    for (size_t i = last; i-- > 0;)
    {
        contour.push_back(PenSides(p[i + 1], p[i], p[i + 1], width).left);
        contour.push_back(PenSides(p[i], p[i], p[i + 1], width).left);
    }
    return contour;
}

// ---- The fill ----

struct SGridPoint
{
    int x;
    int y;
};

/// An edge between two path points on the sub-pixel grid, in the order of the path.
struct SSegment
{
    SGridPoint from;
    SGridPoint to;

    int TopY() const { return std::min(from.y, to.y); }
};

/// Edges sorted by their top y. A new edge goes before the first one, from where a bisection leaves off, whose top
/// is not above its own; the order among equal tops is part of the result.
void InsertSegmentSorted(std::vector<SSegment>& segments, const SSegment& segment)
{
    const int key = segment.TopY();
    const int n = static_cast<int>(segments.size());
    int position = 0;
    if (n > 0)
    {
        int lo = 0;
        int hi = n;
        while (hi - lo >= 4)
        {
            const int m = lo + (hi - lo) / 2;
            const int top = segments[m].TopY();
            if (key < top)
                hi = m;
            else
            {
                lo = m;
                if (key == top)
                    break;
            }
        }
        position = std::max(lo - 1, 0);
    }
    while (position < n && key > segments[position].TopY())
        ++position;
    segments.insert(segments.begin() + position, segment);
}

/// Steps along one edge, one sub-pixel at a time along its major axis, as a line of sub-pixels would be drawn.
struct SEdgeWalk
{
    int x;
    int y;
    int stepAx;
    int stepAy;
    int stepBx;
    int stepBy;
    float incrementA;
    float incrementB;
    float error;
    int stepsLeft;
    /// The edge ran upwards in the path.
    bool upward;

    void Step()
    {
        --stepsLeft;
        if (error > 0)
        {
            error += incrementB;
            x += stepBx;
            y += stepBy;
        }
        else
        {
            error += incrementA;
            x += stepAx;
            y += stepAy;
        }
    }
};

SEdgeWalk InitLineDrawVars(SGridPoint from, SGridPoint to)
{
    SEdgeWalk walk{};
    walk.upward = from.y > to.y;
    if (walk.upward)
        std::swap(from, to);
    const double x1 = from.x;
    const double y1 = from.y;
    const double x2 = to.x;
    const double y2 = to.y;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double error = 0;
    if (std::abs(dx) >= std::abs(dy))
    {
        const double c = x2 * y1 - x1 * y2;
        walk.stepsLeft = std::abs(to.x - from.x) + 1;
        if (dx >= 0)
        {
            walk.stepAx = 1, walk.stepAy = 0, walk.stepBx = 1, walk.stepBy = 1;
            walk.incrementA = static_cast<float>(2 * dy);
            walk.incrementB = static_cast<float>(2 * (dy - dx));
            error = 2 * dy * (x1 + 1) - dx * (2 * y1 + 1) + 2 * c;
        }
        else
        {
            walk.stepAx = -1, walk.stepAy = 1, walk.stepBx = -1, walk.stepBy = 0;
            walk.incrementA = static_cast<float>(2 * (-dy - dx));
            walk.incrementB = static_cast<float>(2 * -dy);
            error = 2 * dy * (x1 - 1) - dx * (2 * y1 + 1) + 2 * c;
        }
    }
    else
    {
        const double c = y2 * x1 - y1 * x2;
        walk.stepsLeft = std::abs(to.y - from.y) + 1;
        if (dx >= 0)
        {
            walk.stepAx = 0, walk.stepAy = 1, walk.stepBx = 1, walk.stepBy = 1;
            walk.incrementA = static_cast<float>(2 * dx);
            walk.incrementB = static_cast<float>(2 * (dx - dy));
            error = 2 * dx * (y1 + 1) - dy * (2 * x1 + 1) + 2 * c;
        }
        else
        {
            walk.stepAx = -1, walk.stepAy = 1, walk.stepBx = 0, walk.stepBy = 1;
            walk.incrementA = static_cast<float>(2 * (dx + dy));
            walk.incrementB = static_cast<float>(2 * dx);
            error = 2 * dx * (y1 + 1) - dy * (2 * x1 - 1) + 2 * c;
        }
    }
    walk.error = static_cast<float>(error);
    walk.x = from.x;
    walk.y = from.y;
    return walk;
}

/// Where an edge passes a sub-pixel row: the columns from lo to hi, and its winding there (0 on its last row).
struct SCrossing
{
    int lo;
    int hi;
    int winding;
};

bool CrossesBefore(const SCrossing& a, const SCrossing& b)
{
    if (a.lo != b.lo)
        return a.lo < b.lo;
    if (a.hi != b.hi)
        return a.hi < b.hi;
    return a.winding != 0 && b.winding == 0;
}

/// Shell's sort with halved gaps; it is not stable, and the order among equal crossings is part of the result.
void ShellSort(std::vector<SCrossing>& crossings)
{
    const size_t k = crossings.size();
    for (size_t gap = k / 2; gap > 0; gap /= 2)
        for (size_t i = gap; i < k; ++i)
        {
            const SCrossing moving = crossings[i];
            size_t j = i;
            for (; j >= gap && CrossesBefore(moving, crossings[j - gap]); j -= gap)
                crossings[j] = crossings[j - gap];
            crossings[j] = moving;
        }
}

/// The crossings of the active edges with sub-pixel row s, in the order of the active list; edges that end there
/// leave the list.
std::vector<SCrossing> CrossRow(std::vector<SEdgeWalk>& active, int s)
{
    std::vector<SCrossing> crossings;
    for (SEdgeWalk& walk : active)
    {
        if (walk.stepsLeft == 0 || walk.y > s)
            continue;
        const int first = walk.x;
        int lastBefore = first;
        while (walk.stepsLeft > 0 && walk.y <= s)
        {
            lastBefore = walk.x;
            walk.Step();
        }
        const int winding = walk.stepsLeft == 0 ? 0 : (walk.upward ? 1 : -1);
        crossings.push_back({std::min(first, lastBefore), std::max(first, lastBefore), winding});
    }
    std::erase_if(active, [](const SEdgeWalk& walk) { return walk.stepsLeft == 0; });
    return crossings;
}

/// The accumulators of two pixel rows. Columns from -1 to the width are kept, so that the sub-pixels left of the
/// image still reach its first column.
class CCoverageRows
{
public:
    CCoverageRows(CRowIterator& image, UINT shift)
        : m_image(image), m_shift(shift), m_n(1 << shift), m_width(image.GetWidth()),
          m_current(static_cast<size_t>(m_width) + 2), m_next(m_current.size())
    {
        const int side = m_n + 1;
        const std::vector<double> kernel = BuildDiskKernel(side, m_n);
        m_weights.resize(kernel.size());
        std::transform(kernel.begin(), kernel.end(), m_weights.begin(),
                       [](double k) { return static_cast<uint16_t>(k * kFullWeight); });
    }

    /// Covers the sub-pixels of row s from column `from` to `to`, as far as they reach the image.
    void Cover(int s, int from, int to)
    {
        from = std::max(from, -m_n);
        to = std::min(to, m_width * m_n - 1);
        const int b = s & (m_n - 1);
        for (int c = from; c <= to; ++c)
        {
            const size_t p = static_cast<size_t>((c >> m_shift) + 1);
            const int a = c & (m_n - 1);
            m_current[p] += Weight(a, b);
            m_next[p] += Weight(a, m_n - b);
            m_current[p + 1] += Weight(m_n - a, b);
            m_next[p + 1] += Weight(m_n - a, m_n - b);
        }
    }

    /// Writes the current row to pixel row r, if the image has it, and makes the next row current.
    void Advance(int r)
    {
        const int height = m_image.GetHeight();
        if (r >= 0 && r < height)
        {
            TRowLock<BYTE> row(m_image, height - 1 - r);
            BYTE* bytes = row.BytePtr();
            for (int x = 0; x < m_width; ++x)
                bytes[x] = static_cast<BYTE>(m_current[static_cast<size_t>(x) + 1] >> 8);
        }
        std::swap(m_current, m_next);
        std::fill(m_next.begin(), m_next.end(), 0);
    }

private:
    uint16_t Weight(int a, int b) const { return m_weights[static_cast<size_t>(a * (m_n + 1) + b)]; }

    CRowIterator& m_image;
    UINT m_shift;
    int m_n;
    int m_width;
    std::vector<uint16_t> m_weights;
    std::vector<uint16_t> m_current;
    std::vector<uint16_t> m_next;
};

/// Adds the spans between the sorted crossings, where the winding is not 0. Each sub-pixel is covered once.
/// False when the winding did not come back to 0.
bool CoverSpans(CCoverageRows& rows, int s, const std::vector<SCrossing>& crossings, bool inImage)
{
    int sum = 0;
    std::optional<int> start;
    std::optional<int> last;
    for (const SCrossing& crossing : crossings)
    {
        sum += crossing.winding;
        if (!start)
        {
            if (sum != 0)
                start = crossing.lo;
            continue;
        }
        if (last && *start <= *last)
            start = *last + 1;
        if (inImage)
            rows.Cover(s, *start, crossing.hi);
        last = std::max(last.value_or(crossing.hi), crossing.hi);
        start = sum == 0 ? std::nullopt : std::optional<int>(crossing.hi + 1);
    }
    return !start;
}

bool IsDrawable(const CRowIterator& image)
{
    return image.IsAttached() && image.GetBPP() == 8;
}

bool IsWithinReach(const Outline& path, const CRowIterator& image)
{
    const double reachX = image.GetWidth() + kLargestCoordinate;
    const double reachY = image.GetHeight() + kLargestCoordinate;
    for (const SPolyline& line : path)
        for (const SQPOINT& p : line.points)
            if (!(std::abs(p.x) <= reachX && std::abs(p.y) <= reachY))
                return false;
    return true;
}

std::vector<SSegment> SortedSegments(const Outline& path, int n)
{
    std::vector<SSegment> segments;
    for (const SPolyline& line : path)
    {
        const std::vector<SQPOINT> points = JoinedPoints(line);
        for (size_t i = 1; i < points.size(); ++i)
        {
            const auto grid = [n](const SQPOINT& p) {
                return SGridPoint{static_cast<int>(std::floor(p.x * n)), static_cast<int>(std::floor(p.y * n))};
            };
            InsertSegmentSorted(segments, {grid(points[i - 1]), grid(points[i])});
        }
    }
    return segments;
}
} // namespace

std::vector<double> BuildDiskKernel(int n, double radius)
{
    const auto weight = [radius](int i, int j) {
        const double distance = std::sqrt((i / radius) * (i / radius) + (j / radius) * (j / radius));
        return distance < 1 ? 1 - distance : 0.0;
    };
    double sum = 0;
    for (int i = 1 - n; i < n; ++i)
        for (int j = 1 - n; j < n; ++j)
            sum += weight(i, j);
    std::vector<double> table(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            table[static_cast<size_t>(i * n + j)] = weight(i, j) / sum;
    return table;
}

Outline EllipsePath(const RECT& rect, bool filled, double width)
{
    width = std::max(width, 1.0);
    const bool thin = !filled && width == 1.0;
    const double half = thin ? 0 : width * 0.5;
    SEllipse outer{(rect.left + rect.right) * 0.5, (rect.top + rect.bottom) * 0.5,
                   std::abs(rect.right - rect.left) * 0.5 + half, std::abs(rect.top - rect.bottom) * 0.5 + half};
    Outline path{{EllipseContour(outer, /*mirrored=*/false)}};
    if (!filled && !thin && outer.rx - width > 0 && outer.ry - width > 0)
        path.push_back({EllipseContour({outer.cx, outer.cy, outer.rx - width, outer.ry - width}, /*mirrored=*/true)});
    return path;
}

Outline WidenOutline(const Outline& path, double width)
{
    Outline outline;
    for (const SPolyline& line : path)
    {
        const std::vector<SQPOINT> points = JoinedPoints(line);
        if (points.size() >= 2)
            outline.push_back({WidenRun(points, width)});
    }
    return outline;
}

CErrorAutoThrow AntiAliasEllipse(CRowIterator& image, const RECT& rect, bool filled, double width)
{
    const bool thin = !filled && std::max(width, 1.0) == 1.0;
    return AntiAliasPolygon(image, EllipsePath(rect, filled, width), /*filled=*/!thin);
}

CErrorAutoThrow AntiAliasPolygon(CRowIterator& image, const Outline& path, bool filled, UINT shift)
{
    if (!IsDrawable(image))
        return kTeskBadArgument;
    if (filled)
        return AntiAliasFillPolygon(image, path, shift);
    return AntiAliasFillPolygon(image, WidenOutline(path, 1.0), shift);
}

CErrorAutoThrow AntiAliasFillPolygon(CRowIterator& image, const Outline& path, UINT shift)
{
    if (!IsDrawable(image) || shift > kLargestSubPixelShift || !IsWithinReach(path, image))
        return kTeskBadArgument;
    const int n = 1 << shift;
    const std::vector<SSegment> segments = SortedSegments(path, n);
    if (segments.empty())
        return kTeskSuccess;

    CCoverageRows rows(image, shift);
    std::vector<SEdgeWalk> active;
    const int height = image.GetHeight();
    size_t next = 0;
    int s = segments[0].TopY();
    int r = s >> shift;
    // Rows count upwards from the image's last row, so once r passes its first row nothing more is written.
    while ((next < segments.size() || !active.empty()) && r < height)
    {
        for (; next < segments.size() && segments[next].TopY() == s; ++next)
            active.push_back(InitLineDrawVars(segments[next].from, segments[next].to));
        std::vector<SCrossing> crossings = CrossRow(active, s);
        ShellSort(crossings);
        if (!CoverSpans(rows, s, crossings, /*inImage=*/r >= -1))
            RTRACE(kTraceDebug, L"AntiAliasFillPolygon")
                .Trace(L"Polygon rendering out of sync, y = %.3f\n", static_cast<double>(s) / n);

        const bool finished = active.empty() && next == segments.size();
        if (!finished)
            s = active.empty() ? segments[next].TopY() : s + 1;
        if (finished || (s >> shift) != r)
        {
            rows.Advance(r++);
            if (finished || (s >> shift) != r)
            {
                rows.Advance(r);
                r = s >> shift;
            }
        }
        if (finished)
            break;
    }
    return kTeskSuccess;
}
