/*
 * Times one scroll step and one click in a scroll container of 100,000 lines beside one of 1,000.
 * Each CStage is a window holding a filled container, scrolled to its middle, whose controls are
 * CCountingControl objects made by MakeCounting. Repeat runs the steps and pumps messages after
 * each. The static counters show that a scroll really painted and that a click really arrived;
 * otherwise Require throws.
 */
#include "benchmarks/Benchmark.h"
#include "containers/hosted/HostedControl.h"
#include "containers/scroll/ScrollContainer.h"
#include "framework/DeviceContext.h"

#include <stdexcept>

namespace
{
constexpr int kFewLines = 1000;
constexpr int kManyLines = 100'000;
constexpr int kStepsPerRound = 20;
constexpr CSize kWindow(300, 400);
constexpr int kId = 1;
constexpr int kLineHeight = 20;
constexpr int kButtonId = 1;
constexpr int kLabelId = 2;

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

/// A hosted control that fills its place, and counts what it draws and hears.
class CCountingControl : public CHostedControl
{
public:
    CCountingControl(CScrollContainer* container, CRect& rect) : CHostedControl(container, rect, false) {}

    void Draw(CDC* dc, bool) override
    {
        ++drawn;
        dc->FillSolidRect(ComputeInvalidateRect(), RGB(90, 120, 200));
    }
    void OnLButtonUp(UINT, CPoint) override { ++clicked; }

    // The counters are shared by the controls of both stages, so a reader must reset them first,
    // as Repeat does, or compare with an earlier value, as Click does.
    static inline int drawn = 0;
    static inline int clicked = 0;
};

// DefineControl receives this function for kControlCustom1, the type given to both the button and
// the label, so both are counting controls.
CHostedControl* MakeCounting(CScrollContainer* container, CRect& rect)
{
    return new CCountingControl(container, rect);
}

/// A container of lines with a button and a label each, filled under the update lock, in a window of its own.
class CStage : public CWnd
{
public:
    CStage(int place, int lines)
    {
        CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place * kWindow.cx, 0), kWindow), nullptr, 0);
        CWnd placeholder;
        placeholder.Create(WC_STATIC, L"", 0, GetClientRect(), this, kId);
        // Create is given an id but no rectangle; the placeholder made just before has the same id
        // and covers the client area.
        Require(container.Create(kId, this, /*imageTips=*/false), "no container");
        container.SetDefaultLineHeight(kLineHeight);
        container.DefineControl(MakeCounting, kControlCustom1);
        container.AddTab(1);
        container.AddControl(1, kButtonId, CRect(4, 2, 24, 18), kControlCustom1, 0, false);
        container.AddControl(1, kLabelId, CRect(30, 2, 200, 18), kControlCustom1, 0, false);
        container.ShowTab(1);
        container.EnableUpdating(false);
        for (int line = 0; line < lines; ++line)
            container.AddLine(line, 0);
        container.EnableUpdating(true);
        // In the middle of the lines, where a walk from either end costs the most.
        container.ScrollTo(lines / 2, SB_VERT);
        // The first paint is done here, so that it does not fall into a timed step.
        PumpMessages();
    }

    void ScrollLine(bool down)
    {
        container.SendMessage(WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP);
        container.SendMessage(WM_VSCROLL, SB_ENDSCROLL);
    }

    void Click(int line)
    {
        const CPoint point(10, line * kLineHeight + kLineHeight / 2);
        const int before = CCountingControl::clicked;
        container.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        container.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Require(CCountingControl::clicked == before + 1, "the click reached no control");
    }

    CScrollContainer container;
};

template <class Step>
void Repeat(Step step)
{
    for (int i = 0; i < kStepsPerRound; ++i)
    {
        CCountingControl::drawn = 0;
        step(i);
        PumpMessages();
    }
}

SComparison ScrollManyAgainstFew()
{
    // The places 0 and 1 put the windows side by side, so neither hides the other and both have
    // something to paint.
    CStage many(0, kManyLines), few(1, kFewLines);
    const auto scroll = [](CStage& stage) {
        Repeat([&](int step) {
            // Ten steps down and ten up bring the container back to where it was, so each round
            // does the same work.
            stage.ScrollLine(/*down=*/step < kStepsPerRound / 2);
            // The count is read on the next line, so the paint must happen now; the pump in Repeat
            // would come too late.
            PumpMessages();
            Require(CCountingControl::drawn > 0, "a step painted nothing");
        });
    };
    return Compare([&] { scroll(many); }, [&] { scroll(few); });
}

SComparison ClickManyAgainstFew()
{
    CStage many(0, kManyLines), few(1, kFewLines);
    const auto click = [](CStage& stage) { Repeat([&](int step) { stage.Click(step % 10); }); };
    return Compare([&] { click(many); }, [&] { click(few); });
}

// A hundred times the lines may cost at most half as much again, which a walk over the lines would
// exceed.
const SBenchmark kScroll("containers/scroll-step-100000-lines", 1.5, ScrollManyAgainstFew);
const SBenchmark kClick("containers/click-100000-lines", 1.5, ClickManyAgainstFew);
} // namespace
