/*
 * Puts a swatch of colour cells into a real parent window, works it with simulated mouse input and
 * reads back colours, pixels, focus effects and notifications. The fixture's parent callback
 * stores what the swatch reports, and the tests compare that store with the cells they touched.
 * Most tests start from Show, which gives the cells distinct colours, so a colour found somewhere
 * tells which cell it came from. Tip texts depend on the host's preferences, which have to be
 * written before the text is asked for.
 */
#include "colour/swatches/ColorSwatch.h"

#include "frame/services/ParameterAccess.h"
#include "gallery/host/Diagnostics.h"
#include "gdi/Color.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr UINT kSwatchId = 300;

class ColorSwatchTest : public CControlTest
{
protected:
    ColorSwatchTest()
    {
        // Only the colour message is recorded. Returning nullopt for every message, that one
        // included, means that the callback supplies no result of its own.
        parent.onNotification = [this](const SNotification& heard) -> std::optional<LRESULT> {
            if (heard.message == WM_USER_COLOR_CHANGED)
                clicks.push_back({reinterpret_cast<HWND>(heard.wParam), static_cast<COLORREF>(heard.lParam)});
            return std::nullopt;
        };
    }

    // The grid is set before the window is created, and the colours after it. RGB keeps the low
    // byte of each part, so cell 9 gets red 90 and cell 26 gets 260 - 256 = 4; the reds still
    // differ over all 48 cells of the largest grid used here.
    CColorSwatch& Show(int columns, int rows, const CRect& rect = CRect(20, 20, 220, 170))
    {
        swatch.SetGrid(columns, rows);
        EXPECT_TRUE(swatch.Create(&parent, kSwatchId, rect));
        for (int i = 0; i < columns * rows; ++i)
            swatch.SetColor(i, RGB(10 * i, 100, 200));
        return swatch;
    }

    // Converts from screen to the swatch's client coordinates, so the result does not depend on
    // where the parent stands. The index must be inside the grid, since GetRadio gives null
    // outside it.
    CRect CellRect(int index) const
    {
        CRect rect = swatch.GetRadio(index)->GetWindowRect();
        swatch.ScreenToClient(&rect);
        return rect;
    }

    CColorSwatch swatch;
    std::vector<std::pair<HWND, COLORREF>> clicks;
};

TEST_F(ColorSwatchTest, CellsTileItsRectangle)
{
    swatch.SetGrid(0, 3); // ignored
    swatch.SetGrid(8, -1);
    Show(8, 6, CRect(20, 20, 220, 170));
    // 200 / 8 = 25 wide and 150 / 6 = 25 high. Cells count along the rows: 9 is column 1 of row 1,
    // and 47 is column 7 of row 5, hence its left edge at 175 and top at 125.
    EXPECT_EQ(swatch.GetCellSize(), CSize(25, 25));
    EXPECT_EQ(CellRect(9), CRect(25, 25, 50, 50));
    EXPECT_EQ(CellRect(47), CRect(175, 125, 200, 150));
    EXPECT_EQ(swatch.GetRadio(9)->GetDlgCtrlID(), 521);
    EXPECT_EQ(swatch.GetRadio(48), nullptr);
    EXPECT_EQ(swatch.GetRadio(-1), nullptr);
    EXPECT_EQ(swatch.GetRadio(0)->GetCheck(), BST_CHECKED);
    // Of these two cells only the checked one is a tab stop, as in a radio group.
    // WS_EX_CONTROLPARENT on the swatch lets dialog navigation reach the cells inside it.
    EXPECT_TRUE(swatch.GetRadio(0)->GetStyle() & WS_TABSTOP);
    EXPECT_FALSE(swatch.GetRadio(1)->GetStyle() & WS_TABSTOP);
    EXPECT_TRUE(::GetWindowLong(swatch.m_hWnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    // A cell shows its colour.
    swatch.SetColor(2, 1, RGB(250, 0, 0));
    // Column 2 of row 1 is index 1 * 8 + 2 = 10.
    EXPECT_EQ(swatch.GetRadio(10)->GetColor(), RGB(250, 0, 0));
    EXPECT_EQ(PixelAt(*swatch.GetRadio(10), CPoint(12, 12)), RGB(250, 0, 0));
    swatch.SetColor(8, 0, RGB(1, 2, 3)); // outside the grid
    // Column 8 of row 0 would also compute to index 8, the first cell of row 1. That cell keeps
    // its 10 * 8 = 80, so a column too far does not spill into the next row.
    EXPECT_EQ(swatch.GetRadio(8)->GetColor(), RGB(80, 100, 200));
}

TEST_F(ColorSwatchTest, TakesThePlaceholdersPlace)
{
    CWnd& placeholder = parent.AddPlaceholder(1050, CRect(30, 40, 70, 60));
    // Created second, this window follows the placeholder in the sibling order. Finding it right
    // after the swatch shows that the swatch took over the position that decides tab order,
    // besides the id and rectangle.
    CWnd& after = parent.AddPlaceholder(1051, CRect(100, 40, 140, 60));
    ASSERT_TRUE(swatch.CreateFromPlaceholder(&parent, placeholder.m_hWnd));
    EXPECT_EQ(parent.GetDlgItem(1050), &swatch);
    CRect rect = swatch.GetWindowRect();
    parent.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(30, 40, 70, 60));
    EXPECT_EQ(swatch.GetWindow(GW_HWNDNEXT), &after);
}

TEST_F(ColorSwatchTest, CustomColoursFillTheCellsInTurn)
{
    Show(8, 2);
    // Seventeen colours go into sixteen cells: the last, blue 16, wraps round to cell 0, while
    // cell 15 keeps blue 15. The check then stands on cell 1, the one after the last filled.
    for (int i = 0; i < 17; ++i)
        swatch.AddCustomColor(RGB(0, 0, i));
    EXPECT_EQ(swatch.GetRadio(0)->GetColor(), RGB(0, 0, 16));
    EXPECT_EQ(swatch.GetRadio(15)->GetColor(), RGB(0, 0, 15));
    EXPECT_EQ(swatch.GetRadio(1)->GetCheck(), BST_CHECKED);

    // The buffer is longer than the grid. Entries from 16 on must keep their filler, so GetColors
    // writes no more than there are cells.
    std::vector<COLORREF> colours(20, RGB(9, 9, 9));
    swatch.GetColors(colours.data(), 20);
    EXPECT_EQ(colours[1], RGB(0, 0, 1));
    EXPECT_EQ(colours[16], RGB(9, 9, 9));
}

TEST_F(ColorSwatchTest, AClickedCellTellsTheParentItsColour)
{
    Show(8, 6);
    user.Click(*swatch.GetRadio(9));
    user.Settle();
    ASSERT_EQ(clicks.size(), 1u);
    // The message carries the swatch's window, not the cell's, with cell 9's colour, 10 * 9 = 90.
    EXPECT_EQ(clicks[0], std::make_pair(swatch.m_hWnd, RGB(90, 100, 200)));
    EXPECT_EQ(swatch.GetRadio(9)->GetCheck(), BST_CHECKED);
}

TEST_F(ColorSwatchTest, ARightDragGivesTheColourOnlyToAnEditableCell)
{
    Show(8, 2);
    // Only cell 5 may receive a colour; cell 6 stays as the counterexample.
    swatch.GetRadio(5)->SetEditable(true);
    const struct
    {
        const char* name;
        std::function<void()> moveToTarget;
        COLORREF five;
        COLORREF six;
    } cases[] = {
        {"editable", [&] { user.MoveTo(*swatch.GetRadio(5)); }, RGB(20, 100, 200), RGB(60, 100, 200)},
        {"not editable", [&] { user.MoveTo(*swatch.GetRadio(6)); }, RGB(50, 100, 200), RGB(60, 100, 200)},
        {"another window", [&] { user.MoveTo(parent, CPoint(400, 300)); }, RGB(50, 100, 200), RGB(60, 100, 200)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The first case leaves cell 2's colour in cell 5, so each round has to put 50 back before
        // dragging.
        swatch.SetColor(5, RGB(50, 100, 200));
        user.MoveTo(*swatch.GetRadio(2));
        user.Press(EButton::Right);
        c.moveToTarget();
        user.Release(EButton::Right);
        user.Settle();
        EXPECT_EQ(swatch.GetRadio(5)->GetColor(), c.five);
        EXPECT_EQ(swatch.GetRadio(6)->GetColor(), c.six);
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(::SendMessage(*swatch.GetRadio(5), WM_COLOR_RADIO_ACCEPTS, 0, 0), 1);
        EXPECT_EQ(::SendMessage(*swatch.GetRadio(6), WM_COLOR_RADIO_ACCEPTS, 0, 0), 0);
    }
    // Neither SetColor nor a right drag counts as a choice, so the parent has heard nothing in any
    // round.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ColorSwatchTest, AColourDragEndsWithoutTheButtonWhenItIsInterrupted)
{
    Show(8, 2);
    swatch.GetRadio(5)->SetEditable(true);
    const struct
    {
        const char* name;
        std::function<void()> interruption;
        // The exit code that must still be waiting after the drag, or nullopt where no quit was
        // posted. A drag that swallowed the quit message would keep the application from ending.
        std::optional<int> quit;
    } cases[] = {
        {"capture lost", [] { ::ReleaseCapture(); }, {}},
        {"focus lost", [&] { swatch.GetRadio(7)->SetFocus(); }, {}},
        {"quit", [] { ::PostQuitMessage(3); }, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Gives the dragging cell the focus in every round, so that the focus case has something
        // to take away.
        swatch.GetRadio(2)->SetFocus();
        user.MoveTo(*swatch.GetRadio(2));
        user.Press(EButton::Right);
        user.MoveTo(*swatch.GetRadio(5));
        ASSERT_EQ(::GetCapture(), swatch.GetRadio(2)->m_hWnd);
        c.interruption();
        user.Settle();
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(user.TakeQuit(), c.quit);
        // The pointer still rests on the editable cell 5. If the drag had survived the
        // interruption, this release would drop cell 2's colour there and turn 50 into 20.
        user.Release(EButton::Right);
        user.Settle();
        EXPECT_EQ(swatch.GetRadio(5)->GetColor(), RGB(50, 100, 200));
    }
}

TEST_F(ColorSwatchTest, ATipShowsAfterAHoverUntilTheMouseLeaves)
{
    Show(8, 2);
    CColorRadio& cell = *swatch.GetRadio(3);
    user.MoveTo(cell);
    ASSERT_TRUE(user.WaitUntil([&] { return cell.IsTipShown(); }));
    user.MoveTo(parent, CPoint(400, 300));
    ASSERT_TRUE(user.WaitUntil([&] { return !cell.IsTipShown(); }));

    cell.SetFocus();
    user.MoveTo(cell);
    ASSERT_TRUE(user.WaitUntil([&] { return cell.IsTipShown(); }));
    swatch.GetRadio(4)->SetFocus();
    // Checked without waiting: losing the focus hides the tip at once, although the pointer has
    // not left the cell.
    EXPECT_FALSE(cell.IsTipShown());
}

TEST_F(ColorSwatchTest, TheTipWritesTheValuesAsTheUserPrefers)
{
    using namespace preference;
    const auto display = CParameterAccess::Preferences(kColourDisplay);
    BYTE h = 0;
    BYTE s = 0;
    BYTE l = 0;
    // The expected text uses the same conversion as its source of values, so this test covers the
    // wording and not the arithmetic.
    RGB_to_HSL(10, 20, 200, &h, &s, &l);
    const struct
    {
        long notation;
        long variant;
        CString text;
    } cases[] = {
        {0, 0, L"Red: 10\nGreen: 20\nBlue: 200"},
        {0, 1, L"Red: 0A\nGreen: 14\nBlue: C8"},
        {1, 0, CString::Formatted(L"Hue: %d\nSaturation: %d\nLightness: %d", h, s, l)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        display.Write(&ILongParameterAccess::SetLong, kColourNotation, c.notation);
        display.Write(&ILongParameterAccess::SetLong, kColourFormatVariant, c.variant);
        EXPECT_EQ(CColorRadio::GetTipText(RGB(10, 20, 200)), c.text);
    }
}

TEST_F(ColorSwatchTest, ATipPreferenceThatCannotBeReadRaisesTheHostsFailure)
{
    // Values are read with their own type only: a text where the notation should be cannot be read as a number.
    host.Preferences().Sub(preference::kColourDisplay).Define(preference::kColourNotation, CString(L"HSL"));
    EXPECT_THROW(CColorRadio::GetTipText(RGB(10, 20, 200)), CQException);

    // From the hover, it reaches the application, and no tip shows.
    std::vector<std::exception_ptr> raised;
    // The hover is handled inside message dispatch, where the test cannot catch anything, so the
    // exception is kept as a pointer and rethrown below to check its type.
    app.onException = [&](std::exception_ptr exception) { raised.push_back(exception); };
    Show(2, 1);
    CColorRadio& cell = *swatch.GetRadio(1);
    user.MoveTo(cell);
    ASSERT_TRUE(user.WaitUntil([&] { return !raised.empty(); }));
    EXPECT_THROW(std::rethrow_exception(raised.front()), CQException);
    EXPECT_FALSE(cell.IsTipShown());
}

TEST_F(ColorSwatchTest, RepaintingACellManyTimesKeepsNoPictures)
{
    Show(1, 1, CRect(20, 20, 60, 60));
    CColorRadio& cell = *swatch.GetRadio(0);
    // One complete paint comes before the count, so that objects made once at first use are not
    // taken for growth.
    cell.SetColor(RGB(1, 0, 0));
    cell.UpdateWindow();
    // Flat while the cell lives, not only once it has gone, which the fixture checks.
    const int before = CountGdiObjects();
    for (int i = 0; i < 5000; ++i)
    {
        cell.SetColor(RGB(i % 256, 0, 0));
        // Forces the paint in each round; without it the invalidations would merge and hardly any
        // painting would take place.
        cell.UpdateWindow();
    }
    EXPECT_EQ(CountGdiObjects(), before);
    // 4999 - 19 * 256 = 135, the red of the last round.
    EXPECT_EQ(PixelAt(cell, CPoint(5, 5)), RGB(4999 % 256, 0, 0));
}
} // namespace
