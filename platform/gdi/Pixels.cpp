/*
 * Moves runs of pixels between an image's row and 8-bit or 16-bit blue, green, red, alpha values.
 * The public overloads fix the caller's sample type, and Read and Write pick the stored type from
 * the image's format, or go through the palette. The run starts at pixel x, is as long as the
 * span, and must lie within the row.
 */
#include "gdi/Pixels.h"

#include "gdi/Color.h"

#include <limits>

namespace
{
// Chooses by size alone. Widening and narrowing again is lossless: 0x80 becomes 0x8080, then 0x80.
template <class To, class From>
To Rescale(From value)
{
    if constexpr (sizeof(To) > sizeof(From))
        return WidenSample(value);
    else if constexpr (sizeof(To) < sizeof(From))
        return NarrowSample(value);
    else
        return value;
}

template <class Stored, class Sample>
void ReadDirect(CQPixelFormat format, const BYTE* row, int x, std::span<TRgba<Sample>> pixels)
{
    const int step = format.GetSamplesPerPixel();
    // For grey both offsets are 0, so the single sample fills all three channels; for colour they
    // are 1 and 2.
    const int green = format.IsGrey() ? 0 : 1;
    const int red = 2 * green;
    const bool hasAlpha = format.IsAlphaChannelPresent();
    const Stored* from = reinterpret_cast<const Stored*>(row) + x * step;
    for (TRgba<Sample>& pixel : pixels)
    {
        // Alpha is the last sample. Rgb32 also has four, but hasAlpha is false there, so its
        // unused byte is skipped and the pixel reads as opaque.
        pixel = {Rescale<Sample>(from[0]), Rescale<Sample>(from[green]), Rescale<Sample>(from[red]),
                 hasAlpha ? Rescale<Sample>(from[step - 1]) : std::numeric_limits<Sample>::max()};
        from += step;
    }
}

template <class Sample>
void Read(const CRowIteratorBands& image, int x, int y, std::span<TRgba<Sample>> pixels)
{
    const CQPixelFormat format = image.GetPixelFormat();
    const BYTE* row = image.GetRow(y);
    if (format.Is16Bit())
        return ReadDirect<WORD>(format, row, x, pixels);
    if (!format.IsPaletted())
        return ReadDirect<BYTE>(format, row, x, pixels);

    const RGBQUAD* palette = image.GetPalette();
    const int depth = format.GetBPP();
    for (TRgba<Sample>& pixel : pixels)
    {
        // The index isn't compared with the palette's size, so stored indices must have entries.
        const RGBQUAD& entry = palette[GetPackedIndex(row, x++, depth)];
        pixel = {Rescale<Sample>(entry.rgbBlue), Rescale<Sample>(entry.rgbGreen), Rescale<Sample>(entry.rgbRed),
                 std::numeric_limits<Sample>::max()};
    }
}

template <class Stored, class Sample>
void WriteDirect(CQPixelFormat format, BYTE* row, int x, std::span<const TRgba<Sample>> pixels)
{
    const TRGBtoGrey<Sample> toGrey;
    const int step = format.GetSamplesPerPixel();
    const bool isGrey = format.IsGrey();
    const bool hasAlpha = format.IsAlphaChannelPresent();
    Stored* to = reinterpret_cast<Stored*>(row) + x * step;
    for (const TRgba<Sample>& pixel : pixels)
    {
        if (isGrey)
        {
            // Grey is computed at the caller's depth and only then rescaled to the stored one.
            to[0] = Rescale<Stored>(toGrey(pixel.blue, pixel.green, pixel.red));
        }
        else
        {
            to[0] = Rescale<Stored>(pixel.blue);
            to[1] = Rescale<Stored>(pixel.green);
            to[2] = Rescale<Stored>(pixel.red);
        }
        // Without an alpha channel nothing is written here, so the fourth byte of Rgb32 keeps its
        // old value.
        if (hasAlpha)
            to[step - 1] = Rescale<Stored>(pixel.alpha);
        to += step;
    }
}

// The first of equally near entries wins. The whole palette is searched for each pixel, with no
// cache.
int NearestEntry(std::span<const RGBQUAD> palette, int blue, int green, int red)
{
    const auto distance = [=](const RGBQUAD& entry) {
        const auto square = [](int value) { return value * value; };
        return square(entry.rgbBlue - blue) + square(entry.rgbGreen - green) + square(entry.rgbRed - red);
    };
    return static_cast<int>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

template <class Sample>
void Write(CRowIteratorBands& image, int x, int y, std::span<const TRgba<Sample>> pixels)
{
    const CQPixelFormat format = image.GetPixelFormat();
    BYTE* row = image.GetRow(y);
    if (format.Is16Bit())
        return WriteDirect<WORD>(format, row, x, pixels);
    if (!format.IsPaletted())
        return WriteDirect<BYTE>(format, row, x, pixels);

    // The palette is only read: colours are brought to 8 bits and matched to existing entries, and
    // alpha is dropped.
    const std::span<const RGBQUAD> palette(image.GetPalette(), image.GetPaletteCount());
    for (const auto& [blue, green, red, alpha] : pixels)
        SetPackedIndex(row, x++, format.GetBPP(),
                       NearestEntry(palette, Rescale<BYTE>(blue), Rescale<BYTE>(green), Rescale<BYTE>(red)));
}
} // namespace

void ReadPixels(const CRowIteratorBands& image, int x, int y, std::span<SRgba8> pixels)
{
    Read(image, x, y, pixels);
}

// Samples of 16-bit images arrive at full precision; those of 8-bit and palette images are
// widened.
void ReadPixels(const CRowIteratorBands& image, int x, int y, std::span<SRgba16> pixels)
{
    Read(image, x, y, pixels);
}

void WritePixels(CRowIteratorBands& image, int x, int y, std::span<const SRgba8> pixels)
{
    Write(image, x, y, pixels);
}

void WritePixels(CRowIteratorBands& image, int x, int y, std::span<const SRgba16> pixels)
{
    Write(image, x, y, pixels);
}
