// The tool-tips page as a user meets it: every area has a tip, and it stays on the screen.
#include "frame/helpers/Screen.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/tips/ToolTipsIds.h"
#include "tests/gallery/GalleryPageTest.h"

#include <vector>

namespace
{
class ToolTipsPageTest : public CGalleryPageTest
{
protected:
    ToolTipsPageTest() : CGalleryPageTest(L"tool-tips") {}
    ~ToolTipsPageTest() override { gallery.DestroyWindow(); }

    /// The windows of this thread, other than the gallery, that a user can see.
    static std::vector<CRect> ShownTips()
    {
        std::vector<CRect> shown;
        const auto look = [](HWND window, LPARAM found) -> BOOL {
            CRect rect;
            ::GetWindowRect(window, rect);
            if (::IsWindowVisible(window) && !rect.IsRectEmpty() && window != AfxGetMainWnd()->m_hWnd)
                reinterpret_cast<std::vector<CRect>*>(found)->push_back(rect);
            return TRUE;
        };
        ::EnumThreadWindows(::GetCurrentThreadId(), look, reinterpret_cast<LPARAM>(&shown));
        return shown;
    }

    /// Hovers each area in turn, from the first to the last.
    void HoverEveryItem()
    {
        for (int id = IDC_TIP_PLAIN; id <= IDC_TIP_PATTERN; ++id)
        {
            SCOPED_TRACE(id);
            user.MoveTo(Item(id), CPoint(3, 3));
            user.MoveTo(Item(id));
            user.Settle();
            const std::vector<CRect> tips = ShownTips();
            ASSERT_EQ(tips.size(), 1u);
            const CRect& tip = tips.front();
            EXPECT_EQ(tip & GetWorkAreaAt(tip.CenterPoint()), tip);
        }
    }
};

TEST_F(ToolTipsPageTest, EveryAreaShowsOneTipThatStaysOnTheScreen)
{
    HoverEveryItem();
    // A tip goes when the mouse moves on to a control that has none.
    user.MoveTo(Item(IDC_TIP_COLOUR_TIPS));
    EXPECT_TRUE(user.WaitUntil([] { return ShownTips().empty(); }));
}

TEST_F(ToolTipsPageTest, AtTheBottomAndRightOfTheScreenTheTipsStayOnIt)
{
    // The last areas then touch the lower right corner of the work area.
    const CRect workArea = GetWorkAreaAt(gallery.GetWindowRect().CenterPoint());
    const CRect last = Item(IDC_TIP_PATTERN).GetWindowRect();
    const CSize beyond = last.BottomRight() - workArea.BottomRight() + CSize(2, 2);
    gallery.SetWindowPos(nullptr, gallery.GetWindowRect() + -beyond, SWP_NOSIZE | SWP_NOZORDER);
    user.Settle();
    ASSERT_EQ(Item(IDC_TIP_PATTERN).GetWindowRect().BottomRight(), workArea.BottomRight() - CSize(2, 2));

    HoverEveryItem();
}
} // namespace
