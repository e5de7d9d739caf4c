#include "controls/tips/FormattedTipLayout.h"

#include <algorithm>

namespace
{
constexpr int kRoomAroundPicture = 20;
constexpr int kColumnGap = 3;
constexpr int kRoomAroundColumnPicture = 7;
constexpr int kColumnPictureLeft = 5;
constexpr int kAnchorStep = 16;
} // namespace

CSize SFormattedTipLayout::Arrange(const STipContent& content)
{
    titleHeight = content.title.cy;
    const int width = std::max(content.text.cx, content.title.cx);
    const int height = titleHeight + content.text.cy;
    if (!content.picture)
        return {width, height};

    if (!content.hasSecondPicture)
    {
        columnWidth = content.text.cx;
        bodyHeight = std::max<int>(height, content.picture->cy + kRoomAroundPicture);
        return {std::max<int>(width, columnWidth + content.picture->cx + kRoomAroundPicture), titleHeight + bodyHeight};
    }
    columnWidth = width;
    bodyHeight = std::max(content.text.cy, content.secondText.cy);
    return CSize(columnWidth + kColumnGap + std::max(content.secondText.cx, content.secondTitle.cx),
                 titleHeight + bodyHeight + kRoomAroundColumnPicture + content.picture->cy);
}

CRect SFormattedTipLayout::PictureRect(EPicturePlace place, CSize picture, CSize client) const
{
    if (place == EPicturePlace::BesideText)
    {
        return {CPoint(columnWidth + (client.cx - columnWidth - picture.cx) / 2,
                       titleHeight + (bodyHeight - picture.cy) / 2),
                picture};
    }
    const int column = place == EPicturePlace::UnderSecondColumn ? columnWidth : 0;
    const int textBottom = titleHeight + bodyHeight;
    return {CPoint(column + kColumnPictureLeft, textBottom + (client.cy - textBottom - picture.cy - 1) / 2), picture};
}

CPoint SnapTipAnchor(CPoint cursor)
{
    const auto snap = [](int value) { return (value + kAnchorStep - 1) / kAnchorStep * kAnchorStep; };
    return {snap(cursor.x), snap(cursor.y)};
}

CRect PlaceInQuadrant(CPoint anchor, CSize size, CSize direction, int gap)
{
    const int left = direction.cx > 0 ? anchor.x : anchor.x - size.cx;
    const int top = direction.cy > 0 ? anchor.y + gap : anchor.y - gap - size.cy;
    return {CPoint(left, top), size};
}
