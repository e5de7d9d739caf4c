// The bitmap button's colours, pictures and drawing.
#include "controls/buttons/TeskBitmapButton.h"

#include "controls/buttons/ButtonPictures.h"
#include "frame/helpers/Shapes.h"
#include "xui/Colours.h"

COLORREF CTeskBitmapButton::sm_rgbLight;
COLORREF CTeskBitmapButton::sm_rgbHiLight;
COLORREF CTeskBitmapButton::sm_rgbShadow;
COLORREF CTeskBitmapButton::sm_rgbDkShadow;
COLORREF CTeskBitmapButton::sm_rgbFace;
COLORREF CTeskBitmapButton::sm_rgbBlack;

namespace
{
CPoint HalfOf(CSize size)
{
    return CPoint(size.cx / 2, size.cy / 2);
}

/// Where a picture goes while the button is pressed: a pixel down and right, cut to its old extent.
CRect Shifted(CRect rect, bool pressed)
{
    rect.DeflateRect(pressed, pressed, 0, 0);
    return rect;
}

bool Replace(CBitmap& bitmap, CBitmap replacement)
{
    return replacement && bitmap.Attach(replacement.Detach());
}
} // namespace

void CTeskBitmapButton::ReadSystemColours()
{
    sm_rgbLight = ::GetSysColor(COLOR_3DLIGHT);
    sm_rgbHiLight = ::GetSysColor(COLOR_3DHIGHLIGHT);
    sm_rgbShadow = ::GetSysColor(COLOR_3DSHADOW);
    sm_rgbDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    sm_rgbFace = ::GetSysColor(COLOR_3DFACE);
}

void CTeskBitmapButton::SetColor(DWORD light, DWORD highlight, DWORD shadow, DWORD darkShadow, DWORD face, DWORD window)
{
    m_ownColours = {light, highlight, shadow, darkShadow, face, window};
}

COLORREF CTeskBitmapButton::ChooseColour(COLORREF own, int index, COLORREF system) const
{
    if (own != CLR_INVALID)
        return own;
    return m_useSkinColours ? XUIGetColor(index) : system;
}

DWORD CTeskBitmapButton::GetClrWindow() const
{
    return m_ownColours.window != CLR_INVALID ? m_ownColours.window : ::GetSysColor(COLOR_WINDOW);
}

ColourLookup CTeskBitmapButton::PictureColours() const
{
    return [this](int index) {
        switch (index)
        {
        case COLOR_WINDOW:
            return GetClrWindow();
        case COLOR_3DHIGHLIGHT:
            return GetClrHiLight();
        case COLOR_3DFACE:
            return GetClrFace();
        case COLOR_3DSHADOW:
            return GetClrShadow();
        default:
            return ::GetSysColor(index);
        }
    };
}

BOOL CTeskBitmapButton::SetBitmap(UINT id)
{
    if (id == 0)
        return FALSE;
    if (!m_picture.Load(id, /*pngModule=*/nullptr, PictureColours()))
    {
        // The old picture is gone, and showing it on would show a choice that no longer holds.
        Invalidate();
        return FALSE;
    }
    ShowNewPicture();
    return TRUE;
}

BOOL CTeskBitmapButton::SetBitmap(CBitmap* bitmap)
{
    if (!m_picture.Adopt(bitmap))
        return FALSE;
    ShowNewPicture();
    return TRUE;
}

void CTeskBitmapButton::ShowNewPicture()
{
    CreateDisplayBitmaps();
    EnableToolTips(FALSE);
    RedrawWindow();
}

bool CTeskBitmapButton::CreateDisplayBitmaps()
{
    m_clientSize = GetClientRect().Size();
    return m_picture.BuildForms(m_clientSize, m_flat, GetClrFace()) &&
           CreateDisableBitmap(nullptr, &m_picture.Form(/*enabled=*/false));
}

BOOL CTeskBitmapButton::CreateDisableBitmap(CDC*, CBitmap* bitmap)
{
    return bitmap && Replace(*bitmap, EmbossedCopy(*bitmap, PictureColours()));
}

bool CTeskBitmapButton::MapTo3dColors(CBitmap* bitmap)
{
    const auto to3d = [this](COLORREF colour) {
        switch (colour)
        {
        case kShadowGrey:
            return GetClrShadow();
        case kFaceGrey:
            return GetClrFace();
        case kWhite:
            return GetClrHiLight();
        default:
            return colour;
        }
    };
    return bitmap && Replace(*bitmap, RecolouredCopy(*bitmap, to3d));
}

void CTeskBitmapButton::CreateMask(CDC* mask, CDC* source, int width, int height)
{
    MaskBackground(*mask, *source, CSize(width, height), PictureColours());
}

void CTeskBitmapButton::DrawItem(DRAWITEMSTRUCT* item)
{
    const CBitmap& image = m_picture.Form(/*enabled=*/!(item->itemState & ODS_DISABLED));
    if (!image)
        return;
    CDC dc(item->hDC);
    const CSavedDC saved(dc);
    const bool pressed = (item->itemState & ODS_SELECTED) || GetCheck();
    if (m_flat)
        DrawFlat(dc, *item, image, pressed);
    else
        DrawFramed(dc, *item, image, pressed);
}

void CTeskBitmapButton::DrawFlat(CDC& dc, const DRAWITEMSTRUCT& item, const CBitmap& image, bool pressed) const
{
    const CRect client(CPoint(), m_clientSize);
    DrawBitmapPart(dc, Shifted(client, pressed), image, HalfOf(m_clientSize - image.GetSize()));

    if (m_check == BST_CHECKED || (m_mouseDown && (m_hovered || pressed)))
        dc.Draw3dRect(client, GetClrShadow(), GetClrHiLight());
    else if (m_hovered)
        dc.Draw3dRect(client, GetClrHiLight(), GetClrShadow());
    else
        dc.Draw3dRect(client, GetClrFace(), GetClrFace());

    if (!m_small)
        dc.Draw3dRect(Deflated(client, 1), GetClrFace(), GetClrFace());
    if (item.itemState & ODS_FOCUS)
        DrawFocus(dc, client);
}

void CTeskBitmapButton::DrawFramed(CDC& dc, const DRAWITEMSTRUCT& item, const CBitmap& image, bool pressed) const
{
    const CRect rect = item.rcItem;
    const bool drawsAll = item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT);
    if (drawsAll)
    {
        dc.FillSolidRect(rect, GetClrFace());
        DrawBitmapPart(dc, Shifted(CRect(HalfOf(rect.Size() - image.GetSize()), image.GetSize()), pressed), image);
        DrawBevel(dc, rect, pressed);
    }
    // Drawn a second time, the focus rectangle disappears.
    if ((item.itemAction & ODA_FOCUS) || (drawsAll && (item.itemState & ODS_FOCUS)))
        DrawFocus(dc, rect);
}

void CTeskBitmapButton::DrawBevel(CDC& dc, CRect rect, bool pressed) const
{
    if (pressed)
        dc.Draw3dRect(rect, GetClrShadow(), GetClrHiLight());
    else
        dc.Draw3dRect(rect, GetClrHiLight(), m_small ? GetClrShadow() : sm_rgbBlack);
    if (m_small)
        return;
    rect.DeflateRect(1, 1);
    if (pressed)
        dc.Draw3dRect(rect, sm_rgbBlack, GetClrLight());
    else
        dc.Draw3dRect(rect, GetClrFace(), GetClrShadow());
}

void CTeskBitmapButton::DrawFocus(CDC& dc, CRect rect) const
{
    const int inset = m_small ? 1 : CFacePicture::kFrameWidth + 1;
    rect.DeflateRect(inset, inset);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc.SetBkColor(GetClrFace());
    dc.DrawFocusRect(rect);
}
