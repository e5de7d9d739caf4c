// Where a message balloon stands and where its parts lie in it; none of it knows a window.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <array>

/// The system's sizes that a balloon follows: the caption's height and the icon's size.
struct SBalloonMetrics
{
    int caption = 0;
    CSize icon;
};

/// The parts of a balloon's client area. A balloon above its point has its pointer at the bottom right, one below
/// it at the top left; the body is a rounded rectangle beside the pointer.
struct SBalloonLayout
{
    CRect title;
    CRect text;
    CRect closeButton;
    CRect icon;
    CRect body;
    /// The width and height of the body's rounded corners.
    int cornerSize = 0;
    std::array<CPoint, 3> pointer;
};

SBalloonLayout LayOutBalloon(CSize client, bool above, const SBalloonMetrics& metrics);

/// The window of a balloon of text beside its anchor: as wide as one line of the text (`lineExtent`, in the title's
/// font) and the icon, and as high as the lines that `textLength` characters take at `charsPerLine` (at least 1), with
/// room to spare.
CRect TextBalloonRect(CPoint anchor, CSize lineExtent, int textLength, int charsPerLine, bool above,
                      const SBalloonMetrics& metrics);

/// The window of a balloon that holds the messaging system's view of that size.
CRect ViewBalloonRect(CPoint anchor, CSize view, bool above);
