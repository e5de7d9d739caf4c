// The skin's colours. Controls ask for them by id; one table gives each id a role, and each role a colour.
#pragma once

#include "framework/Api.h"

/// The ids, named for their use. Ids up to 30 are the system colours' numbers (COLOR_BTNFACE and so on), and give
/// the skin's counterpart of that colour.
namespace SkinColour
{
/// The caption of a resource combo box, enabled and disabled.
constexpr int kComboText = 1005;
constexpr int kComboDisabledText = 1006;
constexpr int kGridBackground = 1055;
constexpr int kGridBorder = 1056;
/// Behind the track and the arrows of a picker's scroll bar.
constexpr int kPickerScrollTrack = 1057;
constexpr int kPickerScrollArrows = 1058;
/// The background of a scroll container's lines.
constexpr int kContainerBackground = 1060;

// The histogram: each channel's outline and bars, and the scales.
constexpr int kHistogramRedLine = 1095;
constexpr int kHistogramRedFill = 1096;
constexpr int kHistogramGreenLine = 1097;
constexpr int kHistogramGreenFill = 1098;
constexpr int kHistogramBlueLine = 1099;
constexpr int kHistogramBlueFill = 1100;
constexpr int kHistogramHueLine = 1101;
constexpr int kHistogramHueFill = 1102;
constexpr int kHistogramSaturationLine = 1103;
constexpr int kHistogramSaturationFill = 1104;
constexpr int kHistogramLightnessLine = 1105;
constexpr int kHistogramLightnessFill = 1106;
constexpr int kHistogramGreyLine = 1107;
constexpr int kHistogramGreyFill = 1108;
constexpr int kHistogramScale = 1109;

// A skinned tip has three bands, each a gradient from top to bottom. The first two lie behind the title.
constexpr int kTipTopStart = 1137;
constexpr int kTipTopEnd = 1138;
constexpr int kTipMiddleStart = 1139;
constexpr int kTipMiddleEnd = 1140;
constexpr int kTipBottomStart = 1141;
constexpr int kTipBottomEnd = 1142;
constexpr int kTipText = 1143;

// A skinned effect dialog: its face and the text on it, and the fields and their text.
constexpr int kEffectDialogFace = 1262;
constexpr int kEffectDialogFaceText = 1263;
constexpr int kEffectDialogWindow = 1264;
constexpr int kEffectDialogWindowText = 1265;

/// Behind a swatch grid's cells and its scroll buttons.
constexpr int kSwatchGridBackground = 1279;

// Tree views and the history list.
constexpr int kTreeSelectedBack = 1602;
constexpr int kHistoryBackground = 1603;
constexpr int kTreeSelectedTextBack = 1604;
constexpr int kTreeUnselectedBack = 1605;
constexpr int kTreeExpanderArrow = 1606;
/// The window colour of a swatch grid's scroll buttons.
constexpr int kSwatchGridButtonWindow = 1612;

// A skinned hosted drop list: its face is a gradient from the start to the end colour.
constexpr int kDropListFaceEnd = 1645;
constexpr int kDropListFaceStart = 1646;
constexpr int kDropListPressedFaceEnd = 1649;
constexpr int kDropListPressedFaceStart = 1650;
constexpr int kDropListText = 1651;
constexpr int kDropListPressedText = 1653;
constexpr int kDropListFrame = 1654;
constexpr int kDropListDisabledFaceEnd = 1659;
constexpr int kDropListDisabledFaceStart = 1660;
constexpr int kDropListDisabledFrame = 1661;

constexpr int kDisabledText = 1676;
/// Where a dragged node would land.
constexpr int kDropIndicator = 1755;
/// The getting-started dialog: the shade at the top of its footer, its background, and its check box's text.
constexpr int kGettingStartedFooterShade = 1762;
constexpr int kGettingStartedBackground = 1763;
constexpr int kGettingStartedCheckText = 1773;
/// A task panel's scroll bar: its track, and behind its arrows.
constexpr int kTaskPanelScrollTrack = 1775;
constexpr int kTaskPanelScrollArrows = 1776;
/// Behind a skinned scroll bar's track, and behind its arrows.
constexpr int kScrollBarTrack = 1779;
constexpr int kScrollBarArrowBack = 1780;
constexpr int kSplitterBar = 1815;
/// A swatch grid's cells share their frame lines; the skin draws them as it draws a splitter bar.
constexpr int kSwatchGridCellFrame = kSplitterBar;

// The numeric field, its button and its meter.
constexpr int kFieldText = 1831;
constexpr int kFieldButtonTop = 1880;
constexpr int kFieldButtonBottom = 1881;
constexpr int kFieldButtonArrow = 1882;
constexpr int kFieldBackground = 1884;
constexpr int kMeterEmpty = 1885;
constexpr int kMeterFilled = 1886;
constexpr int kMeterOutOfRange = 1887;
} // namespace SkinColour

/// The colour of an id. An id that the skin does not know gives the face colour.
VELA_PLATFORM_API COLORREF XUIGetColor(int id);

/// The same colours, for callers that keep hold of a manager.
class VELA_PLATFORM_API CXVisualColorManager
{
public:
    /// Never null.
    static CXVisualColorManager* GetInstance();

    COLORREF GetColor(int id) const { return XUIGetColor(id); }

    /// Which set of the skin's pictures the controls show: 0, the default, is the light one. Controls that show
    /// them take a new style at WM_SYSCOLORCHANGE, which SetColorStyle does not send.
    int GetColorStyle() const { return m_colorStyle; }
    void SetColorStyle(int style) { m_colorStyle = style; }

private:
    int m_colorStyle = 0;
};

/// The skin's counterpart of a system colour, or the system's own, for controls that have both looks.
inline COLORREF SkinOrSystemColour(bool skinned, int index)
{
    return skinned ? XUIGetColor(index) : ::GetSysColor(index);
}
