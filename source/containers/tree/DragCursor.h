// The cursor that a dragged thumbnail becomes.
#pragma once

#include "frame/Api.h"
#include "framework/Gdi.h"
#include "framework/Scope.h"
#include "gdi/RowIterator.h"

/// The two masks of a cursor from a bitmap, both of its size and compatible with the screen: a pixel of the
/// transparent colour is white in the AND mask and black in the XOR mask; any other is black in the AND mask and
/// itself in the XOR mask. Neither, when the bitmap cannot be read.
struct SCursorMasks
{
    CBitmap andMask;
    CBitmap xorMask;
};
SCursorMasks MakeCursorMasks(HBITMAP source, COLORREF transparent);

/// The image over black as a bitmap compatible with the screen; none when the image is missing or cannot be read.
CBitmap FlattenImage(const CRowIteratorBands& image);

/// A cursor showing the bitmap, with the hot spot given; null when its masks or the cursor cannot be made. The masks
/// are freed again, so only the cursor remains.
CUniqueIcon MakeCursorFromBitmap(HBITMAP picture, COLORREF transparent, CPoint hotSpot);

/// Both steps at once: null when either fails.
CUniqueIcon MakeCursorFromImage(const CRowIteratorBands& image, COLORREF transparent, CPoint hotSpot);
