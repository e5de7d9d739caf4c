/*
 * Reduces histogram bins to a few figures. Summarise takes one set of bins and gives its peaks,
 * mean and median, while MeasureRange splits each channel at the edges of a column range and fills
 * the caller's record with counts and percentages. Neither keeps state, and both give 0 instead of
 * dividing when nothing was counted.
 */
#include "gridviews/histogram/HistogramStatistics.h"

#include <algorithm>
#include <numeric>

namespace Histogram
{
namespace
{
constexpr double kSpikeOverAverage = 6;
constexpr double kPercent = 100;

// Walks up from level 0 until half the sum is passed. Bins of 10, 20 and 30 have a half of 30,
// which is reached at level 1. A sum of 0 gives 0.
UINT Median(const Bins& bins, UINT64 sum)
{
    UINT median = 0;
    UINT64 passed = 0;
    for (int level = 0; level < kBinCount && passed < sum / 2; ++level)
    {
        passed += bins[level];
        median = level;
    }
    return median;
}
} // namespace

SSummary Summarise(const Bins& bins)
{
    const UINT64 sum = std::accumulate(bins.begin(), bins.end(), UINT64{0});
    // With an average of 100 per bin the limit is 600, and a bin of exactly 600 is already left
    // out.
    const double spike = kSpikeOverAverage * static_cast<double>(sum) / kBinCount;
    UINT largestWithoutSpikes = 0;
    UINT64 levelSum = 0;
    for (UINT64 level = 0; level < kBinCount; ++level)
    {
        levelSum += level * bins[level];
        if (bins[level] < spike)
            largestWithoutSpikes = std::max(largestWithoutSpikes, bins[level]);
    }
    // Adding half the sum rounds the mean to the nearest level: a level sum of 7 over 2 counts
    // gives (7 + 1) / 2 = 4.
    return {.largest = std::ranges::max(bins),
            .largestWithoutSpikes = largestWithoutSpikes,
            .mean = sum > 0 ? static_cast<UINT>((levelSum + sum / 2) / sum) : 0,
            .median = Median(bins, sum)};
}

void MeasureRange(const SCounts& counts, const SLayout& layout, std::optional<SColumnRange> range, BinAccum& record)
{
    record.hasRange = range.has_value();
    // Without a range, every place is an empty run of bins.
    std::array<int, BinAccum::kPlaceCount + 1> edges{};
    if (range)
    {
        const auto [first, end] = layout.BinsUnder(*range);
        // Neighbouring edges bound half-open runs, so each bin falls in exactly one place and the
        // three counts add up to the whole channel.
        edges = {0, first, end, kBinCount};
        record.firstBin = std::min(first, kLastBin);
        record.lastBin = end - 1;
    }
    for (int channel = 0; channel < kChannelCount; ++channel)
    {
        const auto bins = counts.bins[channel].begin();
        for (int place = 0; place < BinAccum::kPlaceCount; ++place)
        {
            const UINT count = std::accumulate(bins + edges[place], bins + edges[place + 1], 0U);
            record.counts[channel][place] = count;
            record.percentages[channel][place] = counts.total > 0 ? count * kPercent / counts.total : 0;
        }
    }
}
} // namespace Histogram
