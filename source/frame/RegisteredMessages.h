// Window messages that are registered by name when the library loads. A host registers the same names.
#pragma once

#include <windows.h>

inline constexpr const wchar_t* kHistogramBinChangeName = L"Tesk_Histogram_Bin_Change";
inline constexpr const wchar_t* kDisableSkinBackgroundName = L"MSG_DISABLE_SKIN_DLG_BACKGROUND";

/// From a histogram to its parent.
extern const UINT kHistogramBinChangeMessage;
/// A dialog answers 1 to keep the skin from painting its background.
extern const UINT kDisableSkinBackgroundMessage;
