#include "framework/html/HtmlPageView.h"

#include "framework/DeviceContext.h"
#include "framework/File.h"
#include "framework/GdiPlus.h"
#include "framework/MessageMap.h"

#include <algorithm>
#include <cwctype>
#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace
{
using EBlock = SHtmlDocument::EBlock;

// Sizes at 96 dpi.
constexpr int kMargin = 20;
constexpr int kListIndent = 22;
constexpr int kBulletGap = 10;
constexpr int kWheelStep = 48;
constexpr int kLineStep = 16;
/// Links in the blue that readers expect; the system's own colour for them is too faint on some systems.
constexpr COLORREF kLinkColour = RGB(0x1F, 0x5F, 0xBF);
/// What the view shows in place of a first page that cannot be read; %s is its URL, as HTML.
constexpr const wchar_t* kUnreadablePage =
    L"<h2>This page cannot be shown</h2><p>The file %s is missing or cannot be read.</p>";
/// The longest page that is read, in bytes.
constexpr DWORD kLargestPage = 4 * 1024 * 1024;

/// How much larger than the base font each kind of block is, in percent, and the room after it in lines.
struct SBlockStyle
{
    int sizePercent;
    int weight;
    /// The room before and after the block, in percent of its line.
    int spaceBeforePercent;
    int spaceAfterPercent;
};
SBlockStyle StyleOf(EBlock kind)
{
    switch (kind)
    {
    case EBlock::Heading1:
        return {200, FW_BOLD, 0, 40};
    case EBlock::Heading2:
        return {150, FW_BOLD, 60, 30};
    case EBlock::Heading3:
        return {120, FW_BOLD, 50, 25};
    case EBlock::ListItem:
        return {115, FW_NORMAL, 0, 30};
    default:
        return {115, FW_NORMAL, 30, 40};
    }
}

/// A file:/// URL as a path; anything else as it is.
CString PathOf(const CString& url)
{
    CString path = url;
    if (path.Left(8).CompareNoCase(L"file:///") == 0)
        path = path.Mid(8);
    else if (path.Left(7).CompareNoCase(L"file://") == 0)
        path = path.Mid(7);
    path.Replace(L"/", L"\\");
    const int query = path.FindOneOf(L"?#");
    return query >= 0 ? path.Left(query) : path;
}

bool IsAbsolute(const CString& link)
{
    return link.Find(L':') > 0 || link.Left(2) == L"\\\\";
}

/// The path with its dots resolved, as the system would open it; empty when it cannot be resolved.
CString FullPath(const CString& path)
{
    const DWORD needed = ::GetFullPathNameW(path, 0, nullptr, nullptr);
    if (needed == 0)
        return {};
    CString full;
    const DWORD written = ::GetFullPathNameW(path, needed, full.GetBuffer(static_cast<int>(needed)), nullptr);
    full.ReleaseBuffer(written < needed ? static_cast<int>(written) : 0);
    return full;
}

/// The file of a picture that a page names, if it lies in the page's folder or below it: the source is a relative
/// path, and stays below the folder once its dots are resolved. Any other source could name any file of the
/// machine, a device, or a share of the network that would be opened with the user's credentials, and nobody is
/// asked about a page's pictures.
std::optional<CString> PictureFile(const CString& pagePath, const CString& source)
{
    if (source.IsEmpty() || source.Find(L':') >= 0 || source[0] == L'/' || source[0] == L'\\')
        return std::nullopt;
    const CString page = FullPath(pagePath);
    const CString folder = page.Left(page.ReverseFind(L'\\') + 1);
    const CString path = FullPath(folder + PathOf(source));
    if (folder.IsEmpty() || path.GetLength() <= folder.GetLength() ||
        path.Left(folder.GetLength()).CompareNoCase(folder) != 0)
        return std::nullopt;
    for (int at = folder.GetLength(); at < path.GetLength();)
    {
        const int backslash = path.Find(L'\\', at);
        const int end = backslash < 0 ? path.GetLength() : backslash;
        if (IsDeviceName(path.Mid(at, end - at)))
            return std::nullopt;
        at = end + 1;
    }
    return path;
}

CSize TextSize(HDC dc, const CString& text)
{
    CSize size;
    ::GetTextExtentPoint32W(dc, text, text.GetLength(), &size);
    return size;
}

/// The items whose rectangles meet the band from `top` to `bottom`, or lie above it by no more than the height of
/// the tallest: the items were laid out from the top down, so their tops never decrease.
template <class Item, class RectOf>
std::span<const Item> ItemsNear(const std::vector<Item>& items, RectOf rectOf, int top, int bottom, int tallest)
{
    const auto topOf = [&](const Item& item) { return std::invoke(rectOf, item).top; };
    const auto first = std::ranges::lower_bound(items, top - tallest, {}, topOf);
    const auto last = std::ranges::lower_bound(first, items.end(), bottom, {}, topOf);
    return {first, last};
}

/// The end of the word that starts at `at`, with the spaces before it.
int WordEnd(const CString& text, int at)
{
    int end = at;
    while (end < text.GetLength() && text[end] == L' ')
        ++end;
    while (end < text.GetLength() && text[end] != L' ')
        ++end;
    return end;
}

/// The page's text: UTF-8, or UTF-16 with its byte-order mark.
bool ReadPage(const CString& path, CString& text)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    std::vector<char> bytes(kLargestPage);
    bytes.resize(file.Read(bytes.data(), kLargestPage));
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE)
    {
        text = CString(reinterpret_cast<const wchar_t*>(bytes.data() + 2), static_cast<int>((bytes.size() - 2) / 2));
        return true;
    }
    const size_t start = bytes.size() >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF' ? 3 : 0;
    text = CString::FromUtf8(std::string_view(bytes.data() + start, bytes.size() - start));
    return true;
}
} // namespace

/// A word or a run of words on one line, or a list's bullet. Its text lies in the document or in the view's own runs,
/// which outlive the layout.
struct CHtmlPageView::SPiece
{
    CRect rect;
    std::wstring_view text;
    CFont* font;
    bool link;
};

struct CHtmlPageView::SPicture
{
    CRect rect;
    std::unique_ptr<Gdiplus::Bitmap> bitmap;
};

/// A font of the page, and the height of its lines.
struct CHtmlPageView::SFont
{
    int key;
    std::unique_ptr<CFont> font;
    int lineHeight;
};

/// Where a block's next word goes: lines from `left` to `right`, each as high as its highest word.
struct CHtmlPageView::SFlow
{
    int left;
    int right;
    int y;
    int x = left;
    int lineHeight = 0;

    void NewLine()
    {
        y += lineHeight;
        x = left;
        lineHeight = 0;
    }
};

BEGIN_MESSAGE_MAP(CHtmlPageView, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CHtmlPageView::CHtmlPageView() = default;
CHtmlPageView::~CHtmlPageView() = default;

BOOL CHtmlPageView::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, rect,
                          parent, id);
}

CString CHtmlPageView::Resolve(const CString& link) const
{
    if (IsAbsolute(link) || m_location.IsEmpty())
        return link;
    const CString folder = PathOf(m_location);
    return folder.Left(folder.ReverseFind(L'\\') + 1) + link;
}

bool CHtmlPageView::Navigate(const CString& url)
{
    const CString target = Resolve(url);
    if (onBeforeNavigate && onBeforeNavigate(target))
        return false;
    CString text;
    if (!ReadPage(PathOf(target), text))
    {
        if (m_location.IsEmpty())
            ShowUnreadable(target);
        return false;
    }
    m_location = target;
    m_document = SHtmlDocument::Parse(text);
    m_pictures.clear();
    AfxStartGdiPlus();
    for (const SHtmlDocument::SBlock& block : m_document.blocks)
    {
        if (block.kind != EBlock::Picture)
            continue;
        const std::optional<CString> file = PictureFile(PathOf(target), block.source);
        m_pictures.push_back({CRect(), file ? AfxLoadPictureFile(*file) : nullptr});
    }
    m_scroll = 0;
    Layout();
    if (onNavigateComplete)
        onNavigateComplete(target);
    return true;
}

void CHtmlPageView::ShowUnreadable(const CString& url)
{
    CString shown = url;
    shown.Replace(L"&", L"&amp;");
    shown.Replace(L"<", L"&lt;");
    shown.Replace(L">", L"&gt;");
    m_document = SHtmlDocument::Parse(CString::Formatted(kUnreadablePage, shown.GetString()));
    m_pictures.clear();
    m_scroll = 0;
    Layout();
}

CHtmlPageView::SFont& CHtmlPageView::FontFor(CDC& dc, EBlock kind, bool bold, bool italic, bool link)
{
    const int key = static_cast<int>(kind) * 8 + (bold ? 1 : 0) + (italic ? 2 : 0) + (link ? 4 : 0);
    const auto found = std::ranges::find(m_fonts, key, &SFont::key);
    if (found != m_fonts.end())
        return *found;
    LOGFONT description{};
    const CWnd* parent = GetParent();
    const CFont* base = parent ? parent->GetFont() : nullptr;
    if (!base || !base->GetLogFont(&description))
        ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    const SBlockStyle style = StyleOf(kind);
    description.lfHeight = description.lfHeight * style.sizePercent / 100;
    description.lfWeight = bold ? FW_BOLD : style.weight;
    description.lfItalic = italic;
    description.lfUnderline = link;
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirect(&description);
    const CSelection selected = dc.SelectObject(font.get());
    TEXTMETRIC metrics{};
    ::GetTextMetricsW(dc, &metrics);
    m_fonts.push_back({key, std::move(font), metrics.tmHeight});
    return m_fonts.back();
}

int CHtmlPageView::Scaled(int size) const
{
    return ::MulDiv(size, m_dpi, USER_DEFAULT_SCREEN_DPI);
}

void CHtmlPageView::Layout()
{
    m_pieces.clear();
    m_ownRuns.clear();
    m_links.clear();
    m_tallestPiece = 0;
    m_tallestPicture = 0;
    CClientDC dc(this);
    m_dpi = dc.GetDeviceCaps(LOGPIXELSY);
    m_laidOutWidth = GetClientRect().Width();
    const int margin = Scaled(kMargin);
    const int width = std::max(1, m_laidOutWidth - 2 * margin);
    int y = margin;
    size_t picture = 0;
    for (const SHtmlDocument::SBlock& block : m_document.blocks)
    {
        if (block.kind == EBlock::Picture)
            LayOutPicture(dc, block, picture < m_pictures.size() ? &m_pictures[picture++] : nullptr, y, width);
        else
            LayOutText(dc, block, block.runs, y, width);
    }
    m_contentHeight = y + margin;
    UpdateScrollBar();
    Invalidate(FALSE);
}

void CHtmlPageView::LayOutPicture(CDC& dc, const SHtmlDocument::SBlock& block, SPicture* shown, int& y, int width)
{
    if (shown)
        shown->rect = CRect(CPoint(Scaled(kMargin), y), CSize());
    if (!shown || !shown->bitmap)
    {
        // A picture that cannot be shown gives its text instead.
        m_ownRuns.push_back({block.alternative, false, true, block.runs.empty() ? CString() : block.runs[0].link});
        LayOutText(dc, block, std::span(&m_ownRuns.back(), 1), y, width);
        return;
    }
    // Pictures keep their size, or shrink to the width.
    const int w = static_cast<int>(shown->bitmap->GetWidth());
    const int h = static_cast<int>(shown->bitmap->GetHeight());
    const int drawnWidth = std::min(w, width);
    const int drawnHeight = w ? h * drawnWidth / w : 0;
    shown->rect = CRect(CPoint(Scaled(kMargin), y), CSize(drawnWidth, drawnHeight));
    m_tallestPicture = std::max(m_tallestPicture, drawnHeight);
    if (!block.runs.empty())
        m_links.push_back({shown->rect, Resolve(block.runs.front().link)});
    y += drawnHeight + Scaled(kLineStep);
}

void CHtmlPageView::LayOutText(CDC& dc, const SHtmlDocument::SBlock& block, std::span<const SHtmlDocument::SRun> runs,
                               int& y, int width)
{
    const int margin = Scaled(kMargin);
    const bool listItem = block.kind == EBlock::ListItem;
    SFlow flow{.left = margin + (listItem ? Scaled(kListIndent) : 0), .right = margin + width, .y = y};
    if (listItem)
        AddListMark(dc, block, CPoint(flow.left, flow.y));
    flow.y += FontFor(dc, block.kind, false, false, false).lineHeight * StyleOf(block.kind).spaceBeforePercent / 100;
    for (const SHtmlDocument::SRun& run : runs)
        FlowRun(dc, block.kind, run, flow);
    if (flow.lineHeight == 0)
        flow.lineHeight = Scaled(kLineStep);
    const int lastLine = flow.lineHeight;
    flow.NewLine();
    y = flow.y + lastLine * StyleOf(block.kind).spaceAfterPercent / 100;
}

void CHtmlPageView::AddListMark(CDC& dc, const SHtmlDocument::SBlock& item, CPoint textStart)
{
    SFont& font = FontFor(dc, item.kind, false, false, false);
    const CSelection selected = dc.SelectObject(font.font.get());
    m_ownRuns.push_back({item.number ? CString::Formatted(L"%d.", item.number) : CString(L"\x2022"), false, false, {}});
    const CString& mark = m_ownRuns.back().text;
    const CSize size = TextSize(dc, mark);
    const CPoint at(textStart.x - size.cx - Scaled(kBulletGap) / 2, textStart.y);
    m_pieces.push_back({CRect(at, size), mark.View(), font.font.get(), false});
    m_tallestPiece = std::max(m_tallestPiece, static_cast<int>(size.cy));
}

void CHtmlPageView::FlowRun(CDC& dc, EBlock kind, const SHtmlDocument::SRun& run, SFlow& flow)
{
    const CString link = run.link.IsEmpty() ? CString() : Resolve(run.link);
    SFont& font = FontFor(dc, kind, run.bold, run.italic, !link.IsEmpty());
    const CSelection selected = dc.SelectObject(font.font.get());
    // The run is measured once, to the end of each of its characters, and each word's width follows from that.
    const CString& text = run.text;
    const int length = text.GetLength();
    std::vector<INT> extents(static_cast<size_t>(length));
    INT measured = 0;
    CSize size;
    ::GetTextExtentExPointW(dc, text, length, INT_MAX, &measured, extents.data(), &size);
    const auto extentTo = [&](int end) { return end > 0 ? extents[static_cast<size_t>(end - 1)] : 0; };
    const auto widthOf = [&](int first, int end) { return extentTo(end) - extentTo(first); };
    // Word by word, each with the spaces before it but at the start of a line, so that a line breaks only between
    // words.
    for (int at = 0, end = 0; at < length; at = end)
    {
        end = WordEnd(text, at);
        int first = at;
        const auto skipSpaces = [&] {
            while (first < end && text[first] == L' ')
                ++first;
        };
        if (flow.x == flow.left)
            skipSpaces();
        if (flow.x + widthOf(first, end) > flow.right && flow.x > flow.left)
        {
            flow.lineHeight = std::max(flow.lineHeight, font.lineHeight);
            flow.NewLine();
            skipSpaces();
        }
        // Wider than a line, a word goes on where each line ends: the view has no room beside it.
        while (flow.x + widthOf(first, end) > flow.right && end - first > 1)
        {
            const int room = std::max(1, flow.right - flow.x);
            const auto past = std::upper_bound(extents.begin() + first, extents.begin() + end, extentTo(first) + room);
            const int stop = std::max(first + 1, static_cast<int>(past - extents.begin()));
            Place(text.View().substr(first, stop - first), widthOf(first, stop), font, link, flow);
            first = stop;
            flow.NewLine();
        }
        Place(text.View().substr(first, end - first), widthOf(first, end), font, link, flow);
    }
}

void CHtmlPageView::Place(std::wstring_view text, int width, SFont& font, const CString& link, SFlow& flow)
{
    const CRect rect(CPoint(flow.x, flow.y), CSize(width, font.lineHeight));
    // The words of a run that follow each other on a line make one piece: a long page has far fewer lines than words.
    SPiece* last = m_pieces.empty() ? nullptr : &m_pieces.back();
    if (last && last->rect.top == rect.top && last->rect.right == rect.left && last->font == font.font.get() &&
        last->text.data() + last->text.size() == text.data())
    {
        last->text = std::wstring_view(last->text.data(), last->text.size() + text.size());
        last->rect.right = rect.right;
    }
    else
        m_pieces.push_back({rect, text, font.font.get(), !link.IsEmpty()});
    if (!link.IsEmpty())
        m_links.push_back({rect, link});
    m_tallestPiece = std::max(m_tallestPiece, rect.Height());
    flow.x += width;
    flow.lineHeight = std::max(flow.lineHeight, font.lineHeight);
}

std::vector<CRect> CHtmlPageView::GetPictureRects() const
{
    std::vector<CRect> rects;
    for (const SPicture& picture : m_pictures)
        if (picture.bitmap)
            rects.push_back(picture.rect);
    return rects;
}

void CHtmlPageView::UpdateScrollBar()
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = std::max(0, m_contentHeight - 1);
    info.nPage = static_cast<UINT>(std::max(0, GetClientRect().Height()));
    m_scroll = std::clamp(m_scroll, 0, std::max(0, m_contentHeight - static_cast<int>(info.nPage)));
    info.nPos = m_scroll;
    ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void CHtmlPageView::ScrollTo(int position)
{
    const int page = GetClientRect().Height();
    const int clamped = std::clamp(position, 0, std::max(0, m_contentHeight - page));
    if (clamped == m_scroll)
        return;
    m_scroll = clamped;
    ::SetScrollPos(m_hWnd, SB_VERT, m_scroll, TRUE);
    Invalidate(FALSE);
}

void CHtmlPageView::OnSize(UINT, int cx, int)
{
    if (cx == m_laidOutWidth)
        UpdateScrollBar();
    else
        Layout();
}

void CHtmlPageView::OnVScroll(UINT code, UINT, CWnd*)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(m_hWnd, SB_VERT, &info);
    const int page = static_cast<int>(info.nPage);
    switch (code)
    {
    case SB_LINEUP:
        ScrollTo(m_scroll - Scaled(kLineStep));
        break;
    case SB_LINEDOWN:
        ScrollTo(m_scroll + Scaled(kLineStep));
        break;
    case SB_PAGEUP:
        ScrollTo(m_scroll - page);
        break;
    case SB_PAGEDOWN:
        ScrollTo(m_scroll + page);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollTo(info.nTrackPos);
        break;
    case SB_TOP:
        ScrollTo(0);
        break;
    case SB_BOTTOM:
        ScrollTo(m_contentHeight);
        break;
    default:
        break;
    }
}

BOOL CHtmlPageView::OnMouseWheel(UINT, short delta, CPoint)
{
    ScrollTo(m_scroll - delta * Scaled(kWheelStep) / WHEEL_DELTA);
    return TRUE;
}

const CHtmlPageView::SArea* CHtmlPageView::LinkAt(CPoint client) const
{
    const CPoint content = client + CSize(0, m_scroll);
    const auto nearby = ItemsNear(m_links, &SArea::rect, content.y, content.y + 1, m_tallestPiece + m_tallestPicture);
    const auto found = std::ranges::find_if(nearby, [&](const SArea& area) { return area.rect.PtInRect(content); });
    return found == nearby.end() ? nullptr : &*found;
}

BOOL CHtmlPageView::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (hitTest == HTCLIENT && LinkAt(cursor))
    {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return CWnd::OnSetCursor(window, hitTest, message);
}

void CHtmlPageView::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    const SArea* link = LinkAt(point);
    m_pressedLink = link ? link->link : CString();
}

void CHtmlPageView::OnLButtonUp(UINT, CPoint point)
{
    const SArea* link = LinkAt(point);
    const CString pressed = std::exchange(m_pressedLink, CString());
    if (link && link->link == pressed)
        Navigate(pressed);
}

void CHtmlPageView::OnKeyDown(UINT key, UINT, UINT)
{
    const int page = GetClientRect().Height();
    const int line = Scaled(kLineStep);
    switch (key)
    {
    case VK_UP:
        ScrollTo(m_scroll - line);
        break;
    case VK_DOWN:
        ScrollTo(m_scroll + line);
        break;
    case VK_PRIOR:
        ScrollTo(m_scroll - page);
        break;
    case VK_NEXT:
    case VK_SPACE:
        ScrollTo(m_scroll + page);
        break;
    case VK_HOME:
        ScrollTo(0);
        break;
    case VK_END:
        ScrollTo(m_contentHeight);
        break;
    default:
        Default();
        break;
    }
}

void CHtmlPageView::OnPaint()
{
    CPaintDC paint(this);
    CMemDC buffer(paint, this);
    CDC& dc = buffer.GetDC();
    const CRect band = paint.GetClipBox();
    dc.FillSolidRect(band, ::GetSysColor(COLOR_WINDOW));
    const CSize offset(0, -m_scroll);
    const int top = band.top + m_scroll;
    const int bottom = band.bottom + m_scroll;
    // Only what meets the band: a long page has far more lines than a screen.
    dc.SetBkMode(TRANSPARENT);
    for (const SPiece& piece : ItemsNear(m_pieces, &SPiece::rect, top, bottom, m_tallestPiece))
    {
        const CSelection font = dc.SelectObject(piece.font);
        dc.SetTextColor(piece.link ? kLinkColour : ::GetSysColor(COLOR_WINDOWTEXT));
        CRect rect = piece.rect + offset;
        ::DrawTextW(dc, piece.text.data(), static_cast<int>(piece.text.size()), &rect,
                    DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    const std::span<const SPicture> pictures = ItemsNear(m_pictures, &SPicture::rect, top, bottom, m_tallestPicture);
    if (std::ranges::any_of(pictures, [](const SPicture& p) { return p.bitmap != nullptr; }))
    {
        CGraphics graphics(dc);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        for (const SPicture& picture : pictures)
        {
            if (picture.bitmap)
                graphics.DrawImage(picture.bitmap.get(), ToGdiPlus(picture.rect + offset));
        }
    }
}
