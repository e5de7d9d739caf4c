// The checkerboard that shows through transparent parts of the effect dialogs' pictures.
#pragma once

#include <windows.h>

/// The user's checkerboard, with the usual one (white and a light grey, size step 0) for whatever the preferences
/// do not say. A square is 4 pixels shifted left by the size step.
struct SPreviewChecker
{
    static SPreviewChecker Read();

    /// The square's side for a board that many size steps smaller than the user's: 4 pixels shifted left by the
    /// step that remains, never below 4 pixels and never past the largest side that an int holds.
    int SquareSize(int stepsSmaller = 0) const;

    COLORREF first;
    COLORREF second;
    int sizeStep;
};
