#include "gridviews/histogram/HistogramWnd.h"

#include "tests/support/ControlTest.h"

namespace
{
constexpr UINT kId = 77;
constexpr COLORREF kBackground = RGB(250, 250, 240);
constexpr DWORD kOpaque = 0xFF000000;
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
/// Inside the frame; a group's maximum is 100 pixels high.
constexpr CRect kChart(3, 2, 104, 103);

class HistogramWndTest : public CControlTest, public CHistogramContainer
{
protected:
    HistogramWndTest()
    {
        parent.AddPlaceholder(kId, CRect(CPoint(40, 40), CSize(kChart.right + 2, kChart.bottom + 2)));
        EXPECT_TRUE(chart.Create(kId, &parent, kBackground, this));
        chart.SetVerticalMode(CHistogramWnd::kUnchanged, 0);
        EXPECT_EQ(chart.AddGroup(), 0);
    }

    bool GetToolTipText(int index, CString& text) override
    {
        asked.push_back(index);
        text = L"A value";
        return index != 1;
    }

    template <class Value = double>
    int AddArea(int group, const std::vector<Value>& values, COLORREF colour = kRed, double areaParameter = 0)
    {
        return chart.AddSeries(group, values.data(), values.size(), colour | kOpaque, 0, areaParameter, true, false, 0);
    }

    /// The pixels of that colour in a column of the chart.
    long HeightOf(COLORREF colour, int x = 50)
    {
        chart.Invalidate();
        const CRect column(kChart.left + x, kChart.top, kChart.left + x + 1, kChart.bottom);
        return std::ranges::count(PixelsOf(chart, column), colour);
    }

    static bool IsTipShown() { return ::IsWindowVisible(::FindWindow(nullptr, L"MultiLine ToolTip Wnd")); }

    std::vector<int> asked;
    CHistogramWnd chart;
};

TEST_F(HistogramWndTest, KeepsToItsLimitsAndItsFirstValueCount)
{
    EXPECT_EQ(AddArea(1, {1, 2}), -1);
    EXPECT_EQ(chart.AddGroup(), 1);
    EXPECT_EQ(chart.AddGroup(), -1);
    EXPECT_EQ(AddArea(1, {1}), -1);
    for (const int expected : {0, 1, 2, 3, 4, -1})
        EXPECT_EQ(AddArea(1, {1, 2}), expected);
    EXPECT_EQ(AddArea(0, {1, 2, 3}), -1);

    const UINT values[] = {1, 2, 3};
    EXPECT_EQ(chart.UpdateSeries(1, 4, values, 2, true, false, 0), 1);
    EXPECT_EQ(chart.UpdateSeries(1, 4, values, 3, true, false, 0), -1);
    EXPECT_EQ(chart.UpdateSeries(0, 0, values, 2, true, false, 0), -1);
    EXPECT_EQ(chart.UpdateSeries(1, -1, values, 2, true, false, 0), -1);
    EXPECT_EQ(chart.GetZoom(2), -1);

    const long height = HeightOf(kRed);
    chart.ClearAll();
    EXPECT_EQ(chart.AddGroup(), 0);
    EXPECT_EQ(AddArea(0, {1, 2, 3}), -1);
    EXPECT_EQ(HeightOf(kRed), height) << "the old picture stays";
}

TEST_F(HistogramWndTest, EachGroupHasItsOwnScaleAndZoom)
{
    AddArea<BYTE>(0, {8, 8}, kRed);
    AddArea<UINT>(0, {4, 4}, kBlue);
    EXPECT_EQ(HeightOf(kRed), 50);
    EXPECT_EQ(HeightOf(kBlue), 50);
    chart.SetSeriesVisibility(0, 0, false);
    EXPECT_EQ(HeightOf(kBackground), 51);

    chart.AddGroup();
    AddArea(1, {1000, 1000}, kRed);
    chart.UpdateZoom(1, -10);
    chart.UpdateZoom(1, 0);
    chart.UpdateZoom(1, 2);
    EXPECT_DOUBLE_EQ(chart.GetZoom(1), 0.2);
    EXPECT_EQ(HeightOf(kRed), 20);
    EXPECT_EQ(HeightOf(kBlue), 30);
    chart.ResetZoom(1);
    EXPECT_EQ(HeightOf(kRed), 100);
}

TEST_F(HistogramWndTest, TheVerticalModeShapesAreas)
{
    AddArea(0, {0, 0}, kRed, /*areaParameter=*/50);
    EXPECT_EQ(HeightOf(kBackground), 101);
    const std::pair<CHistogramWnd::EMode, long> cases[] = {
        {CHistogramWnd::kNormalizeArea, 25}, {CHistogramWnd::kClip, 30}, {CHistogramWnd::kUnchanged, 80}};
    for (const auto& [mode, height] : cases)
    {
        const BYTE values[] = {80, 80};
        chart.SetVerticalMode(mode, 30);
        chart.UpdateSeries(0, 0, values, 2, /*area=*/true, /*useMaximum=*/true, 100);
        EXPECT_EQ(HeightOf(kRed), height);
    }
}

TEST_F(HistogramWndTest, AStrokeAloneIsAFaintLineAndADisabledChartKeepsItsPicture)
{
    const double values[] = {50.5, 50.5};
    chart.AddSeries(0, values, 2, kRed, kOpaque, 0, /*area=*/false, /*useMaximum=*/true, 100);
    EXPECT_EQ(HeightOf(kBackground), 100);
    EXPECT_NEAR(GetRValue(PixelAt(chart, {50, kChart.bottom - 51})), 125, 2);

    chart.EnableWindow(FALSE);
    chart.SetSeriesColors(0, 0, 0, 0);
    EXPECT_EQ(HeightOf(kBackground), 100);
    chart.EnableWindow(TRUE);
    EXPECT_EQ(HeightOf(kBackground), 101);

    chart.ResetZoom(0);
    chart.MoveWindow(CRect(0, 0, 3, 3));
    chart.RedrawWindow();
    chart.MoveWindow(CRect(0, 0, kChart.right + 2, kChart.bottom + 2));
    EXPECT_EQ(HeightOf(kBackground), 101) << "a chart without room is rendered when it has some";
}

TEST_F(HistogramWndTest, TheTipFollowsTheMouseOverTheChart)
{
    user.Settle();
    user.MoveTo(chart);
    EXPECT_EQ(asked, std::vector<int>{}) << "there is no series yet";

    AddArea(0, {1, 2, 3, 4, 5});
    const std::pair<int, bool> moves[] = {{0, true}, {25, false}, {99, true}, {100, true}, {101, false}};
    for (const auto& [x, shown] : moves)
    {
        user.MoveTo(chart, CPoint(kChart.left + x, 20));
        EXPECT_EQ(IsTipShown(), shown) << x;
    }
    EXPECT_EQ(asked, (std::vector{0, 1, 3, 4}));
    EXPECT_FALSE(chart.HasCapture());

    user.MoveTo(chart);
    EXPECT_TRUE(IsTipShown());
    parent.SetCapture();
    EXPECT_FALSE(IsTipShown());
    user.MoveTo(parent);
    ::ReleaseCapture();
}

TEST_F(HistogramWndTest, BehindAnotherProgramTheTipStillGoesWithTheMouse)
{
    AddArea(0, {1, 2, 3, 4, 5});
    const CPoint elsewhere(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    ASSERT_FALSE(parent.GetWindowRect().PtInRect(elsewhere));
    for (const bool behindFirst : {true, false})
    {
        SCOPED_TRACE(behindFirst ? "behind from the start" : "sent behind over the chart");
        parent.SetForegroundWindow();
        user.MoveTo(parent);
        // As when the user clicks the desktop: its window is another program's.
        const auto sendBehind = [&] {
            ::SetForegroundWindow(::GetDesktopWindow());
            user.Settle();
        };
        if (behindFirst)
            sendBehind();
        user.MoveTo(chart, CPoint(kChart.left, 20));
        EXPECT_TRUE(IsTipShown());
        if (!behindFirst)
            sendBehind();
        user.MoveToScreen(elsewhere);
        EXPECT_TRUE(user.WaitUntil([] { return !IsTipShown(); }));
        EXPECT_EQ(::GetCapture(), nullptr);
    }
    parent.SetForegroundWindow();
}
} // namespace
