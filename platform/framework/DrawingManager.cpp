/*
 * Paints colour effects on a borrowed device context and keeps the system colours that drawn
 * controls share. GrayRect copies the pixels into an off-screen bitmap, recolours them there and
 * copies them back, while FillGradient draws bands one pixel thick; both mix through Interpolate,
 * GrayRect by way of PixelAlpha. The shared colours are read when GetGlobalData first makes its
 * object, and again at a call of UpdateSysColors.
 */
#include "framework/DrawingManager.h"

#include "framework/Luma.h"
#include "framework/PngImage.h"
#include "framework/Wnd.h"

#include <uxtheme.h>

#include <algorithm>

namespace
{
/// The colour that lies `step` of `steps` along the way from one to another.
COLORREF Interpolate(COLORREF from, COLORREF to, int step, int steps)
{
    // The difference may be negative, so a channel can fall as well as rise: from 200 to 100 at
    // step 1 of 4 gives 200 - 25 = 175. `steps` must not be 0, for which MulDiv returns -1.
    const auto mix = [&](int a, int b) { return a + ::MulDiv(b - a, step, steps); };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}
constexpr int kDefaultGreyLightening = 50;
} // namespace

BOOL CDrawingManager::GrayRect(CRect rect, int percent, COLORREF transparent, COLORREF disabled)
{
    if (rect.IsRectEmpty())
        return FALSE;
    CPngImage copy;
    if (!copy.Create(rect.Size()))
        return FALSE;
    CBitmapDC buffer(copy, m_dc);
    if (!buffer.BitBlt(CRect(CPoint(), rect.Size()), m_dc, rect.TopLeft()))
        return FALSE;
    ::GdiFlush();

    const COLORREF towards = disabled == CLR_NONE ? ::GetSysColor(COLOR_BTNFACE) : disabled;
    const int share = percent < 0 ? kDefaultGreyLightening : std::min(percent, 100);
    // Reading the pixels directly relies on the flush above, since GDI may still hold the copy in
    // its batch.
    for (RGBQUAD& pixel : copy.GetPixels())
    {
        // CLR_NONE has its high byte set, which RGB leaves at 0, so by default no pixel is
        // skipped.
        if (RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == transparent)
            continue;
        const BYTE grey = Luma(pixel);
        const COLORREF mixed = PixelAlpha(towards, RGB(grey, grey, grey), share);
        pixel = {GetBValue(mixed), GetGValue(mixed), GetRValue(mixed), 0};
    }
    return m_dc.BitBlt(rect, buffer, CPoint());
}

COLORREF CDrawingManager::PixelAlpha(COLORREF over, COLORREF under, int percent)
{
    return Interpolate(under, over, std::clamp(percent, 0, 100), 100);
}

void CDrawingManager::FillGradient(const CRect& rect, COLORREF start, COLORREF finish, BOOL horizontalBands)
{
    if (rect.IsRectEmpty())
        return;
    const CSavedDC saved(m_dc);
    const int bands = horizontalBands ? rect.Height() : rect.Width();
    for (int i = 0; i < bands; ++i)
    {
        const CRect band = horizontalBands ? CRect(rect.left, rect.bottom - i - 1, rect.right, rect.bottom - i)
                                           : CRect(rect.left + i, rect.top, rect.left + i + 1, rect.bottom);
        // Dividing by one less than the number of bands lets the last one reach `finish` exactly:
        // 5 bands use steps 0 to 4 of 4. A single band gets `start`, and the lower limit of 1
        // keeps the divisor from being 0.
        m_dc.FillSolidRect(band, Interpolate(start, finish, i, std::max(bands - 1, 1)));
    }
}

void CDrawingManager::DrawLine(int x1, int y1, int x2, int y2, COLORREF colour)
{
    m_dc.DrawLines({{x1, y1}, {x2, y2}}, colour);
    // A GDI line stops short of its end point, so that pixel is set separately.
    m_dc.SetPixel(x2, y2, colour);
}

BOOL AFX_GLOBAL_DATA::DrawParentBackground(CWnd* window, CDC* dc, const RECT* part)
{
    if (!::GetParent(HandleOf(window)))
        return FALSE;
    // Without a rectangle the parent would be free to draw outside the window.
    CRect area = part ? CRect(*part) : window->GetClientRect();
    const CSavedDC saved(*dc);
    return SUCCEEDED(::DrawThemeParentBackground(*window, *dc, area));
}

void AFX_GLOBAL_DATA::UpdateSysColors()
{
    clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
    clrBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
    clrBtnHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    clrBtnText = ::GetSysColor(COLOR_BTNTEXT);
    clrBtnDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    clrBtnLight = ::GetSysColor(COLOR_3DLIGHT);
    clrWindow = ::GetSysColor(COLOR_WINDOW);
    clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    clrGrayedText = ::GetSysColor(COLOR_GRAYTEXT);
    // Attach deletes the previous brush, so a repeated refresh leaks none, but a raw handle taken
    // earlier is no longer valid.
    brBtnFace.CreateSolidBrush(clrBtnFace);
    brWindow.CreateSolidBrush(clrWindow);
}

AFX_GLOBAL_DATA& GetGlobalData()
{
    static AFX_GLOBAL_DATA data;
    return data;
}
