#include "framework/html/HtmlPageView.h"

#include "framework/DeviceContext.h"
#include "framework/File.h"
#include "framework/GdiPlus.h"
#include "framework/MessageMap.h"

#include <algorithm>
#include <cwctype>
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

int Scaled(HWND window, int size)
{
    const HDC dc = ::GetDC(window);
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(window, dc);
    return ::MulDiv(size, dpi, 96);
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

/// The height of a line in the font selected into the device context.
int LineHeightIn(HDC dc)
{
    TEXTMETRIC metrics{};
    ::GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}

CSize TextSize(HDC dc, const CString& text)
{
    CSize size;
    ::GetTextExtentPoint32W(dc, text, text.GetLength(), &size);
    return size;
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

/// A word or a run of words on one line, or a list's bullet.
struct CHtmlPageView::SPiece
{
    CRect rect;
    CString text;
    CFont* font;
    bool link;
};

struct CHtmlPageView::SPicture
{
    CRect rect;
    std::unique_ptr<Gdiplus::Bitmap> bitmap;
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
    const CString folder = PathOf(target).Left(PathOf(target).ReverseFind(L'\\') + 1);
    AfxStartGdiPlus();
    for (const SHtmlDocument::SBlock& block : m_document.blocks)
    {
        if (block.kind != EBlock::Picture)
            continue;
        const CString source = IsAbsolute(block.source) ? PathOf(block.source) : folder + PathOf(block.source);
        m_pictures.push_back({CRect(), AfxLoadPictureFile(source)});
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

CFont& CHtmlPageView::FontFor(EBlock kind, bool bold, bool italic, bool link)
{
    const int key = static_cast<int>(kind) * 8 + (bold ? 1 : 0) + (italic ? 2 : 0) + (link ? 4 : 0);
    const auto found = std::ranges::find(m_fonts, key, &decltype(m_fonts)::value_type::first);
    if (found != m_fonts.end())
        return *found->second;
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
    m_fonts.emplace_back(key, std::move(font));
    return *m_fonts.back().second;
}

void CHtmlPageView::Layout()
{
    m_pieces.clear();
    m_links.clear();
    const int margin = Scaled(m_hWnd, kMargin);
    const int width = std::max(1, GetClientRect().Width() - 2 * margin);
    int y = margin;
    size_t picture = 0;
    for (const SHtmlDocument::SBlock& block : m_document.blocks)
    {
        if (block.kind == EBlock::Picture)
            LayOutPicture(block, picture < m_pictures.size() ? &m_pictures[picture++] : nullptr, y, width);
        else
            LayOutText(block, y, width);
    }
    m_contentHeight = y + margin;
    UpdateScrollBar();
    Invalidate(FALSE);
}

void CHtmlPageView::LayOutPicture(const SHtmlDocument::SBlock& block, SPicture* shown, int& y, int width)
{
    if (!shown || !shown->bitmap)
    {
        // A picture that cannot be shown gives its text instead.
        SHtmlDocument::SBlock text;
        text.runs.push_back({block.alternative, false, true, block.runs.empty() ? CString() : block.runs[0].link});
        LayOutText(text, y, width);
        return;
    }
    // Pictures keep their size, or shrink to the width.
    const int w = static_cast<int>(shown->bitmap->GetWidth());
    const int h = static_cast<int>(shown->bitmap->GetHeight());
    const int drawnWidth = std::min(w, width);
    const int drawnHeight = w ? h * drawnWidth / w : 0;
    shown->rect = CRect(CPoint(Scaled(m_hWnd, kMargin), y), CSize(drawnWidth, drawnHeight));
    if (!block.runs.empty())
        m_links.push_back({shown->rect, Resolve(block.runs.front().link)});
    y += drawnHeight + Scaled(m_hWnd, kLineStep);
}

void CHtmlPageView::LayOutText(const SHtmlDocument::SBlock& block, int& y, int width)
{
    CClientDC dc(this);
    const int margin = Scaled(m_hWnd, kMargin);
    const bool listItem = block.kind == EBlock::ListItem;
    SFlow flow{.left = margin + (listItem ? Scaled(m_hWnd, kListIndent) : 0), .right = margin + width, .y = y};
    if (listItem)
        AddListMark(dc, block, CPoint(flow.left, flow.y));
    {
        const CSelection selected = dc.SelectObject(&FontFor(block.kind, false, false, false));
        flow.y += LineHeightIn(dc) * StyleOf(block.kind).spaceBeforePercent / 100;
    }
    for (const SHtmlDocument::SRun& run : block.runs)
        FlowRun(dc, block.kind, run, flow);
    if (flow.lineHeight == 0)
        flow.lineHeight = Scaled(m_hWnd, kLineStep);
    const int lastLine = flow.lineHeight;
    flow.NewLine();
    y = flow.y + lastLine * StyleOf(block.kind).spaceAfterPercent / 100;
}

void CHtmlPageView::AddListMark(CDC& dc, const SHtmlDocument::SBlock& item, CPoint textStart)
{
    CFont& font = FontFor(item.kind, false, false, false);
    const CSelection selected = dc.SelectObject(&font);
    const CString mark = item.number ? CString::Formatted(L"%d.", item.number) : CString(L"\x2022");
    const CSize size = TextSize(dc, mark);
    const CPoint at(textStart.x - size.cx - Scaled(m_hWnd, kBulletGap) / 2, textStart.y);
    m_pieces.push_back({CRect(at, size), mark, &font, false});
}

void CHtmlPageView::FlowRun(CDC& dc, EBlock kind, const SHtmlDocument::SRun& run, SFlow& flow)
{
    const bool link = !run.link.IsEmpty();
    CFont& font = FontFor(kind, run.bold, run.italic, link);
    const CSelection selected = dc.SelectObject(&font);
    const int height = LineHeightIn(dc);
    // Word by word, each with the space before it, so that a line breaks only between words.
    for (int at = 0, end = 0; at < run.text.GetLength(); at = end)
    {
        end = WordEnd(run.text, at);
        CString word = run.text.Mid(at, end - at);
        if (flow.x == flow.left)
            word.TrimLeft();
        CSize size = TextSize(dc, word);
        if (flow.x + size.cx > flow.right && flow.x > flow.left)
        {
            flow.lineHeight = std::max(flow.lineHeight, height);
            flow.NewLine();
            word.TrimLeft();
            size = TextSize(dc, word);
        }
        const CRect rect(CPoint(flow.x, flow.y), CSize(size.cx, height));
        m_pieces.push_back({rect, word, &font, link});
        if (link)
            m_links.push_back({rect, Resolve(run.link)});
        flow.x += size.cx;
        flow.lineHeight = std::max(flow.lineHeight, height);
    }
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

void CHtmlPageView::OnSize(UINT, int, int)
{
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
        ScrollTo(m_scroll - Scaled(m_hWnd, kLineStep));
        break;
    case SB_LINEDOWN:
        ScrollTo(m_scroll + Scaled(m_hWnd, kLineStep));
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
    ScrollTo(m_scroll - delta * Scaled(m_hWnd, kWheelStep) / WHEEL_DELTA);
    return TRUE;
}

const CHtmlPageView::SArea* CHtmlPageView::LinkAt(CPoint client) const
{
    const CPoint content = client + CSize(0, m_scroll);
    const auto found = std::ranges::find_if(m_links, [&](const SArea& area) { return area.rect.PtInRect(content); });
    return found == m_links.end() ? nullptr : &*found;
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
    const int line = Scaled(m_hWnd, kLineStep);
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
    dc.FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_WINDOW));
    const CSize offset(0, -m_scroll);
    dc.SetBkMode(TRANSPARENT);
    for (const SPiece& piece : m_pieces)
    {
        const CSelection font = dc.SelectObject(piece.font);
        dc.SetTextColor(piece.link ? kLinkColour : ::GetSysColor(COLOR_WINDOWTEXT));
        CRect rect = piece.rect + offset;
        dc.DrawText(piece.text, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    if (std::ranges::any_of(m_pictures, [](const SPicture& p) { return p.bitmap != nullptr; }))
    {
        CGraphics graphics(dc);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        for (const SPicture& picture : m_pictures)
        {
            if (picture.bitmap)
                graphics.DrawImage(picture.bitmap.get(), ToGdiPlus(picture.rect + offset));
        }
    }
}
