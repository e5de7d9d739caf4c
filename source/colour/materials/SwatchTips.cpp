/*
 * Answers from the shared tool tip and the keyboard state how long a tip may stay, which buttons
 * are down and which messages a press ignores.
 */
#include "colour/materials/SwatchTips.h"

#include "controls/tips/TipSupport.h"
#include "framework/CommonControls.h"

int SharedTipDelay(DWORD which)
{
    const CToolTipCtrl* tip = GetSharedToolTipCtrl();
    return tip && tip->GetSafeHwnd() ? tip->GetDelayTime(which) : 0;
}

bool IsAnyMouseButtonHeld()
{
    // GetKeyState returns a negative value while the key or button is down.
    return ::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0 || ::GetKeyState(VK_MBUTTON) < 0;
}

bool IsIgnoredDuringPress(UINT message)
{
    return message == WM_LBUTTONDOWN || (message >= WM_LBUTTONDBLCLK && message <= WM_MBUTTONDBLCLK);
}

bool STipClock::TickPastAutoPop()
{
    elapsedMs += static_cast<int>(kTickMs);
    if (elapsedMs <= SharedTipDelay(TTDT_AUTOPOP))
        return false;
    elapsedMs -= static_cast<int>(kTickMs);
    return true;
}
