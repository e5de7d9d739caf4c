#include "framework/html/HtmlPageView.h"

#include "framework/File.h"
#include "tests/support/ControlTest.h"

#include <algorithm>

namespace
{
class HtmlPageViewTest : public CControlTest
{
protected:
    HtmlPageViewTest()
    {
        Write(kFirst, L"<h1>First</h1><p><a href=\"second.html\">On</a></p>");
        CString tall = L"<h1>Second</h1>";
        for (int line = 0; line < 80; ++line)
            tall += CString::Formatted(L"<p>Line %d</p>", line);
        Write(kSecond, tall);
        view.Create(CRect(10, 10, 310, 210), &parent, 102);
        view.onBeforeNavigate = [this](const CString& url) {
            asked.push_back(url);
            return false;
        };
    }
    ~HtmlPageViewTest() override
    {
        ::DeleteFileW(kFirst);
        ::DeleteFileW(kSecond);
    }

    static void Write(const wchar_t* path, const CString& text)
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        const std::string utf8 = text.ToUtf8();
        ASSERT_TRUE(file.Write(utf8.data(), static_cast<UINT>(utf8.size())));
    }

    static constexpr const wchar_t* kFirst = L"C:\\windows\\temp\\first.html";
    static constexpr const wchar_t* kSecond = L"C:\\windows\\temp\\second.html";
    CHtmlPageView view;
    std::vector<CString> asked;
};

TEST_F(HtmlPageViewTest, AClickOnALinkFollowsItOnlyWhenItWasPressedThere)
{
    ASSERT_TRUE(view.Navigate(kFirst));
    ASSERT_EQ(view.GetLinks().size(), 1U);
    const CPoint link = view.GetLinks().front().rect.CenterPoint();
    user.MoveTo(view, CPoint(250, 150));
    user.Press();
    user.MoveTo(view, link);
    user.Release();
    EXPECT_EQ(view.GetLocationURL(), kFirst) << "a press elsewhere follows nothing";

    user.Click(view, link);
    EXPECT_EQ(view.GetLocationURL(), kSecond);
    EXPECT_EQ(asked.back(), kSecond) << "relative links are taken from the page's folder, and asked for first";
}

TEST_F(HtmlPageViewTest, KeysAndTheWheelScrollALongPage)
{
    ASSERT_TRUE(view.Navigate(kSecond));
    view.SetFocus();
    user.Type(L"{PageDown}");
    const int page = view.GetScrollPosition();
    EXPECT_GT(page, 0);
    user.Type(L"{Up}");
    EXPECT_LT(view.GetScrollPosition(), page);
    user.Type(L"{End}");
    const int end = view.GetScrollPosition();
    user.Type(L"{Down}");
    EXPECT_EQ(view.GetScrollPosition(), end) << "no further than the end";
    user.Type(L"{Home}");
    EXPECT_EQ(view.GetScrollPosition(), 0);
    user.MoveTo(view);
    user.Wheel(-WHEEL_DELTA);
    EXPECT_GT(view.GetScrollPosition(), 0);
}

TEST_F(HtmlPageViewTest, AFirstPageThatCannotBeReadIsNamedAndALaterOneLeavesThePage)
{
    EXPECT_FALSE(view.Navigate(L"C:\\windows\\temp\\missing<page>.html"));
    ASSERT_FALSE(view.GetDocument().blocks.empty());
    const auto& said = view.GetDocument().blocks.back().runs.front().text;
    EXPECT_GE(said.Find(L"missing<page>.html"), 0) << "the path is shown as text";

    ASSERT_TRUE(view.Navigate(kFirst));
    EXPECT_FALSE(view.Navigate(L"gone.html"));
    EXPECT_EQ(view.GetLocationURL(), kFirst);
    EXPECT_EQ(view.GetDocument().blocks.front().runs.front().text, L"First");

    view.onBeforeNavigate = [](const CString&) { return true; };
    EXPECT_FALSE(view.Navigate(kSecond)) << "a navigation that the owner cancels is not made";
    EXPECT_EQ(view.GetLocationURL(), kFirst);
}
} // namespace
