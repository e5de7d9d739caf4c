/*
 * Paints a button's background, border and text in skin colours that are looked up at every paint
 * rather than stored.
 */
#include "xui/XMFCDarkButton.h"

#include "xui/Colours.h"

IMPLEMENT_DYNCREATE(CXMFCDarkButton, CMFCButton)

void CXMFCDarkButton::OnFillBackground(CDC* dc, const CRect& client)
{
    // The first match wins: a disabled button shows neither presses nor the mouse, and a pressed
    // one keeps its pressed shade while highlighted.
    const int role = !IsWindowEnabled() ? COLOR_GRAYTEXT
                     : IsPressed()      ? SkinColour::kDropListPressedFaceStart
                     : IsHighlighted()  ? SkinColour::kDropListFaceEnd
                                        : SkinColour::kDropListFaceStart;
    dc->FillSolidRect(client, XUIGetColor(role));
}

void CXMFCDarkButton::OnDrawBorder(CDC* dc, CRect& client, UINT)
{
    const COLORREF frame = XUIGetColor(SkinColour::kDropListFrame);
    dc->Draw3dRect(client, frame, frame);
    // The caller's own rectangle shrinks by the frame's one pixel.
    client.DeflateRect(1, 1);
}

void CXMFCDarkButton::OnDrawText(CDC* dc, const CRect& rect, const CString& text, UINT format, UINT)
{
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(XUIGetColor(SkinColour::kDropListText));
    CRect place = rect;
    dc->DrawText(text, &place, format);
}
