/*
 * Drags nodes with simulated mouse input and files through direct calls to the tree's IDropTarget,
 * then compares the drop position, the order of the nodes and the messages the owner received.
 * dropAnswer and targetAnswer set what the owner replies while a drag runs. TakeMessages empties
 * the log as it returns it; a call whose result is unused discards what earlier steps wrote. A
 * node drag runs while the button is held, so its tests end with a release even after the drag was
 * cancelled.
 */
#include "containers/tree/HistoryContainer.h"
#include "containers/tree/TreeViewContainerEx.h"
#include "framework/RegKey.h"
#include "gallery/host/SampleDataObject.h"
#include "host/LayerToolBar.h"
#include "tests/containers/tree/TreeTest.h"
#include "xui/Colours.h"
#include "xui/ScrollBar.h"

#include <shlobj.h>

namespace
{
/// Answers of the drop query: allowed, and the tree moves the lines itself.
const LRESULT kAllowAndMove = MAKELONG(1, 1);

class TreeDragTest : public CTreeTest
{
protected:
    /// Presses on one node and moves in two steps to the point, so that the drag loop sees a move.
    void PressAndMove(int node, CPoint to)
    {
        user.MoveTo(*tree, OnText(node));
        user.Press();
        user.MoveTo(*tree, OnText(node) + CSize(0, 8));
        user.MoveTo(*tree, to);
    }
};

TEST_F(TreeDragTest, DroppingAGroupMovesItWithItsChildren)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B1 C1 D0 E0");
    dropAnswer = kAllowAndMove;
    PressAndMove(0, Above(4));
    EXPECT_TRUE(tree->IsDragging());
    EXPECT_EQ(tree->GetDropInfo().nNode, 4);
    EXPECT_EQ(tree->GetDropInfo().nSourceNode, 0);
    TakeMessages();
    user.Release();
    EXPECT_FALSE(tree->IsDragging());
    EXPECT_EQ(Heights(), "D:20 A:20 B:20 C:20 E:20");
    EXPECT_EQ(Selected(), "A");
    // Source 0, three nodes (A with B and C), target 4.
    EXPECT_NE(TakeMessages().find("reorder(0,3,4,0)"), std::string::npos);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(TreeDragTest, AGroupDroppedHigherUpKeepsItsOrder)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B0 C0 D1 E1");
    dropAnswer = kAllowAndMove;
    PressAndMove(2, Above(1));
    ASSERT_EQ(tree->GetDropInfo().nNode, 1);
    TakeMessages();
    user.Release();
    // C takes D and E along from below. Moving them one by one to the same index would give E, D,
    // C, so the order is checked as well as the place.
    EXPECT_EQ(Heights(), "A:20 C:20 D:20 E:20 B:20");
    EXPECT_EQ(Selected(), "C");
    EXPECT_NE(TakeMessages().find("reorder(2,3,1,0)"), std::string::npos);
}

TEST_F(TreeDragTest, BelowTheLastLineADropGoesAfterTheLastNodeButNotBesideTheText)
{
    CreateContainer(CRect(10, 10, 210, 150)); // three lines fill 60 of the 140 rows
    AddNodes("A0 B0 C0");
    dropAnswer = kAllowAndMove;
    PressAndMove(0, Above(1));
    ASSERT_EQ(tree->GetDropInfo().nNode, 1);
    // Over the probe right of the text there is no drop position: the last one stays.
    user.MoveTo(*tree, Probe(0, 1).GetControlRect().CenterPoint() - CSize(0, 4)); // a probe's place is the line's
    EXPECT_EQ(tree->GetDropInfo().nNode, 1);
    // y = 100 is below the lines, which end at 3 * 20 = 60, but still in the column of the text.
    user.MoveTo(*tree, CPoint(OnText(0).x, 100));
    // Node 3 does not exist: an index equal to the count, with Before, means the end of the list.
    EXPECT_EQ(tree->GetDropInfo().nNode, 3);
    EXPECT_EQ(tree->GetDropInfo().eArea, EDropArea::Before);
    user.Release();
    EXPECT_EQ(Heights(), "B:20 C:20 A:20");
}

TEST_F(TreeDragTest, EscapeEndsTheDragAndTheHeldButtonStartsNoOther)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B0 C0 D0");
    dropAnswer = kAllowAndMove;
    PressAndMove(0, Above(3));
    ASSERT_TRUE(tree->IsDragging());
    user.Type(L"{Esc}");
    EXPECT_FALSE(tree->IsDragging());
    EXPECT_EQ(tree->GetDropInfo().nNode, -1);
    user.MoveTo(*tree, Above(2)); // still held
    user.MoveTo(*tree, Above(1));
    EXPECT_FALSE(tree->IsDragging());
    user.Release();
    EXPECT_EQ(Heights(), "A:20 B:20 C:20 D:20");
    EXPECT_EQ(TakeMessages().find("reorder"), std::string::npos);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(TreeDragTest, AReleaseOnTheToolBarOrAnotherWindowTellsTheOwner)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B0");
    CLayerToolBar bin;
    // A static would let the pointer through to the dialog.
    ASSERT_TRUE(bin.Create(WC_BUTTON, L"Bin", WS_CHILD | WS_VISIBLE, CRect(300, 10, 340, 50), &parent, 7));
    tree->SetToolbarPtr(&bin);
    // The centre of the button, (320, 30) in the dialog, goes through screen coordinates into the
    // tree's, because PressAndMove takes tree coordinates. The point lies outside the tree, so the
    // drag depends on the mouse capture to follow it.
    const CPoint onBin = [&] {
        CPoint point(320, 30);
        parent.ClientToScreen(&point);
        tree->ScreenToClient(&point);
        return point;
    }();
    PressAndMove(0, onBin);
    TakeMessages();
    user.Release();
    EXPECT_EQ(TakeMessages(), "on-target");

    targetAnswer = 1;
    PressAndMove(1, CPoint(onBin.x, onBin.y + 60)); // the dialog itself
    EXPECT_NE(TakeMessages().find("target(move)"), std::string::npos);
    user.Release();
    EXPECT_NE(TakeMessages().find("target(drop)"), std::string::npos);
    EXPECT_EQ(Heights(), "A:20 B:20");
    // The button is a local object and is gone when the test returns, before the tree, so the tree
    // must let go of the pointer first.
    tree->SetToolbarPtr(nullptr);
}

TEST_F(TreeDragTest, QuittingDuringADragEndsIt)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B0 C0");
    PressAndMove(0, Above(2));
    ASSERT_TRUE(tree->IsDragging());
    ::PostQuitMessage(5);
    // The quit message is picked up by the drag's own loop. That loop must end and pass the
    // message on, or the program would go on running; the exit code 5 shows that it arrived.
    ASSERT_TRUE(user.WaitUntil([&] { return !tree->IsDragging(); }));
    EXPECT_EQ(user.TakeQuit(), 5);
    EXPECT_EQ(::GetCapture(), nullptr);
    user.Release();
}

TEST_F(TreeDragTest, ATreeWhoseWindowIsDestroyedMidDragCanDragAgainOnceCreatedAgain)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B0 C0");
    dropAnswer = kAllowAndMove;
    PressAndMove(0, Above(2));
    ASSERT_TRUE(tree->IsDragging());
    tree->DestroyWindow(); // the object lives on, as a dialog's member does when its dialog closes
    // The window is destroyed while the drag's loop is still on the call stack. The test waits for
    // that loop to return before it looks at the drag state or creates the window again.
    ASSERT_TRUE(user.WaitUntil([&] { return !user.IsInNestedLoop(); }));
    EXPECT_FALSE(tree->IsDragging());
    EXPECT_EQ(tree->GetDropInfo().nNode, -1);
    user.Release();

    parent.AddPlaceholder(kId, CRect(10, 10, 210, 150));
    ASSERT_TRUE(tree->Create(kId, &parent, /*imageTips=*/true));
    // The nodes belong to the object and not to the window, so the three are there without being
    // added again.
    ASSERT_EQ(tree->GetLineCount(), 3);
    PressAndMove(0, Above(2));
    EXPECT_TRUE(tree->IsDragging());
    user.Release();
    EXPECT_EQ(Heights(), "B:20 A:20 C:20");
}

class TreeFileDropTest : public CTreeTest
{
protected:
    TreeFileDropTest() : CTreeTest(new CTreeViewContainerEx(/*multiSelect=*/false)) {}

    CTreeViewContainerEx& Ex() { return static_cast<CTreeViewContainerEx&>(*tree); }
    // IDropTarget takes its points in screen coordinates.
    POINTL Screen(CPoint client)
    {
        tree->ClientToScreen(&client);
        return {client.x, client.y};
    }
    // Empty when the registry has no such value, which is different from a stored 0.
    std::optional<DWORD> DropCursor()
    {
        return CRegKey::Open(HKEY_CURRENT_USER, L"software\\Keltra\\Vistrel Pro\\R4").ReadNumber(L"DDCursor");
    }
    // Plays the calls OLE makes for one drop, in their order. The effect goes in as copy and has
    // to come out as copy.
    void Drop(IDataObject* data, CPoint at)
    {
        IDropTarget* target = Ex().GetDropTarget().GetInterface();
        DWORD effect = DROPEFFECT_COPY;
        target->DragEnter(data, 0, Screen(at), &effect);
        target->DragOver(0, Screen(at), &effect);
        target->DragOver(0, Screen(at), &effect);
        target->Drop(data, 0, Screen(at), &effect);
        EXPECT_EQ(effect, DROPEFFECT_COPY);
    }
};

TEST_F(TreeFileDropTest, FilesDropBetweenTopLevelNodes)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B1 C0");
    const CString paths[] = {L"C:\\one.png", L"C:\\two.png"};
    CComPtr<IDataObject> files = MakeFileDropData(paths);
    IDropTarget* target = Ex().GetDropTarget().GetInterface();
    DWORD effect = DROPEFFECT_COPY;
    target->DragEnter(files, 0, Screen(Above(2)), &effect);
    EXPECT_TRUE(tree->IsDragging());
    EXPECT_EQ(tree->GetDropInfo().nNode, 2);
    target->DragOver(0, Screen(Above(1)), &effect); // B has a parent: the last position stays
    EXPECT_EQ(tree->GetDropInfo().nNode, 2);
    EXPECT_EQ(DropCursor(), 1U);
    target->DragOver(0, Screen(OnText(2) + CSize(0, 3)), &effect);
    EXPECT_EQ(tree->GetDropInfo().eArea, EDropArea::After);
    target->DragOver(0, Screen(OnText(2) + CSize(0, 3)), &effect);
    EXPECT_EQ(DropCursor(), 0U); // after the last node
    TakeMessages();
    target->Drop(files, 0, Screen(OnText(2) + CSize(0, 3)), &effect);
    EXPECT_EQ(TakeMessages(), "files(2:C:\\one.png;C:\\two.png)");
    EXPECT_FALSE(tree->IsDragging());
    EXPECT_EQ(tree->GetDropInfo().nNode, -1);

    target->DragEnter(files, 0, Screen(Above(0)), &effect);
    target->DragLeave();
    // This asks whether the optional holds a value, so a stored 0 would fail: leaving has to
    // remove the value.
    EXPECT_FALSE(DropCursor());
    EXPECT_FALSE(tree->IsDragging());
}

TEST_F(TreeFileDropTest, FilesDropBelowTheLastNodeButNotBesideTheText)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B0");
    const CString paths[] = {L"C:\\one.png"};
    CComPtr<IDataObject> files = MakeFileDropData(paths);
    IDropTarget* target = Ex().GetDropTarget().GetInterface();
    DWORD effect = DROPEFFECT_COPY;
    target->DragEnter(files, 0, Screen(Above(0)), &effect);
    target->DragOver(0, Screen(Probe(0, 1).GetControlRect().CenterPoint() - CSize(0, 4)), &effect);
    EXPECT_EQ(tree->GetDropInfo().nNode, 0);
    target->DragOver(0, Screen(CPoint(OnText(0).x, 100)), &effect);
    EXPECT_EQ(tree->GetDropInfo().nNode, 2);
    TakeMessages();
    target->Drop(files, 0, Screen(CPoint(OnText(0).x, 100)), &effect);
    EXPECT_EQ(TakeMessages(), "files(2:C:\\one.png)");
}

TEST_F(TreeFileDropTest, AnythingElseEndsTheDragToo)
{
    CreateContainer(CRect(10, 10, 210, 150));
    AddNodes("A0 B0");
    CComPtr<IDataObject> text = MakeTextData(L"words");
    TakeMessages();
    Drop(text, Above(1));
    EXPECT_EQ(TakeMessages(), "other(1)");
    EXPECT_FALSE(tree->IsDragging());
    EXPECT_EQ(tree->GetDropInfo().nNode, -1);

    // A block whose list starts past its end is no list of files.
    DROPFILES broken{};
    broken.pFiles = 4096;
    broken.fWide = TRUE;
    // The format says CF_HDROP but the block ends after its header, so 4096 is past the end; the
    // owner hears of it as other data, just as for the text.
    CComPtr<IDataObject> malformed = MakeSampleData(CF_HDROP, {reinterpret_cast<const BYTE*>(&broken), sizeof broken});
    Drop(malformed, Above(0));
    EXPECT_EQ(TakeMessages(), "other(0)");
    EXPECT_FALSE(tree->IsDragging());

    // Node drags work after a drop.
    dropAnswer = kAllowAndMove;
    user.MoveTo(*tree, OnText(0));
    user.Press();
    user.MoveTo(*tree, OnText(0) + CSize(0, 8));
    // Three pixels lower is already the After half of B, so A goes last.
    user.MoveTo(*tree, OnText(1) + CSize(0, 3));
    EXPECT_TRUE(tree->IsDragging());
    user.Release();
    EXPECT_EQ(Heights(), "B:20 A:20");
}

TEST_F(TreeFileDropTest, APressRecordsTheDataSourceUntilTheRelease)
{
    CreateContainer();
    AddNodes("A0");
    // The press notes the value that m_nDataSourceID has at that moment; 77 is arbitrary.
    tree->m_nDataSourceID = 77;
    user.MoveTo(*tree, OnText(0));
    user.Press();
    EXPECT_TRUE(Ex().HasLButtonDownSource());
    EXPECT_TRUE(Ex().IsSameLButtonDownSourceID(77));
    user.Release();
    EXPECT_FALSE(Ex().HasLButtonDownSource());
}

class HistoryTest : public CTreeTest
{
protected:
    HistoryTest() : CTreeTest(new CHistoryContainer) {}
};

TEST_F(HistoryTest, ALineIsAnnouncedJustBeforeItIsPainted)
{
    CreateContainer(CRect(10, 10, 210, 70)); // three lines show
    AddNodes("A0 B3 C0 D0 E0 F0");
    EXPECT_EQ(Probe(1, 1).GetControlRect().left, kFirst.left); // no indentation
    // Bars and waiting messages are dealt with first, so that the log holds just the paint forced
    // below.
    container->UpdateScrollBars();
    user.Settle();
    TakeMessages();
    tree->Invalidate();
    // UpdateWindow paints before it returns, so the announcements are in the log by the next line.
    tree->UpdateWindow();
    const std::string heard = TakeMessages();
    EXPECT_NE(heard.find("paint(0) paint(1) paint(2)"), std::string::npos) << heard;
    EXPECT_EQ(heard.find("paint(4)"), std::string::npos) << heard;
    int width = -1;
    tree->IsHScrollNeeded(false, &width);
    EXPECT_EQ(width, 41 + (tree->HasVScroll() ? ::GetSystemMetrics(SM_CXVSCROLL) : 0)); // no text measured
}

TEST_F(HistoryTest, BothBarsTakeTheSkinsTrackAndArrowColours)
{
    CreateContainer();
    // With equal colours the checks below could not tell the track from the arrows.
    ASSERT_NE(XUIGetColor(1779), XUIGetColor(1780));
    for (const UINT id : {kContainerVScrollId, kContainerHScrollId})
    {
        const auto* bar = dynamic_cast<CSKScrollBar*>(tree->GetDlgItem(static_cast<int>(id)));
        ASSERT_NE(bar, nullptr) << id;
        EXPECT_EQ(bar->GetBackgroundColor(), XUIGetColor(1779)) << id;
        EXPECT_EQ(bar->GetArrowBackgroundColor(), XUIGetColor(1780)) << id;
    }
}

TEST_F(HistoryTest, PlacementsAndAdjustmentsOutOfRangePaintAsTheNearestInRange)
{
    CreateContainer(CRect(10, 10, 210, 70));
    AddNodes("A0 B1 C0");
    // Each pair is out of range on both sides, one too high and one too low, and then the other
    // way round.
    for (const auto& [placement, adjustment] : {std::pair{99, -5}, {-4, 40}})
    {
        tree->SetNodePlacement(placement, 0);
        tree->SetTextSlotAdjustment(adjustment);
        tree->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // The last placement, -4, counts as 0, which puts the text before the probes; it ends one
    // pixel left of the first.
    EXPECT_EQ(tree->GetNodeRightEdge(tree->GetLine(0)), Probe(0, 1).GetControlRect().left - 1);
}

TEST_F(HistoryTest, DraggingOverTheListShowsNoDropPosition)
{
    CreateContainer(CRect(10, 10, 210, 150));
    tree->SetNodePlacement(2, 0); // the text right of the probes
    AddNodes("A0 B0 C0");
    dropAnswer = kAllowAndMove;
    user.MoveTo(*tree, OnText(0));
    user.Press();
    user.MoveTo(*tree, OnText(0) + CSize(0, 8));
    user.MoveTo(*tree, OnText(2));
    EXPECT_TRUE(tree->IsDragging());
    // The drag does run, and the owner would allow a move, but without a position the release
    // changes nothing.
    EXPECT_EQ(tree->GetDropInfo().nNode, -1);
    user.Release();
    EXPECT_EQ(Heights(), "A:20 B:20 C:20");
}
} // namespace

namespace
{
TEST_F(TreeDragTest, AtTheBottomEdgeTheTreeScrollsByItselfUntilEscape)
{
    CreateContainer(CRect(10, 10, 210, 110)); // five lines show
    AddNodes("A0 B0 C0 D0 E0 F0 G0 H0 I0 J0 K0 L0");
    tree->UpdateScrollBars();
    int queries = 0;
    // The fixture's handler is kept and called from the new one, so that dropAnswer and the log go
    // on working while the queries are counted.
    const auto heard = parent.onNotification;
    parent.onNotification = [&](const SNotification& n) {
        queries += n.message == WM_TREE_DROP_QUERY;
        return heard(n);
    };
    // The low word alone: dropping is allowed, but the tree would not move the lines itself.
    dropAnswer = 1;
    const CRect client = tree->GetClientRect();
    PressAndMove(0, CPoint(OnText(0).x, client.bottom - 1));
    ASSERT_TRUE(tree->IsDragging());
    EXPECT_EQ(tree->GetVPosition(), kLineHeight); // one line at once
    // Each tick asks the owner about the position it shows, and sets the cursor from the answer.
    queries = 0;
    dropAnswer = 0;
    // The pointer no longer moves, so the way from one line to three is scrolled by the timer
    // alone.
    ASSERT_TRUE(user.WaitUntil([&] { return tree->GetVPosition() >= 3 * kLineHeight; })); // then on the timer
    EXPECT_GE(queries, 2);
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_NO));
    user.Type(L"{Esc}");
    EXPECT_FALSE(tree->IsDragging());
    // KillTimer fails when no such timer exists, so success would mean that the drag left it
    // running.
    EXPECT_FALSE(::KillTimer(*tree, CTreeViewContainer::kAutoscrollTimer)) << "the timer outlived the drag";
    user.Release();
    EXPECT_EQ(TakeMessages().find("reorder"), std::string::npos);
}
} // namespace
