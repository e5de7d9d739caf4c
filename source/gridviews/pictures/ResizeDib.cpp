/*
 * Builds pictures row by row from a map that names the source column for each destination column.
 * Mirroring and resizing share the row fillers, chosen by bit depth, and differ in the map and in
 * which source row they read. Both hold the source through their own copy of its iterator before
 * they create the destination, which is what lets the two be the same object. Loading is separate:
 * a resource is found, treated as the bytes of a bitmap file, stripped of its file header and
 * handed to CreateFromDIB.
 */
#include "gridviews/pictures/ResizeDib.h"

#include "framework/Module.h"
#include "gdi/Pixels.h"

#include <cstring>
#include <new>
#include <numeric>
#include <vector>

namespace
{
/// For each destination column, the source column that it shows.
using ColumnMap = std::vector<WORD>;
using RowFiller = void (*)(const BYTE* from, BYTE* to, const ColumnMap& columns);

// Copies pixels or palette indices unchanged. Depths under 8 bits share bytes between pixels and
// need the packed accessors. The others copy whole bytes: at 24 bits, column 5 is read from byte
// 15.
template <int kDepth>
void FillRow(const BYTE* from, BYTE* to, const ColumnMap& columns)
{
    if constexpr (kDepth < CHAR_BIT)
    {
        int x = 0;
        for (const WORD column : columns)
            SetPackedIndex(to, x++, kDepth, GetPackedIndex(from, column, kDepth));
    }
    else
    {
        constexpr size_t kPixelBytes = kDepth / CHAR_BIT;
        for (const WORD column : columns)
        {
            std::memcpy(to, from + column * kPixelBytes, kPixelBytes);
            to += kPixelBytes;
        }
    }
}

/// Null for a depth that has none.
RowFiller FillerForDepth(int depth)
{
    constexpr std::pair<int, RowFiller> kFillers[] = {{1, FillRow<1>},   {4, FillRow<4>},   {8, FillRow<8>},
                                                      {16, FillRow<16>}, {24, FillRow<24>}, {32, FillRow<32>},
                                                      {48, FillRow<48>}, {64, FillRow<64>}};
    for (const auto& [handled, filler] : kFillers)
    {
        if (handled == depth)
            return filler;
    }
    return nullptr;
}

// Asked only when resizing. MirrorDibRows goes by FillerForDepth alone, so it accepts formats that
// are refused here.
bool CanResize(CQPixelFormat format)
{
    return format != EQPixelFormat::Palette8Alternate && !format.Is16Bit();
}

/// Maps the destination's rows or columns to the source's, by a ratio in whole ten-thousandths.
class CAxisScale
{
public:
    // Going from 300 to 100 gives a ratio of 3333, the fraction being cut off. The lower bound of
    // 1 keeps SourceOf from dividing by 0 when a size shrinks more than ten thousand times.
    CAxisScale(int oldSize, int newSize)
        : m_last(oldSize - 1),
          m_ratio(std::max(1, static_cast<int>(double{static_cast<float>(newSize) / oldSize} * kUnit)))
    {
    }

    // The cut-off ratio can overshoot, hence the limit. From 20000 to 19999 the ratio is 9999, and
    // index 19998 would give 20000, one past the last.
    int SourceOf(int index) const { return std::min(index * kUnit / m_ratio, m_last); }

private:
    static constexpr int kUnit = 10'000;

    int m_last;
    int m_ratio;
};

TeskErrorCode FillResized(CStatusControl& status, const CRowIterator& source, CRowIterator& destination, RowFiller fill)
{
    const CSize size = destination.GetSize();
    const CAxisScale across(source.GetWidth(), size.cx);
    const CAxisScale down(source.GetHeight(), size.cy);
    ColumnMap columns;
    try
    {
        // Running out of memory for the map becomes an error code, so that ResizeDib can still
        // clear the destination.
        columns.resize(size.cx);
    }
    catch (const std::bad_alloc&)
    {
        return kTeskOutOfMemory;
    }
    for (int x = 0; x < size.cx; ++x)
        columns[x] = static_cast<WORD>(across.SourceOf(x));

    status.SetRange(size.cy);
    for (int y = 0; y < size.cy; ++y)
    {
        if (status.SetProgress(y))
            return kTeskAborted;
        const CRowLock row(destination, y);
        // When enlarging, neighbouring rows often show the same source row: at double height, rows
        // 0 and 1 both show row 0. The row just written is then copied whole, which saves mapping
        // its columns again.
        if (y > 0 && down.SourceOf(y) == down.SourceOf(y - 1))
            std::memcpy(row.BytePtr(), CConstRowLock(destination, y - 1).BytePtr(), destination.GetBytesPerRow());
        else
            fill(CConstRowLock(source, down.SourceOf(y)).BytePtr(), row.BytePtr(), columns);
    }
    return kTeskSuccess;
}
} // namespace

CErrorAutoThrow MirrorDibRows(CStatusControl* parent, const CRowIterator& source, CRowIterator& destination)
{
    // Taken before CreateCompatible replaces the destination, which may be the source.
    const CRowIterator original = source;
    const RowFiller fill = FillerForDepth(original.GetBPP());
    if (!original.IsAttached() || !fill)
        return kTeskBadArgument;
    if (const TeskErrorCode code = destination.CreateCompatible(original))
        return code;

    ColumnMap columns(original.GetWidth());
    // Counting up from the back gives 3, 2, 1, 0 for a width of 4.
    std::iota(columns.rbegin(), columns.rend(), WORD{0});
    CStatusControl status(parent);
    status.SetRange(original.GetHeight());
    for (int y = 0; y < original.GetHeight(); ++y)
    {
        if (status.SetProgress(y))
            return kTeskAborted;
        fill(CConstRowLock(original, y).BytePtr(), CRowLock(destination, y).BytePtr(), columns);
    }
    return kTeskSuccess;
}

CErrorAutoThrow LoadDibFromBitmapResource(HINSTANCE module, WORD id, CRowIterator& destination, const wchar_t* type)
{
    // Without a module, the resource is looked up in the executable of the process.
    const auto file = AfxLoadResource(MAKEINTRESOURCE(id), type, module ? module : ::GetModuleHandle(nullptr));
    if (file.empty())
        return kTeskBadArgument;
    return LoadDibFromBitmapFile(file, destination);
}

CErrorAutoThrow LoadDibFromBitmapFile(std::span<const std::byte> file, CRowIterator& destination)
{
    // Emptied first, so that each early return below leaves no old picture behind.
    destination.Destroy();
    BITMAPFILEHEADER header;
    if (file.size() < sizeof header)
        return kTeskBadArgument;
    // Copied out, because the bytes need not be aligned for the structure.
    std::memcpy(&header, file.data(), sizeof header);
    // The offset counts from the start of the file, and so from before the file header.
    if (header.bfOffBits < sizeof header)
        return kTeskBadArgument;
    const auto dib = file.subspan(sizeof header);
    // CreateFromDIB gets the data without the file header, so the offset shrinks by its 14 bytes:
    // 54 becomes 40. The check above keeps this unsigned subtraction from wrapping.
    return destination.CreateFromDIB({reinterpret_cast<const BYTE*>(dib.data()), dib.size()},
                                     header.bfOffBits - sizeof header);
}

CErrorAutoThrow ResizeDib(CStatusControl* parent, const CRowIterator& source, CRowIterator& destination, int width,
                          int height)
{
    const CRowIterator original = source;
    if (!IsImageSize(width, height) || !original.IsAttached())
        return kTeskBadArgument;
    // The span points into the palette of the copy, which has to outlive the call that recreates
    // the destination.
    const std::span<const RGBQUAD> palette(original.GetPalette(), original.GetPaletteCount());
    if (const TeskErrorCode code = destination.Create(width, height, original.GetPixelFormat(), nullptr, palette))
        return code;
    // Checked only after the destination exists, which is why a refused format leaves a blank
    // picture of the new size.
    const RowFiller fill = FillerForDepth(original.GetBPP());
    if (!CanResize(original.GetPixelFormat()) || !fill)
        return kTeskBadArgument;

    CStatusControl status(parent);
    const TeskErrorCode code = FillResized(status, original, destination, fill);
    // Also reached when the column map could not be allocated, so no half-filled picture is handed
    // back.
    if (code != kTeskSuccess)
        destination.Destroy();
    return code;
}
