// What the material windows and the swatch grids share while they follow the mouse: the timing of their tips, the
// buttons that stop them, and the messages that a press ignores.
#pragma once

#include <windows.h>

/// The shared tool tip's delay of that kind (TTDT_INITIAL, TTDT_AUTOPOP), 0 while there is none.
int SharedTipDelay(DWORD which);

/// Whether the left, right or middle button is down now.
bool IsAnyMouseButtonHeld();

/// Mouse messages that a press of the left button swallows: further presses, and the right and middle buttons.
bool IsIgnoredDuringPress(UINT message);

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
