#include "colour/angles/HueRingPicture.h"

#include "colour/angles/AngleArithmetic.h"
#include "frame/helpers/Numbers.h"
#include "gdi/Color.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kBytesPerPixel = 3;
constexpr int kLargestChannel = UCHAR_MAX;

RGBTRIPLE ColourOfHsl(int hue, int saturation, int luminance)
{
    RGBTRIPLE colour{};
    HSL_to_RGB(static_cast<BYTE>(hue), static_cast<BYTE>(saturation), static_cast<BYTE>(luminance), &colour.rgbtRed,
               &colour.rgbtGreen, &colour.rgbtBlue);
    return colour;
}

RGBTRIPLE AdjustedColour(const SHueRingLook& look, double angle)
{
    const auto& tables = look.tables;
    const int index = look.colorize ? 0 : static_cast<int>(angle + look.origin) % kAdjustmentEntries;
    const int hue = look.colorize ? tables.hue[0] : index + tables.hue[index];
    const int saturation = look.colorize ? tables.saturation[0] : look.saturation + tables.saturation[index];
    RGBTRIPLE colour = ColourOfHsl(HueFromDegrees(hue), std::clamp(saturation, 0, kLargestChannel), look.luminance);
    for (BYTE* channel : {&colour.rgbtRed, &colour.rgbtGreen, &colour.rgbtBlue})
        *channel = ChangeLightness(*channel, tables.lightness[index]);
    return colour;
}

void Put(BYTE* pixel, RGBTRIPLE colour)
{
    pixel[0] = colour.rgbtBlue;
    pixel[1] = colour.rgbtGreen;
    pixel[2] = colour.rgbtRed;
}
} // namespace

void CHueRingPicture::Measure(int outer, int inner)
{
    if (outer == m_outer && inner == m_inner)
        return;
    m_outer = outer;
    m_inner = inner;
    m_coloured = false;
    m_pixels.clear();
    for (int y = -outer; y < outer; ++y)
    {
        for (int x = -outer; x < outer; ++x)
        {
            const int distance = x * x + y * y;
            if (distance >= inner * inner && distance <= outer * outer)
                m_pixels.push_back({x, y, RingAngle(x, y), {}});
        }
    }
}

void CHueRingPicture::Colour(const SHueRingLook& look)
{
    if (m_coloured && look == m_look)
        return;
    m_look = look;
    m_coloured = true;
    for (SRingPixel& pixel : m_pixels)
    {
        pixel.colour = look.fromTables ? AdjustedColour(look, pixel.angle)
                                       : ColourOfHsl(RingHue(CSize(pixel.x, pixel.y), look.origin), look.saturation,
                                                     look.luminance);
    }
}

void CHueRingPicture::Paint(CRowIteratorBands& image, int outer, int inner, const SHueRingLook& look, SWedge wedge,
                            COLORREF background)
{
    if (image.GetWidth() != 2 * outer || image.GetHeight() != 2 * outer || image.GetBPP() != kBytesPerPixel * CHAR_BIT)
        return;
    Measure(outer, inner);
    Colour(look);
    const RGBTRIPLE face{GetBValue(background), GetGValue(background), GetRValue(background)};
    auto pixel = m_pixels.begin();
    for (int row = 0; row < image.GetHeight(); ++row)
    {
        const CRowLock lock(image, row);
        BYTE* bytes = lock.BytePtr();
        if (!bytes)
            continue;
        for (int column = 0; column < image.GetWidth(); ++column)
            Put(bytes + column * kBytesPerPixel, face);
        for (; pixel != m_pixels.end() && pixel->y + outer == row; ++pixel)
        {
            if (wedge.Shows(pixel->angle))
                Put(bytes + (pixel->x + outer) * kBytesPerPixel, pixel->colour);
        }
    }
}
