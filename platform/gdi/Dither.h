// Reducing an image to a few colours.
#pragma once

#include "gdi/Color.h"
#include "gdi/RowIterator.h"
#include "gdi/StatusControl.h"

enum class EDitherMethod : int
{
    /// Each pixel takes the nearest entry.
    Nearest = 0,
    /// Each pixel's error is spread to the pixels right of it and below it, so that areas keep their mean colour.
    ErrorDiffusion = 1,
};

/// Into a palette image of 1, 4 or 8 bits with at most maxColors entries (1 to 2^bits).
///
/// Without a palette one is chosen for the image: its own colours when there are few enough, else its most common
/// colour exactly (so that a flat background stays flat) and a median cut of the others. A given palette is used
/// as it is, its first maxColors entries at most. Serpentine rows run alternately left and right, which hides the
/// diagonal streaks of diffusion; strengthPercent scales the error that is spread, 0 being no spreading at all.
/// Alpha is dropped. After a failure or a stop the destination is as it was.
VELA_PLATFORM_API CErrorAutoThrow DitherDIB(CStatusControl* status, const CRowIteratorBands& source,
                                            CRowIteratorBands& destination, int bitsPerPixel, int maxColors,
                                            const RGBQUAD* palette = nullptr, int paletteCount = 0,
                                            EDitherMethod method = EDitherMethod::ErrorDiffusion,
                                            bool serpentine = false, int strengthPercent = 100);
