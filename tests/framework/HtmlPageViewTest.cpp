/*
 * Drives a page view over real files in the Windows temp folder, then looks at its link areas,
 * scroll position, picture areas or painted pixels. The fixture writes two pages before each test,
 * a short one that links to a long one, and deletes them afterwards; tests that need other content
 * overwrite the first or write a page of their own. The navigation hook records each address that
 * it is asked about and lets it through, until a test replaces it.
 */
#include "framework/html/HtmlPageView.h"

#include "framework/File.h"
#include "tests/support/ControlTest.h"
#include "xui/Metrics.h"

#include <algorithm>
#include <filesystem>

namespace
{
class HtmlPageViewTest : public CControlTest
{
protected:
    HtmlPageViewTest()
    {
        Write(kFirst, L"<h1>First</h1><p><a href=\"second.html\">On</a></p>");
        // Eighty paragraphs are far taller than the view's 200 pixels, so this page has room to
        // scroll.
        CString tall = L"<h1>Second</h1>";
        for (int line = 0; line < 80; ++line)
            tall += CString::Formatted(L"<p>Line %d</p>", line);
        Write(kSecond, tall);
        view.Create(CRect(10, 10, 310, 210), &parent, 102);
        // Returning false lets the navigation go on; true would cancel it.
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

    // The ASSERT macros return without a value, so they need a void function and cannot stand in
    // the constructor itself. A failure ends only this call, not the test that made it.
    static void Write(const wchar_t* path, const CString& text)
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        const std::string utf8 = text.ToUtf8();
        ASSERT_TRUE(file.Write(utf8.data(), static_cast<UINT>(utf8.size())));
    }

    /// Shows the page, scrolls to its bottom, and expects its last word there, painted.
    void ExpectShownToTheEnd(const CString& page);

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
    // The button goes down away from the link and comes up over it, so only the release is on the
    // link.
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
    // Home has left the page at its top, so any position above zero comes from the wheel. A
    // negative delta turns it towards the user, which scrolls down.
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
    // Each word of a link has an area of its own: one for "One", then thirty for the second link,
    // whose text is a first word and 29 more.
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
        // The first word of the second link is left out, because the area before it lies in the
        // paragraph above, with a gap between them.
        if (i > 1 && word.top != links[i - 1].rect.top)
        {
            ++lines;
            EXPECT_EQ(word.top, links[i - 1].rect.bottom) << i;
            EXPECT_EQ(word.left, margin) << "a line starts at the margin, without the space before its word";
        }
    }
    // Without a second line the checks on line starts above would never have run.
    EXPECT_GE(lines, 2);
}

TEST_F(HtmlPageViewTest, AWordWiderThanALineGoesOnWhereEachLineEnds)
{
    Write(kFirst, L"<p><a href=\"a.html\">" + CString(L'w', 2000) + L"</a> <a href=\"b.html\">after</a></p>");
    ASSERT_TRUE(view.Navigate(kFirst));
    const std::vector<CHtmlPageView::SArea>& links = view.GetLinks();
    ASSERT_GE(links.size(), 3U);
    const int margin = XUIScale(20);
    const int right = view.GetClientRect().Width() - margin;
    // The last area belongs to the word after the wide one, so the loop stops before it. With five
    // areas, 0 to 3 are pieces of the wide word; 0 to 2 must fill their lines, while piece 3 holds
    // what is left and may be short.
    for (size_t i = 0; i + 1 < links.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(links[i].rect.left, margin);
        EXPECT_LE(links[i].rect.right, right);
        // The word after the wide one may follow its last piece on the same line, where that leaves room.
        if (i + 2 < links.size())
        {
            EXPECT_EQ(links[i + 1].rect.top, links[i].rect.bottom) << "each piece on a line of its own";
            // The line's height serves as a bound for the width of one letter: a gap that wide at
            // the end would have had room for another w.
            EXPECT_GT(links[i].rect.right, right - links[i].rect.Height()) << "a line is filled to its end";
        }
    }
    EXPECT_EQ(links.back().link.Right(6), L"b.html");
}

TEST_F(HtmlPageViewTest, APaintOfPartOfTheViewDrawsWhatAFullPaintDraws)
{
    ASSERT_TRUE(view.Navigate(kSecond));
    // Two steps down move the page off its top, so a partial paint has to take the scroll position
    // into account as well.
    view.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    view.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    const std::vector<COLORREF> whole = PixelsOf(view);
    // Bands that start inside lines of text, and one below the last piece that reaches into the view.
    const int lineHeight = view.GetLinks().empty() ? XUIScale(16) : view.GetLinks().front().rect.Height();
    const CRect client = view.GetClientRect();
    for (const CRect& band : {CRect(0, lineHeight / 2, client.right, lineHeight), CRect(0, 37, client.right, 41),
                              CRect(client.right / 2, 0, client.right, client.bottom),
                              CRect(0, client.bottom - 3, client.right, client.bottom)})
    {
        SCOPED_TRACE(testing::Message() << band.top << " to " << band.bottom);
        // Only the band becomes invalid, without an erase of its background. Pixels outside it
        // have to stay and those inside have to come out as before, or the comparison with the
        // whole view fails.
        view.InvalidateRect(band, FALSE);
        EXPECT_EQ(PixelsOf(view), whole);
    }
}

void HtmlPageViewTest::ExpectShownToTheEnd(const CString& page)
{
    Write(kFirst, page);
    ASSERT_TRUE(view.Navigate(kFirst));
    // The page must end in a block that has runs, since back() on an empty vector is undefined.
    // The reference points into the view's document, so it is used before any further navigation.
    const CString& last = view.GetDocument().blocks.back().runs.back().text;
    EXPECT_EQ(last.Right(3), L"end");
    view.SendMessage(WM_VSCROLL, SB_BOTTOM);
    const int client = view.GetClientRect().Height();
    // A position above zero also shows that the page is taller than the view, so its end was out
    // of sight at first.
    EXPECT_GT(view.GetScrollPosition(), 0);
    const int margin = XUIScale(20);
    const std::vector<COLORREF> bottom = PixelsOf(view, CRect(0, 0, view.GetClientRect().Width(), client - margin));
    EXPECT_TRUE(std::ranges::any_of(bottom, [](COLORREF c) { return c != ::GetSysColor(COLOR_WINDOW); }))
        << "the last lines are painted";
}

TEST_F(HtmlPageViewTest, AParagraphAtTheLargestSizeIsShownToItsEnd)
{
    // The view reads 4 MiB of a page, which a paragraph of words fills.
    constexpr int kLargestPage = 4 * 1024 * 1024;
    const CString words = L"words that fill a long paragraph ";
    CString paragraph = L"<p>";
    // The eight characters held back leave room for the seven of "end</p>", so the last word still
    // lies within what the view reads. The text is plain ASCII, so its length in characters is
    // also its size in UTF-8 bytes.
    while (paragraph.GetLength() + words.GetLength() < kLargestPage - 8)
        paragraph += words;
    ExpectShownToTheEnd(paragraph + L"end</p>");
}

TEST_F(HtmlPageViewTest, ManyShortParagraphsAreShownToTheirEnd)
{
    // Taller than a scroll bar's 16-bit range. The tests' heap checks make each of the blocks' frees cost as much as
    // the whole heap, so more paragraphs would only time the checks.
    constexpr int kParagraphs = 5'000;
    CString paragraphs;
    for (int i = 0; i < kParagraphs; ++i)
        paragraphs += L"<p>x</p>";
    ExpectShownToTheEnd(paragraphs + L"<p>end</p>");
    EXPECT_GT(view.GetScrollPosition(), USHRT_MAX);
}

TEST_F(HtmlPageViewTest, AWordOfAmpersandsWiderThanAnyLineIsShownToItsEnd)
{
    // No semicolon follows, so none of the ampersands starts an entity and each must come through
    // as text. Together with "end" they form one word without a space to break at.
    constexpr int kAmpersands = 50'000;
    ExpectShownToTheEnd(L"<p>" + CString(L'&', kAmpersands) + L"end</p>");
}

/// A bitmap file of two by two pixels.
void WritePicture(const wchar_t* path)
{
    constexpr int kSide = 2;
    // Two pixels of three bytes make six, and a bitmap's rows are padded to a multiple of four,
    // hence eight.
    constexpr int kRowBytes = 8;
    constexpr WORD kBitmapFileType = 0x4D42;
    const BITMAPINFOHEADER info{sizeof info, kSide, kSide, 1, 24, BI_RGB, kSide * kRowBytes, 0, 0, 0, 0};
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // The pixels start right after both headers, so kHeaders is their offset, and the file's size
    // is the headers plus 16 bytes of pixels. The writes below must keep this order.
    const BITMAPFILEHEADER header{kBitmapFileType, kHeaders + info.biSizeImage, 0, 0, kHeaders};
    const std::vector<BYTE> pixels(info.biSizeImage, 0x80);
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    ASSERT_TRUE(file.Write(&header, sizeof header));
    ASSERT_TRUE(file.Write(&info, sizeof info));
    ASSERT_TRUE(file.Write(pixels.data(), static_cast<UINT>(pixels.size())));
}

TEST_F(HtmlPageViewTest, APictureIsReadOnlyFromThePagesFolderOrBelowIt)
{
    constexpr const wchar_t* kFolder = L"C:\\windows\\temp\\pictures-page\\";
    const CString page = CString(kFolder) + L"page.html";
    const CString inside = CString(kFolder) + L"sub\\inside.bmp";
    constexpr const wchar_t* kOutside = L"C:\\windows\\temp\\outside.bmp";
    std::filesystem::create_directories(std::wstring(kFolder) + L"sub");
    WritePicture(inside);
    // This file really exists, so the rows that lead to it show no picture because of where it
    // lies, not because it is missing.
    WritePicture(kOutside);
    // Where a relative path ends up decides, not whether it has dots: "./sub/../sub/inside.bmp"
    // comes back into sub and is shown, while "sub/../../outside.bmp" climbs one level above the
    // page's folder and is not. On Windows the last two rows name a stream and a device.
    const struct
    {
        const wchar_t* source;
        bool shown;
    } cases[] = {
        {L"sub/inside.bmp", true},
        {L"sub\\inside.bmp", true},
        {L"./sub/../sub/inside.bmp", true},
        {L"../outside.bmp", false},
        {L"..\\outside.bmp", false},
        {L"sub/../../outside.bmp", false},
        {L"C:\\windows\\temp\\outside.bmp", false},
        {L"C:/windows/temp/outside.bmp", false},
        {L"file:///C:/windows/temp/outside.bmp", false},
        {L"\\\\.\\C:\\windows\\temp\\outside.bmp", false},
        {L"\\\\server\\share\\outside.bmp", false},
        {L"/windows/temp/outside.bmp", false},
        {L"sub/inside.bmp:stream", false},
        {L"sub/aux.bmp", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.source).ToUtf8());
        Write(page, CString::Formatted(L"<p>Before</p><img src=\"%s\" alt=\"Gone\">", c.source));
        ASSERT_TRUE(view.Navigate(page));
        EXPECT_EQ(view.GetPictureRects().size(), c.shown ? 1U : 0U);
    }
    std::filesystem::remove_all(kFolder);
    ::DeleteFileW(kOutside);
}

TEST_F(HtmlPageViewTest, AFirstPageThatCannotBeReadIsNamedAndALaterOneLeavesThePage)
{
    // A failed first navigation returns false and still leaves a document behind, which tells the
    // reader what could not be opened.
    EXPECT_FALSE(view.Navigate(L"C:\\windows\\temp\\missing<page>.html"));
    ASSERT_FALSE(view.GetDocument().blocks.empty());
    // Put into the HTML unescaped, "<page>" would be parsed as a tag and vanish from the path.
    const auto& said = view.GetDocument().blocks.back().runs.front().text;
    EXPECT_GE(said.Find(L"missing<page>.html"), 0) << "the path is shown as text";

    ASSERT_TRUE(view.Navigate(kFirst));
    EXPECT_FALSE(view.Navigate(L"gone.html"));
    EXPECT_EQ(view.GetLocationURL(), kFirst);
    EXPECT_EQ(view.GetDocument().blocks.front().runs.front().text, L"First");

    // The second page exists and could be read, so only the hook's answer can make this navigation
    // fail.
    view.onBeforeNavigate = [](const CString&) { return true; };
    EXPECT_FALSE(view.Navigate(kSecond)) << "a navigation that the owner cancels is not made";
    EXPECT_EQ(view.GetLocationURL(), kFirst);
}
} // namespace
