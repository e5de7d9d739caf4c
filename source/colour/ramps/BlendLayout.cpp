/*
 * Derives the control's size from the size of a number and, the other way round, places the ramp,
 * the marker rows and the numbers in a client area; SBlendLayout then answers for single markers
 * from those stored places.
 */
#include "colour/ramps/BlendLayout.h"

namespace
{
/// Room for the numbers, a gap and the frame around the ramp.
constexpr int kExtraWidth = 266;
constexpr int kExtraHeight = 10;
constexpr int kLeftLabelX = 5;
/// From the ramp's left to the numbers at its right.
constexpr int kRightLabelOffset = 261;
constexpr int kLeftMarkers = 2;
} // namespace

CSize BlendControlSize(CSize number)
{
    // With numbers 30 wide the control is 326 wide: LayOutBlend starts the ramp at (326 - 256) / 2
    // = 35, where a left number written at 5 ends, and the right numbers, at 35 + 261 = 296, end
    // at 326.
    return CSize(2 * number.cx + kExtraWidth, 2 * number.cy + kExtraHeight);
}

SBlendLayout LayOutBlend(CSize client, CSize number, CSize marker)
{
    SBlendLayout layout;
    layout.rampOrigin = CPoint((client.cx - kBlendRampWidth) / 2, (client.cy - kBlendRampHeight) / 2);
    layout.markerSize = marker;
    layout.leftLabelX = kLeftLabelX;
    layout.rightLabelX = layout.rampOrigin.x + kRightLabelOffset;
    layout.labelLines[0] = (client.cy - 2 * number.cy) / 2;
    layout.labelLines[1] = layout.labelLines[0] + number.cy;
    for (int m = 0; m < kBlendMarkers; ++m)
    {
        layout.rows[m] =
            IsLowerBlendMarker(m) ? layout.rampOrigin.y + kBlendRampHeight - marker.cy : layout.rampOrigin.y;
    }
    return layout;
}

CRect SBlendLayout::MarkerRect(int marker, int level) const
{
    return {CPoint(rampOrigin.x - markerSize.cx / 2 + level, rows[marker]), markerSize};
}

CPoint SBlendLayout::LabelPosition(int marker) const
{
    return {marker < kLeftMarkers ? leftLabelX : rightLabelX, labelLines[IsLowerBlendMarker(marker) ? 1 : 0]};
}
