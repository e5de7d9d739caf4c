// What a person tries first on the page of the history list.
#include "containers/tree/HistoryContainer.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/palettes/HistoryIds.h"
#include "tests/gallery/GalleryLog.h"
#include "tests/support/ControlTest.h"

#include <algorithm>

namespace
{
class HistoryPageTest : public testing::Test
{
protected:
    HistoryPageTest()
    {
        EXPECT_TRUE(gallery.Open(L"history"));
        user.Settle();
        history = dynamic_cast<CHistoryContainer*>(gallery.GetPage()->GetDlgItem(IDC_HISTORY_LIST));
    }

    std::vector<CString> TakeLog() { return TakeLogLines(*gallery.GetDlgItem(IDC_LOG), m_logRead); }

    CPoint OnLine(int line) const
    {
        const CRect rect = history->GetLineRect(line);
        return {rect.left + rect.Width() / 2, rect.CenterPoint().y};
    }

    CLeftoverCheck leftovers;
    CTestApp app;
    CSampleHost host;
    CUser user;
    CGalleryWindow gallery{/*keepSettings=*/false};
    CHistoryContainer* history = nullptr;

private:
    int m_logRead = 0;
};

TEST_F(HistoryPageTest, TheWheelScrollsAndALineDropsOnThePictureWithNoBarInTheList)
{
    ASSERT_NE(history, nullptr);
    const int first = history->GetFirstVisibleLine();
    user.MoveTo(*history, OnLine(first + 2));
    user.Wheel(WHEEL_DELTA);
    EXPECT_LT(history->GetFirstVisibleLine(), first);

    const int line = history->GetFirstVisibleLine() + 1;
    TakeLog();
    user.MoveTo(*history, OnLine(line));
    user.Press();
    user.MoveTo(*history, OnLine(line) + CSize(0, 8));
    user.MoveTo(*history, OnLine(line + 3));
    EXPECT_EQ(history->GetDropInfo().nNode, -1) << "no drop position inside the list";
    user.MoveTo(*gallery.GetPage()->GetDlgItem(IDC_HISTORY_CANVAS));
    user.Release();
    user.Settle();
    const std::vector<CString> log = TakeLog();
    const CString dropped = CString::Formatted(L"Step %d (memento %d) dropped on the picture", line + 1,
                                               static_cast<int>(history->GetLine(line)->nMemento));
    EXPECT_NE(std::ranges::find(log, dropped), log.end());
}
} // namespace
