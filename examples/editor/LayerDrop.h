// How the layers palette gives the nodes that the user dropped the level that the drop bar showed.
#pragma once

#include "containers/hosted/HostedControl.h"
#include "containers/tree/TreeViewContainer.h"

#include <cstdint>

constexpr unsigned short kUpdateLevel = 8;
constexpr std::uint64_t kBelowEveryLine = ~std::uint64_t{0}; // nToMemento of a drop after the last node

// The owner's answer to WM_TREE_REORDER, once the tree has moved the lines: a node dropped after a group whose
// children follow joins them, else it takes the level of the node that it was dropped before or after.
inline void FitLevelsToDrop(CTreeViewContainer& tree, const STreeReorderNotify& reorder)
{
    const int first = tree.LineFromMemento(reorder.nFromMemento);
    const int target = reorder.nToMemento == kBelowEveryLine ? -1 : tree.LineFromMemento(reorder.nToMemento);
    const SNodeInfo* moved = tree.GetNode(first);
    if (!moved)
        return;
    const SNodeInfo* place = tree.GetNode(target); // null below every line: the top level
    const SNodeInfo* next = tree.GetNode(first + reorder.nCount);
    const bool joinsChildren = place && reorder.eArea == EDropArea::After && next && next->nLevel > place->nLevel;
    const int by = (place ? place->nLevel + (joinsChildren ? 1 : 0) : 0) - moved->nLevel;
    const int step = tree.IndentationFromLevel(1) - tree.IndentationFromLevel(0);
    for (int node = first; by != 0 && node < first + reorder.nCount; ++node)
    {
        const SLineInfo* line = tree.GetLine(node);
        for (CHostedControl* control : line->pControls)
        {
            if (control && !control->IsRightAlign())
                control->SetControlRect(control->GetControlRect() + CPoint(by * step, 0));
        }
        tree.UpdateNode(node, kUpdateLevel, 0, CString(), tree.GetNode(node)->nLevel + by, 0, 0, line->nControlSet);
    }
    tree.UpdateCachedData(first);
    tree.Invalidate();
}
