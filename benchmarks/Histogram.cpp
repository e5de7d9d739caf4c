#include "benchmarks/Benchmark.h"
#include "gallery/host/SamplePicture.h"
#include "gdi/Convert.h"
#include "gridviews/histogram/HistogramCtrl.h"

#include <cstring>
#include <stdexcept>

namespace
{
/// Counts a 24-megapixel picture with the histogram, and with a plain loop that counts its bytes into one table.
SComparison CountBytesOf(const CRowIterator& picture)
{
    CHistogramCtrl histogram;
    Histogram::Bins table{};

    const SComparison times = Compare(
        [&] {
            histogram.ResetDIB(/*redraw=*/false);
            histogram.AddDIB(&picture, SColorSpecRGB(), /*summarise=*/false);
        },
        [&] {
            table = {};
            for (int y = 0; y < picture.GetHeight(); ++y)
            {
                for (const BYTE level : std::span(picture.GetRow(y), picture.GetWidth()))
                    ++table[level];
            }
        });

    long size = 0;
    BYTE* data = nullptr;
    histogram.GetValuesData(&size, &data);
    const std::unique_ptr<BYTE[]> counts(data);
    if (!counts)
        throw std::runtime_error("nothing was counted");
    // A grey level counts in red as it is; a palette index at its entry's red.
    Histogram::Bins red{};
    for (int level = 0; level < Histogram::kBinCount; ++level)
        red[picture.GetPixelFormat().IsPaletted() ? picture.GetPalette()[level].rgbRed : level] += table[level];
    if (std::memcmp(counts.get(), &red, sizeof red) != 0)
        throw std::runtime_error("the counts differ");
    return times;
}

SComparison CountGrey()
{
    CRowIterator picture;
    GreyScaleDIB(nullptr, MakeSamplePicture(6000, 4000), picture);
    return CountBytesOf(picture);
}

SComparison CountPalette()
{
    CRowIterator picture;
    DitherDIBQuick8(nullptr, MakeSamplePicture(6000, 4000), picture);
    if (!picture.GetPixelFormat().IsPaletted())
        throw std::runtime_error("the picture has no palette");
    return CountBytesOf(picture);
}

const SBenchmark kCountGrey("gridviews/count-grey", 1.5, CountGrey);
const SBenchmark kCountPalette("gridviews/count-palette", 1.5, CountPalette);
} // namespace
