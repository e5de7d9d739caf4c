#include "framework/MFCButton.h"

#include "framework/MessageMap.h"
#include "framework/VisualManager.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS;
/// Room around the caption that SizeToContent leaves, on each side.
constexpr CSize kCaptionMargin(8, 5);
/// Between the picture and the caption.
constexpr int kImageGap = 4;
/// A disabled picture is grey and lets this much of the face through, as the skin's pictures do.
constexpr BYTE kDisabledOpacity = 110;
constexpr BYTE kOpaque = 255;

/// Only a DIB section of 32 bits has an alpha channel; a device bitmap of the screen's depth has none.
bool HasAlpha(HBITMAP picture)
{
    DIBSECTION section{};
    return ::GetObject(picture, sizeof section, &section) == sizeof section && section.dsBmih.biBitCount == 32 &&
           section.dsBm.bmBits;
}
} // namespace

IMPLEMENT_DYNCREATE(CMFCButton, CButton)

BEGIN_MESSAGE_MAP(CMFCButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(BM_GETCHECK, &CMFCButton::OnGetCheck)
    ON_MESSAGE(BM_SETCHECK, &CMFCButton::OnSetCheck)
END_MESSAGE_MAP()

void CMFCButton::PreSubclassWindow()
{
    // An owner-drawn button keeps no check state, so a check box's is taken over here.
    const auto type = static_cast<UINT>(GetStyle() & BS_TYPEMASK);
    m_bCheckButton = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
    m_bAutoCheck = type == BS_AUTOCHECKBOX;
    if (m_bCheckButton)
        m_nChecked = static_cast<int>(::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0));
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

LRESULT CMFCButton::OnGetCheck(WPARAM, LPARAM)
{
    return m_bCheckButton ? m_nChecked : Default();
}

LRESULT CMFCButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    if (!m_bCheckButton)
        return Default();
    if (std::exchange(m_nChecked, static_cast<int>(wParam)) != static_cast<int>(wParam))
        Invalidate(FALSE);
    return 0;
}

void CMFCButton::FlipCheckIfClicked()
{
    // The system clicks a pushed button as it lets go of it, and tells the parent after; the check flips first.
    if (m_bAutoCheck && (::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0) & BST_PUSHED))
        OnSetCheck(m_nChecked == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
}

LRESULT CMFCButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only a check box looks at the release; any other button's input goes its usual way untouched.
    if (m_bAutoCheck && (message == WM_LBUTTONUP || (message == WM_KEYUP && wParam == VK_SPACE)))
        FlipCheckIfClicked();
    return CButton::WindowProc(message, wParam, lParam);
}

void CMFCButton::DrawItem(DRAWITEMSTRUCT* item)
{
    CDC dc(item->hDC);
    const CSavedDC saved(dc);
    m_bPushed = (item->itemState & ODS_SELECTED) != 0;
    UINT state = item->itemState;
    if (m_bCheckButton && m_nChecked == BST_CHECKED)
        state |= ODS_CHECKED;
    CRect rect = item->rcItem;
    OnFillBackground(&dc, rect);
    OnDrawBorder(&dc, rect, state);
    OnDraw(&dc, rect, state);
    if (m_bDrawFocus && (item->itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS)
        OnDrawFocusRect(&dc, rect);
}

CSize CMFCButton::SizeToContent(BOOL calculateOnly)
{
    CClientDC dc(this);
    const auto font = SelectFont(&dc);
    const CSize text = dc.GetTextExtent(GetWindowText());
    const CSize border(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
    const CSize size = text + kCaptionMargin + kCaptionMargin + border + border;
    if (!calculateOnly)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}

void CMFCButton::SetFaceColor(COLORREF colour, bool redraw)
{
    m_faceColour = colour;
    if (redraw && GetSafeHwnd())
        Invalidate();
}

void CMFCButton::SetTextColor(COLORREF colour, bool redraw)
{
    m_textColour = colour;
    if (redraw && GetSafeHwnd())
        Invalidate();
}

void CMFCButton::OnFillBackground(CDC* dc, const CRect& client)
{
    if (m_faceColour != CLR_INVALID)
    {
        dc->FillSolidRect(client, m_faceColour);
        return;
    }
    HBRUSH face = ::GetSysColorBrush(COLOR_BTNFACE);
    if (const CWnd* parent = GetParent(); m_bTransparent && parent)
    {
        const auto answer =
            parent->SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc->m_hDC), reinterpret_cast<LPARAM>(m_hWnd));
        if (answer)
            face = reinterpret_cast<HBRUSH>(answer);
    }
    dc->FillRect(client, face);
}

void CMFCButton::OnDrawBorder(CDC* dc, CRect& client, UINT state)
{
    const bool pressed = (state & (ODS_SELECTED | ODS_CHECKED)) != 0;
    switch (m_nFlatStyle)
    {
    case BUTTONSTYLE_NOBORDERS:
        return;
    case BUTTONSTYLE_FLAT:
        if (!pressed && !m_bHighlighted)
            return;
        [[fallthrough]];
    case BUTTONSTYLE_SEMIFLAT:
        ::DrawEdge(*dc, &client, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
        return;
    case BUTTONSTYLE_3D:
        ::DrawEdge(*dc, &client, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
        return;
    }
}

void CMFCButton::OnDrawFocusRect(CDC* dc, const CRect& inside)
{
    CRect rect = inside;
    rect.DeflateRect(1, 1);
    dc->DrawFocusRect(rect);
}

void CMFCButton::OnDraw(CDC* dc, const CRect& inside, UINT state)
{
    CRect rect = state & ODS_SELECTED ? inside + CSize(1, 1) : inside;
    const CString caption = GetWindowText();
    if (const CSize image = GetImageSize(); image.cx > 0)
    {
        // The picture and the caption are centred together.
        const auto font = SelectFont(dc);
        const int text = caption.IsEmpty() ? 0 : dc->GetTextExtent(caption).cx + kImageGap;
        const int left = rect.left + std::max<int>(0, (rect.Width() - image.cx - text) / 2);
        DrawImage(*dc, CPoint(left, rect.top + (rect.Height() - image.cy) / 2), state);
        if (caption.IsEmpty())
            return;
        rect.left = left + image.cx + kImageGap;
        rect.right = std::min<LONG>(rect.right, rect.left + text);
    }
    const auto font = SelectFont(dc);
    dc->SetBkMode(TRANSPARENT);
    const bool grey = (state & ODS_DISABLED) && m_bGrayDisabled;
    if (grey || m_textColour == CLR_INVALID)
        dc->SetTextColor(::GetSysColor(grey ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    else
        dc->SetTextColor(m_textColour);
    OnDrawText(dc, rect, caption, kCaptionFormat, state);
}

bool CMFCButton::IsDrawXPTheme() const
{
    return m_bWinXPTheme && CMFCVisualManager::GetInstance()->IsWindowsThemingSupported();
}

void CMFCButton::SetImage(HBITMAP picture, BOOL autoDestroy)
{
    m_image.DeleteObject();
    m_greyImage.DeleteObject();
    m_borrowedImage = nullptr;
    if (autoDestroy)
        m_image.Attach(picture);
    else
        m_borrowedImage = picture;
    Invalidate();
}

void CMFCButton::SetCheckedImage(HBITMAP picture, BOOL autoDestroy)
{
    m_checkedImage.DeleteObject();
    m_greyCheckedImage.DeleteObject();
    m_borrowedCheckedImage = nullptr;
    if (autoDestroy)
        m_checkedImage.Attach(picture);
    else
        m_borrowedCheckedImage = picture;
    if (m_hWnd)
        Invalidate();
}

CSize CMFCButton::GetImageSize() const
{
    BITMAP bitmap{};
    const HBITMAP picture = m_borrowedImage ? m_borrowedImage : m_image.GetSafeHandle();
    if (!picture || !::GetObject(picture, sizeof bitmap, &bitmap))
        return {};
    return {bitmap.bmWidth, bitmap.bmHeight};
}

HBITMAP CMFCButton::GreyImage(HBITMAP picture, CPngImage& cache)
{
    if (!cache.GetSafeHandle())
    {
        // A copy, so that the picture's own pixels stay as they are.
        cache.Attach(static_cast<HBITMAP>(::CopyImage(picture, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        ::GdiFlush();
        cache.MakeGrey();
    }
    return cache.GetSafeHandle();
}

void CMFCButton::DrawImage(CDC& dc, CPoint at, UINT state) const
{
    const bool disabled = (state & ODS_DISABLED) != 0;
    HBITMAP picture = m_borrowedImage ? m_borrowedImage : m_image.GetSafeHandle();
    CPngImage* greyCache = &m_greyImage;
    const HBITMAP checked = m_borrowedCheckedImage ? m_borrowedCheckedImage : m_checkedImage.GetSafeHandle();
    if ((state & ODS_CHECKED) && checked)
    {
        picture = checked;
        greyCache = &m_greyCheckedImage;
    }
    BITMAP bitmap{};
    if (!::GetObject(picture, sizeof bitmap, &bitmap))
        return;
    const CRect place(at, CSize(bitmap.bmWidth, bitmap.bmHeight));
    if (HasAlpha(picture))
    {
        const HBITMAP grey = disabled ? GreyImage(picture, *greyCache) : nullptr;
        const HBITMAP shown = grey ? grey : picture;
        const CBitmapDC source(shown, dc);
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, disabled ? kDisabledOpacity : kOpaque, AC_SRC_ALPHA};
        ::AlphaBlend(dc, place.left, place.top, place.Width(), place.Height(), source, 0, 0, bitmap.bmWidth,
                     bitmap.bmHeight, blend);
    }
    else if (disabled)
        ::DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(picture), 0, place.left, place.top, place.Width(),
                    place.Height(), DST_BITMAP | DSS_DISABLED);
    else
    {
        const CBitmapDC source(picture, dc);
        dc.BitBlt(place, source, CPoint());
    }
}

void CMFCButton::OnDrawText(CDC* dc, const CRect& rect, const CString& text, UINT format, UINT)
{
    CRect room = rect;
    dc->DrawText(text, &room, format);
}

void CMFCButton::OnMouseMove(UINT, CPoint)
{
    // The system button asks for the leave too, which would replace a request made only once.
    TrackMouseLeave();
    if (!std::exchange(m_bHighlighted, true))
        Invalidate(FALSE);
    Default();
}

void CMFCButton::OnMouseLeave()
{
    m_bHighlighted = false;
    Invalidate(FALSE);
    Default();
}
