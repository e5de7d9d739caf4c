#pragma once

#include "framework/Geometry.h"
#include "framework/String.h"
#include "xui/Metrics.h"

struct SRefitSetting
{
    int dpi;
    int dialogWidth; ///< of the window, in pixels
    CString language;
    int variant; ///< 1 for the effect dialogs' wide frame
    int (*scale)(int) = XUIScale;
};

/// Where a control of the effect dialogs belongs from 144 dpi on, when its template no longer fits the scaled
/// pictures on it. Any other control, and any at a lower resolution, keeps its rectangle; in the wide frame only OK
/// and Cancel move.
CRect RefitForHighDpi(int id, CRect rect, const SRefitSetting& setting);
