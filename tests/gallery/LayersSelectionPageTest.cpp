// Selecting several layers, across a disabled and a refused one, and saving the expansion on the layers page.
#include "tests/gallery/LayersPage.h"

#include <algorithm>

namespace
{
class LayersSelectionPageTest : public CLayersPageFixture
{
protected:
    LayersSelectionPageTest()
    {
        // A slow run would otherwise show a node's picture tip over the next node to click, where the tip takes the
        // press. The initial delay holds only for a pointer that comes from outside every tool: moved straight from
        // one node to the next, as here, the tip opens after the much shorter delay for showing again, and a click
        // on the node does not stop it.
        if (tree)
        {
            constexpr int kNoTipMs = 60'000;
            tree->SetToolTipTime(kNoTipMs);
            tree->GetToolTipCtrl().SetDelayTime(TTDT_RESHOW, kNoTipMs);
        }
    }

    /// A point on the node's expander box.
    CPoint OnExpander(int node) const
    {
        return tree->GetNode(node)->rcExpander.CenterPoint() +
               CSize(-tree->GetHPosition(), tree->GetLineRect(node).top);
    }
    void ClickWith(WORD key, int node)
    {
        user.MoveTo(*tree, OnText(node));
        user.HoldKey(key);
        user.Press();
        user.Release();
        user.ReleaseKey(key);
    }
    std::string Selected() const
    {
        std::string selected;
        for (int node = 0; node < tree->GetLineCount(); ++node)
            if (tree->GetLine(node)->bSelected)
                selected += std::to_string(node) + " ";
        return selected;
    }
    std::string Heights(int first, int last) const
    {
        std::string heights;
        for (int node = first; node <= last; ++node)
            heights += tree->GetLineHeight(node) > 0 ? '+' : '-';
        return heights;
    }
};

TEST_F(LayersSelectionPageTest, CtrlAndShiftSelectAcrossTheDisabledAndTheRefusedLayer)
{
    ASSERT_NE(tree, nullptr);
    ASSERT_LE(tree->GetLineRect(kBackgroundNode).bottom, tree->GetClientRect().bottom) << "every layer shows";
    EXPECT_FALSE(tree->IsEnabled(kMountainsNode));
    user.Click(*tree, OnText(kTitleNode));
    ClickWith(VK_CONTROL, kFlowersNode);
    EXPECT_EQ(Selected(), "0 2 ");
    user.Click(*tree, OnText(kLakeNode));
    TakeLog();
    ClickWith(VK_SHIFT, kBackgroundNode);
    EXPECT_EQ(Selected(), "7 8 9 12 ");
    const std::vector<CString> log = TakeLog();
    EXPECT_TRUE(std::ranges::count(log, CString(L"Sky refuses to be selected")) > 0);
    ClickWith(VK_CONTROL, kMountainsNode); // a disabled layer is not selected by a click either
    EXPECT_EQ(Selected(), "7 8 9 12 ");
}

TEST_F(LayersSelectionPageTest, ARestoredExpansionWithTheParentShutShowsNothingUnderIt)
{
    ASSERT_NE(tree, nullptr);
    user.Click(*tree, OnExpander(kDetailsNode));
    user.Click(*tree, OnExpander(kForegroundNode));
    EXPECT_EQ(Heights(kForegroundNode, kBirdNode), "+----");
    user.Click(*tree, OnExpander(kForegroundNode));
    EXPECT_EQ(Heights(kForegroundNode, kBirdNode), "++++-") << "the inner group stays shut";

    user.Click(*tree, OnExpander(kDetailsNode));
    user.Click(*tree, OnExpander(kForegroundNode));
    user.Click(Item(IDC_LAYERS_SAVE_EXPANSION));
    user.Click(*tree, OnExpander(kForegroundNode));
    EXPECT_EQ(Heights(kForegroundNode, kBirdNode), "+++++");
    TakeLog();
    user.Click(Item(IDC_LAYERS_RESTORE_EXPANSION));
    EXPECT_EQ(Heights(kForegroundNode, kBirdNode), "+----");
    EXPECT_TRUE(tree->IsNodeExpanded(kDetailsNode));
    const std::vector<CString> log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), L"Restored the saved expansion");
}
} // namespace
