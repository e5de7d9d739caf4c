// A tree view's mouse: selecting nodes, expanding them on their expanders, and arming a drag.
#include "containers/tree/TreeViewContainer.h"

#include <algorithm>
#include <cstdlib>

namespace
{
bool WithModifier(UINT flags)
{
    return flags & (MK_SHIFT | MK_CONTROL);
}
} // namespace

// Works in content coordinates, so callers must add the scroll position to a client point before
// testing it. The node must exist: its record is used unchecked.
CRect CTreeViewContainer::TextHitRect(int node) const
{
    const SNodeInfo& info = *GetNode(node);
    CRect rect = info.rcText;
    rect.OffsetRect(0, SumLineHeights(node));
    rect.left = info.rcExpander.CenterPoint().x + TipLeftInset();
    // GetNodeRightEdge gives a client x; adding the horizontal scroll turns it into a content x
    // like the left edge.
    rect.right = GetNodeRightEdge(GetLine(node)) + m_nHPos;
    return rect;
}

// Returns -1 for a line of height 0 and for a point beside the text. The rectangle handed back
// stays in content coordinates.
int CTreeViewContainer::NodeFromPoint(CPoint point, CRect* rect) const
{
    const CPoint content(point.x + m_nHPos, point.y + m_nVPos);
    const int node = m_Lines.LineAtY(content.y); // a line's first row belongs to none
    if (!GetNode(node) || GetLineHeight(node) <= 0)
        return -1;
    const CRect hit = TextHitRect(node);
    if (!hit.PtInRect(content))
        return -1;
    if (rect)
        *rect = hit;
    return node;
}

int CTreeViewContainer::ExpanderFromPoint(CPoint point) const
{
    const int y = point.y + m_nVPos;
    // Finds the last line whose top is not below y: with tops 0, 20 and 40 and y 20,
    // FirstLineFrom(21) is 2 and the result 1. Lines of height 0 just before a shown one are
    // passed over, as they share its top.
    const int node = m_Lines.FirstLineFrom(y + 1) - 1; // top <= y
    if (!GetNode(node) || y >= SumLineHeights(node) + GetLineHeight(node))
        return -1;
    CRect box = GetNode(node)->rcExpander;
    box.OffsetRect(0, SumLineHeights(node));
    return box.PtInRect({point.x + m_nHPos, y}) && HasChildren(node) ? node : -1;
}

// With no notify window each node may be selected; otherwise an answer of 0 allows it. The owner
// answers inside SendMessage and may destroy the tree there, which is why callers ask their
// CWindowWatch again right after a true answer.
bool CTreeViewContainer::MaySelect(int node)
{
    return !m_pNotifyWnd || m_pNotifyWnd->SendMessage(WM_TREE_SELECT_QUERY, node, 0) == 0;
}

void CTreeViewContainer::SendNodeClick(int node, int code, UINT flags)
{
    ClickNotify(nullptr, code, flags, node);
}

void CTreeViewContainer::ProcessLButtonDown(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    if (RouteMouseMessage(WM_LBUTTONDOWN, flags, point) || watch.IsObjectDeleted())
        return;
    Default();
    EndEdit();
    // The field is cleared before the control is told, so a handler that comes back into the tree
    // finds no focus control left.
    TellKillFocus(std::exchange(m_pFocusControl, nullptr));
    if (watch.IsGone())
        return;
    m_bHasFocus = true;
    CWnd::SetFocus();

    m_nPressedNode = -1;
    m_bRButtonOnNode = false;
    const int node = NodeFromPoint(point, nullptr);
    if (node < 0)
    {
        PressBesideNodes(point);
        return;
    }
    // These fields arm both the click that ProcessLButtonUp completes and the drag that
    // ProcessMouseMove starts.
    m_bLButtonOnNode = true;
    m_nPressedNode = node;
    m_ptDragStart = point;
    m_nDragNode = node;
    if (!m_bMultiSelect || !WithModifier(flags))
        SelectOnPress(node);
    else if (!ExtendSelectionOnPress(node, flags))
        return;
    if (!watch.IsGone())
        SendNodeClick(node, ContainerClick::kLeftDown, flags);
}

void CTreeViewContainer::PressBesideNodes(CPoint point)
{
    // Without a drag node ProcessMouseMove starts no drag, however far the mouse moves.
    m_ptDragStart = {-1, -1};
    m_nDragNode = -1;
    const int expander = ExpanderFromPoint(point);
    if (expander >= 0 && IsEnabled(expander))
        IsNodeExpanded(expander) ? ContractNode(expander, true) : ExpandNode(expander, true);
}

void CTreeViewContainer::SelectOnPress(int node)
{
    const CWindowWatch watch(*this);
    m_nAnchor = node;
    // A press on a selected line keeps a multiple selection, so that it can be dragged; the release reduces it.
    if (!GetLine(node)->bSelected && IsEnabled(node) && MaySelect(node) && !watch.IsGone())
        SetCurrentNode(node, true);
}

// Expects Shift or Ctrl to be held. Returns whether the caller must still send the node's click:
// after a range, SelectRange has already sent the clicks.
bool CTreeViewContainer::ExtendSelectionOnPress(int node, UINT flags)
{
    const CWindowWatch watch(*this);
    const bool shift = flags & MK_SHIFT;
    const bool control = flags & MK_CONTROL;
    // Shift leaves the anchor alone, so several Shift presses in a row stretch from the same node.
    if (!shift)
        m_nAnchor = node;
    if (!control)
    {
        m_bSelectState = true;
        ClearSelection(true);
        // The owner's answer may destroy the tree or delete the clicked node.
        if (watch.IsGone() || !GetLine(node))
            return false;
    }
    if (shift)
    {
        // With 6 nodes left, an anchor of 9 becomes 5; an anchor of -1 counts as 0.
        const int count = m_Nodes.GetCount();
        // The anchor may stand past nodes deleted since; the range ends at the last node.
        const int anchor = std::min(m_nAnchor == -1 ? 0 : m_nAnchor, count - 1);
        // Both keys give the whole tree the state that m_bSelectState already holds; Shift alone
        // selects between anchor and node, in either direction.
        if (control)
            SelectRange(0, count - 1, flags);
        else
            SelectRange(std::min(node, anchor), std::max(node, anchor), flags);
        return false;
    }
    // Ctrl alone toggles the node, and the field keeps the new state for a later press with both
    // keys.
    m_bSelectState = !GetLine(node)->bSelected;
    if (IsEnabled(node) && MaySelect(node) && !watch.IsGone())
        SelectNode(node, m_bSelectState, true);
    return true;
}

void CTreeViewContainer::SelectRange(int first, int last, UINT flags)
{
    const CWindowWatch watch(*this);
    // Every node of the range is reported once, the selected ones first.
    for (const bool reportSelected : {true, false})
    {
        // When nodes 2 to 4 are selected and 3 is disabled and unselected, the clicks come as 2,
        // 4, 3. A message may end the tree or delete nodes, hence the repeated checks.
        for (int node = first; node <= last && !watch.IsGone(); ++node)
        {
            if (IsEnabled(node) && MaySelect(node) && !watch.IsGone())
                SelectNode(node, m_bSelectState, true);
            if (!watch.IsGone() && GetLine(node) && GetLine(node)->bSelected == reportSelected)
                SendNodeClick(node, ContainerClick::kLeftDown, flags);
        }
    }
}

void CTreeViewContainer::ProcessLButtonUp(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    const bool taken = RouteMouseMessage(WM_LBUTTONUP, flags, point);
    if (watch.IsGone())
        return;
    if (!taken)
    {
        Default();
        const int node = NodeFromPoint(point, nullptr);
        if (node >= 0 && m_bLButtonOnNode && node == m_nPressedNode)
        {
            if (!m_bMultiSelect || !WithModifier(flags))
            {
                m_nAnchor = node;
                // The owner is asked before the old selection goes, so a refusal leaves it as it
                // was.
                if (IsEnabled(node) && MaySelect(node) && !watch.IsGone())
                {
                    ClearSelection(true);
                    if (!watch.IsGone())
                        SetCurrentNode(node, true);
                }
            }
            if (watch.IsGone())
                return;
            if (IsEnabled(node))
                SendNodeClick(node, ContainerClick::kLeftUp, flags);
            if (watch.IsGone())
                return;
            // ProcessLButtonDblClk accepts a double click only on the node where the first click
            // was completed.
            m_nLastClickedNode = node;
        }
    }
    // Also reached when a control took the release, so that no armed press outlives the button.
    m_bLButtonOnNode = m_bRButtonOnNode = false;
    m_nPressedNode = -1;
    m_nDragNode = -1;
    m_ptDragStart = {-1, -1};
}

// The second press of a double click arrives here and does not set m_bLButtonOnNode, so the
// release after it sends no further kLeftUp click.
void CTreeViewContainer::ProcessLButtonDblClk(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    if (RouteMouseMessage(WM_LBUTTONDBLCLK, flags, point) || watch.IsGone())
        return;
    Default();
    const int node = NodeFromPoint(point, nullptr);
    if (node >= 0 && node == m_nLastClickedNode && IsEnabled(node))
    {
        if (!m_bSelectOnDrag)
        {
            ClearSelection(true);
            if (!watch.IsGone() && MaySelect(node) && !watch.IsGone())
                SetCurrentNode(node, true);
        }
        if (watch.IsGone())
            return;
        SendNodeClick(node, ContainerClick::kLeftDoubleClick, flags);
        if (watch.IsGone())
            return;
    }
    m_nLastClickedNode = -1;
}

void CTreeViewContainer::ProcessRButtonDown(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    if (RouteMouseMessage(WM_RBUTTONDOWN, flags, point) || watch.IsGone())
        return;
    m_nPressedNode = -1;
    // Disarms a left press still held, which can then become neither a click nor a drag.
    m_bLButtonOnNode = false;
    EndEdit();
    const int node = NodeFromPoint(point, nullptr);
    if (node < 0)
        return;
    m_bRButtonOnNode = true;
    m_nPressedNode = node;
    if (IsEnabled(node) && !GetLine(node)->bSelected && MaySelect(node) && !watch.IsGone())
        SetCurrentNode(node, true);
}

void CTreeViewContainer::ProcessRButtonUp(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    const bool taken = RouteMouseMessage(WM_RBUTTONUP, flags, point);
    if (watch.IsGone())
        return;
    if (!taken)
    {
        Default();
        const int node = NodeFromPoint(point, nullptr);
        if (node >= 0 && m_bRButtonOnNode && node == m_nPressedNode)
        {
            // Unlike the left button's release, this is reported for disabled nodes too.
            SendNodeClick(node, ContainerClick::kRightUp, flags);
            if (watch.IsGone())
                return;
        }
    }
    m_bLButtonOnNode = m_bRButtonOnNode = false;
    m_nPressedNode = -1;
}

void CTreeViewContainer::ProcessMouseMove(UINT flags, CPoint point)
{
    if (!m_bTrackingLeave)
    {
        TrackMouseLeave();
        m_bTrackingLeave = true;
        if (IsApplicationInForeground())
            m_wndToolTip.ModifyStyle(0, TTS_ALWAYSTIP);
    }
    const CWindowWatch watch(*this);
    if (RouteMouseMessage(WM_MOUSEMOVE, flags, point) || watch.IsGone())
        return;
    if (m_bLButtonOnNode && (flags & MK_LBUTTON) && m_nDragNode != -1 && m_bAllowDrags && !m_bDragging)
    {
        // Either distance can start the drag, but it must exceed the system's value: if that is 4,
        // a move of 4 pixels is still a click and 5 begin a drag.
        const int width = std::abs(point.x - m_ptDragStart.x), height = std::abs(point.y - m_ptDragStart.y);
        if (width <= ::GetSystemMetrics(SM_CXDRAG) && height <= ::GetSystemMetrics(SM_CYDRAG))
            return;
        if (!GetLine(m_nDragNode))
            return;
        // Set before the owner is asked, since a mouse move handled during that message would
        // otherwise start a second drag.
        m_bDragging = true;
        // Dragging a selected node keeps the whole selection, unless m_bSelectOnDrag narrows it to
        // that node.
        if (!(GetLine(m_nDragNode)->bSelected && !m_bSelectOnDrag) && MaySelect(m_nDragNode) && !watch.IsGone())
            SetCurrentNode(m_nDragNode, true);
        if (watch.IsGone())
            return;
        // Shows the new selection at once. Painting a selected thumbnail also makes the drag
        // cursor that DragMove uses over other windows.
        UpdateWindow();
        // Runs its own message loop until the drag ends. The tree may be deleted by then, so no
        // member is touched afterwards.
        StartDragPump();
        return;
    }
    Default();
}
