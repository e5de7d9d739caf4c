/*
 * Paints the command panel's pieces with GDI into the bitmap of an image that the caller passes
 * in. Each piece that reports a rectangle works it out from the given top, left and width before
 * it looks at the measure flag, so a measuring pass and a drawing pass agree. Tabs are painted
 * from the image's own corner and then cut to a region, while buttons and separators are painted
 * at the rectangle itself. No state is kept between calls but the two fonts.
 */
#include "xui/PanelSkin.h"

#include "framework/DeviceContext.h"
#include "framework/Gdi.h"
#include "xui/CachedImage.h"
#include "xui/Metrics.h"

#include <array>

namespace
{
constexpr COLORREF kInk = RGB(0x3B, 0x43, 0x50);
constexpr COLORREF kAccent = RGB(0x2F, 0x6F, 0xD0);
constexpr COLORREF kTint = RGB(0xDC, 0xE9, 0xFB);
constexpr COLORREF kBorder = RGB(0xB4, 0xBA, 0xC4);
constexpr COLORREF kFace = RGB(0xF5, 0xF5, 0xF5);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kGreyText = RGB(0x8A, 0x90, 0x9A);
constexpr COLORREF kSubtitle = RGB(0x5E, 0x66, 0x73);

constexpr int kPanelWidth = 220;
/// A tab's body; the next tab covers its last kTabOverlap rows, so its texts stand above them.
constexpr int kTabBody = 52;
constexpr int kTabTitleHeight = 18;
constexpr int kTabEarWidth = 70;
constexpr int kPageButtonHeight = 28;
constexpr int kSeparatorHeight = 24;
constexpr int kIconButtonSide = 20;
constexpr int kMsgCenterTabBody = 26;
/// The message centre's tab has its archive button and important-message icon left of its title, at fixed places.
constexpr int kMsgCenterTitleIndent = 46;
constexpr int kMsgCenterTitleHeight = 30;
constexpr int kTextIndent = 28;
constexpr int kIconIndent = 6;
constexpr int kArrowSide = 8;

/// The two faces of the panel's text, made once.
const CFont& PanelFont(bool bold)
{
    // Built on first use and kept, so the size holds the scale of that moment; index 0 is normal,
    // 1 is bold.
    static const std::array<CFont, 2> fonts = [] {
        std::array<CFont, 2> made;
        for (int i = 0; i < 2; ++i)
        {
            LOGFONT description{};
            // A negative height asks for the height of the characters, without the internal
            // leading of the cell: -12 at 96 dpi.
            description.lfHeight = -XUIScale(12);
            description.lfWeight = i ? FW_BOLD : FW_NORMAL;
            description.lfQuality = CLEARTYPE_QUALITY;
            wcsncpy_s(description.lfFaceName, GetFontNameXUI(), _TRUNCATE);
            made[i].CreateFontIndirect(&description);
        }
        return made;
    }();
    return fonts[bold ? 1 : 0];
}

void DrawLabel(CDC& dc, const wchar_t* text, CRect rect, COLORREF colour, bool bold, UINT format = 0)
{
    if (!text || !*text)
        return;
    const auto font = dc.SelectObject(&PanelFont(bold));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter; a text too
    // long for its rectangle ends in dots.
    dc.DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | format);
}

/// A small triangle that points right, or down when open.
void DrawOpenArrow(CDC& dc, CPoint at, bool open, COLORREF colour)
{
    const int s = XUIScale(kArrowSide);
    // With a side of 8 at (0, 0), the open arrow has corners (0, 0), (8, 0) and (4, 4), the shut
    // one (0, 0), (0, 8) and (4, 4).
    const std::array<CPoint, 3> corners =
        open ? std::array<CPoint, 3>{CPoint(at.x, at.y), CPoint(at.x + s, at.y), CPoint(at.x + s / 2, at.y + s / 2)}
             : std::array<CPoint, 3>{CPoint(at.x, at.y), CPoint(at.x, at.y + s), CPoint(at.x + s / 2, at.y + s / 2)};
    CBrush brush(colour);
    const auto selected = dc.SelectObject(brush.GetSafeHandle());
    // The polygon is filled only; a pen would add an outline and make the arrow larger.
    const auto pen = dc.SelectStockObject(NULL_PEN);
    dc.Polygon(corners);
}

CRect Sized(CRect rect, int height)
{
    rect.bottom = rect.top + height;
    return rect;
}
} // namespace

int CXUIPanelSkin::GetCommandPanelWidth()
{
    return XUIScale(kPanelWidth);
}

void CXUIPanelSkin::DrawCommandPanelBackground(CPoint, CXCachedImage* image, CRect outer, CRect inner, bool measure)
{
    if (measure || !image || image->IsEmpty())
        return;
    CBitmapDC dc(image->GetBitmap());
    dc.FillSolidRect(outer, kFace);
    // The inner part is painted over the face; when it equals the outer one or is empty, the whole
    // stays in the face colour.
    if (inner != outer && !inner.IsRectEmpty())
        dc.FillSolidRect(inner, kWhite);
}

void CXUIPanelSkin::DrawMessageCenterFrame(CXCachedImage* image, CRect window, CRect client, bool)
{
    if (!image || image->IsEmpty())
        return;
    CBitmapDC dc(image->GetBitmap());
    dc.FillSolidRect(window, kFace);
    CRect line = client;
    // The line runs one pixel outside the client area, so it takes none of the client's own
    // pixels.
    line.InflateRect(1, 1);
    dc.Draw3dRect(line, kBorder, kBorder);
}

CRect CXUIPanelSkin::DrawMessageCenterTab(CXCachedImage* image, CRect rect, const wchar_t* title, bool, bool measure)
{
    // Only the body is scaled; the overlap is 18 pixels at every dpi. At 96 dpi this is 18 + 26 =
    // 44 rows.
    const CRect taken = Sized(rect, kTabOverlap + XUIScale(kMsgCenterTabBody));
    if (measure || !image || image->IsEmpty())
        return taken;
    // The last entry of the stack covers the tab before it whole: its buttons stand in its top rows.
    CBitmapDC dc(image->GetBitmap());
    // Drawing starts at the image's corner, while the returned rectangle stays at the caller's
    // place.
    const CRect body(0, 0, taken.Width(), taken.Height());
    dc.FillSolidRect(body, kFace);
    dc.FillSolidRect(CRect(body.left, body.top, body.right, body.top + 1), kBorder);
    DrawLabel(dc, title,
              CRect(body.left + kMsgCenterTitleIndent, body.top, body.right - kMsgCenterTitleIndent / 2,
                    body.top + kMsgCenterTitleHeight),
              kInk, /*bold=*/true);
    CRgn shape;
    shape.Attach(::CreateRectRgnIndirect(&body));
    image->KeepOnly(shape);
    return taken;
}

CRect CXUIPanelSkin::DrawOutlookTab(CXCachedImage* image, CXToolbarImage* icon, CXToolbarImage*, CRect rect,
                                    const wchar_t* title, const wchar_t* subtitle, bool hot, bool measure,
                                    bool withHelpButton)
{
    const CRect taken = Sized(rect, kTabOverlap + XUIScale(kTabBody));
    if (measure || !image || image->IsEmpty())
        return taken;
    // The picture starts at the tab's top-left corner. Its top reaches over the tab before it, which shows through
    // beside the ear.
    CBitmapDC dc(image->GetBitmap());
    const int width = taken.Width();
    const int ear = std::min(XUIScale(kTabEarWidth), width);
    const COLORREF face = hot ? kTint : kFace;
    // Runs clockwise from the bottom-left. With an ear of 70 the top edge goes from x 4 to 60,
    // slopes down to (78, 18) and goes on at row 18 to the right edge; the area above that row and
    // right of the slope is outside.
    const std::array<CPoint, 7> outline{CPoint(0, taken.Height()),
                                        CPoint(0, 4),
                                        CPoint(4, 0),
                                        CPoint(ear - 10, 0),
                                        CPoint(ear + 8, kTabOverlap),
                                        CPoint(width, kTabOverlap),
                                        CPoint(width, taken.Height())};
    CRgn shape;
    shape.CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), WINDING);
    {
        CBrush fill(face);
        // Fills the whole rectangle, corners included; what lies outside the outline is dropped by
        // KeepOnly at the end, which therefore must follow all drawing.
        dc.FillRect(CRect(0, 0, width, taken.Height()), fill);
        CBrush border(hot ? kAccent : kBorder);
        ::FrameRgn(dc, shape, border, 1, 1);
    }
    if (hot)
        dc.FillSolidRect(CRect(1, kTabOverlap + 1, 4, taken.Height()), kAccent);
    if (icon)
        icon->Draw16Image(&dc, XUIScale(kIconIndent), kTabOverlap + XUIScale(4));
    const int textRight = width - (withHelpButton ? 34 : 6);
    const int left = XUIScale(kTextIndent);
    // Texts start below the overlap: at 96 dpi the title takes rows 21 to 39 and the subtitle
    // begins at 39.
    const int titleTop = kTabOverlap + XUIScale(3);
    const int titleBottom = titleTop + XUIScale(kTabTitleHeight);
    DrawLabel(dc, title, CRect(left, titleTop, textRight, titleBottom), hot ? kAccent : kInk, /*bold=*/true);
    DrawLabel(dc, subtitle, CRect(left, titleBottom, textRight, titleBottom + XUIScale(kTabTitleHeight) - 2), kSubtitle,
              false);
    image->KeepOnly(shape);
    return taken;
}

CRect CXUIPanelSkin::DrawPageButton(CXCachedImage* image, CRect rect, CXToolbarImage* icon, CXToolbarImage* rightIcon,
                                    const wchar_t* title, bool highlighted, bool enabled, bool measure)
{
    const CRect taken = Sized(rect, XUIScale(kPageButtonHeight));
    if (measure || !image || image->IsEmpty())
        return taken;
    CBitmapDC dc(image->GetBitmap());
    // A disabled button is not shown highlighted. A plain one paints no background, so what the
    // image holds already shows through.
    if (highlighted && enabled)
    {
        dc.FillSolidRect(taken, kTint);
        dc.Draw3dRect(taken, kAccent, kAccent);
    }
    // At 96 dpi the box is 20 wide, from 2 to 22, so the 16-pixel icon starts 4 pixels from the
    // left.
    if (icon)
        icon->Draw16Image(
            &dc, CRect(taken.left + XUIScale(kIconIndent) - 4, taken.top, taken.left + XUIScale(22), taken.bottom),
            !enabled);
    if (rightIcon)
        rightIcon->Draw16Image(&dc, CRect(taken.right - XUIScale(24), taken.top, taken.right - 4, taken.bottom),
                               !enabled);
    DrawLabel(dc, title, CRect(taken.left + XUIScale(kTextIndent), taken.top, taken.right - XUIScale(26), taken.bottom),
              enabled ? kInk : kGreyText, false);
    return taken;
}

CRect CXUIPanelSkin::DrawIconButton(CXCachedImage* image, CRect rect, CXToolbarImage* icon, bool highlighted,
                                    bool enabled, bool measure)
{
    // This height is 20 pixels at every dpi; the width stays the caller's.
    const CRect taken = Sized(rect, kIconButtonSide);
    if (measure || !image || image->IsEmpty())
        return taken;
    CBitmapDC dc(image->GetBitmap());
    if (highlighted)
        dc.Draw3dRect(taken, kAccent, kAccent);
    if (icon)
        icon->Draw16Image(&dc, taken, !enabled);
    return taken;
}

CRect CXUIPanelSkin::DrawSeparator(CXCachedImage* image, CRect rect, const wchar_t* title, bool open, bool measure)
{
    const CRect taken = Sized(rect, XUIScale(kSeparatorHeight));
    if (measure || !image || image->IsEmpty())
        return taken;
    CBitmapDC dc(image->GetBitmap());
    dc.FillSolidRect(CRect(taken.left, taken.bottom - 1, taken.right, taken.bottom), kBorder);
    // The arrow starts 3 scaled pixels above the middle: row 9 of 24 at 96 dpi.
    DrawOpenArrow(dc, CPoint(taken.left + XUIScale(kIconIndent) + 2, taken.CenterPoint().y - XUIScale(3)), open,
                  kAccent);
    DrawLabel(dc, title, CRect(taken.left + XUIScale(kTextIndent) - 6, taken.top, taken.right - 4, taken.bottom), kInk,
              /*bold=*/true);
    return taken;
}
