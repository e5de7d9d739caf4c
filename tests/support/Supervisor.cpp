// Runs the tests so that nothing goes wrong unnoticed: a fault, a hang, a damaged heap or a leaked GDI object.
#include "tests/support/Supervisor.h"

#include "framework/WinApp.h"
#include "gallery/host/Diagnostics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr DWORD kTimeLimitMs = 60'000;
constexpr const char* kOverTime = "the test ran over its time limit";
const DWORD kTestThread = ::GetCurrentThreadId();

HANDLE g_timeLimit = nullptr;
bool g_countingGdiObjects = true;
std::atomic_bool g_exceptionUnreported = false;
std::function<void()> g_lastWords;

/// A test without the fixture has no application object, so the framework can only tell the debugger of an
/// exception that left a handler.
LONG CALLBACK WatchDebugOutput(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2 &&
        std::strcmp(reinterpret_cast<const char*>(record.ExceptionInformation[1]), kUnreportedExceptionLine) == 0)
        g_exceptionUnreported = true;
    return EXCEPTION_CONTINUE_SEARCH;
}

[[noreturn]] void Abort(const char* reason)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("[  FAILED  ] %s: %s\n", test ? test->name() : "outside any test", reason);
    if (g_lastWords)
        g_lastWords();
    std::fflush(stdout);
    ::TerminateProcess(::GetCurrentProcess(), 1);
    __builtin_unreachable();
}

/// Watches over each test. The system and the library both make some GDI objects once and keep them, and on a busy
/// machine the system sometimes makes one a little late, so a test after which there are more is only a suspect: it
/// is run twice more, and fails when each of those runs adds more again, as a leak does every time.
class CSupervisor : public testing::EmptyTestEventListener
{
public:
    /// The suspects so far, as a filter, for the next run of them.
    std::string TakeSuspects()
    {
        ++m_rerun;
        return std::exchange(m_suspects, {});
    }

private:
    void OnTestStart(const testing::TestInfo&) override
    {
        const auto onTimeout = [](void*, BOOLEAN) {
            // The stopped thread may hold a lock that describing it needs, so the next period ends the test anyway.
            static std::atomic_flag tried;
            Abort(tried.test_and_set() ? kOverTime : (kOverTime + StopAndDescribeThread(kTestThread)).c_str());
        };
        ::CreateTimerQueueTimer(&g_timeLimit, nullptr, onTimeout, nullptr, kTimeLimitMs, kTimeLimitMs,
                                WT_EXECUTEDEFAULT);
        g_countingGdiObjects = true;
        m_gdiObjects = CountGdiObjects();
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        ::DeleteTimerQueueTimer(nullptr, g_timeLimit, nullptr);
        g_lastWords = {};
        EXPECT_TRUE(IsHeapSound()) << "the test damaged the heap";
        EXPECT_FALSE(g_exceptionUnreported.exchange(false)) << "an exception left a message handler";
        const int leaked = g_countingGdiObjects ? CountGdiObjects() - m_gdiObjects : 0;
        if (leaked > 0 && m_rerun == kLastRerun)
            ADD_FAILURE() << "the test leaks " << leaked << " GDI object(s) each time it runs";
        else if (leaked > 0)
            m_suspects += std::string(test.test_suite_name()) + "." + test.name() + ":";
    }

    static constexpr int kLastRerun = 2;
    int m_gdiObjects = 0;
    int m_rerun = 0;
    std::string m_suspects;
};
} // namespace

void RestartTimeLimit()
{
    ::ChangeTimerQueueTimer(nullptr, g_timeLimit, kTimeLimitMs, kTimeLimitMs);
}

void LeaveGdiCountingToTest()
{
    g_countingGdiObjects = false;
}

void SetLastWords(std::function<void()> say)
{
    g_lastWords = std::move(say);
}

int main(int count, char** arguments)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    AbortOnFaults(Abort);
    ::AddVectoredExceptionHandler(/*first=*/FALSE, WatchDebugOutput);
    testing::InitGoogleTest(&count, arguments);
    auto* supervisor = new CSupervisor;
    testing::UnitTest::GetInstance()->listeners().Append(supervisor);
    if (RUN_ALL_TESTS() != 0)
        return 1;

    for (std::string suspects = supervisor->TakeSuspects(); !suspects.empty(); suspects = supervisor->TakeSuspects())
    {
        std::puts("Running again, to tell leaked GDI objects from ones that are made once.");
        GTEST_FLAG_SET(filter, suspects);
        if (RUN_ALL_TESTS() != 0)
            return 1;
    }
    return 0;
}
