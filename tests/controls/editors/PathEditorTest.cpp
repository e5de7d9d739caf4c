#include "controls/editors/InPlaceEditBrowse.h"

#include "gallery/host/Diagnostics.h"
#include "tests/support/ControlTest.h"

#include <shlobj.h>

namespace
{
constexpr UINT kId = 7;
constexpr int kButtonId = 53222;
constexpr DWORD kUserValue = 42;

/// Stands for the folder browser while it is open, and returns the folder that is chosen, if any.
std::function<const wchar_t*()> g_browse;

ITEMIDLIST* WINAPI Browse(BROWSEINFO*)
{
    const wchar_t* folder = g_browse();
    return folder ? ::ILCreateFromPath(folder) : nullptr;
}

class PathEditorTest : public CControlTest
{
protected:
    PathEditorTest()
    {
        RedirectImport(L"VelaControls.dll", "SHBrowseForFolderW", reinterpret_cast<const void*>(Browse));
        elsewhere.SubclassWindow(parent.AddControl(WC_EDIT, 1, CRect(20, 100, 200, 124), WS_TABSTOP));
        parent.onNotification = [this](const SNotification& n) -> std::optional<LRESULT> {
            if (n.message != WM_INPLACE_EDIT_END)
                return {};
            const auto& result = *reinterpret_cast<const SEditBrowseResult*>(n.lParam);
            EXPECT_EQ(result.userValue, kUserValue);
            ends += (n.wParam ? L"accept " : L"cancel ") + *result.path + L';';
            return 0;
        };
    }
    ~PathEditorTest() override { parent.onNotification = nullptr; }

    CInPlaceEditBrowse& Open(const CString& text, CInPlaceEditBrowse* kept = nullptr)
    {
        CInPlaceEditBrowse* editor = kept ? kept : new CInPlaceEditBrowse;
        editor->CreateEx(text, CRect(20, 20, 320, 46), /*autoDelete=*/!kept, kUserValue, &parent, kId);
        return *editor;
    }
    CString TakeEnds() { return std::exchange(ends, {}); }

    CString ends;
    CEdit elsewhere;
};

TEST_F(PathEditorTest, KeysLeaveItWithOneReport)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"{End}b{Enter}", L"accept C:\\ab;"},
        {L"{End}b{Esc}", L"cancel C:\\ab;"},
        {L"{Delete}{Enter}", L"accept ;"},
        {L"{Shift+Tab}", L"accept C:\\a;"},
        {L"{Tab}{Tab}", L"cancel C:\\a;"},
        {L"{Tab}{Enter}", L"accept C:\\a;"},
        {L"{Tab}{Shift+Tab}{End}b{Enter}", L"accept C:\\ab;"},
    };
    for (const auto& [keys, report] : cases)
    {
        SCOPED_TRACE(CString(keys).ToUtf8());
        const CWindowWatch editor(Open(L"C:\\a"));
        user.Type(keys);
        EXPECT_EQ(TakeEnds(), report);
        EXPECT_TRUE(editor.IsObjectDeleted());
    }
}

TEST_F(PathEditorTest, ReportsTheFullPathHoweverLong)
{
    wchar_t current[MAX_PATH];
    ::GetCurrentDirectory(MAX_PATH, current);
    const CString deep = L"C:\\" + CString(L'画', 700);
    const std::pair<CString, CString> cases[] = {
        {L"scans", CString(current).TrimRight(L"\\") + L"\\scans"}, {deep + L"\\x\\..", deep}, {L"  ", L"  "}};
    for (const auto& [typed, full] : cases)
    {
        Open(typed);
        user.Click(elsewhere);
        EXPECT_EQ(TakeEnds(), L"accept " + full + L';');
    }
}

TEST_F(PathEditorTest, AnEditorThatStaysForgetsAnEarlierEscape)
{
    CInPlaceEditBrowse editor;
    Open(L"C:\\a", &editor);
    user.Type(L"{Esc}");
    editor.SetFocusToEditBox();
    user.Click(elsewhere);
    EXPECT_EQ(TakeEnds(), L"cancel C:\\a;accept C:\\a;");
}

TEST_F(PathEditorTest, BrowsingDoesNotEndTheEdit)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"C:\\windows", L"accept C:\\windows;"},
                                                               {nullptr, L"accept C:\\a;"}};
    for (const auto& c : cases)
    {
        CWnd* button = Open(L"C:\\a").GetDlgItem(kButtonId);
        g_browse = [&] {
            elsewhere.SetFocus();
            for (MSG message; ::PeekMessage(&message, nullptr, WM_APP, 0xBFFF, PM_REMOVE);)
                ::DispatchMessage(&message);
            return c.first;
        };
        user.Click(*button);
        EXPECT_EQ(TakeEnds(), L"");
        user.Type(L"{Enter}");
        EXPECT_EQ(TakeEnds(), c.second);
    }
}

TEST_F(PathEditorTest, TheHostMayEndItWhileItBrowsesOrReports)
{
    CInPlaceEditBrowse* editor = &Open(L"C:\\a");
    g_browse = [&] {
        editor->DestroyWindow();
        return L"C:\\windows";
    };
    user.Type(L"{Tab}{Space}");
    EXPECT_FALSE(parent.GetDlgItem(kId));

    editor = &Open(L"C:\\a");
    parent.onNotification = [&](const SNotification& n) {
        if (n.message == WM_INPLACE_EDIT_END)
            editor->DestroyWindow();
        return std::nullopt;
    };
    user.Type(L"{Enter}");
    EXPECT_FALSE(parent.GetDlgItem(kId));
}
} // namespace
