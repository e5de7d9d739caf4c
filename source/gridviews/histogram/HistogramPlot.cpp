/*
 * Turns the bins into coloured pixels, column by column from left to right, and draws the scales
 * beside them. DrawPlot chooses where the pixels go: into an RGB image that is then drawn in one
 * piece, or straight to the device context. Both ways hand TPlotter a function that stores one
 * pixel, so the picture is worked out in one place. TPlotter lays down a column's fills first and
 * the outlines over them, using the heights of the neighbouring columns to join the outlines up.
 */
#include "gridviews/histogram/HistogramPlot.h"

#include "frame/helpers/Numbers.h"
#include "frame/helpers/Pixels.h"

namespace Histogram
{
namespace
{
constexpr COLORREF kGridColour = RGB(0x29, 0x29, 0x29);
/// Or-ed into the lit columns.
constexpr COLORREF kLightening = RGB(0x52, 0x52, 0x52);
constexpr int kGridDivisions = 9;

/// Bins, or percent, from one tick to the next. Every second tick is long.
constexpr int kTickSpacing = 5;
constexpr int kShortTickReach = 2;

/// Works out the plot's pixels and hands those inside the client area to setPixel(x, y, colour).
template <class SetPixel>
class TPlotter
{
public:
    TPlotter(const SPlot& plot, SetPixel setPixel)
        : m_plot(plot), m_area(plot.layout.plot), m_shown(static_cast<int>(plot.channels.size())), m_setPixel(setPixel)
    {
    }

    void Draw()
    {
        // A client area 3 rows high, less 5 for the bottom scale, has a height of -2 and shows no
        // bars.
        if (m_area.Height() < 0)
            return;
        if (m_plot.lit)
            ShadeLitRange(*m_plot.lit);

        const auto& positions = m_plot.layout.positions;
        m_previous = m_current = TopsOf(0);
        int x = positions[0];
        for (int bin = 0; bin < kBinCount; ++bin)
        {
            // A column between two bins has the height of the right-hand one, in the channels of the left-hand one.
            while (positions[bin] > x + 1)
                DrawColumn(++x, bin - 1, TopsOf(bin));
            // In a narrow plot x may not move on. The column is then painted over, so the last bin
            // that shares it is the one seen.
            x = positions[bin];
            DrawColumn(x, bin, bin < kLastBin ? TopsOf(bin + 1) : m_current);
        }
    }

private:
    /// For each shown channel, the row above its bar.
    using Tops = PerChannel<int>;

    Tops TopsOf(int bin) const
    {
        Tops tops{};
        for (int slot = 0; slot < m_shown; ++slot)
        {
            const double count = m_plot.channels[slot].bins[bin];
            const double maximum = m_plot.channels[slot].maximum;
            // Lifts small counts to a visible row. With a height and bottom of 100 and a maximum
            // of 199, a count of 1 gives 1.49, so the top is 99 and row 100 is filled; a count of
            // 0 gives 0.99 and no bar. A spike of 400 gives about 201 and is cut off at row 0. The
            // added 1 keeps the divisor above zero when the maximum is 0.
            const double height = (count * m_area.Height() + maximum - 1) / (maximum + 1);
            tops[slot] = height < m_area.bottom ? m_area.bottom - static_cast<int>(height) : 0;
        }
        return tops;
    }

    /// It shows only beyond the last bin, as the columns are drawn over it.
    void ShadeLitRange(SColumnRange lit)
    {
        const COLORREF shade = ::GetSysColor(COLOR_BTNSHADOW);
        for (int x = std::max<int>(lit.left, m_area.left); x <= std::min<int>(lit.right, m_area.right); ++x)
            DrawRun(x, m_area.top, m_area.bottom, shade);
    }

    void DrawColumn(int x, int bin, Tops next)
    {
        FillColumn(x, bin);
        // Outlines that coincide take turns at being drawn last.
        for (int turn = 0; turn < m_shown; ++turn)
        {
            // With three channels, bin 0 draws slots 0, 1, 2 and bin 1 draws 1, 2, 0.
            const int slot = (bin + turn) % m_shown;
            const int first = m_current[slot] + 1;
            // The line runs down to the lower neighbour's top, so that steep steps leave no gap:
            // with tops of 70, 40 and 55 from left to right, the middle column gets rows 41 to 70.
            if (m_plot.channels[slot].bins[bin] > 0)
                DrawRun(x, first, std::max({first, m_previous[slot], next[slot]}), m_plot.channels[slot].line);
        }
        m_previous = std::exchange(m_current, next);
    }

    void FillColumn(int x, int bin)
    {
        // A plot 512 wide has a grid line at client columns divisible by 56. Below 9 columns the
        // quotient is 0, which must not become the divisor.
        const bool onGrid = x % std::max(1, m_area.Width() / kGridDivisions) == 0;
        const COLORREF empty = onGrid ? kGridColour : m_plot.background;
        const COLORREF lightening = m_plot.lit && m_plot.lit->Holds(x) ? kLightening : 0;
        // The colour changes only where a bar begins.
        for (int y = 0; y <= m_area.Height();)
        {
            // With tops at 30 and 60 and a height of 100, rows 0 to 30 are empty, 31 to 60 have
            // the first fill, and 61 to 100 have both or-ed together.
            COLORREF mix = 0;
            int last = m_area.Height();
            for (int slot = 0; slot < m_shown; ++slot)
            {
                if (m_current[slot] >= y)
                    last = std::min(last, m_current[slot]);
                else if (m_plot.channels[slot].bins[bin] > 0)
                    mix |= m_plot.channels[slot].fill;
            }
            DrawRun(x, y, last, (mix ? mix : empty) | lightening);
            y = last + 1;
        }
    }

    void DrawRun(int x, int firstRow, int lastRow, COLORREF colour)
    {
        // Both rows are included. The clipping is needed because the image path indexes its rows
        // without a check.
        const CRect run = CRect(x, firstRow, x + 1, lastRow + 1) & m_plot.client;
        for (int y = run.top; y < run.bottom; ++y)
            m_setPixel(x, y, colour);
    }

    const SPlot& m_plot;
    const CRect m_area;
    const int m_shown;
    SetPixel m_setPixel;
    // The tops of the column to the left and of the one being drawn. DrawColumn moves them along,
    // so columns must be drawn in order.
    Tops m_previous{};
    Tops m_current{};
};

/// False when there is no memory for the image.
bool DrawThroughMemory(CDC& dc, const SPlot& plot)
{
    CRowIterator image;
    const CColorRef background(plot.background);
    if (image.CreateRGB(plot.client.Width(), plot.client.Height(), &background).Failed())
        return false;

    std::vector<BYTE*> rows(image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y)
        rows[y] = image.GetRow(y);
    TPlotter(plot, [&](int x, int y, COLORREF colour) {
        StoreColorRefAsBGR(rows[y] + x * sizeof(RGBTRIPLE), colour);
    }).Draw();
    // A failed transfer also gives false, and DrawPlot then paints everything again pixel by
    // pixel.
    return image.DrawImage(dc, plot.client, image.GetRect()).Succeeded();
}

bool IsLongTick(int mark)
{
    return mark % (2 * kTickSpacing) == 0;
}
} // namespace

void DrawPlot(CDC& dc, const SPlot& plot, EDrawingPath path)
{
    if (path == EDrawingPath::ThroughMemory && DrawThroughMemory(dc, plot))
        return;
    dc.FillSolidRect(plot.client, plot.background);
    TPlotter(plot, [&](int x, int y, COLORREF colour) { dc.SetPixel(x, y, colour); }).Draw();
}

void DrawBottomScale(CDC& dc, const SLayout& layout, COLORREF colour)
{
    const CRect& plot = layout.plot;
    const int axis = plot.bottom + 1;
    for (int bin = 0; bin < kBinCount; bin += kTickSpacing)
    {
        const int x = layout.positions[bin];
        dc.DrawLines({{x, plot.bottom + (IsLongTick(bin) ? kBottomScaleHeight : kShortTickReach)}, {x, axis}}, colour);
    }
    dc.DrawLines({{layout.positions[kLastBin], axis}, {plot.left - 2, axis}}, colour);
}

void DrawLeftScale(CDC& dc, const SLayout& layout, COLORREF colour)
{
    const CRect& plot = layout.plot;
    const int axis = plot.left - 1;
    const double rowsPerPercent = static_cast<double>(plot.Height()) / kPercentSteps;
    int y = plot.bottom;
    for (int percent = 0; percent < kPercentSteps; percent += kTickSpacing)
    {
        y = RoundHalfAwayFromZero(plot.bottom - percent * rowsPerPercent);
        dc.DrawLines({{plot.left - (IsLongTick(percent) ? kLeftScaleWidth : kShortTickReach), y}, {axis, y}}, colour);
    }
    // Here y is still the tick of 100 percent, where the axis ends: 200 rows above the bottom in a
    // plot 202 high.
    dc.DrawLines({{axis, y}, {axis, plot.bottom + 2}}, colour);
}
} // namespace Histogram
