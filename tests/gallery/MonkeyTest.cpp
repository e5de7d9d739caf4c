// Every page of the gallery under random input. scripts/monkey sets another seed and a longer run.
#include "tests/gallery/Monkey.h"

#include "browser/BrowseForFolderDlg.h"
#include "framework/Scope.h"
#include "gallery/host/Diagnostics.h"
#include "services/Language.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Supervisor.h"

#include <shellapi.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

namespace
{
constexpr int kShortRunEventsPerPage = 80;
constexpr int kBareHostEvents = 60;
constexpr int kLongestVisit = 150;
/// The system and the library make some GDI objects once and keep them. What leaks does so at every repeat.
constexpr int kVisitsThatProveALeak = 4;
/// Catches a leak that depends on timing, and so does not repeat.
constexpr int kMostGdiGrowth = 150;

unsigned Setting(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    return text ? std::strtoul(text, nullptr, 10) : fallback;
}

/// The gallery, and a user at it.
class CGalleryUnderTest
{
protected:
    CLeftoverCheck leftovers;
    CTestApp app;
    CSampleHost host;
    CUser user;
    CGalleryWindow gallery{/*keepSettings=*/false};
};

class MonkeyTest : public testing::TestWithParam<size_t>, protected CGalleryUnderTest
{
protected:
    /// Gives the page its share of the events of VELA_MONKEY_EVENTS, in visits seeded by VELA_MONKEY_SEED. The replay
    /// line names the option of scripts/monkey that runs this test.
    void RunSpell(unsigned defaultEventsPerPage, const wchar_t* option)
    {
        const auto pages = static_cast<unsigned>(GetPages().size());
        const unsigned seed = Setting("VELA_MONKEY_SEED", 1);
        const unsigned allEvents = Setting("VELA_MONKEY_EVENTS", defaultEventsPerPage * pages);
        const int events = static_cast<int>((allEvents + pages - 1) / pages);
        const int dpi = CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY);
        const CString dpiOption = dpi == USER_DEFAULT_SCREEN_DPI ? CString() : CString::Formatted(L"--dpi %d ", dpi);
        const wchar_t* page = GetPages()[GetParam()].name;
        std::printf("To replay: scripts/monkey %ls%ls%u %u %ls\n", dpiOption.GetString(), option, seed, allEvents,
                    page);
        const auto sayEventsRun = [this, page, events] {
            const int ran = m_eventsRun;
            std::printf("%ls ran %d of its %d events", page, ran, events);
            if (ran < events)
                std::printf("; %d were not run after the first failure", events - ran);
            std::printf("\n%ls reached: %s\n", page, CMonkey::DescribeWindowsReached().c_str());
        };
        // Also when an exception or an assertion ends the test, and when the supervisor does.
        const TScopeExit sayAtTheEnd(sayEventsRun);
        SetLastWords(sayEventsRun);

        // Seeded by the page's name, not its place, so that a page keeps its input when pages are added.
        const std::wstring_view name(page);
        std::seed_seq pageSeed{seed, static_cast<unsigned>(std::hash<std::wstring_view>{}(name))};
        std::mt19937 visitSeeds(pageSeed);
        // Counted from the end of the first visit, which fills the caches of what it opened: the resource manager's
        // first opening alone keeps some 160 objects. A visit that adds objects each time it runs fails on its own.
        std::optional<int> gdiObjects;
        for (m_firstEvent = 0; m_firstEvent < events && !HasFailure(); m_firstEvent += kLongestVisit)
        {
            VisitWatchingGdi(visitSeeds(), std::min(events - m_firstEvent, kLongestVisit));
            if (!gdiObjects)
                gdiObjects = CountGdiObjects();
        }
        const int now = CountGdiObjects();
        EXPECT_LE(now - gdiObjects.value_or(now), kMostGdiGrowth);
    }

    /// Repeats a visit for as long as it adds GDI objects.
    void VisitWatchingGdi(unsigned seed, int events)
    {
        for (int visit = 0; visit < kVisitsThatProveALeak && !HasFailure(); ++visit)
        {
            const int before = CountGdiObjects();
            Visit(seed, events);
            if (CountGdiObjects() <= before)
                return;
        }
        EXPECT_TRUE(HasFailure()) << "the same visit adds GDI objects every time";
    }

    /// Opens the page, and closes it in the middle of a drag.
    void Visit(unsigned seed, int events)
    {
        CMonkey monkey(user, gallery, seed);
        ASSERT_TRUE(gallery.ShowPage(GetParam()));
        for (int event = 0; event < events && !HasFailure(); ++event)
        {
            RestartTimeLimit();
            monkey.Act();
            m_eventsRun = std::max(m_eventsRun.load(), m_firstEvent + event + 1);
        }
        if (!HasFailure())
            monkey.LetGoFarAway();
        monkey.StartDrag(/*onCaptions=*/false);
        ASSERT_TRUE(monkey.CloseModalWindows()) << "a modal window cannot be closed; open:" << monkey.DescribePopups();
        gallery.ClosePage();
        ASSERT_TRUE(monkey.CloseEverything()) << "a message loop does not end";
        EXPECT_EQ(::GetCapture(), nullptr) << "the mouse stays captured";
        for (const CString& path : CMonkey::TakeWritesRefused())
            ADD_FAILURE() << "the page tried to change a file outside the Wine prefix: " << path.ToUtf8();
    }

    /// Where the visit's events begin among the page's, which a visit that is repeated runs again.
    int m_firstEvent = 0;
    /// Read by the supervisor's thread too, when the test hangs.
    std::atomic_int m_eventsRun = 0;
};

class MonkeyWaysOutTest : public testing::Test, protected CGalleryUnderTest
{
};

TEST_F(MonkeyWaysOutTest, StartNoProgramAndChangeOnlyTheFilesOfTheGalleryFolders)
{
    ASSERT_TRUE(gallery.Open(GetPages().front().name));
    const CMonkey monkey(user, gallery, /*seed=*/0);

    // Starting a program that is not there would fail.
    wchar_t missingProgram[] = L"Z:\\no\\such\\program.exe";
    EXPECT_GT(reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", missingProgram, nullptr, nullptr, SW_SHOW)),
              INT_PTR{HINSTANCE_ERROR});
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    EXPECT_TRUE(
        ::CreateProcessW(nullptr, missingProgram, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));

    wchar_t temporary[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temporary);

    // The host's folder browser, which the resource manager copies and moves into, answers with the temporary folder.
    const FMakeBrowseForFolderDlg makeBrowser = FindMakeBrowseForFolderDlg();
    ASSERT_NE(makeBrowser, nullptr);
    VBrowseForFolderDlg* const browser = makeBrowser();
    EXPECT_EQ(browser->DoModal(), IDOK);
    EXPECT_EQ(CString(browser->GetSelectedFolder(0)) + L"\\", CString(temporary));
    browser->Destroy();

    const CString inside = CString(temporary) + L"monkey-may-write-here.txt";
    const CString copied = CString(temporary) + L"monkey-may-copy-here.txt";
    const CString outside = L"Z:\\tmp\\monkey-may-not-write-here.txt";
    const CString system = L"C:\\windows\\monkey-may-not-write-here.txt";
    const auto open = [](const CString& path, DWORD access, DWORD disposition) {
        const HANDLE file = ::CreateFileW(path, access, 0, nullptr, disposition, 0, nullptr);
        return file != INVALID_HANDLE_VALUE && ::CloseHandle(file);
    };
    const auto shell = [](UINT operation, const CString& from, const CString& to) {
        const std::wstring fromList = std::wstring(from) + L'\0', toList = std::wstring(to) + L'\0';
        SHFILEOPSTRUCTW request{};
        request.wFunc = operation;
        request.pFrom = fromList.c_str();
        request.pTo = toList.c_str();
        request.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI | FOF_ALLOWUNDO;
        return ::SHFileOperationW(&request) == 0 && !request.fAnyOperationsAborted;
    };
    wchar_t program[MAX_PATH];
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    EXPECT_TRUE(open(program, GENERIC_READ, OPEN_EXISTING));

    // Outside the prefix, and inside it but outside the gallery's folders: by the system, the C runtime, the C++
    // library and the shell.
    EXPECT_FALSE(open(outside, GENERIC_WRITE, CREATE_ALWAYS));
    EXPECT_FALSE(::DeleteFileW(outside));
    EXPECT_FALSE(open(system, GENERIC_WRITE, CREATE_ALWAYS));
    FILE* const viaRuntime = ::_wfopen(system, L"w");
    EXPECT_EQ(viaRuntime, nullptr);
    if (viaRuntime)
        std::fclose(viaRuntime);
    EXPECT_FALSE(std::ofstream(std::filesystem::path(outside.GetString())).is_open());
    EXPECT_FALSE(shell(FO_COPY, program, system));

    // Inside them, the same calls do their work; the shell deletes for good.
    EXPECT_TRUE(open(inside, GENERIC_WRITE, CREATE_ALWAYS));
    EXPECT_TRUE(std::ofstream(std::filesystem::path(inside.GetString())) << "written");
    EXPECT_TRUE(shell(FO_COPY, inside, copied));
    EXPECT_TRUE(shell(FO_DELETE, copied, L""));
    EXPECT_EQ(::GetFileAttributesW(copied), INVALID_FILE_ATTRIBUTES);
    // Into one of the folders itself, named without the separator at its end, as the resource manager copies.
    const CString subfolder = CString(temporary) + L"monkey-may-copy-from-here";
    EXPECT_TRUE(::CreateDirectoryW(subfolder, nullptr));
    EXPECT_TRUE(shell(FO_MOVE, inside, subfolder));
    EXPECT_TRUE(shell(FO_MOVE, subfolder + L"\\monkey-may-write-here.txt", CString(temporary).TrimRight(L"\\")));
    EXPECT_TRUE(::RemoveDirectoryW(subfolder));
    EXPECT_TRUE(::DeleteFileW(inside));
    EXPECT_EQ(CMonkey::TakeWritesRefused(), (std::vector<CString>{outside, outside, system, system, outside, system}));
}

TEST_P(MonkeyTest, Survives)
{
    LeaveGdiCountingToTest();
    ASSERT_TRUE(gallery.Open(GetPages().front().name));
    RunSpell(kShortRunEventsPerPage, L"");
}

/// Has the library look for its language resources where there are none. It looks once in a process.
struct SMissingLanguageLibrary
{
    SMissingLanguageLibrary() { CConnectLanguage::Instance().SetLanguage(L"EN", L"C:\\windows"); }
};

class BareHostTest : private SMissingLanguageLibrary, public MonkeyTest
{
};

TEST_P(BareHostTest, WorksWithoutLanguageLibraryOrPreferences)
{
    if (CSampleHost::HasLanguageLibrary())
        GTEST_SKIP() << "an earlier test has loaded the language library";
    CSampleHost::WithdrawServices();
    LeaveGdiCountingToTest();
    ASSERT_TRUE(gallery.Open(GetPages()[GetParam()].name));
    gallery.GetPage()->PoseForScreenshot();
    user.Settle();
    RunSpell(kBareHostEvents, L"--bare-host ");
}

std::string PageName(const testing::TestParamInfo<size_t>& page)
{
    std::string name = CString(GetPages()[page.param].name).ToUtf8();
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Page, MonkeyTest, testing::Range<size_t>(0, GetPages().size()), PageName);
INSTANTIATE_TEST_SUITE_P(Page, BareHostTest, testing::Range<size_t>(0, GetPages().size()), PageName);
} // namespace
