// The snippets of the trees' page, and the example editor's answer to a drop that the page points at, run as a palette
// would.
#include "containers/tree/TreeViewContainer.h"
#include "examples/editor/LayerDrop.h"
#include "tests/support/ControlTest.h"

#include <vector>

constexpr int IDC_LAYERS = 1001;
/// The page's icons; this palette has no pictures.
constexpr int IDB_GROUP = 0;
constexpr int IDB_LAYER = 0;

#include "snippets/trees-filling.inc"

namespace
{
class TreesPageTest : public CControlTest
{
protected:
    TreesPageTest()
    {
        parent.AddPlaceholder(IDC_LAYERS, CRect(10, 10, 310, 210));
        FillLayers(layers, parent);
    }

    /// The nodes as "text:level", with the left edge of each line's eye: "Foreground:0@4".
    std::vector<std::string> Nodes() const
    {
        std::vector<std::string> nodes;
        for (int node = 0; node < layers.GetLineCount(); ++node)
        {
            const SNodeInfo& info = *layers.GetNode(node);
            nodes.push_back(CString(info.strText).ToUtf8() + ":" + std::to_string(info.nLevel) + "@" +
                            std::to_string(layers.GetControl(node, kEye)->GetControlRect().left));
        }
        return nodes;
    }

    std::string At(int level) const { return "@" + std::to_string(2 + layers.IndentationFromLevel(level)); }

    CTreeViewContainer layers;
};

TEST_F(TreesPageTest, TheFilledPaletteHasItsNodesWithTheirEyesIndentedOnTheWindowsColour)
{
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"Foreground:0" + At(0), "Flowers:1" + At(1)}));
    const CRect client = layers.GetClientRect();
    EXPECT_EQ(PixelAt(layers, CPoint(client.CenterPoint().x, client.bottom - 2)), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(TreesPageTest, ADroppedNodeTakesTheLevelThatTheDropBarShowed)
{
    const struct
    {
        const char* name;
        int from, to;
        EDropArea area;
        std::vector<std::string> after;
    } drops[] = {
        // A top-level layer that the tree moved after the group, among the group's children, joins them.
        {"into the group",
         2,
         0,
         EDropArea::After,
         {"Foreground:0" + At(0), "Background:1" + At(1), "Flowers:1" + At(1)}},
        // A child that the tree moved below every line goes to the top level.
        {"below every line",
         2,
         -1,
         EDropArea::After,
         {"Foreground:0" + At(0), "Flowers:1" + At(1), "Background:0" + At(0)}},
    };
    for (const auto& drop : drops)
    {
        SCOPED_TRACE(drop.name);
        const bool child = drop.to < 0;
        // The line as the tree leaves it after the drop: moved with the level that it had.
        ASSERT_EQ(
            layers.InsertNode(3, L"Background", child ? 1 : 0, IDB_LAYER, child ? -1 : 1, SNodeInfo::kDefaultColour, 0),
            child ? 2 : 1);
        if (child)
            layers.GetControl(2, kEye)->SetControlRect(layers.GetControl(1, kEye)->GetControlRect());
        STreeReorderNotify reorder;
        reorder.pContainer = &layers;
        reorder.nFromMemento = 3;
        reorder.nFromNode = layers.LineFromMemento(3);
        reorder.nCount = 1;
        reorder.nToMemento = child ? kBelowEveryLine : 1;
        reorder.eArea = drop.area;
        FitLevelsToDrop(layers, reorder);
        EXPECT_EQ(Nodes(), drop.after);
        layers.DeleteLine(layers.LineFromMemento(3));
    }
}
} // namespace
