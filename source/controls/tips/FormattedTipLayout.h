// The arithmetic of a formatted tip, without its window.
#pragma once

#include "framework/Geometry.h"

#include <optional>

/// The sizes of what a formatted tip shows. Those of the texts include their padding, and are 0 for an empty text.
struct STipContent
{
    CSize title;
    CSize text;
    CSize secondTitle;
    CSize secondText;
    std::optional<CSize> picture;
    bool hasSecondPicture = false;
};

/// A band for the titles, over either a text with a picture beside it, or two columns with a picture under each.
/// There is room for a second column only when there are two pictures.
struct SFormattedTipLayout
{
    enum class EPicturePlace
    {
        BesideText,
        UnderFirstColumn,
        UnderSecondColumn
    };

    /// Returns the size of the window. The column and the body change only when there is a picture.
    CSize Arrange(const STipContent& content);
    CRect PictureRect(EPicturePlace place, CSize picture, CSize client) const;

    int columnWidth = 0;
    int bodyHeight = 0;
    int titleHeight = 0;
};

/// The point that a tip hangs from. It follows the cursor in steps, so that the tip can be read while the mouse moves.
CPoint SnapTipAnchor(CPoint cursor);

/// The rectangle that reaches from the anchor in a direction (1 or -1 along each axis), a vertical gap away.
CRect PlaceInQuadrant(CPoint anchor, CSize size, CSize direction, int gap);
