/*
 * Tests how a scroll container builds, finds, moves and deletes its lines, and what it refuses.
 * Tests that need further control sets define them before they add lines, because definitions
 * close with the first line. The tests share the fixture's container, a log of owner messages that
 * TakeMessages empties as it reads, and a count of live probe controls. Factories that return null
 * or throw play the controls that cannot be made. Expected positions follow from lines that start
 * out 20 high.
 */
#include "tests/containers/ContainerTest.h"

#include <new>

namespace
{
using ScrollContainerLinesTest = CContainerTest;

// Fails by returning null. Once it is given for a kind, a line that needs that kind is refused as
// a whole instead of being added with a control short.
CHostedControl* MakeNothing(CScrollContainer*, CRect&)
{
    return nullptr;
}

// Fails by throwing. The container has to catch the exception itself, since the callers here
// expect a plain -1 or false.
CHostedControl* RunOutOfMemory(CScrollContainer*, CRect&)
{
    throw std::bad_alloc();
}

/// A derived view that logs where the container refreshes its table from.
class CRefreshLog : public CScrollContainer
{
public:
    void UpdateCachedData(int from) override
    {
        // Each entry ends in a space, so the expected string ends in one too.
        refreshes += std::to_string(from) + " ";
        CScrollContainer::UpdateCachedData(from);
    }
    std::string refreshes;
};

TEST_F(ScrollContainerLinesTest, TabsAndDefinitionsAreRefusedOutsideTheirLimits)
{
    parent.AddPlaceholder(kId, CRect(10, 10, 210, 110));
    ASSERT_TRUE(container->Create(kId, &parent, true));
    // Tabs are added in sequence: 2 is refused while there is no tab 1, and accepted right after
    // it.
    EXPECT_FALSE(container->AddTab(2));
    EXPECT_TRUE(container->AddTab(1));
    EXPECT_TRUE(container->AddTab(2));
    EXPECT_FALSE(container->RemoveTab(2));
    EXPECT_FALSE(container->AddControl(3, 1, kFirst, kControlCustom1, 0, false)) << "a tab above the count";
    EXPECT_FALSE(container->AddControl(1, 1, kFirst, kControlCustom1, 10, false)) << "set 10";
    EXPECT_FALSE(container->AddControl(1, 1, kFirst, kControlCustom1, -1, false));
    // Fills set 3 with the ids 0 to 15. The next call differs only in its id, so it is refused
    // because the set is full.
    for (int i = 0; i < kMaxControlsPerSet; ++i)
        EXPECT_TRUE(container->AddControl(1, i, kFirst, kControlCustom1, 3, false));
    EXPECT_FALSE(container->AddControl(1, 16, kFirst, kControlCustom1, 3, false)) << "a 17th definition";
    EXPECT_FALSE(container->RemoveControl(3, 1));
    EXPECT_FALSE(container->ShowTab(3));
    EXPECT_TRUE(container->ShowTab(2));
}

TEST_F(ScrollContainerLinesTest, DefinitionsCloseWithTheFirstLineAndOpenAgainWhenAllAreGone)
{
    CreateContainer();
    AddLines(1);
    // The same call succeeds after DeleteAll, so the line that is present is the only ground for
    // refusing it.
    EXPECT_FALSE(container->AddControl(1, 3, kFirst, kControlCustom1, 1, false));
    container->DeleteAll();
    EXPECT_TRUE(container->AddControl(1, 3, kFirst, kControlCustom1, 1, false));
}

TEST_F(ScrollContainerLinesTest, AnInsertionThatCannotMakeEveryControlChangesNothing)
{
    CreateContainer();
    std::vector<CProbeControl*> destroyed;
    ASSERT_TRUE(container->AddControl(1, 5, kFirst, kControlCustom1, 1, false));
    ASSERT_TRUE(container->AddControl(1, 6, kSecond, kControlUnused, 1, false)); // a kind without a class
    ASSERT_TRUE(container->AddControl(1, 7, kFirst, kControlCustom2, 2, false)); // a factory never given
    container->DefineControl(MakeNothing, kControlCustom3);
    ASSERT_TRUE(container->AddControl(1, 8, kFirst, kControlCustom3, 3, false)); // a factory that fails
    AddLines(3);
    // Sets 1 to 4 fail because a control cannot be made or none is defined, and sets 10 and -1 lie
    // outside the table. Positions 5 and -2 fail although set 0 is usable. Only the last row
    // inserts a line.
    const struct
    {
        int pos;
        int set;
        int result;
    } cases[] = {
        {-1, 1, -1},  {-1, 2, -1}, {-1, 3, -1}, {-1, 4, -1} /* no definitions */,  {-1, 10, -1},
        {-1, -1, -1}, {5, 0, -1},  {-2, 0, -1}, {3, 0, 3} /* the count appends */,
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pos << " " << c.set);
        EXPECT_EQ(container->InsertLine(77, c.pos, c.set), c.result);
    }
    // Three lines from AddLines and the one appended by the last case: the refused insertions left
    // none behind.
    EXPECT_EQ(container->GetLineCount(), 4);
    EXPECT_EQ(container->LineFromMemento(77), 3);
}

TEST_F(ScrollContainerLinesTest, TheFirstControlsOfAFailedInsertionAreDeleted)
{
    CreateContainer();
    ASSERT_TRUE(container->AddControl(1, 5, kFirst, kControlCustom1, 1, false));
    ASSERT_TRUE(container->AddControl(1, 6, kSecond, kControlUnused, 1, false));
    // Definition 5 can be made and comes before 6, which cannot. The probe already made for 5 has
    // to be deleted again, or the live count would stay at 1.
    EXPECT_EQ(container->AddLine(5, 1), -1);
    EXPECT_EQ(container->GetLineCount(), 0);
    EXPECT_EQ(CProbeControl::live, 0);
}

TEST_F(ScrollContainerLinesTest, RunningOutOfMemoryFailsTheInsertionOrSetChangeAndLeaksNoControl)
{
    CreateContainer();
    container->DefineControl(RunOutOfMemory, kControlCustom2);
    ASSERT_TRUE(container->AddControl(1, 5, kFirst, kControlCustom1, 1, false));
    ASSERT_TRUE(container->AddControl(1, 6, kSecond, kControlCustom2, 1, false));
    AddLines(1);
    EXPECT_EQ(container->AddLine(5, 1), -1);
    EXPECT_EQ(container->GetLineCount(), 1);
    EXPECT_FALSE(container->ChangeControlSet(0, 1));
    EXPECT_NE(container->GetControl(0, 1), nullptr);
    EXPECT_EQ(CProbeControl::live, 2);
}

TEST_F(ScrollContainerLinesTest, InsertionsAndDeletionsRefreshTheTableThroughTheDerivedView)
{
    auto view = std::make_unique<CRefreshLog>();
    // Moving the unique_ptr leaves the object where it is, so this reference stays good for as
    // long as the container is not replaced.
    CRefreshLog& log = *view;
    container = std::move(view);
    CreateContainer();
    AddLines(3);
    ASSERT_EQ(container->InsertLine(9, 1, 0), 1);
    ASSERT_TRUE(container->DeleteLine(3));
    ASSERT_TRUE(container->DeleteLine(0));
    EXPECT_EQ(log.refreshes, "0 1 2 1 2 0 ");
    EXPECT_EQ(container->SumLineHeights(2), 2 * kLineHeight);
}

TEST_F(ScrollContainerLinesTest, ChangingASetIsRefusedOutsideTheTablesAndForControlsThatCannotBeMade)
{
    CreateContainer();
    ASSERT_TRUE(container->AddControl(1, 5, kFirst, kControlCustom2, 1, false)); // no factory
    ASSERT_TRUE(container->AddControl(1, 6, kSecond, kControlCustom1, 2, false));
    AddLines(2);
    CHostedControl* before = container->GetControl(1, 1);
    EXPECT_FALSE(container->ChangeControlSet(1, 10));
    EXPECT_FALSE(container->ChangeControlSet(1, -1));
    // The first definition of set 1 has no factory, so the change is refused and the line keeps
    // the very same control object.
    EXPECT_FALSE(container->ChangeControlSet(1, 1));
    EXPECT_FALSE(container->ChangeControlSet(2, 2));
    EXPECT_EQ(container->GetControl(1, 1), before);
    EXPECT_TRUE(container->ChangeControlSet(1, 2));
    // Set 2 defines only id 6, so id 1 is no longer found in this line.
    EXPECT_EQ(container->GetControl(1, 1), nullptr);
    ASSERT_NE(container->GetControl(1, 6), nullptr);
    int line = -1, id = -1;
    EXPECT_TRUE(container->IDFromControl(container->GetControl(1, 6), line, id));
    EXPECT_EQ(line, 1);
    EXPECT_EQ(id, 6);

    EXPECT_FALSE(container->ChangeControlRect(1, CRect(0, 0, 5, 5), 10));
    EXPECT_FALSE(container->ChangeControlRect(1, CRect(0, 0, 5, 5), -1));
    EXPECT_FALSE(container->SetContainsControl(10, 1));
    EXPECT_FALSE(container->SetContainsControl(-1, 1));
    EXPECT_TRUE(container->SetContainsControl(0, 2));
    EXPECT_TRUE(container->ChangeControlRect(2, CRect(1, 2, 30, 12), 0));
    EXPECT_EQ(container->GetControl(0, 2)->GetControlRect(), CRect(1, 2, 30, 12));
}

TEST_F(ScrollContainerLinesTest, MovesLinesBeforeTheLineAtTheTargetIndex)
{
    CreateContainer();
    // The target counts in the order before the move. Moving 0 to 2 puts 1000 before 1002, and a
    // target of 3, the line count, moves it to the end. Moving a line to itself succeeds and
    // changes nothing, while a source of 3 or a target of 4 is refused.
    const struct
    {
        int from, to;
        bool result;
        const char* order;
    } cases[] = {
        {0, 3, true, "1001 1002 1000"}, {0, 2, true, "1001 1000 1002"},  {2, 0, true, "1002 1000 1001"},
        {1, 1, true, "1000 1001 1002"}, {3, 0, false, "1000 1001 1002"}, {0, 4, false, "1000 1001 1002"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        container->DeleteAll();
        AddLines(3);
        container->SetLineHeight(0, 30, false);
        EXPECT_EQ(container->MoveLine(c.from, c.to), c.result);
        std::string order;
        for (int i = 0; i < 3; ++i)
            order += (i ? " " : "") + std::to_string(container->MementoFromLine(i));
        EXPECT_EQ(order, c.order);
        // One line of 30 and two of 20 make 70 in whatever order they stand, so the line takes its
        // height along.
        EXPECT_EQ(container->SumLineHeights(3), 70);
    }
}

TEST_F(ScrollContainerLinesTest, LinesFollowTheirIndexesWhileCachingIsOff)
{
    CreateContainer();
    AddLines(3);
    container->EnableCaching(false);
    // The order goes from 1000 1001 1002 to 1000 9 1001 1002, then with the move to 1002 1000 9
    // 1001, and the deletion of index 2 takes out 9.
    ASSERT_EQ(container->InsertLine(9, 1, 0), 1);
    EXPECT_EQ(container->GetLine(1)->nMemento, 9u);
    ASSERT_TRUE(container->MoveLine(3, 0));
    EXPECT_EQ(container->GetLine(0)->nMemento, 1002u);
    ASSERT_TRUE(container->DeleteLine(2));
    // Deleting by index deletes that line, and the table hands out no freed one.
    EXPECT_EQ(container->GetLine(2)->nMemento, 1001u);
    EXPECT_EQ(container->GetLineCount(), 3);
    container->EnableCaching(true);
    EXPECT_EQ(container->SumLineHeights(3), 60);
}

TEST_F(ScrollContainerLinesTest, ABlockThatRunsPastTheEndKeepsTheTableInStep)
{
    CreateContainer();
    AddLines(4);
    EXPECT_FALSE(container->SetLineBlockHeight(2, 5, 30, /*notify=*/true));
    EXPECT_EQ(container->GetLineHeight(3), 30);
    EXPECT_EQ(container->SumLineHeights(4), 100);
    EXPECT_EQ(container->GetLineStart(&Probe(3, 1)).y, 70);
    EXPECT_EQ(TakeMessages(), "");

    EXPECT_TRUE(container->SetLineBlockHeight(0, 2, 10, true));
    EXPECT_EQ(TakeMessages(), "block(0,2,10)");
    // Setting a height that the block already has succeeds but tells the owner nothing.
    EXPECT_TRUE(container->SetLineBlockHeight(0, 2, 10, true));
    EXPECT_EQ(TakeMessages(), "");
    EXPECT_TRUE(container->SetLineHeight(1, 10, true));
    EXPECT_TRUE(container->SetLineHeight(1, 25, true));
    EXPECT_EQ(container->SumLineHeights(2), 35);
}

TEST_F(ScrollContainerLinesTest, AnAppendedLineStartsWhereTheLastOneEnds)
{
    CreateContainer();
    AddLines(2);
    container->SetLineHeight(1, 33, false);
    AddLines(1);
    EXPECT_EQ(container->SumLineHeights(2), 53);
    EXPECT_EQ(container->SumLineHeights(1), 20);
    EXPECT_EQ(container->GetLineRect(2).top, 53);
}

TEST_F(ScrollContainerLinesTest, DeletingAllGivesBackTheMouseThatAControlHeld)
{
    CreateContainer();
    AddLines(2);
    container->SetCapture(&Probe(1, 2));
    ASSERT_TRUE(container->HasCapture());
    // The capture has to be released along with the control, or the container would keep pointing
    // at a deleted one.
    container->DeleteAll();
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(container->GetCaptureControl(), nullptr);
    // With no line left, a sum over one line is out of range and gives -1. It works again once a
    // line is added.
    EXPECT_EQ(container->SumLineHeights(1), -1);
    EXPECT_FALSE(container->SetFirstVisibleLine(1));
    EXPECT_FALSE(container->CenterLine(1));
    AddLines(1);
    EXPECT_EQ(container->SumLineHeights(1), 20);
}

TEST_F(ScrollContainerLinesTest, SelectsLinesAndTellsTheOwner)
{
    CreateContainer();
    AddLines(6);
    TakeMessages();
    for (int line : {0, 2, 3, 4, 5})
        EXPECT_TRUE(container->SelectNode(line, true, false));
    EXPECT_TRUE(container->SelectNode(2, true, true)) << "unchanged";
    int out[2] = {};
    // The result is the number of selected lines, not of those written: the array has room for 2
    // of the 5.
    EXPECT_EQ(container->GetSelectedNodes(out, 2), 5);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(container->GetCurrentNode(), 0);
    EXPECT_TRUE(container->SelectNode(3, false, true));
    EXPECT_EQ(TakeMessages(), "change(3,-1,3)");
    EXPECT_FALSE(container->SelectNode(6, true, true));
    // An index of -1 clears the selection, with one message for each line that was still selected.
    EXPECT_TRUE(container->SetCurrentNode(-1, true));
    EXPECT_EQ(TakeMessages(), "change(0,-1,0) change(2,-1,2) change(4,-1,4) change(5,-1,5)");
    EXPECT_EQ(container->GetSelectedNodeCount(), 0);
    EXPECT_TRUE(container->SelectNode(1, true, false));
    // The index is refused, but the selection is cleared all the same.
    EXPECT_FALSE(container->SetCurrentNode(6, true));
    EXPECT_EQ(container->GetSelectedNodeCount(), 0);
    EXPECT_TRUE(container->SetCurrentNode(4, false));
    EXPECT_EQ(container->GetCurrentNode(), 4);
}

TEST_F(ScrollContainerLinesTest, LooksUpControlsAndMementos)
{
    CreateContainer();
    AddLines(3);
    EXPECT_EQ(container->LineFromMemento(1001), 1);
    EXPECT_EQ(container->LineFromMemento(5), -1);
    // An index past the end gives a value with all bits set, so a line should not use that as its
    // memento.
    EXPECT_EQ(container->MementoFromLine(3), ~std::uint64_t{0});
    EXPECT_EQ(container->GetControl(3, 1), nullptr);
    EXPECT_EQ(container->GetControl(0, 9), nullptr);
    // This control names the container as its own but belongs to no line, so every lookup has to
    // miss it. The line variable starts at 0 to show that the failed lookup writes -1.
    CProbeControl stranger(container.get(), const_cast<CRect&>(kFirst));
    int line = 0, id = 0;
    EXPECT_FALSE(container->IDFromControl(&stranger, line, id));
    EXPECT_EQ(line, -1);
    EXPECT_EQ(container->GetLineStart(&stranger), CPoint(-1, -1));
    CRect rect;
    EXPECT_TRUE(container->GetControlRect(2, 2, rect));
    EXPECT_EQ(rect, CRect(60, 42, 100, 58));
    ASSERT_TRUE(container->ChangeControlRect(2, CRect(), 0));
    EXPECT_FALSE(container->GetControlRect(2, 2, rect)) << "an empty rectangle";
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_TRUE(container->DeleteByMemento(1001));
    EXPECT_FALSE(container->DeleteByMemento(1001));
    EXPECT_EQ(container->GetIconSpace(), 18);
}
} // namespace

namespace
{
TEST_F(ScrollContainerLinesTest, BeforeATabIsShownNoControlIsDrawnHitOrGivenATip)
{
    parent.AddPlaceholder(kId, CRect(10, 10, 210, 110));
    ASSERT_TRUE(container->Create(kId, &parent, true));
    container->SetDefaultLineHeight(kLineHeight);
    container->DefineControl([](CScrollContainer* c, CRect& r) -> CHostedControl* { return new CProbeControl(c, r); },
                             kControlCustom1);
    ASSERT_TRUE(container->AddTab(1));
    ASSERT_TRUE(container->AddControl(1, 1, kFirst, kControlCustom1, 0, false));
    ASSERT_EQ(container->AddLine(1, 0), 0);
    // The control exists already, as the line was added, but its tab is not shown. Hit testing,
    // tips and drawing all have to skip it until ShowTab.
    EXPECT_EQ(container->ControlFromPoint(CPoint(20, 10), false), nullptr);
    EXPECT_EQ(container->GetToolTipCtrl().GetToolCount(), 0);
    EXPECT_NE(PixelAt(*container, CPoint(20, 10)), Probe(0, 1).colour);
    ASSERT_TRUE(container->ShowTab(1));
    EXPECT_EQ(container->ControlFromPoint(CPoint(20, 10), false), &Probe(0, 1));
    EXPECT_EQ(container->GetToolTipCtrl().GetToolCount(), 1);
    EXPECT_EQ(PixelAt(*container, CPoint(20, 10)), Probe(0, 1).colour);
}
} // namespace
