/*
 * Splits a window into four panes by a vertical and a horizontal bar. The two bar rectangles are
 * the layout: the crossing and the four quadrants are worked out from them, and loading settings,
 * resizing and dragging each change the bars and then call MovePanes. That does nothing until four
 * panes are set, so SetPanes has to come before a drag or a query for size limits, which measure
 * panes. ESplitAxis::X stands for the vertical bar, which moves along x, and Y for the horizontal
 * one. A drag lasts from the button press on a bar until the release or the loss of the capture.
 */
#include "gridviews/splitters/QQuadSplitterWnd.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

#include <algorithm>

namespace
{
// The two rings take two pixels on each side. MovePanes lays the pane inside, inset by kPaneFrames
// / 2.
void DrawSunkenWell(CDC& dc, CRect rect)
{
    dc.Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(rect, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DLIGHT));
    rect.DeflateRect(1, 1);
    dc.FillSolidRect(rect, ::GetSysColor(COLOR_APPWORKSPACE));
}
} // namespace

IMPLEMENT_DYNAMIC(CQQuadSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CQQuadSplitterWnd, CSplitterBase)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

// Settings

BOOL CQQuadSplitterWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateSplitter(style, rect, parent, id, ::GetSystemMetrics(SM_CXFRAME) / 2);
}

// The order has to match that of Quadrants, because MovePanes pairs panes and rectangles by index.
void CQQuadSplitterWnd::SetPanes(CWnd* topLeft, CWnd* topRight, CWnd* bottomLeft, CWnd* bottomRight)
{
    m_panes = {topLeft, topRight, bottomLeft, bottomRight};
    for (CWnd* pane : m_panes)
        Adopt(pane);
    MovePanes();
}

void CQQuadSplitterWnd::SetMinMaxInfo(EQuadPane pane, int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    // A negative value turns into a huge size_t, so the one comparison refuses it too. New limits
    // move nothing by themselves; a drag reads them.
    if (const auto index = static_cast<size_t>(pane); index < kPaneCount)
        m_limits[index] = {{minWidth, maxWidth}, {minHeight, maxHeight}};
}

// The panes whose far edge the bar sets: the left column for X and the top row for Y.
CQQuadSplitterWnd::Side CQQuadSplitterWnd::Before(ESplitAxis axis)
{
    return {EQuadPane::TopLeft, axis == ESplitAxis::X ? EQuadPane::BottomLeft : EQuadPane::TopRight};
}

CQQuadSplitterWnd::Side CQQuadSplitterWnd::After(ESplitAxis axis)
{
    return {axis == ESplitAxis::X ? EQuadPane::TopRight : EQuadPane::BottomLeft, EQuadPane::BottomRight};
}

// Two panes on one side share its extent, so the larger minimum rules: 100 and 150 give 150.
SSizeLimits CQQuadSplitterWnd::LimitsOf(const Side& side, ESplitAxis axis) const
{
    const SSizeLimits a = m_limits[static_cast<size_t>(side[0])].Along(axis);
    const SSizeLimits b = m_limits[static_cast<size_t>(side[1])].Along(axis);
    return {std::max(a.minimum, b.minimum), std::max(a.maximum, b.maximum)};
}

// When the window changes size, OnSize keeps the left column's width and the bottom row's height,
// so only the right column and the top row give way. Their limits are therefore added to the
// present size of the bottom left pane, the bar and the frames of two panes. The bottom left pane
// must be set.
BOOL CQQuadSplitterWnd::GetMinMaxInfo(int& minWidth, int& maxWidth, int& minHeight, int& maxHeight) const
{
    const int between = BarSize() + 2 * kPaneFrames;
    const CSize rest = Pane(EQuadPane::BottomLeft)->GetClientRect().Size() + CSize(between, between);
    const SSizeLimits right = LimitsOf(After(ESplitAxis::X), ESplitAxis::X);
    const SSizeLimits top = LimitsOf(Before(ESplitAxis::Y), ESplitAxis::Y);
    minWidth = right.minimum + rest.cx;
    maxWidth = MaximumTrackSize(ESplitAxis::X, right.maximum, rest.cx);
    minHeight = top.minimum + rest.cy;
    maxHeight = MaximumTrackSize(ESplitAxis::Y, top.maximum, rest.cy);
    return TRUE;
}

void CQQuadSplitterWnd::SetSettings(CRect verticalBar, CRect horizontalBar)
{
    m_verticalBar = verticalBar;
    m_horizontalBar = horizontalBar;
    MovePanes();
}

void CQQuadSplitterWnd::LoadSettings(const CString& section, const CString& prefix)
{
    // Centred first, because Crossing passes these positions to ReadEdges and WithEdges starts
    // from the same bars.
    m_verticalBar = CentredBar(ESplitAxis::X);
    m_horizontalBar = CentredBar(ESplitAxis::Y);
    const CRect stored = SProfile{section, prefix}.ReadEdges(Crossing());
    SetSettings(WithEdges(ESplitAxis::X, m_verticalBar, stored.left, stored.right),
                WithEdges(ESplitAxis::Y, m_horizontalBar, stored.top, stored.bottom));

    // Whoever receives the first report may destroy this window, and then the second must not be
    // sent.
    const CWindowWatch watch(*this);
    ReportPosition(ESplitAxis::X);
    if (!watch.IsGone())
        ReportPosition(ESplitAxis::Y);
}

void CQQuadSplitterWnd::SaveSettings(const CString& section, const CString& prefix) const
{
    // The crossing is enough to restore both bars, since their lengths follow from the client
    // area.
    SProfile{section, prefix}.WriteEdges(Crossing());
}

void CQQuadSplitterWnd::ReportPosition(ESplitAxis axis) const
{
    // Gives the far edge of the bar, where the second side begins: a bar at 200 that is 6 thick
    // reports 206.
    ReportBar(axis == ESplitAxis::X ? WM_QUADSPLITTER_VMOVED : WM_QUADSPLITTER_HMOVED,
              NearEdge(axis, Crossing()) + BarSize());
}

// Layout and painting

CRect CQQuadSplitterWnd::Crossing() const
{
    // The vertical bar supplies the horizontal edges and the horizontal bar the vertical ones.
    return {m_verticalBar.left, m_horizontalBar.top, m_verticalBar.right, m_horizontalBar.bottom};
}

std::array<CRect, CQQuadSplitterWnd::kPaneCount> CQQuadSplitterWnd::Quadrants() const
{
    const CRect client = GetClientRect();
    const CRect bars = Crossing();
    return {CRect(client.TopLeft(), bars.TopLeft()), CRect(bars.right, client.top, client.right, bars.top),
            CRect(client.left, bars.bottom, bars.left, client.bottom), CRect(bars.BottomRight(), client.BottomRight())};
}

// Does nothing while a pane is missing, which covers size messages that arrive before SetPanes. It
// paints at once, so that the bars keep up with a drag.
void CQQuadSplitterWnd::MovePanes()
{
    if (std::ranges::count(m_panes, nullptr) > 0)
        return;
    auto rects = Quadrants();
    for (size_t i = 0; i < kPaneCount; ++i)
    {
        rects[i].DeflateRect(kPaneFrames / 2, kPaneFrames / 2);
        m_panes[i]->MoveWindow(rects[i]);
    }
    Invalidate();
    UpdateWindow();
}

void CQQuadSplitterWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // The bars still span the old client area and are stretched to the new one.
    m_verticalBar.bottom = cy;
    m_horizontalBar.right = cx;
    if (const CWnd* pane = Pane(EQuadPane::BottomLeft); pane && pane->IsWindowVisible())
    {
        // By its client area, a pane with a border would lose that much at every change of size.
        const int rowHeight = pane->GetWindowRect().Height() + kPaneFrames;
        // Keeps the height of the bottom row, so the top row takes up the change. At a client
        // height of 500, a row of 200 and a bar of 6 put the bar at 294. This must precede
        // MovePanes, while the pane still has its old height.
        m_horizontalBar = BarAt(ESplitAxis::Y, m_horizontalBar, cy - rowHeight - BarSize());
    }
    MovePanes();
    for (CWnd* pane : m_panes)
    {
        if (pane)
            pane->Invalidate();
    }
}

void CQQuadSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    dc.FillSolidRect(m_horizontalBar, ::GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(m_verticalBar, ::GetSysColor(COLOR_BTNFACE));
    for (const CRect& quadrant : Quadrants())
    {
        if (!quadrant.IsRectEmpty())
            DrawSunkenWell(dc, quadrant);
    }
    for (CWnd* pane : m_panes)
    {
        if (pane)
            pane->UpdateWindow();
    }
}

// Mouse

std::optional<ESplitAxis> CQQuadSplitterWnd::BarAtPoint(CPoint point) const
{
    const bool onVertical = m_verticalBar.PtInRect(point);
    // Equal answers mean that the point is on neither bar or on both, so the crossing itself
    // cannot be dragged.
    if (onVertical == m_horizontalBar.PtInRect(point))
        return std::nullopt;
    return onVertical ? ESplitAxis::X : ESplitAxis::Y;
}

// Takes the position from the cursor through BarAtCursor, within the limits of both sides, and not
// from its parameters. Without a drag it works on the horizontal bar.
void CQQuadSplitterWnd::DrawDraggingBar(CPoint, EDragFlag)
{
    const ESplitAxis axis = m_dragged.value_or(ESplitAxis::Y);
    CRect& bar = axis == ESplitAxis::X ? m_verticalBar : m_horizontalBar;
    bar = BarAtCursor(axis, bar, {.before = LimitsOf(Before(axis), axis), .after = LimitsOf(After(axis), axis)});

    const auto firstEdge = [&] { return FarEdge(axis, Pane(EQuadPane::TopLeft)->GetClientRect()); };
    const int oldEdge = firstEdge();
    MovePanes();
    // The pane's edge shows whether the layout really moved; when a limit holds the bar, nothing
    // needs redrawing.
    if (firstEdge() == oldEdge)
        return;
    Invalidate();
    // Panes before the bar keep their origin and only gain or lose a strip at the end. Those after
    // it shift as a whole, so they are redrawn entirely.
    for (const EQuadPane pane : Before(axis))
        RedrawMovedEnd(*Pane(pane), axis, oldEdge);
    for (const EQuadPane pane : After(axis))
        RedrawWhole(*Pane(pane));
}

BOOL CQQuadSplitterWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    const auto bar = BarAtPoint(GetCursorPosition());
    if (!bar)
        return CWnd::OnSetCursor(window, hitTest, message);
    ShowBarCursor(*bar);
    return TRUE;
}

void CQQuadSplitterWnd::OnLButtonDown(UINT flags, CPoint point)
{
    m_dragged = BarAtPoint(point);
    // The capture keeps the moves coming when the mouse leaves the thin bar or the window.
    if (m_dragged)
        SetCapture();
    else
        CWnd::OnLButtonDown(flags, point);
}

void CQQuadSplitterWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_dragged || !(flags & MK_LBUTTON))
    {
        CWnd::OnMouseMove(flags, point);
        return;
    }
    // Copied, because losing the capture while the panes are redrawn would clear m_dragged before
    // the report.
    const ESplitAxis axis = *m_dragged;
    DrawDraggingBar(point, EDragFlag::Move);
    ReportPosition(axis);
}

void CQQuadSplitterWnd::OnLButtonUp(UINT flags, CPoint point)
{
    // Cleared before the capture is released, which itself sends WM_CAPTURECHANGED, so the drag is
    // already over when that arrives.
    m_dragged.reset();
    ::ReleaseCapture();
    CWnd::OnLButtonUp(flags, point);
}

// A drag ends when another window takes the capture, and the bar stays where the last move put it.
void CQQuadSplitterWnd::OnCaptureChanged(CWnd* window)
{
    if (window != this)
        m_dragged.reset();
}
