#include "numedit/sliders/CustomSlider.h"

#include "frame/TeskResourceManager.h"
#include "frame/Trace.h"
#include "framework/DrawingManager.h"
#include "framework/MessageMap.h"
#include "framework/PngImage.h"
#include "numedit/NumEditIds.h"
#include "numedit/sliders/GdiPlusBitmap.h"
#include "numedit/sliders/SliderCanvas.h"
#include "xui/Colours.h"

#include <shlwapi.h>

IMPLEMENT_DYNAMIC(CCustomSlider, CSliderCtrl)

BEGIN_MESSAGE_MAP(CCustomSlider, CSliderCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CCustomSlider::OnNMCustomdraw)
END_MESSAGE_MAP()

namespace
{
/// A shade of a system colour's hue, on the shell's scale of 0 to 240.
struct SShade
{
    int hueOf;
    WORD luminance;
    WORD saturation;
};
constexpr SShade kActiveThumb{COLOR_HIGHLIGHT, 50, 220};
constexpr SShade kRestingThumb{COLOR_BTNFACE, 150, 50};

CRect WithHeight(CRect rect, int height)
{
    rect.InflateRect(0, (height - rect.Height()) / 2);
    return rect;
}
} // namespace

void CCustomSlider::SetDrawStyle(EDrawStyle style)
{
    m_drawStyle = style;
    if (style != EDrawStyle::Images)
        return;
    static_assert(IDB_SLIDER_THUMB_PRESSED + ChannelRight == IDB_SLIDER_CHANNEL_RIGHT);
    const CTeskResourceManager resources(kControlsModule);
    for (int i = 0; i < ImageCount; ++i)
    {
        const auto image = std::make_shared<CGdiPlusBitmapResource>();
        m_images[i] = image->Load(MAKEINTRESOURCE(IDB_SLIDER_THUMB_PRESSED + i), kPngResourceType) ? image : nullptr;
        if (!m_images[i])
            RTRACE_ERROR(L"CCustomSlider::SetDrawStyle").Trace(L"Failed to load image.\n");
    }
}

void CCustomSlider::SetUIStyle(XUIControlStyle style)
{
    m_skinColours = style == XUIControlStyle::Restyled;
    SetDrawStyle(m_skinColours ? EDrawStyle::Images : EDrawStyle::Vector);
}

COLORREF CCustomSlider::GetColor(int index) const
{
    return SkinOrSystemColour(m_skinColours, index);
}

void CCustomSlider::SetBk(CDC* dc)
{
    CopyBackground(*dc);
    m_backgroundSet = true;
}

void CCustomSlider::CopyBackground(CDC& parentPicture)
{
    const CRect client = GetClientRect();
    m_background.CreateCompatibleBitmap(&parentPicture, client.Width(), client.Height());
    CBitmapDC(m_background, parentPicture).BitBlt(client, parentPicture, GetRectInParent().TopLeft());
}

void CCustomSlider::PaintBk(CDC* dc)
{
    if (!m_background)
    {
        CClientDC parentPicture(GetParent());
        CopyBackground(parentPicture);
    }
    dc->BitBlt(GetClientRect(), CBitmapDC(m_background, *dc), CPoint());
}

void CCustomSlider::PaintBackgroundOnce(CDC& dc)
{
    // Track bars differ in whether the ticks or the channel come first, and the second must not wipe out the first.
    if (std::exchange(m_backgroundPainted, true))
        return;
    if (m_backgroundSet)
        PaintBk(&dc);
    else
        AFX_GLOBAL_DATA::DrawParentBackground(this, &dc);
}

BOOL CCustomSlider::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CCustomSlider::OnMouseMove(UINT, CPoint point)
{
    TrackMouseLeave();
    SetThumbHot(GetThumbRect().PtInRect(point));
    Default();
}

void CCustomSlider::OnMouseLeave()
{
    SetThumbHot(false);
    Default();
}

void CCustomSlider::SetThumbHot(bool hot)
{
    // A track bar repaints for hovering only under a theme, and not always then.
    if (std::exchange(m_thumbHot, hot) != hot && m_drawStyle == EDrawStyle::Images)
        Invalidate();
}

void CCustomSlider::OnNMCustomdraw(NMHDR* header, LRESULT* result)
{
    const auto& item = *reinterpret_cast<NMCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    if (item.dwDrawStage == CDDS_PREPAINT)
    {
        m_backgroundPainted = false;
        *result = CDRF_NOTIFYITEMDRAW;
    }
    else if (item.dwDrawStage == CDDS_ITEMPREPAINT)
        *result = DrawItem(item);
}

LRESULT CCustomSlider::DrawItem(const NMCUSTOMDRAW& item)
{
    CDC dc(item.hdc);
    switch (item.dwItemSpec)
    {
    case TBCD_TICS:
        PaintBackgroundOnce(dc);
        return CDRF_DODEFAULT;
    case TBCD_CHANNEL:
        PaintBackgroundOnce(dc);
        DrawChannel(dc, item.rc);
        return CDRF_SKIPDEFAULT;
    case TBCD_THUMB:
        DrawThumb(dc, item.rc, IsThumbActive(item));
        return CDRF_SKIPDEFAULT;
    default:
        return CDRF_DODEFAULT;
    }
}

void CCustomSlider::DrawChannel(CDC& dc, CRect rect) const
{
    if (m_drawStyle == EDrawStyle::Images)
        return DrawChannelImages(dc, rect);
    CSliderCanvas(dc, IsVertical())
        .DrawChannel(rect, GetColor(COLOR_BTNSHADOW), GetColor(COLOR_BTNHIGHLIGHT), GetColor(COLOR_3DDKSHADOW));
}

void CCustomSlider::DrawThumb(CDC& dc, CRect rect, bool active) const
{
    if (m_drawStyle == EDrawStyle::Images)
        return DrawThumbImage(dc, rect);
    const SShade& shade = active ? kActiveThumb : kRestingThumb;
    WORD hue = 0, luminance = 0, saturation = 0;
    ::ColorRGBToHLS(GetColor(shade.hueOf), &hue, &luminance, &saturation);
    const COLORREF fill = ::ColorHLSToRGB(hue, shade.luminance, shade.saturation);
    CSliderCanvas(dc, IsVertical()).DrawThumb(rect, GetClientRect(), fill, GetColor(COLOR_3DDKSHADOW));
}

void CCustomSlider::DrawChannelImages(CDC& dc, CRect rect) const
{
    if (m_images[ChannelLeft])
        rect = WithHeight(rect, ImageSize(ChannelLeft).cy);
    CRect middle = rect;
    middle.DeflateRect(ImageSize(ChannelLeft).cx, 0, ImageSize(ChannelRight).cx, 0);
    // It starts just under the left end, because Wine's GDI+ may drop the first column of a stretched picture.
    DrawImage(dc, ChannelMiddle, CRect(middle.TopLeft() - CSize(1, 0), middle.BottomRight()));
    DrawImage(dc, ChannelLeft, CRect(rect.left, rect.top, middle.left, rect.bottom));
    DrawImage(dc, ChannelRight, CRect(middle.right, rect.top, rect.right, rect.bottom));
}

void CCustomSlider::DrawThumbImage(CDC& dc, CRect rect) const
{
    const EImage image = ThumbImage(rect);
    const CSize size = ImageSize(image);
    const int height = size.cx <= rect.Width() ? size.cy : ::MulDiv(rect.Width(), size.cy, size.cx);
    DrawImage(dc, image, KeepOutlineInside(WithHeight(rect, height), GetClientRect()));
}

CCustomSlider::EImage CCustomSlider::ThumbImage(const CRect& thumb) const
{
    if (!IsWindowEnabled())
        return DisabledThumb;
    if (HasCapture())
        return PressedThumb;
    return thumb.PtInRect(GetCursorPosition()) ? HotThumb : Thumb;
}

CSize CCustomSlider::ImageSize(EImage image) const
{
    if (!m_images[image])
        return {};
    Gdiplus::Bitmap& bitmap = *m_images[image]->GetBitmap();
    return CSize(static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()));
}

void CCustomSlider::DrawImage(CDC& dc, EImage image, const CRect& rect) const
{
    if (!m_images[image] || rect.IsRectEmpty())
        return;
    CGraphics graphics(dc);
    // The middle of the channel is stretched along the whole track, and tiled so that it does not fade out at its
    // far end; the other pictures are drawn close to their own size.
    Gdiplus::ImageAttributes tiled;
    tiled.SetWrapMode(Gdiplus::WrapModeTile);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    const CSize size = ImageSize(image);
    graphics.DrawImage(m_images[image]->GetBitmap(), ToGdiPlus(rect), 0, 0, size.cx, size.cy, Gdiplus::UnitPixel,
                       image == ChannelMiddle ? &tiled : nullptr);
}
