// How the colour dialog shows its colour in the fields, and takes what the user types there.
#include "colour/ColourIds.h"
#include "colour/dialog/NewColorDlg.h"
#include "gdi/Color.h"

#include <cwchar>
#include <cwctype>

namespace
{
constexpr int kChannelMaximum = 255;
constexpr int kChannelCount = 256;
/// An optional '#', six digits and the terminator, with room to see that nothing follows.
constexpr int kHexTextChars = 10;
constexpr int kHexDigits = 6;

// Wraps and does not clamp: 300 becomes 44 and 256 becomes 0. A negative remainder wraps in the
// cast, so -1 becomes 255.
BYTE ChannelOf(int value)
{
    return static_cast<BYTE>(value % kChannelCount);
}

// Two upper-case digits for each channel, red first: (255, 128, 0) gives #FF8000.
CString HexCode(const CNewColorDlg::Color& colour)
{
    return CString::Formatted(L"#%02X%02X%02X", colour.red, colour.green, colour.blue);
}
} // namespace

// More than a conversion of the current colour: once the hue field has a window, the hue returned
// is the field's and may differ from what red, green and blue imply.
CNewColorDlg::Color CNewColorDlg::GetColors()
{
    const COLORREF current = GetColor();
    Color colour{};
    colour.red = GetRValue(current);
    colour.green = GetGValue(current);
    colour.blue = GetBValue(current);
    MyRGB_to_HSL(colour);
    return colour;
}

void CNewColorDlg::MyRGB_to_HSL(Color& colour)
{
    // The results come back as hue, saturation, lightness, whereas Color declares lightness before
    // saturation; the addresses must follow the function's order.
    RGB_to_HSL(colour.red, colour.green, colour.blue, &colour.hue, &colour.saturation, &colour.lightness);
    if (HasField(kHue))
        colour.hue = ChannelOf(Field(kHue).GetValue());
}

void CNewColorDlg::SetColor(COLORREF colour, bool useControlHue)
{
    // Stored first because UpdateText reads the colour back through GetColors. Before the window
    // exists, storing is all that happens.
    SetCurrentColor(colour);
    if (!m_hWnd)
        return;
    // The ring comes before UpdateText, which asks it for its hue when useControlHue is set.
    m_colorCtrl.SetColor(colour);
    SetNewColorControl(colour);
    UpdateText(useControlHue);
}

void CNewColorDlg::UpdateText(bool useControlHue)
{
    const Color colour = GetColors();
    // The linked values are renewed before the fields are invalidated, since the linked painters
    // draw from them.
    SetLinkedColors(colour, useControlHue);
    UpdateRGB(colour);
    UpdateHSL(colour, useControlHue);
    UpdateHTML(colour);
}

void CNewColorDlg::SetLinkedColors(const Color& colour, bool useControlHue)
{
    m_linked[kLinkedRed] = colour.red;
    m_linked[kLinkedGreen] = colour.green;
    m_linked[kLinkedBlue] = colour.blue;
    m_linked[kLinkedSaturation] = colour.saturation;
    m_linked[kLinkedLightness] = colour.lightness;
    // The hue inside the given colour is not used, here or in UpdateHSL; it comes from the ring or
    // from m_lastHue.
    m_linked[kLinkedHue] = useControlHue ? m_colorCtrl.GetHue() : m_lastHue;
}

void CNewColorDlg::UpdateRGB(const Color& colour)
{
    const BYTE values[] = {colour.red, colour.green, colour.blue};
    for (int field = kRed; field <= kBlue; ++field)
    {
        Field(static_cast<EField>(field)).SetValue(values[field], /*force=*/true, /*notify=*/false);
        // Repainted even if its own number stays the same, because a linked meter also depends on
        // the other channels.
        Field(static_cast<EField>(field)).Invalidate(TRUE);
    }
}

void CNewColorDlg::UpdateHSL(const Color& colour, bool useControlHue)
{
    const int values[] = {useControlHue ? m_colorCtrl.GetHue() : m_lastHue, colour.saturation, colour.lightness};
    for (int field = kHue; field <= kLightness; ++field)
    {
        // The table starts at hue while EField starts at red, so saturation, field 4, is entry 1.
        Field(static_cast<EField>(field)).SetValue(values[field - kHue], /*force=*/true, /*notify=*/false);
        Field(static_cast<EField>(field)).Invalidate(TRUE);
    }
}

void CNewColorDlg::UpdateHTML(const Color& colour)
{
    SetText(IDC_COLOUR_DIALOG_HEX, HexCode(colour));
}

void CNewColorDlg::OnChangeColordlgR()
{
    OnChangeRgbField(kRed);
}

void CNewColorDlg::OnChangeColordlgG()
{
    OnChangeRgbField(kGreen);
}

void CNewColorDlg::OnChangeColordlgB()
{
    OnChangeRgbField(kBlue);
}

void CNewColorDlg::OnChangeRgbField(EField field)
{
    Color colour = GetColors();
    SetLinkedColors(colour, true);
    // A change can be reported before the field object has its window; there is no value to take
    // then.
    if (!HasField(field))
        return;
    BYTE* const channels[] = {&colour.red, &colour.green, &colour.blue};
    const int typed = Field(field).GetValue();
    // Equal values end the work here. That covers the second of the two notifications for one
    // edit, when SetColor has already stored the typed value.
    if (typed == *channels[field])
        return;
    *channels[field] = ChannelOf(typed);
    SetColor(RGB(colour.red, colour.green, colour.blue), true);
    Invalidate(FALSE);
}

void CNewColorDlg::OnChangeColordlgH()
{
    if (!m_hWnd)
        return;
    if (HasField(kHue))
    {
        // The typed hue is remembered and given to the ring, and the colour that results is shown
        // with useControlHue off, so the hue field keeps the typed number.
        m_lastHue = ChannelOf(Field(kHue).GetValue());
        m_colorCtrl.SetHue(m_lastHue);
        SetColor(m_colorCtrl.GetColor(), false);
    }
    Color colour = GetColors();
    SetLinkedColors(colour, true);
    // SetColor has just refreshed the saturation and lightness fields, so the final colour is
    // computed from those two and the typed hue.
    if (HasField(kHue))
        PostOnChangeColordlgHSL(colour);
}

void CNewColorDlg::OnChangeColordlgS()
{
    OnChangeSatOrLightField(kSaturation);
}

void CNewColorDlg::OnChangeColordlgL()
{
    OnChangeSatOrLightField(kLightness);
}

void CNewColorDlg::OnChangeSatOrLightField(EField field)
{
    if (!m_hWnd)
        return;
    Color colour = GetColors();
    SetLinkedColors(colour, true);
    if (!HasField(field))
        return;
    const BYTE held = field == kSaturation ? colour.saturation : colour.lightness;
    // The field is compared with the value derived from the stored colour, so a notification that
    // brings nothing new does not recompute it.
    if (Field(field).GetValue() != held)
        PostOnChangeColordlgHSL(colour);
}

// Takes all three HSL fields as the source and rewrites only the RGB fields and the code. The HSL
// fields are left alone, so rounding on the way to RGB and back cannot alter what the user typed.
void CNewColorDlg::PostOnChangeColordlgHSL(Color& colour)
{
    colour.hue = ChannelOf(Field(kHue).GetValue());
    colour.saturation = ChannelOf(Field(kSaturation).GetValue());
    colour.lightness = ChannelOf(Field(kLightness).GetValue());
    HSL_to_RGB(colour.hue, colour.saturation, colour.lightness, &colour.red, &colour.green, &colour.blue);
    SetLinkedColors(colour, true);
    UpdateRGB(colour);
    UpdateHTML(colour);
    TakeFieldColour(colour);
    Invalidate(FALSE);
}

// Writes to no field but reads the hue field, so a caller that changes the hue field must do so
// first.
void CNewColorDlg::TakeFieldColour(const Color& colour)
{
    const COLORREF rgb = RGB(colour.red, colour.green, colour.blue);
    SetCurrentColor(rgb);
    m_colorCtrl.SetColor(rgb);
    // The ring would take the hue back from the new colour, which a grey has none of.
    m_lastHue = ChannelOf(Field(kHue).GetValue());
    m_colorCtrl.SetHue(m_lastHue);
    SetNewColorControl(rgb);
}

const wchar_t* CNewColorDlg::GetIntegerFormat() const
{
    return m_displayMode == 0 ? L"%d" : L"%02X";
}

std::optional<COLORREF> CNewColorDlg::ReadHexField()
{
    wchar_t text[kHexTextChars] = {};
    GetText(IDC_COLOUR_DIALOG_HEX, text, kHexTextChars);
    const wchar_t* digits = text[0] == L'#' ? text + 1 : text;
    // The buffer has room for more than a full code, so a seventh digit is seen and refused, not
    // cut off.
    if (std::wcslen(digits) != kHexDigits)
        return std::nullopt;
    // The scan below would also accept a sign, leading spaces or a 0x prefix. A text such as
    // 0x12AB has six characters and would pass without this check.
    for (int i = 0; i < kHexDigits; ++i)
    {
        const wchar_t lower = static_cast<wchar_t>(std::towlower(digits[i]));
        if (!((lower >= L'0' && lower <= L'9') || (lower >= L'a' && lower <= L'f')))
            return std::nullopt;
    }
    unsigned int value = 0;
    if (std::swscanf(digits, L"%x", &value) != 1)
        return std::nullopt;
    // The code has red in its highest byte while COLORREF has it in the lowest, so the number
    // cannot be used as it is. FF8000 splits into 255, 128 and 0.
    return RGB(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

int CNewColorDlg::EditChange(int id, int lostFocus)
{
    if (id == IDC_COLOUR_DIALOG_HEX)
    {
        const std::optional<COLORREF> typed = ReadHexField();
        // An unfinished code changes nothing, so the last complete colour stays while the user
        // types.
        if (!typed)
            return 0;
        Color colour{};
        colour.red = GetRValue(*typed);
        colour.green = GetGValue(*typed);
        colour.blue = GetBValue(*typed);
        MyRGB_to_HSL(colour);
        SetCurrentColor(*typed);
        SetNewColorControl(*typed);
        m_colorCtrl.SetColor(*typed);
        m_lastHue = colour.hue;
        SetLinkedColors(colour, true);
        UpdateRGB(colour);
        UpdateHSL(colour, true);
        // The text is put into its full form only when focus leaves, for instance ff8000 into
        // #FF8000; rewriting it earlier would disturb the typing.
        if (lostFocus)
            UpdateHTML(colour);
        return 1;
    }

    const bool isField = id >= IDC_COLOUR_DIALOG_RED && id <= IDC_COLOUR_DIALOG_LIGHTNESS;
    if (lostFocus)
    {
        if (isField)
            SetInteger(id, GetBoundedInteger(id, 0, kChannelMaximum, GetIntegerFormat()), GetIntegerFormat());
        return 1;
    }
    if (!isField)
        return 0;

    Color colour{};
    // The bounds keep the number within a byte before the cast, unlike ChannelOf, which wraps.
    const auto bounded = [&](int fieldId) {
        return static_cast<BYTE>(GetBoundedInteger(fieldId, 0, kChannelMaximum, GetIntegerFormat()));
    };
    // Relies on the hue, saturation and lightness ids following the RGB ids. Only the other triple
    // is rewritten, so the field being typed in keeps its text.
    if (id >= IDC_COLOUR_DIALOG_HUE)
    {
        colour.hue = bounded(IDC_COLOUR_DIALOG_HUE);
        colour.saturation = bounded(IDC_COLOUR_DIALOG_SATURATION);
        colour.lightness = bounded(IDC_COLOUR_DIALOG_LIGHTNESS);
        HSL_to_RGB(colour.hue, colour.saturation, colour.lightness, &colour.red, &colour.green, &colour.blue);
        UpdateRGB(colour);
    }
    else
    {
        colour.red = bounded(IDC_COLOUR_DIALOG_RED);
        colour.green = bounded(IDC_COLOUR_DIALOG_GREEN);
        colour.blue = bounded(IDC_COLOUR_DIALOG_BLUE);
        MyRGB_to_HSL(colour);
        // Must precede TakeFieldColour, which reads the hue field back.
        UpdateHSL(colour, true);
    }
    TakeFieldColour(colour);
    UpdateHTML(colour);
    return 1;
}
