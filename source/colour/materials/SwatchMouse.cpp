/*
 * Runs a left button press as a nested message loop and supplies the timing and button checks for
 * tips. RunSwatchPress returns only when the press is over, and its result tells the caller
 * whether the window still exists, which must be looked at first.
 */
#include "colour/materials/SwatchMouse.h"

#include "controls/tips/TipSupport.h"
#include "frame/DragLoop.h"
#include "framework/CommonControls.h"

namespace
{
/// Mouse messages that a press of the left button swallows: further presses, and the right and middle buttons.
bool IsIgnoredDuringPress(UINT message)
{
    // The range starts after WM_LBUTTONUP, which must stay out of it, or releasing the button
    // would not end the press.
    return message == WM_LBUTTONDOWN || (message >= WM_LBUTTONDBLCLK && message <= WM_MBUTTONDBLCLK);
}
} // namespace

SPressEnd RunSwatchPress(CWnd& window, const std::function<bool(CPoint)>& hasLeft)
{
    SPressEnd end;
    const EDragEnd how = RunDragLoop(
        window, [](CPoint) {},
        [&](const MSG& message) {
            // Messages for other windows pass through, as their points are not in this window's
            // coordinates.
            if (message.hwnd != window.m_hWnd)
                return EDragVerdict::Usual;
            if (IsIgnoredDuringPress(message.message))
                return EDragVerdict::Swallow;
            if (message.message == WM_MOUSEMOVE && hasLeft(CPoint(message.lParam)))
            {
                end.left = true;
                return EDragVerdict::Stop;
            }
            if (message.message == WM_LBUTTONUP)
            {
                end.releasedAt = CPoint(message.lParam);
                return EDragVerdict::Stop;
            }
            return EDragVerdict::Usual;
        });
    end.windowGone = how == EDragEnd::WindowGone;
    return end;
}

int SharedTipDelay(DWORD which)
{
    const CToolTipCtrl* tip = GetSharedToolTipCtrl();
    return tip && tip->GetSafeHwnd() ? tip->GetDelayTime(which) : 0;
}

bool IsAnyMouseButtonHeld()
{
    return ::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0 || ::GetKeyState(VK_MBUTTON) < 0;
}

bool STipClock::TickPastAutoPop()
{
    elapsedMs += static_cast<int>(kTickMs);
    if (elapsedMs <= SharedTipDelay(TTDT_AUTOPOP))
        return false;
    // With a delay of 5000, the 51st tick reaches 5100, returns true and goes back to 5000, so the
    // next tick returns true again and the count stops growing.
    elapsedMs -= static_cast<int>(kTickMs);
    return true;
}
