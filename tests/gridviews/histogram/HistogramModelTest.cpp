/*
 * Tests the counting, summary and range arithmetic behind the histogram without a window. Small
 * images go through a pixel counter into a set of bins, which is compared as text or by total,
 * while the summary and range tests fill bins by hand. The counter and its abort flag belong to
 * the fixture, so whatever the counter remembers carries over between counts within one test.
 */
#include "gridviews/histogram/HistogramStatistics.h"
#include "tests/gdi/TestImages.h"

using namespace Histogram;

namespace
{
using enum EQPixelFormat;

class HistogramModelTest : public testing::Test
{
protected:
    // Each call starts with fresh counts but uses the same counter. The abort flag stays false, so
    // Add must report success.
    SCounts Count(const CRowIterator& image, const SColorSpecRGB& space = {})
    {
        SCounts counts;
        EXPECT_TRUE(counter.Add(image, space, abort, counts));
        return counts;
    }

    /// The levels of every counted pixel, channel by channel: "R 0 255, G 0 0, ...".
    static std::string Levels(const SCounts& counts)
    {
        std::string text;
        for (int channel = 0; channel < kChannelCount; ++channel)
        {
            // The letters follow the channel numbers, so their order has to match the channel
            // enumeration.
            text += std::string(channel > 0 ? ", " : "") + "RGBHSLY"[channel];
            for (int level = 0; level < kBinCount; ++level)
            {
                for (UINT i = 0; i < counts.bins[channel][level]; ++i)
                    text += " " + std::to_string(level);
            }
        }
        return text;
    }

    CPixelCounter counter;
    std::atomic<bool> abort = false;
};

TEST_F(HistogramModelTest, CountsEachFormat)
{
    // RGBQUAD stores blue, green, red, so the second entry is the green 0x20C020.
    constexpr RGBQUAD kPalette[] = {{0x40, 0x40, 0x40, 0}, {0x20, 0xC0, 0x20, 0}};
    const Argbs colours = {0xFF20C020, 0xFF404040};
    const Argbs greys = {0xFFC0C0C0, 0xFF404040};
    // Palette formats count hue 0 for a grey entry, whereas direct colour formats leave a grey
    // pixel out of the hue bins: "H 0 85" against "H 85". For 0x20C020, lightness is (192 + 32) /
    // 2 = 112, and the hue of 120 degrees becomes 85 of 255.
    const struct
    {
        std::vector<EQPixelFormat> formats;
        Argbs pixels;
        const char* levels;
    } cases[] = {
        {{Palette1, Palette4, Palette8, Palette8Alternate},
         colours,
         "R 32 64, G 64 192, B 32 64, H 0 85, S 0 182, L 64 112, Y 64 126"},
        {{Rgb24, Rgba32, Rgb48, Rgba64}, colours, "R 32 64, G 64 192, B 32 64, H 85, S 0 182, L 64 112, Y 64 126"},
        {{Grey8, GreyAlpha16, Grey16, GreyAlpha32},
         greys,
         "R 64 192, G 64 192, B 64 192, H, S 0 0, L 64 192, Y 64 192"},
        {{Rgb24, Rgb48}, {0xFFFF0000, 0xFFFF0000}, "R 255 255, G 0 0, B 0 0, H 0 0, S 255 255, L 128 128, Y 76 76"},
    };
    for (const auto& c : cases)
    {
        for (const EQPixelFormat format : c.formats)
        {
            SCOPED_TRACE(static_cast<int>(format));
            Argbs pixels = c.pixels;
            // Formats with alpha get an extra, fully transparent white pixel in front. It must not
            // be counted, so the levels and the total of 2 stay the same.
            if (CQPixelFormat(format).IsAlphaChannelPresent())
                pixels.insert(pixels.begin(), 0x00FFFFFF);
            const SCounts counts = Count(ImageOf(format, static_cast<int>(pixels.size()), pixels, kPalette));
            EXPECT_EQ(Levels(counts), c.levels);
            EXPECT_EQ(counts.total, 2U);
        }
    }
}

TEST_F(HistogramModelTest, AnIndexBeyondThePaletteIsBlack)
{
    constexpr RGBQUAD kWhite[] = {{255, 255, 255, 0}};
    CRowIterator image = ImageOf(Palette8, 1, {kOpaqueWhite}, kWhite);
    // Entry 200 is filled with white although the palette has one colour. Reading it would give
    // 255, so the zeros prove that the index is checked against the palette's length.
    image.GetPalette()[200] = kWhite[0];
    image.GetRow(0)[0] = 200;
    EXPECT_EQ(Levels(Count(image)), "R 0, G 0, B 0, H 0, S 0, L 0, Y 0");
}

TEST_F(HistogramModelTest, SamplesOnlyLargeRgbImages)
{
    // Width and height are thinned separately. 2048 x 1536 takes every fourth pixel each way, 512
    // * 384 = 196608; 1025 x 2 takes every second column of both rows, 513 * 2 = 1026. Width 1023
    // is counted in full, as are grey and palette images of any size listed here.
    const struct
    {
        EQPixelFormat format;
        CSize size;
        UINT total;
    } cases[] = {
        {Rgb24, {2048, 1536}, 196608}, {Rgb24, {1023, 2}, 2046}, {Rgb24, {1025, 2}, 1026},
        {Rgb48, {2, 769}, 770},        {Grey8, {2048, 2}, 4096}, {Palette1, {2, 1536}, 3072},
    };
    for (const auto& c : cases)
    {
        CRowIterator image;
        image.Create(c.size.cx, c.size.cy, c.format);
        EXPECT_EQ(Count(image).total, c.total);
    }

    // Colour, grey and alpha all come from the visited pixels, which are the even ones.
    Argbs stripes(1024, 0x00000000);
    for (size_t x = 0; x < stripes.size(); x += 2)
        stripes[x] = kOpaqueWhite;
    const SCounts counts = Count(ImageOf(Rgba32, 1024, stripes));
    EXPECT_EQ(counts.bins[kRed][255], 512U);
    EXPECT_EQ(counts.bins[kGrey][255], 512U);
}

TEST_F(HistogramModelTest, OnlyPalettesFollowALaterColourSpace)
{
    constexpr RGBQUAD kRedEntry[] = {{0, 0, 255, 0}};
    constexpr SColorSpecRGB kAllRed{1, 0, 0};
    const CRowIterator rgb = ImageOf(Rgb24, 1, {0xFFFF0000});
    // The first count fixes the luminance weights for direct colour, so the second still gives 76
    // although it passes another space. The palette image uses the new weights, and full red
    // becomes 255.
    EXPECT_EQ(Count(rgb).bins[kGrey][76], 1U);
    EXPECT_EQ(Count(rgb, kAllRed).bins[kGrey][76], 1U);
    EXPECT_EQ(Count(ImageOf(Palette8, 1, {0xFFFF0000}, kRedEntry), kAllRed).bins[kGrey][255], 1U);
}

TEST_F(HistogramModelTest, SummarisesAChannel)
{
    // The expected values are the largest count, the largest without spikes, the mean and the
    // median. The mean is rounded, 10.5 to 11, and the median takes the lower of two middle
    // pixels. With 256 pixels the average bin holds 1: there 5 is still ordinary, but 6 is not. In
    // the last case the sum for the mean exceeds 32 bits.
    const struct
    {
        std::vector<std::pair<int, UINT>> counts;
        std::array<UINT, 4> summary;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{200, 1}}, {1, 0, 200, 0}}, // half of one pixel is none
        {{{10, 1}, {11, 1}}, {1, 0, 11, 10}},
        {{{10, 1}, {20, 1}, {90, 1}}, {1, 0, 40, 10}},
        {{{0, 5}, {1, 6}, {100, 245}}, {245, 5, 96, 100}}, // 6 is a spike already
        {{{255, 4'000'000'000}}, {4'000'000'000, 0, 255, 255}},
    };
    for (const auto& c : cases)
    {
        Bins bins{};
        for (const auto& [level, count] : c.counts)
            bins[level] = count;
        const SSummary summary = Summarise(bins);
        EXPECT_EQ((std::array{summary.largest, summary.largestWithoutSpikes, summary.mean, summary.median}), c.summary);
    }
}

TEST_F(HistogramModelTest, MeasuresTheBinsUnderColumns)
{
    SCounts counts{.total = 512};
    counts.bins[kBlue].fill(2);
    // Columns count from the left edge of the control, and the plot starts at column 4. With 1024
    // columns a bin is four wide, so column 44 falls on bin 10. With 64 columns it is the reverse:
    // column 14 covers bins 38 to 41, which gives 76 below, 8 within and 428 above. Columns left
    // of the plot are clamped to bin 0.
    const struct
    {
        int plotWidth;
        SColumnRange columns;
        int firstBin;
        int lastBin;
        std::array<UINT, 3> counts;
    } cases[] = {
        {1024, {44, 84}, 10, 20, {20, 22, 470}},     {1024, {45, 45}, 11, 11, {22, 2, 488}},
        {1024, {-50, -9}, 0, 0, {0, 2, 510}},        {1024, {1020, 5000}, 254, 255, {508, 4, 0}},
        {1024, {1026, 1026}, 255, 255, {512, 0, 0}}, {64, {14, 14}, 38, 41, {76, 8, 428}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.columns.left);
        BinAccum record;
        MeasureRange(counts, SLayout::For(CRect(0, 0, c.plotWidth + 4, 100), 0), c.columns, record);
        EXPECT_EQ(record.firstBin, c.firstBin);
        EXPECT_EQ(record.lastBin, c.lastBin);
        EXPECT_EQ(std::to_array(record.counts[kBlue]), c.counts);
        // A share of the 512 pixels in percent: count * 100 / 512 equals count / 5.12.
        EXPECT_DOUBLE_EQ(record.percentages[kBlue][BinAccum::kWithin], c.counts[1] / 5.12);
    }
}
} // namespace
