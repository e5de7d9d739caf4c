/*
 * Converts colours between red, green, blue and hue, saturation, lightness, corrects gamma and
 * scales histograms. The BYTE and WORD overloads share one pair of templates, so both depths
 * follow the same formulas and differ only in the full value. ToHsl rounds integer quotients,
 * while ToRgb works out each channel separately in floating point, from its primary's distance on
 * the hue circle.
 */
#include "gdi/Color.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace
{
/// The hue circle runs red, yellow, green, cyan, blue, magenta.
constexpr int kSextants = 6;
constexpr int kRedSextant = 0;
constexpr int kGreenSextant = 2;
constexpr int kBlueSextant = 4;

// Rounds halves up, which needs a dividend that is not negative; ToHsl passes no other.
LONGLONG DivideRounding(LONGLONG dividend, LONGLONG divisor)
{
    return (dividend + divisor / 2) / divisor;
}

template <class Sample>
void ToHsl(int red, int green, int blue, Sample* hue, Sample* saturation, Sample* lightness)
{
    // 64 bits, because for WORD chroma * kFull can reach 65535 * 65535, past the range of int.
    constexpr LONGLONG kFull = std::numeric_limits<Sample>::max();
    const int most = std::max(red, std::max(green, blue));
    const int least = std::min(red, std::min(green, blue));
    const int chroma = most - least;
    const int sum = most + least;

    *lightness = (sum + 1) / 2;
    if (chroma == 0)
    {
        *hue = *saturation = 0;
        return;
    }
    *saturation = DivideRounding(chroma * kFull, sum <= kFull ? sum : 2 * kFull - sum);
    // Red counts from the full circle, not from 0, so that a bluish red stays positive; the
    // remainder below brings pure red back to 0. Pure green gives 2 * 255 = 510, and 510 * 255 /
    // 1530 = 85.
    const int sextantsTimesChroma = most == red     ? kSextants * chroma + green - blue
                                    : most == green ? kGreenSextant * chroma + blue - red
                                                    : kBlueSextant * chroma + red - green;
    *hue = DivideRounding(sextantsTimesChroma * kFull, kSextants * chroma) % kFull;
}

/// One channel, whose primary lies at the given sextant.
template <class Sample>
Sample FromHsl(int primary, Sample hue, Sample saturation, Sample lightness)
{
    constexpr double kFull = std::numeric_limits<Sample>::max();
    constexpr double kPure = (kFull + 1) / 2;

    // The shorter way round counts: 8-bit hue 213 is 5.01 sextants from red one way but 0.99 the
    // other, so red stays full. A channel fades out between one and two sextants from its primary.
    const double apart = std::abs(hue * kSextants / kFull - primary);
    const double pure = kFull * std::clamp(2 - std::min(apart, kSextants - apart), 0.0, 1.0);
    const double saturated =
        lightness <= kPure ? pure * lightness / kPure : std::lerp(pure, kFull, (lightness - kPure) / (kFull - kPure));
    // Saturation 0 gives the lightness itself, a grey; adding 0.5 makes the cast round.
    return static_cast<Sample>(lightness + (saturated - lightness) * saturation / kFull + 0.5);
}

template <class Sample>
void ToRgb(Sample hue, Sample saturation, Sample lightness, Sample* red, Sample* green, Sample* blue)
{
    *red = FromHsl(kRedSextant, hue, saturation, lightness);
    *green = FromHsl(kGreenSextant, hue, saturation, lightness);
    *blue = FromHsl(kBlueSextant, hue, saturation, lightness);
}

BYTE GammaCorrect(BYTE level, double gamma)
{
    constexpr double kFull = UCHAR_MAX;
    return gamma > 0 ? std::lround(kFull * std::pow(level / kFull, 1 / gamma)) : level;
}
} // namespace

void RGB_to_HSL(BYTE red, BYTE green, BYTE blue, BYTE* hue, BYTE* saturation, BYTE* lightness)
{
    ToHsl(red, green, blue, hue, saturation, lightness);
}

void RGB_to_HSL(WORD red, WORD green, WORD blue, WORD* hue, WORD* saturation, WORD* lightness)
{
    ToHsl(red, green, blue, hue, saturation, lightness);
}

void HSL_to_RGB(BYTE hue, BYTE saturation, BYTE lightness, BYTE* red, BYTE* green, BYTE* blue)
{
    ToRgb(hue, saturation, lightness, red, green, blue);
}

void HSL_to_RGB(WORD hue, WORD saturation, WORD lightness, WORD* red, WORD* green, WORD* blue)
{
    ToRgb(hue, saturation, lightness, red, green, blue);
}

COLORREF HSL_to_RGB(BYTE hue, BYTE saturation, BYTE lightness)
{
    BYTE red, green, blue;
    ToRgb(hue, saturation, lightness, &red, &green, &blue);
    return RGB(red, green, blue);
}

COLORREF GammaCorrectRGB(COLORREF colour, double redGamma, double greenGamma, double blueGamma)
{
    return RGB(GammaCorrect(GetRValue(colour), redGamma), GammaCorrect(GetGValue(colour), greenGamma),
               GammaCorrect(GetBValue(colour), blueGamma));
}

void NormalizeHistogramChartArea(double* values, UINT count, double area)
{
    const double sum = std::accumulate(values, values + count, 0.0);
    // The negated test also returns for a NaN, and for an empty array, whose sum is 0.
    if (!(area > 0 && sum > 0))
        return;
    for (double& value : std::span(values, count))
        value = value * area / sum;
}
