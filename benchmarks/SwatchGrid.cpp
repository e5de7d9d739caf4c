/*
 * Times painting and pointer moves on a swatch grid over 10,000 swatches against one over 3,000,
 * in windows of equal size. RaceLargeAgainstSmall takes the CGridStage method to time as its
 * template argument and builds both stages for it. It also compares the number of GDI objects
 * before and after the race, so a grid that leaves some behind fails however fast it is.
 */
#include "benchmarks/Benchmark.h"
#include "colour/materials/SwatchGridWnd.h"
#include "gallery/host/Diagnostics.h"
#include "gallery/host/SampleSwatches.h"

#include <stdexcept>

namespace
{
constexpr int kRoundsOfPaint = 5;
constexpr int kMovesPerRound = 2000;
constexpr int kLargeSource = 10000;
// Still more than the cells that fit, so both grids fill their window and differ only in what lies
// outside it.
constexpr int kSmallSource = 3000;
/// About 2,800 small cells.
constexpr CSize kGridSize(400, 600);

/// A grid of small cells in a window of its own, over a palette of the given size.
class CGridStage
{
public:
    CGridStage(int count, int place) : m_swatches(count)
    {
        m_window.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place, 0), kGridSize), nullptr, 0);
        m_grid.SetDataSource(&m_swatches);
        if (!m_grid.Create(&m_window, CRect(CPoint(), kGridSize), 1, true))
            throw std::runtime_error("the grid was not made");
        m_grid.SetViewType(ESwatchView::Small);
        PumpMessages();
    }

    void Paint()
    {
        for (int round = 0; round < kRoundsOfPaint; ++round)
        {
            m_swatches.drawn = 0;
            // Painting is finished when this returns, so the count below covers the whole round.
            m_grid.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            if (m_swatches.drawn != m_grid.GetLayout().CellCount())
                throw std::runtime_error("the grid did not draw every cell");
        }
    }

    /// The pointer wanders over the cells, each move hit-tested for the tip.
    void Hover()
    {
        const CRect area = m_grid.GetLayout().area;
        for (int move = 0; move < kMovesPerRound; ++move)
        {
            // Steps of 7 and 13 pixels wrap at the edges and scatter the points: in an area of 400
            // by 600, move 100 lands 300 across and 100 down. The sides are divisors, so the area
            // must not be empty.
            const CPoint point(area.left + move * 7 % area.Width(), area.top + move * 13 % area.Height());
            m_grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        }
    }

private:
    // Declared before the grid, which is given a pointer to it, so that it outlives the grid.
    CSampleSwatches m_swatches;
    CWnd m_window;
    CSwatchGridWnd m_grid;
};

template <void (CGridStage::*Work)()>
SComparison RaceLargeAgainstSmall()
{
    // Both stages are destroyed when the lambda returns, so neither is alive when objects are
    // counted.
    const auto race = [](bool timed) {
        CGridStage large(kLargeSource, 0);
        CGridStage small(kSmallSource, kGridSize.cx + 10);
        return timed ? Compare([&] { (large.*Work)(); }, [&] { (small.*Work)(); }) : SComparison{};
    };
    // GDI objects that are made once and then kept are made in this pass; without it they would be
    // counted as leaked.
    race(/*timed=*/false);
    const int objects = CountGdiObjects();
    const SComparison times = race(/*timed=*/true);
    if (CountGdiObjects() > objects)
        throw std::runtime_error("GDI objects were leaked");
    return times;
}

const SBenchmark kPaint("colour/swatch-grid-paint", 1.5, RaceLargeAgainstSmall<&CGridStage::Paint>);
const SBenchmark kHover("colour/swatch-grid-hover", 1.5, RaceLargeAgainstSmall<&CGridStage::Hover>);
} // namespace
