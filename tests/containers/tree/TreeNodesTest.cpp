#include "containers/tree/TreeNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int H = 15;

/// A node for each letter of the text, "A0 B1-", where the digit is the level and a minus marks a collapsed node.
CTreeNodes TreeOf(const std::string& description)
{
    CTreeNodes tree;
    for (size_t at = 0; at < description.size(); at += 3)
    {
        auto node = std::make_unique<SNodeInfo>();
        node->strText = CString(std::wstring(1, static_cast<wchar_t>(description[at])).c_str());
        node->nLevel = description[at + 1] - '0';
        if (at + 2 < description.size() && description[at + 2] == '-')
        {
            node->bExpanded = false;
            ++at;
        }
        tree.Insert(-1, std::move(node));
    }
    return tree;
}

std::string TextsOf(const CTreeNodes& tree)
{
    std::string texts;
    for (int node = 0; node < tree.GetCount(); ++node)
        texts += static_cast<char>(tree.Get(node)->strText[0]);
    return texts;
}

TEST(TreeNodesTest, LevelsGiveParentsAndSubtrees)
{
    const CTreeNodes tree = TreeOf("A0 B1 C2 D1 E0");
    EXPECT_EQ(tree.GetSubtreeCount(0), 4);
    EXPECT_EQ(tree.GetSubtreeCount(4), 1);
    EXPECT_EQ(tree.GetSubtreeCount(5), -1);
    const int parents[] = {-1, 0, 1, 0, -1};
    for (int node = 0; node < 5; ++node)
        EXPECT_EQ(tree.GetParentNode(node), parents[node]) << node;
    EXPECT_EQ(tree.GetParentNode(-1), -1);
    EXPECT_EQ(tree.GetParentNode(5), -1);
}

TEST(TreeNodesTest, ARootBelowLevelZeroIsItsOwnParentButStillARoot)
{
    // The first node is not at level 0, as after moving a child to the top.
    const CTreeNodes tree = TreeOf("X1- Y1 Z2");
    EXPECT_EQ(tree.GetParentNode(0), -1); // the first node
    EXPECT_EQ(tree.GetParentNode(1), 1);
    EXPECT_EQ(tree.GetParent(1), -1);
    EXPECT_EQ(tree.GetParentNode(2), 1);
    // Climbing from a root ends there, and a node under no ancestor starts expanded.
    EXPECT_TRUE(tree.InitialExpanded(-1, 1));
    EXPECT_TRUE(tree.InitialExpanded(1, 1));
    EXPECT_FALSE(tree.InitialExpanded(1, 2)); // under X, collapsed
}

TEST(TreeNodesTest, ANewNodeTakesTheExpandedFlagOfItsParentToBe)
{
    const CTreeNodes tree = TreeOf("A0 B1- C2 D0-");
    const struct
    {
        int position, level;
        bool expanded;
    } cases[] = {
        {-1, 2, false}, // under D, collapsed
        {3, 2, false},  // before D, after C: under B, collapsed
        {3, 3, true},   // under C, expanded
        {2, 1, true},   // before C at level 1: under A
        {0, 1, true},   // at the top there is no parent
        {-1, 0, true},  // a root
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.level);
        EXPECT_EQ(tree.InitialExpanded(c.position, c.level), c.expanded);
    }
}

TEST(TreeNodesTest, ExpandingShowsTheDescendantsWhoseAncestorsAreAllExpanded)
{
    const struct
    {
        const char* tree;
        int node;
        std::vector<SHeightRun> runs;
    } cases[] = {
        // Runs of 15, 15, 0, 0, 15.
        {"N0 a1 b1- c2 d2 e1", 0, {{1, 2, H}, {3, 2, 0}, {5, 1, H}}},
        // An inner group that was shut stays shut when its parent opens.
        {"A0- B1- C2 D1", 0, {{1, 1, H}, {2, 1, 0}, {3, 1, H}}},
        // Levels that skip take the state of the actual parent: C's parent is B, D's is A.
        {"A0 B2- C3 D1", 0, {{1, 1, H}, {2, 1, 0}, {3, 1, H}}},
        {"A0 B2 C3 D1", 0, {{1, 3, H}}},
        // Under a collapsed ancestor nothing shows.
        {"A0- B1- C2", 1, {}},
        {"A0- B1 C3- D2", 1, {}},
        // Nothing to show, or no node.
        {"A0 B0", 0, {}},
        {"A0", 3, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tree);
        const CTreeNodes tree = TreeOf(c.tree);
        std::vector<SHeightRun> runs = tree.ExpansionRuns(c.node, H);
        EXPECT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < std::min(runs.size(), c.runs.size()); ++i)
        {
            EXPECT_EQ(runs[i].first, c.runs[i].first) << i;
            EXPECT_EQ(runs[i].count, c.runs[i].count) << i;
            EXPECT_EQ(runs[i].height, c.runs[i].height) << i;
        }
    }
}

TEST(TreeNodesTest, ShownNodesAreThoseUnderNoCollapsedAncestor)
{
    const CTreeNodes tree = TreeOf("A0 B1- C2 D3 E1 F0- G1");
    const bool shown[] = {true, true, false, false, true, true, false};
    for (int node = 0; node < 7; ++node)
        EXPECT_EQ(tree.IsShown(node), shown[node]) << node;
    EXPECT_FALSE(tree.IsShown(7));
    EXPECT_EQ(tree.GetShownCount(), 4);
}

TEST(TreeNodesTest, InsertingMovingAndRemovingKeepParentsRight)
{
    CTreeNodes tree = TreeOf("A0 B1 C1");
    EXPECT_EQ(tree.GetParent(2), 0);
    // A root in the middle takes C from A.
    auto root = std::make_unique<SNodeInfo>();
    root->strText = L"R";
    EXPECT_EQ(tree.Insert(2, std::move(root)), 2);
    EXPECT_EQ(TextsOf(tree), "ABRC");
    EXPECT_EQ(tree.GetParent(3), 2);
    EXPECT_EQ(tree.GetSubtreeCount(0), 2);

    EXPECT_TRUE(tree.Move(2, 0)); // R first: A, B and C keep the parents their levels give
    EXPECT_EQ(TextsOf(tree), "RABC");
    EXPECT_EQ(tree.GetParent(3), 1);
    EXPECT_TRUE(tree.Move(1, 4)); // A last: B and C now follow R
    EXPECT_EQ(TextsOf(tree), "RBCA");
    EXPECT_EQ(tree.GetParent(2), 0);
    EXPECT_TRUE(tree.Move(2, 2));
    EXPECT_EQ(TextsOf(tree), "RBCA");

    const SNodeInfo* removed = tree.Get(0);
    EXPECT_EQ(tree.Remove(0).get(), removed);
    EXPECT_EQ(TextsOf(tree), "BCA");
    EXPECT_EQ(tree.GetParentNode(1), 1); // a level-1 root after the removal
    EXPECT_EQ(tree.Remove(3), nullptr);

    EXPECT_TRUE(tree.SetLevel(1, 3)); // C now stands under B
    EXPECT_EQ(tree.GetParent(1), 0);
    EXPECT_FALSE(tree.SetLevel(3, 0));
}

TEST(TreeNodesTest, PositionsOutsideTheListAreRefused)
{
    CTreeNodes tree = TreeOf("A0 B0");
    EXPECT_EQ(tree.Insert(3, std::make_unique<SNodeInfo>()), -1);
    EXPECT_EQ(tree.Insert(-2, std::make_unique<SNodeInfo>()), -1);
    EXPECT_EQ(tree.Insert(0, nullptr), -1);
    EXPECT_EQ(tree.GetCount(), 2);
    EXPECT_EQ(tree.Insert(2, std::make_unique<SNodeInfo>()), 2); // the count appends
    EXPECT_FALSE(tree.Move(3, 0));
    EXPECT_FALSE(tree.Move(0, 4));
    EXPECT_FALSE(tree.Move(-1, 0));
    EXPECT_EQ(tree.Get(-1), nullptr);
    EXPECT_EQ(tree.Get(3), nullptr);
}

TEST(TreeNodesTest, ADropNextToItselfUnderTheSameParentIsNoReorder)
{
    const CTreeNodes tree = TreeOf("A0 B1 C1 D0 E1");
    using enum EDropArea;
    const struct
    {
        int source, target;
        EDropArea area;
        bool needed;
    } cases[] = {
        {1, 1, Before, false},
        {1, 2, Before, false},
        {1, 3, Before, true},
        {2, 3, Before, true},
        {2, 2, After, false},
        {2, 1, After, false},
        {4, 3, After, true},
        {3, 2, After, true},
        {1, 0, Before, true},
        {0, 5, Before, true},
        {1, 2, static_cast<EDropArea>(2), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tree.IsReorderNeeded(c.source, c.target, c.area), c.needed)
            << c.source << " " << c.target << " " << static_cast<int>(c.area);
}
} // namespace
