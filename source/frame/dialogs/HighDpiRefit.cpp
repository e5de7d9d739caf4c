#include "frame/dialogs/HighDpiRefit.h"

#include <algorithm>

namespace
{
constexpr int kLowestRefittedDpi = 144;
constexpr int kWideFrameVariant = 1;
/// The width of the dialog that the shares below were measured in.
constexpr int kDesignWidth = 588;
// Sizes are in pixels at 96 dpi.
constexpr int kLineHeight = 22;
constexpr int kLowering = 2;
constexpr int kButtonWidth = 75;
constexpr int kOkShift = 85;
constexpr int kCancelShift = 45;

/// The controls of the effect dialogs' frame that are refitted.
enum EControl
{
    kZoomField = 952,
    kLocatorButton = 11247,
    kActualSizeButton = 11249,
    kPreviewModeButton = 11256,
    kBestFitButton = 11278,
    kSelectionOnlyButton = 11282,
    kBeforeZoomField = 12044,
    kAfterZoomField = 12045,
    kPreviewCheckBox = 24301,
    kOverlayButton = 24302,
    kBeforePreviewMode = 24315,
    kBeforeOverlayButton = 24528,
};

enum ELanguages
{
    kEnglish = 1,
    kLongWorded = 2, ///< German, Russian and French
    kOthers = 4,
    kAll = kEnglish | kLongWorded | kOthers,
};

enum class ELine
{
    AsMeasured,
    Fixed,
    FixedAndLowered,
};

/// A horizontal position: a share of the dialog's width, and scaled pixels from there.
struct SEdge
{
    int share;
    int offset = 0;
};

struct SRefit
{
    EControl id;
    int languages;
    SEdge left;
    int width;
    ELine line = ELine::AsMeasured;
    /// When set, the width counts from this share of the dialog instead of from the left edge.
    int widthFromShare = 0;
};

// clang-format off
constexpr SRefit kRefits[] = {
    {kZoomField,           kAll,                  {243},      55},
    {kLocatorButton,       kAll,                  {335},      25},
    {kActualSizeButton,    kAll,                  {292},      25},
    {kPreviewModeButton,   kEnglish,              {178},      42},
    {kPreviewModeButton,   kLongWorded | kOthers, {178, 8},   40},
    {kBestFitButton,       kAll,                  {278},      25},
    {kSelectionOnlyButton, kAll,                  {360},      30},
    {kBeforeZoomField,     kAll,                  {205},      65},
    {kAfterZoomField,      kAll,                  {303},      60},
    {kPreviewCheckBox,     kEnglish,              {0, 2},     78},
    {kPreviewCheckBox,     kLongWorded | kOthers, {0, 2},     100, ELine::Fixed, 89},
    {kOverlayButton,       kEnglish,              {89},       100},
    {kOverlayButton,       kLongWorded,           {89, 12},   100, ELine::FixedAndLowered},
    {kOverlayButton,       kOthers,               {89, -17},  100, ELine::FixedAndLowered},
    {kBeforePreviewMode,   kEnglish,              {145},      60},
    {kBeforePreviewMode,   kLongWorded,           {145, 8},   58},
    {kBeforePreviewMode,   kOthers,               {145, -10}, 80},
    {kBeforeOverlayButton, kEnglish,              {37},       90},
    {kBeforeOverlayButton, kLongWorded,           {0, 2},     175, ELine::Fixed},
    {kBeforeOverlayButton, kOthers,               {0, 2},     100, ELine::Fixed},
};
// clang-format on

ELanguages GroupOf(const CString& language)
{
    if (language == L"EN")
        return kEnglish;
    return language == L"DE" || language == L"RU" || language == L"FR" ? kLongWorded : kOthers;
}

CRect Apply(const SRefit& refit, CRect rect, const SRefitSetting& setting)
{
    const auto atShare = [&](int share) { return setting.dialogWidth * share / kDesignWidth; };
    const int offset = setting.scale(std::abs(refit.left.offset));
    rect.left = atShare(refit.left.share) + (refit.left.offset < 0 ? -offset : offset);
    rect.right = (refit.widthFromShare ? atShare(refit.widthFromShare) : rect.left) + setting.scale(refit.width);
    if (refit.line == ELine::FixedAndLowered)
        rect.top += setting.scale(kLowering);
    if (refit.line != ELine::AsMeasured)
        rect.bottom = rect.top + setting.scale(kLineHeight);
    return rect;
}
} // namespace

CRect RefitForHighDpi(int id, CRect rect, const SRefitSetting& setting)
{
    if (setting.dpi < kLowestRefittedDpi)
        return rect;
    if (setting.variant == kWideFrameVariant)
    {
        // The wide frame lays its zoom row out in dialog units with worded buttons, which grow with the font: spread
        // over the dialog by the shares below, its buttons would be cut and its label parted from its field. Only
        // OK and Cancel move.
        if (id != IDOK && id != IDCANCEL)
            return rect;
        rect.left += setting.scale(id == IDOK ? kOkShift : kCancelShift);
        rect.right = rect.left + setting.scale(kButtonWidth);
        return rect;
    }
    const ELanguages group = GroupOf(setting.language);
    const auto* refit =
        std::ranges::find_if(kRefits, [&](const SRefit& row) { return row.id == id && (row.languages & group); });
    return refit == std::end(kRefits) ? rect : Apply(*refit, rect, setting);
}
