/*
 * Runs three races with CTreeViewContainer: filling and painting it against the system's tree
 * view, updating each node's text in 10,000 nodes against 1,000, and collapsing a group of 2,000
 * against one of 20. CLayerTree and CSystemTree each build their tree in a visible CStage window,
 * with the same texts and levels, so that their work is alike. Require turns a failed check into
 * an exception, inside the timed code too, so a contestant cannot win by doing less.
 */
#include "benchmarks/Benchmark.h"
#include "containers/hosted/HostedControl.h"
#include "containers/tree/TreeViewContainer.h"
#include "framework/DeviceContext.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace
{
constexpr int kManyNodes = 10'000;
constexpr int kFewNodes = 1000;
constexpr int kGroupSize = 100; ///< a group node and its children
constexpr int kBigGroup = 2000;
// At 20 pixels a line this is 400 pixels, the height of the window, so even the small group takes
// up about the whole view.
constexpr int kSmallGroup = 20;
constexpr CSize kWindow(300, 400);
constexpr int kId = 1;
constexpr int kLineHeight = 20;
constexpr int kEyeId = 1;
constexpr CRect kEye(2, 2, 18, 18);

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

// Used for both kinds of tree, so that they are filled with equal texts.
CString NodeText(int index)
{
    return CString::Formatted(L"Layer %d", index);
}

/// Stands for a layer's eye button: a small square that counts its paintings.
class CEye : public CHostedControl
{
public:
    CEye(CScrollContainer* container, CRect& rect) : CHostedControl(container, rect, false) {}

    void Draw(CDC* dc, bool) override
    {
        ++drawn;
        dc->FillSolidRect(ComputeInvalidateRect(), RGB(60, 70, 80));
    }

    // Shared by the eyes of all trees. CLayerTree::Paint sets it to 0 first, so what it reads
    // afterwards comes from that paint alone.
    static inline int drawn = 0;
};

CHostedControl* MakeEye(CScrollContainer* container, CRect& rect)
{
    return new CEye(container, rect);
}

/// A visible window that holds one contestant.
class CStage : public CWnd
{
public:
    // The place counts window widths: place 1 starts at x = 300, right beside place 0, so the
    // contestants do not cover each other and both have something to paint.
    explicit CStage(int place)
    {
        CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place * kWindow.cx, 0), kWindow), nullptr, 0);
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)));
    }
};

/// A tree view of layers with an eye button each, in groups of kGroupSize: a group node at level 0, then its layers
/// at level 1. The group that holds the middle node can be made of another size.
class CLayerTree
{
public:
    CLayerTree(int place, int nodes, int middleGroup = kGroupSize) : m_stage(place)
    {
        // The tree's Create is passed an id and a parent but no rectangle. This static has that id
        // and fills the stage, and it is there before the call.
        CWnd placeholder;
        placeholder.Create(WC_STATIC, L"", 0, m_stage.GetClientRect(), &m_stage, kId);
        Require(tree.Create(kId, &m_stage, /*imageTips=*/false), "no tree");
        tree.SetDefaultLineHeight(kLineHeight);
        // The order matters to what follows: the kind of control is defined before AddControl
        // names it, and the tab exists before the control is put on it.
        tree.DefineControl(MakeEye, kControlCustom1);
        tree.AddTab(1);
        tree.AddControl(1, kEyeId, kEye, kControlCustom1, 0, false);
        tree.ShowTab(1);
        tree.SetNodePlacement(1, 0); // the eye before the text
        Fill(nodes, middleGroup);
    }

    void Fill(int nodes, int middleGroup)
    {
        middle = nodes / 2;
        tree.EnableUpdating(false);
        // A group that starts before the middle is cut off there, so that one opens exactly at the
        // middle. With 10,000 nodes and a middle group of 2,000, groups open at 4900, 5000, 7000
        // and 7100. With a middle group of 20 they open at 5000, 5020 and 5120, and the last,
        // opened at 9920, is cut at 10,000.
        for (int node = 0, nextGroup = 0; node < nodes; ++node)
        {
            const bool opensGroup = node == nextGroup;
            if (opensGroup)
                nextGroup =
                    node == middle ? node + middleGroup : std::min(node + kGroupSize, node < middle ? middle : nodes);
            // The index is also the node's memento, by which the other benchmarks find it again.
            tree.AddNode(node, NodeText(node), opensGroup ? 0 : 1, 0, SNodeInfo::kDefaultColour, 0);
        }
        tree.EnableUpdating(true);
        // Lines equal nodes only while all groups are expanded, so this checks that as well.
        Require(tree.GetLineCount() == nodes, "nodes are missing");
    }

    void Paint()
    {
        CEye::drawn = 0;
        tree.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        Require(CEye::drawn > 0, "nothing was painted");
    }

    // The tree's parent window, declared first so that it is made before the tree and destroyed
    // after it.
    CStage m_stage;
    CTreeViewContainer tree;
    // Memento of the node that opens the middle group, and also its line while nothing is
    // collapsed: 5000 of 10,000.
    int middle = 0;
};

/// The system's tree view with the same texts in the same two levels.
class CSystemTree : public CStage
{
public:
    CSystemTree(int place, int nodes) : CStage(place)
    {
        m_tree.Create(WC_TREEVIEW, L"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                      GetClientRect(), this, kId);
        // Drawing is off during the inserts, as updating is in CLayerTree::Fill, so both sides are
        // filled in bulk.
        m_tree.SendMessage(WM_SETREDRAW, FALSE);
        HTREEITEM group = TVI_ROOT;
        for (int node = 0; node < nodes; ++node)
        {
            const CString text = NodeText(node);
            TVINSERTSTRUCT insert{};
            // Nodes 0, 100, 200 and so on go to the root and the 99 after each go under it, the
            // same levels as CLayerTree's with its default group size.
            insert.hParent = node % kGroupSize == 0 ? TVI_ROOT : group;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT | TVIF_STATE;
            // Marked as expanded on insertion, so that children show without a later call to
            // expand their parent.
            insert.item.state = insert.item.stateMask = TVIS_EXPANDED;
            // The structure also serves calls that write text, hence its non-const pointer. An
            // insert only reads the text and copies it, so the string may end with the loop step.
            insert.item.pszText = const_cast<wchar_t*>(text.GetString());
            const auto item =
                reinterpret_cast<HTREEITEM>(m_tree.SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
            Require(item != nullptr, "the system tree refused an item");
            if (node % kGroupSize == 0)
                group = item;
        }
        m_tree.SendMessage(WM_SETREDRAW, TRUE);
        // The first paint belongs to the construction, to match the Paint call on the other side
        // of the race.
        m_tree.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }

private:
    CWnd m_tree;
};

SComparison FillAgainstSystemTree()
{
    return Compare(
        [] {
            CLayerTree ours(0, kManyNodes);
            ours.Paint();
        },
        [] { CSystemTree peer(1, kManyNodes); }, /*rounds=*/7);
}

// Makes one lookup by memento for each node. If a lookup walked the whole tree, ten times the
// nodes would cost about a hundred times as much, far above the limit of 12.
void UpdateEveryText(CLayerTree& layers)
{
    CTreeViewContainer& tree = layers.tree;
    tree.EnableUpdating(false);
    for (int node = 0; node < tree.GetLineCount(); ++node)
        Require(tree.UpdateNodeTextByMemento(node, NodeText(node + 1), 0), "a memento was not found");
    tree.EnableUpdating(true);
}

SComparison UpdateByMementoManyAgainstFew()
{
    CLayerTree many(0, kManyNodes), few(1, kFewNodes);
    return Compare([&] { UpdateEveryText(many); }, [&] { UpdateEveryText(few); });
}

// Ends as it began, with the group expanded and the one line scrolled down taken back, so that
// each round starts from the same view.
void CollapseExpandAndScroll(CLayerTree& layers)
{
    CTreeViewContainer& tree = layers.tree;
    Require(tree.ContractNode(layers.middle, /*notify=*/true), "no group to collapse");
    Require(tree.ExpandNode(layers.middle, /*notify=*/true), "no group to expand");
    tree.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    tree.SendMessage(WM_VSCROLL, SB_ENDSCROLL);
    layers.Paint();
    tree.SendMessage(WM_VSCROLL, SB_LINEUP);
    tree.SendMessage(WM_VSCROLL, SB_ENDSCROLL);
}

SComparison CollapseBigGroupAgainstSmall()
{
    CLayerTree big(0, kManyNodes, kBigGroup), small(1, kManyNodes, kSmallGroup);
    // The count includes the group's own node, so 2,000 means 1,999 children. It confirms that
    // Fill put the group where the race expects it.
    Require(big.tree.GetNodeCount(CTreeViewContainer::kNodeAndDescendants, big.middle) == kBigGroup, "wrong group");
    Require(small.tree.GetNodeCount(CTreeViewContainer::kNodeAndDescendants, small.middle) == kSmallGroup,
            "wrong group");
    for (CLayerTree* layers : {&big, &small})
    {
        // With the group at the top, collapsing and expanding it changes what is visible. The
        // first paint is done before the timing.
        layers->tree.SetFirstVisibleLine(layers->middle);
        layers->Paint();
    }
    return Compare([&] { CollapseExpandAndScroll(big); }, [&] { CollapseExpandAndScroll(small); });
}

// The limit is a ratio, so 0.5 asks for at most half the system tree's time.
const SBenchmark kFill("containers/tree-fill-against-tree-view", 0.5, FillAgainstSystemTree);
const SBenchmark kUpdate("containers/tree-update-by-memento", 12, UpdateByMementoManyAgainstFew);
const SBenchmark kCollapse("containers/tree-collapse-big-group", 1.5, CollapseBigGroupAgainstSmall);
} // namespace
