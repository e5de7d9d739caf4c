// The nodes of a tree view: a flat list in display order whose levels make the tree.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"
#include "framework/String.h"

#include <memory>
#include <vector>

/// One node of a tree view. The tree makes and frees it.
struct VELA_CONTROLS_API SNodeInfo
{
    /// Display flags.
    static constexpr int kItalic = 1;
    static constexpr int kBold = 2;
    static constexpr int kGreyed = 4;
    /// A colour that leaves the line style's own background.
    static constexpr DWORD kDefaultColour = ~DWORD{0};

    bool bEnabled = true;
    int nLevel = 0;
    bool bExpanded = true;
    int nIconID = 0;
    CString strText;
    int nDisplayFlags = 0;
    /// The text slot, in line coordinates.
    CRect rcText;
    /// The expander box, in line coordinates.
    CRect rcExpander;
    /// The measured text width plus a margin; 0 while texts are not measured.
    int nTextWidth = 0;
    CString strTip;
    bool bTipImage = false;
    /// Shows strTextW and strTipW in place of strText and strTip.
    bool bWide = false;
    CString strTextW;
    CString strTipW;
    DWORD crColor = kDefaultColour;
};

/// Where a dragged node would land: before (above) or after (below) the drop node.
enum class EDropArea : int
{
    Before = 0,
    After = 1,
};

/// Lines that a change of expansion gives the same height, in a row.
struct SHeightRun
{
    bool operator==(const SHeightRun&) const = default;

    int first = 0;
    int count = 0;
    int height = 0;
};

/// The nodes of a tree in display order, and what their levels and expanded flags say; it knows no window.
///
/// Invariants: the descendants of a node are the nodes after it with a greater level, up to the first whose level is
/// not greater. A node's parent is the nearest node before it with a smaller level; a node without one is a root,
/// whatever its level (levels may skip, and a first node need not have level 0). A node is shown when every ancestor is
/// expanded. Records are owned here and keep their address while they exist, so that a caller may tell whether the
/// record at an index is still the one it had.
class VELA_CONTROLS_API CTreeNodes
{
public:
    /// The levels that a tree supports.
    static constexpr int kMaxLevel = 255;
    static bool IsValidLevel(int level) { return level >= 0 && level <= kMaxLevel; }

    int GetCount() const { return static_cast<int>(m_nodes.size()); }
    bool Exists(int node) const { return node >= 0 && node < GetCount(); }
    /// Null for an index without a node.
    SNodeInfo* Get(int node) const { return Exists(node) ? m_nodes[node].get() : nullptr; }

    /// Puts the node before the one at the position, or at the end for -1 or the count. The index, or -1 (and the
    /// record is freed) for any other position.
    int Insert(int position, std::unique_ptr<SNodeInfo> node);
    /// Takes the node out and hands it back; null for an index without a node.
    std::unique_ptr<SNodeInfo> Remove(int node);
    /// Moves one node, not its descendants, before the node that stood at `to`, or to the end when `to` is the count.
    /// False when either index is neither a node nor (for `to`) the count.
    bool Move(int from, int to);
    void Clear();
    /// Gives a node another level; false for an index without a node.
    bool SetLevel(int node, int level);

    /// The nearest node before this one with a smaller level; -1 for a root or an index without a node.
    int GetParent(int node) const;
    /// The parent as the tree reports it: -1 for an index without a node, a node of level 0 and the first node; the
    /// node's own index for another root.
    int GetParentNode(int node) const;
    /// The node and its descendants; -1 for an index without a node.
    int GetSubtreeCount(int node) const;
    /// Whether every ancestor of the node is expanded; false for an index without a node.
    bool IsShown(int node) const;
    /// The nodes that are shown.
    int GetShownCount() const;
    /// The expanded flag that a node of this level starts with before the position (-1 for the end): that of its
    /// parent-to-be, or true for a root.
    bool InitialExpanded(int position, int level) const;

    /// The line heights that the node's descendants take when it is expanded, in runs of equal height: a descendant
    /// gets the line height when its parent is shown and expanded, else 0. Nothing while the node itself is hidden
    /// under a collapsed ancestor, whose descendants stay at 0 whatever their own flags say.
    std::vector<SHeightRun> ExpansionRuns(int node, int lineHeight) const;

    /// Whether dropping `source` at the position changes the order: not before itself or the next node with the same
    /// parent, nor after itself or the node before with the same parent (as GetParentNode reports them).
    bool IsReorderNeeded(int source, int target, EDropArea area) const;

private:
    /// Marks the parents from an index on as unknown.
    void Invalidate(int from);
    /// Brings the known parents up to the node.
    void LearnParents(int upTo) const;

    std::vector<std::unique_ptr<SNodeInfo>> m_nodes;
    /// The parent of each node below m_knownParents; the rest are worked out when asked for.
    mutable std::vector<int> m_parents;
    mutable int m_knownParents = 0;
};
