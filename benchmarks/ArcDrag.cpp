#include "benchmarks/Benchmark.h"
#include "colour/angles/ArcCtrl.h"
#include "framework/Controls.h"
#include "gallery/host/Diagnostics.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace
{
constexpr int kStepsPerRound = 40;
constexpr int kId = 1;
constexpr int kSmallRadius = 100;
constexpr int kLargeRadius = 400;

/// An arc of that outer radius in a window of its own, its centre grabbed.
class CArcStage
{
public:
    CArcStage(int radius, int place) : m_radius(radius)
    {
        const CSize size(2 * radius, 2 * radius);
        m_window.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place, 0), size), nullptr, 0);
        m_placeholder.Create(L"", 0, CRect(CPoint(), size), &m_window, kId);
        if (!m_arc.Create(&m_window, kId))
            throw std::runtime_error("the arc was not made");
        m_arc.SetRamps(/*startIn=*/40, /*startOut=*/60, /*endIn=*/140, /*endOut=*/120);
        PumpMessages();
        m_arc.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(m_arc.GetArcCenter()));
        if (!m_arc.HasCapture())
            throw std::runtime_error("the centre was not grabbed");
    }
    ~CArcStage() { m_arc.SendMessage(WM_LBUTTONUP, 0, Point(m_arc.GetArcCenter())); }

    /// Turns the arc by a degree at a time, to and fro, painting each step.
    void Drag()
    {
        for (int step = 0; step < kStepsPerRound; ++step)
        {
            const int angle = 90 + (step < kStepsPerRound / 2 ? step : kStepsPerRound - step);
            m_arc.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(angle));
            PumpMessages();
            if (m_arc.GetArcCenter() != angle)
                throw std::runtime_error("the arc did not follow");
        }
    }

private:
    /// The middle of the ring at an angle, as a mouse message gives it.
    LPARAM Point(int angle) const
    {
        const double radians = (angle + 0.5) * std::numbers::pi / 180;
        const double middle = (m_radius + 2 * m_radius / 3) / 2.0;
        return MAKELPARAM(m_radius - std::lround(middle * std::sin(radians)),
                          m_radius - std::lround(middle * std::cos(radians)));
    }

    int m_radius;
    CWnd m_window;
    CStatic m_placeholder;
    CArcCtrl m_arc;
};

SComparison DragLargeArc()
{
    const auto race = [](bool timed) {
        CArcStage large(kLargeRadius, 0);
        CArcStage small(kSmallRadius, 2 * kLargeRadius);
        return timed ? Compare([&] { large.Drag(); }, [&] { small.Drag(); }) : SComparison{};
    };
    // The first windows of a kind make what later ones share.
    race(/*timed=*/false);
    const int objects = CountGdiObjects();
    const SComparison times = race(/*timed=*/true);
    if (CountGdiObjects() > objects)
        throw std::runtime_error("GDI objects were leaked");
    return times;
}

const SBenchmark kDragLargeArc("colour/arc-drag", 4, DragLargeArc);
} // namespace
