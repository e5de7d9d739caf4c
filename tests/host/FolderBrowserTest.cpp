#include "browser/BrowseForFolderDlg.h"
#include "tests/support/ControlTest.h"

#include <filesystem>

#include <shlobj.h>

namespace
{
constexpr const wchar_t* kSection = L"Test";
constexpr const wchar_t* kHistoryKey = L"Software\\VelaControls\\Folder Browser\\Test";

class FolderBrowserTest : public CControlTest
{
protected:
    FolderBrowserTest()
    {
        for (const wchar_t* name : {L"one", L"two"})
            std::filesystem::create_directories(root / name);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kHistoryKey);
    }
    ~FolderBrowserTest() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kHistoryKey);
        std::filesystem::remove_all(root);
    }

    VBrowseForFolderDlg* Make() const
    {
        const FMakeBrowseForFolderDlg make = FindMakeBrowseForFolderDlg();
        return make ? make() : nullptr;
    }
    /// Runs the browser; `keys` are typed into it once it shows.
    INT_PTR Browse(VBrowseForFolderDlg& browser, const wchar_t* keys)
    {
        std::optional<INT_PTR> answer;
        user.Start([&] { answer = browser.DoModal(); });
        EXPECT_TRUE(user.WaitUntil([&] { return ::GetActiveWindow() != parent.m_hWnd; }));
        owner = ::GetWindow(::GetActiveWindow(), GW_OWNER);
        user.Type(keys);
        EXPECT_TRUE(user.WaitUntil([&] { return answer.has_value(); }));
        return answer.value_or(-1);
    }
    static std::wstring Path(const std::filesystem::path& folder) { return folder.wstring(); }

    static std::filesystem::path DesktopFolder()
    {
        wchar_t path[MAX_PATH] = L"";
        ::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path);
        return path;
    }

    std::filesystem::path root = DesktopFolder() / L"VelaFolderBrowserTest";
    HWND owner = nullptr;
};

TEST_F(FolderBrowserTest, TheHostLoadsItFromTheControlsFolderAndTheControlsFindItByName)
{
    const HMODULE module = ::GetModuleHandleW(kBrowserUtilModule);
    ASSERT_TRUE(module);
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(module, path, MAX_PATH);
    EXPECT_EQ(CString(path).CompareNoCase(CSampleFolderBrowser::LibraryPath()), 0);
    host.FolderBrowser().Unload();
    EXPECT_FALSE(FindMakeBrowseForFolderDlg());
    EXPECT_TRUE(host.FolderBrowser().Load());
    EXPECT_TRUE(FindMakeBrowseForFolderDlg());
}

TEST_F(FolderBrowserTest, EachChoiceLeadsTheHistoryOnceWithinItsLength)
{
    const std::wstring one = Path(root / L"one"), two = Path(root / L"two");
    const auto write = [](const wchar_t* name, const std::vector<std::wstring>& folders) {
        std::wstring text;
        for (const std::wstring& folder : folders)
            text += folder + L'\0';
        text += L'\0';
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kHistoryKey, name, REG_MULTI_SZ, text.c_str(),
                          static_cast<DWORD>(text.size() * sizeof(wchar_t)));
    };
    const auto read = [](const wchar_t* name) {
        wchar_t text[2048] = L"";
        DWORD bytes = sizeof(text);
        ::RegGetValueW(HKEY_CURRENT_USER, kHistoryKey, name, RRF_RT_REG_MULTI_SZ, nullptr, text, &bytes);
        std::vector<std::wstring> folders;
        for (const wchar_t* folder = text; *folder; folder += wcslen(folder) + 1)
            folders.emplace_back(CString(folder).MakeLower().GetString());
        return folders;
    };
    const auto lower = [](std::wstring path) { return std::wstring(CString(path.c_str()).MakeLower().GetString()); };
    const struct
    {
        std::vector<std::wstring> history;
        std::vector<std::wstring> favourites;
        int length;
    } cases[] = {
        {{one, two}, {}, 2},
        {{two, one}, {one}, 1},
        {{}, {two, one}, 15},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "keeps " << c.length);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kHistoryKey);
        write(L"Folders", c.history);
        write(L"Favourites", c.favourites);
        VBrowseForFolderDlg* browser = Make();
        ASSERT_TRUE(browser);
        browser->SetFavoritesHistory(kSection, L"Favourites");
        browser->SetFolderHistory(kSection, L"Folders", c.length);

        EXPECT_EQ(Browse(*browser, L"{Enter}"), IDOK);
        EXPECT_EQ(owner, parent.m_hWnd);
        // Wine's browser opens at the start folder only now and then, so the test takes what Enter chose.
        const std::wstring chosen = lower(browser->GetSelectedFolder(0));
        ASSERT_FALSE(chosen.empty());
        EXPECT_STREQ(browser->GetSelectedFolder(1), L"");
        std::vector<std::wstring> remembered{chosen};
        for (const std::wstring& folder : c.history)
            if (lower(folder) != chosen && static_cast<int>(remembered.size()) < c.length)
                remembered.push_back(lower(folder));
        EXPECT_EQ(read(L"Folders"), remembered);

        // A cancelled browser forgets nothing and gives no folder.
        EXPECT_EQ(Browse(*browser, L"{Esc}"), IDCANCEL);
        EXPECT_STREQ(browser->GetSelectedFolder(0), L"");
        EXPECT_EQ(read(L"Folders"), remembered);
        browser->Destroy();
    }
}
} // namespace
