/*
 * Keeps the nodes as a flat list and derives parents, subtrees and visibility from their levels
 * alone. Parent indexes are cached in a second vector of the same length, of which the first
 * m_knownParents entries are valid. A change to the list or to a level lowers that mark to the
 * first index it touches, and queries raise it again through LearnParents. A method that reads the
 * cache directly must therefore have learned parents up to the node it starts from.
 */
#include "containers/tree/TreeNodes.h"

#include <algorithm>

int CTreeNodes::Insert(int position, std::unique_ptr<SNodeInfo> node)
{
    if (position == -1)
        position = GetCount();
    if (position < 0 || position > GetCount() || !node)
        return -1;
    m_nodes.insert(m_nodes.begin() + position, std::move(node));
    // A placeholder that keeps both vectors equally long. The parents from here on are learned
    // anew, because later nodes have moved up by one index.
    m_parents.insert(m_parents.begin() + position, -1);
    Invalidate(position);
    return position;
}

std::unique_ptr<SNodeInfo> CTreeNodes::Remove(int node)
{
    if (!Exists(node))
        return nullptr;
    std::unique_ptr<SNodeInfo> removed = std::move(m_nodes[node]);
    m_nodes.erase(m_nodes.begin() + node);
    m_parents.erase(m_parents.begin() + node);
    Invalidate(node);
    return removed;
}

bool CTreeNodes::Move(int from, int to)
{
    if (!Exists(from) || to < 0 || to > GetCount())
        return false;
    // The node lands before the one that stood at `to`, so moving down ends at `to - 1`: in A B C
    // D, moving 1 to 3 gives A C B D. The cached parents aren't rotated, since Invalidate drops
    // those from the smaller index on.
    const auto first = m_nodes.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to);
    else
        std::rotate(first + to, first + from, first + from + 1);
    Invalidate(std::min(from, to));
    return true;
}

void CTreeNodes::Clear()
{
    m_nodes.clear();
    m_parents.clear();
    m_knownParents = 0;
}

bool CTreeNodes::SetLevel(int node, int level)
{
    if (!Exists(node))
        return false;
    m_nodes[node]->nLevel = level;
    // Later nodes may gain or lose this one as their parent, so their entries go as well as its
    // own.
    Invalidate(node);
    return true;
}

void CTreeNodes::Invalidate(int from)
{
    // The mark is only lowered here; raising it would declare stale entries valid.
    m_knownParents = std::min(m_knownParents, from);
}

void CTreeNodes::LearnParents(int upTo) const
{
    // Each parent is found by climbing from the node before through parents already known, so a walk over the
    // whole list costs its length times the depth at most.
    for (; m_knownParents <= upTo; ++m_knownParents)
    {
        const int node = m_knownParents;
        const int level = m_nodes[node]->nLevel;
        // With levels 0, 1, 2, 1 the last node starts at index 2, climbs to 1, whose level is not
        // smaller, and ends at parent 0.
        int candidate = node - 1;
        while (candidate >= 0 && m_nodes[candidate]->nLevel >= level)
            candidate = m_parents[candidate];
        m_parents[node] = candidate;
    }
}

int CTreeNodes::GetParent(int node) const
{
    if (!Exists(node))
        return -1;
    LearnParents(node);
    return m_parents[node];
}

int CTreeNodes::GetParentNode(int node) const
{
    if (!Exists(node) || node == 0 || m_nodes[node]->nLevel == 0)
        return -1;
    const int parent = GetParent(node);
    // A root above level 0 answers with its own index, so a caller that climbs with this method
    // must stop there as well as at -1.
    return parent == -1 ? node : parent;
}

int CTreeNodes::GetSubtreeCount(int node) const
{
    if (!Exists(node))
        return -1;
    const int level = m_nodes[node]->nLevel;
    int next = node + 1;
    while (next < GetCount() && m_nodes[next]->nLevel > level)
        ++next;
    return next - node;
}

bool CTreeNodes::IsShown(int node) const
{
    if (!Exists(node))
        return false;
    // GetParent has learned the entries up to this node and ancestors stand before it, so the loop
    // can read m_parents directly.
    for (int ancestor = GetParent(node); ancestor != -1; ancestor = m_parents[ancestor])
    {
        if (!m_nodes[ancestor]->bExpanded)
            return false;
    }
    return true;
}

int CTreeNodes::GetShownCount() const
{
    // Skips each collapsed node's descendants.
    int shown = 0;
    for (int node = 0; node < GetCount();)
    {
        ++shown;
        node += m_nodes[node]->bExpanded ? 1 : GetSubtreeCount(node);
    }
    return shown;
}

bool CTreeNodes::InitialExpanded(int position, int level) const
{
    if (position == -1)
        position = GetCount();
    // The parent-to-be is the nearest node before the position with a smaller level: the node before, or one of its
    // ancestors.
    int candidate = std::min(position, GetCount()) - 1;
    if (candidate >= 0)
        LearnParents(candidate);
    while (candidate >= 0 && m_nodes[candidate]->nLevel >= level)
        candidate = m_parents[candidate];
    return candidate < 0 || m_nodes[candidate]->bExpanded;
}

std::vector<SHeightRun> CTreeNodes::ExpansionRuns(int node, int lineHeight) const
{
    std::vector<SHeightRun> runs;
    if (!IsShown(node))
        return runs;

    // The chain of ancestors inside the subtree, each with whether its children are shown.
    struct SAncestor
    {
        int level;
        bool childrenShown;
    };
    std::vector<SAncestor> chain{{m_nodes[node]->nLevel, /*childrenShown=*/true}};
    const int end = node + GetSubtreeCount(node);
    for (int next = node + 1; next < end; ++next)
    {
        const SNodeInfo& descendant = *m_nodes[next];
        // The chain can't run empty: nodes in the subtree have greater levels than its first
        // entry.
        while (chain.back().level >= descendant.nLevel)
            chain.pop_back();
        const bool shown = chain.back().childrenShown;
        chain.push_back({descendant.nLevel, shown && descendant.bExpanded});

        // With levels 0, 1, 2, 1 and node 1 collapsed, expanding node 0 gives three runs of one
        // line: the full height, 0 and the full height.
        const int height = shown ? lineHeight : 0;
        if (runs.empty() || runs.back().height != height)
            runs.push_back({next, 0, height});
        ++runs.back().count;
    }
    return runs;
}

bool CTreeNodes::IsReorderNeeded(int source, int target, EDropArea area) const
{
    switch (area)
    {
    case EDropArea::Before:
        return target != source && !(target == source + 1 && GetParentNode(target) == GetParentNode(source));
    case EDropArea::After:
        return target != source && !(target == source - 1 && GetParentNode(target) == GetParentNode(source));
    }
    return false;
}
