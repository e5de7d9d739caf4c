#include "xui/Pictures.h"

#include "framework/DeviceContext.h"

#include "framework/Module.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr BYTE kOpaque = 255;
constexpr BYTE kDisabledOpacity = 110;

void MapColours(std::span<RGBQUAD> pixels, std::span<const COLORMAP> map)
{
    for (RGBQUAD& pixel : pixels)
    {
        const auto entry = std::ranges::find(map, RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue), &COLORMAP::from);
        if (entry != map.end())
            pixel = {GetBValue(entry->to), GetGValue(entry->to), GetRValue(entry->to), pixel.rgbReserved};
    }
}

constexpr int kSmallIconSide = 16;

/// A bitmap resource as a 32-bit, top-down DIB section with premultiplied alpha: opaque, and clear where a pixel has
/// the transparent colour. Null when the resource is missing.
HBITMAP LoadBitmapWithAlpha(HINSTANCE module, UINT id, std::optional<COLORREF> transparent)
{
    if (!module)
        module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP);
    CBitmap source;
    if (!source.Attach(
            static_cast<HBITMAP>(::LoadImageW(module, MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))))
        return nullptr;
    const CSize size = source.GetSize();
    CPngImage picture;
    if (!picture.Create(size))
        return nullptr;
    {
        const CBitmapDC from(source);
        const CBitmapDC to(picture);
        ::BitBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, SRCCOPY);
    }
    ::GdiFlush();
    for (RGBQUAD& pixel : picture.GetPixels())
    {
        if (transparent && RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == *transparent)
            pixel = {};
        else
            pixel.rgbReserved = kOpaque;
    }
    return picture.Detach();
}

void MakeGrey(std::span<RGBQUAD> pixels)
{
    for (RGBQUAD& pixel : pixels)
    {
        const auto luma = static_cast<BYTE>((77 * pixel.rgbRed + 150 * pixel.rgbGreen + 29 * pixel.rgbBlue) / 256);
        pixel = {luma, luma, luma, pixel.rgbReserved};
    }
}
} // namespace

HBITMAP WICUtility::LoadPNG(HINSTANCE module, UINT id, const COLORMAP* map, int mapCount)
{
    CPngImage picture;
    if (!picture.Load(id, module))
        return nullptr;
    if (map && mapCount > 0)
        MapColours(picture.GetPixels(), {map, static_cast<size_t>(mapCount)});
    picture.Premultiply();
    return picture.Detach();
}

bool CXToolbarImage::LoadPNG(HINSTANCE module, UINT id)
{
    return Adopt(WICUtility::LoadPNG(module, id));
}

int CXToolbarImage::LoadImageW(HINSTANCE module, UINT id, bool useTransparent, COLORREF transparent)
{
    HBITMAP picture = WICUtility::LoadPNG(module, id);
    if (!picture)
        picture = LoadBitmapWithAlpha(module, id, useTransparent ? std::optional(transparent) : std::nullopt);
    return Adopt(picture) ? 1 : 0;
}

bool CXToolbarImage::Adopt(HBITMAP picture)
{
    m_normal.Attach(picture);
    m_disabled.DeleteObject();
    if (!picture)
        return false;
    // The disabled look is a grey copy; a copy keeps the picture's own pixels apart.
    m_disabled.Attach(static_cast<HBITMAP>(::CopyImage(picture, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    MakeGrey(m_disabled.GetPixels());
    return true;
}

bool CXToolbarImage::DrawImage(CDC* dc, int x, int y, bool disabled) const
{
    return Blend(dc, CRect(CPoint(x, y), GetSize()), disabled);
}

bool CXToolbarImage::Draw16Image(CDC* dc, const CRect& within, bool disabled) const
{
    const CPoint centred(within.left + (within.Width() - kSmallIconSide) / 2,
                         within.top + (within.Height() - kSmallIconSide) / 2);
    return Draw16Image(dc, centred.x, centred.y, disabled);
}

bool CXToolbarImage::Draw16Image(CDC* dc, int x, int y, bool disabled) const
{
    return Blend(dc, CRect(x, y, x + kSmallIconSide, y + kSmallIconSide), disabled);
}

bool CXToolbarImage::Blend(CDC* dc, const CRect& to, bool disabled) const
{
    if (!m_normal || !dc)
        return false;
    const CSize size = GetSize();
    const CBitmapDC source(disabled && m_disabled ? m_disabled.GetSafeHandle() : m_normal.GetSafeHandle());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, disabled ? kDisabledOpacity : kOpaque, AC_SRC_ALPHA};
    return ::AlphaBlend(*dc, to.left, to.top, to.Width(), to.Height(), source, 0, 0, size.cx, size.cy, blend);
}
