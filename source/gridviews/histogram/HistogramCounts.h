// Counting an image's pixels by level.
#pragma once

#include "gdi/Color.h"
#include "gdi/RowIterator.h"

#include <array>
#include <atomic>
#include <optional>

namespace Histogram
{
/// Indexes whatever is kept for each channel.
enum EChannel
{
    kRed,
    kGreen,
    kBlue,
    kHue,
    kSaturation,
    kLightness,
    kGrey,
    kChannelCount
};

/// How the operations of CHistogramCtrl name a channel.
constexpr WORD MaskOf(int channel)
{
    return static_cast<WORD>(1 << channel);
}

constexpr int kBinCount = 256;
constexpr int kLastBin = kBinCount - 1;

/// The pixels at each level. A 16-bit level counts at its high byte.
using Bins = std::array<UINT, kBinCount>;
template <class T>
using PerChannel = std::array<T, kChannelCount>;

/// Also the layout of the buffer that GetValuesData and SetValuesData exchange.
struct SCounts
{
    PerChannel<Bins> bins{};
    UINT total = 0; ///< the pixels counted; the hue channel may hold fewer
};

/// Large RGB images are sampled, and fully transparent pixels do not count. It allocates nothing and throws nothing.
class CPixelCounter
{
public:
    /// Adds the image to the counts, giving up after any row once `abort` is set. False for a format that cannot be
    /// counted. The grey of RGB images stays that of the first colour space given at their depth.
    bool Add(const CRowIteratorBands& image, const SColorSpecRGB& space, const std::atomic<bool>& abort,
             SCounts& counts);

private:
    std::optional<CTetra8> m_toGrey8;
    std::optional<CTetra16> m_toGrey16;
};
} // namespace Histogram
