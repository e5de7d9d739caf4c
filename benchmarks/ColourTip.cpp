/*
 * Times a colour tip that follows the cursor beside the system's tooltip in tracking mode. Sweep
 * moves the cursor, calls the contestant's own show function and pumps messages, so that the
 * repaint of each move falls inside the timing. Each contestant must be visible at the end of its
 * sweep and is then hidden, so the next round has to show it afresh.
 */
#include "benchmarks/Benchmark.h"
#include "controls/tips/FlexibleToolTipContainer.h"
#include "framework/CommonControls.h"
#include "gallery/host/Diagnostics.h"

#include <stdexcept>

namespace
{
constexpr int kMovesPerRound = 150;
constexpr int kStride = 16; ///< the colour tip moves in steps of this

/// Walks the cursor over the window as a dropper does, and has each colour shown and painted.
void Sweep(const std::function<void(CPoint, COLORREF)>& show)
{
    for (int i = 0; i < kMovesPerRound; ++i)
    {
        // Twenty moves make a row: move 25 goes to x = 120 + 5 * 16 = 200 and y = 120 + 1 * 16 =
        // 136. The last row is at y = 232, so the walk stays over the window.
        const CPoint at(120 + i % 20 * kStride, 120 + i / 20 * kStride);
        ::SetCursorPos(at.x, at.y);
        // The colour changes with each move, so no tip can keep its old text. At i = 149 the parts
        // are 249, 101 and 174, all within a byte.
        show(at, RGB(100 + i, 250 - i, 100 + i / 2));
        PumpMessages();
    }
}

SComparison MoveColourTip()
{
    CWnd canvas;
    canvas.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_WINDOW)), L"",
                    WS_POPUP | WS_VISIBLE, CRect(100, 100, 700, 500), nullptr, 0);

    CFlexibleToolTipContainer ours;
    CString title = L"Foreground";
    const auto sweepOurs = [&] {
        Sweep([&](CPoint, COLORREF colour) {
            ours.ShowToolTipColor(colour, /*details=*/false, /*swatch=*/true, nullptr, &title, /*count=*/1,
                                  /*alwaysCount=*/false, /*topMost=*/true);
        });
        if (!ours.IsToolTipVisible())
            throw std::runtime_error("the colour tip was not shown");
        ours.HideToolTip();
    };

    CToolTipCtrl peer;
    peer.Create(&canvas, TTS_ALWAYSTIP);
    TOOLINFO tool{};
    tool.cbSize = sizeof tool;
    // A tracking tip with absolute placing goes where TTM_TRACKPOSITION puts it, in screen
    // coordinates.
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = canvas;
    tool.lpszText = const_cast<wchar_t*>(title.GetString());
    const auto toolArgument = reinterpret_cast<LPARAM>(&tool);
    peer.SendMessage(TTM_ADDTOOL, 0, toolArgument);
    // A tooltip breaks its text at newlines only once a maximum width is set; the four-line text
    // below needs this.
    peer.SendMessage(TTM_SETMAXTIPWIDTH, 0, canvas.GetClientRect().Width());
    const auto sweepPeer = [&] {
        peer.SendMessage(TTM_TRACKACTIVATE, TRUE, toolArgument);
        Sweep([&](CPoint at, COLORREF colour) {
            const CString text = CString::Formatted(L"%s\nRed: %d\nGreen: %d\nBlue: %d", title, GetRValue(colour),
                                                    GetGValue(colour), GetBValue(colour));
            tool.lpszText = const_cast<wchar_t*>(text.GetString());
            peer.SendMessage(TTM_UPDATETIPTEXT, 0, toolArgument);
            // Two strides, 32 pixels, keep the tip below the cursor.
            peer.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y + 2 * kStride));
        });
        if (!peer.IsWindowVisible())
            throw std::runtime_error("the system's tip was not shown");
        peer.SendMessage(TTM_TRACKACTIVATE, FALSE, toolArgument);
    };

    // One sweep of each before the count lets objects that are made once and kept exist already,
    // so that they are not taken for a leak.
    sweepOurs();
    sweepPeer();
    const int objects = CountGdiObjects();
    const SComparison times = Compare(sweepOurs, sweepPeer);
    if (CountGdiObjects() > objects)
        throw std::runtime_error("GDI objects were leaked");
    return times;
}

const SBenchmark kMoveColourTip("controls/colour-tip", 3, MoveColourTip);
} // namespace
