#include "colour/raster/AntiAliasDraw.h"

#include "frame/Trace.h"

#include <algorithm>
#include <array>
#include <climits>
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

/// A path holds its points in single precision, each coordinate the float nearest to it; every step that makes or
/// reads a path takes them so.
SQPOINT AsPathPoint(const SQPOINT& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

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
        points.push_front(AsPathPoint({e.cx + side * dx, y}));
        points.push_back(AsPathPoint({e.cx - side * dx, y}));
    };
    points.push_front(AsPathPoint({e.cx, e.cy + e.ry}));
    for (double x = sx; x < ax; x += sx)
        add(x, e.cy + t(x) * e.ry);
    for (double y = ay; y > 0; y -= sy)
        add(u(y) * e.rx, e.cy + y);
    for (double y = 0; y < ay; y += sy)
        add(u(y) * e.rx, e.cy - y);
    for (double x = ax; x > 0; x -= sx)
        add(x, e.cy - t(x) * e.ry);
    points.push_back(AsPathPoint({e.cx, e.cy - e.ry}));
    points.push_front(AsPathPoint({e.cx, e.cy - e.ry}));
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
    std::vector<SQPOINT> points;
    points.reserve(line.points.size() + 1);
    for (const SQPOINT& p : line.points)
        points.push_back(AsPathPoint(p));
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
    for (SQPOINT& point : contour)
        point = AsPathPoint(point);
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

/// Where an edge passes a sub-pixel row: the columns from lo to hi, and its winding there (0 on its last row). It is
/// kept as one number, which the sort moves and compares at little cost.
class CCrossing
{
public:
    CCrossing(int lo, int hi, int winding)
        : m_key(static_cast<uint64_t>(static_cast<uint32_t>(lo) ^ kSignBit) << 32 |
                static_cast<uint64_t>(static_cast<uint32_t>(hi - lo)) << 2 | (winding == 0 ? kEnds : 0) |
                (winding < 0 ? kDownwards : 0))
    {
    }

    int Lo() const { return static_cast<int>(static_cast<uint32_t>(m_key >> 32) ^ kSignBit); }
    int Hi() const { return Lo() + static_cast<int>(static_cast<uint32_t>(m_key) >> 2); }
    int Winding() const { return (m_key & kEnds) != 0 ? 0 : (m_key & kDownwards) != 0 ? -1 : 1; }
    /// By lo, then by hi, and where both are equal a crossing with a winding before one without. The sign of the
    /// winding takes no part: crossings that differ only in it are equal.
    uint64_t Order() const { return m_key >> 1; }

private:
    /// Flipped, it keeps the order of ints; hi - lo, which is never negative, orders as hi does. It takes 30 bits,
    /// which the coordinates' reach (kLargestCoordinate on the finest grid) leaves room for.
    static constexpr uint32_t kSignBit = 0x80000000u;
    static constexpr uint64_t kEnds = 2;
    static constexpr uint64_t kDownwards = 1;
    static_assert(4 * kLargestCoordinate * (1 << kLargestSubPixelShift) < (1 << 30));

    uint64_t m_key;
};

bool CrossesBefore(const CCrossing& a, const CCrossing& b)
{
    return a.Order() < b.Order();
}

/// Shell's sort with halved gaps; it is not stable, and the order among equal crossings is part of the result.
void ShellSort(std::vector<CCrossing>& crossings)
{
    const size_t k = crossings.size();
    // In order already, the sort would move nothing.
    if (std::is_sorted(crossings.begin(), crossings.end(), CrossesBefore))
        return;
    for (size_t gap = k / 2; gap > 0; gap /= 2)
        for (size_t i = gap; i < k; ++i)
        {
            const CCrossing moving = crossings[i];
            size_t j = i;
            for (; j >= gap && CrossesBefore(moving, crossings[j - gap]); j -= gap)
                crossings[j] = crossings[j - gap];
            crossings[j] = moving;
        }
}

/// The crossings of the active edges with sub-pixel row s, in the order of the active list, in place of those of
/// the row before; edges that end there leave the list.
void CrossRow(std::vector<SEdgeWalk>& active, int s, std::vector<CCrossing>& crossings)
{
    crossings.clear();
    bool ended = false;
    for (SEdgeWalk& edge : active)
    {
        if (edge.stepsLeft == 0 || edge.y > s)
            continue;
        // Stepped in a copy, which stays in registers.
        SEdgeWalk walk = edge;
        const int first = walk.x;
        int lastBefore = first;
        while (walk.stepsLeft > 0 && walk.y <= s)
        {
            lastBefore = walk.x;
            walk.Step();
        }
        edge = walk;
        const int winding = walk.stepsLeft == 0 ? 0 : (walk.upward ? 1 : -1);
        ended = ended || winding == 0;
        crossings.push_back({std::min(first, lastBefore), std::max(first, lastBefore), winding});
    }
    if (ended)
        std::erase_if(active, [](const SEdgeWalk& walk) { return walk.stepsLeft == 0; });
}

/// The accumulators of two pixel rows. Columns from -1 to the width are kept, so that the sub-pixels left of the
/// image still reach its first column.
///
/// A sub-pixel at phase (a, b) within its pixel p adds weight (a, b) to column p and weight (n - a, b) to column
/// p + 1 of the current row, and the same with n - b to the next row. The sums are taken modulo 2^16, as 16-bit
/// accumulators would hold them, so their order does not matter, and the rows keep them as differences between
/// neighbouring columns, summed up when a row is written.
///
/// Covering the sub-pixels from c0 up to c1 - 1 of a row is covering all of them up to c1 - 1 less all of them up to
/// c0 - 1. Covering all up to c - 1, with c at phase a of pixel p, changes the differences only at the indices of
/// columns p to p + 2, by amounts that depend on a and b alone: so each end of a span adds three terms, which are
/// made once for each phase.
class CCoverageRows
{
public:
    CCoverageRows(CRowIterator& image, UINT shift)
        : m_image(image), m_shift(shift), m_n(1 << shift), m_width(image.GetWidth()),
          m_rows{SRow{std::vector<uint32_t>(static_cast<size_t>(m_width) + kIndicesBeyondWidth), {}},
                 SRow{std::vector<uint32_t>(static_cast<size_t>(m_width) + kIndicesBeyondWidth), {}}},
          m_terms(static_cast<size_t>(m_n + 1) * m_n)
    {
        const int n = m_n;
        const int side = n + 1;
        const std::vector<double> kernel = BuildDiskKernel(side, n);
        std::vector<uint32_t> prefix(static_cast<size_t>(n) + 2);
        for (int b = 0; b <= n; ++b)
        {
            // The sums of the 16-bit weights (0, b) up to (k - 1, b), for k = 0 .. n + 1.
            for (int a = 0; a <= n; ++a)
                prefix[a + 1] =
                    prefix[a] + static_cast<uint16_t>(kernel[static_cast<size_t>(a * side + b)] * kFullWeight);
            const auto sum = [&prefix](int lo, int hi) { return prefix[hi + 1] - prefix[lo]; };
            // A whole pixel adds `own` to its column and `right` to the next; phases 0 .. a - 1 of it add ownUpTo
            // and rightUpTo.
            const uint32_t own = sum(0, n - 1);
            const uint32_t right = sum(1, n);
            for (int a = 0; a < n; ++a)
            {
                const uint32_t ownUpTo = a > 0 ? sum(0, a - 1) : 0;
                const uint32_t rightUpTo = a > 0 ? sum(n - a + 1, n) : 0;
                m_terms[static_cast<size_t>(b * n + a)] = {ownUpTo - own, rightUpTo - right - ownUpTo, 0 - rightUpTo};
            }
        }
    }

    /// Covers the sub-pixels of row s from column `from` to `to`, as far as they reach the image.
    void Cover(int s, int from, int to)
    {
        from = std::max(from, -m_n);
        to = std::min(to, m_width * m_n - 1);
        if (from > to)
            return;
        const int b = s & (m_n - 1);
        CoverRow(m_rows[m_current], Terms(b), from, to);
        CoverRow(m_rows[1 - m_current], Terms(m_n - b), from, to);
    }

    /// Writes the current row to pixel row r, if the image has it, and makes the next row current.
    void Advance(int r)
    {
        const int height = m_image.GetHeight();
        if (r >= 0 && r < height)
        {
            TRowLock<BYTE> row(m_image, height - 1 - r);
            WriteCurrent(row.BytePtr());
        }
        // Only the touched columns hold differences to clear.
        SRow& current = m_rows[m_current];
        if (current.touched.first <= current.touched.last)
            std::fill(current.differences.begin() + current.touched.first,
                      current.differences.begin() + current.touched.last + 1, 0);
        current.touched = {};
        m_current = 1 - m_current;
    }

private:
    static constexpr size_t kRows = 2;
    /// Column -1 before the image's, and three after it: a span that ends at the image's right edge has its end in
    /// the pixel beyond, whose last term is 0.
    static constexpr size_t kIndicesBeyondWidth = 4;

    /// Indices of columns, none when first > last.
    struct SColumns
    {
        int first = INT_MAX;
        int last = -1;
    };

    struct SRow
    {
        /// Between each column and the one before it, column -1 first.
        std::vector<uint32_t> differences;
        /// Those that may not be 0.
        SColumns touched;
    };

    /// What covering all sub-pixels before phase a of pixel p adds at the indices of columns p, p + 1 and p + 2,
    /// beyond covering all those before the pixel.
    using STerms = std::array<uint32_t, 3>;

    const STerms* Terms(int b) const { return m_terms.data() + static_cast<size_t>(b * m_n); }

    void CoverRow(SRow& row, const STerms* terms, int from, int to) const
    {
        // A pixel p adds to the indices p + 1 and p + 2 and ends its differences at p + 3.
        row.touched.first = std::min(row.touched.first, (from >> m_shift) + 1);
        row.touched.last = std::max(row.touched.last, (to >> m_shift) + 3);
        uint32_t* const d = row.differences.data();
        const int mask = m_n - 1;
        const int end = to + 1;
        const STerms& upToEnd = terms[end & mask];
        uint32_t* const atEnd = d + (end >> m_shift) + 1;
        const STerms& upToStart = terms[from & mask];
        uint32_t* const atStart = d + (from >> m_shift) + 1;
        atEnd[0] += upToEnd[0];
        atEnd[1] += upToEnd[1];
        atEnd[2] += upToEnd[2];
        atStart[0] -= upToStart[0];
        atStart[1] -= upToStart[1];
        atStart[2] -= upToStart[2];
    }

    static constexpr int kRunColumns = 8;

    static bool IsRunWithoutDifferences(const uint32_t* d)
    {
        uint32_t any = 0;
        for (int i = 0; i < kRunColumns; ++i)
            any |= d[i];
        return any == 0;
    }

    /// The columns of the image, 0 outside the touched ones. Pixel x is column x, at index x + 1.
    void WriteCurrent(BYTE* bytes)
    {
        // The sums are 0 before the first touched index and again from the last one on. Locals, which the stores to
        // the bytes cannot change.
        const uint32_t* const d = m_rows[m_current].differences.data();
        const SColumns touched = m_rows[m_current].touched;
        const int width = m_width;
        const int first = std::max(touched.first - 1, 0);
        const int end = std::min(touched.last - 1, width);
        if (first >= end)
        {
            std::fill_n(bytes, width, BYTE{0});
            return;
        }
        std::fill_n(bytes, first, BYTE{0});
        uint32_t sum = 0;
        for (int i = touched.first; i <= first; ++i)
            sum += d[i];
        const auto writeColumns = [&](int from, int to) {
            for (int x = from; x < to; ++x)
            {
                sum += d[x + 1];
                bytes[x] = static_cast<BYTE>(sum >> 8);
            }
        };
        int x = first;
        for (; x + kRunColumns <= end; x += kRunColumns)
        {
            // Most differences are 0, between a shape's edges: there the sum stays, and a run of columns takes it.
            if (IsRunWithoutDifferences(d + x + 1))
                std::fill_n(bytes + x, kRunColumns, static_cast<BYTE>(sum >> 8));
            else
                writeColumns(x, x + kRunColumns);
        }
        writeColumns(x, end);
        std::fill(bytes + end, bytes + width, BYTE{0});
    }

    CRowIterator& m_image;
    UINT m_shift;
    int m_n;
    int m_width;
    std::array<SRow, kRows> m_rows;
    /// For each phase b of a row and phase a of a column.
    std::vector<STerms> m_terms;
    /// Which of the two rows is current.
    size_t m_current = 0;
};

/// Adds the spans between the sorted crossings, where the winding is not 0. Each sub-pixel is covered once.
/// False when the winding did not come back to 0.
bool CoverSpans(CCoverageRows& rows, int s, const std::vector<CCrossing>& crossings, bool inImage)
{
    int sum = 0;
    std::optional<int> start;
    std::optional<int> last;
    for (const CCrossing& crossing : crossings)
    {
        sum += crossing.Winding();
        if (!start)
        {
            if (sum != 0)
                start = crossing.Lo();
            continue;
        }
        const int hi = crossing.Hi();
        if (last && *start <= *last)
            start = *last + 1;
        if (inImage)
            rows.Cover(s, *start, hi);
        last = std::max(last.value_or(hi), hi);
        start = sum == 0 ? std::nullopt : std::optional<int>(hi + 1);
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
    std::vector<CCrossing> crossings;
    const int height = image.GetHeight();
    size_t next = 0;
    int s = segments[0].TopY();
    int r = s >> shift;
    // Rows count upwards from the image's last row, so once r passes its first row nothing more is written.
    while ((next < segments.size() || !active.empty()) && r < height)
    {
        for (; next < segments.size() && segments[next].TopY() == s; ++next)
            active.push_back(InitLineDrawVars(segments[next].from, segments[next].to));
        CrossRow(active, s, crossings);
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
