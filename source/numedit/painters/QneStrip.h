// What the painters' source files share: placing a value along a strip, and filling the strip's columns.
#pragma once

#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"

constexpr int kFullChannel = 255;
/// Half the width of a slider's position mark.
constexpr int kMarkReach = 2;

/// The part of a length that lies below the value; 0 for an empty range.
double ShareOf(int length, int value, int maximum, int minimum);
/// Truncates, and keeps a far-off position within what GDI can draw.
int ToColumn(double x);

/// Fills the columns [from, to) of a meter, as far as they lie within it, down to and including the row rect.bottom.
void FillMeterColumns(CDC& dc, const CRect& rect, int from, int to, COLORREF colour);

struct SBarColours
{
    COLORREF fore;
    COLORREF back;
};

/// A meter with a bar from the column of zero to that of the value, both counted from `origin`. An empty range has
/// no bar.
void PaintBarFromZero(CDC& dc, const CRect& rect, int origin, int value, int maximum, int minimum, SBarColours colours);
