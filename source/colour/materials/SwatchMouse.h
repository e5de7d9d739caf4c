// What the material windows and the swatch grids share while they follow the mouse: the press of the left button,
// the timing of their tips and the buttons that stop them.
#pragma once

#include "framework/Scope.h"
#include "framework/Wnd.h"

#include <functional>
#include <optional>

/// How a press of the left button ended.
struct SPressEnd
{
    /// The window went meanwhile, and its object may have gone with it: touch nothing.
    bool windowGone = false;
    /// Where the button came up, in client coordinates; nothing when the press ended otherwise.
    std::optional<CPoint> releasedAt;
    /// The pointer left what was pressed.
    bool left = false;
};

/// Holds the press of the left button on the window until the button comes up, the pointer leaves what was pressed
/// (`hasLeft` of a move's client point) or the capture goes. Further presses and the other buttons are swallowed
/// meanwhile; the rest of the thread's messages go their usual way.
SPressEnd RunSwatchPress(CWnd& window, const std::function<bool(CPoint)>& hasLeft);

/// The shared tool tip's delay of that kind (TTDT_INITIAL, TTDT_AUTOPOP), 0 while there is none.
int SharedTipDelay(DWORD which);

/// Whether the left, right or middle button is down now.
bool IsAnyMouseButtonHeld();

/// The two timers of a window's tip: the rest before it shows, then the ticks that follow it while it is shown.
struct STipTimers
{
    STipTimers(UINT_PTR delayId, UINT_PTR trackId) : delay(delayId), track(trackId) {}

    bool IsRunning() const { return delay.IsRunning() || track.IsRunning(); }
    void Stop()
    {
        delay.Stop();
        track.Stop();
    }

    CWindowTimer delay;
    CWindowTimer track;
};

/// How long the tips of one kind of window have been followed, and whether one of those windows is handling its tip
/// timer; the material windows have one clock and the swatch grids another.
struct STipClock
{
    /// The timer that follows a shown tip ticks this often.
    static constexpr UINT kTickMs = 100;

    bool inTimer = false;
    int elapsedMs = 0;

    /// Counts one tick. True when the tip has now been shown longer than the shared tool tip lets one stay; the
    /// tick is then taken back, so that the tip stays hidden while the pointer rests.
    bool TickPastAutoPop();
};
