// Small images with literal pixels.
#pragma once

#include "gdi/Pixels.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <vector>

/// Pixels are written 0xAARRGGBB, row by row.
using Argbs = std::vector<DWORD>;

constexpr DWORD kOpaqueBlack = 0xFF000000;
constexpr DWORD kOpaqueWhite = 0xFFFFFFFF;

// The height follows from the count: 6 pixels at width 3 make 2 rows. The width must not be 0, and
// pixels that do not fill a row are dropped.
inline CRowIterator ImageOf(EQPixelFormat format, int width, const Argbs& pixels, std::span<const RGBQUAD> palette = {})
{
    CRowIterator image;
    image.Create(width, static_cast<int>(pixels.size()) / width, format, nullptr, palette);
    // A little-endian 0xAARRGGBB lies in memory as blue, green, red, alpha, the order of SRgba8,
    // so the cast needs no conversion.
    for (int y = 0; y < image.GetHeight(); ++y)
        WritePixels(image, 0, y, std::span(reinterpret_cast<const SRgba8*>(&pixels[y * width]), width));
    return image;
}

inline Argbs ArgbsOf(const CRowIteratorBands& image)
{
    const int width = image.GetWidth();
    Argbs pixels(width * image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y)
        ReadPixels(image, 0, y, std::span(reinterpret_cast<SRgba8*>(&pixels[y * width]), width));
    return pixels;
}

inline std::vector<EQPixelFormat> AllPixelFormats()
{
    std::vector<EQPixelFormat> formats;
    // The formats are numbered from 1 to 13 without a gap. A new one must be counted here, or the
    // tests that run over all formats pass it by.
    for (int value = 1; value <= 13; ++value)
        formats.push_back(static_cast<EQPixelFormat>(value));
    return formats;
}
