/*
 * Counts the pixels of an image into one histogram per colour channel. Paletted and grey images
 * are first counted by level, each pixel once, and the levels are then turned into channel bins;
 * RGB images are converted pixel by pixel, on a coarser grid when they are large. Results are
 * added to what the counts already hold, so a caller that wants one image alone must start with
 * empty counts. The abort flag is looked at before each row.
 */
#include "gridviews/histogram/HistogramCounts.h"

#include "gdi/Pixels.h"

namespace Histogram
{
namespace
{
/// A larger RGB image is sampled at between this many and twice as many columns and rows.
constexpr CSize kSampleGrid(512, 384);

// Keeps the top 8 bits: a byte is shifted by 0, and a 16-bit level by 8, so 0xABCD falls into bin
// 0xAB.
template <class Sample>
constexpr int BinOf(Sample level)
{
    return level >> (sizeof(Sample) - 1) * CHAR_BIT;
}

/// The rows of an image until the count is aborted.
struct SRows
{
    template <class Sample, class Visit>
    void ForEach(int step, Visit visit) const
    {
        // The row lock is a temporary that lives until `visit` returns, so the visitor must not
        // keep the pointer.
        for (int y = 0; y < image.GetHeight() && !abort; y += step)
            visit(reinterpret_cast<const Sample*>(CConstRowLock(image, y).BytePtr()));
    }

    // Both members are references, so the image and the flag must outlive this object.
    const CRowIteratorBands& image;
    const std::atomic<bool>& abort;
};

/// The pixels at each palette index or grey level.
template <class Sample>
Bins CountLevels(const SRows& rows)
{
    const int width = rows.image.GetWidth();
    const int depth = rows.image.GetBPP();
    const bool hasAlpha = rows.image.GetPixelFormat().IsAlphaChannelPresent();
    Bins levels{};
    rows.ForEach<Sample>(1, [&](const Sample* row) {
        // Below 8 bits several pixels share a byte, and each index has to be unpacked.
        if (depth < CHAR_BIT)
        {
            for (int x = 0; x < width; ++x)
                ++levels[GetPackedIndex(reinterpret_cast<const BYTE*>(row), x, depth)];
        }
        else if (hasAlpha)
        {
            // Level and alpha alternate. The comparison adds 1 or 0, so fully transparent pixels
            // are left out.
            for (int x = 0; x < width; ++x)
                levels[BinOf(row[2 * x])] += row[2 * x + 1] != 0;
        }
        else
        {
            for (const Sample level : std::span(row, width))
                ++levels[BinOf(level)];
        }
    });
    return levels;
}

/// The bin of each channel for a pixel of blue, green and red.
template <class Sample>
PerChannel<int> BinsOf(const Sample* pixel, Sample grey, bool* hasHue = nullptr)
{
    const Sample blue = pixel[0];
    const Sample green = pixel[1];
    const Sample red = pixel[2];
    Sample hue = 0;
    Sample saturation = 0;
    Sample lightness = 0;
    RGB_to_HSL(red, green, blue, &hue, &saturation, &lightness);
    // Without saturation the hue means nothing, and the caller can ask for this to leave it out.
    if (hasHue)
        *hasHue = saturation > 0;
    // The order must match the channel numbers, because callers index the result by channel.
    return {BinOf(red), BinOf(green), BinOf(blue), BinOf(hue), BinOf(saturation), BinOf(lightness), BinOf(grey)};
}

void AddPaletted(const SRows& rows, const SColorSpecRGB& space, SCounts& counts)
{
    // Each entry is converted once and weighted by its use: an entry that 500 pixels share adds
    // 500 to one bin of each channel.
    const Bins uses = CountLevels<BYTE>(rows);
    const RGBtoGrey8 toGrey(space);
    for (int index = 0; index < kBinCount; ++index)
    {
        // Indices past the end of the palette count as black instead of being read from beyond it.
        const RGBQUAD entry = index < rows.image.GetPaletteCount() ? rows.image.GetPalette()[index] : RGBQUAD{};
        const BYTE pixel[] = {entry.rgbBlue, entry.rgbGreen, entry.rgbRed};
        const PerChannel<int> bins = BinsOf(pixel, toGrey(pixel));
        for (int channel = 0; channel < kChannelCount; ++channel)
            counts.bins[channel][bins[channel]] += uses[index];
        counts.total += uses[index];
    }
}

void AddGrey(const Bins& levels, SCounts& counts)
{
    for (int level = 0; level < kBinCount; ++level)
    {
        // Grey has equal red, green and blue, so one level serves all these channels. Hue gets
        // nothing, as grey has none, and the saturation is 0.
        for (const EChannel channel : {kRed, kGreen, kBlue, kLightness, kGrey})
            counts.bins[channel][level] += levels[level];
        counts.bins[kSaturation][0] += levels[level];
        counts.total += levels[level];
    }
}

template <class Sample>
void AddRgbPixel(const Sample* pixel, Sample grey, SCounts& counts)
{
    bool hasHue = false;
    const PerChannel<int> bins = BinsOf(pixel, grey, &hasHue);
    // A pixel without saturation adds 0 to the hue, so the hue bins may sum to less than the
    // total.
    for (int channel = 0; channel < kChannelCount; ++channel)
        counts.bins[channel][bins[channel]] += channel != kHue || hasHue;
    ++counts.total;
}

template <class Sample>
void AddRgb(const SRows& rows, std::optional<TTetra<Sample>>& toGrey, const SColorSpecRGB& space, SCounts& counts)
{
    constexpr int kAlpha = 3;
    if (!toGrey)
        toGrey.emplace(TRGBtoGrey<Sample>(space));

    const CQPixelFormat format = rows.image.GetPixelFormat();
    const bool hasAlpha = format.IsAlphaChannelPresent();
    const CSize size = rows.image.GetSize();
    // An image of 1500 by 1000 gets a step of 2 both ways, and so 750 columns and 500 rows; one
    // smaller than the grid keeps a step of 1.
    const CSize step(std::max(1L, size.cx / kSampleGrid.cx), std::max(1L, size.cy / kSampleGrid.cy));
    const int columns = (size.cx + step.cx - 1) / step.cx;
    const int samplesApart = step.cx * format.GetSamplesPerPixel();
    // Large enough for any width: a step of n means fewer than 512 * (n + 1) pixels in a row,
    // hence at most 1024 columns.
    std::array<Sample, 2 * kSampleGrid.cx> greys{};
    rows.ForEach<Sample>(step.cy, [&](const Sample* row) {
        // Converts the sampled pixels of the row in one go, transparent ones too, so that
        // greys[column] matches the pixel at column * samplesApart.
        toGrey->ConvertRow(row, greys.data(), columns, samplesApart);
        for (int column = 0; column < columns; ++column)
        {
            const Sample* pixel = &row[column * samplesApart];
            // hasAlpha is tested first, since without alpha a fourth sample would belong to the
            // next pixel or lie past the row.
            if (!hasAlpha || pixel[kAlpha] != 0)
                AddRgbPixel(pixel, greys[column], counts);
        }
    });
}
} // namespace

bool CPixelCounter::Add(const CRowIteratorBands& image, const SColorSpecRGB& space, const std::atomic<bool>& abort,
                        SCounts& counts)
{
    const CQPixelFormat format = image.GetPixelFormat();
    // Refused formats leave the counts untouched.
    if (!format.IsValid() || format == EQPixelFormat::Rgb32)
        return false;

    const SRows rows{image, abort};
    if (format.IsPaletted())
        AddPaletted(rows, space, counts);
    else if (format.IsGrey())
        AddGrey(format.Is16Bit() ? CountLevels<WORD>(rows) : CountLevels<BYTE>(rows), counts);
    else if (format.Is16Bit())
        AddRgb(rows, m_toGrey16, space, counts);
    else
        AddRgb(rows, m_toGrey8, space, counts);
    // An aborted count also ends here, with just part of the rows added, so the caller has to
    // check the flag itself.
    return true;
}
} // namespace Histogram
