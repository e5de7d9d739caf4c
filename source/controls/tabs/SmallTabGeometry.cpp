#include "controls/tabs/SmallTabGeometry.h"

#include "frame/helpers/Shapes.h"

#include <algorithm>

namespace
{
using enum ETeskSmallTabEdge;

constexpr int kStripThickness = 16;
constexpr int kStripEndMargin = 4;
/// From a straight tab's content to each of its sides.
constexpr int kSideMargin = 12;
constexpr int kStraightStart = kSideMargin + 1;
constexpr int kStraightGap = 2 * kSideMargin;
constexpr int kSlantedStart = 20;
constexpr int kSlantedGap = kStripThickness;

struct SAreas
{
    CRect strip;
    CRect rest;
};

SAreas SplitOffStrip(const CRect& whole, ETeskSmallTabEdge edge)
{
    SAreas areas{whole, whole};
    switch (edge)
    {
    case Top:
        areas.strip.bottom = areas.rest.top = whole.top + kStripThickness;
        break;
    case Bottom:
        areas.strip.top = areas.rest.bottom = whole.bottom - kStripThickness;
        break;
    case Left:
        areas.strip.right = areas.rest.left = whole.left + kStripThickness;
        break;
    case Right:
        areas.strip.left = areas.rest.right = whole.right - kStripThickness;
        break;
    }
    return areas;
}

double ScaleToFit(int stripLength, std::span<const SSmallTabContent> contents)
{
    const int available = std::max(0, stripLength - kSlantedGap * static_cast<int>(contents.size()));
    int needed = 0;
    for (const SSmallTabContent& content : contents)
        needed += content.size.cx;
    return needed > available ? static_cast<double>(available) / needed : 1.0;
}

SmallTabOutline SlantedOutline(const CRect& tab, ETeskSmallTabEdge edge)
{
    const auto [l, t, r, b] = RECT(tab);
    const int w = tab.Width();
    const int h = tab.Height();
    switch (edge)
    {
    case Top:
        return {CPoint(l - h, b), CPoint(l, t), CPoint(r, t), CPoint(r + h - 1, b - 1)};
    case Bottom:
        return {CPoint(r + h, t), CPoint(r, b), CPoint(l, b), CPoint(l - h + 1, t + 1)};
    case Left:
        return {CPoint(r, b + w), CPoint(l, b), CPoint(l, t), CPoint(r - 1, t - w + 1)};
    default:
        return {CPoint(l, t - w), CPoint(r, t), CPoint(r, b), CPoint(l + 1, b + w - 1)};
    }
}

SmallTabOutline StraightOutline(const CRect& tab, ETeskSmallTabEdge edge)
{
    const auto [l, t, r, b] = RECT(tab);
    constexpr int m = kSideMargin;
    switch (edge)
    {
    case Top:
        return {CPoint(l - m, b - 1), CPoint(l - m, t), CPoint(r + m, t), CPoint(r + m, b - 2)};
    case Bottom:
        return {CPoint(r + m, t), CPoint(r + m, b), CPoint(l - m, b), CPoint(l - m, t + 1)};
    case Left:
        return {CPoint(r, b + m), CPoint(l, b + m), CPoint(l, t - m), CPoint(r - 1, t - m)};
    default:
        return {CPoint(l, t - m), CPoint(r, t - m), CPoint(r, b + m - 1), CPoint(l + 1, b + m - 1)};
    }
}

/// The small shifts that make an outline meet the frame's lines on each edge.
struct SEdgeShifts
{
    CSize outline;
    /// For each corner of a selected tab, which is a pixel larger.
    std::array<CSize, 4> selectedSlanted;
    std::array<CSize, 4> selectedStraight;
};

SEdgeShifts ShiftsFor(ETeskSmallTabEdge edge)
{
    switch (edge)
    {
    case Top:
        return {{0, 1}, {{{-1, 0}, {0, -1}, {0, -1}, {1, 0}}}, {{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}}};
    case Bottom:
        return {{0, -2}, {{{1, 0}, {0, 1}, {0, 1}, {-1, 0}}}, {{{1, 0}, {1, 1}, {-1, 1}, {-1, 0}}}};
    case Left:
        return {{1, 0}, {{{0, 1}, {-1, 0}, {-1, 0}, {0, -1}}}, {{{1, 1}, {-1, 1}, {-1, -1}, {0, -1}}}};
    default:
        return {{-2, 0}, {{{0, -1}, {1, 0}, {1, 0}, {0, 1}}}, {{{0, -1}, {1, -1}, {1, 1}, {0, 1}}}};
    }
}
} // namespace

CRect SSmallTabGeometry::DisplayRect(CSize window) const
{
    return Deflated(SplitOffStrip(CRect(CPoint(), window), edge).rest, kFrameWidth);
}

std::vector<CRect> SSmallTabGeometry::LayOut(const CRect& client, std::span<const SSmallTabContent> contents) const
{
    const CRect strip = SplitOffStrip(client, edge).strip;
    int start = (IsVertical() ? strip.top : strip.left) + (IsSlanted() ? kSlantedStart : kStraightStart);
    const int stripEnd = (IsVertical() ? strip.bottom : strip.right) - kStripEndMargin;
    const double scale = IsSlanted() ? ScaleToFit(stripEnd - start, contents) : 1.0;

    std::vector<CRect> tabs;
    for (const SSmallTabContent& content : contents)
    {
        // Captions turn with the strip; bitmaps stay upright.
        const int length = IsVertical() && content.isBitmap ? content.size.cy : content.size.cx;
        const int end = start + static_cast<int>(length * scale);
        tabs.push_back(IsVertical() ? CRect(strip.left, start, strip.right, end)
                                    : CRect(start, strip.top, end, strip.bottom));
        start = end + (IsSlanted() ? kSlantedGap : kStraightGap);
    }
    return tabs;
}

SmallTabOutline SSmallTabGeometry::Outline(const CRect& tab, bool selected) const
{
    const SEdgeShifts shifts = ShiftsFor(edge);
    SmallTabOutline outline = (IsSlanted() ? SlantedOutline : StraightOutline)(tab + shifts.outline, edge);
    for (size_t corner = 0; selected && corner < outline.size(); ++corner)
        outline[corner] += (IsSlanted() ? shifts.selectedSlanted : shifts.selectedStraight)[corner];
    return outline;
}

CPoint SSmallTabGeometry::TextAnchor(const CRect& tab, bool selected) const
{
    constexpr int kBottomClearance = 3;
    const int outward = selected ? 1 : 0;
    switch (edge)
    {
    case Top:
        return CPoint(tab.left, tab.bottom - outward);
    case Bottom:
        return CPoint(tab.left, tab.bottom - kBottomClearance + outward);
    case Left:
        return CPoint(tab.right - outward, tab.bottom);
    default:
        return CPoint(tab.left + outward, tab.top);
    }
}

CRect SSmallTabGeometry::BitmapRect(const CRect& tab, bool selected, CSize bitmap) const
{
    // On the side edges, a bitmap reaches into the frame.
    constexpr int kOverlap = 2;
    const CPoint anchor = TextAnchor(tab, selected);
    switch (edge)
    {
    case Left:
        return CRect(anchor - bitmap + CSize(kOverlap, 0), bitmap);
    case Right:
        return CRect(anchor - CSize(kOverlap, 0), bitmap);
    default:
        return CRect(anchor + CSize(1, -bitmap.cy - 1), bitmap);
    }
}
