// The ids under which the editor and the library share values in parameter repositories.
#pragma once

#include <windows.h>

/// The editor registers its preferences under this id with CSingletonManager, as an IParameterRepository*.
inline constexpr GUID kPreferenceRepositoryService = {
    0x889F1FE9, 0x5EEB, 0x4353, {0xA5, 0x30, 0x3C, 0x53, 0x6B, 0x26, 0xFE, 0x98}};

/// The sub-repositories of the preferences, each followed by its values.
namespace preference
{
constexpr int kTransparency = 11;
constexpr int kFirstCheckerColour = 17;
constexpr int kSecondCheckerColour = 18;
constexpr int kCheckerSizeStep = 37; ///< a square is 4 << step pixels

constexpr int kWarnings = 54; ///< a bool for each row of the editor's warning table; true shows the warning

constexpr int kTips = 93;
constexpr int kShowColourTips = 94;

constexpr int kColourDisplay = 105;
constexpr int kColourNotation = 106;      ///< 0 for RGB, else HSL
constexpr int kColourFormatVariant = 107; ///< 0 for decimal, else hexadecimal
constexpr int kShowSixteenBitValues = 178;
} // namespace preference

/// What a dialog keeps in its command's repository.
namespace dialog_state
{
constexpr int kRepository = 5000;
constexpr int kPlacement = 5002; ///< a sub-repository of it, which holds the next two
constexpr int kMaximised = 5003;
constexpr int kNormalRect = 5005;
// The effect dialogs' state.
constexpr int kPreviewsVisible = 5007;        ///< a bool
constexpr int kAutoProof = 5008;              ///< a bool
constexpr int kMarqueeShown = 5010;           ///< a bool
constexpr int kPreviewModeCommand = 5018;     ///< an int: the preview-mode menu's command
constexpr int kOnscreenControlCommand = 5019; ///< an int: the on-screen-control menu's command
} // namespace dialog_state
