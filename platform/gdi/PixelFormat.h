#pragma once

#include <windows.h>

/// How a row holds its pixels. Colours are in the order blue, green, red; alpha comes last and is not multiplied in.
enum class EQPixelFormat : int
{
    None = 0,
    Palette1 = 1, ///< most significant bit first
    Palette4 = 2, ///< high nibble first
    Palette8 = 3,
    Palette8Alternate = 4, ///< laid out as Palette8
    Grey8 = 5,
    GreyAlpha16 = 6,
    Rgb24 = 7,
    Rgba32 = 8,
    Rgb32 = 9, ///< the fourth byte is unused
    Grey16 = 10,
    GreyAlpha32 = 11,
    Rgb48 = 12,
    Rgba64 = 13,
};

/// Answers questions about a pixel format, and converts to and from it.
class CQPixelFormat
{
public:
    constexpr CQPixelFormat(EQPixelFormat format = EQPixelFormat::None) : m_format(format) {}
    constexpr operator EQPixelFormat() const { return m_format; }

    /// The format without a palette that has these properties.
    static constexpr CQPixelFormat Direct(bool grey, bool alpha, bool sixteenBit)
    {
        if (grey)
            return sixteenBit ? (alpha ? GreyAlpha32 : Grey16) : (alpha ? GreyAlpha16 : Grey8);
        return sixteenBit ? (alpha ? Rgba64 : Rgb48) : (alpha ? Rgba32 : Rgb24);
    }

    constexpr bool IsValid() const { return m_format >= Palette1 && m_format <= Rgba64; }
    constexpr bool IsPaletted() const { return m_format >= Palette1 && m_format <= Palette8Alternate; }
    constexpr bool IsGrey() const { return IsOneOf(Grey8, GreyAlpha16, Grey16, GreyAlpha32); }
    constexpr bool IsAlphaChannelPresent() const { return IsOneOf(GreyAlpha16, Rgba32, GreyAlpha32, Rgba64); }
    /// Whether each channel has 16 bits.
    constexpr bool Is16Bit() const { return IsOneOf(Grey16, GreyAlpha32, Rgb48, Rgba64); }
    /// The values stored for a pixel: a palette index, a channel or an unused byte.
    constexpr int GetSamplesPerPixel() const
    {
        return (IsPaletted() || IsGrey() ? 1 : 3) + (IsAlphaChannelPresent() || m_format == Rgb32 ? 1 : 0);
    }
    constexpr int GetBPP() const
    {
        if (!IsValid())
            return 0;
        return GetSamplesPerPixel() * (m_format == Palette1 ? 1 : m_format == Palette4 ? 4 : Is16Bit() ? 16 : 8);
    }

private:
    using enum EQPixelFormat;

    constexpr bool IsOneOf(auto... formats) const { return ((m_format == formats) || ...); }

    EQPixelFormat m_format;
};

/// A pixel as the Rgba32 and Rgba64 formats hold it.
template <class Sample>
struct TRgba
{
    constexpr bool operator==(const TRgba&) const = default;

    Sample blue;
    Sample green;
    Sample red;
    Sample alpha;
};
using SRgba8 = TRgba<BYTE>;
using SRgba16 = TRgba<WORD>;

/// Between the 8-bit and the 16-bit scale of a channel, on which 255 is 65535.
constexpr WORD WidenSample(BYTE value)
{
    return value * 0x101;
}
constexpr BYTE NarrowSample(WORD value)
{
    return (value + 0x80) / 0x101;
}

/// An RGBA colour, a COLORREF with the alpha in its top byte, as a pixel.
constexpr SRgba8 RgbaToPixel(DWORD rgba)
{
    return {GetBValue(rgba), GetGValue(rgba), GetRValue(rgba), static_cast<BYTE>(rgba >> 24)};
}
