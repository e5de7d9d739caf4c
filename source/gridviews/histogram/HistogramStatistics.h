// The figures that follow from a histogram's counts.
#pragma once

#include "gridviews/histogram/HistogramCounts.h"
#include "gridviews/histogram/HistogramLayout.h"

/// What a histogram tells its parent about a range of levels. The arrays are indexed by Histogram::EChannel.
struct BinAccum
{
    enum EPlace
    {
        kBefore,
        kWithin,
        kAfter,
        kPlaceCount
    };

    UINT controlId = 0;
    /// Both are 255 when no bin lies in the range, and keep their values when there is no range.
    int firstBin = 0;
    int lastBin = 0;
    /// These two are all 0 when there is no range.
    UINT counts[Histogram::kChannelCount][kPlaceCount]{};
    double percentages[Histogram::kChannelCount][kPlaceCount]{};
    /// Of the whole channel.
    UINT mean[Histogram::kChannelCount]{};
    UINT median[Histogram::kChannelCount]{};
    int reserved[2]{};
    UINT hasRange = FALSE;
};

namespace Histogram
{
struct SSummary
{
    UINT largest;
    /// The largest bin under six times the average one, so that a few spikes need not flatten the rest of a plot.
    UINT largestWithoutSpikes;
    UINT mean;
    UINT median;
};

SSummary Summarise(const Bins& bins);

/// Writes the record's range, counts and percentages for the bins under those columns, or for no range.
void MeasureRange(const SCounts& counts, const SLayout& layout, std::optional<SColumnRange> range, BinAccum& record);
} // namespace Histogram
