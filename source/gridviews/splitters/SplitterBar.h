// Where a splitter's bar may go. Nothing here knows a window.
#pragma once

#include "framework/Geometry.h"

/// In place of a pane's least or greatest size.
constexpr int kNoPaneLimit = -1;
/// What the splitters reckon for the frame around a pane, both sides together.
constexpr int kPaneFrames = 4;

/// The way in which a bar moves: an upright one along X.
enum class ESplitAxis
{
    X,
    Y
};

/// The sizes that a pane, or a row or column of panes, may have along one axis.
struct SSizeLimits
{
    int minimum = kNoPaneLimit;
    int maximum = kNoPaneLimit;
};

struct SPaneLimits
{
    SSizeLimits Along(ESplitAxis axis) const { return axis == ESplitAxis::X ? width : height; }

    SSizeLimits width;
    SSizeLimits height;
};

constexpr int Along(ESplitAxis axis, POINT point)
{
    return axis == ESplitAxis::X ? point.x : point.y;
}

/// The left or top edge.
constexpr int NearEdge(ESplitAxis axis, const CRect& rect)
{
    return Along(axis, rect.TopLeft());
}

/// The right or bottom edge.
constexpr int FarEdge(ESplitAxis axis, const CRect& rect)
{
    return Along(axis, rect.BottomRight());
}

/// The rectangle with other edges along one axis.
constexpr CRect WithEdges(ESplitAxis axis, const CRect& rect, int nearEdge, int farEdge)
{
    return axis == ESplitAxis::X ? CRect(nearEdge, rect.top, farEdge, rect.bottom)
                                 : CRect(rect.left, nearEdge, rect.right, farEdge);
}

/// The stretch along which a bar is dragged. The offsets are uneven, and stored positions depend on them.
struct SBarTrack
{
    /// The bar's near edge when the mouse would put it at `wanted`. The panes before the bar have the first say.
    int Confine(int wanted) const;

    SSizeLimits before;
    SSizeLimits after;
    /// Added to the minimum after the bar when the bar stops there.
    int minimumMargin = 0;
    /// How far the bar may pass the start of the track before it is put back.
    int overshoot = 0;
    int length = 0;
    int barSize = 0;
};
