/*
 * Keeps an image's rows in one counted block, and lets several views look into it, each with its
 * own first pixel and document rectangle. Create builds a block aside and swaps it in once it is
 * complete; Copy goes through it, and Attach shares the source's block where it can. GetRow turns
 * a view's row number into an address in the block, and filling and copying work through it.
 * Drawing and export hand the stored bytes to GDI as they are, or first turn the pixels into 32
 * bits where GDI has no such format.
 */
#include "gdi/RowIterator.h"

#include "framework/DeviceContext.h"
#include "gdi/Pixels.h"

#include <array>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace
{
/// The most that a DIB, and so GDI, can describe.
constexpr size_t kMaxImageBytes = MAXDWORD;

std::span<const RGBQUAD> PaletteOf(const CRowIteratorBands& image)
{
    return {image.GetPalette(), static_cast<size_t>(image.GetPaletteCount())};
}

bool CanGdiDraw(CQPixelFormat format)
{
    // GDI would take 16 bits a pixel for five bits a colour, so grey with alpha has to be
    // converted as well.
    return !format.Is16Bit() && format != EQPixelFormat::GreyAlpha16;
}
} // namespace

/// Laid out as a top-down DIB, so that GDI can draw from it as it is.
struct CRowIteratorBands::SPixels
{
    void SetPalette(std::span<const RGBQUAD> given)
    {
        // A palette given for Grey8 is ignored in favour of the greys. Create has checked that the
        // given entries fit.
        if (format.IsPaletted() && !given.empty())
        {
            paletteCount = static_cast<int>(given.size());
            std::ranges::copy(given, palette.begin());
        }
        else if (format.GetBPP() <= CHAR_BIT)
        {
            paletteCount = 1 << format.GetBPP();
            for (int i = 0; i < paletteCount; ++i)
            {
                // Spreads the levels evenly from 0 to 255: steps of 17 for 16 entries, and the
                // index itself for 256.
                const BYTE level = i * UCHAR_MAX / (paletteCount - 1);
                palette[i] = {level, level, level, 0};
            }
        }
    }

    CQPixelFormat format;
    int width = 0;
    // Bytes from one row to the next, padding included: 5 pixels of 24 bits take 15 bytes but lie
    // 16 apart.
    size_t stride = 0;
    std::unique_ptr<BYTE[]> bytes;
    int paletteCount = 0;
    std::array<RGBQUAD, kMaxPaletteCount> palette{};
};

CErrorAutoThrow CRowIteratorBands::Create(int width, int height, EQPixelFormat format, const CColorRef* fill,
                                          std::span<const RGBQUAD> palette)
{
    const CQPixelFormat layout(format);
    if (!IsImageSize(width, height) || !layout.IsValid())
        return kTeskBadArgument;
    // A shorter palette is accepted, but a longer one would hold entries that no pixel can name.
    if (layout.IsPaletted() && palette.size() > 1U << layout.GetBPP())
        return kTeskBadArgument;
    const size_t stride = GetDibStride(width, layout.GetBPP());
    // The largest image at 32 bits a pixel takes 131068 * 32767 = 4,294,705,156 bytes and just
    // fits; deeper formats can reach this limit.
    if (stride * height > kMaxImageBytes)
        return kTeskOutOfMemory;

    // This image stays untouched until all that can fail is done. The palette given may also
    // belong to the current pixels, so these must live until SetPalette has copied it.
    auto pixels = std::make_shared<SPixels>();
    pixels->bytes.reset(new (std::nothrow) BYTE[stride * height]());
    if (!pixels->bytes)
        return kTeskOutOfMemory;
    pixels->format = format;
    pixels->width = width;
    pixels->stride = stride;
    pixels->SetPalette(palette);

    m_pixels = std::move(pixels);
    m_first = CPoint();
    m_rect = CRect(0, 0, width, height);
    // Fill writes through this image's own rows, so it has to come after the new pixels are in
    // place.
    if (fill)
        Fill(*fill);
    return kTeskSuccess;
}

CErrorAutoThrow CRowIteratorBands::CreateRGB(int width, int height, const CColorRef* fill)
{
    return Create(width, height, EQPixelFormat::Rgb24, fill);
}

CErrorAutoThrow CRowIteratorBands::CreateGreyscale(int width, int height, const CColorRef* fill)
{
    return Create(width, height, EQPixelFormat::Grey8, fill);
}

CErrorAutoThrow CRowIteratorBands::CreateCompatible(const CRowIteratorBands& source, const CColorRef* fill)
{
    // Taken by value before Create, which moves the rectangle to the origin and would lose it if
    // the source is this image.
    const CRect rect = source.GetRect();
    if (const TeskErrorCode code =
            Create(rect.Width(), rect.Height(), source.GetPixelFormat(), fill, PaletteOf(source)))
        return code;
    m_rect = rect;
    return kTeskSuccess;
}

CErrorAutoThrow CRowIteratorBands::Copy(const CRowIteratorBands& source)
{
    // An unattached source has an empty rectangle, which Create refuses.
    return CopyArea(source, source.GetRect());
}

// The area is in document coordinates and must lie inside the source's rectangle; the callers pass
// that rectangle or an intersection with it.
CErrorAutoThrow CRowIteratorBands::CopyArea(const CRowIteratorBands& source, const CRect& area)
{
    CRowIteratorBands copy;
    if (const TeskErrorCode code =
            copy.Create(area.Width(), area.Height(), source.GetPixelFormat(), nullptr, PaletteOf(source)))
        return code;
    copy.m_rect = area;

    const int depth = source.GetBPP();
    // Turns document coordinates into columns and rows of the source: an area starting at 13 in a
    // source that starts at 10 skips 3 columns.
    const CSize skipped = area.TopLeft() - source.m_rect.TopLeft();
    for (int y = 0; y < area.Height(); ++y)
    {
        const BYTE* from = source.GetRow(skipped.cy + y);
        BYTE* to = copy.GetRow(y);
        // Below 8 bits the area may start inside a byte, while the copy starts on one. At 4 bits,
        // column 3 is the low half of byte 1 and moves to the high half of byte 0, so indices are
        // moved one by one.
        if (depth >= CHAR_BIT)
            std::memcpy(to, from + skipped.cx * depth / CHAR_BIT, copy.GetBytesPerRow());
        else
            for (int x = 0; x < area.Width(); ++x)
                SetPackedIndex(to, x, depth, GetPackedIndex(from, skipped.cx + x, depth));
    }
    *this = copy;
    return kTeskSuccess;
}

CErrorAutoThrow CRowIteratorBands::Attach(const CRowIteratorBands& source)
{
    return Attach(source, source.GetRect());
}

CErrorAutoThrow CRowIteratorBands::Attach(const CRowIteratorBands& source, const RECT& area)
{
    // Also empty when the source is unattached, so both cases fail here.
    const CRect covered = source.GetRect() & area;
    if (covered.IsRectEmpty())
        return kTeskBadArgument;
    // Counted from the start of the shared block, so a view of a view needs no link to the one
    // between. Worked out before any member changes, because the source may be this image.
    const CPoint first = source.m_first + (covered.TopLeft() - source.m_rect.TopLeft());
    // GetRow can only give the address of a whole byte. At 4 bits, column 3 starts at bit 12 and
    // is copied, while column 4 starts at bit 16 and can be shared.
    if (first.x * source.GetBPP() % CHAR_BIT != 0)
        return CopyArea(source, covered);

    m_pixels = source.m_pixels;
    m_first = first;
    m_rect = covered;
    return kTeskSuccess;
}

// Works out the first row and repeats its bytes in the others. Create calls this on a view of the
// whole block, so copying whole bytes touches no pixels outside the view.
void CRowIteratorBands::Fill(const CColorRef& colour)
{
    int index = 0;
    // An index is used only if this palette has that entry; otherwise the colour decides, and
    // WritePixels finds the nearest entry.
    if (HasWritablePalette() && colour.GetPaletteIndex(&index).Succeeded() && index < GetPaletteCount())
    {
        for (int x = 0; x < GetWidth(); ++x)
            SetPackedIndex(GetRow(0), x, GetBPP(), index);
    }
    else
    {
        const SRgba16 pixel{colour.GetB16(), colour.GetG16(), colour.GetR16(), colour.GetA16()};
        WritePixels(*this, 0, 0, std::vector(GetWidth(), pixel));
    }
    for (int y = 1; y < GetHeight(); ++y)
        std::memcpy(GetRow(y), GetRow(0), GetBytesPerRow());
}

CQPixelFormat CRowIteratorBands::GetPixelFormat() const
{
    return m_pixels ? m_pixels->format : CQPixelFormat();
}

const RGBQUAD* CRowIteratorBands::GetPalette() const
{
    return GetPaletteCount() > 0 ? m_pixels->palette.data() : nullptr;
}

RGBQUAD* CRowIteratorBands::GetPalette()
{
    // The pixels are not const themselves, so the cast is valid. A change to the palette shows in
    // all views that share it.
    return const_cast<RGBQUAD*>(std::as_const(*this).GetPalette());
}

int CRowIteratorBands::GetPaletteCount() const
{
    return m_pixels ? m_pixels->paletteCount : 0;
}

const BYTE* CRowIteratorBands::GetRow(int row) const
{
    // An unattached image has height 0, so this check also keeps the null pixels from being used
    // below.
    if (row < 0 || row >= GetHeight())
        return nullptr;
    // The division is exact, since Attach shares only views that start on a byte. In a 1-bit
    // image, row 3 of a view that starts at (8, 2) lies 5 strides and 1 byte into the block.
    return m_pixels->bytes.get() + (m_first.y + row) * m_pixels->stride + m_first.x * GetBPP() / CHAR_BIT;
}

BYTE* CRowIteratorBands::GetRow(int row)
{
    return const_cast<BYTE*>(std::as_const(*this).GetRow(row));
}

CErrorAutoThrow CRowIteratorBands::DrawImage(HDC dc, const RECT& destination, const RECT& source, DWORD operation) const
{
    const CRect to(destination);
    const CRect from(source);
    if (!dc || !IsAttached())
        return kTeskBadArgument;
    if (to.IsRectEmpty() || from.IsRectEmpty())
        return kTeskSuccess;
    // A part that reaches outside the image is refused, not clipped.
    if ((from & CRect(CPoint(), GetSize())) != from)
        return kTeskBadArgument;

    if (!CanGdiDraw(GetPixelFormat()))
    {
        // Converts only the part wanted and draws that instead. The second call goes straight to
        // GDI, as Rgba32 needs no conversion.
        CRowIteratorBands drawable;
        if (const TeskErrorCode code = drawable.Create(from.Width(), from.Height(), EQPixelFormat::Rgba32))
            return code;
        for (int y = 0; y < from.Height(); ++y)
            ReadPixels(*this, from.left, from.top + y,
                       std::span(reinterpret_cast<SRgba8*>(drawable.GetRow(y)), from.Width()));
        return drawable.DrawImage(dc, to, drawable.GetRect(), operation);
    }

    // GDI is shown only the rows wanted, because drivers disagree on where a part of a top-down DIB starts.
    const struct
    {
        // The width is that of the shared rows, not of the view, because GDI derives the stride
        // from it; the view's first column is added to the source x instead. The negative height
        // says that the rows run from the top.
        BITMAPINFOHEADER header;
        // GDI looks for the colour table right behind the header.
        std::array<RGBQUAD, kMaxPaletteCount> palette;
    } info{{sizeof(BITMAPINFOHEADER), m_pixels->width, -from.Height(), 1, static_cast<WORD>(GetBPP()), BI_RGB, 0, 0, 0,
            0, 0},
           m_pixels->palette};
    const BYTE* rows = m_pixels->bytes.get() + (m_first.y + from.top) * m_pixels->stride;

    const CSavedDC saved(dc);
    ::SetStretchBltMode(dc, to.Width() < from.Width() || to.Height() < from.Height() ? HALFTONE : COLORONCOLOR);
    ::StretchDIBits(dc, to.left, to.top, to.Width(), to.Height(), m_first.x + from.left, 0, from.Width(), from.Height(),
                    rows, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, operation);
    return kTeskSuccess;
}

CErrorAutoThrow CRowIteratorBands::CopyToDIBHandle(CUniqueGlobal& block) const
{
    if (!IsAttached())
        return kTeskBadArgument;
    const bool direct = CanGdiDraw(GetPixelFormat());
    const int depth = direct ? GetBPP() : 32;
    const size_t stride = GetDibStride(GetWidth(), depth);
    // Counts entries, not bytes: 16 at 4 bits, and none above 8 bits. With 4 bytes an entry, the
    // bits of a 4-bit image start at 40 + 64 = 104.
    const size_t paletteBytes = depth <= CHAR_BIT ? size_t{1} << depth : 0;
    const size_t headerBytes = sizeof(BITMAPINFOHEADER) + paletteBytes * sizeof(RGBQUAD);
    const size_t imageBytes = stride * GetHeight();
    // The header stores this size in a DWORD.
    if (imageBytes > kMaxImageBytes)
        return kTeskOutOfMemory;

    // Zeroed, so the padding at the end of each row has a known value.
    CUniqueGlobal made(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, headerBytes + imageBytes));
    BYTE* const bytes = made ? static_cast<BYTE*>(::GlobalLock(made.get())) : nullptr;
    // Covers a failed allocation and a failed lock alike.
    if (!bytes)
        return kTeskOutOfMemory;
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER),
                                  GetWidth(),
                                  GetHeight(),
                                  1,
                                  static_cast<WORD>(depth),
                                  BI_RGB,
                                  static_cast<DWORD>(imageBytes),
                                  0,
                                  0,
                                  static_cast<DWORD>(paletteBytes),
                                  0};
    std::memcpy(bytes, &header, sizeof header);
    if (paletteBytes)
        std::memcpy(bytes + sizeof header, m_pixels->palette.data(), paletteBytes * sizeof(RGBQUAD));

    BYTE* const rows = bytes + headerBytes;
    for (int y = 0; y < GetHeight(); ++y)
    {
        BYTE* const to = rows + (GetHeight() - 1 - y) * stride; // bottom-up
        if (direct)
            std::memcpy(to, GetRow(y), GetBytesPerRow());
        else
            ReadPixels(*this, 0, y, std::span(reinterpret_cast<SRgba8*>(to), GetWidth()));
    }
    ::GlobalUnlock(made.get());
    // The caller's block is replaced only now, so a failure leaves it as it was.
    block = std::move(made);
    return kTeskSuccess;
}
