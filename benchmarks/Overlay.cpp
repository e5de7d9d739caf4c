/*
 * Two benchmarks of the clear selection that lies over a preview pane. The first draws free-hand
 * outlines of 500 and 5,000 points and compares further moves on each, so its peer is the same
 * code with a shorter outline. The second turns a comb-shaped outline into a mask and compares
 * that with filling the same polygon through GDI. Both check their results as well: the first that
 * points were added and no GDI objects were left behind, the second that mask and filled region
 * agree in the sampled rows.
 */
#include "benchmarks/Benchmark.h"
#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "gallery/host/Diagnostics.h"
#include "preview/overlay/ClearContainer.h"
#include "preview/overlay/ClearSelection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace
{
constexpr int kPaneId = 1;
constexpr int kContainerId = 2;
constexpr CSize kPaneSize(800, 600);
constexpr int kSmallOutline = 500;
constexpr int kLargeOutline = 5000;
constexpr int kMovesPerRound = 20;
constexpr int kPathLength = 5000;
constexpr int kStrokeLength = 500;
constexpr int kStrokeGap = 50;
constexpr int kMargin = 50;
constexpr int kMaskSide = 2000;
constexpr int kTeeth = 1000;
/// Building a region of a thousand teeth takes the system a while, for both sides alike.
constexpr int kMaskRounds = 5;

/// A free-hand selection being drawn over a pane, already this many points long: a ring round the pane's middle.
class CDrawingStage
{
public:
    // The place is the window's left edge on the screen. The press gives the first point and each
    // move one more, so 500 points take one press and 499 moves. The button stays down afterwards,
    // which lets Draw go on with the same outline.
    CDrawingStage(int points, int place)
    {
        m_window.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place, 0), kPaneSize), nullptr, 0);
        m_pane.Create(L"", WS_CHILD | WS_VISIBLE, CRect(CPoint(), kPaneSize), &m_window, kPaneId);
        if (!m_container.Buddy(kPaneId, kContainerId, &m_window))
            throw std::runtime_error("the container was not made");
        // Handed over to the container by Add below; the stage keeps the pointer only to ask for
        // the point count.
        m_selection = new CClearSelection(&m_container, CClearSelection::kFreeHand);
        m_selection->SetValidRect(CRect(CPoint(), kPaneSize));
        m_container.Add(m_selection);
        PumpMessages();
        m_container.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(0, points));
        for (int i = 1; i < points; ++i)
            m_container.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(i, points));
        PumpMessages();
        if (m_selection->GetPointCount() != points)
            throw std::runtime_error("the outline was not drawn");
    }
    // Ends the drawing that the constructor began, while the container still exists.
    ~CDrawingStage() { m_container.SendMessage(WM_LBUTTONUP, 0, At(0, 1)); }

    /// Moves to and fro near the outline's end, each move a new point, painting each one.
    void Draw()
    {
        const int before = m_selection->GetPointCount();
        for (int step = 0; step < kMovesPerRound; ++step)
        {
            // The zigzag's end is at x = 50 + 50 * 10 = 550, y = 50. The steps go (550, 50), (551,
            // 51), (550, 52), (551, 50), so x changes with every move and no point repeats the one
            // before it.
            const CPoint point(kMargin + kStrokeGap * (kPathLength / kStrokeLength) + step % 2, kMargin + step % 3);
            m_container.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
            // Without this the paints of several moves could merge into one.
            PumpMessages();
        }
        if (m_selection->GetPointCount() <= before)
            throw std::runtime_error("the moves added nothing");
    }

private:
    /// Along a zigzag of upright strokes 500 pixels long and 50 apart, the same 5,000 pixels long for any count.
    static LPARAM At(int index, int count)
    {
        // With 500 points a step is 10 pixels: index 60 is 600 along, so 100 into stroke 1, which
        // runs upwards, and the point is (100, 450). The count has to divide 5,000, or the path
        // comes out shorter; above 5,000 each step would be 0.
        const int along = index * (kPathLength / count);
        const int stroke = along / kStrokeLength;
        const int into = along % kStrokeLength;
        return MAKELPARAM(kMargin + kStrokeGap * stroke, kMargin + (stroke % 2 ? kStrokeLength - into : into));
    }

    CWnd m_window;
    CStatic m_pane;
    CClearContainer m_container;
    CClearSelection* m_selection = nullptr; ///< the container's
};

SComparison DrawLongOutline()
{
    // The small stage starts where the large one ends, at x = 800, so neither covers the other.
    // Both are destroyed when the lambda returns.
    const auto race = [](bool timed) {
        CDrawingStage large(kLargeOutline, 0);
        CDrawingStage small(kSmallOutline, kPaneSize.cx);
        return timed ? Compare([&] { large.Draw(); }, [&] { small.Draw(); }) : SComparison{};
    };
    // Builds and destroys both stages once, so that objects made on first use are there before the
    // count is taken.
    race(/*timed=*/false);
    const int objects = CountGdiObjects();
    const SComparison times = race(/*timed=*/true);
    if (CountGdiObjects() > objects)
        throw std::runtime_error("GDI objects were leaked");
    return times;
}

/// A comb of a thousand teeth across the whole side: its region is a rectangle per tooth and one for the back.
std::vector<CPoint> Comb()
{
    // The pitch is 2 pixels, so tooth 3 runs from (6, 1000) up to (6, 0), across to (7, 0) and
    // down to (7, 1000). With the three corners of the back that makes 4,003 points, and the
    // polygon closes itself along the bottom.
    std::vector<CPoint> outline{{0, kMaskSide - 1}};
    const int pitch = kMaskSide / kTeeth;
    for (int tooth = 0; tooth < kTeeth; ++tooth)
    {
        const int left = tooth * pitch;
        outline.insert(outline.end(), {{left, kMaskSide / 2}, {left, 0}, {left + 1, 0}, {left + 1, kMaskSide / 2}});
    }
    outline.emplace_back(kMaskSide - 1, kMaskSide / 2);
    outline.emplace_back(kMaskSide - 1, kMaskSide - 1);
    return outline;
}

SComparison MaskOfManyRectangles()
{
    const std::vector<CPoint> outline = Comb();
    CRgn region;
    region.CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), ALTERNATE);
    // The first call only asks for the size, the second fills the buffer.
    const DWORD size = ::GetRegionData(region, 0, nullptr);
    std::vector<BYTE> data(size);
    ::GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()));
    if (reinterpret_cast<RGNDATA*>(data.data())->rdh.nCount < kTeeth)
        throw std::runtime_error("the region has too few rectangles");

    CWnd window;
    window.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    CStatic pane;
    pane.Create(L"", WS_CHILD, CRect(0, 0, 100, 100), &window, kPaneId);
    CClearContainer container;
    container.Buddy(kPaneId, kContainerId, &window);
    auto* selection = new CClearSelection(&container, CClearSelection::kFreeHand);
    container.Add(selection);
    for (int i = 0; i < static_cast<int>(outline.size()); ++i)
        selection->ReplacePoint(outline[i], i);

    size_t selected = 0;
    // Samples every 200th row: rows 0 to 800 cross the teeth and rows 1000 to 1800 the back. The
    // count restarts in each round, so that the last round's is left for the check.
    const auto ours = [&] {
        CRowIterator mask;
        if (!selection->GetSelectionIterator(mask))
            throw std::runtime_error("no mask");
        selected = 0;
        for (int y = 0; y < mask.GetHeight(); y += kMaskSide / 10)
        {
            const CConstRowLock row(std::as_const(mask), y);
            selected += std::count(row.BytePtr(), row.BytePtr() + mask.GetWidth(), BYTE{255});
        }
    };
    size_t filled = 0;
    const auto peer = [&] {
        BITMAPINFO format{};
        // The negative height puts the top row first, so row y starts at y * kMaskSide, as the
        // count below expects. At 32 bits a pixel the rows have no padding.
        format.bmiHeader = {sizeof format.bmiHeader, kMaskSide, -kMaskSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        CBitmap dib;
        // The bitmap now owns the section, and the bits are valid only as long as it lives.
        dib.Attach(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        CRgn same;
        same.CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), ALTERNATE);
        {
            const CBitmapDC dc(dib);
            ::FillRgn(dc, same, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        }
        filled = 0;
        const auto* pixels = static_cast<const DWORD*>(bits);
        for (int y = 0; y < kMaskSide; y += kMaskSide / 10)
            filled += std::count(pixels + y * kMaskSide, pixels + (y + 1) * kMaskSide, DWORD{0xFFFFFF});
    };
    const SComparison times = Compare(ours, peer, kMaskRounds);
    // Two empty results would agree as well, hence the test for zero.
    if (selected != filled || selected == 0)
        throw std::runtime_error("the mask differs from the filled region");
    return times;
}

const SBenchmark kDrawLongOutline("preview/free-hand-move", 1.5, DrawLongOutline);
const SBenchmark kMaskOfManyRectangles("preview/selection-mask", 2, MaskOfManyRectangles);
} // namespace
