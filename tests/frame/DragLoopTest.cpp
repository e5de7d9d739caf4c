/*
 * Runs a drag loop from inside a window's button handler and ends it in four ways: by release,
 * loss of capture, destruction of the window and a quit message. The window writes into a record
 * that the test owns, so the outcome can be read even when the window is gone.
 */
#include "frame/DragLoop.h"

#include "framework/MessageMap.h"
#include "tests/support/ControlTest.h"

namespace
{
struct SDragRecord
{
    CPoint last;
    // Empty for as long as the loop runs.
    std::optional<EDragEnd> end;
};

class CDraggable : public CWnd
{
public:
    explicit CDraggable(SDragRecord& record) : m_record(record) {}

private:
    afx_msg void OnLButtonDown(UINT, CPoint)
    {
        // The loop may return after this window has been deleted, so the result goes through a
        // local reference and not through the member.
        SDragRecord& record = m_record;
        record.end = RunDragLoop(*this, [&](CPoint at) { record.last = at; });
    }

    SDragRecord& m_record;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDraggable, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

using DragLoopTest = CControlTest;

TEST_F(DragLoopTest, FollowsTheMouseUntilItEndsInAnyWay)
{
    std::unique_ptr<CDraggable> window;
    const struct
    {
        std::function<void()> interruption;
        EDragEnd end;
        std::optional<int> quit;
    } cases[] = {
        {[&] { user.Release(); }, EDragEnd::Released, {}},
        {[&] { ::ReleaseCapture(); }, EDragEnd::CaptureLost, {}},
        {[&] { window.reset(); }, EDragEnd::WindowGone, {}},
        {[&] { ::PostQuitMessage(7); }, EDragEnd::Quit, 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.end));
        SDragRecord record;
        window = std::make_unique<CDraggable>(record);
        window->Create(nullptr, L"", WS_VISIBLE, CRect(50, 50, 150, 150), &parent, 1);
        user.MoveTo(*window);
        user.Press();
        // The point lies outside the window, which is 100 pixels square, so the move arrives only
        // through the mouse capture.
        user.MoveTo(*window, CPoint(-20, 130));
        EXPECT_EQ(record.last, CPoint(-20, 130));
        EXPECT_FALSE(record.end);

        c.interruption();
        user.Settle();
        EXPECT_EQ(record.end, c.end);
        EXPECT_EQ(user.TakeQuit(), c.quit);
        EXPECT_EQ(::GetCapture(), nullptr);
        // The button is still down in the cases that did not end by release.
        user.Release();
    }
}
} // namespace
