// Reading and writing pixels whatever their format.
#pragma once

#include "gdi/RowIterator.h"

/// Reads a run of a row, from column x on. The run must lie inside the image. A format without alpha reads as opaque.
VELA_PLATFORM_API void ReadPixels(const CRowIteratorBands& image, int x, int y, std::span<SRgba8> pixels);
VELA_PLATFORM_API void ReadPixels(const CRowIteratorBands& image, int x, int y, std::span<SRgba16> pixels);
/// Writes such a run. A grey format takes each colour's grey, and a palette format the nearest entry.
VELA_PLATFORM_API void WritePixels(CRowIteratorBands& image, int x, int y, std::span<const SRgba8> pixels);
VELA_PLATFORM_API void WritePixels(CRowIteratorBands& image, int x, int y, std::span<const SRgba16> pixels);

/// The palette index at a column of a row of 1, 4 or 8 bits a pixel.
inline int GetPackedIndex(const BYTE* row, int x, int depth)
{
    const int bit = x * depth;
    return row[bit / CHAR_BIT] >> (CHAR_BIT - depth - bit % CHAR_BIT) & ((1 << depth) - 1);
}

inline void SetPackedIndex(BYTE* row, int x, int depth, int index)
{
    const int bit = x * depth;
    const int shift = CHAR_BIT - depth - bit % CHAR_BIT;
    BYTE& byte = row[bit / CHAR_BIT];
    byte = (byte & ~(((1 << depth) - 1) << shift)) | index << shift;
}

constexpr bool IsImageSize(int width, int height)
{
    return width >= 1 && width <= kMaxImageSide && height >= 1 && height <= kMaxImageSide;
}

/// The rows of a DIB are padded to whole DWORDs.
constexpr size_t GetDibStride(int width, int depth)
{
    constexpr size_t kDwordBits = sizeof(DWORD) * CHAR_BIT;
    return (static_cast<size_t>(width) * depth + kDwordBits - 1) / kDwordBits * sizeof(DWORD);
}
