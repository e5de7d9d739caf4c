// The optional warnings of the sample editor, its own and those that the library asks for.
#pragma once

#include "frame/dialogs/OptionalWarning.h"

#include <span>

namespace sample_warning
{
constexpr EWarnType kFlatten{1};
constexpr EWarnType kUnsaved{2};
/// The library asks before it deletes an effect's preset.
constexpr EWarnType kDeletePreset{3};
constexpr EWarnType kPalette{4};
constexpr EWarnType kDiskFull{5};
/// The library asks whether a preset leaves out materials with a pattern of the image's own.
constexpr EWarnType kLocalPattern{6};
} // namespace sample_warning

/// What the editor does once as it starts: defines a preference switch for each warning, as the last run left it,
/// and hands the table to the library. Later calls change nothing.
void RegisterSampleWarnings();
/// Keeps the switches for the next run.
void SaveSampleWarningSwitches();
std::span<const COptionalWarning::SWarningInfo> SampleWarnings();
