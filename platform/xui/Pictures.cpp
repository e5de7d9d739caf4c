#include "xui/Pictures.h"

#include "framework/DeviceContext.h"

#include <algorithm>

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
    m_disabled.Attach(WICUtility::LoadPNG(module, id));
    MakeGrey(m_disabled.GetPixels());
    return m_normal.Attach(WICUtility::LoadPNG(module, id));
}

bool CXToolbarImage::DrawImage(CDC* dc, int x, int y, bool disabled) const
{
    if (!m_normal)
        return false;
    const CSize size = GetSize();
    const CBitmapDC source(disabled ? m_disabled.GetSafeHandle() : m_normal.GetSafeHandle());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, disabled ? kDisabledOpacity : kOpaque, AC_SRC_ALPHA};
    return ::AlphaBlend(*dc, x, y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, blend);
}
