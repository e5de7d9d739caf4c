/*
 * Checks the two halves of a drag's source. The first test hands key states straight to the drop
 * source and compares the answers. The second holds a button down over a child window and lets
 * OnBeginDrag wait there, then plays one ending for each case and compares what the wait returned.
 */
#include "framework/OleDataSource.h"

#include "tests/support/ControlTest.h"

namespace
{
TEST(OleDropSourceTest, TheDragDropsAtTheReleaseOfItsButtonAndStopsAtEscapeOrTheOtherButton)
{
    COleDropSource source;
    EXPECT_EQ(source.QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
    // The left button counts as the dragging one although OnBeginDrag has not run, so a key state
    // without it means a drop.
    EXPECT_EQ(source.QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
    EXPECT_EQ(source.QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source.QueryContinueDrag(FALSE, MK_LBUTTON | MK_RBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source.GiveFeedback(DROPEFFECT_MOVE), DRAGDROP_S_USEDEFAULTCURSORS);
}

class OleDropSourceWaitTest : public CControlTest
{
};

TEST_F(OleDropSourceWaitTest, ADragBeginsOnceThePointerMovesAwayAndNotAtAReleaseOrEscape)
{
    CWnd& from = parent.AddPlaceholder(400, CRect(20, 20, 120, 120));
    const CPoint middle(50, 50);
    const struct
    {
        const char* what;
        std::function<void()> then;
        BOOL begun;
    } cases[] = {
        {"moved away", [&] { user.MoveTo(from, middle + CSize(30, 0)); }, TRUE},
        {"released after a twitch",
         [&] {
             user.MoveTo(from, middle + CSize(1, 0));
             user.Release();
         },
         FALSE},
        {"Escape", [&] { user.Type(L"{Esc}"); }, FALSE},
        {"capture lost", [&] { parent.SetCapture(); }, FALSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        COleDropSource source;
        std::optional<BOOL> begun;
        user.MoveTo(from, middle);
        user.Press();
        // OnBeginDrag does not return until the gesture is decided, so it runs through the user
        // object and leaves its result in begun, which stays empty until then.
        user.Start([&] { begun = source.OnBeginDrag(&from); });
        ASSERT_FALSE(begun.has_value());
        c.then();
        ASSERT_TRUE(user.WaitUntil([&] { return begun.has_value(); }));
        EXPECT_EQ(*begun, c.begun);
        ::ReleaseCapture();
        // Every case must leave the button up, because the next one starts with a press of its
        // own.
        user.Release();
    }
}
} // namespace
