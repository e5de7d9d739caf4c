// Pictures from PNG resources.
#pragma once

#include "framework/PngImage.h"

class CDC;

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
    /// No module means the resource chain. After a failure there is no picture.
    bool LoadPNG(HINSTANCE module, UINT id);
    CSize GetSize() const { return m_normal.GetSize(); }
    /// Blends the picture over what is there. False when there is no picture.
    bool DrawImage(CDC* dc, int x, int y, bool disabled = false) const;

private:
    CBitmap m_normal;
    CPngImage m_disabled;
};
