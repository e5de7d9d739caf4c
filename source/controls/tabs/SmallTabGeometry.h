// Where the tabs of a small tab control lie, and what shape they have. All in the control's client coordinates.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <array>
#include <span>
#include <vector>

/// Captions read upward on the left edge, and downward on the right.
enum class ETeskSmallTabEdge
{
    Top,
    Bottom,
    Left,
    Right
};

enum class ETeskSmallTabShape
{
    Straight,
    Slanted ///< these shrink to fit the strip
};

/// A tab's polygon, from one foot over the two outer corners to the other foot.
using SmallTabOutline = std::array<CPoint, 4>;

struct SSmallTabContent
{
    CSize size; ///< of a caption, as if it were written from left to right
    bool isBitmap;
};

/// The geometry of one control's tabs. A tab's rectangle holds its content; the outline reaches beyond it.
struct VELA_CONTROLS_API SSmallTabGeometry
{
    /// The room for the pages, inside their frame.
    CRect DisplayRect(CSize window) const;
    std::vector<CRect> LayOut(const CRect& client, std::span<const SSmallTabContent> contents) const;
    SmallTabOutline Outline(const CRect& tab, bool selected) const;
    /// Where a caption starts, at its bottom.
    CPoint TextAnchor(const CRect& tab, bool selected) const;
    CRect BitmapRect(const CRect& tab, bool selected, CSize bitmap) const;

    bool IsVertical() const { return edge == ETeskSmallTabEdge::Left || edge == ETeskSmallTabEdge::Right; }
    bool IsSlanted() const { return shape == ETeskSmallTabShape::Slanted; }

    /// Around the display rectangle.
    static constexpr int kFrameWidth = 3;

    ETeskSmallTabEdge edge = ETeskSmallTabEdge::Right;
    ETeskSmallTabShape shape = ETeskSmallTabShape::Straight;
};
