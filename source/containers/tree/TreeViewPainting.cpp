// How a tree view paints its nodes: indentation, connectors, expanders, icons, thumbnails, texts and the drop bar.
#include "containers/hosted/HostedControl.h"
#include "containers/tree/TreeGeometry.h"
#include "containers/tree/TreeViewContainer.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/GdiPlus.h"
#include "framework/Module.h"
#include "gdi/RowIterator.h"
#include "xui/DrawUtil.h"

#include <algorithm>
#include <array>

namespace
{
/// Colours of the painting: system indexes, or skin ids with visual-manager colours.
constexpr int kSelectedThumbFill = COLOR_HIGHLIGHT;
constexpr int kSelectedText = COLOR_HIGHLIGHTTEXT;
constexpr int kFrame = COLOR_BTNSHADOW;
constexpr int kGreyText = COLOR_GRAYTEXT;
constexpr int kText = COLOR_BTNTEXT;
constexpr int kRaisedFrame = COLOR_BTNHIGHLIGHT;
constexpr int kExpanderArrow = 1606;
constexpr int kDropBar = 1755;
constexpr COLORREF kConnectorColour = 0x404040;
/// The transparent colour of bitmap icons.
constexpr COLORREF kIconTransparent = 0xC0C0C0;

/// The vertical bar's width that painting leaves free.
constexpr int kBarRoom = 14;
constexpr int kDropBarHeight = 2;
// The shortest arm of a corner mark. DrawPreviewShadow takes a quarter of the frame's shorter
// side, so a side of 19 gives 4 and no marks, and 20 gives 5.
constexpr int kMinShadowMark = 5;

bool IsFramedStyle(ELineStyle style)
{
    return style == kLineShadowFrame || style == kLineSideRules;
}

/// The three side rules of style 3: from the top-left down, across the bottom and up the right.
void DrawSideRules(CDC& dc, const CRect& frame, COLORREF colour)
{
    dc.DrawLines({{frame.left, frame.top},
                  {frame.left, frame.bottom - 1},
                  {frame.right - 1, frame.bottom - 1},
                  {frame.right - 1, frame.top - 1}},
                 colour);
}

void FrameIn(CDC& dc, const CRect& rect, COLORREF colour)
{
    dc.Draw3dRect(rect, colour, colour);
}
} // namespace

// The record keeps the box relative to its line and unscrolled; lineTop is the line's top in
// client coordinates.
CRect CTreeViewContainer::ExpanderBoxAt(const SNodeInfo& node, int lineTop) const
{
    CRect box = node.rcExpander;
    box.OffsetRect(-m_nHPos, lineTop);
    return box;
}

bool CTreeViewContainer::WalkSiblings(int line, bool* hasLaterSibling) const
{
    const int level = m_Nodes.Get(line)->nLevel;
    hasLaterSibling[level] = false;
    int next = line + 1;
    // Descendants directly follow their node, so a deeper next node is a child.
    const bool hasChildren = next < m_Nodes.GetCount() && m_Nodes.Get(next)->nLevel > level;
    while (next < m_Nodes.GetCount() && m_Nodes.Get(next)->nLevel > level)
        ++next;
    if (next < m_Nodes.GetCount() && m_Nodes.Get(next)->nLevel == level)
        hasLaterSibling[level] = true;
    return hasChildren;
}

// Draws the slots from first up to, but not including, last. Empty slots, controls of another tab
// and invisible controls are passed over.
void CTreeViewContainer::DrawControlsOf(CDC* dc, const SLineInfo& line, int first, int last, bool highlighted,
                                        CRect* textRect)
{
    const auto defs = GetControlDefs(line.nControlSet);
    first = DefinitionsBefore(first, static_cast<int>(defs.size()));
    last = DefinitionsBefore(last, static_cast<int>(defs.size()));
    for (int i = first; i < last; ++i)
    {
        CHostedControl* control = line.pControls[i];
        if (!control || defs[i].nTab != m_nCurrentTab || !control->IsVisible())
            continue;
        control->Draw(dc, highlighted);
        // A left-aligned control moves the text's start to its own right edge, which is read after
        // Draw has run.
        if (textRect && !control->IsRightAlign())
            textRect->left = GetDrawnControlRect(control).right;
    }
}

void CTreeViewContainer::Draw(CDC* dc, CRect& clip)
{
    if (!dc)
        return;
    SPaintWalk walk;
    // A lone root without children has nothing to connect to, so DrawLine leaves out its
    // connector.
    walk.singleRoot = GetNodeCount(kShownTopLevelNodes, 0) == 1;
    walk.thumbnails = m_nThumbnailSize > 0;
    CRect client = GetClientRect();
    if (IsVScrollBarVisible())
        client.right -= kBarRoom;
    if (IsHScrollBarVisible())
        client.bottom -= kBarRoom;
    walk.x0 = -m_nHPos;

    // Painting starts at the first line that reaches the clip rectangle; the walk's flags of the levels above it
    // come from its ancestors.
    std::array<bool, CTreeNodes::kMaxLevel + 1> hasLaterSibling{};
    walk.hasLaterSibling = hasLaterSibling.data();
    const int first = m_bCaching ? std::max(m_Lines.FirstLineFrom(clip.top + m_nVPos + 1) - 1, 0) : 0;
    for (int ancestor = m_Nodes.GetParent(first); ancestor >= 0; ancestor = m_Nodes.GetParent(ancestor))
        WalkSiblings(ancestor, hasLaterSibling.data());
    CRect row(client.left - 1, 0, client.right + m_nHPos + 1, 0);
    // Rows are painted one pixel above the scrolled line top: a top of 120 at a scroll of 100
    // gives 19.
    row.top = row.bottom = SumLineHeights(first) - m_nVPos - 1;
    // Height above the starting line means that a shown line precedes it, so the connector must
    // reach up.
    bool firstShownPassed = SumLineHeights(first) > 0;

    for (int i = first; i < GetLineCount() && i < m_Nodes.GetCount() && row.top < clip.bottom; ++i)
    {
        const SLineInfo& line = *GetLine(i);
        walk.hasChildren = WalkSiblings(i, hasLaterSibling.data());
        walk.firstShown = !firstShownPassed;
        // A line of height 0 gets an empty row: the test below drops it, and the next line starts
        // at the same place.
        row.bottom += line.nHeight;
        if (!(row & clip).IsRectEmpty())
            DrawLine(dc, i, row, walk);
        // Comes after the line's own painting, which would cover the bar. The bar stays inside
        // this row, so the next line does not cover it either.
        if (m_bDragging)
            DrawDropIndicatorAt(dc, i, row, walk.x0);
        row.top = row.bottom;
        firstShownPassed = firstShownPassed || line.nHeight >= 1;
    }
}

// The order is the layering: backgrounds first, then the icon, and last the controls, thumbnail
// and text.
void CTreeViewContainer::DrawLine(CDC* dc, int i, const CRect& row, const SPaintWalk& walk)
{
    const SNodeInfo& node = *m_Nodes.Get(i);
    SLineInfo& line = *GetLine(i);
    const CRect box = ExpanderBoxAt(node, row.top);
    const bool connectors = m_bShowConnectors && !(node.nLevel == 0 && !walk.hasChildren && walk.singleRoot);
    if (connectors)
        DrawConnector(dc, box.CenterPoint(), node.nLevel, walk.hasLaterSibling, walk.firstShown);
    if (walk.hasChildren)
        DrawExpandControl(dc, box, node.bExpanded);

    COLORREF lineColour = node.crColor != SNodeInfo::kDefaultColour ? node.crColor
                          : IsFramedStyle(GetLineStyle())           ? m_crLineWindow
                                                                    : m_crLineFace;
    // Only the left edge is shifted by x0, since GetNodeRightEdge is already a client coordinate.
    const CRect text(node.rcText.left + walk.x0 + 4, row.top + (GetLineStyle() == kLineSideRules ? 3 : 1),
                     GetNodeRightEdge(&line) - 1, row.bottom - 2);
    const int indent = IndentationFromLevel(node.nLevel) + walk.x0;
    dc->FillSolidRect(CRect(indent, row.top, text.left - 2, row.bottom), lineColour);

    CRect frame = row;
    frame.left = indent;
    if (IsFramedStyle(GetLineStyle()))
    {
        // Framed styles take the icon into the frame: an icon space of 18 moves the left edge 20
        // pixels out.
        frame.left -= 2 + (m_bIcons ? GetIconSpace() : 0);
        if (GetLineStyle() == kLineShadowFrame)
            frame.top += 1;
    }
    if (walk.thumbnails)
        lineColour = FillThumbnailLine(*dc, node, line, row, frame, text.left, lineColour);
    DrawLineIcon(*dc, node, box, row, lineColour, connectors, walk.thumbnails);
    // Drawn after the icon, whose background fill runs to row.bottom and can cover the frame's
    // lowest pixels. With thumbnails, FillThumbnailLine has already drawn the frame.
    if (!walk.thumbnails)
        DrawLineFrame(*dc, frame);
    DrawLineContent(dc, i, text, row.top, walk.thumbnails);
}

void CTreeViewContainer::DrawLineIcon(CDC& dc, const SNodeInfo& node, const CRect& box, const CRect& row,
                                      COLORREF lineColour, bool connectors, bool thumbnails)
{
    if (m_bIcons)
    {
        if (!thumbnails)
            dc.FillSolidRect(CRect(box.right + 2, row.top + 1, box.right + 4 + GetIconSpace(), row.bottom), lineColour);
        DrawNodeIcon(&dc, box.CenterPoint(), node.nIconID, lineColour, connectors);
    }
    else if (!m_rcNodeIcon.IsRectEmpty())
    {
        CRect place = m_rcNodeIcon;
        // Here the icon has a fixed place in the line, moved 16 pixels for each level: at level 2
        // without scrolling, by 35.
        place.OffsetRect(node.nLevel * 16 + 3 - m_nHPos, row.top);
        DrawNodeIcon(&dc, place.CenterPoint(), node.nIconID, lineColour, /*connectors=*/false);
    }
}

// The text rectangle is a copy whose left edge moves right as the thumbnail and controls take
// their room, so the order of the steps decides where the text starts.
void CTreeViewContainer::DrawLineContent(CDC* dc, int i, CRect text, int top, bool thumbnails)
{
    const SNodeInfo& node = *m_Nodes.Get(i);
    const SLineInfo& line = *GetLine(i);
    const int placement = m_nNodePlacement[line.nControlSet];
    // Splits the controls into three groups. With a placement of 3 and an adjustment of 1, slots 0
    // and 1 are drawn first, slot 2 pushes the text to the right, and slots from 3 on are drawn
    // after the text.
    const int textSlot = placement - m_nTextSlotAdjustment;
    const bool highlighted = line.bSelected && thumbnails;
    if (line.bShown)
        DrawControlsOf(dc, line, 0, textSlot, highlighted);
    if (thumbnails)
    {
        DrawLineThumbnail(dc, i, line, CPoint(text.left, top));
        // The room is taken even when the owner gives no image, so that texts stay aligned.
        text.left += m_nThumbnailSize + 2;
    }

    COLORREF textColour = GetColor(kText);
    // Disabled and greyed nodes keep the grey text when selected, and get no selection background
    // here.
    if (!node.bEnabled || (node.nDisplayFlags & SNodeInfo::kGreyed))
        textColour = GetColor(kGreyText);
    else if (line.bSelected)
    {
        textColour = GetColor(kSelectedText);
        // Painted before the controls beside the text, which it would otherwise cover.
        if (!thumbnails && text.left - 2 < text.right)
            dc->FillSolidRect(CRect(text.left - 2, text.top, text.right, text.bottom), m_crSelectedBack);
    }

    if (line.bShown)
        DrawControlsOf(dc, line, textSlot, placement, highlighted, &text);
    DrawNodeText(*dc, node, text, textColour);
    if (line.bShown)
        DrawControlsOf(dc, line, placement, kMaxControlsPerSet, highlighted);
}

// Paints the background and frame of a line in thumbnail mode. It returns lineColour, replaced
// only in the shadow-frame style.
COLORREF CTreeViewContainer::FillThumbnailLine(CDC& dc, const SNodeInfo& node, const SLineInfo& line, const CRect& row,
                                               const CRect& frame, int textLeft, COLORREF lineColour)
{
    if (GetLineStyle() == kLineRaised)
    {
        CRect fill = row;
        // A node with its own colour keeps it left of the text: this fill starts at textLeft - 2,
        // just where DrawLine's fill stopped.
        fill.left = node.crColor != SNodeInfo::kDefaultColour ? textLeft - 2 : frame.left;
        fill.bottom += 1;
        if (fill.left < fill.right)
            dc.FillSolidRect(fill, line.bSelected ? m_crSelectedBack : m_crUnselectedBack);
        CRect raised = row;
        raised.left = frame.left;
        // Neighbouring frames share an edge: a row from 20 to 40 is framed through pixel 40, where
        // the next row begins.
        raised.bottom += 1;
        dc.Draw3dRect(raised, GetColor(kRaisedFrame), GetColor(kFrame));
    }
    else if (GetLineStyle() == kLineShadowFrame)
    {
        lineColour = GetColor(line.bSelected ? kSelectedThumbFill : COLOR_WINDOW);
        if (frame.left < frame.right)
            dc.FillSolidRect(frame, lineColour);
        FrameIn(dc, frame, GetColor(kFrame));
    }
    else if (GetLineStyle() == kLineSideRules)
        DrawSideRules(dc, frame, GetColor(kFrame));
    return lineColour;
}

void CTreeViewContainer::DrawLineFrame(CDC& dc, const CRect& frame)
{
    if (GetLineStyle() == kLineRaised)
        dc.Draw3dRect(frame, GetColor(kRaisedFrame), GetColor(kFrame));
    else if (GetLineStyle() == kLineShadowFrame)
        FrameIn(dc, frame, GetColor(kFrame));
    else if (GetLineStyle() == kLineSideRules)
        DrawSideRules(dc, frame, GetColor(kFrame));
}

void CTreeViewContainer::DrawLineThumbnail(CDC* dc, int i, const SLineInfo& line, CPoint topLeft)
{
    // The owner is asked on each paint and keeps the image: nothing here frees the pointer.
    const auto* image =
        m_pNotifyWnd
            ? reinterpret_cast<CRowIterator*>(m_pNotifyWnd->SendMessage(WM_CONTAINER_IMAGE_QUERY, 1, i & 0xFFFF))
            : nullptr;
    if (!image || !image->IsAttached())
        return;
    const CSize size = image->GetSize();
    // Centres the image, rounding an odd remainder up: a line of 50 and an image of 45 leave (5 +
    // 1) / 2 = 3 pixels above.
    CRect place(CPoint(topLeft.x, topLeft.y + (line.nHeight - size.cy + 1) / 2), size);
    image->DrawImage(*dc, place, CRect(CPoint(), size));
    // Grown by one pixel so that the frame surrounds the image and does not cover its edge.
    place.InflateRect(1, 1);
    if (line.bSelected)
    {
        FrameIn(*dc, place, m_crThumbFrameSelected);
        // With several selected lines, the last one painted whose image can be read gives the drag
        // cursor its picture.
        CreateCursorFromRowIter(const_cast<CRowIterator*>(image), 0, 0, 0);
        if (m_bDragShadow)
            DrawPreviewShadow(dc, place);
    }
    else
        FrameIn(*dc, place, m_crThumbFrame);
}

void CTreeViewContainer::DrawDropIndicatorAt(CDC* dc, int i, const CRect& row, int x0)
{
    // DrawDropIndicator paints upwards from y, so row.top + 2 puts the bar on the row's first two
    // pixels and row.bottom on its last two.
    if (m_DropInfo.nNode == i)
        DrawDropIndicator(dc, IndentationFromLevel(m_Nodes.Get(i)->nLevel) + x0,
                          m_DropInfo.eArea == EDropArea::Before ? row.top + 2 : row.bottom);
    else if (m_DropInfo.nNode == i + 1 && i == GetLineCount() - 1)
        DrawDropIndicator(dc, IndentationFromLevel(0), row.bottom);
}

void CTreeViewContainer::DrawNodeText(CDC& dc, const SNodeInfo& node, CRect text, COLORREF colour,
                                      std::optional<COLORREF> background) const
{
    const CFont font = CreateNodeFont(node);
    // Declared after the font so that it is destroyed first: the DC must give the font up before
    // GDI can delete it.
    const CSavedDC saved(dc);
    if (font.GetSafeHandle())
        ::SelectObject(dc, font);
    dc.SetTextColor(colour);
    if (background)
        dc.SetBkColor(*background);
    dc.SetBkMode(background ? OPAQUE : TRANSPARENT);
    text.left += 1;
    // DT_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
    dc.DrawText(node.bWide ? node.strTextW : node.strText, &text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (m_bEllipsis ? DT_END_ELLIPSIS : 0));
}

// Draws a stub to the right, a vertical at the line's own level, and one for each shallower level
// that still has a sibling to come.
void CTreeViewContainer::DrawConnector(CDC* dc, CPoint centre, int level, const bool* hasLaterSibling, bool firstShown)
{
    if (!dc || m_Nodes.GetCount() < 2)
        return;
    const int half = m_nDefaultLineHeight / 2;
    const bool thumbnails = m_nThumbnailSize > 0;
    // LineToDotted reads the DC's current position but does not move it, so each line needs its
    // own MoveTo.
    dc->MoveTo(centre.x + 1, centre.y);
    LineToDotted(dc, {centre.x + 4, centre.y}, kConnectorColour);

    // Without thumbnails, a half of 8 and a centre at 100 start the vertical at 100 on the first
    // shown line and at 92 on others. It ends at 108 when a sibling follows, otherwise at 100.
    int top = firstShown ? centre.y : centre.y - half;
    int bottom = hasLaterSibling[level] ? centre.y + half : centre.y;
    if (thumbnails)
    {
        bottom = centre.y + (m_nDefaultLineHeight + 1) / 2;
        // Dots fall on every second pixel, so moving an odd start up, from 93 to 92, keeps the
        // pieces of neighbouring lines in one pattern.
        top -= top % 2 == 1 ? 1 : 0;
    }
    dc->MoveTo(centre.x, top);
    LineToDotted(dc, {centre.x, bottom}, kConnectorColour);

    // Levels stand 16 pixels apart: from a level 2 centre at 50, level 1 is at 34 and level 0 at
    // 18.
    for (int shallower = level - 1, x = centre.x - 16; shallower >= 0; --shallower, x -= 16)
    {
        if (!hasLaterSibling[shallower])
            continue;
        int from = centre.y - half;
        if (thumbnails && from % 2 == 1)
            --from;
        dc->MoveTo(x, from);
        LineToDotted(dc, {x, bottom}, kConnectorColour);
    }
}

// Sets every second pixel from the current position, the end excluded: 10 to 14 gives 10 and 12. A
// slanting line is refused with false; one that runs left or up sets nothing and still returns
// true.
bool CTreeViewContainer::LineToDotted(CDC* dc, CPoint to, unsigned long colour)
{
    POINT from;
    ::GetCurrentPositionEx(*dc, &from);
    if (from.x != to.x)
    {
        if (from.y != to.y)
            return false;
        for (int x = from.x; x < to.x; x += 2)
            dc->SetPixel(x, from.y, colour);
    }
    else
    {
        for (int y = from.y; y < to.y; y += 2)
            dc->SetPixel(from.x, y, colour);
    }
    return true;
}

void CTreeViewContainer::DrawExpandControl(CDC* dc, CRect box, bool expanded)
{
    if (!dc)
        return;
    CGraphics graphics(*dc);
    const COLORREF colour = GetColor(kExpanderArrow);
    expanded ? CGDIPlusDrawUtil::DrawArrowDown(graphics, box, colour)
             : CGDIPlusDrawUtil::DrawArrowRight(graphics, box, colour);
}

void CTreeViewContainer::DrawNodeIcon(CDC* dc, CPoint centre, int iconID, unsigned long, bool connectors)
{
    if (!dc)
        return;
    if (connectors)
    {
        // Carries on the stub that DrawConnector ended at centre.x + 4.
        dc->MoveTo(centre.x + 4, centre.y);
        LineToDotted(dc, {centre.x + 8, centre.y}, kConnectorColour);
    }
    const int x = centre.x + 4 + (connectors ? (IsFramedStyle(GetLineStyle()) ? 6 : 4) : 0);
    if (const CNodeIcon* icon = m_Icons.Get(iconID, kIconTransparent))
        icon->Draw(*dc, {x, centre.y - icon->GetSize().cx / 2});
}

// Puts a white angle just outside each corner of the frame. A frame of 80 by 60 gets arms based on
// 60 / 4 = 15.
void CTreeViewContainer::DrawPreviewShadow(CDC* dc, CRect& rect)
{
    if (!dc)
        return;
    const int d = std::min(rect.Width(), rect.Height()) / 4;
    if (d < kMinShadowMark)
        return;
    const CRect& r = rect;
    dc->DrawLines({{r.left - 2, r.top + d - 2}, {r.left - 2, r.top - 2}, {r.left + d - 2, r.top - 2}}, kWhite);
    dc->DrawLines({{r.right + 1, r.top + d - 2}, {r.right + 1, r.top - 2}, {r.right + 1 - d, r.top - 2}}, kWhite);
    dc->DrawLines({{r.left - 2, r.bottom + 1 - d}, {r.left - 2, r.bottom + 1}, {r.left + d - 2, r.bottom + 1}}, kWhite);
    dc->DrawLines({{r.right + 1, r.bottom + 1 - d}, {r.right + 1, r.bottom + 1}, {r.right + 1 - d, r.bottom + 1}},
                  kWhite);
}

// x stands for the level of the drop and y is the bar's lower edge.
void CTreeViewContainer::DrawDropIndicator(CDC* dc, int x, int y)
{
    if (!dc)
        return;
    CRect client = GetClientRect();
    if (IsVScrollBarVisible())
        client.right -= kBarRoom;
    dc->FillSolidRect(CRect(x, y - kDropBarHeight, client.right, y), GetColor(kDropBar));
}
