// Selecting several layers, across a disabled and a refused one, and saving the expansion on the layers page.
#include "containers/tree/TreeViewContainerEx.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/palettes/LayersIds.h"
#include "tests/gallery/GalleryLog.h"
#include "tests/support/ControlTest.h"

#include <algorithm>

namespace
{
// The page's layers, in their first order.
constexpr int kTitle = 0;
constexpr int kForeground = 1;
constexpr int kFlowers = 2;
constexpr int kDetails = 4;
constexpr int kBird = 5;
constexpr int kLake = 7;
constexpr int kMountains = 10;
constexpr int kBackground = 12;

class LayersSelectionPageTest : public testing::Test
{
protected:
    LayersSelectionPageTest()
    {
        EXPECT_TRUE(gallery.Open(L"layers"));
        user.Settle();
        tree = dynamic_cast<CTreeViewContainerEx*>(gallery.GetPage()->GetDlgItem(IDC_LAYERS_TREE));
        // A slow run would otherwise show a node's picture tip under the cursor, over the next node to click.
        if (tree)
            tree->SetToolTipTime(60'000);
    }

    std::vector<CString> TakeLog() { return TakeLogLines(*gallery.GetDlgItem(IDC_LOG), m_logRead); }

    /// A point on the node's text, or on its expander box.
    CPoint OnText(int node) const
    {
        const CRect line = tree->GetLineRect(node);
        return {tree->GetNode(node)->rcText.left + 8 - tree->GetHPosition(), line.CenterPoint().y};
    }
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

    CLeftoverCheck leftovers;
    CTestApp app;
    CSampleHost host;
    CUser user;
    CGalleryWindow gallery{/*keepSettings=*/false};
    CTreeViewContainerEx* tree = nullptr;

private:
    int m_logRead = 0;
};

TEST_F(LayersSelectionPageTest, CtrlAndShiftSelectAcrossTheDisabledAndTheRefusedLayer)
{
    ASSERT_NE(tree, nullptr);
    ASSERT_LE(tree->GetLineRect(kBackground).bottom, tree->GetClientRect().bottom) << "every layer shows";
    EXPECT_FALSE(tree->IsEnabled(kMountains));
    user.Click(*tree, OnText(kTitle));
    ClickWith(VK_CONTROL, kFlowers);
    EXPECT_EQ(Selected(), "0 2 ");
    user.Click(*tree, OnText(kLake));
    TakeLog();
    ClickWith(VK_SHIFT, kBackground);
    EXPECT_EQ(Selected(), "7 8 9 12 ");
    const std::vector<CString> log = TakeLog();
    EXPECT_TRUE(std::ranges::count(log, CString(L"Sky refuses to be selected")) > 0);
    ClickWith(VK_CONTROL, kMountains); // a disabled layer is not selected by a click either
    EXPECT_EQ(Selected(), "7 8 9 12 ");
}

TEST_F(LayersSelectionPageTest, ARestoredExpansionWithTheParentShutShowsNothingUnderIt)
{
    ASSERT_NE(tree, nullptr);
    user.Click(*tree, OnExpander(kDetails));
    user.Click(*tree, OnExpander(kForeground));
    EXPECT_EQ(Heights(kForeground, kBird), "+----");
    user.Click(*tree, OnExpander(kForeground));
    EXPECT_EQ(Heights(kForeground, kBird), "++++-") << "the inner group stays shut";

    user.Click(*tree, OnExpander(kDetails));
    user.Click(*tree, OnExpander(kForeground));
    user.Click(*gallery.GetPage()->GetDlgItem(IDC_LAYERS_SAVE_EXPANSION));
    user.Click(*tree, OnExpander(kForeground));
    EXPECT_EQ(Heights(kForeground, kBird), "+++++");
    TakeLog();
    user.Click(*gallery.GetPage()->GetDlgItem(IDC_LAYERS_RESTORE_EXPANSION));
    EXPECT_EQ(Heights(kForeground, kBird), "+----");
    EXPECT_TRUE(tree->IsNodeExpanded(kDetails));
    const std::vector<CString> log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), L"Restored the saved expansion");
}
} // namespace
