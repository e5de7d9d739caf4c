// What a person tries first on the layers palette.
#include "tests/gallery/LayersPage.h"
#include "containers/hosted/HostedButton.h"
#include "containers/hosted/HostedDropList.h"
#include "containers/hosted/HostedLayerGroupButton.h"
#include "containers/hosted/HostedSlider.h"
#include "tests/support/UiaClient.h"

#include <algorithm>

namespace
{
// Works the layers tree with clicks, keys and drags and checks its nodes, the controls hosted in
// them and the page's log. A node number is a line index and not an identity: after a drop or a
// deletion it stands for whichever node has moved there, and many checks rest on that. Points come
// from the tree's present layout, so they are worked out just before use. The tests stop at once
// when the fixture has found no tree, since the helpers use it unchecked.
constexpr int kEyeId = 1;
constexpr int kBlendId = 2;
constexpr int kOpacityId = 3;
constexpr int kGroupId = 4;

class LayersPageTest : public CLayersPageFixture
{
protected:
    CPoint Middle(int node, int id) const
    {
        return tree->GetDrawnControlRect(tree->GetControl(node, id)).CenterPoint();
    }

    CPoint OnExpander(int node) const
    {
        // The expander's rectangle does not take account of horizontal scrolling, so the scroll
        // position is subtracted; the line's rectangle supplies the height as it is.
        return {tree->GetNode(node)->rcExpander.CenterPoint().x - tree->GetHPosition(),
                tree->GetLineRect(node).CenterPoint().y};
    }

    /// Presses on the node and moves in two steps to the point, so that the drag loop sees a move.
    void PressAndMove(int node, CPoint to)
    {
        // The button is still down on return: the caller has to release it, and may move on or
        // press Escape before.
        user.MoveTo(*tree, OnText(node));
        user.Press();
        user.MoveTo(*tree, OnText(node) + CSize(0, 8));
        user.MoveTo(*tree, to);
    }

    /// The line of the node of that name; -1 when there is none.
    int LineNamed(const wchar_t* name) const
    {
        // The first match wins, so a name has to be unique for the result to mean one layer. Lines
        // hidden in a closed group are searched too.
        for (int line = 0; line < tree->GetLineCount(); ++line)
        {
            if (tree->GetNode(line)->strText == name)
                return line;
        }
        return -1;
    }

    /// The largest window of this thread, other than the gallery, that a user can see; empty without one.
    static CRect ShownTip()
    {
        CRect largest;
        const auto look = [](HWND window, LPARAM found) -> BOOL {
            CRect rect;
            ::GetWindowRect(window, rect);
            auto& best = *reinterpret_cast<CRect*>(found);
            // Only the height decides: a text tip 200 wide and 20 high loses to a thumbnail 64 by
            // 64. With no other visible window the rectangle stays empty, with height 0.
            if (::IsWindowVisible(window) && window != AfxGetMainWnd()->m_hWnd && rect.Height() > best.Height())
                best = rect;
            return TRUE;
        };
        ::EnumThreadWindows(::GetCurrentThreadId(), look, reinterpret_cast<LPARAM>(&largest));
        return largest;
    }
};

TEST_F(LayersPageTest, EyeBlendModeOpacityAndGroupReportTheirNodeAndValue)
{
    ASSERT_NE(tree, nullptr);
    TakeLog();
    // A cast to a reference throws when the control is of another class, which fails the test here
    // instead of further on.
    auto& eye = dynamic_cast<CHostedBitmapButton&>(*tree->GetControl(kTitleNode, kEyeId));
    user.Click(*tree, Middle(kTitleNode, kEyeId));
    EXPECT_EQ(eye.GetValue(), kButtonOff);
    std::vector<CString> log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), CString::Formatted(L"Title (memento 1), eye: changed to %d", kButtonOff));

    // The drop list's menu, picked with the keys: the first Down lights its first entry.
    auto& blend = dynamic_cast<CHostedDropList&>(*tree->GetControl(kTitleNode, kBlendId));
    user.Click(*tree, Middle(kTitleNode, kBlendId));
    user.Type(L"{Down}{Down}{Enter}");
    user.Settle();
    // The second Down goes on to entry 1, and Enter takes it.
    EXPECT_EQ(blend.GetCurSel(), 1);
    log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), L"Title (memento 1), blend mode: changed to 1");

    auto& opacity = dynamic_cast<CHostedSlider&>(*tree->GetControl(kTitleNode, kOpacityId));
    const CRect track = tree->GetDrawnControlRect(&opacity);
    // The middle of the track stands for about 50; the tolerance takes up the rounding from pixels
    // to values, and the log is then searched for the value really reached.
    user.Drag(*tree, CPoint(track.right - 4, track.CenterPoint().y), CPoint(track.CenterPoint()));
    EXPECT_NEAR(opacity.GetValue(), 50, 3);
    // The release follows the last change as a click.
    log = TakeLog();
    EXPECT_NE(
        std::ranges::find(log, CString::Formatted(L"Title (memento 1), opacity: changed to %d", opacity.GetValue())),
        log.end());

    // Left for the next group, right for the one before.
    auto& group = dynamic_cast<CHostedLayerGroupButton&>(*tree->GetControl(kForegroundNode, kGroupId));
    // The starting group is remembered instead of assumed, as only the step away and the step back
    // matter.
    const int first = group.GetGroup();
    user.Click(*tree, Middle(kForegroundNode, kGroupId));
    EXPECT_NE(group.GetGroup(), first);
    user.Click(*tree, Middle(kForegroundNode, kGroupId), EButton::Right);
    EXPECT_EQ(group.GetGroup(), first);
    log = TakeLog();
    // Both clicks have to report, and the last line has to carry the group that the right click
    // restored.
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log.back(), CString::Formatted(L"Foreground (memento 2), group: changed to %d", first));
}
TEST_F(LayersPageTest, AnInnerGroupStaysShutUnderItsReopenedParent)
{
    ASSERT_NE(tree, nullptr);
    user.Click(*tree, OnExpander(kDetailsNode));
    // A hidden line keeps its index and only loses its height, so the node numbers stay good while
    // groups are closed.
    EXPECT_EQ(tree->GetLineHeight(kBirdNode), 0);
    // One point serves for both clicks: closing the group hides lines below it and leaves its own
    // line where it is.
    const CPoint parent = OnExpander(kForegroundNode);
    user.Click(*tree, parent);
    EXPECT_EQ(tree->GetLineHeight(kFlowersNode), 0);
    EXPECT_EQ(tree->GetLineHeight(kDetailsNode), 0);
    user.Click(*tree, parent);
    EXPECT_GT(tree->GetLineHeight(kFlowersNode), 0);
    EXPECT_GT(tree->GetLineHeight(kDetailsNode), 0);
    // Reopening shows the direct children again, but Bird belongs to Details, which was closed by
    // itself beforehand.
    EXPECT_EQ(tree->GetLineHeight(kBirdNode), 0);
    EXPECT_FALSE(tree->IsNodeExpanded(kDetailsNode));
}

TEST_F(LayersPageTest, ADoubleClickRenamesAndTheMenuDeletes)
{
    ASSERT_NE(tree, nullptr);
    TakeLog();
    user.DoubleClick(*tree, OnText(kTitleNode));
    ASSERT_TRUE(tree->IsEditing());
    // The name is selected first so that the typing replaces it whole, whatever the editor selects
    // when it opens.
    user.Type(L"{Ctrl+A}Sun{Enter}");
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(tree->GetNode(kTitleNode)->strText, L"Sun");
    std::vector<CString> log = TakeLog();
    EXPECT_NE(std::ranges::find(log, CString(L"Renamed to Sun")), log.end());

    user.DoubleClick(*tree, OnText(kTitleNode));
    ASSERT_TRUE(tree->IsEditing());
    user.Type(L"{Ctrl+A}Moon{Esc}");
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(tree->GetNode(kTitleNode)->strText, L"Sun");

    // A click elsewhere and the wheel commit too.
    user.DoubleClick(*tree, OnText(kTitleNode));
    user.Type(L"{Ctrl+A}Star");
    // This click does double duty: it ends the edit and lands on another node.
    user.Click(*tree, OnText(kFlowersNode));
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(tree->GetNode(kTitleNode)->strText, L"Star");
    user.DoubleClick(*tree, OnText(kTitleNode));
    user.Type(L"{Ctrl+A}Sun");
    user.Wheel(-WHEEL_DELTA);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(tree->GetNode(kTitleNode)->strText, L"Sun");
    // The wheel went on to scroll the lines; back to the top.
    user.Wheel(WHEEL_DELTA);
    ASSERT_EQ(tree->GetVPosition(), 0);

    // The host's menu on a node's eye deletes the node; the mouse works on afterwards.
    const int count = tree->GetLineCount();
    user.Click(*tree, Middle(kTitleNode, kEyeId), EButton::Right);
    user.Type(L"d");
    user.Settle();
    EXPECT_EQ(tree->GetLineCount(), count - 1);
    // Every line has moved up by one, so index 0 now means Foreground.
    EXPECT_EQ(tree->GetNode(kTitleNode)->strText, L"Foreground");
    // The control is fetched anew, because the earlier one belonged to the deleted node.
    auto& eye = dynamic_cast<CHostedBitmapButton&>(*tree->GetControl(kTitleNode, kEyeId));
    user.Click(*tree, Middle(kTitleNode, kEyeId));
    EXPECT_EQ(eye.GetValue(), kButtonOff);
}
TEST_F(LayersPageTest, AGroupMovesWithItsChildrenEscapeDropsNothingAndTheBinDeletes)
{
    ASSERT_NE(tree, nullptr);
    PressAndMove(kLakeNode, OnText(0) - CSize(0, 4));
    EXPECT_TRUE(tree->IsDragging());
    user.Release();
    EXPECT_EQ(tree->GetNode(0)->strText, L"Lake");
    EXPECT_EQ(tree->GetNode(1)->strText, L"Reflection");
    EXPECT_EQ(tree->GetNode(2)->strText, L"Water");
    EXPECT_EQ(tree->GetNode(3)->strText, L"Title");

    PressAndMove(3, OnText(8));
    ASSERT_TRUE(tree->IsDragging());
    user.Type(L"{Esc}");
    // The button is still down after Escape; neither these moves nor the release may take the drag
    // up again.
    user.MoveTo(*tree, OnText(9));
    user.MoveTo(*tree, OnText(10));
    user.Release();
    EXPECT_EQ(tree->GetNode(3)->strText, L"Title") << "nothing moved";
    EXPECT_FALSE(tree->IsDragging());

    const int count = tree->GetLineCount();
    CWnd& bin = Item(IDC_LAYERS_BIN);
    // The drag is started inside the tree first and only then taken out to the bin.
    PressAndMove(3, OnText(5));
    user.MoveTo(bin);
    user.Release();
    user.Settle();
    EXPECT_EQ(tree->GetLineCount(), count - 1);
    EXPECT_EQ(tree->GetNode(3)->strText, L"Foreground") << "the dragged node went";
}
TEST_F(LayersPageTest, ADroppedLayerTakesTheLevelWhereItsDropBarShowedIt)
{
    ASSERT_NE(tree, nullptr);
    // One after the other, on the tree as the drops before left it. Before a line is above its middle, after it
    // below; after a group whose children follow is among them.
    const struct
    {
        const wchar_t* dragged;
        const wchar_t* onto;
        int below;
        int level;
        // Null for a layer at the top level, where GetParentNode gives a negative index.
        const wchar_t* parent;
        const wchar_t* peer;
    } cases[] = {
        {L"Title", L"Flowers", -4, 1, L"Foreground", L"Flowers"},
        {L"Bird", L"Mountains", -4, 0, nullptr, L"Mountains"},
        {L"Background", L"Lake", 3, 1, L"Lake", L"Reflection"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.dragged).ToUtf8());
        // Lines are looked up by name in each round, since the drop before has shifted them. Bird
        // at 4 above the middle of Mountains leaves its group for level 0; Background at 3 below
        // the middle of Lake goes among Lake's children, at level 1.
        PressAndMove(LineNamed(c.dragged), OnText(LineNamed(c.onto)) + CSize(0, c.below));
        ASSERT_TRUE(tree->IsDragging());
        user.Release();
        user.Settle();
        const int line = LineNamed(c.dragged);
        ASSERT_GE(line, 0);
        EXPECT_EQ(tree->GetNode(line)->nLevel, c.level);
        const int parent = tree->GetParentNode(line);
        EXPECT_EQ(parent < 0 ? CString() : tree->GetNode(parent)->strText, CString(c.parent ? c.parent : L""));
        // Its text and controls line up with those of a layer beside it.
        const int peer = LineNamed(c.peer);
        // The level alone is not enough: the indent of the text and of the controls has to be laid
        // out again as well.
        EXPECT_EQ(tree->GetNode(line)->rcText.left, tree->GetNode(peer)->rcText.left);
        EXPECT_EQ(tree->GetControl(line, kBlendId)->GetControlRect().left,
                  tree->GetControl(peer, kBlendId)->GetControlRect().left);
    }
}

TEST_F(LayersPageTest, AButtonShowsItsTextTipAndANodeItsThumbnail)
{
    ASSERT_NE(tree, nullptr);
    user.MoveTo(*tree, Middle(kTitleNode, kEyeId) + CSize(-2, 0));
    // A second move within the same button, as a pointer that comes to rest makes.
    user.MoveTo(*tree, Middle(kTitleNode, kEyeId));
    // A tip comes up after a delay, so the test waits for one instead of looking once.
    ASSERT_TRUE(user.WaitUntil([] { return !ShownTip().IsRectEmpty(); }));
    EXPECT_LT(ShownTip().Height(), 40) << "the eye's text, not the node's thumbnail";

    user.MoveTo(*tree, OnText(kFlowersNode));
    user.MoveTo(*tree, OnText(kFlowersNode) + CSize(2, 0));
    // Waiting for any tip would not do, as the eye's lower one may still be up; 64 pixels tell the
    // thumbnail from it.
    ASSERT_TRUE(user.WaitUntil([] { return ShownTip().Height() >= 64; })) << "a thumbnail shows";
}
TEST_F(LayersPageTest, TwoFilesDraggedFromTheListBecomeTwoNodes)
{
    ASSERT_NE(tree, nullptr);
    CWnd& files = Item(IDC_LAYERS_FILES);
    CRect item;
    // The rectangle is in the list's own client coordinates, as the moves over the list need.
    files.SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    const int count = tree->GetLineCount();
    TakeLog();
    user.MoveTo(files, item.CenterPoint());
    user.Press();
    // Far enough from the press to pass the system's usual drag distance.
    user.MoveTo(files, item.CenterPoint() + CSize(12, 12));
    user.MoveTo(*tree, OnText(kForegroundNode) - CSize(0, 4));
    user.MoveTo(*tree, OnText(kForegroundNode) - CSize(0, 5));
    EXPECT_TRUE(tree->IsDragging()) << "the drop bar shows";
    EXPECT_EQ(tree->GetDropInfo().nNode, kForegroundNode);
    user.Release();
    user.Settle();
    EXPECT_EQ(tree->GetLineCount(), count + 2);
    EXPECT_EQ(tree->GetNode(1)->strText, L"Harbour");
    EXPECT_EQ(tree->GetNode(2)->strText, L"Meadow");
    const std::vector<CString> log = TakeLog();
    EXPECT_NE(std::ranges::find(log, CString(L"2 files dropped")), log.end());
    EXPECT_FALSE(tree->IsDragging());
}
TEST_F(LayersPageTest, AGroupDraggedToTheBottomEdgeScrollsTheTreeAndMovesWithItsChildren)
{
    ASSERT_NE(tree, nullptr);
    // The tree has to start at the top, or the wait below could pass without any scrolling by the
    // drag.
    ASSERT_EQ(tree->GetVPosition(), 0);
    const CRect client = tree->GetClientRect();
    // The last row of pixels inside the window, close enough to the edge to make the tree scroll.
    PressAndMove(kLakeNode, CPoint(OnText(kLakeNode).x, client.bottom - 1));
    ASSERT_TRUE(tree->IsDragging());
    ASSERT_TRUE(user.WaitUntil([&] { return tree->GetVPosition() > 0; })) << "the tree scrolls by itself";
    // Back into the lines, so that the drop lands after the last one that shows.
    user.MoveTo(*tree, CPoint(OnText(kLakeNode).x, client.bottom - 12));
    user.Release();
    user.Settle();
    EXPECT_EQ(tree->GetNode(kLakeNode)->strText, L"Mountains") << "the group left its place";
    const int moved = [&] {
        for (int line = 0; line < tree->GetLineCount(); ++line)
            if (tree->GetNode(line)->strText == L"Lake")
                return line;
        return -1;
    }();
    // This catches both failures: -1 when Lake is lost, and 7 or less when it has not moved down.
    ASSERT_GT(moved, kLakeNode);
    EXPECT_EQ(tree->GetNode(moved + 1)->strText, L"Reflection");
    EXPECT_EQ(tree->GetNode(moved + 2)->strText, L"Water");
}
TEST_F(LayersPageTest, DroppedTextAddsNoNodeAndLeavesNoDropBar)
{
    ASSERT_NE(tree, nullptr);
    CListBox& files = *Find<CListBox>(IDC_LAYERS_FILES);
    // The text entry is the last in the list; the check of its wording stops the test if the list
    // is ever arranged differently.
    const int caption = files.GetCount() - 1;
    ASSERT_TRUE(files.GetText(caption).Find(L"Caption") == 0);
    CRect item;
    files.SendMessage(LB_GETITEMRECT, caption, reinterpret_cast<LPARAM>(&item));
    const int count = tree->GetLineCount();
    TakeLog();
    user.MoveTo(files, item.CenterPoint());
    user.Press();
    // Upwards this time, because the list may end just below its last item.
    user.MoveTo(files, item.CenterPoint() + CSize(12, -12));
    user.MoveTo(*tree, OnText(kForegroundNode) - CSize(0, 4));
    user.MoveTo(*tree, OnText(kForegroundNode) - CSize(0, 5));
    user.Release();
    user.Settle();
    EXPECT_EQ(tree->GetLineCount(), count);
    EXPECT_FALSE(tree->IsDragging()) << "no drop bar is left";
    const std::vector<CString> log = TakeLog();
    EXPECT_NE(std::ranges::find(log, CString(L"Something other than files was dropped")), log.end());

    // Nodes still drag afterwards.
    PressAndMove(kLakeNode, OnText(0) - CSize(0, 4));
    // A refused drop must not leave the tree in a state where its own drags no longer start.
    EXPECT_TRUE(tree->IsDragging());
    user.Release();
    EXPECT_EQ(tree->GetNode(0)->strText, L"Lake");
}
TEST_F(LayersPageTest, AScreenReaderSeesEveryLayerByName)
{
    ASSERT_NE(tree, nullptr);
    CUiaClient client;
    ASSERT_NE(client.ElementOf(*tree), nullptr);
    ASSERT_TRUE(tree->UiaRecreateItemListEx());
    // The counts have to agree before the loop, which uses the line number as the index of the
    // accessible item. Lines in closed groups would count too.
    ASSERT_EQ(tree->UiaGetCount(), tree->GetLineCount());
    for (int line = 0; line < tree->GetLineCount(); ++line)
        EXPECT_EQ(CString(tree->UiaGetItemAt(line)->UiaGetNameW()), tree->GetNode(line)->strText);
}
} // namespace
