/*
 * Opens modeless slider popups over the parent and checks their value text, the ways they close
 * and what the owner hears of it. Open gives the test ownership of a popup; input then goes to it
 * or to a free spot on the parent. The message counts depend on TakeNotifications emptying the
 * list between cases.
 */
#include "numedit/sliders/PopupSliderDlg.h"

#include "numedit/NumEditIds.h"
#include "tests/support/ControlTest.h"

namespace
{
class PopupSliderDlgTest : public CControlTest
{
protected:
    std::unique_ptr<CPopupSliderDlg> Open()
    {
        auto popup = std::make_unique<CPopupSliderDlg>(&parent);
        // An ASSERT macro returns without a value, which this function cannot do.
        EXPECT_TRUE(popup->Create());
        user.Settle();
        return popup;
    }

    // The popup's top left corner is at the parent's centre, so a point near the parent's own
    // corner stays free.
    void ClickOutside(EButton button = EButton::Left) { user.Click(parent, CPoint(5, 5), button); }
};

TEST_F(PopupSliderDlgTest, ShowsItsValueInTenths)
{
    const auto popup = Open();
    EXPECT_EQ(popup->GetWindowRect().TopLeft(), parent.GetWindowRect().CenterPoint());
    EXPECT_EQ(popup->GetDlgItemText(IDC_POPUP_SLIDER_VALUE), L"10.0");
    // 22.5 tenths become 23, padded to four characters. Further down, -12.6 tenths become -12:
    // both agree with adding one half and cutting towards zero.
    popup->SetValues(2.25f);
    EXPECT_EQ(popup->GetDlgItemText(IDC_POPUP_SLIDER_VALUE), L" 2.3");
    user.Type(L"{Right}");
    EXPECT_EQ(popup->GetDlgItemText(IDC_POPUP_SLIDER_VALUE), L" 2.4");
    EXPECT_EQ(popup->GetValues(), 2.4f);
    popup->SetValues(-1.26f);
    EXPECT_EQ(popup->GetValues(), -1.2f);
}

TEST_F(PopupSliderDlgTest, TellsItsOwnerOnceAndOnlyOfAnAcceptedClose)
{
    // Declared before the cases, whose lambdas refer to it and act on whichever popup is open when
    // they run.
    std::unique_ptr<CPopupSliderDlg> popup;
    const struct
    {
        const char* how;
        std::function<void()> close;
        const char* heard;
    } cases[] = {
        {"a click outside", [&] { ClickOutside(EButton::Right); }, "0x46F"},
        {"Enter", [&] { user.Type(L"{Enter}"); }, "0x46F"},
        {"Escape", [&] { user.Type(L"{Esc}"); }, ""},
        {"hidden by the owner", [&] { popup->ShowWindow(SW_HIDE); }, ""},
        {"ended unnoticed, then a click", [&] { popup->EndDialog(IDOK), ClickOutside(); }, "0x46F"},
        {"destroyed", [&] { popup->DestroyWindow(); }, ""},
        {"deleted", [&] { popup.reset(); }, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        // The new popup is made before the assignment deletes the previous one.
        popup = Open();
        c.close();
        // After the last case the pointer is null.
        EXPECT_FALSE(popup && popup->IsWindowVisible());
        // One more click after the close: a popup that still listened would tell its owner a
        // second time, or tell it of a cancelled close.
        ClickOutside();
        EXPECT_EQ(parent.TakeNotifications(), c.heard);
    }
}

TEST_F(PopupSliderDlgTest, AClickClosesOnlyTheEnabledDialogsThatItMisses)
{
    const auto first = Open();
    const auto second = Open();
    // This click hits the second popup and misses the first, so only the first closes.
    user.Click(*second->GetDlgItem(IDC_POPUP_SLIDER_TRACK));
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_TRUE(second->IsWindowVisible());

    first->ShowWindow(SW_SHOW);
    // The next click misses both, but a disabled popup stays open.
    second->EnableWindow(FALSE);
    ClickOutside();
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_TRUE(second->IsWindowVisible());
}
} // namespace
