/*
 * Loads pictures from PNG resources, bitmap resources and files, and draws them blended through
 * GDI or GDI+. Each loading method of the class ends in Adopt, which takes the finished bitmap
 * over and builds the grey copy, or clears both when it gets null; so a failed load leaves no
 * earlier picture behind. The pixels are kept as 32-bit, top-down and premultiplied, which the
 * drawing methods and the pixel test rely on.
 */
#include "xui/Pictures.h"

#include "framework/DeviceContext.h"

#include "framework/GdiPlus.h"
#include "framework/Module.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr BYTE kOpaque = 255;
constexpr BYTE kDisabledOpacity = 110;

// Compares the colour without alpha and keeps the pixel's alpha. The first matching entry wins,
// and a pixel is mapped once: with entries A to B and B to C, A ends as B.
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
    // The copy leaves no alpha to rely on, so each pixel is set here. Cleared pixels are all zero
    // and the others fully opaque, so the colours already count as premultiplied.
    for (RGBQUAD& pixel : picture.GetPixels())
    {
        if (transparent && RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == *transparent)
            pixel = {};
        else
            pixel.rgbReserved = kOpaque;
    }
    return picture.Detach();
}

} // namespace

HBITMAP WICUtility::LoadPNG(HINSTANCE module, UINT id, const COLORMAP* map, int mapCount)
{
    CPngImage picture;
    if (!picture.Load(id, module))
        return nullptr;
    // Must come before premultiplying, which changes the colours of half-clear pixels: a red of
    // 192 at alpha 128 becomes about 96 and would match no entry for 192.
    if (map && mapCount > 0)
        MapColours(picture.GetPixels(), {map, static_cast<size_t>(mapCount)});
    picture.Premultiply();
    return picture.Detach();
}

CXToolbarImage::~CXToolbarImage() = default;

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
    // The old grey copy goes first, so that it is never paired with the new picture or left
    // without one.
    m_disabled.DeleteObject();
    if (!picture)
        return false;
    // The disabled look is a grey copy; a copy keeps the picture's own pixels apart.
    m_disabled.Attach(static_cast<HBITMAP>(::CopyImage(picture, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    m_disabled.MakeGrey();
    return true;
}

bool CXToolbarImage::DrawImage(CDC* dc, int x, int y, bool disabled) const
{
    return Blend(dc, CRect(CPoint(x, y), GetSize()), disabled);
}

bool CXToolbarImage::Draw16Image(CDC* dc, const CRect& within, bool disabled) const
{
    // A box 20 wide puts the icon 2 pixels in; a box 10 wide gives -3, so the icon sticks out on
    // both sides.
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
    // Without a grey copy the normal picture is drawn, still at the fainter opacity.
    const CBitmapDC source(disabled && m_disabled ? m_disabled.GetSafeHandle() : m_normal.GetSafeHandle());
    // The constant opacity multiplies the pixels' own alpha: 110 of 255 is about 43 percent.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, disabled ? kDisabledOpacity : kOpaque, AC_SRC_ALPHA};
    return ::AlphaBlend(*dc, to.left, to.top, to.Width(), to.Height(), source, 0, 0, size.cx, size.cy, blend);
}

bool CXToolbarImage::LoadFile(const wchar_t* path)
{
    const std::unique_ptr<Gdiplus::Bitmap> file = AfxLoadPictureFile(path);
    CPngImage picture;
    if (!file || !picture.Create(CSize(static_cast<int>(file->GetWidth()), static_cast<int>(file->GetHeight()))))
    {
        Adopt(nullptr);
        return false;
    }
    const CSize size = picture.GetSize();
    // Reads straight into the picture, premultiplied, as AlphaBlend wants it.
    Gdiplus::BitmapData rows{};
    rows.Width = static_cast<UINT>(size.cx);
    rows.Height = static_cast<UINT>(size.cy);
    // Rows of 32-bit pixels need no padding, and a positive stride means top-down, so GDI+ can
    // write directly into the DIB.
    rows.Stride = size.cx * static_cast<int>(sizeof(RGBQUAD));
    rows.PixelFormat = PixelFormat32bppPARGB;
    rows.Scan0 = picture.GetPixels().data();
    Gdiplus::Rect all(0, 0, size.cx, size.cy);
    if (file->LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppPARGB,
                       &rows) != Gdiplus::Ok)
    {
        Adopt(nullptr);
        return false;
    }
    file->UnlockBits(&rows);
    return Adopt(picture.Detach());
}

bool CXToolbarImage::Copy(const CXToolbarImage& other)
{
    if (&other == this)
        return !IsEmpty();
    if (other.IsEmpty())
    {
        Adopt(nullptr);
        return false;
    }
    // Only the normal pixels are copied; Adopt makes the grey look anew.
    return Adopt(
        static_cast<HBITMAP>(::CopyImage(other.m_normal.GetSafeHandle(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void CXToolbarImage::Destroy()
{
    Adopt(nullptr);
}

bool CXToolbarImage::IsPixelOpaque(int x, int y) const
{
    const CSize size = GetSize();
    if (IsEmpty() || x < 0 || y < 0 || x >= size.cx || y >= size.cy)
        return false;
    ::GdiFlush();
    // Any alpha above zero counts, even 1. In a picture 16 wide, the point (3, 2) is pixel 2 * 16
    // + 3 = 35.
    return m_normal.GetPixels()[static_cast<size_t>(y) * size.cx + x].rgbReserved != 0;
}

bool CXToolbarImage::DrawImage(Gdiplus::Graphics* graphics, int x, int y, bool disabled) const
{
    if (IsEmpty() || !graphics)
        return false;
    ::GdiFlush();
    const CSize size = GetSize();
    const CPngImage& picture = disabled && m_disabled ? m_disabled : m_normal;
    // The GDI+ bitmap wraps the pixels without copying them, so they must stay in place until the
    // drawing is done.
    Gdiplus::Bitmap source(size.cx, size.cy, size.cx * static_cast<int>(sizeof(RGBQUAD)), PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(picture.GetPixels().data()));
    Gdiplus::ImageAttributes faint;
    // Scales only the alpha, by the same share as Blend uses.
    Gdiplus::ColorMatrix fade{
        {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, kDisabledOpacity / 255.0F, 0}, {0, 0, 0, 0, 1}}};
    faint.SetColorMatrix(&fade);
    return graphics->DrawImage(&source, Gdiplus::Rect(x, y, size.cx, size.cy), 0, 0, size.cx, size.cy,
                               Gdiplus::UnitPixel, disabled ? &faint : nullptr) == Gdiplus::Ok;
}
