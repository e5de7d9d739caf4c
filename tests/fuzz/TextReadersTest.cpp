// Texts from files and from the host: the getting-started pages and the update messages.
#include "framework/File.h"
#include "framework/html/HtmlPageView.h"
#include "panels/msgcenter/UpdateMessageWindow.h"
#include "tests/fuzz/FuzzRun.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace
{
constexpr const wchar_t* kPageFolder = L"C:\\windows\\temp\\";
constexpr const wchar_t* kPageName = L"fuzz-page.html";
/// The picture that the seed pages show, beside them.
constexpr const wchar_t* kPagePictureName = L"fuzz-picture.png";

/// A text longer than any buffer that the library gives the host.
const std::string kLongText(1100, 'X');

const std::string_view kPageWords[] = {
    "<",
    ">",
    "</",
    "<!--",
    "-->",
    "<!",
    "<?",
    "&",
    "&#",
    "&#x",
    ";",
    "&amp;",
    "&nbsp;",
    "&#65535;",
    "&#x110000;",
    "\"",
    "'",
    "=",
    "<p>",
    "<li>",
    "<ol>",
    "</ol>",
    "<br>",
    "<b>",
    "<title>",
    "</title>",
    "<script>",
    "<head>",
    "<img src=",
    " alt=",
    "<a href=",
    "</a>",
    "<h1>",
    "\xEF\xBB\xBF",
    "\xFF\xFE",
    "\xC0\x80",
    "\xED\xA0\x80",
    "\xF4\x90\x80\x80",
    "\xE2\x82",
    kLongText,
};

/// Each page is read from its file and laid out, painted and scrolled to its end, its links are resolved, and its
/// text is parsed again straight from the guarded bytes.
TEST_F(Fuzz, page)
{
    const CString page = CString(kPageFolder) + kPageName;
    const CString picture = CString(kPageFolder) + kPagePictureName;
    const auto pictures = LoadCorpus(L"png");
    ASSERT_FALSE(pictures.empty());
    WriteInputFile(picture, pictures.front());
    CHtmlPageView view;
    ASSERT_TRUE(view.Create(CRect(10, 10, 330, 250), &parent, 102));
    // The page's links are followed only as far as the owner is asked, which refuses all but the page itself.
    view.onBeforeNavigate = [&](const CString& url) { return url != page; };
    const auto seeds = LoadCorpus(L"page");
    RunFuzz({"page", seeds,
             [&](std::span<const BYTE> input) {
                 const SHtmlDocument parsed = SHtmlDocument::Parse(
                     CString::FromUtf8({reinterpret_cast<const char*>(input.data()), input.size()}));
                 for (const SHtmlDocument::SBlock& block : parsed.blocks)
                     EXPECT_TRUE(block.kind == SHtmlDocument::EBlock::Picture || !block.runs.empty());

                 WriteInputFile(page, input);
                 if (!view.Navigate(page))
                     return false;
                 view.RedrawWindow();
                 view.SendMessage(WM_VSCROLL, SB_BOTTOM);
                 view.UpdateWindow();
                 EXPECT_GE(view.GetScrollPosition(), 0);
                 const auto links = view.GetLinks();
                 for (const CHtmlPageView::SArea& link : links)
                     view.Navigate(link.link);
                 return !parsed.blocks.empty();
             },
             kPageWords});
    ::DeleteFileW(page);
    ::DeleteFileW(picture);
}

/// A messaging system whose answers come from an input's lines: the first is the count of update messages, and
/// the others answer the reads in turn, over and over; one that starts with "!" makes its read fail. It writes
/// what fits of each answer, without its terminating NUL when the answer fills the buffer.
class CFuzzMessaging final : public IMessagingSystem
{
public:
    explicit CFuzzMessaging(std::span<const BYTE> input)
    {
        const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
        for (size_t start = 0; start <= text.size();)
        {
            const size_t end = std::min(text.find('\n', start), text.size());
            m_lines.push_back(CString::FromUtf8(text.substr(start, end - start)));
            start = end + 1;
        }
        m_count = std::clamp(static_cast<int>(std::wcstol(m_lines.front(), nullptr, 10)), -1, kMostMessages);
    }

    HWND CreateMessageCenterView(RECT*, HWND) override { return nullptr; }
    HWND CreateArchiveView(RECT*, HWND, int) override { return nullptr; }
    HWND CreateMessageView(RECT*, HWND, const wchar_t*, int) override { return nullptr; }
    void SetCallback(IMessageCallback*) override {}
    void GetIconPath(wchar_t* buffer, size_t size) override
    {
        size_t written = size;
        Answer(buffer, &written);
    }
    bool GetMessageElementAttribute(const wchar_t*, const wchar_t*, const wchar_t*, wchar_t* buffer,
                                    size_t* size) override
    {
        return Answer(buffer, size);
    }
    bool GetMessageAttribute(const wchar_t*, const wchar_t*, wchar_t* buffer, size_t* size) override
    {
        return Answer(buffer, size);
    }
    bool GetNodeAttribute(IXMLDOMNode*, const wchar_t*, wchar_t* buffer, size_t* size) override
    {
        return Answer(buffer, size);
    }
    int GetMessageCount(const wchar_t*, int) override { return m_count; }
    bool GetMessageId(const wchar_t*, int, wchar_t* buffer, size_t* size, int) override { return Answer(buffer, size); }
    void SetMessageCenterOpen(bool) override {}
    void OnArchiveClosed() override {}
    void OnMessageCenterClosed() override {}

private:
    /// More would be a host's own fault: the library asks for each of them.
    static constexpr int kMostMessages = 64;

    bool Answer(wchar_t* buffer, size_t* size)
    {
        if (m_lines.size() < 2)
            return false;
        const CString& line = m_lines[1 + m_next++ % (m_lines.size() - 1)];
        if (line.Left(1) == L"!")
            return false;
        const size_t length = std::min(static_cast<size_t>(line.GetLength()), *size);
        std::wmemcpy(buffer, line.GetString(), length);
        if (length < *size)
            buffer[length] = L'\0';
        return true;
    }

    std::vector<CString> m_lines;
    int m_count = 0;
    size_t m_next = 0;
};

const std::string_view kMessageWords[] = {"\n",          "!",          "0", "-1", "2147483647", "-2147483648",
                                          "99999999999", "2014-03-01", " ", "|",  kLongText};

TEST_F(Fuzz, messages)
{
    const auto seeds = LoadCorpus(L"messages");
    RunFuzz({"messages", seeds,
             [&](std::span<const BYTE> input) {
                 CFuzzMessaging messaging(input);
                 const CString picked = CUpdateMessageWindow::PickUpdateMessage(&messaging);
                 EXPECT_EQ(picked, CString(picked).MakeUpper());
                 CFuzzMessaging again(input);
                 if (!CUpdateMessageWindow::Show(&again))
                     return false;
                 EXPECT_NE(CUpdateMessageWindow::m_pThis, nullptr);
                 CUpdateMessageWindow::Close();
                 EXPECT_EQ(CUpdateMessageWindow::m_pThis, nullptr);
                 return true;
             },
             kMessageWords});
}
} // namespace
