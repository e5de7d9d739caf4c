/*
 * Runs a reader over its corpus seeds and then over mutated inputs, each placed against an
 * unreadable page. Before an input runs, its replay line is written to a global buffer, which the
 * failure report, the time watch, the last words and the mapped file all use. RunOne then stamps
 * the start time, calls the reader and compares the test's failures before and after. A timer on
 * another thread ends the process when an input takes too long, and the heap is checked at
 * intervals between inputs.
 */
#include "tests/fuzz/FuzzRun.h"

#include "framework/File.h"
#include "gallery/host/Diagnostics.h"
#include "tests/support/Supervisor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

namespace
{
constexpr uint64_t kUsualCount = 300;
constexpr uint64_t kUsualSeed = 1;
/// Far beyond what any input takes in the checked build, and short of the test's own limit.
constexpr ULONGLONG kInputLimitMs = 20'000;
constexpr DWORD kWatchPeriodMs = 1'000;
/// The heap is checked after so many inputs, which narrows a damage down to them.
constexpr uint64_t kHeapCheckPeriod = 100;
constexpr int kMostReportedFailures = 20;

/// What replays the running input; written before each input, so that a fault needs no memory to report it.
char g_replay[256] = "";
// Zero means that no input is running. It is atomic because the timer's thread reads it while the
// test's thread writes it.
std::atomic<ULONGLONG> g_inputStarted = 0;

// Gives the fallback when the variable is unset, empty, too long for the buffer or not a decimal
// number to its end: "12x" gives the fallback, not 12.
uint64_t FromEnvironment(const wchar_t* name, uint64_t fallback)
{
    wchar_t text[32] = {};
    const DWORD length = ::GetEnvironmentVariableW(name, text, static_cast<DWORD>(std::size(text)));
    if (length == 0 || length >= std::size(text))
        return fallback;
    wchar_t* end = nullptr;
    const uint64_t value = std::wcstoull(text, &end, 10);
    return *end ? fallback : value;
}

/// Ends the program when an input runs over its time, which the supervisor would see only much later.
class CInputWatch
{
public:
    // Must be constructed on the thread that runs the inputs: the callback comes on a pool thread
    // and is handed this thread's id, so that it describes the right one.
    CInputWatch()
    {
        const auto onTick = [](void* thread, BOOLEAN) {
            // Read once into a local, so that the zero test and the subtraction see the same value
            // even if the input ends between them.
            const ULONGLONG started = g_inputStarted;
            if (!started || ::GetTickCount64() - started <= kInputLimitMs)
                return;
            // The stopped thread may hold a lock that describing it needs, so the next tick ends the program anyway.
            static std::atomic_flag tried;
            std::printf("[  FAILED  ] an input ran over %llu ms\n%s\n", kInputLimitMs, g_replay);
            // The first tick to get here sets the flag and tries the description. If that hangs, a
            // later tick finds the flag set, skips it and reaches the termination.
            if (!tried.test_and_set())
                std::puts(StopAndDescribeThread(static_cast<DWORD>(reinterpret_cast<UINT_PTR>(thread))).c_str());
            // TerminateProcess does not flush the C library's buffers, so the report would be lost
            // without this.
            std::fflush(stdout);
            ::TerminateProcess(::GetCurrentProcess(), 1);
        };
        ::CreateTimerQueueTimer(&m_timer, nullptr, onTick,
                                reinterpret_cast<void*>(static_cast<UINT_PTR>(::GetCurrentThreadId())), kWatchPeriodMs,
                                kWatchPeriodMs, WT_EXECUTEDEFAULT);
    }
    CInputWatch(const CInputWatch&) = delete;
    CInputWatch& operator=(const CInputWatch&) = delete;
    ~CInputWatch()
    {
        // Cleared first, so that a tick from here on finds nothing to time. The deletion below
        // then waits for a callback that is still running.
        g_inputStarted = 0;
        ::DeleteTimerQueueTimer(nullptr, m_timer, INVALID_HANDLE_VALUE);
    }

private:
    HANDLE m_timer = nullptr;
};

/// The file VELA_FUZZ_KEEP\\READER-last.txt holds the replay of the input that runs, and is empty after the run, so
/// that a program that dies without a word still tells which input it was on. It is mapped into memory, which the
/// system writes out even then.
class CLastInput
{
public:
    // Without a usable folder, or when the file cannot be made or mapped, m_view stays null and
    // Begin does nothing; the run goes on without the record.
    explicit CLastInput(const char* reader)
    {
        wchar_t folder[MAX_PATH] = {};
        const DWORD length = ::GetEnvironmentVariableW(L"VELA_FUZZ_KEEP", folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return;
        const CString path = CString::Formatted(L"%s\\%s-last.txt", folder, CString::FromUtf8(reader).GetString());
        m_file = ::CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_file == INVALID_HANDLE_VALUE)
            return;
        // Mapping more than the new file holds extends it to the size of g_replay, 256 bytes.
        m_mapping = ::CreateFileMappingW(m_file, nullptr, PAGE_READWRITE, 0, sizeof g_replay, nullptr);
        m_view =
            m_mapping ? static_cast<char*>(::MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof g_replay)) : nullptr;
    }
    CLastInput(const CLastInput&) = delete;
    CLastInput& operator=(const CLastInput&) = delete;
    ~CLastInput()
    {
        if (m_view)
        {
            // The file keeps its 256 bytes; an empty record is one that is all zeros.
            std::memset(m_view, 0, sizeof g_replay);
            ::UnmapViewOfFile(m_view);
        }
        if (m_mapping)
            ::CloseHandle(m_mapping);
        // A failed CreateFileW gives INVALID_HANDLE_VALUE, while a failed CreateFileMappingW gives
        // null, hence the two different tests.
        if (m_file != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_file);
    }

    void Begin() const
    {
        if (m_view)
        {
            // Cleared whole first, so that a short line does not keep the tail of a longer one
            // before it.
            std::memset(m_view, 0, sizeof g_replay);
            std::memcpy(m_view, g_replay, std::strlen(g_replay));
        }
    }

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
    HANDLE m_mapping = nullptr;
    char* m_view = nullptr;
};

/// A replayed input goes to the folder VELA_FUZZ_KEEP too, if it is set, to be kept in the corpus when it failed.
void KeepInput(const char* reader, uint64_t runSeed, uint64_t index, const Bytes& input)
{
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableW(L"VELA_FUZZ_KEEP", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    const CString path =
        CString::Formatted(L"%s\\%s-%llu-%llu.bin", folder, CString::FromUtf8(reader).GetString(),
                           static_cast<unsigned long long>(runSeed), static_cast<unsigned long long>(index));
    // Input 42 of run 1 for the reader png becomes png-1-42.bin; a file of that name from an
    // earlier replay is overwritten.
    const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (file == INVALID_HANDLE_VALUE)
        return;
    ::WriteFile(file, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    ::CloseHandle(file);
    std::printf("kept in %s\n", path.ToUtf8().c_str());
}

// Counts the failed parts of the running test so far. GoogleTest keeps results for the whole test,
// so RunOne compares this count before and after an input. It needs a current test and cannot be
// called outside one.
int FailedParts()
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failed += result.GetTestPartResult(part).failed() ? 1 : 0;
    return failed;
}

struct SFuzzCounts
{
    int taken = 0;
    int failed = 0;
};

/// Runs one input and counts it; a failure is said.
void RunOne(const SFuzzTarget& target, std::span<const BYTE> input, SFuzzCounts& counts, const CLastInput& last)
{
    // The caller must have written g_replay by now, since this copies it to the file.
    last.Begin();
    const int failedBefore = FailedParts();
    RestartTimeLimit();
    g_inputStarted = ::GetTickCount64();
    try
    {
        counts.taken += target.read(input) ? 1 : 0;
    }
    catch (...)
    {
        // Turned into a failure of this input, so that the run goes on with the next one.
        ADD_FAILURE() << "the reader let an exception out";
    }
    // Stops the clock, so that making the next input and checking the heap are not charged to a
    // reader.
    g_inputStarted = 0;
    if (FailedParts() == failedBefore)
        return;
    // Counts inputs, not expectations: an input that fails three expectations adds one.
    ++counts.failed;
    std::printf("%s\n", g_replay);
}
} // namespace

// Rounds the size up to whole pages, adds one page that cannot be accessed and places the bytes
// right before it. With pages of 4096 bytes, an input of 5000 takes two pages and the guard page:
// 12288 bytes in all, the guard at 8192 and the input at 3192. An empty input gets the guard page
// alone, and its pointer is the start of that page.
CGuardedBytes::CGuardedBytes(std::span<const BYTE> bytes) : m_size(bytes.size())
{
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    const size_t page = system.dwPageSize;
    const size_t pages = (bytes.size() + page - 1) / page;
    const size_t length = (pages + 1) * page;
    m_block = static_cast<BYTE*>(::VirtualAlloc(nullptr, length, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!m_block)
        throw std::bad_alloc();
    // VirtualProtect fails without a place for the old protection, though the value is not used.
    DWORD previous = 0;
    ::VirtualProtect(m_block + pages * page, page, PAGE_NOACCESS, &previous);
    BYTE* first = m_block + pages * page - bytes.size();
    // An empty input may have no bytes to point at, which memcpy may not be given even for no bytes.
    if (!bytes.empty())
        std::memcpy(first, bytes.data(), bytes.size());
    m_first = first;
}

// MEM_RELEASE takes the address that VirtualAlloc returned and a size of 0, which is why m_block
// is kept beside m_first.
CGuardedBytes::~CGuardedBytes()
{
    ::VirtualFree(m_block, 0, MEM_RELEASE);
}

void WriteInputFile(const CString& path, std::span<const BYTE> bytes)
{
    CFile file;
    EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite)) << "error " << ::GetLastError();
    // An empty input may have a null pointer, so nothing is written and the new file stays empty.
    EXPECT_TRUE(bytes.empty() || file.Write(bytes.data(), static_cast<UINT>(bytes.size())));
}

// The reader's name in capitals makes the resource type: "png" looks for SEED_PNG. A type that is
// not there gives an empty list. The order of the enumeration is the numbering of the seeds in the
// replay lines.
std::vector<Bytes> LoadCorpus(const wchar_t* reader)
{
    std::wstring type = L"SEED_";
    for (const wchar_t* c = reader; *c; ++c)
        type += static_cast<wchar_t>(std::towupper(*c));
    std::vector<Bytes> seeds;
    // A Windows callback cannot capture, so the vector travels as the LONG_PTR argument.
    const auto each = [](HMODULE module, const wchar_t* type, wchar_t* name, LONG_PTR found) -> BOOL {
        const HRSRC resource = ::FindResourceW(module, name, type);
        const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
        const auto* bytes = static_cast<const BYTE*>(loaded ? ::LockResource(loaded) : nullptr);
        if (bytes)
            reinterpret_cast<std::vector<Bytes>*>(found)->emplace_back(bytes,
                                                                       bytes + ::SizeofResource(module, resource));
        // TRUE keeps the enumeration going, also past a resource that could not be loaded.
        return TRUE;
    };
    ::EnumResourceNamesW(nullptr, type.c_str(), each, reinterpret_cast<LONG_PTR>(&seeds));
    return seeds;
}

void RunFuzz(const SFuzzTarget& target)
{
    // A misspelt reader or an empty folder would otherwise pass without testing a seed.
    ASSERT_FALSE(target.seeds.empty()) << "the corpus has no seeds for " << target.reader;
    const uint64_t count = FromEnvironment(L"VELA_FUZZ_COUNT", kUsualCount);
    const uint64_t runSeed = FromEnvironment(L"VELA_FUZZ_SEED", kUsualSeed);
    const uint64_t first = FromEnvironment(L"VELA_FUZZ_FIRST", 0);
    // Captures nothing and reads a global, so it stays valid after this function has returned.
    SetLastWords([] { std::fputs(g_replay, stdout); });
    const CInputWatch watch;
    const CLastInput last(target.reader);

    SFuzzCounts counts;
    // A run that starts at a later index goes straight to its inputs, without the seeds.
    if (first == 0)
    {
        for (size_t seed = 0; seed < target.seeds.size(); ++seed)
        {
            std::snprintf(g_replay, sizeof g_replay, "input: seed %llu of the corpus of %s, as it stands",
                          static_cast<unsigned long long>(seed), target.reader);
            // The temporary buffer lives to the end of the full expression, so the span stays
            // valid for the whole of RunOne.
            RunOne(target, CGuardedBytes(target.seeds[seed]).Get(), counts, last);
        }
    }
    const CMutator mutator(target.seeds, target.words);
    uint64_t checkedFrom = first;
    // Failures among the seeds count towards the limit too.
    for (uint64_t index = first; index < first + count && counts.failed < kMostReportedFailures; ++index)
    {
        std::snprintf(g_replay, sizeof g_replay, "replay: scripts/fuzz %s 1 %llu %llu", target.reader, runSeed, index);
        const Bytes input = mutator.Make(runSeed, index);
        // A run of one input is a replay. The input is kept before it is read, so that it is on
        // disk even if the reader brings the program down.
        if (count == 1)
            KeepInput(target.reader, runSeed, index, input);
        RunOne(target, CGuardedBytes(input).Get(), counts, last);
        // With 250 inputs from index 0, the heap is checked after 99, 199 and 249; the last input
        // is checked even when the period is not full.
        if ((index + 1 - first) % kHeapCheckPeriod == 0 || index + 1 == first + count)
        {
            EXPECT_TRUE(IsHeapSound()) << "an input from " << checkedFrom << " to " << index
                                       << " damaged the heap; replay each with: scripts/fuzz " << target.reader << " 1 "
                                       << runSeed << " INDEX";
            checkedFrom = index + 1;
        }
    }
    std::printf("%s: %llu seeds and %llu inputs of run %llu from %llu: %d taken, %d failed\n", target.reader,
                static_cast<unsigned long long>(target.seeds.size()), count, runSeed, first, counts.taken,
                counts.failed);
}
