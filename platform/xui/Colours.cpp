#include "xui/Colours.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr COLORREF FromHex(DWORD rrggbb)
{
    return RGB(rrggbb >> 16, rrggbb >> 8, rrggbb);
}

enum class ERole : COLORREF
{
    Face = FromHex(0xF5F5F5),
    ShadedFace = FromHex(0xE6E9EE),
    Paper = FromHex(0xFFFFFF),
    Text = FromHex(0x3B4350),
    MutedText = FromHex(0x7C8593),
    Border = FromHex(0xB4BAC4),
    StrongBorder = FromHex(0x7C8593),
    Track = FromHex(0xD3D8E0),
    Accent = FromHex(0x2F6FD0),
    TextOnAccent = FromHex(0xFFFFFF),
    AccentTint = FromHex(0xDCE9FB),
    /// The accent's shade, for a pressed or lower part of an accent face.
    AccentShade = FromHex(0x2558A8),
    FaintAccentTint = FromHex(0xEEF4FD),
    Error = FromHex(0xD0392F),

    // A plot mixes its fills by bitwise OR and lightens a selection by OR with 0x525252. So the fills share their low
    // bits, which makes them mix as light does, and leave the selection's bits clear.
    RedLine = FromHex(0xF0483E),
    RedFill = FromHex(0xAC2C2C),
    GreenLine = FromHex(0x2CBE50),
    GreenFill = FromHex(0x2C8C2C),
    BlueLine = FromHex(0x3C8CFF),
    BlueFill = FromHex(0x2C2CAC),
    CyanLine = FromHex(0x18B8C4),
    CyanFill = FromHex(0x2C8C8C),
    MagentaLine = FromHex(0xDC50DC),
    MagentaFill = FromHex(0x8C2C8C),
    YellowLine = FromHex(0xCCB418),
    YellowFill = FromHex(0x8C8C2C),
    GreyLine = FromHex(0x505050),
    GreyFill = FromHex(0x8C8C8C),
};

struct SColourUse
{
    int id;
    ERole role;
};

using namespace SkinColour;

constexpr SColourUse kUses[] = {
    {COLOR_SCROLLBAR, ERole::Track},
    {COLOR_DESKTOP, ERole::StrongBorder},
    {COLOR_ACTIVECAPTION, ERole::AccentTint},
    {COLOR_INACTIVECAPTION, ERole::ShadedFace},
    {COLOR_MENU, ERole::Paper},
    {COLOR_WINDOW, ERole::Paper},
    {COLOR_WINDOWFRAME, ERole::StrongBorder},
    {COLOR_MENUTEXT, ERole::Text},
    {COLOR_WINDOWTEXT, ERole::Text},
    {COLOR_CAPTIONTEXT, ERole::Text},
    {COLOR_ACTIVEBORDER, ERole::Accent},
    {COLOR_INACTIVEBORDER, ERole::Border},
    {COLOR_APPWORKSPACE, ERole::Track},
    {COLOR_HIGHLIGHT, ERole::Accent},
    {COLOR_HIGHLIGHTTEXT, ERole::TextOnAccent},
    {COLOR_BTNFACE, ERole::Face},
    {COLOR_BTNSHADOW, ERole::Border},
    {COLOR_GRAYTEXT, ERole::MutedText},
    {COLOR_BTNTEXT, ERole::Text},
    {COLOR_INACTIVECAPTIONTEXT, ERole::MutedText},
    {COLOR_BTNHIGHLIGHT, ERole::Paper},
    {COLOR_3DDKSHADOW, ERole::StrongBorder},
    {COLOR_3DLIGHT, ERole::ShadedFace},
    {COLOR_INFOTEXT, ERole::Text},
    {COLOR_INFOBK, ERole::Paper},
    {COLOR_HOTLIGHT, ERole::Accent},
    {COLOR_GRADIENTACTIVECAPTION, ERole::AccentTint},
    {COLOR_GRADIENTINACTIVECAPTION, ERole::ShadedFace},
    {COLOR_MENUHILIGHT, ERole::Accent},
    {COLOR_MENUBAR, ERole::Face},

    {kComboText, ERole::Text},
    {kComboDisabledText, ERole::MutedText},
    {kGridBackground, ERole::Paper},
    {kGridBorder, ERole::Border},
    {kPickerScrollTrack, ERole::ShadedFace},
    {kPickerScrollArrows, ERole::Face},
    {kContainerBackground, ERole::Face},

    {kHistogramRedLine, ERole::RedLine},
    {kHistogramRedFill, ERole::RedFill},
    {kHistogramGreenLine, ERole::GreenLine},
    {kHistogramGreenFill, ERole::GreenFill},
    {kHistogramBlueLine, ERole::BlueLine},
    {kHistogramBlueFill, ERole::BlueFill},
    {kHistogramHueLine, ERole::CyanLine},
    {kHistogramHueFill, ERole::CyanFill},
    {kHistogramSaturationLine, ERole::MagentaLine},
    {kHistogramSaturationFill, ERole::MagentaFill},
    {kHistogramLightnessLine, ERole::YellowLine},
    {kHistogramLightnessFill, ERole::YellowFill},
    {kHistogramGreyLine, ERole::GreyLine},
    {kHistogramGreyFill, ERole::GreyFill},
    {kHistogramScale, ERole::StrongBorder},

    {kTipTopStart, ERole::FaintAccentTint},
    {kTipTopEnd, ERole::AccentTint},
    {kTipMiddleStart, ERole::AccentTint},
    {kTipMiddleEnd, ERole::AccentTint},
    {kTipBottomStart, ERole::Paper},
    {kTipBottomEnd, ERole::Face},
    {kTipText, ERole::Text},

    {kEffectDialogFace, ERole::Face},
    {kEffectDialogFaceText, ERole::Text},
    {kEffectDialogWindow, ERole::Paper},
    {kEffectDialogWindowText, ERole::Text},

    {kTreeSelectedBack, ERole::Accent},
    {kHistoryBackground, ERole::Paper},
    {kTreeSelectedTextBack, ERole::Accent},
    {kTreeUnselectedBack, ERole::Paper},
    {kTreeExpanderArrow, ERole::MutedText},
    {kSwatchGridButtonWindow, ERole::Paper},

    // The drop list's arrow is white, so its face is the accent; disabled, both fade into the face.
    {kDropListFaceEnd, ERole::Accent},
    {kDropListFaceStart, ERole::AccentShade},
    {kDropListPressedFaceEnd, ERole::AccentShade},
    {kDropListPressedFaceStart, ERole::Accent},
    {kDropListText, ERole::TextOnAccent},
    {kDropListPressedText, ERole::TextOnAccent},
    {kDropListFrame, ERole::AccentShade},
    {kDropListDisabledFaceEnd, ERole::Face},
    {kDropListDisabledFaceStart, ERole::ShadedFace},
    {kDropListDisabledFrame, ERole::Border},

    {kDisabledText, ERole::MutedText},
    {kDropIndicator, ERole::Accent},
    {kGettingStartedFooterShade, ERole::ShadedFace},
    {kGettingStartedBackground, ERole::Face},
    {kGettingStartedCheckText, ERole::Text},
    {kTaskPanelScrollTrack, ERole::ShadedFace},
    {kTaskPanelScrollArrows, ERole::Face},
    {kScrollBarTrack, ERole::ShadedFace},
    {kScrollBarArrowBack, ERole::Face},
    {kSplitterBar, ERole::ShadedFace},

    {kFieldText, ERole::Text},
    {kFieldButtonTop, ERole::Paper},
    {kFieldButtonBottom, ERole::ShadedFace},
    {kFieldButtonArrow, ERole::Text},
    {kFieldBackground, ERole::Paper},
    {kMeterEmpty, ERole::Track},
    {kMeterFilled, ERole::Accent},
    {kMeterOutOfRange, ERole::Error},
};
static_assert(std::ranges::is_sorted(kUses, {}, &SColourUse::id), "The table is searched by halving.");
} // namespace

COLORREF XUIGetColor(int id)
{
    const auto* use = std::ranges::lower_bound(kUses, id, {}, &SColourUse::id);
    return static_cast<COLORREF>(use != std::end(kUses) && use->id == id ? use->role : ERole::Face);
}

CXVisualColorManager* CXVisualColorManager::GetInstance()
{
    static CXVisualColorManager manager;
    return &manager;
}
