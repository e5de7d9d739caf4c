// Where the parts of a numeric field lie, and which value a place on its meter or pop-up slider stands for.
#pragma once

#include "framework/Geometry.h"

/// How a numeric field spreads its range along the meter and the pop-up slider.
enum EQneType : int
{
    kQneLinear = 0,
    kQneLogarithmic = 1,
};

/// A range laid along a track. A logarithmic one that starts at 0 runs from 1 and is shifted back; one that starts
/// below 0 has no logarithm, and is linear.
struct SQneScale
{
    /// The value at an offset into a track. Past the ends a linear scale goes on, and a logarithmic one stops.
    double ValueAt(int offset, int length) const;
    /// The value that a linear track has where this one has the given value. Not limited.
    double LinearEquivalent(double value) const;

    double minimum;
    double maximum;
    EQneType type;
};

/// The rectangles of a field, in its client coordinates.
struct SQneLayout
{
    struct SParts
    {
        bool spinner;
        bool meter;
        int meterHeight;
        bool themed;
    };
    SQneLayout(const CRect& client, const SParts& parts);

    CRect edit;
    CRect spinner;
    CRect button;
    CRect meter;      ///< what is painted; its columns are the track
    CRect meterStrip; ///< where a press starts a drag, and as far as a painter may reach
};

/// The pop-up slider's frame, around its track.
constexpr int kQneSliderInset = 3;

/// What decides where a pop-up slider opens.
struct SQneSliderPlacement
{
    /// The screen rectangle that has the slider's mark under the pointer. It may reach outside the work area.
    CRect Rect() const;

    SQneScale scale;
    double value;
    bool horizontal;
    int sliderWidth;
    int meterHeight;
    CRect button; ///< on the screen
    CPoint press; ///< within the button
    CSize workArea;
};

/// Moves a screen rectangle into the work area nearest to a point, and returns by how much. One that is too large
/// starts at the left or top edge.
CPoint FitRectToMonitorWorkArea(CRect& rect, CPoint point);
