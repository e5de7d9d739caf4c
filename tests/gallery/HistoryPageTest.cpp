// What a person tries first on the page of the history list.
#include "containers/tree/HistoryContainer.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/palettes/HistoryIds.h"
#include "tests/gallery/GalleryPageTest.h"

#include <algorithm>

namespace
{
// Checks that the wheel scrolls the history list and that a line can be dragged out of it onto the
// picture, but not to a place within the list. Points are worked out from the lines' present
// rectangles, so they have to be taken again after each scroll.
class HistoryPageTest : public CGalleryPageTest
{
protected:
    HistoryPageTest() : CGalleryPageTest(L"history") { history = Find<CHistoryContainer>(IDC_HISTORY_LIST); }

    CPoint OnLine(int line) const
    {
        const CRect rect = history->GetLineRect(line);
        return {rect.left + rect.Width() / 2, rect.CenterPoint().y};
    }

    CHistoryContainer* history = nullptr;
};

TEST_F(HistoryPageTest, TheWheelScrollsAndALineDropsOnThePictureWithNoBarInTheList)
{
    ASSERT_NE(history, nullptr);
    const int first = history->GetFirstVisibleLine();
    // Turning the wheel up can lower the first visible line only because the list opens scrolled
    // down.
    user.MoveTo(*history, OnLine(first + 2));
    user.Wheel(WHEEL_DELTA);
    EXPECT_LT(history->GetFirstVisibleLine(), first);

    const int line = history->GetFirstVisibleLine() + 1;
    TakeLog();
    user.MoveTo(*history, OnLine(line));
    user.Press();
    // A short move starts the drag; the next one, to another line, would show a drop position if
    // there were one.
    user.MoveTo(*history, OnLine(line) + CSize(0, 8));
    user.MoveTo(*history, OnLine(line + 3));
    EXPECT_EQ(history->GetDropInfo().nNode, -1) << "no drop position inside the list";
    user.MoveTo(Item(IDC_HISTORY_CANVAS));
    user.Release();
    user.Settle();
    const std::vector<CString> log = TakeLog();
    const CString dropped = CString::Formatted(L"Step %d (memento %d) dropped on the picture", line + 1,
                                               static_cast<int>(history->GetLine(line)->nMemento));
    EXPECT_NE(std::ranges::find(log, dropped), log.end());
}
} // namespace
