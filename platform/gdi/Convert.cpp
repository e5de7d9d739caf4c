/*
 * Converts images to other pixel formats, to grey or to 8-bit palettes, and makes GDI palettes
 * from them. Each conversion describes the wanted image and hands MakeByRows a callback that fills
 * one row from the same row of the source. Direct formats go through ConvertPixels, which unpacks
 * a row, filters it and packs it again; paletted sources that stay paletted go through
 * WidenIndices, which copies indices and leaves colours alone. Dithering and MakePalFromDIB share
 * one colour cube, so a palette made for an image without its own matches the dithered indices.
 */
#include "gdi/Convert.h"

#include "gdi/MakeByRows.h"
#include "gdi/Pixels.h"

#include <array>
#include <vector>

namespace
{
// The dithering palette is a colour cube. The eye tells greens apart best, so they get the spare level.
constexpr int kRedLevels = 6;
constexpr int kGreenLevels = 7;
constexpr int kBlueLevels = 6;

// Blue varies fastest. The last index is (5 * 7 + 6) * 6 + 5 = 251, so every colour of the cube
// fits an 8-bit index.
constexpr int CubeIndex(int red, int green, int blue)
{
    return (red * kGreenLevels + green) * kBlueLevels + blue;
}

constexpr auto kColourCube = [] {
    // Spaces the levels evenly with both ends exact: six levels are 51 apart, seven give 0, 42,
    // 85, 127, 170, 212 and 255.
    const auto value = [](int level, int levels) { return static_cast<BYTE>(level * UCHAR_MAX / (levels - 1)); };
    std::array<RGBQUAD, kRedLevels * kGreenLevels * kBlueLevels> cube{};
    for (int red = 0; red < kRedLevels; ++red)
        for (int green = 0; green < kGreenLevels; ++green)
            for (int blue = 0; blue < kBlueLevels; ++blue)
                cube[CubeIndex(red, green, blue)] = {value(blue, kBlueLevels), value(green, kGreenLevels),
                                                     value(red, kRedLevels), 0};
    return cube;
}();

/// Spreads 0 to 63 as evenly as can be over each tile of 8 by 8 pixels.
constexpr int kThresholds = 64;
// Interleaves the low three bits of x ^ y and y, the lowest bits landing highest, so that
// neighbouring pixels get thresholds far apart: row 0 starts 0, 32, 8, 40 and row 1 starts 48, 16.
// Higher bits are ignored, which repeats the tile every 8 pixels.
int ThresholdAt(int x, int y)
{
    int threshold = 0;
    for (int bit = 0; bit < 3; ++bit)
        threshold = threshold << 2 | ((x ^ y) >> bit & 1) << 1 | (y >> bit & 1);
    return threshold;
}

// The threshold adds 1 to 253, always less than a whole level of 255, so 0 and 255 never dither.
// With 6 levels, 128 gives 640: thresholds from 31 up reach 765 and level 3, the others stay at
// level 2, which averages about 2.5 over a tile.
int DitherLevel(BYTE value, int levels, int threshold)
{
    return (value * (levels - 1) + (2 * threshold + 1) * UCHAR_MAX / (2 * kThresholds)) / UCHAR_MAX;
}

/// Passes each pixel through the filter on its way into the new format.
template <class Filter>
TeskErrorCode ConvertPixels(CStatusControl* status, const CRowIteratorBands& source, CRowIteratorBands& destination,
                            EQPixelFormat format, Filter filter)
{
    // One buffer serves every row and is overwritten each time, so the callback relies on rows
    // being made one after another.
    std::vector<SRgba16> pixels(source.GetWidth());
    return MakeByRows(status, {source.GetRect(), format}, destination, [&](CRowIteratorBands& image, int y) {
        ReadPixels(source, 0, y, pixels);
        std::ranges::for_each(pixels, filter);
        WritePixels(image, 0, y, pixels);
    });
}

/// Keeps the palette and every index.
TeskErrorCode WidenIndices(CStatusControl* status, const CRowIteratorBands& source, CRowIteratorBands& destination,
                           CQPixelFormat format)
{
    const SNewImage wanted{source.GetRect(), format, std::span(source.GetPalette(), source.GetPaletteCount())};
    const int depth = source.GetBPP();
    return MakeByRows(status, wanted, destination, [&](CRowIteratorBands& image, int y) {
        const BYTE* from = source.GetRow(y);
        BYTE* to = image.GetRow(y);
        for (int x = 0; x < wanted.rect.Width(); ++x)
            SetPackedIndex(to, x, format.GetBPP(), GetPackedIndex(from, x, depth));
    });
}
} // namespace

CErrorAutoThrow ConvertPixelFormat(CStatusControl* status, const CRowIteratorBands& source,
                                   CRowIteratorBands& destination, EQPixelFormat format)
{
    // Packing pixels here chooses no palette, so a paletted target is refused; DitherDIBQuick8
    // makes those.
    if (CQPixelFormat(format).IsPaletted())
        return kTeskBadArgument;
    return ConvertPixels(status, source, destination, format, [](SRgba16&) {});
}

CErrorAutoThrow GreyScaleDIB(CStatusControl* status, const CRowIteratorBands& source, CRowIteratorBands& destination,
                             const SColorSpecRGB& space)
{
    const CQPixelFormat from = source.GetPixelFormat();
    // The grey image keeps the source's alpha channel and 16-bit depth where it has them; the
    // filter leaves alpha untouched.
    const CQPixelFormat format = CQPixelFormat::Direct(/*grey=*/true, from.IsAlphaChannelPresent(), from.Is16Bit());
    return ConvertPixels(status, source, destination, format, [toGrey = RGBtoGrey16(space)](SRgba16& pixel) {
        pixel.blue = pixel.green = pixel.red = toGrey(pixel.blue, pixel.green, pixel.red);
    });
}

CErrorAutoThrow IncreaseMaxColors(CStatusControl* status, const CRowIteratorBands& source,
                                  CRowIteratorBands& destination, int bitsPerPixel)
{
    // An equal depth passes, so 8 bits to 8 gives a copy.
    if (bitsPerPixel < source.GetBPP())
        return kTeskBadArgument;
    const bool hasAlpha = source.GetPixelFormat().IsAlphaChannelPresent();
    switch (bitsPerPixel)
    {
    case 4:
        return WidenIndices(status, source, destination, EQPixelFormat::Palette4);
    case 8:
        return WidenIndices(status, source, destination, EQPixelFormat::Palette8);
    // A source with alpha gets 32 bits instead of 24, so that its alpha is not lost.
    case 24:
        return ConvertPixelFormat(status, source, destination, hasAlpha ? EQPixelFormat::Rgba32 : EQPixelFormat::Rgb24);
    default:
        return kTeskBadArgument;
    }
}

CErrorAutoThrow DitherDIBQuick8(CStatusControl* status, const CRowIteratorBands& source, CRowIteratorBands& destination)
{
    // Any palette's indices fit in 8 bits, so its colours are kept exactly and nothing is
    // dithered.
    if (source.GetPalette())
        return WidenIndices(status, source, destination, EQPixelFormat::Palette8);

    // A new Palette8 image starts with the 256 greys.
    const bool isGrey = IsDIBGreyScaled(source);
    const SNewImage wanted{source.GetRect(), EQPixelFormat::Palette8,
                           isGrey ? std::span<const RGBQUAD>() : kColourCube};
    std::vector<SRgba8> pixels(source.GetWidth());
    return MakeByRows(status, wanted, destination, [&](CRowIteratorBands& image, int y) {
        ReadPixels(source, 0, y, pixels);
        BYTE* to = image.GetRow(y);
        for (int x = 0; const SRgba8& pixel : pixels)
        {
            const int threshold = ThresholdAt(x, y);
            // In the grey palette an index equals its level, and a grey's channels agree, so green
            // alone will do. Otherwise all three channels share the pixel's threshold.
            to[x++] = isGrey ? pixel.green
                             : CubeIndex(DitherLevel(pixel.red, kRedLevels, threshold),
                                         DitherLevel(pixel.green, kGreenLevels, threshold),
                                         DitherLevel(pixel.blue, kBlueLevels, threshold));
        }
    });
}

HPALETTE MakePalFromDIB(const CRowIteratorBands& image)
{
    if (!image.IsAttached())
        return nullptr;
    const std::span<const RGBQUAD> colours =
        image.GetPalette() ? std::span(image.GetPalette(), image.GetPaletteCount()) : kColourCube;

    constexpr WORD kPaletteVersion = 0x300;
    // LOGPALETTE declares room for a single entry, so this struct repeats its layout with space
    // for a full palette; the cast below depends on the members' order and types.
    struct
    {
        WORD version;
        WORD count;
        PALETTEENTRY entries[kMaxPaletteCount];
    } palette{kPaletteVersion, static_cast<WORD>(colours.size()), {}};
    std::ranges::transform(colours, palette.entries, [](const RGBQUAD& colour) {
        return PALETTEENTRY{colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 0};
    });
    // The caller owns the handle, which is null if GDI fails.
    return ::CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette));
}

std::unique_ptr<CPalette> MakeCPalFromDIB(const CRowIteratorBands& image)
{
    auto palette = std::make_unique<CPalette>();
    return palette->Attach(MakePalFromDIB(image)) ? std::move(palette) : nullptr;
}
