// Dragging nodes: the drag loop, drop positions, autoscroll, cursors and the reorder.
#include "containers/tree/DragCursor.h"
#include "containers/tree/TreeGeometry.h"
#include "containers/tree/TreeViewContainer.h"
#include "frame/DragLoop.h"
#include "framework/Module.h"
#include "framework/Scope.h"
#include "host/LayerToolBar.h"

#include <algorithm>

namespace
{
/// A drop lands after the line when it is this near the line's bottom.
constexpr int kAfterRows = 4;
constexpr std::uint64_t kNoMemento = ~std::uint64_t{0};

HCURSOR LoadCursorResource(const wchar_t* resource)
{
    if (!resource)
        return nullptr;
    if (HINSTANCE module = AfxFindResourceHandle(resource, RT_CURSOR))
    {
        if (HCURSOR cursor = ::LoadCursor(module, resource))
            return cursor;
    }
    return ::LoadCursor(nullptr, MAKEINTRESOURCE(LOWORD(reinterpret_cast<UINT_PTR>(resource))));
}
} // namespace

/// What the drag loop keeps between its messages.
struct CTreeViewContainer::SDragState
{
    int count = 0;
    std::uint64_t memento = 0;
    EAutoscroll mode = EAutoscroll::None;
    /// Runs while the mode is not None, and stops however the drag ends.
    CWindowTimer autoscroll{kAutoscrollTimer};
    int lastState = 0;
    CRect client; ///< in screen coordinates
};

void CTreeViewContainer::SetDropCursor(ECursorType type)
{
    switch (type)
    {
    case kCursorArrow:
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        break;
    case kCursorDropInside:
        ::SetCursor(LoadCursorResource(m_pszDropCursor));
        break;
    case kCursorDropOutside:
        ::SetCursor(LoadCursorResource(m_pszExternalDropCursor));
        break;
    case kCursorNoDrop:
        ::SetCursor(::LoadCursor(nullptr, IDC_NO));
        break;
    default:
        ::SetCursor(nullptr);
        break;
    }
}

void CTreeViewContainer::CreateCursorFromRowIter(CRowIterator* image, DWORD transparent, DWORD hotX, DWORD hotY)
{
    if (!image)
        return;
    // Painting makes the cursor, so a failure raises nothing: it would end every paint of the tree halfway while
    // the line stays selected. An image that cannot be read leaves the old cursor. Once the picture exists the old
    // cursor goes, and masks that cannot be made leave none, so that a drag shows the plain cursor rather than a
    // stale picture.
    const CBitmap picture = FlattenImage(*image);
    if (!picture.GetSafeHandle())
        return;
    m_hDragCursor.reset();
    m_hDragCursor = MakeCursorFromBitmap(picture, transparent, CPoint(hotX, hotY));
}

void CTreeViewContainer::GetMaskBitmaps(HBITMAP source, DWORD transparent, HBITMAP& andMask, HBITMAP& xorMask)
{
    SCursorMasks masks = MakeCursorMasks(source, transparent);
    andMask = masks.andMask.Detach();
    xorMask = masks.xorMask.Detach();
}

void CTreeViewContainer::GetNearestDropNode(CPoint screenPoint, SDropInfo& info) const
{
    info.nNode = -1;
    CPoint point = screenPoint;
    ScreenToClient(&point);
    if (!GetClientRect().PtInRect(point))
        return;
    const CPoint content(point.x + m_nHPos, point.y + m_nVPos);
    const int line = m_Lines.FirstLineFrom(content.y + 1) - 1; // top <= y
    const int top = SumLineHeights(line);
    const int height = GetLineHeight(line);
    if (line >= 0 && height > 0 && content.y < top + height &&
        content.x < GetNodeRightEdge(GetLine(line)) + m_nHPos - 1)
    {
        if (content.y < top + height / 2)
            info = {line, EDropArea::Before, info.nSourceNode};
        else if (content.y < top + height - kAfterRows)
            info = {line, EDropArea::After, info.nSourceNode};
        else
            info = {FindNextExpandedNode(line + 1), EDropArea::Before, info.nSourceNode};
    }
    // Below every line, a drop goes after the last node; beside a line's text there is no drop position.
    if (info.nNode == -1 && content.y >= SumLineHeights(GetLineCount()))
        info = {GetLineCount(), EDropArea::Before, info.nSourceNode};
}

bool CTreeViewContainer::IsReorderNeeded(const SDropInfo& info)
{
    return m_Nodes.IsReorderNeeded(info.nSourceNode, info.nNode, info.eArea);
}

void CTreeViewContainer::ReorderNotify(int from, std::uint64_t fromMemento, int to, std::uint64_t toMemento, int count,
                                       EDropArea area)
{
    STreeReorderNotify record{this, from, fromMemento, count, to, toMemento, area};
    if (m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(WM_TREE_REORDER, reinterpret_cast<WPARAM>(&record), 0);
}

void CTreeViewContainer::InvalidateDropPosition(int node)
{
    if (node < 0)
        return;
    if (node < m_Nodes.GetCount())
        InvalidateLine(node);
    if (node > 0)
        InvalidateLine(node - 1);
}

void CTreeViewContainer::ShowDropPosition(const SDropInfo& position)
{
    if (m_DropInfo.nNode != -1 && (m_DropInfo.nNode != position.nNode || m_DropInfo.eArea != position.eArea))
        InvalidateDropPosition(m_DropInfo.nNode);
    if (position.nNode == -1)
        return; // the last shown position stays
    // With the dragged node as its source, or -1 for a drop from outside.
    m_DropInfo = position;
    InvalidateDropPosition(position.nNode);
    UpdateWindow();
}

void CTreeViewContainer::ClearDropPosition()
{
    InvalidateDropPosition(m_DropInfo.nNode);
    m_DropInfo.nNode = -1;
}

int CTreeViewContainer::ScrollPosition() const
{
    return m_nVPos / ScrollUnit();
}

int CTreeViewContainer::ScrollLimit() const
{
    SCROLLINFO scroll = m_VScrollInfo;
    return std::max(0, scroll.nMax - static_cast<int>(scroll.nPage) + 1);
}

void CTreeViewContainer::ScrollOneLine(bool up)
{
    OnVScroll(up ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
    OnVScroll(SB_ENDSCROLL, 0, nullptr);
    UpdateWindow();
}

void CTreeViewContainer::StopAutoscroll(SDragState& drag)
{
    drag.autoscroll.Stop();
    drag.mode = EAutoscroll::None;
}

LRESULT CTreeViewContainer::QueryDropTarget(SDragState& drag, CWnd* target, CPoint screen, UINT flags, bool drop)
{
    STreeDropTargetQuery query{this,   m_nDragNode, drag.memento, drag.count, drop,
                               target, screen,      flags,        0,          drag.lastState != 0};
    const LRESULT answer =
        m_pNotifyWnd ? m_pNotifyWnd->SendMessage(WM_TREE_DROP_TARGET_QUERY, reinterpret_cast<WPARAM>(&query), 0) : 0;
    drag.lastState = query.nState;
    return answer;
}

void CTreeViewContainer::StartDragPump()
{
    SDragState drag;
    drag.client = GetClientRect();
    ClientToScreen(&drag.client);
    drag.count = GetNodeCount(kNodeAndDescendants, m_nDragNode);
    drag.memento = MementoFromLine(m_nDragNode);

    const CWindowWatch watch(*this);
    const auto filter = [&](const MSG& message) {
        switch (message.message)
        {
        case WM_KEYDOWN:
            if (message.wParam != VK_ESCAPE)
                return EDragVerdict::Swallow; // no other key acts while dragging
            ClearDropPosition();
            return EDragVerdict::Stop;
        case WM_TIMER:
            if (!message.hwnd)
                return EDragVerdict::Usual; // a thread's timer is no window's: its owner's callback runs on
            if (message.hwnd == m_hWnd && message.wParam == kAutoscrollTimer)
                DragTick(drag, message.pt);
            return EDragVerdict::Swallow; // no other window's timer acts while dragging
        case WM_MOUSEMOVE:
            if (!(message.wParam & MK_LBUTTON))
            {
                ClearDropPosition();
                return EDragVerdict::Stop;
            }
            DragMove(drag, static_cast<UINT>(message.wParam), message.pt);
            return EDragVerdict::Swallow;
        case WM_LBUTTONUP:
            DragRelease(drag, static_cast<UINT>(message.wParam), message.pt);
            return EDragVerdict::Stop;
        default:
            return EDragVerdict::Usual;
        }
    };
    const EDragEnd end = RunDragLoop(
        *this, [](CPoint) {}, filter);
    if (watch.IsObjectDeleted())
        return;
    if (end == EDragEnd::WindowGone || watch.IsGone())
    {
        // The object lives on without its window, and may be created again: only the state goes.
        EndDragState();
        return;
    }

    StopAutoscroll(drag);
    if (end != EDragEnd::Stopped)
        ClearDropPosition();
    EndDragState();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    SetDropCursor(kCursorArrow);
    Invalidate(TRUE);
}

void CTreeViewContainer::EndDragState()
{
    // Every end disarms the press, so that the button still held starts no new drag.
    m_bDragging = false;
    m_DropInfo.nNode = -1;
    m_bLButtonOnNode = false;
    m_nDragNode = -1;
    m_ptDragStart = {-1, -1};
    m_bDragShadow = false;
}

void CTreeViewContainer::DragMove(SDragState& drag, UINT flags, CPoint screen)
{
    m_bDragShadow = true;

    const EAutoscroll band = AutoscrollBand(drag.client, screen);
    if (band == EAutoscroll::None)
        StopAutoscroll(drag);
    else if (band != drag.mode)
    {
        const bool up = ScrollsUp(band);
        if (up ? ScrollPosition() > 0 : ScrollPosition() < ScrollLimit())
        {
            drag.mode = band;
            drag.autoscroll.Start(m_hWnd, AutoscrollPeriod(band));
            ScrollOneLine(up);
        }
    }

    const HWND under = ::WindowFromPoint(screen);
    if (under != m_hWnd)
    {
        ClearDropPosition();
        const LRESULT answer = QueryDropTarget(drag, CWnd::FromHandle(under), screen, flags, /*drop=*/false);
        if (LOWORD(answer) && m_hDragCursor)
            ::SetCursor(m_hDragCursor.get());
        else
            SetDropCursor(LOWORD(answer) ? kCursorDropOutside : kCursorNoDrop);
        StopAutoscroll(drag);
        return;
    }
    if (!m_bNoInternalDrop)
        ShowDropPositionUnder(screen);
}

SDropInfo CTreeViewContainer::DropPositionAt(CPoint screen) const
{
    SDropInfo position;
    position.nSourceNode = m_nDragNode;
    GetNearestDropNode(screen, position);
    return position;
}

LRESULT CTreeViewContainer::QueryDrop(SDropInfo& position)
{
    return m_pNotifyWnd ? m_pNotifyWnd->SendMessage(WM_TREE_DROP_QUERY, reinterpret_cast<WPARAM>(this),
                                                    reinterpret_cast<LPARAM>(&position))
                        : 0;
}

void CTreeViewContainer::ShowDropPositionUnder(CPoint screen)
{
    SDropInfo position = DropPositionAt(screen);
    const LRESULT answer = position.nNode != -1 ? QueryDrop(position) : 0;
    SetDropCursor(LOWORD(answer) ? kCursorDropInside : kCursorNoDrop);
    ShowDropPosition(position);
}

void CTreeViewContainer::DragTick(SDragState& drag, CPoint screen)
{
    if (ScrollPosition() >= 1 && ScrollsUp(drag.mode))
        ScrollOneLine(/*up=*/true);
    else if (ScrollPosition() < ScrollLimit() &&
             (drag.mode == EAutoscroll::FastDown || drag.mode == EAutoscroll::SlowDown))
        ScrollOneLine(/*up=*/false);
    if (ScrollPosition() == 0 || ScrollPosition() >= ScrollLimit())
        StopAutoscroll(drag);
    if (!m_bNoInternalDrop)
        ShowDropPositionUnder(screen);
}

void CTreeViewContainer::DragRelease(SDragState& drag, UINT flags, CPoint screen)
{
    const CWindowWatch watch(*this);
    const HWND under = ::WindowFromPoint(screen);
    if (m_pToolbar && under == m_pToolbar->GetSafeHwnd())
    {
        if (m_pNotifyWnd)
            m_pNotifyWnd->SendMessage(WM_TREE_DROP_ON_TARGET, 0, 0);
    }
    else if (under != m_hWnd)
    {
        InvalidateDropPosition(m_DropInfo.nNode);
        const LRESULT answer = QueryDropTarget(drag, CWnd::FromHandle(under), screen, flags, /*drop=*/true);
        SetDropCursor(LOWORD(answer) ? kCursorDropOutside : kCursorNoDrop);
    }
    else if (m_DropInfo.nNode != -1)
    {
        const int shown = m_DropInfo.nNode;
        InvalidateDropPosition(shown);
        if (!DropInTree(drag, screen))
            return;
        if (shown <= m_Nodes.GetCount())
            InvalidateFrom(shown > 0 ? shown - 1 : shown);
    }
    if (watch.IsGone())
        return;
    m_bDragging = false;
    m_DropInfo.nNode = -1;
}

bool CTreeViewContainer::DropInTree(const SDragState& drag, CPoint screen)
{
    const CWindowWatch watch(*this);
    SDropInfo position = DropPositionAt(screen);
    if (position.nNode == -1)
        return true;
    const LRESULT answer = QueryDrop(position);
    if (watch.IsGone())
        return false;
    if (!IsReorderNeeded(position) || !LOWORD(answer))
        return true;
    const int from = m_nDragNode;
    const int to = position.nNode;
    const std::uint64_t toMemento = to < GetLineCount() ? MementoFromLine(to) : kNoMemento;
    // The owner may leave the moving to the tree, or make the new order itself when it is told.
    if (HIWORD(answer) && !MoveDraggedLines(drag.count, position))
        return false;
    ReorderNotify(from, drag.memento, to, toMemento, drag.count, position.eArea);
    return !watch.IsGone();
}

bool CTreeViewContainer::MoveDraggedLines(int count, const SDropInfo& position)
{
    const CWindowWatch watch(*this);
    const int from = m_nDragNode;
    const int drop = position.nNode;
    const int after = position.eArea == EDropArea::After ? 1 : 0;
    // The block keeps its order: from below, each line goes under the one moved before it; from above, the block's
    // first line goes each time, and the block ends where the drop node stood.
    int moved = drop + after;
    if (from > drop)
    {
        for (int k = 0; k < count; ++k)
            MoveLine(from + k, drop + after + k);
    }
    else
    {
        for (int k = 0; k < count; ++k)
            MoveLine(from, drop + after);
        moved = drop - count + after;
    }
    if (MaySelect(moved) && !watch.IsGone())
        SetCurrentNode(moved, true);
    return !watch.IsGone();
}
