/*
 * Times a thumbnail grid of a million cells beside one of a thousand, for scrolling and clicking,
 * then beside the system's list view, and measures its heap use per cell. CThumbnailGrid holds a
 * CStage as its parent window, while CThumbnailList is itself a CStage; both take their pictures
 * from it and count the cells they draw or supply. Repeat resets that count, takes a step, pumps
 * the paints and throws if nothing was drawn. The memory row puts bytes where the others put
 * seconds.
 */
#include "benchmarks/Benchmark.h"
#include "framework/DeviceContext.h"
#include "gridviews/grid/GridView.h"

#include <stdexcept>

namespace
{
constexpr int kFewCells = 1000;
constexpr int kManyCells = 1'000'000;
constexpr int kStepsPerRound = 20;
constexpr int kPictures = 16;
constexpr int kPictureSide = 64;
constexpr CSize kCell(84, 90);
constexpr CSize kWindow(700, 548);
constexpr int kId = 1;

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

CString Caption(int index)
{
    // The remainder keeps captions to three digits in both grids, so cell 500,123 reads "Photo
    // 123" and longer numbers do not add drawing time to the large one.
    return CString::Formatted(L"Photo %d", index % kFewCells);
}

HFONT CaptionFont()
{
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

/// A visible window for one of two contestants, with the thumbnails that both show.
class CStage : public CWnd
{
public:
    explicit CStage(int place)
    {
        CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place * kWindow.cx, 0), kWindow), nullptr, 0);
        pictures.Attach(::ImageList_Create(kPictureSide, kPictureSide, ILC_COLOR24, kPictures, 0));
        std::vector<DWORD> pixels(kPictureSide * kPictureSide);
        for (int picture = 0; picture < kPictures; ++picture)
        {
            for (int i = 0; i < std::ssize(pixels); ++i)
                pixels[i] = RGB(i % kPictureSide * 4, i / kPictureSide * 4, picture * 16);
            // The image list copies the pixels when the bitmap is added, so the bitmap can go at
            // the end of each turn.
            CBitmap bitmap;
            bitmap.CreateBitmap(kPictureSide, kPictureSide, 1, 32, pixels.data());
            ::ImageList_Add(pictures, bitmap, nullptr);
        }
    }

    CImageList pictures;
};

class CThumbnailGrid : public CGridView
{
public:
    CThumbnailGrid(int place, int cells) : m_stage(place)
    {
        CWnd placeholder;
        placeholder.Create(WC_STATIC, L"", 0, m_stage.GetClientRect(), &m_stage, kId);
        Create(kId, &m_stage);
        SetCellSize(kCell.cx, kCell.cy);
        SetAutoLayout(/*automatic=*/true, /*vertical=*/true, /*oneColumn=*/false);
        AllowMultiSelect(/*multi=*/true, /*allowNone=*/false);
        Fill(cells);
        // The first paint is done here, ahead of any timing.
        PumpMessages();
    }

    /// Shows the middle of the grid.
    void Fill(int cells)
    {
        // GetNumCells and IsValidCell answer from this field, so it has to be right before the
        // base class is told the new count.
        m_cells = cells;
        SetCellCount(1, cells, cells);
        SetCurSel(cells / 2);
    }

    void ScrollRow(bool down) { SendMessage(WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP); }

    void ClickColumn(int column)
    {
        // The click aims at the middle of a cell in the top row of the view. The pitch comes from
        // the grid, not from kCell; at a pitch of 84, column 2 gives x = 2 * 84 + 42 = 210.
        const CPoint point(column * GetCellSize().cx + kCell.cx / 2, kCell.cy / 2);
        SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        // Only the column is compared, since the row depends on how far the grid is scrolled.
        Require(GetCurSelPoint().x == column, "the click selected nothing");
    }

    int cellsDrawn = 0;

private:
    int GetNumCells() const override { return m_cells; }
    // Both ends are tested, as a cell outside the grid can give a negative index as well as one
    // past the last.
    bool IsValidCell(CPoint cell) const override { return CellIndex(cell) >= 0 && CellIndex(cell) < m_cells; }

    void DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool, bool) override
    {
        ++cellsDrawn;
        const int index = CellIndex(cell);
        dc.FillSolidRect(rect, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        // The picture is centred across the cell, 10 pixels from either side at a width of 84, and
        // starts 2 pixels below the top.
        m_stage.pictures.Draw(&dc, index % kPictures, rect.TopLeft() + CSize((rect.Width() - kPictureSide) / 2, 2),
                              ILD_NORMAL);
        const auto font = dc.SelectObject(CaptionFont());
        CRect caption = rect;
        dc.DrawText(Caption(index), caption, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }

    CStage m_stage;
    int m_cells = 0;
};

/// The system's list view, in icon view with owner data.
class CThumbnailList : public CStage
{
public:
    CThumbnailList(int place, int items) : CStage(place)
    {
        // With owner data the list stores no text or pictures and asks for them through OnNotify.
        // LVS_SHAREIMAGELISTS leaves the image list to the stage, which would otherwise see it
        // destroyed with the control.
        m_list.Create(WC_LISTVIEW, L"", WS_VISIBLE | LVS_ICON | LVS_OWNERDATA | LVS_AUTOARRANGE | LVS_SHAREIMAGELISTS,
                      GetClientRect(), this, kId);
        m_list.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(CaptionFont()));
        m_list.SendMessage(LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(pictures.m_hImageList));
        // The spacing equals the grid's cell size, so both contestants show cells of the same
        // pitch in windows of the same size.
        m_list.SendMessage(LVM_SETICONSPACING, 0, MAKELPARAM(kCell.cx, kCell.cy));
        m_list.SendMessage(LVM_SETITEMCOUNT, items);
        m_list.SendMessage(LVM_ENSUREVISIBLE, items / 2);
        PumpMessages();
    }

    // In icon view LVM_SCROLL counts in pixels, so one cell height is one row.
    void ScrollRow(bool down) { m_list.SendMessage(LVM_SCROLL, 0, down ? kCell.cy : -kCell.cy); }

    int cellsDrawn = 0;

private:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override
    {
        // The cast comes before the check of the code, but only the common header is read until
        // the code is known; that header begins each notification.
        auto& request = *reinterpret_cast<NMLVDISPINFO*>(lParam);
        if (request.hdr.code != LVN_GETDISPINFO)
            return FALSE;
        // The list view draws its cells itself, so requests for their data stand in for drawn
        // cells.
        ++cellsDrawn;
        request.item.iImage = request.item.iItem % kPictures;
        // The text goes into the control's own buffer, and lstrcpyn cuts it to cchTextMax
        // characters, the terminator included.
        if (request.item.mask & LVIF_TEXT)
            ::lstrcpyn(request.item.pszText, Caption(request.item.iItem), request.item.cchTextMax);
        return TRUE;
    }

    CWnd m_list;
};

/// Takes the steps, each with its repaint.
template <class View, class Step>
void Repeat(View& view, Step step)
{
    for (int i = 0; i < kStepsPerRound; ++i)
    {
        view.cellsDrawn = 0;
        step(i);
        // The paint belongs to the step: it has to run inside the timing, and before the count is
        // checked.
        PumpMessages();
        Require(view.cellsDrawn > 0, "a step painted nothing");
    }
}

template <class View>
void ScrollDownAndUp(View& view)
{
    // Ten rows down and ten up end where they began, so rounds are alike; starting from the middle
    // leaves room both ways.
    Repeat(view, [&](int step) { view.ScrollRow(/*down=*/step < kStepsPerRound / 2); });
}

void ClickAround(CThumbnailGrid& grid)
{
    // The columns run 0, 1, 2, 3 and start again, also across rounds, so no click lands on the
    // column of the one before it.
    Repeat(grid, [&](int step) { grid.ClickColumn(step % 4); });
}

SComparison ScrollManyAgainstFew()
{
    CThumbnailGrid many(0, kManyCells), few(1, kFewCells);
    return Compare([&] { ScrollDownAndUp(many); }, [&] { ScrollDownAndUp(few); });
}

SComparison ClickManyAgainstFew()
{
    CThumbnailGrid many(0, kManyCells), few(1, kFewCells);
    return Compare([&] { ClickAround(many); }, [&] { ClickAround(few); });
}

/// The list view moves its pixels and draws one new row, where the grid draws every row again.
SComparison ScrollAgainstListView()
{
    CThumbnailGrid grid(0, kFewCells);
    CThumbnailList list(1, kFewCells);
    return Compare([&] { ScrollDownAndUp(grid); }, [&] { ScrollDownAndUp(list); });
}

double HeapBytesInUse()
{
    // The first call, given no room, returns only the number of heaps; the second fills in their
    // handles.
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
    ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    double bytes = 0;
    for (const HANDLE heap : heaps)
    {
        // A zeroed entry starts the walk at the beginning of the heap, and HeapWalk returns false
        // after the last entry. Only blocks in use are added, by their data size without the
        // heap's own overhead.
        for (PROCESS_HEAP_ENTRY block{}; ::HeapWalk(heap, &block);)
            bytes += block.wFlags & PROCESS_HEAP_ENTRY_BUSY ? block.cbData : 0;
    }
    return bytes;
}

/// The ratio is the bytes per cell; the columns read in megabytes.
SComparison MemoryAgainstOneBytePerCell()
{
    constexpr double kBytesPerUnit = 1e9;
    CThumbnailGrid grid(0, kFewCells);
    // The grid already exists with its thousand cells, so its window, pictures and fixed parts are
    // not counted as growth.
    const double before = HeapBytesInUse();
    grid.Fill(kManyCells);
    // The press with Shift comes before the second reading, so whatever the grid stores for it
    // counts as well.
    grid.DoLButtonDown(MK_SHIFT, 0);
    const double growth = HeapBytesInUse() - before;
    Require(growth > 0, "the heap shows no growth");
    // The unit cancels out in the ratio. A growth of 3,000,000 bytes gives 0.003 beside 0.001, a
    // ratio of 3, which is within the bound of 4.
    return {growth / kBytesPerUnit, kManyCells / kBytesPerUnit};
}

// The large grid has a thousand times the cells, so work done for each cell on a step would go far
// beyond 1.5.
const SBenchmark kScroll("gridviews/grid-scroll-million", 1.5, ScrollManyAgainstFew);
const SBenchmark kClick("gridviews/grid-click-million", 1.5, ClickManyAgainstFew);
const SBenchmark kMemory("gridviews/grid-bytes-per-cell", 4, MemoryAgainstOneBytePerCell);
const SBenchmark kListView("gridviews/grid-scroll-list-view", 1.0, ScrollAgainstListView,
                           "a scroll step draws every cell in view again, where the list view moves its pixels");
} // namespace
