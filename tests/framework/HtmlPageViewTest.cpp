#include "framework/html/HtmlPageView.h"

#include "framework/File.h"
#include "tests/support/ControlTest.h"
#include "xui/Metrics.h"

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

TEST_F(HtmlPageViewTest, ParagraphsKeepTheirRoomAndLinesBreakBetweenWords)
{
    CString words = L"word";
    for (int i = 1; i < 30; ++i)
        words += L" word";
    Write(kFirst, L"<p><a href=\"a.html\">One</a></p><p><a href=\"b.html\">" + words + L"</a></p>");
    ASSERT_TRUE(view.Navigate(kFirst));
    const std::vector<CHtmlPageView::SArea>& links = view.GetLinks();
    ASSERT_EQ(links.size(), 31U);
    const int line = links[0].rect.Height();
    // 40% of a paragraph's line after it, and 30% before the next.
    EXPECT_EQ(links[1].rect.top - links[0].rect.bottom, line * 40 / 100 + line * 30 / 100);

    // The page's margin is 20 pixels at 96 dpi and grows with the screen's scale, as its fonts do.
    const int margin = XUIScale(20);
    const int right = view.GetClientRect().Width() - margin;
    int lines = 1;
    for (size_t i = 1; i < links.size(); ++i)
    {
        const CRect& word = links[i].rect;
        EXPECT_LE(word.right, right) << i;
        if (i > 1 && word.top != links[i - 1].rect.top)
        {
            ++lines;
            EXPECT_EQ(word.top, links[i - 1].rect.bottom) << i;
            EXPECT_EQ(word.left, margin) << "a line starts at the margin, without the space before its word";
        }
    }
    EXPECT_GE(lines, 2);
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
