// How CFlexibleToolTipContainer words colours and materials.
#include "controls/ControlsIds.h"
#include "controls/tips/FlexibleToolTipContainer.h"
#include "controls/tips/TipPreferences.h"
#include "frame/TeskResourceManager.h"
#include "gdi/Color.h"
#include "gdi/ColorRef.h"
#include "host/Material.h"

namespace
{
constexpr int kWordDepth = 16;

/// The ids of a format that comes in two number bases.
struct SFormatIds
{
    CString Load(const SColourDisplay& display) const
    {
        return LoadControlsString(display.hexadecimal ? hexadecimal : decimal);
    }

    UINT decimal;
    UINT hexadecimal;
};

constexpr SFormatIds kRgb{IDS_TIP_RGB, IDS_TIP_RGB_HEX};
constexpr SFormatIds kHsl{IDS_TIP_HSL, IDS_TIP_HSL_HEX};
constexpr SFormatIds kRgb16{IDS_TIP_RGB16, IDS_TIP_RGB16_HEX};
constexpr SFormatIds kAlpha{IDS_TIP_ALPHA, IDS_TIP_ALPHA_HEX};
constexpr SFormatIds kAlpha16{IDS_TIP_ALPHA16, IDS_TIP_ALPHA16_HEX};
constexpr SFormatIds kMaterialRgb{IDS_TIP_MATERIAL_RGB, IDS_TIP_MATERIAL_RGB_HEX};
constexpr SFormatIds kMaterialHsl{IDS_TIP_MATERIAL_HSL, IDS_TIP_MATERIAL_HSL_HEX};

int AsPercentage(int alpha)
{
    return (alpha * 100 + 128) / 255;
}

/// Fills a format with a colour's three 8-bit values, and then with whatever else is given.
template <class... More>
CString FormatChannels(const CString& format, const CColorRef& colour, bool hsl, More... more)
{
    if (!hsl)
        return CString::Formatted(format, colour.GetR08(), colour.GetG08(), colour.GetB08(), more...);
    BYTE hue = 0;
    BYTE saturation = 0;
    BYTE lightness = 0;
    RGB_to_HSL(colour.GetR08(), colour.GetG08(), colour.GetB08(), &hue, &saturation, &lightness);
    return CString::Formatted(format, hue, saturation, lightness, more...);
}

CString DescribeMaterialColour(COLORREF colour)
{
    const SColourDisplay display = SColourDisplay::Read();
    const bool hsl = display.notation == SColourDisplay::kHsl;
    return FormatChannels((hsl ? kMaterialHsl : kMaterialRgb).Load(display), CColorRef(colour), hsl);
}

CString OrUnnamed(const CString& value)
{
    return value.IsEmpty() ? LoadControlsString(IDS_TIP_MATERIAL_UNNAMED) : value;
}

CString DescribeMixedPaint(IQGLMaterial& material)
{
    const DWORD* colours = nullptr;
    bool uniform = false;
    int width = 0;
    int height = 0;
    material.GetColorSet(&colours, &uniform, &width, &height);
    if (!uniform || !colours)
        return OrUnnamed({});
    const DWORD blueFirst = colours[0];
    return DescribeMaterialColour(RGB(GetBValue(blueFirst), GetGValue(blueFirst), GetRValue(blueFirst)));
}

CString NameOfPart(IQGLMaterial& material, CErrorAutoThrow (IQGLMaterial::*getPart)(IQGLMaterialPart**))
{
    CComPtr<IQGLMaterialPart> part;
    CString name;
    const bool read = (material.*getPart)(&part).Succeeded() && part && part->GetName(&name).Succeeded();
    return OrUnnamed(read ? name : CString());
}

struct SKindAndValue
{
    CString kind;
    CString value;
};

SKindAndValue DescribeKind(IQGLMaterial& material)
{
    if (material.IsSolidColor())
    {
        COLORREF colour = 0;
        material.GetColor(&colour);
        return {LoadControlsString(IDS_TIP_MATERIAL_SOLID), DescribeMaterialColour(colour)};
    }
    if (material.IsColorSetKind())
        return {LoadControlsString(IDS_TIP_MATERIAL_MIXED), DescribeMixedPaint(material)};
    if (material.IsNamedKind1())
        return {LoadControlsString(IDS_TIP_MATERIAL_GRADIENT), NameOfPart(material, &IQGLMaterial::GetNamedPart)};
    if (material.IsNamedKind2())
        return {LoadControlsString(IDS_TIP_MATERIAL_PATTERN), NameOfPart(material, &IQGLMaterial::GetNamedPart)};
    return {};
}
} // namespace

CString DescribeColourValues(COLORREF colour)
{
    const SColourDisplay display = SColourDisplay::ReadOrRaise();
    const bool hsl = display.notation != SColourDisplay::kRgb;
    return FormatChannels((hsl ? kHsl : kRgb).Load(display), CColorRef(colour), hsl);
}

CString CFlexibleToolTipContainer::GetColorModeTTFormat(bool alpha, bool indexed)
{
    const SColourDisplay display = SColourDisplay::Read();
    const bool withAlpha = alpha && !indexed;
    m_state.hsl = display.notation != SColourDisplay::kRgb;
    m_state.sixteenBitValues = display.sixteenBitValues;

    m_state.colourFormat = (m_state.hsl ? kHsl : kRgb).Load(display);
    if (indexed)
        m_state.colourFormat += LoadControlsString(IDS_TIP_PALETTE_INDEX);
    if (withAlpha)
        m_state.colourFormat += kAlpha.Load(display);
    if (!m_state.hsl)
        m_state.sixteenBitFormat = kRgb16.Load(display) + (withAlpha ? kAlpha16.Load(display) : CString());
    return m_state.colourFormat;
}

CString CFlexibleToolTipContainer::GetColorModeTT(const CColorRef& colour, int bitDepth, bool details)
{
    const int alpha = colour.GetAlpha();
    int index = 0;
    const bool indexed = details && colour.GetPaletteIndex(&index).Succeeded();
    const CString format = GetColorModeTTFormat(details && !indexed && alpha != CColorRef::kNoAlpha, indexed);
    if (indexed)
        return FormatChannels(format, colour, m_state.hsl, index);

    // A format without the alpha line leaves the last values unused.
    if (m_state.hsl || !m_state.sixteenBitValues || bitDepth != kWordDepth)
        return FormatChannels(format, colour, m_state.hsl, alpha, AsPercentage(alpha));
    return CString::Formatted(m_state.sixteenBitFormat, colour.GetR08(), colour.GetR16(), colour.GetG08(),
                              colour.GetG16(), colour.GetB08(), colour.GetB16(), colour.GetA08(), colour.GetA16(),
                              AsPercentage(alpha));
}

void CFlexibleToolTipContainer::GetMaterialToolTipString(IQGLMaterial* material, CString& text)
{
    text.Empty();
    if (!material)
        return;
    const auto [kind, value] = DescribeKind(*material);
    const CString texture = material->HasSecondPart() ? NameOfPart(*material, &IQGLMaterial::GetSecondPart)
                                                      : LoadControlsString(IDS_TIP_MATERIAL_NO_TEXTURE);
    text.Format(LoadControlsString(IDS_TIP_MATERIAL), kind, value, texture);
}
