// Pictures from PNG resources.
#pragma once

#include "framework/PngImage.h"

class CDC;
namespace Gdiplus
{
class Graphics;
}

namespace WICUtility
{
/// A PNG resource as a 32-bit DIB section with premultiplied alpha, fit for AlphaBlend, which the caller owns; null
/// when it is missing or damaged. No module means the resource chain. Pixels of a map entry's first colour take its
/// second.
VELA_PLATFORM_API HBITMAP LoadPNG(HINSTANCE module, UINT id, const COLORMAP* map = nullptr, int mapCount = 0);
} // namespace WICUtility

/// A picture with an alpha channel that can also draw itself as disabled: grey and faint. It owns both bitmaps, the
/// picture and its disabled look, and frees them with itself.
class VELA_PLATFORM_API CXToolbarImage
{
public:
    CXToolbarImage() = default;
    CXToolbarImage(const CXToolbarImage&) = delete;
    CXToolbarImage& operator=(const CXToolbarImage&) = delete;
    virtual ~CXToolbarImage();

    /// No module means the resource chain. After a failure there is no picture.
    bool LoadPNG(HINSTANCE module, UINT id);
    /// A PNG resource of that id, else a bitmap resource, whose pixels of the transparent colour become clear
    /// when `useTransparent` is set. 1 when a picture was loaded, 0 when neither resource could be; after a
    /// failure there is no picture.
    int LoadImageW(HINSTANCE module, UINT id, bool useTransparent = false, COLORREF transparent = RGB(192, 192, 192));
    /// A PNG file, or another raster picture file, as AfxLoadPictureFile reads it. After a failure there is no
    /// picture.
    bool LoadFile(const wchar_t* path);
    /// Takes a copy of the other's picture, or no picture when it has none.
    bool Copy(const CXToolbarImage& other);
    /// Leaves no picture.
    virtual void Destroy();
    bool IsEmpty() const { return !m_normal; }
    CSize GetSize() const { return m_normal.GetSize(); }
    /// False outside the picture, and everywhere when there is none.
    bool IsPixelOpaque(int x, int y) const;
    /// Blends the picture over what is there. False when there is no picture.
    bool DrawImage(CDC* dc, int x, int y, bool disabled = false) const;
    bool DrawImage(Gdiplus::Graphics* graphics, int x, int y, bool disabled = false) const;
    /// Blends the picture at the size of a small icon, 16 by 16 pixels, scaled when it has another size: centred
    /// in the rectangle, or with its top-left corner at the point. False when there is no picture.
    bool Draw16Image(CDC* dc, const CRect& within, bool disabled = false) const;
    bool Draw16Image(CDC* dc, int x, int y, bool disabled = false) const;

protected:
    /// Takes a 32-bit, top-down picture with premultiplied alpha and makes its disabled look.
    bool Adopt(HBITMAP picture);

    CPngImage m_normal;

private:
    bool Blend(CDC* dc, const CRect& to, bool disabled) const;

    CPngImage m_disabled;
};
