// Makes images from packed DIBs, which come from outside: nothing in them is trusted.
#include "gdi/Pixels.h"
#include "gdi/RowIterator.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace
{
/// Hands out the bytes of a DIB in order, and raises kTeskBadArgument at their end. They need not be aligned.
class CDibReader
{
public:
    CDibReader(const BYTE* bytes, size_t length) : m_first(bytes), m_next(bytes), m_left(length) {}

    const BYTE* Take(size_t count)
    {
        // Compares with what is left instead of moving the pointer first, so a huge count cannot
        // overflow it.
        if (count > m_left)
            throw CQException(kTeskBadArgument);
        m_left -= count;
        return std::exchange(m_next, m_next + count);
    }

    template <class T>
    T Read()
    {
        T value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

    /// Passes over the bytes up to the one at that offset from the first, which must not have been handed out yet.
    void SkipTo(size_t offset)
    {
        // Offsets count from the start of the DIB. After a header of 40 bytes and 16 colours, 104
        // are taken: offset 110 passes over 6 more, and offset 100 fails.
        const auto taken = static_cast<size_t>(m_next - m_first);
        if (offset < taken)
            throw CQException(kTeskBadArgument);
        Take(offset - taken);
    }

private:
    const BYTE* m_first;
    const BYTE* m_next;
    size_t m_left;
};

/// The bits of a pixel of more than 8 bits that hold each channel.
struct SMasks
{
    // The order is that of the masks in a DIB, since ReadMasks copies the bytes straight onto this
    // struct.
    DWORD red;
    DWORD green;
    DWORD blue;
    DWORD alpha;
};
// What uncompressed pixels of 16 bits use, and below those of 24 and 32. With no alpha mask, the
// fourth byte of a 32-bit pixel is ignored.
constexpr SMasks kFiveBitMasks{0x7C00, 0x03E0, 0x001F, 0};
constexpr SMasks kEightBitMasks{0xFF0000, 0x00FF00, 0x0000FF, 0};

/// All that comes before the bits.
struct SDibLayout
{
    // In a bottom-up DIB of 3 rows, stored row 0 is image row 2.
    int ImageRow(int storedRow) const { return topDown ? storedRow : height - 1 - storedRow; }
    bool IsRunLengthEncoded() const { return compression == BI_RLE4 || compression == BI_RLE8; }

    int width = 0;
    int height = 0;
    bool topDown = false;
    int depth = 0;
    DWORD compression = BI_RGB;
    SMasks masks{};
    std::vector<RGBQUAD> palette;
};

bool IsPossibleEncoding(const BITMAPINFOHEADER& header)
{
    const int depth = header.biBitCount;
    switch (header.biCompression)
    {
    case BI_RGB:
        return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    case BI_BITFIELDS:
        return depth == 16 || depth == 32;
    case BI_RLE4:
        // Run-length encoded DIBs exist only bottom-up, so a negative height is refused.
        return depth == 4 && header.biHeight > 0;
    case BI_RLE8:
        return depth == 8 && header.biHeight > 0;
    default:
        return false;
    }
}

bool IsPossible(const BITMAPINFOHEADER& header)
{
    // The lower bound on the height comes before std::abs, which has no result for the smallest
    // LONG. Deep formats may carry up to 256 colours too, which limits what ReadLayout sets aside
    // for the table.
    return header.biSize >= sizeof header && header.biSize <= sizeof(BITMAPV5HEADER) && header.biPlanes == 1 &&
           header.biHeight >= -kMaxImageSide && IsImageSize(header.biWidth, std::abs(header.biHeight)) &&
           IsPossibleEncoding(header) && header.biClrUsed <= 1U << std::min<int>(header.biBitCount, CHAR_BIT);
}

/// A longer header holds the masks itself; the basic one is followed by three.
SMasks ReadMasks(CDibReader& reader, const BITMAPINFOHEADER& header)
{
    // Cannot wrap round, because IsPossible has refused headers shorter than the basic one.
    const size_t restOfHeader = header.biSize - sizeof header;
    if (header.biCompression != BI_BITFIELDS)
    {
        // Taken only to reach the colour table; any masks in there do not apply without
        // BI_BITFIELDS.
        reader.Take(restOfHeader);
        return header.biBitCount == 16 ? kFiveBitMasks : kEightBitMasks;
    }
    // A 40-byte header leaves 0, so the 12 bytes of three masks are taken and alpha stays 0. A
    // 124-byte header leaves 84, all of which are taken, but only the first 16 are masks.
    const size_t length = std::max(restOfHeader, offsetof(SMasks, alpha));
    SMasks masks{};
    std::memcpy(&masks, reader.Take(length), std::min(length, sizeof masks));
    return masks;
}

SDibLayout ReadLayout(CDibReader& reader)
{
    const auto header = reader.Read<BITMAPINFOHEADER>();
    if (!IsPossible(header))
        throw CQException(kTeskBadArgument);

    SDibLayout layout;
    layout.width = header.biWidth;
    layout.height = std::abs(header.biHeight);
    layout.topDown = header.biHeight < 0;
    layout.depth = header.biBitCount;
    layout.compression = header.biCompression;
    layout.masks = ReadMasks(reader, header);
    // A count of 0 means a full table up to 8 bits, such as 16 entries at 4 bits, and none above.
    // The table of a deeper format is read only so that the bits are found behind it.
    layout.palette.resize(header.biClrUsed == 0 && layout.depth <= CHAR_BIT ? 1 << layout.depth : header.biClrUsed);
    for (RGBQUAD& entry : layout.palette)
        entry = reader.Read<RGBQUAD>();
    return layout;
}

bool IsGreyRamp(std::span<const RGBQUAD> palette)
{
    int level = 0;
    for (const RGBQUAD& entry : palette)
    {
        if (entry.rgbRed != level || entry.rgbGreen != level || entry.rgbBlue != level)
            return false;
        ++level;
    }
    // A shorter ramp does not count, so an 8-bit DIB with 16 greys stays a palette image.
    return level == kMaxPaletteCount;
}

EQPixelFormat FormatFor(const SDibLayout& layout)
{
    switch (layout.depth)
    {
    case 1:
        return EQPixelFormat::Palette1;
    case 4:
        return EQPixelFormat::Palette4;
    case 8:
        return IsGreyRamp(layout.palette) ? EQPixelFormat::Grey8 : EQPixelFormat::Palette8;
    default:
        return layout.masks.alpha ? EQPixelFormat::Rgba32 : EQPixelFormat::Rgb24;
    }
}

BYTE ExtractChannel(DWORD pixel, DWORD mask)
{
    // Scales to 0 to 255 with rounding and without shifting the mask down: 0x4000 under mask
    // 0x7C00 is 16 of 31 and gives 132. The product needs 64 bits for masks in the top byte, and a
    // zero mask must not become a divisor.
    return mask ? (static_cast<ULONGLONG>(pixel & mask) * UCHAR_MAX + mask / 2) / mask : 0;
}

void UnpackRow(const SDibLayout& layout, const BYTE* stored, CRowIteratorBands& image, int y)
{
    // The stored row then has the image's own layout, as with 1, 4, 8 and 24 bits. Pixels of 16
    // bits, and those of 32 with or without alpha, go through the masks below.
    if (layout.depth == image.GetBPP() && layout.compression == BI_RGB)
    {
        std::memcpy(image.GetRow(y), stored, image.GetBytesPerRow());
        return;
    }
    const int pixelBytes = layout.depth / CHAR_BIT;
    std::vector<SRgba8> pixels(layout.width);
    for (SRgba8& pixel : pixels)
    {
        // Cleared for each pixel, because 16-bit pixels fill only the lower two bytes.
        DWORD value = 0;
        std::memcpy(&value, stored, pixelBytes);
        stored += pixelBytes;
        pixel = {ExtractChannel(value, layout.masks.blue), ExtractChannel(value, layout.masks.green),
                 ExtractChannel(value, layout.masks.red), ExtractChannel(value, layout.masks.alpha)};
    }
    WritePixels(image, 0, y, pixels);
}

/// Pixels that the runs skip keep index 0, and those beyond the right edge are dropped.
void DecodeRuns(const SDibLayout& layout, CDibReader& reader, CRowIteratorBands& image)
{
    // What the second byte means after a repeat count of 0; from 3 on it is the number of literal
    // indices that follow.
    enum EEscape
    {
        kEndOfLine,
        kEndOfBitmap,
        kSkip
    };
    int x = 0;
    int row = 0;
    const auto put = [&](const BYTE* indices, int which) {
        // Beyond the edge x stands still, and only an escape starts a new row; runs do not wrap.
        if (x < layout.width)
            SetPackedIndex(image.GetRow(layout.ImageRow(row)), x++, layout.depth,
                           GetPackedIndex(indices, which, layout.depth));
    };

    // Each pass takes at least two bytes, so data that stops before the last row or an end mark
    // makes the reader throw.
    while (row < layout.height)
    {
        const auto [repeats, value] = reader.Read<std::array<BYTE, 2>>();
        if (repeats > 0)
        {
            // At 4 bits the byte holds two indices that take turns: 0x5A repeated 3 times gives 5,
            // A, 5. At 8 bits it is one index.
            for (int i = 0; i < repeats; ++i)
                put(&value, i % (CHAR_BIT / layout.depth));
        }
        else if (value == kEndOfBitmap)
        {
            return;
        }
        else if (value == kEndOfLine)
        {
            x = 0;
            ++row;
        }
        else if (value == kSkip)
        {
            x = std::min(x + reader.Read<BYTE>(), layout.width);
            // May pass the last row, which ends the loop before anything is written there.
            row += reader.Read<BYTE>();
        }
        else
        {
            constexpr int kWordBits = sizeof(WORD) * CHAR_BIT;
            // Literals are padded to whole words: 5 indices of 4 bits are 20 bits and take 4
            // bytes. Leaving the padding would shift all later runs.
            const BYTE* literal = reader.Take((value * layout.depth + kWordBits - 1) / kWordBits * sizeof(WORD));
            for (int i = 0; i < value; ++i)
                put(literal, i);
        }
    }
}

/// Without an offset, the bits follow the colour table.
TeskErrorCode Decode(CDibReader reader, CRowIteratorBands& destination, std::optional<size_t> bitsOffset = {})
try
{
    const SDibLayout layout = ReadLayout(reader);
    if (bitsOffset)
        reader.SkipTo(*bitsOffset);
    const size_t stride = GetDibStride(layout.width, layout.depth);
    // Taken first, so that a header that promises more than there is costs no memory.
    const BYTE* rows = layout.IsRunLengthEncoded() ? nullptr : reader.Take(stride * layout.height);

    // Decoded aside, since broken runs can still fail halfway and the destination must then keep
    // its picture.
    CRowIteratorBands image;
    if (const TeskErrorCode code =
            image.Create(layout.width, layout.height, FormatFor(layout), nullptr, layout.palette))
        return code;
    if (rows)
        for (int row = 0; row < layout.height; ++row)
            UnpackRow(layout, rows + row * stride, image, layout.ImageRow(row));
    else
        DecodeRuns(layout, reader, image);
    destination = image;
    return kTeskSuccess;
}
catch (const CQException& error)
{
    // Turns what the reader throws at any depth back into the error code that callers expect.
    return error.GetErrorCode();
}
} // namespace

CErrorAutoThrow CRowIteratorBands::CreateFromDIB(std::span<const BYTE> dib)
{
    return Decode({dib.data(), dib.size()}, *this);
}

CErrorAutoThrow CRowIteratorBands::CreateFromDIB(std::span<const BYTE> dib, size_t bitsOffset)
{
    return Decode({dib.data(), dib.size()}, *this, bitsOffset);
}

CErrorAutoThrow CRowIteratorBands::CreateFromDIB(const BITMAPINFOHEADER* dib)
{
    // Null becomes an empty DIB, whose header cannot be read, and so fails as a bad argument.
    // Otherwise the length sets no limit, and the header alone decides how much is read.
    return Decode({reinterpret_cast<const BYTE*>(dib), dib ? SIZE_MAX : 0}, *this);
}
