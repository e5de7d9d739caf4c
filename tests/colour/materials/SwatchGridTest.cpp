/*
 * Tests the swatch grid as a live window: clicks, scrolling, painting, tool tips, capture and
 * focus. A simulated user acts on a grid whose swatches come from a sample host, and the host
 * records each call it gets as text. Most checks compare that text, which is emptied when it is
 * taken, or the index of the first visible swatch. Positions come from the grid's own layout, so a
 * grid has to be shown before a cell or button can be addressed.
 */
#include "colour/materials/SwatchGridWnd.h"

#include "controls/tips/QFormattedToolTip.h"
#include "framework/CommonControls.h"
#include "gallery/host/SampleMaterial.h"
#include "gallery/host/SampleSwatches.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr UINT kGridId = 300;
constexpr int kBand = 12;
constexpr int kPitch = 15; // medium cells
/// Five columns and three rows of medium cells between the two bands.
const CRect kPlace(20, 20, 20 + 5 * kPitch, 20 + 3 * kPitch + 2 * kBand);

class SwatchGridTest : public CControlTest
{
protected:
    // Replaces the materials inside the same host object, so the pointer given to the grid stays
    // valid. emplace destroys an earlier grid before it makes the new one.
    CSwatchGridWnd& Show(int count, bool dragEnabled = true)
    {
        swatches.materials = CSampleSwatches(count).materials;
        made.emplace();
        made->SetDataSource(&swatches);
        EXPECT_EQ(made->Create(&parent, kPlace, kGridId, dragEnabled), 1);
        user.Settle();
        return *made;
    }

    /// The middle of a visible cell, in the grid's client coordinates.
    CPoint Cell(int cell) const { return made->GetLayout().CellRect(cell).CenterPoint(); }

    // Dereferences the result at once, so the grid must exist and have its buttons.
    CWnd& Button(UINT id) const { return *made->GetDlgItem(static_cast<int>(id)); }

    /// Waits as long as the shared tool tip's delay before it shows, and a little longer.
    void WaitForTheTipDelay()
    {
        const auto delay = static_cast<DWORD>(AfxGetSharedToolTip()->SendMessage(TTM_GETDELAYTIME, TTDT_INITIAL));
        const DWORD start = ::GetTickCount();
        // With a delay of 500 ms this waits for more than 1200 ms. The unsigned subtraction stays
        // right when the tick count wraps around.
        ASSERT_TRUE(user.WaitUntil([&] { return ::GetTickCount() - start > 2 * delay + 200; })) << "";
    }

    CSampleSwatches swatches;
    std::optional<CSwatchGridWnd> made;
};

TEST_F(SwatchGridTest, ClicksReachTheHostForTheSwatchUnderTheRelease)
{
    // Each case runs on 13 swatches, numbered 0 to 12, so cell 14 is visible but empty. A press
    // that leaves its swatch is no click while dragging is enabled. With dragging disabled, the
    // swatch under the release counts.
    const struct
    {
        const char* what;
        bool dragEnabled;
        std::function<void()> act;
        const char* heard;
    } cases[] = {
        {"click", true, [this] { user.Click(*made, Cell(7)); }, "click(7,left)"},
        {"right click", true, [this] { user.Click(*made, Cell(7), EButton::Right); }, "click(7,right)"},
        {"right click on an empty cell", true, [this] { user.Click(*made, Cell(14), EButton::Right); }, ""},
        {"double click", true, [this] { user.DoubleClick(*made, Cell(2)); }, "click(2,left) double-click"},
        {"press that leaves its swatch", true, [this] { user.Drag(*made, Cell(2), Cell(3)); }, ""},
        {"press that moves along the swatch's last column", true,
         [this] {
             // The right edge of a CRect is exclusive, so right - 1 is the last column of the
             // swatch. Cell 2 spans x from 31 to 45, and the pointer moves from (44, 17) to (44,
             // 18), still inside.
             const CRect cell = made->GetLayout().CellRect(2);
             user.Drag(*made, {cell.right - 1, cell.top + 4}, {cell.right - 1, cell.top + 5});
         },
         "click(2,left)"},
        {"press that moves on, without dragging", false, [this] { user.Drag(*made, Cell(2), Cell(3)); },
         "click(3,left)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Show(13, c.dragEnabled);
        c.act();
        EXPECT_EQ(swatches.TakeHeard(), c.heard);
        made.reset();
    }
}

TEST_F(SwatchGridTest, ButtonsWheelAndArrowsScrollTwoRowsWhileTheyMay)
{
    // 23 swatches fill five rows, the last one partly. Three rows show, so 10 is the furthest
    // first swatch, and one step of two rows gets there.
    Show(23);
    EXPECT_FALSE(Button(CSwatchGridWnd::kUpButtonId).IsWindowEnabled());
    EXPECT_TRUE(Button(CSwatchGridWnd::kDownButtonId).IsWindowEnabled());
    user.MoveTo(*made, Cell(0));
    user.Wheel(-WHEEL_DELTA);
    EXPECT_EQ(made->GetFirstVisible(), 10);
    // The last three rows are in view, so there is no further down.
    EXPECT_FALSE(Button(CSwatchGridWnd::kDownButtonId).IsWindowEnabled());
    made->SetFocus();
    user.Type(L"{Down}");
    EXPECT_EQ(made->GetFirstVisible(), 10);
    user.Type(L"{Up}");
    EXPECT_EQ(made->GetFirstVisible(), 0);
    user.Click(Button(CSwatchGridWnd::kDownButtonId));
    EXPECT_EQ(made->GetFirstVisible(), 10);
    user.Click(Button(CSwatchGridWnd::kUpButtonId));
    EXPECT_EQ(made->GetFirstVisible(), 0);
    // The pointer was left on a button, so it returns to the grid before the wheel turns.
    user.MoveTo(*made, Cell(0));
    user.Wheel(WHEEL_DELTA);
    EXPECT_EQ(made->GetFirstVisible(), 0);
    // The first cell now shows swatch 0 again, which is painted in its own colour.
    COLORREF first = 0;
    swatches.materials[0]->GetColor(&first);
    EXPECT_EQ(PixelAt(*made, Cell(0)), first);
    // Scrolling by any of these ways, the buttons' clicks included, is not told to the host as a
    // click.
    EXPECT_EQ(swatches.TakeHeard(), "");
}

TEST_F(SwatchGridTest, WithoutButtonsTheSwatchesFillTheWindowForPaintAndClicks)
{
    CSwatchGridWnd bare(/*buttonsHidden=*/1, kBand);
    swatches.materials = CSampleSwatches(40).materials;
    bare.SetDataSource(&swatches);
    ASSERT_EQ(bare.Create(&parent, kPlace, kGridId, true), 1);
    // Six rows of 15 pixels, without bands. The layout has to follow this new size, as the window
    // was created with a height of 69.
    bare.MoveWindow(CRect(kPlace.TopLeft(), CSize(5 * kPitch, 6 * kPitch)));
    user.Settle();
    EXPECT_EQ(bare.GetLayout().area, CRect(0, 0, 5 * kPitch, 6 * kPitch));
    EXPECT_EQ(bare.GetLayout().rows, 6);
    const CPoint cell5 = bare.GetLayout().CellRect(5).CenterPoint();
    // Cell 5 starts the second row. Its rectangle is (1, 16, 15, 30), one pixel inside the frame
    // lines, and so its middle is (8, 23).
    EXPECT_EQ(cell5, CPoint(8, 23));
    COLORREF colour = 0;
    swatches.materials[5]->GetColor(&colour);
    EXPECT_EQ(PixelAt(bare, cell5), colour);
    user.Click(bare, cell5);
    EXPECT_EQ(swatches.TakeHeard(), "click(5,left)");
    // The last of the 30 cells lies at the very bottom, where a band would be if the buttons were
    // shown.
    user.Click(bare, bare.GetLayout().CellRect(29).CenterPoint());
    EXPECT_EQ(swatches.TakeHeard(), "click(29,left)");
}

TEST_F(SwatchGridTest, ADerivedGridMeasuresSwatchesFromTheCellOrigin)
{
    struct CDerivedGrid : CSwatchGridWnd
    {
        using CSwatchGridWnd::GetSwatchRect;
    } grid;
    swatches.materials = CSampleSwatches(12).materials;
    grid.SetDataSource(&swatches);
    ASSERT_EQ(grid.Create(&parent, kPlace, kGridId, true), 1);
    // These rectangles leave out the band and the frame line. Cell 6 starts at (15, 15) here, one
    // pitch right and down, whereas the layout places it at (16, 28).
    const struct
    {
        int cell;
        CRect rect;
    } cases[] = {
        {0, {0, 0, 14, 14}},
        {6, {15, 15, 29, 29}},
        {CSwatchGridWnd::kDropAfterLast, {15, 30, 29, 44}}, // swatch 11, in the third row
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cell);
        CRect rect;
        grid.GetSwatchRect(c.cell, rect);
        EXPECT_EQ(rect, c.rect);
    }
}

TEST_F(SwatchGridTest, APressEndsWhenItLosesTheCaptureOrTheProgramQuits)
{
    Show(13);
    user.MoveTo(*made, Cell(4));
    user.Press();
    ASSERT_TRUE(user.IsInNestedLoop());
    parent.SetCapture();
    user.Settle();
    EXPECT_FALSE(user.IsInNestedLoop());
    ::ReleaseCapture();
    user.Release();
    EXPECT_EQ(swatches.TakeHeard(), "");
    user.Click(*made, Cell(4)); // a later click is not lost
    EXPECT_EQ(swatches.TakeHeard(), "click(4,left)");

    user.MoveTo(*made, Cell(4));
    user.Press();
    ::PostQuitMessage(3);
    user.Settle();
    EXPECT_FALSE(user.IsInNestedLoop());
    // The loop of the press takes the quit message off the queue and has to pass it on with its
    // exit code, or the program would go on running.
    EXPECT_EQ(user.TakeQuit(), 3);
    user.Release();
    EXPECT_EQ(swatches.TakeHeard(), "");
}

TEST_F(SwatchGridTest, ATipShowsForASwatchAndNoneForAnEmptyCell)
{
    Show(13);
    user.MoveTo(*made, Cell(14));
    // Moves one pixel further within the same cell, so the pointer rests there while the delay
    // passes.
    user.MoveTo(*made, Cell(14) + CSize(1, 0));
    // The tip's delay passes and the tracking timer takes over, without asking for swatch -1.
    WaitForTheTipDelay();
    EXPECT_EQ(swatches.TakeHeard(), "");
    user.MoveTo(*made, Cell(3));
    user.MoveTo(*made, Cell(3) + CSize(1, 0));
    std::string heard;
    // Taking the record empties it, so the text is gathered in heard. Otherwise the poll that ends
    // the wait would lose it.
    ASSERT_TRUE(user.WaitUntil([&] { return !(heard += swatches.TakeHeard()).empty(); }));
    EXPECT_EQ(heard, "tip(3)");
}

/// Whether a tip of this thread shows.
bool IsATipShown()
{
    bool shown = false;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            // FromHandlePermanent gives null for a window without a CWnd object of its own, and
            // the cast then gives null too, so foreign windows are passed over.
            if (::IsWindowVisible(window) && dynamic_cast<CQFormattedToolTip*>(CWnd::FromHandlePermanent(window)))
                *reinterpret_cast<bool*>(found) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

TEST_F(SwatchGridTest, ATipHidesOnceItHasShownAsLongAsTheSharedTipLetsOneStay)
{
    Show(13);
    CToolTipCtrl& shared = *AfxGetSharedToolTip();
    constexpr int kAutoPopMs = 600;
    shared.SendMessage(TTM_SETDELAYTIME, TTDT_AUTOPOP, kAutoPopMs);
    user.MoveTo(*made, Cell(3));
    user.MoveTo(*made, Cell(3) + CSize(1, 0));
    ASSERT_TRUE(user.WaitUntil(IsATipShown));
    const DWORD shownAt = ::GetTickCount();
    // The pointer rests: the tip goes after its time and stays away.
    ASSERT_TRUE(user.WaitUntil([] { return !IsATipShown(); }));
    // shownAt is read when polling notices the tip, somewhat after it appeared, so the measured
    // time may fall short of 600 ms. Half of it is enough to show that the tip stayed.
    EXPECT_GE(::GetTickCount() - shownAt, static_cast<DWORD>(kAutoPopMs / 2));
    ASSERT_TRUE(user.WaitUntil([&] { return ::GetTickCount() - shownAt > 3 * kAutoPopMs; }));
    EXPECT_FALSE(IsATipShown());
    // -1 brings back the default time. The tip is shared, so the short time would otherwise carry
    // over to later tests.
    shared.SendMessage(TTM_SETDELAYTIME, TTDT_AUTOPOP, -1);
}

TEST_F(SwatchGridTest, TheParentHearsWhenTheFocusLeavesTheGridButNotForItsButtons)
{
    CWnd& other = parent.AddControl(WC_BUTTON, 400, CRect(200, 20, 280, 44), WS_TABSTOP, L"Other");
    // With 23 swatches there is more below, so the down button is enabled and can take the focus.
    Show(23);
    made->SetFocus();
    Button(CSwatchGridWnd::kDownButtonId).SetFocus();
    user.Settle();
    EXPECT_EQ(parent.TakeNotifications(), "");
    user.Type(L"{Tab}"); // the keyboard leaves the grid's buttons too
    EXPECT_EQ(CWnd::GetFocus(), &other);
    // The message comes once, when the focus goes to a window that is neither the grid nor one of
    // its buttons.
    EXPECT_EQ(parent.TakeNotifications(), "0x80A5");
}
} // namespace
