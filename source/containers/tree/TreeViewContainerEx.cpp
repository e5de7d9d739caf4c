// A tree view that takes OLE drops of files between its top-level nodes.
#include "containers/tree/TreeViewContainerEx.h"

#include "containers/tree/DroppedFiles.h"
#include "framework/RegKey.h"
#include "framework/StringArray.h"

namespace
{
/// Where the editor keeps what a drop would do, for its own cursor.
constexpr const wchar_t* kDropCursorKey = L"software\\Keltra\\Vistrel Pro\\R4";
// OnDragOver writes this value as 1 or 0, and OnDragLeave deletes it.
constexpr const wchar_t* kDropCursorValue = L"DDCursor";
} // namespace

// This target's callbacks pass on to the tree without the window argument, because one target
// serves one tree, m_pTree.
DROPEFFECT CTreeViewContainerExOleDropTarget::OnDragEnter(CWnd*, COleDataObject* data, DWORD keyState, CPoint point)
{
    return m_pTree->OnDragEnter(data, keyState, point);
}

DROPEFFECT CTreeViewContainerExOleDropTarget::OnDragOver(CWnd*, COleDataObject* data, DWORD keyState, CPoint point)
{
    return m_pTree->OnDragOver(data, keyState, point);
}

BOOL CTreeViewContainerExOleDropTarget::OnDrop(CWnd*, COleDataObject* data, DROPEFFECT dropEffect, CPoint point)
{
    return m_pTree->OnDrop(data, dropEffect, point);
}

DROPEFFECT CTreeViewContainerExOleDropTarget::OnDropEx(CWnd*, COleDataObject* data, DROPEFFECT dropDefault,
                                                       DROPEFFECT dropList, CPoint point)
{
    return m_pTree->OnDropEx(data, dropDefault, dropList, point);
}

void CTreeViewContainerExOleDropTarget::OnDragLeave(CWnd*)
{
    m_pTree->OnDragLeave();
}

DROPEFFECT CTreeViewContainerExOleDropTarget::OnDragScroll(CWnd*, DWORD keyState, CPoint point)
{
    return m_pTree->OnDragScroll(keyState, point);
}

// The drop target is a member, so the tree pointer it is given here stays valid for the target's
// whole life.
CTreeViewContainerEx::CTreeViewContainerEx(bool multiSelect) : CTreeViewContainer(multiSelect), m_DropTarget(this) {}

CTreeViewContainerEx::~CTreeViewContainerEx()
{
    m_DropTarget.Revoke();
}

LRESULT CTreeViewContainerEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Registering needs a window handle, which exists by WM_CREATE; at WM_DESTROY the handle is
    // still valid for revoking. Both happen before the base class handles the message.
    if (message == WM_CREATE)
        m_DropTarget.Register(this);
    else if (message == WM_DESTROY)
        m_DropTarget.Revoke();
    return CTreeViewContainer::WindowProc(message, wParam, lParam);
}

// Takes a client point and returns the nearest drop position, with nNode -1 unless both the node
// and the one after it, if any, have no parent. With levels 0, 1, 0, node 0 is refused because
// node 1 is its child, node 1 because its parent is node 0, and node 2 is kept.
SDropInfo CTreeViewContainerEx::TopLevelDropPosition(CPoint point) const
{
    ClientToScreen(&point);
    SDropInfo position;
    GetNearestDropNode(point, position);
    if (position.nNode == -1)
        return position;
    const int after = position.nNode + 1;
    if (GetParentNode(position.nNode) != -1 || (GetNode(after) && GetParentNode(after) != -1))
        position.nNode = -1;
    return position;
}

DROPEFFECT CTreeViewContainerEx::OnDragEnter(COleDataObject*, DWORD, CPoint point)
{
    // Stays set until OnDragLeave or OnDropEx clears it.
    m_bDragging = true;
    CPoint screen = point;
    ClientToScreen(&screen);
    SDropInfo position;
    GetNearestDropNode(screen, position);
    ShowDropPosition(position);
    return DROPEFFECT_COPY;
}

DROPEFFECT CTreeViewContainerEx::OnDragOver(COleDataObject*, DWORD, CPoint point)
{
    const SDropInfo position = TopLevelDropPosition(point);
    // The old mark's lines are invalidated while m_DropInfo still names them, before
    // ShowDropPosition gets the new position. An unchanged position is not invalidated here.
    if (m_DropInfo.nNode != -1 && (m_DropInfo.nNode != position.nNode || m_DropInfo.eArea != position.eArea))
        InvalidateDropPosition(m_DropInfo.nNode);
    if (const CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, kDropCursorKey))
    {
        // The index at which an insertion would land. With 5 nodes, after node 4 gives 5 and
        // writes 0, while before node 4 gives 4 and writes 1.
        const int landing = m_DropInfo.nNode + (m_DropInfo.eArea == EDropArea::After ? 1 : 0);
        key.WriteNumber(kDropCursorValue, landing < GetNodeCount(kAllNodes, 0) ? 1 : 0);
    }
    ShowDropPosition(position);
    return DROPEFFECT_COPY;
}

void CTreeViewContainerEx::OnDragLeave()
{
    if (const CRegKey key = CRegKey::Open(HKEY_CURRENT_USER, kDropCursorKey, KEY_SET_VALUE))
        key.DeleteValue(kDropCursorValue);
    m_bDragging = false;
    m_DropInfo.nNode = -1; // the bar goes with the next painting
}

// MFC calls OnDropEx first and comes here only when that returns -1, which this class's OnDropEx
// never does.
BOOL CTreeViewContainerEx::OnDrop(COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

DROPEFFECT CTreeViewContainerEx::OnDropEx(COleDataObject* data, DROPEFFECT, DROPEFFECT, CPoint)
{
    // The notify window may delete the tree while it handles the drop message, so no member may be
    // touched after sending until the watch has been asked.
    const CWindowWatch watch(*this);
    m_DropInfo.nSourceNode = -1;

    // Stays empty when there is no data object, no CF_HDROP block or no lock on it; the drop is
    // then reported as WM_TREE_DROP_OTHER.
    std::optional<std::vector<CString>> names;
    if (const CUniqueGlobal block = data ? data->GetGlobalData(CF_HDROP) : nullptr)
    {
        if (const void* bytes = ::GlobalLock(block.get()))
        {
            names = ReadDroppedFiles({static_cast<const BYTE*>(bytes), ::GlobalSize(block.get())});
            ::GlobalUnlock(block.get());
        }
    }
    if (names)
    {
        // This array lives on the stack and m_DropInfo is reset below, so a receiver that needs
        // either after the call must copy it.
        CStringArray files;
        for (const CString& name : *names)
            files.Add(name);
        if (m_pNotifyWnd)
            m_pNotifyWnd->SendMessage(WM_TREE_FILES_DROPPED, reinterpret_cast<WPARAM>(&files),
                                      reinterpret_cast<LPARAM>(&m_DropInfo));
    }
    else if (m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(WM_TREE_DROP_OTHER, 0, reinterpret_cast<LPARAM>(&m_DropInfo));
    if (watch.IsGone())
        return DROPEFFECT_COPY;
    // Whatever was dropped, the drag is over: the bar goes and node drags may start again.
    m_bDragging = false;
    m_DropInfo.nNode = -1;
    return DROPEFFECT_COPY;
}

DROPEFFECT CTreeViewContainerEx::OnDragScroll(DWORD, CPoint)
{
    // Without DROPEFFECT_SCROLL in the result, MFC goes on to OnDragEnter or OnDragOver.
    return DROPEFFECT_NONE;
}

void CTreeViewContainerEx::ProcessLButtonDown(UINT flags, CPoint point)
{
    // Stored before the base class runs, since the messages it sends during a press may delete the
    // tree. The same order holds for the release.
    m_LButtonDownSource.m_nDataSourceID = m_nDataSourceID;
    CTreeViewContainer::ProcessLButtonDown(flags, point);
}

void CTreeViewContainerEx::ProcessLButtonUp(UINT flags, CPoint point)
{
    m_LButtonDownSource.m_nDataSourceID = 0;
    CTreeViewContainer::ProcessLButtonUp(flags, point);
}

long CTreeViewContainerEx::UpdateLButtonDownSourceID(std::uint64_t id)
{
    // A 32-bit build keeps only the low 32 bits: 0x100000005 becomes 5. The next press or release
    // overwrites the value.
    m_LButtonDownSource.m_nDataSourceID = static_cast<UINT_PTR>(id);
    return 0;
}
