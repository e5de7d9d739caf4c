// Colour arithmetic: hue, saturation and lightness, gamma, and grey.
#pragma once

#include "framework/Api.h"

#include <cstddef>

/// Every value spans its type. The largest hue is the full circle, so on the 8-bit scale green is 85 and blue 170;
/// lightness 128 is the pure colour. A grey has hue and saturation 0 and its own level as lightness.
VELA_PLATFORM_API void RGB_to_HSL(BYTE red, BYTE green, BYTE blue, BYTE* hue, BYTE* saturation, BYTE* lightness);
VELA_PLATFORM_API void RGB_to_HSL(WORD red, WORD green, WORD blue, WORD* hue, WORD* saturation, WORD* lightness);
VELA_PLATFORM_API void HSL_to_RGB(BYTE hue, BYTE saturation, BYTE lightness, BYTE* red, BYTE* green, BYTE* blue);
VELA_PLATFORM_API void HSL_to_RGB(WORD hue, WORD saturation, WORD lightness, WORD* red, WORD* green, WORD* blue);
VELA_PLATFORM_API COLORREF HSL_to_RGB(BYTE hue, BYTE saturation, BYTE lightness);

/// A colour's brightness as the weighted sum R × 30 + G × 59 + B × 11: 0 for black, 25,500 for white.
constexpr int ColorLuminance(COLORREF colour)
{
    return GetRValue(colour) * 30 + GetGValue(colour) * 59 + GetBValue(colour) * 11;
}

/// Light enough that black text on it reads better than white: at least half of white's luminance.
constexpr bool IsLightColor(COLORREF colour)
{
    constexpr int kHalfOfWhite = 12800;
    return ColorLuminance(colour) >= kHalfOfWhite;
}

/// What to send a monitor of these gammas for it to give off the colour's intensities: above 1, a lighter colour.
/// A gamma that is not positive leaves its channel alone.
VELA_PLATFORM_API COLORREF GammaCorrectRGB(COLORREF colour, double redGamma, double greenGamma, double blueGamma);

/// Describes an RGB colour space by the share of each primary in a grey. The shares add up to 1.
struct SColorSpecRGB
{
    double red = 0.299;
    double green = 0.587;
    double blue = 0.114;
};

/// Gives the grey level of a colour. A grey keeps its level.
template <class Sample>
class TRGBtoGrey
{
public:
    explicit TRGBtoGrey(const SColorSpecRGB& space = {})
        : m_red(Share(space.red, space)), m_blue(Share(space.blue, space))
    {
    }

    Sample operator()(Sample blue, Sample green, Sample red) const
    {
        return (m_blue * blue + (kWhole - m_blue - m_red) * green + m_red * red + kWhole / 2) / kWhole;
    }
    /// For a pixel of three values: blue, green, red.
    Sample operator()(const Sample* pixel) const { return (*this)(pixel[0], pixel[1], pixel[2]); }

private:
    static constexpr UINT kWhole = 0x10000;

    static UINT Share(double part, const SColorSpecRGB& space)
    {
        const double share = part / (space.red + space.green + space.blue);
        return share > 0 && share <= 1 ? static_cast<UINT>(share * kWhole) : 0;
    }

    UINT m_red;
    UINT m_blue;
};
using RGBtoGrey8 = TRGBtoGrey<BYTE>;
using RGBtoGrey16 = TRGBtoGrey<WORD>;

/// Turns whole rows of RGB pixels into grey. Grey is linear in the channels, so it needs no table of samples to
/// interpolate in.
template <class Sample>
class TTetra
{
public:
    explicit TTetra(const TRGBtoGrey<Sample>& toGrey) : m_toGrey(toGrey) {}

    /// A source pixel is 3 values long, or 4 with alpha. The grey row has one value for each pixel.
    void ConvertRow(const Sample* source, Sample* grey, int width, int samplesPerPixel) const
    {
        for (std::ptrdiff_t x = 0; x < width; ++x)
            grey[x] = m_toGrey(source + x * samplesPerPixel);
    }

private:
    TRGBtoGrey<Sample> m_toGrey;
};
using CTetra8 = TTetra<BYTE>;
using CTetra16 = TTetra<WORD>;

/// Scales the values so that they add up to the area, which makes the histograms of images of different sizes
/// comparable. Nothing changes unless both the area and their sum are positive.
VELA_PLATFORM_API void NormalizeHistogramChartArea(double* values, UINT count, double area);
