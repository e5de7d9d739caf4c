/*
 * Tests the two-pane and four-pane splitters with real windows and simulated mouse input.
 * TSplitterTest holds what both need: the panes, the splitter and a parent handler that writes
 * each moved bar into heard as text. The Show of each fixture builds a splitter, sets its panes
 * and loads its settings, so calling it again after SaveSettings plays a restart of the program.
 * Expected positions are in the splitter's client coordinates, and a reported position is the far
 * edge of the bar.
 */
#include "gridviews/GridViewsIds.h"
#include "gridviews/splitters/QQuadSplitterWnd.h"
#include "gridviews/splitters/QSplitterWnd.h"
#include "tests/support/ControlTest.h"
#include "xui/Colours.h"

namespace
{
constexpr int kNone = kNoPaneLimit;
constexpr CRect kPlace(CPoint(20, 30), CSize(500, 300));

// Works for either splitter class, as long as it has a GetMinMaxInfo that fills four sizes and
// sends its moves to the parent.
template <class Splitter>
class TSplitterTest : public CControlTest
{
protected:
    TSplitterTest()
    {
        parent.onNotification = [this](const SNotification& n) -> std::optional<LRESULT> {
            // The three messages must have consecutive numbers, because the distance from the
            // first one selects the name below.
            if (n.message < WM_SPLITTER_MOVED || n.message > WM_QUADSPLITTER_VMOVED)
                return std::nullopt;
            EXPECT_EQ(reinterpret_cast<HWND>(n.lParam), splitter->m_hWnd);
            const char* const names[] = {"moved ", "h ", "v "};
            heard.push_back(names[n.message - WM_SPLITTER_MOVED] + std::to_string(static_cast<int>(n.wParam)));
            // Destroys the splitter inside its own notification, so the window check has to come
            // before this.
            if (deleteWhenHeard)
                splitter.reset();
            return 0;
        };
    }
    ~TSplitterTest() override { parent.onNotification = nullptr; }

    void MakePanes(int count, DWORD style)
    {
        // Replacing the splitter destroys the old window and with it the panes that had become its
        // children, which lets the same CWnd objects be created again.
        splitter = std::make_unique<Splitter>();
        for (int i = 0; i < count; ++i)
            panes[i].Create(WC_STATIC, L"", WS_VISIBLE | style, CRect(0, 0, 10, 10), &parent, 10 + i);
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    // A drag can report several positions on its way, so tests of a drag look at the last one and
    // drop the rest.
    std::string TakeLastHeard() { return heard.empty() ? "" : TakeHeard().back(); }
    std::vector<int> TrackSizes()
    {
        // The order is least width, greatest width, least height, greatest height.
        std::vector<int> sizes(4);
        EXPECT_TRUE(splitter->GetMinMaxInfo(sizes[0], sizes[1], sizes[2], sizes[3]));
        return sizes;
    }
    HCURSOR CursorAt(CPoint point)
    {
        // The cursor is set in answer to the mouse move, so it can be read after the move and not
        // before.
        user.MoveTo(*splitter, point);
        return ::GetCursor();
    }

    std::vector<std::string> heard;
    bool deleteWhenHeard = false;
    CWnd panes[4];
    // Declared after the panes and therefore destroyed before them.
    std::unique_ptr<Splitter> splitter;
};

class SplitterTest : public TSplitterTest<CQSplitterWnd>
{
protected:
    /// With the bar where the profile has it, else at 249 (side by side) or 149.
    CQSplitterWnd& Show(SSizeLimits first = {}, SSizeLimits second = {}, int orientation = 0)
    {
        MakePanes(2, SS_BLACKRECT);
        splitter->Create(WS_VISIBLE, kPlace, &parent, 1, orientation);
        splitter->SetPanes(&panes[0], &panes[1]);
        // Each limit is given for both width and height, so the same call serves either
        // orientation.
        splitter->SetMinMaxInfo(0, first.minimum, first.maximum, first.minimum, first.maximum);
        splitter->SetMinMaxInfo(1, second.minimum, second.maximum, second.minimum, second.maximum);
        splitter->EnableRightPane(TRUE);
        splitter->DisplayShortcut(true);
        splitter->LoadSettings(L"Layout", L"Main");
        user.Settle();
        return *splitter;
    }
    void Restart(SSizeLimits second, int orientation = 0)
    {
        // Must come before Show, which replaces the splitter whose position is being saved.
        splitter->SaveSettings(L"Layout", L"Main");
        Show({}, second, orientation);
    }
};

TEST_F(SplitterTest, LaysItsPanesOut)
{
    MakePanes(2, 0);
    ASSERT_TRUE(splitter->Create(WS_VISIBLE, kPlace, &parent, 1, CQSplitterWnd::kSideBySide));
    user.Settle();
    splitter->SetPanes(&panes[0], &panes[1]);
    EXPECT_EQ(panes[1].GetParent(), splitter.get());
    EXPECT_EQ(panes[1].GetOwner(), &parent);
    EXPECT_EQ(splitter->SendMessage(WM_GETFONT), parent.SendMessage(WM_GETFONT));
    splitter->LoadSettings(L"Layout", L"Main");
    // The bar is 2 pixels wide and centred in 500, from 249 to 251, and 251 is reported. Until the
    // right pane is enabled, the first pane still covers the whole width.
    EXPECT_EQ(TakeLastHeard(), "moved 251");
    EXPECT_EQ(panes[0].GetRectInParent(), CRect(0, 1, 500, 299));
    EXPECT_EQ(panes[1].GetRectInParent().Width(), 0);

    splitter->EnableRightPane(TRUE);
    EXPECT_EQ(panes[0].GetRectInParent(), CRect(0, 1, 249, 299));
    EXPECT_EQ(panes[1].GetRectInParent(), CRect(251, 1, 500, 299));

    // The second pane needs a height of 100, so the share of 0.9, which would put the bar near
    // 270, cannot be had. With 2 pixels of margin on both sides of the pane the bar ends at 300 -
    // 104 = 196.
    splitter->SetMinMaxInfo(1, kNone, kNone, 100, kNone);
    splitter->SetOrientation(CQSplitterWnd::kStacked, 0.9);
    EXPECT_EQ(splitter->GetSettings(), CRect(0, 194, 500, 196));
    EXPECT_EQ(panes[0].GetRectInParent(), CRect(2, 2, 498, 192));
    EXPECT_EQ(panes[1].GetRectInParent(), CRect(2, 198, 498, 298));
    // One point in the left margin, one in the top margin, one on the bar and one in the right
    // margin, which share the bar's colour.
    for (const CPoint margin : {CPoint(1, 50), CPoint(100, 1), CPoint(100, 195), CPoint(499, 250)})
        EXPECT_EQ(PixelAt(*splitter, margin), XUIGetColor(SkinColour::kSplitterBar));
}

TEST_F(SplitterTest, ADragStopsAtTheLimits)
{
    // The bar ends one pixel past the drop point: 100 gives 101. Close to a minimum it lands on
    // the minimum: 84 gives 80 + 2 = 82, not 85. A minimum of 100 for the second pane gives 500 -
    // 104 = 396, and its maximum of 300 gives 500 - 300 = 200, unless the first pane's minimum
    // asks for more than that allows, as in the row that gives 82. In the last row the bar is
    // already at its limit and nothing is reported.
    const struct
    {
        SSizeLimits first, second;
        int orientation, to;
        const char* heard;
    } cases[] = {
        {{}, {}, 0, 100, "moved 101"},           {{}, {}, 0, -10, "moved 2"},
        {{}, {}, 0, 550, "moved 500"},           {{80, kNone}, {}, 0, 84, "moved 82"},
        {{kNone, 300}, {}, 0, 400, "moved 302"}, {{}, {100, kNone}, 0, 480, "moved 396"},
        {{}, {kNone, 300}, 0, 50, "moved 200"},  {{80, kNone}, {kNone, 300}, 0, 50, "moved 82"},
        {{}, {100, kNone}, 1, 280, "moved 196"}, {{60, kNone}, {}, 1, 10, "moved 62"},
        {{kNone, 249}, {}, 0, 400, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        auto& bar = Show(c.first, c.second, c.orientation);
        heard.clear();
        // The grab point lies on the bar but away from the shortcut in its middle, where a press
        // could count as a click.
        if (c.orientation == 0)
            user.Drag(bar, {250, 20}, {c.to, 20});
        else
            user.Drag(bar, {20, 150}, {20, c.to});
        EXPECT_EQ(TakeLastHeard(), c.heard);
        EXPECT_FALSE(bar.Dragging());
    }
}

TEST_F(SplitterTest, TheShortcutClosesAndRestoresAcrossARestart)
{
    Show({}, {100, kNone});
    EXPECT_EQ(CursorAt({250, 128}), CWinApp::LoadCursor(IDC_SPLIT_COLUMNS));
    // Without this, two cursors that both failed to load would compare as equal.
    EXPECT_NE(::GetCursor(), nullptr);
    EXPECT_EQ(CursorAt({250, 129}), ::LoadCursor(nullptr, IDC_HAND));
    // Two pixels are enough for a drag even when it starts on the shortcut. The one-pixel move
    // after the restart still counts as a click and closes the pane.
    user.Drag(*splitter, {250, 150}, {252, 150});
    Restart({100, kNone});
    EXPECT_EQ(splitter->GetSettings(), CRect(251, 0, 253, 300));

    user.Drag(*splitter, {251, 150}, {252, 150});
    EXPECT_EQ(TakeLastHeard(), "moved 396");
    EXPECT_TRUE(splitter->IsClosed());
    EXPECT_EQ(PixelAt(parent, kPlace.TopLeft() + CSize(251, 20)), PixelAt(panes[0], {5, 5})) << "the old bar is left";
    // A closed splitter keeps to the edge when its size changes: 600 - 104 = 496.
    splitter->MoveWindow(CRect(0, 0, 600, 300));
    EXPECT_EQ(splitter->GetSettings(), CRect(494, 0, 496, 300));

    Restart({100, kNone});
    EXPECT_EQ(splitter->GetSettings(), CRect(394, 0, 396, 300));
    // The position from before the closing was saved along with the closed one, so opening after
    // the restart returns the bar to 253.
    user.DoubleClick(*splitter, CPoint(394, 20));
    EXPECT_EQ(TakeLastHeard(), "moved 253");
    EXPECT_FALSE(splitter->IsClosed());
}

TEST_F(SplitterTest, PanesStackedWhileClosedKeepTheirBarAcrossARestart)
{
    // The click closes the pane first. Stacking then puts the bar at a quarter of 300, from 74 to
    // 76, and that is the position the restart must find, not the closed one.
    user.Click(Show({}, {40, kNone}), CPoint(250, 150));
    splitter->SetOrientation(CQSplitterWnd::kStacked, 0.25);
    Restart({40, kNone}, CQSplitterWnd::kStacked);
    EXPECT_EQ(splitter->GetSettings(), CRect(0, 74, 500, 76));
    EXPECT_EQ(CursorAt({20, 75}), CWinApp::LoadCursor(IDC_SPLIT_ROWS));
}

TEST_F(SplitterTest, APressEndsWithTheCaptureOrTheSplitter)
{
    user.MoveTo(Show(), CPoint(250, 150));
    user.Press();
    EXPECT_TRUE(splitter->Dragging());
    ::ReleaseCapture();
    // The capture is already gone when the button comes up, so this release must not count as a
    // click on the shortcut.
    user.Release();
    EXPECT_FALSE(splitter->IsClosed());

    deleteWhenHeard = true;
    // The click moves the bar, and the report of that move destroys the splitter before the click
    // has been dealt with to its end.
    user.Click(*splitter, CPoint(250, 150));
    EXPECT_EQ(splitter, nullptr);
}

TEST_F(SplitterTest, TrackSizesIgnoreMissingMaxima)
{
    Show({50, 600}, {70, 400});
    // The widths are 259 more than the second pane's limits: 329 and 659. The heights add 4 to the
    // larger minimum and the smaller maximum: 70 + 4 and 400 + 4. Once the second maximum is
    // missing, the height takes the first pane's, 600 + 4, while the width falls back to the
    // system's limit.
    EXPECT_EQ(TrackSizes(), (std::vector{329, 659, 74, 404}));
    Show({50, 600}, {70, kNone});
    EXPECT_EQ(TrackSizes(), (std::vector{329, ::GetSystemMetrics(SM_CXMAXTRACK), 74, 604}));
    Show();
    EXPECT_EQ(TrackSizes()[3], ::GetSystemMetrics(SM_CYMAXTRACK));
}

class QuadSplitterTest : public TSplitterTest<CQQuadSplitterWnd>
{
protected:
    CQQuadSplitterWnd& Show(DWORD paneStyle = 0)
    {
        MakePanes(4, paneStyle);
        splitter->Create(WS_VISIBLE, kPlace, &parent, 1);
        user.Settle();
        splitter->SetPanes(&panes[0], &panes[1], &panes[2], &panes[3]);
        splitter->LoadSettings(L"Layout", L"Quad");
        user.Settle();
        return *splitter;
    }
    static std::string Said(const char* bar, int position) { return bar + std::to_string(position); }

    // Half the thickness of a bar, which reaches this far to each side of its centre.
    const int half = ::GetSystemMetrics(SM_CXFRAME) / 2;
};

TEST_F(QuadSplitterTest, CentresItsBarsAndThenRemembersThem)
{
    Show();
    EXPECT_EQ(TakeHeard(), (std::vector{Said("v ", 250 + half), Said("h ", 150 + half)}));
    EXPECT_EQ(panes[0].GetRectInParent(), CRect(2, 2, 248 - half, 148 - half));
    EXPECT_EQ(panes[3].GetRectInParent(), CRect(252 + half, 152 + half, 498, 298));
    EXPECT_EQ(PixelAt(*splitter, {0, 50}), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelAt(*splitter, {1, 50}), ::GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(CursorAt({250, 20}), CWinApp::LoadCursor(IDC_SPLIT_COLUMNS));
    EXPECT_EQ(CursorAt({20, 150}), CWinApp::LoadCursor(IDC_SPLIT_ROWS));
    // The crossing belongs to neither bar: it shows the plain arrow, and a drag from it reports
    // nothing in the next test.
    EXPECT_EQ(CursorAt({250, 150}), ::LoadCursor(nullptr, IDC_ARROW));

    // Just the movement across a bar counts, so the 40 pixels down do not matter here, nor the 40
    // pixels to the right in the next drag.
    user.Drag(*splitter, {250, 20}, {100, 60});
    user.Drag(*splitter, {20, 150}, {60, 200});
    splitter->SaveSettings(L"Layout", L"Quad");
    Show();
    EXPECT_EQ(splitter->GetVertSettings(), CRect(100 - half, 0, 100 + half, 300));
    EXPECT_EQ(splitter->GetHorzSettings(), CRect(0, 200 - half, 500, 200 + half));
}

TEST_F(QuadSplitterTest, ADragStopsAtTheLargerLimitOfASide)
{
    // Of the two panes on a side the larger value counts, for maxima as well as minima. The left
    // minima 50 and 80 stop the bar at 80 plus its thickness, and the right maxima 300 and 320
    // stop it at 500 - 320 = 180.
    const struct
    {
        CPoint from, to;
        std::string heard;
    } cases[] = {
        {{250, 20}, {10, 20}, Said("v ", 80 + 2 * half)}, {{250, 20}, {120, 20}, Said("v ", 500 - 320)},
        {{250, 20}, {490, 20}, Said("v ", 500 - 60)},     {{20, 150}, {20, 290}, Said("h ", 220 + 2 * half)},
        {{20, 150}, {20, -20}, Said("h ", 2 * half)},     {{250, 150}, {100, 100}, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        Show().SetMinMaxInfo(EQuadPane::TopLeft, 50, kNone, kNone, 200);
        splitter->SetMinMaxInfo(EQuadPane::TopRight, 60, 300, kNone, 220);
        splitter->SetMinMaxInfo(EQuadPane::BottomLeft, 80, kNone, kNone, kNone);
        splitter->SetMinMaxInfo(EQuadPane::BottomRight, 40, 320, kNone, kNone);
        // Show reports the centring of both bars, which must not be taken for the result of the
        // drag.
        heard.clear();
        user.Drag(*splitter, c.from, c.to);
        EXPECT_EQ(TakeLastHeard(), c.heard);
    }
}

TEST_F(QuadSplitterTest, TheTopRowAndRightColumnTakeAChangeOfSize)
{
    Show(WS_BORDER);
    const CSize kept = panes[2].GetWindowRect().Size();
    splitter->MoveWindow(CRect(0, 0, 600, 400));
    EXPECT_EQ(panes[2].GetWindowRect().Size(), kept);
    EXPECT_EQ(splitter->GetVertSettings(), CRect(250 - half, 0, 250 + half, 400));
    EXPECT_EQ(splitter->GetHorzSettings(), CRect(0, 250 - half, 600, 250 + half));

    // The sizes are built from the bottom left pane, which keeps its size: its client area, one
    // bar and four margins of 2 pixels. The border makes the client area differ from the window,
    // so using the wrong one would show.
    const CSize rest = panes[2].GetClientRect().Size() + CSize(2 * half + 8, 2 * half + 8);
    splitter->SetMinMaxInfo(EQuadPane::TopRight, 60, 300, 30, kNone);
    EXPECT_EQ(TrackSizes(),
              (std::vector<int>{rest.cx + 60, rest.cx + 300, rest.cy + 30, ::GetSystemMetrics(SM_CYMAXTRACK)}));
}
} // namespace
