#include "benchmarks/Benchmark.h"
#include "gallery/host/SamplePicture.h"
#include "gdi/Convert.h"
#include "gridviews/histogram/HistogramCtrl.h"

#include <cstring>
#include <stdexcept>

namespace
{
SComparison CountGrey()
{
    CRowIterator picture;
    GreyScaleDIB(nullptr, MakeSamplePicture(6000, 4000), picture);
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
    if (!counts || std::memcmp(counts.get(), &table, sizeof table) != 0)
        throw std::runtime_error("the counts differ");
    return times;
}

const SBenchmark kCountGrey("gridviews/count-grey", 1.5, CountGrey);
} // namespace
