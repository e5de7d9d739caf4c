// Following the mouse over a window until it leaves.
#pragma once

#include "framework/Wnd.h"

/// For a window that lights up or shows a tip while the mouse is over it. It calls FollowMouseOver at each move
/// inside, and the hover ends at a move outside, at a lost capture and at a WM_MOUSELEAVE for which IsMouseGone holds.
///
/// The capture brings the first move outside at once, but only to a thread in the foreground: behind another
/// program's window a capture hears nothing beyond the window that holds it. Such a window takes no capture, and
/// learns of the leave from WM_MOUSELEAVE, as does one whose program went behind while it held the capture. So does
/// one that took the capture for a move that came late, from where the mouse no longer is.
void FollowMouseOver(CWnd& window);
/// Gives back the capture, if the window holds it.
void StopFollowingMouse(CWnd& window);
/// Whether a WM_MOUSELEAVE ends the hover: the mouse is outside the client area, or over another program's window.
/// Over a window of this thread on the client area, such as the window's own tip, it has not left.
bool IsMouseGone(const CWnd& window);
