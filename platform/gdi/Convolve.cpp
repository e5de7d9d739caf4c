/*
 * Runs a small matrix of integer weights over the 8-bit samples of an image.
 * QGDI_ConvolveMatrixGetMatrix supplies the parameters of a predefined matrix in the form that the
 * CIoConvolveMatrix constructor takes, and Apply does the filtering. Apply reads neighbours from
 * the source but writes to a copy, so filtered samples don't leak into later sums. The destination
 * is assigned last, which lets it be the source.
 */
#include "gdi/Convolve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr int kMaxSample = 255;

// Each neighbour gives a quarter of its difference from the centre.
constexpr std::array kSharpenAfterShrink{0, -1, 0, -1, 8, -1, 0, -1, 0};
// Equals the sum of the weights, 8 - 4, so flat areas keep their value. A centre of 120 among
// neighbours of 100 becomes (960 - 400) / 4 = 140.
constexpr int kSharpenAfterShrinkDivisor = 4;

/// Which of a pixel's samples the channel bits select, for each 8-bit format; empty for formats that are copied.
std::vector<bool> FilteredSamples(CQPixelFormat format, UINT channels)
{
    const bool colour = channels & kConvolveColour;
    const bool grey = channels & kConvolveGrey;
    const bool alpha = channels & kConvolveAlpha;
    switch (format)
    {
    case EQPixelFormat::Grey8:
        return {grey};
    case EQPixelFormat::GreyAlpha16:
        return {grey, alpha};
    case EQPixelFormat::Rgb24:
        return {colour, colour, colour};
    case EQPixelFormat::Rgba32:
        return {colour, colour, colour, alpha};
    // The unused byte is listed as false, not left out, because Apply takes the number of bytes
    // per pixel from the length of this list.
    case EQPixelFormat::Rgb32:
        return {colour, colour, colour, false};
    default:
        return {};
    }
}
} // namespace

bool QGDI_ConvolveMatrixGetMatrix(int matrix, const int** weights, int* width, int* height, int* centreX, int* centreY,
                                  int* divisor, int* bias)
{
    if (matrix != kConvolveSharpenAfterShrink || !weights || !width || !height || !centreX || !centreY || !divisor ||
        !bias)
        return false;
    *weights = kSharpenAfterShrink.data();
    *width = *height = 3;
    *centreX = *centreY = 1;
    *divisor = kSharpenAfterShrinkDivisor;
    *bias = 0;
    return true;
}

// Negative sizes become 0, which leaves no weights and makes Apply refuse, as null weights do. A
// threshold of 0.2 is kept as 51 sample units.
CIoConvolveMatrix::CIoConvolveMatrix(const int* weights, int width, int height, int centreX, int centreY, int divisor,
                                     int bias, EQConvolveEdge edge, UINT channels, double threshold)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_centreX(centreX), m_centreY(centreY),
      m_divisor(divisor == 0 ? 1 : divisor), m_bias(bias), m_edge(edge), m_channels(channels),
      m_threshold(static_cast<int>(std::lround(std::clamp(threshold, 0.0, 1.0) * kMaxSample)))
{
    if (weights)
        m_weights.assign(weights, weights + m_width * m_height);
}

CErrorAutoThrow CIoConvolveMatrix::Apply(const CRowIteratorBands& source, CRowIteratorBands& destination) const
{
    if (!source.IsAttached() || m_weights.empty())
        return kTeskBadArgument;
    const std::vector<bool> filtered = FilteredSamples(source.GetPixelFormat(), m_channels);
    CRowIteratorBands result;
    if (const TeskErrorCode code = result.Copy(source))
        return code;
    if (filtered.empty())
    {
        destination = result;
        return kTeskSuccess;
    }

    const int samples = static_cast<int>(filtered.size());
    const int width = source.GetWidth();
    const int height = source.GetHeight();
    // The sample at a column and row, or what the edge mode puts there outside the image.
    const auto sampleAt = [&](int x, int y, int sample) -> int {
        if (x < 0 || y < 0 || x >= width || y >= height)
        {
            // Zero is used for alpha as well as for colour.
            if (m_edge != kConvolveEdgeRepeat)
                return 0;
            x = std::clamp(x, 0, width - 1);
            y = std::clamp(y, 0, height - 1);
        }
        return source.GetRow(y)[x * samples + sample];
    };
    for (int y = 0; y < height; ++y)
    {
        BYTE* row = result.GetRow(y);
        for (int x = 0; x < width; ++x)
            for (int sample = 0; sample < samples; ++sample)
            {
                if (!filtered[sample])
                    continue;
                int sum = 0;
                for (int my = 0; my < m_height; ++my)
                    for (int mx = 0; mx < m_width; ++mx)
                        sum += m_weights[my * m_width + mx] * sampleAt(x + mx - m_centreX, y + my - m_centreY, sample);
                // Still the source's value, since the result began as a copy and each sample is
                // written at most once.
                const int original = row[x * samples + sample];
                // The division truncates towards zero and comes before the bias; the clamp keeps
                // the cast to a byte from wrapping.
                const int value = std::clamp(sum / m_divisor + m_bias, 0, kMaxSample);
                if (std::abs(value - original) >= m_threshold)
                    row[x * samples + sample] = static_cast<BYTE>(value);
            }
    }
    destination = result;
    return kTeskSuccess;
}
