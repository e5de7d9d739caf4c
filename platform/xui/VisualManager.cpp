/*
 * Draws the skin's bars, buttons, dividers, rebars and captions, and knows which windows are
 * skinned. SkinWindow subclasses a window and leaves a property on it; the subclass procedure then
 * recolours the dialog, its labels and its buttons, and IsWindowSkinned looks for the property up
 * the parent chain, which the rebar methods check before they act. One manager, made on first use,
 * serves both GetInstance methods and owns the brushes it hands out. Most methods paint into the
 * caller's device context, but DrawCaption and DrawCaptionButton paint into an image, the caption
 * first because it fills the whole window rectangle.
 */
#include "xui/VisualManager.h"

#include "framework/DeviceContext.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"
#include "xui/CachedImage.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMFCVisualManager, CObject)

void CMFCVisualManager::OnDrawCaptionButton(CDC* dc, CRect rect, UINT command, bool pressed, bool highlighted)
{
    UINT state = command == SC_CLOSE ? DFCS_CAPTIONCLOSE : DFCS_CAPTIONMIN;
    if (pressed)
        state |= DFCS_PUSHED;
    if (highlighted)
        state |= DFCS_HOT;
    ::DrawFrameControl(*dc, &rect, DFC_CAPTION, state);
}
IMPLEMENT_DYNAMIC(CXUIVisualManager, CMFCVisualManager)

namespace
{
constexpr const wchar_t* kSkinProperty = L"VelaXUI.Skin";
constexpr int kCaptionButtonBorder = 2;
// Keep this odd: the divider counts from -n / 2 to n / 2, so 4 would give five dots as well.
constexpr int kGripDots = 5;
constexpr int kGripDotSize = 2;
constexpr int kShortcutArrowDepth = 4;

// The caption of a window that draws its own frame.
constexpr int kCaptionButtonWidth = 28;
constexpr int kCaptionButtonHeight = 22;
constexpr int kCaptionGlyph = 10;
constexpr int kCaptionTitleIndent = 12;
constexpr int kCaptionTitleSize = 13;
// The caption colours are fixed here and do not come from XUIGetColor, unlike those of the bars
// and buttons.
constexpr COLORREF kCaptionActive = RGB(0x2B, 0x3A, 0x52);
constexpr COLORREF kCaptionInactive = RGB(0x6A, 0x72, 0x80);
constexpr COLORREF kCaptionTitle = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kCaptionInactiveTitle = RGB(0xD8, 0xDC, 0xE2);
constexpr COLORREF kCaptionHot = RGB(0x4A, 0x5C, 0x7A);
constexpr COLORREF kCaptionPressed = RGB(0x1A, 0x24, 0x36);
constexpr COLORREF kCaptionCloseHot = RGB(0xC8, 0x3A, 0x32);
constexpr COLORREF kCaptionClosePressed = RGB(0x96, 0x28, 0x22);
constexpr COLORREF kFrameBorder = RGB(0x1E, 0x28, 0x38);

/// The caption's title face, made once.
const CFont& CaptionFont()
{
    // Scale and face name are read at the first call and stay for the life of the process. The
    // negative height asks for the height of the characters, not of the line cell, and a face name
    // that is too long is cut to fit.
    static const CFont font = [] {
        CFont made;
        LOGFONT description{};
        description.lfHeight = -XUIScale(kCaptionTitleSize);
        description.lfWeight = FW_SEMIBOLD;
        description.lfQuality = CLEARTYPE_QUALITY;
        wcsncpy_s(description.lfFaceName, GetFontNameXUI(), _TRUNCATE);
        made.CreateFontIndirect(&description);
        return made;
    }();
    return font;
}

/// The sign of a caption button, centred in its rectangle: a cross, a box, two boxes or a bar.
void DrawCaptionGlyph(CDC& dc, CRect rect, UINT command, COLORREF colour)
{
    const int side = XUIScale(kCaptionGlyph);
    const CPoint centre = rect.CenterPoint();
    // Adding the side to the left and top edge keeps the full size when it is odd: a side of 15
    // runs from centre - 7 to centre + 8.
    const CRect glyph(centre.x - side / 2, centre.y - side / 2, centre.x - side / 2 + side, centre.y - side / 2 + side);
    const HPEN pen = ::CreatePen(PS_SOLID, std::max(1, XUIScale(1)), colour);
    // Declared before the selection, so that it runs after it when the scope ends; a pen cannot be
    // deleted while it is selected.
    const TScopeExit release([pen] { ::DeleteObject(pen); });
    const auto penSelection = dc.SelectObject(pen);
    // With no brush the boxes are outlines, and the button's colour shows through them.
    const auto brushSelection = dc.SelectStockObject(NULL_BRUSH);
    switch (command)
    {
    case SC_CLOSE:
        dc.MoveTo(glyph.left, glyph.top);
        dc.LineTo(glyph.right, glyph.bottom);
        // LineTo leaves out its end point. In a glyph from 0 to 10 the first stroke covers (0,0)
        // to (9,9), so this one starts at 9 and aims at -1 to cover (9,0) to (0,9).
        dc.MoveTo(glyph.right - 1, glyph.top);
        dc.LineTo(glyph.left - 1, glyph.bottom);
        break;
    case SC_MAXIMIZE:
        dc.Rectangle(glyph);
        break;
    case SC_RESTORE:
    {
        // For a side of 10 the step is 2: the front box spans (0,2) to (8,10), and of the box
        // behind it only the part that sticks out is drawn, from (2,2) up and round to (9,7).
        const int step = side / 4;
        dc.Rectangle(CRect(glyph.left, glyph.top + step, glyph.right - step, glyph.bottom));
        dc.MoveTo(glyph.left + step, glyph.top + step);
        dc.LineTo(glyph.left + step, glyph.top);
        dc.LineTo(glyph.right - 1, glyph.top);
        dc.LineTo(glyph.right - 1, glyph.bottom - step);
        dc.LineTo(glyph.right - step, glyph.bottom - step);
        break;
    }
    default:
        dc.MoveTo(glyph.left, glyph.bottom - 1);
        dc.LineTo(glyph.right, glyph.bottom - 1);
        break;
    }
}

/// Replaces the system's answer to a WM_CTLCOLOR message with the skin's.
LRESULT SkinColours(HDC dc, LRESULT answer)
{
    // A brush other than the system's button face is the window's or the control's own choice, and
    // its colours are left alone too.
    if (answer && reinterpret_cast<HBRUSH>(answer) != ::GetSysColorBrush(COLOR_BTNFACE))
        return answer;
    // Only a default text colour is replaced, so a label that was given, say, red text keeps it on
    // the skin's background.
    const COLORREF text = ::GetTextColor(dc);
    if (text == ::GetSysColor(COLOR_WINDOWTEXT) || text == ::GetSysColor(COLOR_BTNTEXT))
        ::SetTextColor(dc, XUIGetColor(COLOR_BTNTEXT));
    ::SetBkColor(dc, XUIGetColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(CXUIVisualManager::GetInstance()->GetDialogBrush());
}

LRESULT CALLBACK SkinnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR)
{
    // The property and the subclass must go before the message is passed on, as this is the last
    // message that the window gets.
    if (message == WM_NCDESTROY)
    {
        ::RemoveProp(window, kSkinProperty);
        ::RemoveWindowSubclass(window, SkinnedWindowProc, id);
    }
    // The window answers first, because SkinColours has to see the brush it returned and the text
    // colour it left in the device context.
    const LRESULT answer = ::DefSubclassProc(window, message, wParam, lParam);
    const bool asksForColours = message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN;
    return asksForColours ? SkinColours(reinterpret_cast<HDC>(wParam), answer) : answer;
}

/// A splitter's bar, described once for the upright and the lying one.
class CBarPainter
{
public:
    // The state is saved by the member initialiser before the body narrows the clip, so the saved
    // state is the caller's own.
    CBarPainter(CDC& dc, const CRect& bar) : m_dc(dc), m_saved(dc), m_bar(bar) { dc.IntersectClipRect(bar); }

    int Thickness() const { return std::min(m_bar.Width(), m_bar.Height()); }

    /// Fills a block given from the bar's centre, with x across the bar and y along it.
    void Fill(CPoint at, CSize size, COLORREF colour)
    {
        // A square bar counts as upright. In a lying bar x and y change places: a block 1 across
        // and 7 along becomes 7 wide and 1 high.
        const bool upright = m_bar.Height() >= m_bar.Width();
        const CRect block = upright ? CRect(at, size) : CRect(CPoint(at.y, at.x), CSize(size.cy, size.cx));
        m_dc.FillSolidRect(block + m_bar.CenterPoint(), colour);
    }

private:
    CDC& m_dc;
    CSavedDC m_saved;
    CRect m_bar;
};
} // namespace

// The base class hands out the derived manager, so callers that know only the base class get the
// skin's drawing too.
CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    return CXUIVisualManager::GetInstance();
}

// The brushes take their colours once, here, whereas the drawing methods ask XUIGetColor at each
// call.
CXUIVisualManager::CXUIVisualManager() : m_face(XUIGetColor(COLOR_BTNFACE)), m_field(XUIGetColor(COLOR_WINDOW)) {}

CXUIVisualManager* CXUIVisualManager::GetInstance()
{
    static CXUIVisualManager manager;
    return &manager;
}

void CXUIVisualManager::SkinWindow(HWND window, ESkinKind kind)
{
    // Subclassing fails for a window of another thread, and then no property is set either.
    // Skinning a window twice is harmless: the same procedure and id are not installed again. The
    // kind is stored as the property's value and must not be 0, which IsWindowSkinned would read
    // as no property.
    if (!::IsWindow(window) || !::SetWindowSubclass(window, SkinnedWindowProc, 0, 0))
        return;
    ::SetProp(window, kSkinProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(kind)));
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool CXUIVisualManager::IsWindowSkinned(HWND window) const
{
    // GA_PARENT follows parents but not owners, so a popup owned by a skinned window is not
    // skinned through it. A null handle gives false.
    for (; window; window = ::GetAncestor(window, GA_PARENT))
    {
        if (::GetProp(window, kSkinProperty))
            return true;
    }
    return false;
}

CSize CXUIVisualManager::GetCaptionButtonExtraBorder() const
{
    return CSize(XUIScale(kCaptionButtonBorder), XUIScale(kCaptionButtonBorder));
}

COLORREF CXUIVisualManager::GetToolbarButtonTextColor(CMFCToolBarButton*, AFX_BUTTON_STATE)
{
    return XUIGetColor(COLOR_BTNTEXT);
}

void CXUIVisualManager::OnFillBarBackground(CDC* dc, CWnd*, CRect barRect, CRect clip, BOOL)
{
    // An empty clip means the whole bar, which OnEraseReBarBackground relies on.
    dc->FillRect(clip.IsRectEmpty() ? barRect : barRect & clip, m_face);
}

void CXUIVisualManager::OnFillButtonInterior(CDC* dc, CRect rect, AFX_BUTTON_STATE state)
{
    const COLORREF border = XUIGetColor(COLOR_HIGHLIGHT);
    dc->FillSolidRect(rect, XUIGetColor(state == ButtonsIsPressed ? COLOR_SCROLLBAR : COLOR_ACTIVECAPTION));
    dc->Draw3dRect(rect, border, border);
}

void CXUIVisualManager::OnDrawPaneBorder(CDC* dc, CRect rect)
{
    dc->Draw3dRect(rect, XUIGetColor(COLOR_BTNSHADOW), XUIGetColor(COLOR_BTNSHADOW));
}

COLORREF CXUIVisualManager::OnFillMiniFrameCaption(CDC* dc, CRect rect)
{
    // The caller gets back the colour for the text that goes on this band.
    dc->FillSolidRect(rect, XUIGetColor(COLOR_ACTIVECAPTION));
    return XUIGetColor(COLOR_CAPTIONTEXT);
}

void CXUIVisualManager::OnDrawPaneDivider(CDC* dc, CWnd*, CRect rect, BOOL)
{
    CBarPainter bar(*dc, rect);
    dc->FillSolidRect(rect, XUIGetColor(SkinColour::kSplitterBar));
    const int dot = XUIScale(kGripDotSize);
    // Five dots, i from -2 to 2, with gaps as long as a dot. For a dot of 2 they start at -9, -5,
    // -1, 3 and 7 along the bar, which centres the row.
    for (int i = -kGripDots / 2; i <= kGripDots / 2; ++i)
        bar.Fill(CPoint(-dot / 2, 2 * dot * i - dot / 2), CSize(dot, dot), XUIGetColor(COLOR_BTNSHADOW));
}

void CXUIVisualManager::OnDrawSpinButton(CDC* dc, CRect rect, bool pointsUp, AFX_BUTTON_STATE state, bool enabled)
{
    const bool pressed = state == ButtonsIsPressed;
    const int face = pressed ? COLOR_HIGHLIGHT : state == ButtonsIsHighlighted ? COLOR_ACTIVECAPTION : COLOR_BTNFACE;
    // Being disabled decides the arrow's colour even while the button is pressed; the face ignores
    // it.
    const int ink = !enabled ? COLOR_BTNSHADOW : pressed ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
    dc->FillSolidRect(rect, XUIGetColor(face));
    const int depth = std::max(rect.Width() / 4, 1);
    // When the height left over is odd, pointsUp moves the arrow by a pixel: with a height of 11
    // and a depth of 4 it starts at row 4 pointing up and at row 3 pointing down.
    const CPoint corner(rect.CenterPoint().x, rect.top + (rect.Height() - depth + pointsUp) / 2);
    for (int row = 0; row < depth; ++row)
    {
        // Each row is 2 * reach + 1 pixels wide: a depth of 4 gives 1, 3, 5, 7 pointing up and 7,
        // 5, 3, 1 pointing down.
        const int reach = pointsUp ? row : depth - 1 - row;
        dc->FillSolidRect(CRect(-reach, row, reach + 1, row + 1) + corner, XUIGetColor(ink));
    }
}

void CXUIVisualManager::OnDrawSplitterShortcut(CDC* dc, CRect rect, BOOL highlighted, BOOL closed)
{
    CBarPainter bar(*dc, rect);
    dc->FillSolidRect(rect, XUIGetColor(highlighted ? COLOR_HIGHLIGHT : COLOR_SCROLLBAR));
    const COLORREF ink = XUIGetColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    // A thin bar gets a smaller arrow rather than one cut off by the clip.
    const int depth = std::min(XUIScale(kShortcutArrowDepth), bar.Thickness());
    for (int i = 0; i < depth; ++i)
    {
        // The arrow is built in slices across the bar. With a depth of 4 they lie at -2 to 1;
        // closed, their lengths are 1, 3, 5, 7, so the tip points left or up, and open they run
        // the other way.
        const int reach = closed ? i : depth - 1 - i;
        bar.Fill(CPoint(i - (depth + 1) / 2, -reach), CSize(1, 2 * reach + 1), ink);
    }
}

bool CXUIVisualManager::OnEraseReBarBackground(CDC* dc, CWnd* rebar)
{
    if (!IsWindowSkinned(HandleOf(rebar)))
        return false;
    OnFillBarBackground(dc, rebar, rebar->GetClientRect(), CRect());
    return true;
}

void CXUIVisualManager::OnReBarBackgroundDone(CDC* dc, CWnd* rebar)
{
    if (!IsWindowSkinned(HandleOf(rebar)))
        return;
    const bool upright = rebar->GetStyle() & CCS_VERT;
    const CRect client = rebar->GetClientRect();
    for (LRESULT index = rebar->SendMessage(RB_GETBANDCOUNT) - 1; index >= 0; --index)
    {
        // An upright rebar, too, gives its bands' rectangles as if it were lying.
        CRect band;
        if (!rebar->SendMessage(RB_GETRECT, index, reinterpret_cast<LPARAM>(&band)) || band.IsRectEmpty())
            continue;
        // The line is kept inside the client area: a band that ends at 60 in a client 60 deep is
        // ruled at 59.
        const int edge = std::min(band.bottom, (upright ? client.right : client.bottom) - 1);
        const CPoint from = upright ? CPoint(edge, 0) : CPoint(0, edge);
        const CPoint to = upright ? CPoint(edge, client.bottom) : CPoint(client.right, edge);
        dc->DrawLines({from, to}, XUIGetColor(COLOR_BTNSHADOW));
    }
}

bool CXUIVisualManager::OnPaintReBar(CDC* dc, CWnd* rebar)
{
    if (!IsWindowSkinned(HandleOf(rebar)))
        return false;
    // The control knows where the grippers, pictures and captions go, and draws them over the skin's background.
    rebar->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc->GetSafeHdc()), PRF_CLIENT);
    return true;
}

void CXUIVisualManager::MeasureCaptionButton(UINT, CRect area, CRect& button) const
{
    // Every command gets the same size, and only the area's corner counts, so the button may reach
    // beyond a smaller area.
    button = CRect(area.TopLeft(), CSize(XUIScale(kCaptionButtonWidth), XUIScale(kCaptionButtonHeight)));
}

void CXUIVisualManager::DrawCaption(CXCachedImage* image, CRect window, CRect client, bool active,
                                    const wchar_t* title) const
{
    if (!image || image->IsEmpty())
        return;
    CBitmapDC dc(image->GetBitmap());
    const COLORREF band = active ? kCaptionActive : kCaptionInactive;
    // This covers the client area and any buttons as well, so the buttons have to be drawn again
    // after it.
    dc.FillSolidRect(window, band);
    dc.Draw3dRect(window, kFrameBorder, kFrameBorder);
    if (!title || !*title)
        return;
    const auto font = dc.SelectObject(&CaptionFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(active ? kCaptionTitle : kCaptionInactiveTitle);
    // The buttons stand at the right of the band; three of them and their gaps are left free.
    constexpr int kButtons = 3;
    // Unscaled, in a window 400 wide, the title runs from 12 to 400 - 3 * (28 + 12) = 280, and a
    // longer one ends in an ellipsis. Its height is the band above the client area.
    CRect text(window.left + XUIScale(kCaptionTitleIndent), window.top, window.right, client.top);
    text.right -= kButtons * XUIScale(kCaptionButtonWidth + kCaptionTitleIndent);
    dc.DrawText(title, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CXUIVisualManager::DrawCaptionButton(CXCachedImage* image, CRect rect, UINT command, UINT state, bool hot) const
{
    if (!image || image->IsEmpty())
        return;
    CBitmapDC dc(image->GetBitmap());
    const bool pressed = (state & kCaptionButtonPressed) != 0;
    const bool close = command == SC_CLOSE;
    // Pressed wins over hot. With neither, nothing is filled and the glyph goes over what the
    // image holds, so a button that stops being hot needs its band drawn afresh.
    if (pressed)
        dc.FillSolidRect(rect, close ? kCaptionClosePressed : kCaptionPressed);
    else if (hot)
        dc.FillSolidRect(rect, close ? kCaptionCloseHot : kCaptionHot);
    DrawCaptionGlyph(dc, rect, command, kCaptionTitle);
}

VCommandPanelSkin* CXUIVisualManager::SetCommandPanelSkin(VCommandPanelSkin* skin)
{
    // The pointer is never null, so the forwarding methods in the header use it unchecked. The
    // result may be the manager's own skin, which can be passed back in later.
    return std::exchange(m_panelSkin, skin ? skin : &m_ownPanelSkin);
}
