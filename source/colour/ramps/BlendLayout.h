// Where the blend control's ramp, markers and numbers lie, for painting and hit testing alike; none of it knows a
// window.
#pragma once

#include "colour/ramps/BlendCurve.h"
#include "framework/Geometry.h"

#include <array>

/// The ramp has a column for each level.
constexpr int kBlendRampWidth = kBlendLevels;
constexpr int kBlendRampHeight = 23;

/// Markers 0 and 3 sit at the ramp's foot and their numbers on the lower line; 1 and 2 at its top, on the upper.
constexpr bool IsLowerBlendMarker(int marker)
{
    return marker == 0 || marker == kBlendMarkers - 1;
}

/// The control's size for the size of its widest number: a column of numbers either side of the ramp.
CSize BlendControlSize(CSize number);

/// The places of the ramp, the markers' rows and the numbers in a client area, for the sizes of a number and of a
/// marker's picture.
struct SBlendLayout
{
    /// A marker's picture at a level, centred on that level's column.
    CRect MarkerRect(int marker, int level) const;
    /// Where a marker's number is written: markers 0 and 1 at the left, 2 and 3 at the right.
    CPoint LabelPosition(int marker) const;
    /// The level whose column is at a client x, which need not be one of the ramp's.
    int LevelAt(int x) const { return x - rampOrigin.x; }

    CPoint rampOrigin;
    CSize markerSize;
    std::array<int, kBlendMarkers> rows{};
    int leftLabelX = 0;
    int rightLabelX = 0;
    /// The upper line and the lower.
    std::array<int, 2> labelLines{};
};

SBlendLayout LayOutBlend(CSize client, CSize number, CSize marker);
