#include "controls/tabs/TeskPropertyPage.h"

#include "framework/Module.h"
#include "tests/controls/tabs/PropertyPageIds.h"
#include "tests/support/ControlTest.h"
#include "xui/VisualManager.h"

#include <cstring>

namespace
{
using TeskPropertyPageTest = CControlTest;
constexpr CRect kPlace(101, 43, 400, 200);

TEST_F(TeskPropertyPageTest, AnyTemplateBecomesAHiddenFramelessChild)
{
    const auto bytes = AfxLoadResource(MAKEINTRESOURCE(IDD_TEST_EXTENDED_PAGE), RT_DIALOG);
    const TUniqueHandle<HGLOBAL, ::GlobalFree> block(::GlobalAlloc(GMEM_FIXED, bytes.size()));
    std::memcpy(block.get(), bytes.data(), bytes.size());
    const struct
    {
        UINT id;
        HGLOBAL block;
    } cases[] = {{IDD_TEST_CLASSIC_PAGE, nullptr}, {IDD_TEST_EXTENDED_PAGE, nullptr}, {0, block.get()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        CTeskPropertyPage page(c.id);
        page.SetTemplateHandle(c.block, static_cast<DWORD>(bytes.size()));
        ASSERT_TRUE(page.CreateAsChild(kPlace, &parent));
        EXPECT_EQ(page.GetStyle() & (WS_CHILD | WS_POPUP | WS_VISIBLE), DWORD{WS_CHILD});
        EXPECT_EQ(page.GetRectInParent(), kPlace);
        EXPECT_EQ(page.GetClientRect().Size(), kPlace.Size());
        EXPECT_TRUE(page.GetDlgItem(IDC_TEST_PAGE_FIRST));
        EXPECT_TRUE(CXUIVisualManager::GetInstance()->IsWindowSkinned(page));
    }
    EXPECT_FALSE(CTeskPropertyPage(9999).CreateAsChild(kPlace, &parent));
}

TEST_F(TeskPropertyPageTest, LeavesTurningAndClosingToItsParent)
{
    using Heard = std::vector<std::tuple<UINT, WPARAM, LPARAM>>;
    CTeskPropertyPage page(IDD_TEST_EXTENDED_PAGE);
    page.CreateAsChild(kPlace, &parent);
    page.ShowWindow(SW_SHOW);
    Heard heard;
    parent.onNotification = [&](const SNotification& n) {
        heard.emplace_back(n.message, n.wParam, n.lParam);
        return TRUE;
    };
    const struct
    {
        const wchar_t* keys;
        Heard heard;
        int focus = IDC_TEST_PAGE_FIRST;
    } cases[] = {
        {L"{Ctrl+Tab}", {{0x80C8, VK_TAB, 8}}},
        {L"{Ctrl+Shift+Tab}", {{0x80C8, VK_TAB, 12}}},
        {L"{Ctrl+PageUp}{Ctrl+PageDown}", {{0x80C8, VK_PRIOR, 8}, {0x80C8, VK_NEXT, 8}}},
        {L"{Enter}{Esc}", {{WM_COMMAND, IDCANCEL, 0}, {WM_COMMAND, IDCANCEL, 0}}},
        {L"{PageDown}{Tab}", {}, IDC_TEST_PAGE_SECOND},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.keys).ToUtf8());
        page.GetDlgItem(IDC_TEST_PAGE_FIRST)->SetFocus();
        user.Type(c.keys);
        EXPECT_EQ(std::exchange(heard, {}), c.heard);
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.focus);
        EXPECT_TRUE(page.IsWindowVisible());
    }
    parent.onNotification = nullptr;
}
} // namespace
