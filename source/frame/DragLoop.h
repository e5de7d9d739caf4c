#pragma once

#include "framework/Wnd.h"

#include <functional>

enum class EDragEnd
{
    Released,
    Stopped, ///< by the filter
    CaptureLost,
    Quit,       ///< WM_QUIT, which has been posted again
    WindowGone, ///< the window's object may be deleted too: touch nothing
};

/// What a drag does with a queued message.
enum class EDragVerdict
{
    Usual, ///< a move is reported, the left button's release ends the drag, anything else is dispatched
    Swallow,
    Stop, ///< without dispatching it
    DispatchAndStop,
};

/// Captures the mouse for the window and reports its moves, in client coordinates, until the drag ends in any way.
/// Keys are dispatched untranslated. The filter sees every message but WM_QUIT first. Both functions may destroy
/// the window.
EDragEnd RunDragLoop(CWnd& window, const std::function<void(CPoint)>& onMove,
                     const std::function<EDragVerdict(const MSG&)>& filter = {});

/// A filter for a drag that any other press of a button, or the right button's release, ends as the left button's
/// release does.
EDragVerdict StopOnOtherButtons(const MSG& message);

/// Translates and dispatches every message of the thread, past PreTranslateMessage so that keys reach the window
/// that has the focus as they are, while `running` says so. Ends Stopped when it no longer does, Quit at WM_QUIT
/// (posted again) and WindowGone when the window is destroyed; the caller then touches nothing of it.
EDragEnd RunModalLoop(CWnd& window, const std::function<bool()>& running);
