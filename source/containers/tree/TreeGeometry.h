// Arithmetic of a tree view's layout and dragging, on plain numbers.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <span>

/// The bands at the top and bottom edges of a tree in which a drag scrolls it by itself, with their timer periods.
enum class EAutoscroll : int
{
    None = 0,
    FastUp = 1,
    SlowUp = 2,
    FastDown = 3,
    SlowDown = 4,
};
constexpr UINT kFastAutoscrollMs = 40;
constexpr UINT kSlowAutoscrollMs = 100;

/// The band that a point lies in, with the client rectangle in the same coordinates. The bands run across its width:
/// fast up from top − 2 to top + 1, slow up from top + 3 to top + 5, slow down from bottom − 5 to bottom − 4 and fast
/// down from bottom − 2 to bottom + 1 (rows inclusive), tested in the order slow up, fast up, slow down, fast down.
EAutoscroll AutoscrollBand(const CRect& client, CPoint point);
inline bool ScrollsUp(EAutoscroll band)
{
    return band == EAutoscroll::FastUp || band == EAutoscroll::SlowUp;
}
inline UINT AutoscrollPeriod(EAutoscroll band)
{
    return band == EAutoscroll::FastUp || band == EAutoscroll::FastDown ? kFastAutoscrollMs : kSlowAutoscrollMs;
}

/// How many of a control set's definitions stand before a position, held to the definitions there are: a placement
/// index or an adjustment from the owner may be anything.
inline int DefinitionsBefore(int position, int definitionCount)
{
    return position < 0 ? 0 : position > definitionCount ? definitionCount : position;
}

/// Where a node's text starts, in line coordinates before the indentation: behind the controls that stand left of
/// it (the first `placement − adjustment` definitions) and behind the icon place, never before 0.
int TextStartOffset(std::span<const CRect> definitionRects, int placement, int adjustment, const CRect& iconRect);
