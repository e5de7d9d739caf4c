// Each new row is made in two passes: the source rows that it draws on are summed into one row of floats, and that
// row's columns are summed into the new pixels. So the only temporary is one row long.
#include "gdi/Convert.h"
#include "gdi/MakeByRows.h"
#include "gdi/Pixels.h"

#include <emmintrin.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
/// The floats of an SSE register: room for every channel of one pixel.
constexpr int kLanes = 4;

/// Along one axis: the source pixels that each new pixel draws on, with weights that add up to 1.
class CAxisWeights
{
public:
    struct STaps
    {
        int first;
        std::span<const float> weights;
    };

    CAxisWeights(int from, int to)
    {
        // A source pixel lends to two new ones at most when shrinking, and a new one draws on two when enlarging.
        // With room for that, the spans stay valid.
        m_weights.reserve(2 * std::max(from, to));
        for (int i = 0; i < to; ++i)
        {
            const size_t start = m_weights.size();
            const int first = to < from ? AddCoveredArea(i, from, to) : AddNeighbours(i, from, to);
            m_taps.push_back({first, std::span(m_weights).subspan(start)});
        }
    }
    CAxisWeights(const CAxisWeights&) = delete;
    CAxisWeights& operator=(const CAxisWeights&) = delete;

    std::span<const STaps> Taps() const { return m_taps; }

private:
    /// In units that make a source pixel `to` long and a new one `from` long, every edge is a whole number.
    int AddCoveredArea(int i, int from, int to)
    {
        const int begin = i * from;
        const int end = begin + from;
        for (int edge = begin / to * to; edge < end; edge += to)
            m_weights.push_back(static_cast<float>(std::min(edge + to, end) - std::max(edge, begin)) / from);
        return begin / to;
    }

    int AddNeighbours(int i, int from, int to)
    {
        const double centre = std::clamp((i + 0.5) * from / to - 0.5, 0.0, from - 1.0);
        const int first = static_cast<int>(centre);
        const auto beyond = static_cast<float>(centre - first);
        m_weights.push_back(1 - beyond);
        if (beyond > 0)
            m_weights.push_back(beyond);
        return first;
    }

    std::vector<float> m_weights;
    std::vector<STaps> m_taps;
};

/// The usual case, and nearly all of the time that shrinking a photograph takes.
void AddBytes(const BYTE* bytes, int count, float weight, float* sums)
{
    constexpr int kBlock = sizeof(__m128i);
    const __m128i zero = _mm_setzero_si128();
    const __m128 factor = _mm_set1_ps(weight);
    const auto add = [factor](float* to, __m128i values) {
        _mm_storeu_ps(to, _mm_add_ps(_mm_loadu_ps(to), _mm_mul_ps(_mm_cvtepi32_ps(values), factor)));
    };

    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(bytes + i));
        const __m128i low = _mm_unpacklo_epi8(block, zero);
        const __m128i high = _mm_unpackhi_epi8(block, zero);
        add(sums + i, _mm_unpacklo_epi16(low, zero));
        add(sums + i + kLanes, _mm_unpackhi_epi16(low, zero));
        add(sums + i + 2 * kLanes, _mm_unpacklo_epi16(high, zero));
        add(sums + i + 3 * kLanes, _mm_unpackhi_epi16(high, zero));
    }
    for (; i < count; ++i)
        sums[i] += bytes[i] * weight;
}

/// Works on samples of one size. Where there is alpha, the sums of the colours are multiplied by it.
template <class Sample>
class TResampler
{
public:
    TResampler(const CRowIteratorBands& source, CSize size)
        : m_source(source), m_columns(source.GetWidth(), size.cx), m_rows(source.GetHeight(), size.cy),
          m_format(source.HasWritablePalette() ? CQPixelFormat(EQPixelFormat::Rgb24) : source.GetPixelFormat()),
          m_channels(m_format.GetSamplesPerPixel()), m_sums(source.GetWidth() * m_channels + kLanes)
    {
    }

    TeskErrorCode Run(CStatusControl* status, CRowIteratorBands& destination)
    {
        const CRect rect(0, 0, static_cast<int>(m_columns.Taps().size()), static_cast<int>(m_rows.Taps().size()));
        return MakeByRows(status, {rect, m_format}, destination, [this](CRowIteratorBands& image, int y) {
            std::memset(m_sums.data(), 0, m_sums.size() * sizeof(float));
            const auto& taps = m_rows.Taps()[y];
            for (int row = taps.first; const float weight : taps.weights)
                AddRow(row++, weight);
            SumColumns(reinterpret_cast<Sample*>(image.GetRow(y)));
        });
    }

private:
    void AddRow(int y, float weight)
    {
        const int width = m_source.GetWidth();
        const BYTE* row = m_source.GetRow(y);
        if (m_source.HasWritablePalette())
            AddEntries(row, width, weight);
        else if (m_format.IsAlphaChannelPresent() || m_format.Is16Bit())
            AddPixels(reinterpret_cast<const Sample*>(row), width, weight);
        else
            AddBytes(row, width * m_channels, weight, m_sums.data());
    }

    void AddEntries(const BYTE* row, int width, float weight)
    {
        const RGBQUAD* palette = m_source.GetPalette();
        const int depth = m_source.GetBPP();
        float* sum = m_sums.data();
        for (int x = 0; x < width; ++x)
        {
            const RGBQUAD& entry = palette[GetPackedIndex(row, x, depth)];
            *sum++ += entry.rgbBlue * weight;
            *sum++ += entry.rgbGreen * weight;
            *sum++ += entry.rgbRed * weight;
        }
    }

    void AddPixels(const Sample* pixel, int width, float weight)
    {
        const bool hasAlpha = m_format.IsAlphaChannelPresent();
        const int colours = hasAlpha ? m_channels - 1 : m_channels;
        float* sum = m_sums.data();
        for (int x = 0; x < width; ++x, pixel += m_channels, sum += m_channels)
        {
            const float share = hasAlpha ? pixel[colours] * weight : weight;
            for (int channel = 0; channel < colours; ++channel)
                sum[channel] += pixel[channel] * share;
            if (hasAlpha)
                sum[colours] += share;
        }
    }

    /// Sums four lanes whatever the number of channels; the spare ones hold the next pixel and are dropped.
    void SumColumns(Sample* to) const
    {
        const int channels = m_channels;
        const bool hasAlpha = m_format.IsAlphaChannelPresent();
        const float* sums = m_sums.data();
        for (const auto& taps : m_columns.Taps())
        {
            const float* column = sums + taps.first * channels;
            __m128 pixel = _mm_setzero_ps();
            for (const float weight : taps.weights)
            {
                pixel = _mm_add_ps(pixel, _mm_mul_ps(_mm_loadu_ps(column), _mm_set1_ps(weight)));
                column += channels;
            }
            if (hasAlpha)
                pixel = DivideByAlpha(pixel);

            const auto whole = reinterpret_cast<__v4si>(_mm_cvtps_epi32(_mm_min_ps(pixel, _mm_set1_ps(kFull))));
            for (int channel = 0; channel < channels; ++channel)
                *to++ = whole[channel];
        }
    }

    __m128 DivideByAlpha(__m128 pixel) const
    {
        const float alpha = pixel[m_channels - 1];
        __m128 straight = alpha > 0 ? _mm_div_ps(pixel, _mm_set1_ps(alpha)) : _mm_setzero_ps();
        straight[m_channels - 1] = alpha;
        return straight;
    }

    static constexpr float kFull = std::numeric_limits<Sample>::max();

    const CRowIteratorBands& m_source;
    const CAxisWeights m_columns;
    const CAxisWeights m_rows;
    const CQPixelFormat m_format;
    const int m_channels;
    std::vector<float> m_sums;
};
} // namespace

CErrorAutoThrow LinearResample(CStatusControl* status, const CRowIteratorBands& source, CRowIteratorBands& destination,
                               int width, int height)
{
    if (!source.IsAttached() || !IsImageSize(width, height))
        return kTeskBadArgument;
    const CSize size(width, height);
    return source.GetPixelFormat().Is16Bit() ? TResampler<WORD>(source, size).Run(status, destination)
                                             : TResampler<BYTE>(source, size).Run(status, destination);
}
