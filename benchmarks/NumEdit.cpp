/*
 * Times a mouse drag on the numeric field against the same drag on a system track bar that feeds
 * an edit control. One window hosts both and steers the drag: it moves the cursor, waits for the
 * control's notification, posts itself a message, paints, and moves the cursor again until the
 * step count is reached. The drag runs inside its own message loop, and a timer ends it if the
 * notifications stop. The drags use the real cursor and button, so other mouse input during a run
 * disturbs them.
 */
#include "benchmarks/Benchmark.h"
#include "framework/CommonControls.h"
#include "framework/Scope.h"
#include "framework/WinApp.h"
#include "gallery/host/Diagnostics.h"
#include "numedit/field/QNumEdit.h"
#include "numedit/painters/QneGradientPainters.h"

#include <stdexcept>
#include <string>

namespace
{
constexpr UINT kFieldId = 1;
constexpr UINT kEditId = 2;
constexpr UINT kTrackBarId = 3;
constexpr int kStepsPerDrag = 200;
constexpr int kStepWidth = 30;
constexpr UINT kNextStep = WM_APP + 1;
constexpr UINT_PTR kWatchdog = 1;
constexpr UINT kWatchdogMs = 20'000;

// Carries no position: the button acts wherever the cursor is, so SetCursorPos has to come first.
void SendMouse(DWORD flags)
{
    ::mouse_event(flags, 0, 0, 0, 0);
}

/// A field beside a system edit with a track bar, and a hand that drags either to and fro with the real mouse.
/// The hand moves on when the last step has been reported and painted, so that no move is merged with another.
class CDragBench : public CWnd
{
public:
    CDragBench()
    {
        CreateEx(WS_EX_TOPMOST, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 200), nullptr, 0);
        SetForegroundWindow();
        // The field's Create gets an id and a parent but no rectangle, so a control with that id
        // has to stand in its place beforehand.
        CStatic placeholder;
        placeholder.Create(L"", WS_VISIBLE, CRect(10, 10, 130, 36), this, kFieldId);
        m_field.Create(kFieldId, this, 0, 255, 0, &m_painter);
        m_edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 50, 100, 74), this, kEditId);
        m_trackBar.Create(WS_VISIBLE | TBS_NOTICKS, CRect(110, 50, 230, 76), this, kTrackBarId);
        m_trackBar.SetRange(0, 255);
        PumpMessages();
    }

    void DragField()
    {
        // Every drag starts from the same value. The reset asks for no notification, as an
        // EN_UPDATE would be taken for a step of the drag.
        m_field.SetValue(0, /*force=*/true, /*notify=*/false);
        Drag(m_field, CPoint(kStepWidth, m_field.GetClientRect().bottom - 3));
    }

    void DragTrackBar()
    {
        // Set before the thumb's rectangle is read, so that the press lands on the thumb, at the
        // same spot each time.
        m_trackBar.SetPos(50);
        Drag(m_trackBar, m_trackBar.GetThumbRect().CenterPoint());
    }

private:
    void Drag(const CWnd& control, CPoint start)
    {
        m_start = start;
        control.ClientToScreen(&m_start);
        m_steps = 0;
        m_finished = false;
        // If steps stop coming, WM_TIMER calls Finish after 20 seconds, the loop below ends, and
        // the step count shows that the drag was cut short.
        CWindowTimer watchdog(kWatchdog);
        watchdog.Start(m_hWnd, kWatchdogMs);
        ::SetCursorPos(m_start.x, m_start.y);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        // Pressing a meter is a step; pressing a thumb is not.
        if (&control == &m_trackBar)
            NextStep();
        for (MSG message; !m_finished && ::GetMessage(&message, nullptr, 0, 0);)
            AfxProcessMessage(message);
        // Lets the control handle the button's release before the next drag presses it again.
        PumpMessages();
        if (m_steps < kStepsPerDrag)
            throw std::runtime_error("the drag stopped after " + std::to_string(m_steps) + " steps");
    }

    // Paints what the last step left invalid, then moves the cursor between two spots: step 1 goes
    // 30 pixels to the right, step 2 back to the start. After step 200 it lets go instead.
    void NextStep()
    {
        RedrawWindow(nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        if (m_steps == kStepsPerDrag)
            return Finish();
        ::SetCursorPos(m_start.x + ++m_steps % 2 * kStepWidth, m_start.y);
    }

    void Finish()
    {
        m_finished = true;
        SendMouse(MOUSEEVENTF_LEFTUP);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const bool tracking = message == WM_HSCROLL && LOWORD(wParam) == TB_THUMBTRACK;
        if (tracking)
            SetDlgItemInt(kEditId, HIWORD(wParam));
        // The step is posted, not taken here, so that the control finishes handling its own move
        // first. Writing into the edit also raises EN_UPDATE, but under the edit's id, so it does
        // not count as a step.
        if (tracking || (message == WM_COMMAND && wParam == MAKEWPARAM(kFieldId, EN_UPDATE)))
            PostMessage(kNextStep);
        else if (message == kNextStep && !m_finished)
            NextStep();
        else if (message == WM_TIMER)
            Finish();
        return CWnd::WindowProc(message, wParam, lParam);
    }

    CUniqueHook m_echoFilter = DropPointerEchoes();
    // Declared before the field, which holds its address, so that it is destroyed after it.
    CQnePainterLinkedSaturationHorz m_painter;
    CQNumEdit m_field;
    CEdit m_edit;
    CSliderCtrl m_trackBar;
    CPoint m_start;
    int m_steps = 0;
    bool m_finished = false;
};

SComparison DragStep()
{
    CDragBench bench;
    // Always in turns: two presses on the same spot would be a double click.
    bench.DragField();
    bench.DragTrackBar();
    // Counted after one drag of each, so that objects made on first use are not taken for leaks.
    const int objectsBefore = CountGdiObjects();
    const SComparison result = Compare([&] { bench.DragField(); }, [&] { bench.DragTrackBar(); });
    if (CountGdiObjects() > objectsBefore)
        throw std::runtime_error("GDI objects were leaked");
    return result;
}

const SBenchmark kDragStep(
    "numedit/drag-step", 1.5, DragStep,
    "each step repaints the whole field with its frame and both buttons, where the peer repaints "
    "only the edit and the track bar; the system's spin button drawn again is most of the cost");
} // namespace
