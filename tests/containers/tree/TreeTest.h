#pragma once

#include "containers/tree/TreeViewContainer.h"
#include "gdi/RowIterator.h"
#include "tests/containers/ContainerTest.h"

#include <string>

/// A tree of 20-pixel lines whose set 0 has the two probes of CContainerTest, right of the text. Besides the
/// container messages it logs the tree's own: "updating(0)", "select?(3)", "reorder(2,3,7,0)", "files(2:a;b)",
/// "other(-1)". Answers to the select veto and the drop queries are the test's to set.
class CTreeTest : public CContainerTest
{
protected:
    explicit CTreeTest(CTreeViewContainer* tree = new CTreeViewContainer(/*multiSelect=*/true));

    /// Nodes from a text such as "A0 B1 C2", where the digit is the level; the mementos are 1000 on.
    void AddNodes(const std::string& description);
    /// The texts of the nodes with their line heights: "A:20 B:0".
    std::string Heights();
    /// A client point on the node's text slot.
    CPoint OnText(int node);
    /// The same in the upper half of the line.
    CPoint Above(int node) { return OnText(node) - CSize(0, 4); }
    std::string Selected();

    CTreeViewContainer* tree;
    LRESULT vetoAnswer = 0;
    LRESULT dropAnswer = 0;
    LRESULT targetAnswer = 0;
    /// The answer to the image queries of thumbnails and node tips.
    const CRowIterator* thumbnail = nullptr;
};
