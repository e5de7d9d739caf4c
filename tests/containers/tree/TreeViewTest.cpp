/*
 * Drives a real tree window through its public calls, window messages and simulated input, and
 * checks line heights, selection, the log of notifications and sometimes the painted pixels. Most
 * tests create the container, add nodes from a short text, act, and compare strings; because
 * taking the messages empties the log, tests take them before a step they want to see alone.
 * Several tests destroy the tree, its window or a node from inside a notification, which the tree
 * must survive without touching what has gone. The rename tests start an edit that keeps running
 * in a nested message loop while the test types, clicks or destroys the tree.
 */
#include "tests/containers/tree/TreeTest.h"
#include "tests/support/UiaClient.h"

#include <algorithm>
#include <optional>

namespace
{
class TreeViewTest : public CTreeTest
{
};

TEST_F(TreeViewTest, NodesIndentTheirControlsAndBadInsertionsChangeNothing)
{
    CreateContainer();
    ASSERT_TRUE(tree->AddControl(1, 1, kFirst, kControlCustom2, 4, false)); // a factory never given
    AddNodes("A0 B1 C2");
    CRect rect;
    ASSERT_TRUE(tree->GetControlRect(2, 1, rect));
    // A control stands at its definition's left edge plus the indentation of the node's level. For
    // level 2 that is 2 * 16 + 15 = 47 pixels and the icon space.
    EXPECT_EQ(Probe(2, 1).GetControlRect().left, kFirst.left + tree->IndentationFromLevel(2));
    EXPECT_EQ(tree->IndentationFromLevel(2), 2 * 16 + 15 + tree->GetIconSpace());

    const struct
    {
        const char* name;
        int level, position, set;
    } refused[] = {
        {"a negative level", -1, -1, 0},    {"a level past 255", 256, -1, 0},
        {"a set below 0", 0, -1, -1},       {"a set past 9", 0, -1, 10},
        {"an empty set", 0, -1, 3},         {"a position past the end", 0, 4, 0},
        {"a position before -1", 0, -2, 0}, {"a set with a type that has no factory", 0, -1, 4},
    };
    // Each case has one bad argument and is otherwise valid. Lines and nodes are both counted
    // afterwards, since an insertion given up halfway could leave one without the other. With
    // three lines, position 4 is refused while 3, used below, appends.
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tree->InsertNode(7, L"X", c.level, 0, c.position, SNodeInfo::kDefaultColour, c.set), -1);
        EXPECT_EQ(tree->GetLineCount(), 3);
        EXPECT_EQ(tree->GetNodeCount(CTreeViewContainer::kAllNodes, 0), 3);
    }
    EXPECT_EQ(tree->InsertNode(7, L"X", 0, 0, 3, SNodeInfo::kDefaultColour, 0), 3); // the count appends
    EXPECT_EQ(tree->InsertNode(8, L"Y", 0, 0, 0, SNodeInfo::kDefaultColour, 0), 0);
    EXPECT_EQ(Heights(), "Y:20 A:20 B:20 C:20 X:20");
    EXPECT_EQ(tree->MementoFromLine(0), 8U);
}

TEST_F(TreeViewTest, WithoutSkinColoursATreeShowsItsTextOnTheSystemsWindowColour)
{
    // A text colour of the system's that is not black, which a colour that the system does not know would give.
    constexpr COLORREF kWindowText = RGB(0x20, 0x60, 0xA0);
    constexpr int kTextElement = COLOR_WINDOWTEXT;
    const COLORREF usualText = ::GetSysColor(kTextElement);
    ASSERT_TRUE(::SetSysColors(1, &kTextElement, &kWindowText));
    // The colour is changed for the whole desktop, so it is put back however the test ends, also
    // when an assertion returns early.
    const TScopeExit restore([&] { ::SetSysColors(1, &kTextElement, &usualText); });
    CreateContainer();
    AddNodes("A0 B1");
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const CRect client = tree->GetClientRect();
    EXPECT_EQ(PixelAt(*tree, CPoint(client.CenterPoint().x, client.bottom - 2)), window); // below the last line
    const std::vector<COLORREF> pixels = PixelsOf(*tree, tree->GetLineRect(0) & client);
    EXPECT_TRUE(std::ranges::count(pixels, window) > 0 && std::ranges::count(pixels, kWindowText) > 0)
        << "the node's text in the system's text colour, on the window's colour";
}

TEST_F(TreeViewTest, ExpandingShowsOnlyWhatEveryAncestorShows)
{
    CreateContainer();
    AddNodes("A0 B1 C2 D1 E0");
    EXPECT_EQ(tree->GetNodeCount(CTreeViewContainer::kNodeAndDescendants, 0), 4);
    EXPECT_EQ(tree->GetParentNode(2), 1);
    // B is shut before A, so that expanding A later has to show B and D but leave C at height 0.
    EXPECT_TRUE(tree->ContractNode(1, true));
    EXPECT_TRUE(tree->ContractNode(0, true));
    EXPECT_EQ(Heights(), "A:20 B:0 C:0 D:0 E:20");
    TakeMessages();
    EXPECT_TRUE(tree->ExpandNode(0, true));
    EXPECT_EQ(Heights(), "A:20 B:20 C:0 D:20 E:20");
    // The two updating entries enclose one block entry for each descendant, whose last number is
    // the line's new height. C is reported as well, with 0, because B is still shut.
    EXPECT_EQ(TakeMessages(), "updating(0) block(1,1,20) block(2,1,0) block(3,1,20) updating(1)");

    // Expanding under a collapsed ancestor keeps the flag but shows nothing.
    EXPECT_TRUE(tree->ContractNode(0, false));
    EXPECT_TRUE(tree->ExpandNode(1, true));
    EXPECT_TRUE(tree->IsNodeExpanded(1));
    EXPECT_EQ(Heights(), "A:20 B:0 C:0 D:0 E:20");
}

TEST_F(TreeViewTest, ATreeWhoseWindowGoesAsItsExpansionStartsIsUnlockedAndUnchanged)
{
    CreateContainer();
    for (const bool expand : {true, false})
    {
        SCOPED_TRACE(expand ? "expanding" : "contracting");
        // The first pass ends with the window destroyed but the object alive, so the second gives
        // the same object a new window.
        if (!tree->GetSafeHwnd())
        {
            parent.AddPlaceholder(kId, CRect(10, 10, 210, 110));
            ASSERT_TRUE(tree->Create(kId, &parent, /*imageTips=*/true));
        }
        AddNodes("A0 B1");
        if (expand)
        {
            ASSERT_TRUE(tree->ContractNode(0, false));
        }
        // The object lives on, as a dialog's member does when its dialog closes.
        onMessage = [&](const SNotification& n) {
            // An lParam of 0 marks the start of the update, before a line has changed height. The
            // window goes at that moment, and the tree has to give up the change and still release
            // its lock.
            if (n.message == WM_TREE_UPDATING && n.lParam == 0)
                tree->DestroyWindow();
        };
        EXPECT_TRUE(expand ? tree->ExpandNode(0, true) : tree->ContractNode(0, true));
        onMessage = nullptr;
        EXPECT_FALSE(tree->IsUpdateLocked());
        // The call answers true, yet the node keeps its former state: still shut after the attempt
        // to expand, still open after the attempt to contract.
        EXPECT_EQ(tree->IsNodeExpanded(0), !expand) << "the flag agrees with the lines";
        EXPECT_EQ(Heights(), expand ? "A:20 B:0" : "A:20 B:20");
        tree->DeleteAll();
    }
}

TEST_F(TreeViewTest, ASavedStateWithTheParentShutShowsNothingUnderIt)
{
    CreateContainer();
    AddNodes("A0 B1 C2 D1");
    EXPECT_TRUE(tree->ContractNode(1, false));
    // One byte for each node in line order: A shut, the other three open. B's flag becomes open
    // again although B itself stays hidden under A.
    SNodeExpansionState state{4, new BYTE[4]{0, 1, 1, 1}};
    EXPECT_TRUE(tree->SetNodeExpansionStates(&state));
    EXPECT_EQ(Heights(), "A:20 B:0 C:0 D:0");
    EXPECT_FALSE(tree->IsNodeExpanded(0));
    EXPECT_TRUE(tree->IsNodeExpanded(1));
    // The count has to equal the number of nodes, so 3 is refused for a tree of four.
    state.nCount = 3;
    EXPECT_FALSE(tree->SetNodeExpansionStates(&state));
    delete[] state.pStates;

    SNodeExpansionState* saved = nullptr;
    ASSERT_TRUE(tree->GetNodeExpansionStates(saved));
    EXPECT_EQ(saved->nCount, 4);
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once.
    EXPECT_EQ(std::string(saved->pStates, saved->pStates + 4), std::string("\0\1\1\1", 4));
    // The caller owns both the array and the struct that points to it, so the array goes first.
    delete[] saved->pStates;
    delete saved;
}

TEST_F(TreeViewTest, LevelsThatSkipTakeTheStateOfTheActualParent)
{
    CreateContainer();
    // B is at level 2 directly under A at level 0, and so is A's child. Shutting B hides C alone;
    // D at level 1 belongs to A and shows again when A is expanded.
    AddNodes("A0 B2 C3 D1");
    EXPECT_TRUE(tree->ContractNode(1, false));
    EXPECT_TRUE(tree->ContractNode(0, false));
    EXPECT_TRUE(tree->ExpandNode(0, false));
    EXPECT_EQ(Heights(), "A:20 B:20 C:0 D:20");
    // A first node below level 0 (after a move) ends the search for a parent: the new node starts expanded.
    EXPECT_TRUE(tree->MoveLine(1, 0));
    EXPECT_EQ(tree->AddNode(50, L"F", 3, 0, SNodeInfo::kDefaultColour, 0), 4);
    EXPECT_TRUE(tree->IsNodeExpanded(4));
}

TEST_F(TreeViewTest, WithCachingOffNodesFollowTheirLines)
{
    CreateContainer();
    tree->EnableCaching(false);
    AddNodes("A0 B0 C0 D0 E0");
    ASSERT_EQ(tree->InsertNode(7, L"X", 0, 0, 1, SNodeInfo::kDefaultColour, 0), 1);
    EXPECT_TRUE(tree->MoveLine(0, 4));
    EXPECT_EQ(Heights(), "X:20 B:20 C:20 A:20 D:20 E:20");
    EXPECT_TRUE(tree->DeleteLine(2));
    EXPECT_EQ(Heights(), "X:20 B:20 A:20 D:20 E:20");
    const std::uint64_t mementos[] = {7, 1001, 1000, 1003, 1004};
    // The mementos show that whole nodes travelled with their lines, not just their texts or
    // heights.
    for (int node = 0; node < tree->GetLineCount(); ++node)
        EXPECT_EQ(tree->MementoFromLine(node), mementos[node]) << node;
    tree->EnableCaching(true);
    EXPECT_EQ(Heights(), "X:20 B:20 A:20 D:20 E:20");
    EXPECT_EQ(tree->GetLineRect(4).top, 4 * kLineHeight);
}

TEST_F(TreeViewTest, PlacementsAndAdjustmentsOutOfRangeAreHeldToTheDefinitions)
{
    CreateContainer();
    AddNodes("A0 B1 C0");
    const int firstProbe = Probe(1, 1).GetControlRect().left - 1;
    const int clientRight = tree->GetClientRect().right;
    const struct
    {
        // Placement 99 gives the edge of the client area and -4 the pixel before the first
        // control, the same as placement 0. Adjustments of -5 and 40 move neither edge.
        int placement, adjustment, rightEdge;
    } cases[] = {{99, 0, clientRight}, {-4, 0, firstProbe}, {99, -5, clientRight}, {0, 40, firstProbe}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.placement) + " " + std::to_string(c.adjustment));
        tree->SetNodePlacement(c.placement, 0);
        tree->SetTextSlotAdjustment(c.adjustment);
        tree->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW); // the definitions are read while painting
        EXPECT_EQ(tree->GetNodeRightEdge(tree->GetLine(1)), c.rightEdge);
    }
}

TEST_F(TreeViewTest, UpdatesRefuseBadLevelsAndSetsAndMoveOnlyTheControlsALineHas)
{
    CreateContainer();
    // These give set 1 three definitions, while the nodes added below use set 0 and its two
    // probes. The two sets must differ in size for the shift further down to mean anything.
    ASSERT_TRUE(container->AddControl(1, 3, {110, 2, 130, 18}, kControlCustom1, 1, false));
    ASSERT_TRUE(container->AddControl(1, 4, {140, 2, 160, 18}, kControlCustom1, 1, false));
    ASSERT_TRUE(container->AddControl(1, 5, {170, 2, 190, 18}, kControlCustom1, 1, false));
    AddNodes("A0 B1");
    const int left = Probe(1, 1).GetControlRect().left;
    constexpr unsigned short kLevel = 8, kShift = 32, kText = 1;
    EXPECT_FALSE(tree->UpdateNode(1, kLevel, 0, L"", -1, 0, 0, 0));
    EXPECT_FALSE(tree->UpdateNode(1, kLevel, 0, L"", 256, 0, 0, 0));
    EXPECT_FALSE(tree->UpdateNode(1, kShift, 0, L"", 1, 0, 0, 10));
    // The text bit is valid here and the set is not. The text must still be B afterwards, so
    // everything has to be checked before anything is changed.
    EXPECT_FALSE(tree->UpdateNode(1, kText | kShift, 0, L"Z", 1, 0, 0, -1));
    EXPECT_EQ(tree->GetNode(1)->nLevel, 1);
    EXPECT_EQ(tree->GetNode(1)->strText, L"B");
    EXPECT_FALSE(tree->UpdateNode(2, kText, 0, L"Z", 0, 0, 0, 0));

    // Set 1 has three definitions; the line has two controls, and only they move.
    EXPECT_TRUE(tree->UpdateNode(1, kShift, 0, L"", 0, 0, 0, 1));
    // The shift is added to where the control stands now; it is not a new position counted from
    // the definition.
    EXPECT_EQ(Probe(1, 1).GetControlRect().left, left + tree->IndentationFromLevel(0));
    // Without bit 8 or 32 the set is not looked at.
    EXPECT_TRUE(tree->UpdateNode(1, kText, 0, L"Z", 0, 0, 0, 99));
    EXPECT_EQ(tree->GetNode(1)->strText, L"Z");
    EXPECT_TRUE(tree->UpdateNode(1, kLevel, 0, L"", 3, 0, 0, 0));
    // Level 3 directly under level 0 is allowed, and the parent is the nearest earlier node of a
    // lower level. The expander then starts at 3 * 16 + 3 = 51.
    EXPECT_EQ(tree->GetParentNode(1), 0);
    EXPECT_EQ(tree->GetNode(1)->rcExpander.left, 3 * 16 + 3);
}

TEST_F(TreeViewTest, UnknownNodesAnswerFalseAndChangeNothing)
{
    CreateContainer();
    AddNodes("A0");
    // With a single node, 1 is the first index past the end; -1 and 99 lie further out on either
    // side.
    for (int node : {-1, 1, 99})
    {
        SCOPED_TRACE(node);
        EXPECT_FALSE(tree->IsEnabled(node));
        tree->EnableNode(node, false);
        EXPECT_FALSE(tree->IsNodeExpanded(node));
        EXPECT_FALSE(tree->ExpandNode(node, true));
        EXPECT_FALSE(tree->ContractNode(node, true));
        EXPECT_FALSE(tree->DeleteLine(node));
        EXPECT_FALSE(tree->SetNodeToolTip(node, L"tip", false));
        EXPECT_EQ(tree->GetNode(node), nullptr);
        EXPECT_EQ(tree->GetNodeCount(CTreeViewContainer::kNodeAndDescendants, node), -1);
        tree->SetNodeDisplayFlags(node, 1);
    }
    EXPECT_FALSE(tree->IsNodeExpandedByMemento(4242));
    EXPECT_FALSE(tree->UpdateNodeTextByMemento(4242, L"x", 0));
    EXPECT_EQ(tree->SetNodePlacement(1, 10), -1);
    EXPECT_EQ(tree->SetNodePlacement(1, 0), 0);
    // The calls above tried to disable nodes that do not exist, and the one real node must not
    // have been hit instead.
    EXPECT_TRUE(tree->IsEnabled(0));
}

TEST_F(TreeViewTest, DeletingANodeTakesItsDescendants)
{
    CreateContainer();
    AddNodes("A0 B1 C2 D1 E0");
    EXPECT_TRUE(tree->DeleteLine(1));
    EXPECT_EQ(Heights(), "A:20 D:20 E:20");
    EXPECT_EQ(tree->GetNodeCount(CTreeViewContainer::kNodeAndDescendants, 0), 2);
    // Each line of set 0 holds two probes, so the three lines left account for six; those of B and
    // C were destroyed with their lines.
    EXPECT_EQ(CProbeControl::live, 6);
    tree->DeleteAll();
    EXPECT_EQ(tree->GetLineCount(), 0);
    EXPECT_EQ(tree->GetNode(0), nullptr);
}

TEST_F(TreeViewTest, ClicksSelectAfterTheVetoAndReportTheirCodes)
{
    CreateContainer();
    AddNodes("A0 B0 C0");
    user.Click(*tree, OnText(1));
    EXPECT_EQ(Selected(), "B");
    // The release clears the selection and selects again.
    EXPECT_EQ(TakeMessages(),
              "select?(1) change(1,-1,1) click(1,-1,4) select?(1) change(1,-1,1) change(1,-1,1) click(1,-1,6)");
    // A refused selection leaves B selected and sends no change entry. The clicks are still
    // reported, with 4 for the press and 6 for the release, and each of them asks again.
    vetoAnswer = 1;
    user.Click(*tree, OnText(2));
    EXPECT_EQ(Selected(), "B");
    EXPECT_EQ(TakeMessages(), "select?(2) click(2,-1,4) select?(2) click(2,-1,6)");
}

TEST_F(TreeViewTest, AnOwnerOrAControlMayDeleteTheTreeWhenTheButtonComesUp)
{
    for (const bool onProbe : {false, true})
    {
        SCOPED_TRACE(onProbe ? "on a control" : "on a node");
        // The previous pass destroyed the tree, so this one needs a new object and a new owner for
        // it.
        if (!container)
        {
            tree = new CTreeViewContainer(/*multiSelect=*/true);
            container.reset(tree);
        }
        CreateContainer();
        AddNodes("A0 B0");
        if (onProbe)
            Probe(1, 1).onLButtonUp = [&] { container.reset(); };
        else
            onMessage = [&](const SNotification& n) {
                if (n.message == WM_CONTAINER_CLICK && n.lParam == ContainerClick::kLeftUp)
                    container.reset();
            };
        user.MoveTo(*tree, onProbe ? Probe(1, 1).GetControlRect().CenterPoint() + CSize(0, kLineHeight) : OnText(1));
        user.Press();
        user.Release();
        EXPECT_FALSE(container);
        onMessage = nullptr;
    }
}

TEST_F(TreeViewTest, TheOwnerMayDestroyTheTreeInItsAnswerToTheWheelOrToAContextMenuClick)
{
    const struct
    {
        const char* name;
        UINT destroysOn;
        LPARAM code; // of a click; -1 for any answer to the message
        bool rightClickOnProbe;
    } cases[] = {
        {"a wheel step", WM_CONTAINER_VSCROLL, -1, false},
        {"the select query of a right press", WM_TREE_SELECT_QUERY, -1, false},
        {"the selection of a right press", WM_CONTAINER_CHANGE, -1, false},
        {"a right click, answered with a menu", WM_CONTAINER_CLICK, ContainerClick::kRightUp, false},
        {"a right press on a control", WM_CONTAINER_CLICK, ContainerClick::kRightDown, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tree = new CTreeViewContainer(/*multiSelect=*/true);
        container.reset(tree);
        CreateContainer();
        AddNodes("A0 B1 C1 D0 E0 F0 G0 H0 I0");
        // The wheel case needs a scroll to be reported, which takes more lines than fit and scroll
        // bars that are up to date.
        tree->UpdateScrollBars();
        int answers = 0, heardAfter = 0;
        onMessage = [&](const SNotification& n) {
            if (!container)
                ++heardAfter; // from a tree that went on after its destruction
            else if (n.message == c.destroysOn && (c.code == -1 || n.lParam == c.code))
            {
                ++answers;
                container.reset();
            }
        };
        if (c.destroysOn == WM_CONTAINER_VSCROLL)
        {
            // A wheel message carries screen coordinates, unlike the button messages. The high
            // word of wParam is the distance, here two notches towards the user.
            CPoint point = OnText(1);
            tree->ClientToScreen(&point);
            tree->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)),
                              MAKELPARAM(point.x, point.y));
        }
        else
            user.Click(*tree,
                       c.rightClickOnProbe ? Probe(1, 1).GetControlRect().CenterPoint() + CSize(0, kLineHeight)
                                           : OnText(1),
                       EButton::Right);
        onMessage = nullptr;
        // Exactly one answer shows that the expected message came and destroyed the tree; a case
        // whose message never arrives would otherwise pass unnoticed.
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(heardAfter, 0);
        EXPECT_EQ(container, nullptr);
        EXPECT_EQ(CProbeControl::live, 0);
    }
}

TEST_F(TreeViewTest, AShiftRangeEndsAtTheLastNodeAfterDeletions)
{
    CreateContainer();
    AddNodes("A0 B0 C0 D0 E0");
    user.Click(*tree, OnText(4)); // the anchor
    for (int node = 4; node >= 2; --node)
        ASSERT_TRUE(tree->DeleteLine(node));
    TakeMessages();
    tree->SendMessage(WM_LBUTTONDOWN, MK_SHIFT | MK_LBUTTON, MAKELPARAM(OnText(0).x, OnText(0).y));
    tree->SendMessage(WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(OnText(0).x, OnText(0).y));
    EXPECT_EQ(Selected(), "AB");
    const std::string heard = TakeMessages();
    EXPECT_NE(heard.find("click(0,-1,4)"), std::string::npos) << heard;
    EXPECT_NE(heard.find("click(1,-1,4)"), std::string::npos) << heard;
    EXPECT_EQ(heard.find("click(2,"), std::string::npos) << heard;
}

TEST_F(TreeViewTest, TheOwnerMayDestroyTheTreeOrDeleteTheClickedNodeInItsAnswerToAModifiedClick)
{
    const struct
    {
        const char* name;
        UINT keys;
        bool destroys; // or deletes the clicked node
        bool screenReader;
    } cases[] = {
        {"a Shift-click clearing the selection, the clicked node deleted", MK_SHIFT, false, false},
        {"a Ctrl-click selecting for a screen reader, the tree destroyed", MK_CONTROL, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tree = new CTreeViewContainer(/*multiSelect=*/true);
        container.reset(tree);
        CreateContainer();
        AddNodes("A0 B0 C0");
        // A is selected beforehand so that the modified click has a selection to change and a
        // change entry is sent while the click is still being handled.
        ASSERT_TRUE(tree->SelectNode(0, true, false));
        std::optional<CUiaClient> client;
        if (c.screenReader)
        {
            ASSERT_NE(client.emplace().ElementOf(*tree), nullptr);
        }
        const CPoint point = OnText(2);
        TakeMessages();
        int answers = 0;
        onMessage = [&](const SNotification& n) {
            // Only the first change acts. Later ones must not delete another node or destroy the
            // tree a second time.
            if (n.message != WM_CONTAINER_CHANGE || answers > 0)
                return;
            ++answers;
            if (c.destroys)
                container.reset();
            else
                ASSERT_TRUE(tree->DeleteLine(2));
        };
        tree->SendMessage(WM_LBUTTONDOWN, c.keys | MK_LBUTTON, MAKELPARAM(point.x, point.y));
        onMessage = nullptr;
        EXPECT_EQ(answers, 1);
        // The tree pointer is dangling in this case, so the checks below are only for the case
        // that deleted a node.
        if (c.destroys)
        {
            EXPECT_EQ(container, nullptr);
            EXPECT_EQ(CProbeControl::live, 0);
            continue;
        }
        EXPECT_EQ(tree->GetLineCount(), 2);
        // The one entry is A losing its selection. A query, change or click for node 2 would mean
        // that the range went on with an index that is no longer there.
        EXPECT_EQ(TakeMessages(), "change(0,-1,0)") << "no range to a node that went";
        EXPECT_EQ(Selected(), "");
    }
}

TEST_F(TreeViewTest, TheExpanderTogglesAnEnabledNodeWithChildren)
{
    CreateContainer();
    AddNodes("A0 B1 C0");
    // The box is taken once and stays right for all the clicks, because A remains the first line.
    const CRect box = tree->GetNode(0)->rcExpander;
    user.Click(*tree, box.CenterPoint());
    EXPECT_EQ(Heights(), "A:20 B:0 C:20");
    tree->EnableNode(0, false);
    user.Click(*tree, box.CenterPoint());
    EXPECT_EQ(Heights(), "A:20 B:0 C:20");
    CPoint onC = box.CenterPoint();
    // B has height 0 by now, so C has moved up and its line starts 20 pixels below A's.
    onC.y += 20;
    user.Click(*tree, onC); // no children
    EXPECT_EQ(Heights(), "A:20 B:0 C:20");
}

class TreeEditTest : public CTreeTest
{
protected:
    bool Edit(int node, CString& text)
    {
        bool result = false;
        user.Start([&] { result = tree->EditNodeText(node, text); });
        return result;
    }
    /// Two nodes, A and B, and "New" typed into B's rename box.
    void TypeNewIntoB()
    {
        CreateContainer();
        AddNodes("A0 B0");
        // The call is still running when this function returns, and it writes its results when the
        // edit ends. They are therefore members and not locals.
        user.Start([this] { renamed = tree->EditNodeText(1, typed); });
        user.Type(L"New");
    }

    CString typed;
    bool renamed = false;
};

TEST_F(TreeEditTest, EnterCommitsAndEscapeCancels)
{
    CreateContainer();
    AddNodes("A0 B0");
    CString text;
    bool result = false;
    // Control comes back here while the edit is open, and result is written only once Enter or
    // Escape has closed it.
    user.Start([&] { result = tree->EditNodeText(1, text); });
    ASSERT_TRUE(tree->IsEditing());
    user.Type(L"Renamed{Enter}");
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_TRUE(result);
    EXPECT_EQ(text, L"Renamed");
    EXPECT_EQ(tree->GetNode(1)->strText, L"Renamed");

    user.Start([&] { result = tree->EditNodeText(0, text); });
    user.Type(L"Other{Esc}");
    EXPECT_FALSE(result);
    // The caller receives what was typed even on a cancel; the return value alone tells that the
    // node kept its text.
    EXPECT_EQ(text, L"Other");
    EXPECT_EQ(tree->GetNode(0)->strText, L"A");
    EXPECT_EQ(tree->GetDlgItem(CTreeViewContainer::kEditId), nullptr);
}

TEST_F(TreeEditTest, NodesAddedMidEditThatBringTheBarKeepTheEdit)
{
    TypeNewIntoB();
    AddNodes("C0 D0 E0 F0 G0 H0");
    // Without this the test could pass with no scroll bar at all. Eight lines of 20 pixels make
    // 160, more than the window shows.
    ASSERT_TRUE(tree->HasVScroll());
    EXPECT_TRUE(tree->IsEditing()) << "the tree was not resized";
    user.Type(L"{Enter}");
    EXPECT_TRUE(renamed);
    EXPECT_EQ(tree->GetNode(1)->strText, L"New");
}

TEST_F(TreeEditTest, AnOwnerThatDeletesTheNodeMidEditRenamesNothing)
{
    TypeNewIntoB();
    tree->DeleteLine(1); // without AbortTextEdit
    user.Type(L"{Enter}");
    EXPECT_TRUE(renamed);
    EXPECT_EQ(Heights(), "A:20");
    EXPECT_EQ(tree->GetNode(0)->strText, L"A");
}

TEST_F(TreeEditTest, QuittingOrDestroyingTheTreeEndsTheEdit)
{
    CreateContainer();
    AddNodes("A0 B0");
    CString text;
    // Starts as true, so that a false below shows that the call has returned and set it.
    bool result = true;
    user.Start([&] { result = tree->EditNodeText(0, text); });
    user.Type(L"New");
    ::PostQuitMessage(3);
    // The quit message is taken out by the edit's own loop, which has to end the edit and post the
    // message again with the same code for the loop outside.
    ASSERT_TRUE(user.WaitUntil([&] { return !tree->IsEditing(); }));
    EXPECT_FALSE(result);
    EXPECT_EQ(tree->GetNode(0)->strText, L"A");
    EXPECT_EQ(user.TakeQuit(), 3); // posted again

    result = true;
    user.Start([&] { result = tree->EditNodeText(1, text); });
    ASSERT_TRUE(tree->IsEditing());
    container.reset();
    // The tree is gone, so the wait watches the nested loop and not tree->IsEditing().
    ASSERT_TRUE(user.WaitUntil([&] { return !user.IsInNestedLoop(); }));
    EXPECT_FALSE(result);
}

TEST_F(TreeEditTest, ATreeWhoseWindowIsDestroyedMidEditCanEditAgainOnceCreatedAgain)
{
    CreateContainer();
    AddNodes("A0 B0");
    CString text;
    bool result = true;
    user.Start([&] { result = tree->EditNodeText(0, text); });
    ASSERT_TRUE(tree->IsEditing());
    tree->DestroyWindow(); // the object lives on, as a dialog's member does when its dialog closes
    ASSERT_TRUE(user.WaitUntil([&] { return !user.IsInNestedLoop(); }));
    EXPECT_FALSE(result);
    EXPECT_FALSE(tree->IsEditing());

    parent.AddPlaceholder(kId, CRect(10, 10, 210, 110));
    ASSERT_TRUE(tree->Create(kId, &parent, /*imageTips=*/true));
    user.Start([&] { result = tree->EditNodeText(1, text); });
    ASSERT_TRUE(tree->IsEditing());
    user.Type(L"New{Enter}");
    ASSERT_TRUE(user.WaitUntil([&] { return !tree->IsEditing(); }));
    EXPECT_TRUE(result);
    EXPECT_EQ(tree->GetNode(1)->strText, L"New");
}

TEST_F(TreeEditTest, HiddenOrUnknownNodesAreNotEdited)
{
    CreateContainer();
    AddNodes("A0 B1");
    // B now has height 0 and offers no place for a rename box. Index 5 and memento 4242 belong to
    // no node.
    EXPECT_TRUE(tree->ContractNode(0, false));
    CString text;
    EXPECT_FALSE(tree->EditNodeText(1, text));
    EXPECT_FALSE(tree->EditNodeText(5, text));
    EXPECT_FALSE(tree->EditNodeTextByMemento(4242, text));
}
} // namespace

namespace
{
TEST_F(TreeViewTest, FillingUnderTheLockRepaintsOnlyAtItsEnd)
{
    CreateContainer();
    // Repaints left over from the creation have to be done first, or the check under the lock
    // would find them and fail.
    user.Settle();
    tree->EnableUpdating(false);
    AddNodes("A0 B1 C1 D0");
    CRect pending;
    EXPECT_FALSE(::GetUpdateRect(*tree, &pending, FALSE)) << pending;
    tree->EnableUpdating(true);
    EXPECT_TRUE(::GetUpdateRect(*tree, &pending, FALSE));
}
} // namespace

namespace
{
TEST_F(TreeViewTest, MeasuringATextKeepsTheRepaintsThatWait)
{
    CreateContainer();
    tree->EnableEllipsis(false);
    user.Settle();
    // The repaint is requested before the lock, so an update region is already waiting when the
    // new node's text is measured.
    tree->Invalidate();
    tree->EnableUpdating(false);
    AddNodes("A0");
    CRect pending;
    EXPECT_TRUE(::GetUpdateRect(*tree, &pending, FALSE)); // a paint context would have validated the window
    EXPECT_GT(tree->GetNode(0)->nTextWidth, 5);
    tree->EnableUpdating(true);
}

TEST_F(TreeViewTest, TheControlsTipsStandWhereTheIndentedControlsAre)
{
    CreateContainer();
    AddNodes("A0 B2");
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = *tree;
    tool.uId = (1 + 1) * 100 + 0; // line 1, the first probe
    ASSERT_TRUE(tree->GetToolTipCtrl().SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.rect.left, kFirst.left + tree->IndentationFromLevel(2));
    tool.uId = (1 + 1) * 100 + CTreeViewContainer::kNodeTipPosition;
    EXPECT_TRUE(tree->GetToolTipCtrl().SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
}

TEST_F(TreeViewTest, EachLinesItemIsNamedForItsNode)
{
    CreateContainer();
    AddNodes("A0 B1");
    CString text;
    tree->UiaGetItemText(1, text);
    EXPECT_EQ(text, L"B");
    // A line that does not exist gets the class name in place of a node's text.
    tree->UiaGetItemText(7, text);
    EXPECT_EQ(text, L"CTreeViewContainer");
}
} // namespace

namespace
{
TEST_F(TreeViewTest, AWideNodesImageTipHasOneLinesRoomForAnyCaption)
{
    CreateContainer();
    CRowIterator image;
    image.CreateRGB(40, 30);
    const auto tipHeight = [&](const CString& caption) {
        tree->DisplayDibTipW(caption, image);
        const HWND tip = ::FindWindowW(nullptr, L"Preview");
        CRect place;
        ::GetWindowRect(tip, &place);
        EXPECT_TRUE(::IsWindowVisible(tip));
        return place.Height();
    };
    // The height must not depend on the caption: an empty one gets the same room as a line of
    // text.
    EXPECT_EQ(tipHeight(L""), tipHeight(L"Layer"));
}

TEST_F(TreeViewTest, SideRulesStartAtTheLinesTopRow)
{
    CreateContainer();
    tree->SetLineStyle(kLineSideRules);
    AddNodes("A0 B0 C0");
    const COLORREF rule = tree->GetColor(COLOR_BTNSHADOW);
    for (const int thumbnailSize : {0, 12})
    {
        tree->SetThumbnailSize(thumbnailSize);
        // Paints at once, so that the pixels read below belong to this thumbnail size and not to
        // the one before.
        tree->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const CClientDC dc(tree);
        const CRect line = tree->GetLineRect(1);
        int left = 0;
        while (left < line.right && dc.GetPixel(left, line.top + 5) != rule)
            ++left;
        ASSERT_LT(left, line.right) << thumbnailSize;
        // A line paints from the row above its rectangle; the rules start there, the frame of style 2 a row lower.
        EXPECT_EQ(dc.GetPixel(left, line.top - 1), rule) << thumbnailSize;
    }
}

TEST_F(TreeViewTest, RepaintingAThousandTimesHoldsNoMoreGdiObjects)
{
    CreateContainer();
    tree->m_bShowConnectors = true;
    tree->SetThumbnailSize(12);
    const CRowIterator image = [] {
        CRowIterator made;
        made.CreateRGB(12, 12);
        return made;
    }();
    thumbnail = &image;
    AddNodes("A0 B1 C2 D1 E0");
    tree->SetCurrentNode(1, /*notify=*/false); // its thumbnail makes the drag cursor at every painting
    tree->SetNodeDisplayFlags(2, SNodeInfo::kItalic | SNodeInfo::kBold);
    user.Settle();
    // RDW_UPDATENOW makes every round a painting of its own; plain invalidations would merge into
    // a single one.
    for (int paint = 0; paint < 1000; ++paint)
        tree->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Shows that the paintings did go through the making of the drag cursor.
    EXPECT_NE(tree->GetDragCursor(), nullptr);
    // The supervisor fails a test that ends with more GDI objects each time it runs.
}
} // namespace

namespace
{
class TreeEditCommitTest : public CTreeTest
{
};

TEST_F(TreeEditCommitTest, AClickOnAnotherNodeOrTheWheelCommits)
{
    CreateContainer();
    AddNodes("A0 B0 C0");
    CString text;
    bool result = false;
    user.Start([&] { result = tree->EditNodeText(0, text); });
    user.Type(L"First");
    // The press has two effects: it commits the open edit of A and then selects B like a press
    // without an edit.
    user.Click(*tree, OnText(1));
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_TRUE(result);
    EXPECT_EQ(tree->GetNode(0)->strText, L"First");
    EXPECT_EQ(Selected(), "B"); // the press was handled as usual

    user.Start([&] { result = tree->EditNodeText(2, text); });
    user.Type(L"Third");
    user.MoveTo(*tree, OnText(1));
    user.Wheel(-WHEEL_DELTA);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_TRUE(result);
    EXPECT_EQ(tree->GetNode(2)->strText, L"Third");
}
} // namespace

namespace
{
TEST_F(TreeViewTest, CollapsingAtTheEndKeepsTheLastLineAtTheBottom)
{
    CreateContainer(CRect(10, 10, 210, 110)); // five lines show
    AddNodes("A0 B0 C0 D0 E0 F0 G1 H1 I1 J1");
    tree->UpdateScrollBars();
    ASSERT_TRUE(tree->SetFirstVisibleLine(9));
    const int before = tree->GetVPosition();
    ASSERT_GT(before, 0);
    // Ten lines take 200 pixels. With G to J hidden six remain, 120 pixels for a window of 100, so
    // at most one line can be scrolled off and the old position has to shrink.
    EXPECT_TRUE(tree->ContractNode(5, true));
    tree->UpdateScrollBars();
    EXPECT_LT(tree->GetVPosition(), before);
    EXPECT_EQ(tree->GetLastVisibleLine(), 5); // the others are hidden under F
    EXPECT_LE(tree->GetLineRect(5).bottom, tree->GetClientRect().bottom);
    EXPECT_EQ(tree->NodeFromPoint(OnText(5), nullptr), 5); // what is drawn is what is hit
}
} // namespace
