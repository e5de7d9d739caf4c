/*
 * Times two basic costs of the framework: sending a message through message maps, beside a bare
 * window procedure, and a trace call that is switched off, beside a test of one flag. The pinged
 * windows have four TLayer maps that lack the message above the CPinged map that has it, so a
 * lookup has to pass through them all. Both benchmarks make their calls in tight loops, since a
 * single call is too short to time.
 */
#include "benchmarks/Benchmark.h"
#include "frame/Trace.h"
#include "framework/MessageMap.h"

#include <stdexcept>

namespace
{
constexpr UINT kPing = WM_APP + 1;
constexpr int kWindowsAlive = 1000;
constexpr int kMessagesPerRound = 100'000;
constexpr int kTracesPerRound = 1'000'000;

class CPinged : public CWnd
{
    afx_msg LRESULT OnPing(WPARAM value, LPARAM) { return static_cast<LRESULT>(value); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPinged, CWnd)
    ON_MESSAGE(kPing, &CPinged::OnPing)
END_MESSAGE_MAP()

/// A subclass with a map of a usual length, in which the message is not found.
template <class Base>
class TLayer : public Base
{
    DECLARE_MESSAGE_MAP()
};

BEGIN_TEMPLATE_MESSAGE_MAP(TLayer, Base, Base)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == kPing ? static_cast<LRESULT>(wParam) : ::DefWindowProc(window, message, wParam, lParam);
}

void Ping(HWND window)
{
    for (int i = 0; i < kMessagesPerRound; ++i)
    {
        // Sending to a window of the same thread calls its procedure directly, without the queue.
        // DefWindowProc answers 0 to this message, so an unreached handler goes unnoticed at i = 0
        // and throws at i = 1.
        if (::SendMessage(window, kPing, i, 0) != i)
            throw std::runtime_error("the handler was not reached");
    }
}

SComparison Dispatch()
{
    CWnd parent;
    parent.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0);
    // A thousand windows are kept alive and one from the middle is pinged, so finding the object
    // that belongs to a handle has a realistic number to choose from.
    std::vector<TLayer<TLayer<TLayer<TLayer<CPinged>>>>> windows(kWindowsAlive);
    for (CWnd& window : windows)
        window.Create(nullptr, L"", 0, CRect(), &parent, 0);
    // The plain window borrows the parent's window class; replacing its procedure afterwards takes
    // the framework out of its path.
    const HWND plain =
        ::CreateWindow(parent.GetClassName(), L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
    ::SetWindowLongPtr(plain, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PlainProcedure));
    return Compare([&] { Ping(windows[kWindowsAlive / 2]); }, [&] { Ping(plain); });
}

/// What a trace may cost while the switch is off: one test of a flag, behind a call that takes the same arguments.
[[gnu::noinline]] void TestOneFlag(const volatile bool& flag, const wchar_t* format, const CString& text, int number)
{
    if (flag)
        ::OutputDebugString(CString::Formatted(format, text, number));
}

SComparison TraceSwitchedOff()
{
    // With output enabled, ours would format and write a million lines, and the ratio would say
    // nothing about the switched-off cost.
    if (GetTraceSwitches().IsOutputEnabled())
        throw std::runtime_error("debug output is on");
    const CString text(L'x', 200);
    // Being volatile, the flag must be read on each call, so the compiler cannot drop the test as
    // known to be false.
    const volatile bool off = false;
    return Compare(
        [&] {
            for (int i = 0; i < kTracesPerRound; ++i)
                RTRACE(kTraceInfo, L"TraceSwitchedOff").Trace(L"%s %d\n", text, i);
        },
        [&] {
            for (int i = 0; i < kTracesPerRound; ++i)
                TestOneFlag(off, L"%s %d\n", text, i);
        });
}

const SBenchmark kDispatch("framework/dispatch", 1.5, Dispatch);
const SBenchmark kTraceSwitchedOff("framework/trace-off", 1.5, TraceSwitchedOff);
} // namespace
