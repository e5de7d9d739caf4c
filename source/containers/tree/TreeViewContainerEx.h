#pragma once

#include "containers/tree/TreeViewContainer.h"
#include "framework/OleDropTarget.h"

class CTreeViewContainerEx;

/// Hands each step of an OLE drag over a CTreeViewContainerEx to the tree.
class VELA_CONTROLS_API CTreeViewContainerExOleDropTarget : public COleDropTarget
{
public:
    explicit CTreeViewContainerExOleDropTarget(CTreeViewContainerEx* tree) : m_pTree(tree) {}

    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT dropEffect, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* window, COleDataObject* data, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* window) override;
    DROPEFFECT OnDragScroll(CWnd* window, DWORD keyState, CPoint point) override;

private:
    CTreeViewContainerEx* m_pTree;
};

/// A tree view that accepts OLE drops between its top-level nodes, such as files from a file list. While a drag
/// passes over it, it shows the drop position and keeps HKCU "software\Keltra\Vistrel Pro\R4" "DDCursor" at 1 while
/// the position lands before a node, 0 after the last. A drop sends the notify window WM_TREE_FILES_DROPPED with a
/// CStringArray of the names, or WM_TREE_DROP_OTHER for anything else, with the drop position (nNode -1 for none).
/// OLE must be initialised on the thread.
///
/// It also records, while the left button is down on it, the container's data-source id, so that the owner can
/// tell where an internal drag began.
class VELA_CONTROLS_API CTreeViewContainerEx : public CTreeViewContainer
{
public:
    explicit CTreeViewContainerEx(bool multiSelect = false);
    ~CTreeViewContainerEx() override;

    // Own virtual operations, after the tree's. Points are in client coordinates.

    virtual DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* data, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDropEx(COleDataObject* data, DROPEFFECT dropDefault, DROPEFFECT dropList, CPoint point);
    virtual DROPEFFECT OnDragScroll(DWORD keyState, CPoint point);

    void ProcessLButtonDown(UINT flags, CPoint point) override;
    void ProcessLButtonUp(UINT flags, CPoint point) override;

    bool HasLButtonDownSource() const { return m_LButtonDownSource.m_nDataSourceID != 0; }
    bool IsSameLButtonDownSourceID(std::uint64_t id) const { return m_LButtonDownSource.m_nDataSourceID == id; }
    long UpdateLButtonDownSourceID(std::uint64_t id);
    /// The target that OLE calls, for a caller that plays the source's part.
    COleDropTarget& GetDropTarget() { return m_DropTarget; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    /// The drop position under a client point, offered only between top-level nodes.
    SDropInfo TopLevelDropPosition(CPoint point) const;

    CTreeViewContainerExOleDropTarget m_DropTarget;
    _priClassContainerDataSourceID m_LButtonDownSource;
};
