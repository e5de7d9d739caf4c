/*
 * Derives the whole layout from one rectangle, m_bar. Dragging, loading, resizing and closing may
 * change it and then call MovePanes, in which FitBar corrects the bar against the client area and
 * the least sizes, PaneRects works out the panes' rectangles, and the windows are moved unless
 * they are there already. The parent hears of loading, dragging and closing through ReportBar,
 * after the layout, while SetSettings and resizing send nothing. A press sets m_dragging and
 * m_shortcutPressed, which decide whether later mouse messages drag the bar or toggle the second
 * pane.
 */
#include "gridviews/splitters/QSplitterWnd.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

#include <algorithm>

namespace
{
constexpr int kHalfBarSize = 1;
constexpr int kShortcutLength = 42;
/// How far the mouse may stray sideways during a click on the shortcut.
constexpr int kClickTolerance = 1;
constexpr CSize kSideBySideMargin(0, 1);
constexpr CSize kStackedMargin(2, 2);

constexpr const wchar_t* kRestoreEntry = L"Restore";
constexpr const wchar_t* kClosedEntry = L"Closed";

// kNoPaneLimit is -1, below any real size, so the larger of the two is the one that limits: -1 and
// 300 give 300, and -1 twice stays -1.
int SmallerMaximum(int a, int b)
{
    return a == kNoPaneLimit || b == kNoPaneLimit ? std::max(a, b) : std::min(a, b);
}
} // namespace

// CSplitterBase declares no runtime class of its own, so CWnd stands as the base here.
IMPLEMENT_DYNAMIC(CQSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CQSplitterWnd, CSplitterBase)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

// Settings

BOOL CQSplitterWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, int orientation)
{
    m_orientation = orientation;
    return CreateSplitter(style, rect, parent, id, kHalfBarSize);
}

void CQSplitterWnd::SetPanes(CWnd* first, CWnd* second)
{
    Adopt(first);
    Adopt(second);
    m_first = first;
    m_second = second;
    // While the limits are still kNoPaneLimit, this layout leaves an unplaced bar empty, and
    // LoadSettings can still centre it. With real minimums set first, FitBar could push the bar to
    // one of them.
    MovePanes(/*repaint=*/true);
}

void CQSplitterWnd::EnableRightPane(BOOL enable)
{
    m_secondEnabled = enable;
    ShowChangedOption();
}

void CQSplitterWnd::DisplayShortcut(bool display)
{
    m_displayShortcut = display;
    ShowChangedOption();
}

void CQSplitterWnd::ShowChangedOption()
{
    // A layout would push a bar that has no place yet against a limit, and LoadSettings would not centre it.
    if (!m_bar.IsRectEmpty())
        MovePanes(/*repaint=*/true);
    // Needed even after a layout, because MovePanes returns without painting when both panes are
    // already in place, as when only the shortcut changes.
    Invalidate();
}

void CQSplitterWnd::SetOrientation(int orientation, double fraction)
{
    if (std::exchange(m_orientation, orientation) == orientation)
        return;
    const CRect client = GetClientRect();
    // Axis() already answers for the new orientation. With a width of 400 and a fraction of 0.5,
    // the bar runs from 199 to 201.
    SetSettings(BarAt(Axis(), client, static_cast<int>(FarEdge(Axis(), client) * fraction) - m_halfBarSize));
}

void CQSplitterWnd::SetMinMaxInfo(int pane, int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    // Only stored: the panes stay as they are until the next layout applies the new minimums.
    m_limits[pane != 0] = {{minWidth, maxWidth}, {minHeight, maxHeight}};
}

BOOL CQSplitterWnd::GetMinMaxInfo(int& minWidth, int& maxWidth, int& minHeight, int& maxHeight) const
{
    const auto& [first, second] = m_limits;
    // Needs the panes to have been set. A first pane 200 wide and a bar of 2 make 210 with the
    // frames, so a second minimum of 100 gives a least width of 310.
    const int besideSecond = m_first->GetClientRect().Width() + BarSize() + 2 * kPaneFrames;
    minWidth = besideSecond + second.width.minimum;
    maxWidth = MaximumTrackSize(ESplitAxis::X, second.width.maximum, besideSecond);
    minHeight = std::max(first.height.minimum, second.height.minimum) + kPaneFrames;
    maxHeight =
        MaximumTrackSize(ESplitAxis::Y, SmallerMaximum(first.height.maximum, second.height.maximum), kPaneFrames);
    return TRUE;
}

void CQSplitterWnd::SetSettings(CRect bar)
{
    m_bar = bar;
    MovePanes(/*repaint=*/true);
}

void CQSplitterWnd::LoadSettings(const CString& section, const CString& prefix)
{
    const SProfile profile{section, prefix};
    m_closed = profile.Read(kClosedEntry, m_closed) != 0;
    // The bar needs a place before the next step, since ClosedBar keeps its top and bottom and
    // ReadEdges falls back on its edges.
    if (m_bar.IsRectEmpty())
        m_bar = CentredBar(Axis());
    // Stacked panes cannot be closed, though the flag may be left from when they were side by side.
    m_bar = m_closed && Axis() == ESplitAxis::X ? ClosedBar() : profile.ReadEdges(m_bar);
    // The stored thickness may differ from the present one, so the right edge alone counts. A
    // stacked bar gets its full width back from FitBar.
    m_bar.left = m_bar.right - BarSize();
    m_restorePosition = profile.Read(kRestoreEntry, GetMinWidth(0));
    MovePanes(/*repaint=*/true);
    ReportBar(WM_SPLITTER_MOVED, FarEdge(Axis(), m_bar));
}

void CQSplitterWnd::SaveSettings(const CString& section, const CString& prefix) const
{
    const SProfile profile{section, prefix};
    profile.WriteEdges(m_bar);
    profile.Write(kRestoreEntry, m_restorePosition);
    // Kept beside the edges because a closed bar is placed afresh from the window's width on
    // loading, not from the stored edges.
    profile.Write(kClosedEntry, m_closed);
}

// Layout and painting

CRect CQSplitterWnd::LastBar(ESplitAxis axis) const
{
    // In a client area 400 wide, with a second minimum of 100 and a bar of 2, the bar runs from
    // 294 to 296.
    const int farEdge = FarEdge(axis, GetClientRect()) - m_limits[1].Along(axis).minimum - kPaneFrames;
    return BarAt(axis, m_bar, farEdge - BarSize());
}

void CQSplitterWnd::FitBar()
{
    const ESplitAxis axis = Axis();
    const CRect client = GetClientRect();
    // Across its direction of movement the bar spans the whole client area, whatever edges were
    // passed in or stored.
    m_bar = WithEdges(axis, client, NearEdge(axis, m_bar), FarEdge(axis, m_bar));
    if (const int first = m_limits[0].Along(axis).minimum; NearEdge(axis, m_bar) < first)
        m_bar = BarAt(axis, m_bar, first);
    // Tested last, so when there is no room for both minimums the second pane's wins.
    if (FarEdge(axis, client) - FarEdge(axis, m_bar) < m_limits[1].Along(axis).minimum)
        m_bar = LastBar(axis);

    if (axis == ESplitAxis::Y)
    {
        m_shortcut.SetRectEmpty();
    }
    else if (m_displayShortcut)
    {
        // A bar 300 high has its shortcut from 129 to 171.
        const int top = m_bar.Height() / 2 - kShortcutLength / 2;
        m_shortcut = WithEdges(ESplitAxis::Y, m_bar, top, top + kShortcutLength);
        // Closed is a matter of position: a bar dragged as far as it goes counts as closed, and
        // one moved back by a drag counts as open.
        if (m_secondEnabled)
            m_closed = m_bar.right == ClosedBar().right;
    }
}

std::array<CRect, 2> CQSplitterWnd::PaneRects() const
{
    const ESplitAxis axis = Axis();
    const CSize margin = axis == ESplitAxis::X ? kSideBySideMargin : kStackedMargin;
    const CRect client = GetClientRect();
    const int end = FarEdge(axis, client);
    // A hidden second pane is not hidden as a window but gets no width at the far end, and the
    // first pane takes everything, the bar's place included. Stacked panes ignore the setting.
    const bool firstOnly = axis == ESplitAxis::X && !m_secondEnabled;
    std::array rects{WithEdges(axis, client, 0, firstOnly ? end : NearEdge(axis, m_bar)),
                     WithEdges(axis, client, firstOnly ? end : FarEdge(axis, m_bar), end)};
    for (CRect& rect : rects)
        rect.DeflateRect(margin.cx, margin.cy);
    return rects;
}

/// Measured in our parent's client area, so a splitter away from its corner always moves and repaints its panes.
bool CQSplitterWnd::IsPaneAt(const CWnd& pane, const CRect& rect) const
{
    CRect current = pane.GetWindowRect();
    if (const CWnd* parent = GetParent())
        parent->ScreenToClient(&current);
    return current == rect;
}

void CQSplitterWnd::MovePanes(bool repaint)
{
    if (!m_first || !m_second)
        return;
    FitBar();
    const auto [first, second] = PaneRects();
    if (IsPaneAt(*m_first, first) && IsPaneAt(*m_second, second))
        return;
    // Stacked panes are repainted even when the caller asked for no repainting.
    const bool repaintPanes = repaint || Axis() == ESplitAxis::Y;
    m_first->MoveWindow(first, repaintPanes);
    m_second->MoveWindow(second, repaintPanes);
    Invalidate();
    if (repaint)
        UpdateWindow();
}

void CQSplitterWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // A closed bar follows the right edge. An open one keeps its distance from the left or top, so
    // the second pane takes up the change until its minimum is reached.
    if (m_closed)
        m_bar = ClosedBar();
    MovePanes(m_updateOnSize);
    if (m_updateOnSize && m_first)
        m_first->Invalidate();
    if (m_updateOnSize && m_second && m_secondEnabled)
        m_second->Invalidate();
}

void CQSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    // The panes are clipped away, which leaves the bar and the margins around them: nothing else paints the margins,
    // which would keep whatever lay there before, such as the bar's earlier places.
    dc.FillSolidRect(GetClientRect(), XUIGetColor(SkinColour::kSplitterBar));
    if (m_first)
        m_first->UpdateWindow();
    if (!m_secondEnabled)
        return;
    CMFCVisualManager::GetInstance()->OnDrawPaneDivider(&dc, nullptr, m_bar, /*autoHideMode=*/TRUE);
    if (m_displayShortcut)
        CXUIVisualManager::GetInstance()->OnDrawSplitterShortcut(&dc, m_shortcut, /*highlighted=*/FALSE, m_closed);
    if (m_second)
        m_second->UpdateWindow();
}

// Mouse

bool CQSplitterWnd::DrawDraggingBar(CPoint, EDragFlag)
{
    const ESplitAxis axis = Axis();
    // Compared again after the move, because the limits may hold the bar still while the mouse
    // goes on. The parent is then not told of a move that did not happen.
    const int oldEdge = FarEdge(axis, m_first->GetClientRect());
    // With kPaneFrames as the margin, a drag stopped by the second pane's minimum ends exactly
    // where LastBar puts the bar, which FitBar recognises as closed.
    SetSettings(BarAtCursor(axis, m_bar,
                            {.before = m_limits[0].Along(axis),
                             .after = m_limits[1].Along(axis),
                             .minimumMargin = kPaneFrames,
                             .overshoot = 1}));
    if (FarEdge(axis, m_first->GetClientRect()) == oldEdge)
        return false;
    Invalidate();
    RedrawMovedEnd(*m_first, axis, oldEdge);
    if (m_secondEnabled)
        RedrawWhole(*m_second);
    return true;
}

void CQSplitterWnd::CloseOrRestore()
{
    // A restore position that would not move the bar to the left, and so would not open the pane,
    // gives way to the middle of the window.
    const int restored = m_restorePosition < m_bar.left ? m_restorePosition : GetClientRect().CenterPoint().x;
    m_bar = m_closed ? BarAt(ESplitAxis::X, m_bar, restored) : ClosedBar();
    MovePanes(/*repaint=*/false);
    // Nothing is painted until the parent has been told, but then all of it must be.
    RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    ReportBar(WM_SPLITTER_MOVED, FarEdge(Axis(), m_bar));
}

BOOL CQSplitterWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (!m_secondEnabled)
        return FALSE;
    const CPoint point = GetCursorPosition();
    // Tested before the bar, because the shortcut lies within it and would otherwise show the
    // bar's cursor.
    if (IsOnShortcut(point))
        ::SetCursor(m_hand);
    else if (m_bar.PtInRect(point))
        ShowBarCursor(Axis());
    else
        return CWnd::OnSetCursor(window, hitTest, message);
    return TRUE;
}

void CQSplitterWnd::OnLButtonDown(UINT flags, CPoint point)
{
    m_pressPoint = point;
    if (!IsOnShortcut(point) && !m_bar.PtInRect(point))
    {
        CWnd::OnLButtonDown(flags, point);
        return;
    }
    SetCapture();
    m_dragging = true;
    m_shortcutPressed = IsOnShortcut(point);
    // Taken before any movement, so that a pane closed by dragging is later restored to where the
    // bar stood when that drag began.
    if (!m_closed)
        m_restorePosition = m_bar.left;
}

void CQSplitterWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_dragging || !(flags & MK_LBUTTON))
    {
        CWnd::OnMouseMove(flags, point);
        return;
    }
    // Keeps a slightly unsteady click from becoming a drag. Pressed at x = 200, the mouse may go
    // to 201, but at 202 the drag starts and the release no longer toggles. Vertical movement does
    // not count.
    if (m_displayShortcut && m_shortcutPressed && std::abs(point.x - m_pressPoint.x) <= kClickTolerance)
        return;
    m_shortcutPressed = false;
    if (DrawDraggingBar(point, EDragFlag::Move))
        ReportBar(WM_SPLITTER_MOVED, FarEdge(Axis(), m_bar));
}

void CQSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    // CloseOrRestore sends the parent a message, whose handler may destroy this splitter, so
    // members are touched afterwards only if the window is still there.
    const CWindowWatch watch(*this);
    if (m_shortcutPressed)
        CloseOrRestore();
    if (watch.IsGone())
        return;
    m_dragging = m_shortcutPressed = false;
    ::ReleaseCapture();
    Default();
}

// The second press of a double click comes here instead of to OnLButtonDown, so it neither takes
// the capture nor begins a drag.
void CQSplitterWnd::OnLButtonDblClk(UINT, CPoint)
{
    CloseOrRestore();
    Default();
}

void CQSplitterWnd::OnCaptureChanged(CWnd* window)
{
    // Another window has taken the mouse and the release may never arrive, so the drag ends here,
    // with the bar left where it is.
    if (window != this)
        m_dragging = m_shortcutPressed = false;
}
