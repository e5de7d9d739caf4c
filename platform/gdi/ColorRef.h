#pragma once

#include "gdi/PixelFormat.h"
#include "services/Errors.h"

#include <algorithm>
#include <climits>
#include <optional>

/// A colour of 16 bits a channel, which may have an alpha and may know the palette entry that it came from.
class CColorRef
{
public:
    static constexpr int kNoAlpha = -1;

    /// Black.
    CColorRef() = default;
    /// The top byte is ignored: the colour has no alpha.
    CColorRef(COLORREF colour)
    {
        SetRGB16(WidenSample(GetRValue(colour)), WidenSample(GetGValue(colour)), WidenSample(GetBValue(colour)));
    }
    CColorRef(BYTE index, const RGBQUAD* palette)
        : CColorRef(RGB(palette[index].rgbRed, palette[index].rgbGreen, palette[index].rgbBlue))
    {
        m_index = index;
    }

    void SetRGB16(WORD red, WORD green, WORD blue)
    {
        m_red = red;
        m_green = green;
        m_blue = blue;
        m_index.reset();
    }
    void SetGrey(BYTE level) { SetRGB16(WidenSample(level), WidenSample(level), WidenSample(level)); }
    /// 0 is transparent and 255 opaque; kNoAlpha takes the alpha away.
    void SetAlpha(int alpha)
    {
        m_alpha = alpha < 0 ? std::nullopt : std::optional(WidenSample(std::min<int>(alpha, UCHAR_MAX)));
    }

    /// 0 to 255, or kNoAlpha.
    int GetAlpha() const { return m_alpha ? GetA08() : kNoAlpha; }
    /// Fails for a colour that did not come from a palette.
    CErrorAutoThrow GetPaletteIndex(int* index) const
    {
        if (!m_index)
            return kTeskBadArgument;
        *index = *m_index;
        return kTeskSuccess;
    }

    WORD GetR16() const { return m_red; }
    WORD GetG16() const { return m_green; }
    WORD GetB16() const { return m_blue; }
    /// A colour without an alpha is opaque.
    WORD GetA16() const { return m_alpha.value_or(USHRT_MAX); }
    BYTE GetR08() const { return NarrowSample(GetR16()); }
    BYTE GetG08() const { return NarrowSample(GetG16()); }
    BYTE GetB08() const { return NarrowSample(GetB16()); }
    BYTE GetA08() const { return NarrowSample(GetA16()); }

private:
    WORD m_red = 0;
    WORD m_green = 0;
    WORD m_blue = 0;
    std::optional<WORD> m_alpha;
    std::optional<BYTE> m_index;
};
