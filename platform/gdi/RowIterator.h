#pragma once

#include "framework/Geometry.h"
#include "framework/Scope.h"
#include "gdi/ColorRef.h"
#include "gdi/PixelFormat.h"
#include "services/Errors.h"

#include <memory>
#include <span>
#include <type_traits>

/// The largest width or height of an image.
constexpr int kMaxImageSide = 32767;
constexpr int kMaxPaletteCount = 256;

/// An image: a view of counted pixels, with a rectangle that places it in a document. Row 0 is the top row, and rows
/// and columns count from 0 wherever the rectangle lies.
///
/// Copying, assigning and Attach share the pixels and the palette, which live as long as any view of them; Copy and
/// the Create family make new ones. Any number of threads may read at once.
///
/// What fails gives kTeskBadArgument or kTeskOutOfMemory and leaves the image as it was. A source may be the image
/// itself.
class VELA_PLATFORM_API CRowIteratorBands
{
public:
    /// Without a fill colour every byte is 0. A palette format without a palette gets greys from black to white.
    CErrorAutoThrow Create(int width, int height, EQPixelFormat format, const CColorRef* fill = nullptr,
                           std::span<const RGBQUAD> palette = {});
    CErrorAutoThrow CreateRGB(int width, int height, const CColorRef* fill = nullptr);
    CErrorAutoThrow CreateGreyscale(int width, int height, const CColorRef* fill = nullptr);
    /// With the source's rectangle, format and palette.
    CErrorAutoThrow CreateCompatible(const CRowIteratorBands& source, const CColorRef* fill = nullptr);
    CErrorAutoThrow Copy(const CRowIteratorBands& source);
    /// From a packed DIB: header, colour table and bits. Nothing beyond the bytes given is read.
    /// Up to 8 bits keep their palette (Grey8 if it is the 256 greys); more give Rgb24, or Rgba32 with an alpha mask.
    CErrorAutoThrow CreateFromDIB(std::span<const BYTE> dib);
    /// The same, with the bits that far into the DIB, as a bitmap file's header may place them after a gap. An offset
    /// into the header or the colour table fails.
    CErrorAutoThrow CreateFromDIB(std::span<const BYTE> dib, size_t bitsOffset);
    /// For a packed DIB that is known to be as long as its header says.
    CErrorAutoThrow CreateFromDIB(const BITMAPINFOHEADER* dib);
    /// The image as a packed DIB in a block of global memory, bottom-up, with its palette (the greys for Grey8).
    /// Formats that GDI cannot draw become 32 bits with alpha in the fourth byte. The caller owns the block.
    CErrorAutoThrow CopyToDIBHandle(CUniqueGlobal& block) const;

    /// Fails for a source that holds no picture.
    CErrorAutoThrow Attach(const CRowIteratorBands& source);
    /// Views what the area, in the coordinates of the source's rectangle, covers of the source. Only an area of a
    /// 1-bit or 4-bit image that starts inside a byte has to be copied.
    CErrorAutoThrow Attach(const CRowIteratorBands& source, const RECT& area);
    /// Both let go of the pixels; other views keep them.
    void Detach() { *this = CRowIteratorBands(); }
    void Destroy() { Detach(); }
    bool IsAttached() const { return m_pixels != nullptr; }

    int GetWidth() const { return GetRect().Width(); }
    int GetHeight() const { return GetRect().Height(); }
    CSize GetSize() const { return GetRect().Size(); }
    CRect GetRect() const { return IsAttached() ? m_rect : CRect(); }
    /// Moves this view in the document.
    void OffsetRect(int dx, int dy) { m_rect.OffsetRect(dx, dy); }

    CQPixelFormat GetPixelFormat() const;
    int GetBPP() const { return GetPixelFormat().GetBPP(); }
    /// The bytes that a row's pixels take. Rows may lie further apart than this.
    int GetBytesPerRow() const { return (GetWidth() * GetBPP() + CHAR_BIT - 1) / CHAR_BIT; }

    /// The palette formats have a palette of their own and Grey8 has the 256 greys; the others have none (null).
    /// There is always room for kMaxPaletteCount entries, so any pixel value can be looked up.
    const RGBQUAD* GetPalette() const;
    RGBQUAD* GetPalette();
    int GetPaletteCount() const;
    bool HasWritablePalette() const { return GetPixelFormat().IsPaletted(); }

    /// The row's bytes until ReleaseRow, or null for a row that the image lacks. CRowLock pairs the two.
    const BYTE* GetRow(int row) const;
    BYTE* GetRow(int row);
    /// All rows are in memory, so there is nothing to write back.
    void ReleaseRow(int) const {}

    /// Stretches a part of the image, counted from its first pixel, onto the device. Alpha is not looked at.
    CErrorAutoThrow DrawImage(HDC dc, const RECT& destination, const RECT& source, DWORD operation = SRCCOPY) const;

private:
    struct SPixels;

    void Fill(const CColorRef& colour);
    CErrorAutoThrow CopyArea(const CRowIteratorBands& source, const CRect& area);

    std::shared_ptr<SPixels> m_pixels;
    CPoint m_first; ///< where this view's first pixel lies among the shared ones
    CRect m_rect;
};

/// The image type that interfaces pass around.
class CRowIterator : public CRowIteratorBands
{
public:
    CRowIterator() = default;
    CRowIterator(const CRowIteratorBands& image) : CRowIteratorBands(image) {}
};

/// Holds a row of an image, which must outlive it, for the length of a scope.
template <class Byte>
class TRowLock
{
public:
    using Image = std::conditional_t<std::is_const_v<Byte>, const CRowIteratorBands, CRowIteratorBands>;

    TRowLock(Image& image, int row) : m_image(image), m_row(row), m_bytes(image.GetRow(row)) {}
    TRowLock(const TRowLock&) = delete;
    TRowLock& operator=(const TRowLock&) = delete;
    ~TRowLock()
    {
        if (m_bytes)
            m_image.ReleaseRow(m_row);
    }

    /// The address of a byte of the row; null when the image lacks the row.
    Byte* BytePtr(int byte = 0) const { return m_bytes ? m_bytes + byte : nullptr; }

private:
    Image& m_image;
    int m_row;
    Byte* m_bytes;
};
using CRowLock = TRowLock<BYTE>;
using CConstRowLock = TRowLock<const BYTE>;
