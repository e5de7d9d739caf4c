/*
 * Times the HTML page view on large pages against the same view on small ones. The pages are
 * generated, written to two fixed files and shown in two views side by side in one window. Two
 * benchmarks time navigation with the first paint, where cost may grow with the page's size but
 * not much faster. The third navigates beforehand and times only repaints of one screen, which
 * should cost about the same however long the page is.
 */
#include "benchmarks/Benchmark.h"
#include "framework/File.h"
#include "framework/html/HtmlPageView.h"

#include <stdexcept>
#include <string>

namespace
{
constexpr size_t kKiB = 1024;
constexpr size_t kMiB = 1024 * kKiB;
/// The largest page that the view reads.
constexpr size_t kLargestPage = 4 * kMiB;
/// The sections' pages, navigated and painted.
constexpr size_t kLargeSections = kMiB;
constexpr size_t kSmallSections = 100 * kKiB;
/// The paragraph beside the largest one, of which the same screen is repainted.
constexpr size_t kSmallParagraph = 40 * kKiB;
// Ten times as many against a bound of 12: work in proportion to the count passes, while work that
// grows with its square would come to about 100.
constexpr int kManyAmpersands = 200'000;
constexpr int kFewAmpersands = 20'000;
constexpr CSize kWindow(640, 480);
constexpr UINT kLargeViewId = 102;
constexpr UINT kSmallViewId = 103;
constexpr const wchar_t* kLargePath = L"C:\\windows\\temp\\bench-large.html";
constexpr const wchar_t* kSmallPath = L"C:\\windows\\temp\\bench-small.html";

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

/// A page as a getting-started page is written, its sections repeated to about the size: headings, paragraphs
/// with bold words and links, and lists.
std::string SectionsOf(size_t size)
{
    // Uses several tags, a link and named character references, so that the parser does more than
    // copy text.
    const std::string section = "<h2>A section</h2><p>Open a <b>picture</b>, then try a tool &mdash; or read "
                                "<a href=\"tour.html\">the tour</a> of the editor, which shows each of its panels in "
                                "turn and says what they are for.</p><ul><li>One thing &amp; another</li><li>Two "
                                "more words</li></ul>\n";
    std::string page = "<html><head><title>Bench</title></head><body><h1>Page</h1>";
    // A section is added only while the total stays below the size, so the page stops less than
    // one section short of it, before the closing tags.
    while (page.size() + section.size() < size)
        page += section;
    return page + "</body></html>";
}

/// One paragraph of words of about the size.
std::string ParagraphOf(size_t size)
{
    const std::string words = "words that fill one long paragraph ";
    std::string page = "<p>";
    // The closing tag comes on top of the size checked here. For the largest page the loop stops
    // at 4,194,298 bytes and the tag makes 4,194,302, two below 4 MiB. Longer words or tags could
    // push the page over the view's limit.
    while (page.size() + words.size() < size)
        page += words;
    return page + "</p>";
}

// Each ampersand is followed by another or by the closing tag, so none of them begins a character
// reference.
std::string AmpersandsOf(int count)
{
    return "<p>" + std::string(static_cast<size_t>(count), '&') + "</p>";
}

void Write(const wchar_t* path, const std::string& page)
{
    CFile file;
    Require(file.Open(path, CFile::modeCreate | CFile::modeWrite) &&
                file.Write(page.data(), static_cast<UINT>(page.size())),
            "the page cannot be written");
}

/// Two views side by side in a window of their own, the one on the large page and the other on the small.
class CStage : public CWnd
{
public:
    // The files are written before the views exist to read them. Their paths are fixed, so two
    // stages must not live at the same time: the second would overwrite the first one's pages.
    CStage(const std::string& large, const std::string& small)
    {
        Write(kLargePath, large);
        Write(kSmallPath, small);
        CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(), CSize(2 * kWindow.cx, kWindow.cy)), nullptr,
                 0);
        largeView.Create(CRect(CPoint(), kWindow), this, kLargeViewId);
        smallView.Create(CRect(CPoint(kWindow.cx, 0), kWindow), this, kSmallViewId);
        PumpMessages();
    }
    // A copy would destroy the same window and delete the same files a second time.
    CStage(const CStage&) = delete;
    CStage& operator=(const CStage&) = delete;
    // The window goes while the view members still exist, as members are destroyed only after this
    // body. The files go last.
    ~CStage() override
    {
        DestroyWindow();
        ::DeleteFileW(kLargePath);
        ::DeleteFileW(kSmallPath);
    }

    // UpdateWindow paints at once, so the paint falls within the measured time.
    static void NavigateAndPaint(CHtmlPageView& view, const wchar_t* path)
    {
        Require(view.Navigate(path), "the page was not shown");
        view.UpdateWindow();
    }
    static void Repaint(CHtmlPageView& view) { view.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

    CHtmlPageView largeView;
    CHtmlPageView smallView;
};

SComparison Navigate(const std::string& large, const std::string& small)
{
    // For the sections the sizes are 1 MiB and 100 KiB, a ratio of 10.24, which leaves some room
    // below the bound of 12.
    CStage stage(large, small);
    return Compare([&] { CStage::NavigateAndPaint(stage.largeView, kLargePath); },
                   [&] { CStage::NavigateAndPaint(stage.smallView, kSmallPath); });
}

SComparison NavigateSections()
{
    return Navigate(SectionsOf(kLargeSections), SectionsOf(kSmallSections));
}

SComparison NavigateAmpersands()
{
    return Navigate(AmpersandsOf(kManyAmpersands), AmpersandsOf(kFewAmpersands));
}

SComparison RepaintScreen()
{
    // Both pages are loaded and painted before the timing starts. The large one is about 100 times
    // as long, yet the bound is 1.5.
    CStage stage(ParagraphOf(kLargestPage), ParagraphOf(kSmallParagraph));
    CStage::NavigateAndPaint(stage.largeView, kLargePath);
    CStage::NavigateAndPaint(stage.smallView, kSmallPath);
    // If the view split the text into several blocks, the benchmark would no longer measure one
    // huge paragraph.
    Require(stage.largeView.GetDocument().blocks.size() == 1, "the large page is not one paragraph");
    return Compare([&] { CStage::Repaint(stage.largeView); }, [&] { CStage::Repaint(stage.smallView); });
}

const SBenchmark kNavigate("page/navigate-1mib", 12, NavigateSections);
const SBenchmark kRepaint("page/repaint-4mib", 1.5, RepaintScreen);
const SBenchmark kAmpersands("page/ampersands-200000", 12, NavigateAmpersands);
} // namespace
