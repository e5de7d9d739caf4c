/*
 * Builds altered copies of bitmaps by reading all pixels into memory, asking a callback for each
 * new colour and creating a bitmap from the answers. Recolouring and embossing differ only in that
 * callback. The mask is made without pixel access, by two monochrome blits whose results are
 * combined.
 */
#include "controls/buttons/ButtonPictures.h"

#include "framework/Module.h"

#include <vector>

namespace
{
/// A bitmap's colours, to be changed one by one.
class CPixelGrid
{
public:
    explicit CPixelGrid(HBITMAP bitmap) : m_size(GetBitmapSize(bitmap)), m_pixels(size_t{1} * m_size.cx * m_size.cy)
    {
        BITMAPINFO format = Format();
        // A failed read leaves the size at zero, so Contains rejects every point and Render
        // returns an empty bitmap without calling the callback.
        if (!::GetDIBits(CClientDC(nullptr), bitmap, 0, m_size.cy, m_pixels.data(), &format, DIB_RGB_COLORS))
            m_size = {};
    }

    COLORREF At(CPoint point) const
    {
        const RGBQUAD& pixel = m_pixels[IndexOf(point)];
        return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
    }
    bool Contains(CPoint point) const { return CRect(CPoint(), m_size).PtInRect(point); }

    /// A new bitmap of the same size, in the screen's format.
    CBitmap Render(const std::function<COLORREF(CPoint)>& colourAt) const
    {
        if (m_size == CSize())
            return {};
        std::vector<RGBQUAD> pixels(m_pixels.size());
        for (CPoint point; point.y < m_size.cy; ++point.y)
        {
            for (point.x = 0; point.x < m_size.cx; ++point.x)
            {
                const COLORREF colour = colourAt(point);
                // RGBQUAD stores blue first, whereas COLORREF has red in its lowest byte.
                pixels[IndexOf(point)] = {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
            }
        }
        const BITMAPINFO format = Format();
        CBitmap bitmap;
        bitmap.Attach(
            ::CreateDIBitmap(CClientDC(nullptr), &format.bmiHeader, CBM_INIT, pixels.data(), &format, DIB_RGB_COLORS));
        return bitmap;
    }

private:
    // Rows are stored bottom up, as the positive height in Format demands: in a 16 by 16 picture,
    // (0, 0) is element 240 and (3, 15) is element 3. Nothing is checked here, so the point must
    // lie inside.
    size_t IndexOf(CPoint point) const { return static_cast<size_t>(m_size.cy - 1 - point.y) * m_size.cx + point.x; }

    BITMAPINFO Format() const
    {
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = m_size.cx;
        format.bmiHeader.biHeight = m_size.cy;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = sizeof(RGBQUAD) * CHAR_BIT;
        return format;
    }

    // Declared before the pixels because their count is computed from it during construction.
    CSize m_size;
    std::vector<RGBQUAD> m_pixels;
};
} // namespace

CBitmap LoadButtonBitmap(UINT id)
{
    CBitmap bitmap;
    bitmap.Attach(::CreateMappedBitmap(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP), id, 0, nullptr, 0));
    return bitmap;
}

void DrawBitmapPart(CDC& dc, const CRect& to, HBITMAP bitmap, CPoint from)
{
    dc.BitBlt(to, CBitmapDC(bitmap, dc), from);
}

CBitmap RecolouredCopy(HBITMAP bitmap, const std::function<COLORREF(COLORREF)>& recolour)
{
    const CPixelGrid picture(bitmap);
    return picture.Render([&](CPoint point) { return recolour(picture.At(point)); });
}

CBitmap EmbossedCopy(HBITMAP bitmap, const ColourLookup& colours)
{
    const COLORREF face = colours(COLOR_3DFACE);
    const COLORREF highlight = colours(COLOR_3DHIGHLIGHT);
    const COLORREF shadow = colours(COLOR_3DSHADOW);
    const CPixelGrid picture(bitmap);
    const auto isInk = [&](CPoint point) { return picture.Contains(point) && picture.At(point) != picture.At({}); };
    return picture.Render([&](CPoint point) {
        // A lone ink pixel at (5, 5) gives shadow at (4, 4) and highlight at (5, 5). Points beyond
        // the edge count as no ink, so ink in the last row or column is highlighted.
        if (isInk(point) == isInk(point + CSize(1, 1)))
            return face;
        return isInk(point) ? highlight : shadow;
    });
}

void MaskBackground(CDC& mask, CDC& picture, CSize size, const ColourLookup& colours)
{
    const CRect whole(CPoint(), size);
    const CSavedDC saved(picture);
    mask.PatBlt(whole, WHITENESS);
    // On its way into a monochrome bitmap, the source's background colour turns white and all else black.
    picture.SetBkColor(colours(COLOR_3DFACE));
    mask.BitBlt(whole, picture, {}, SRCCOPY);
    picture.SetBkColor(colours(COLOR_3DHIGHLIGHT));
    // SRCPAINT ORs this pass into the first; another plain copy would turn the face-coloured
    // pixels black again.
    mask.BitBlt(whole, picture, {}, SRCPAINT);
}
