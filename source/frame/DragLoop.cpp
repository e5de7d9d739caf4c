#include "frame/DragLoop.h"

#include "framework/Scope.h"
#include "framework/WinApp.h"

#include <optional>

namespace
{
using MoveHandler = std::function<void(CPoint)>;
using Filter = std::function<EDragVerdict(const MSG&)>;

/// Acts on one message of the drag, and says so when that ends it.
std::optional<EDragEnd> Handle(const MSG& message, HWND window, const MoveHandler& onMove, const Filter& filter)
{
    switch (filter ? filter(message) : EDragVerdict::Usual)
    {
    case EDragVerdict::Swallow:
        return std::nullopt;
    case EDragVerdict::DispatchAndStop:
        ::DispatchMessage(&message);
        return EDragEnd::Stopped;
    case EDragVerdict::Stop:
        return EDragEnd::Stopped;
    case EDragVerdict::Usual:
        break;
    }
    if (message.hwnd == window && message.message == WM_LBUTTONUP)
        return EDragEnd::Released;
    if (message.hwnd == window && message.message == WM_MOUSEMOVE)
        onMove(CPoint(message.lParam));
    else
        ::DispatchMessage(&message);
    return std::nullopt;
}

EDragEnd Track(HWND window, const MoveHandler& onMove, const Filter& filter)
{
    const CScopedCapture capture(window);
    // The capture is lost, and the window destroyed, by sent messages, for which GetMessage would not return.
    while (capture.IsHeld())
    {
        MSG message;
        if (!::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        {
            if (capture.IsHeld())
                AfxWaitForMessage();
        }
        else if (message.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return EDragEnd::Quit;
        }
        else if (!capture.IsHeld())
            AfxProcessMessage(message);
        else if (const auto end = Handle(message, window, onMove, filter))
            return *end;
    }
    return EDragEnd::CaptureLost;
}
} // namespace

EDragVerdict StopOnOtherButtons(const MSG& message)
{
    switch (message.message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return EDragVerdict::Stop;
    default:
        return EDragVerdict::Usual;
    }
}

EDragEnd RunDragLoop(CWnd& window, const MoveHandler& onMove, const Filter& filter)
{
    const CWindowWatch watch(window);
    const EDragEnd end = Track(window, onMove, filter);
    return watch.IsGone() ? EDragEnd::WindowGone : end;
}

EDragEnd RunModalLoop(CWnd& window, const std::function<bool()>& running)
{
    const CWindowWatch watch(window);
    while (!watch.IsGone() && running())
    {
        MSG message;
        if (!::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        {
            AfxWaitForMessage();
            continue;
        }
        if (message.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return watch.IsGone() ? EDragEnd::WindowGone : EDragEnd::Quit;
        }
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
    return watch.IsGone() ? EDragEnd::WindowGone : EDragEnd::Stopped;
}
