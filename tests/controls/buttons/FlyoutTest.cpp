#include "controls/buttons/FlyoutBitmapButton.h"

#include "tests/controls/buttons/PictureTest.h"

namespace
{
constexpr UINT kRectangle = 10;
constexpr UINT kEllipse = 20;
constexpr UINT kLasso = 30;
constexpr int kCell = 30;

class FlyoutTest : public CPictureTest
{
protected:
    FlyoutTest()
    {
        button->Create(L"", WS_VISIBLE | BS_OWNERDRAW, CRect(CPoint(150, 150), CSize(kCell, kCell)), &parent, kId);
    }

    void AddItems()
    {
        button->AddItem(IDB_RED_SQUARE, kRectangle, L"Rectangle");
        button->AddItem(IDB_BLUE_SQUARE, kEllipse, L"Ellipse");
        button->AddItem(IDB_RED_SQUARE, kLasso, L"Lasso");
    }

    static CFlyoutWnd* Flyout()
    {
        CFlyoutWnd* found = nullptr;
        const auto look = [](HWND window, LPARAM result) -> BOOL {
            auto*& flyout = *reinterpret_cast<CFlyoutWnd**>(result);
            flyout = dynamic_cast<CFlyoutWnd*>(CWnd::FromHandlePermanent(window));
            return !flyout;
        };
        ::EnumThreadWindows(::GetCurrentThreadId(), look, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    /// The flyout's place, seen from the button's top left corner.
    CRect Open()
    {
        user.Click(*button);
        return Flyout() ? Flyout()->GetWindowRect() + -button->GetWindowRect().TopLeft() : CRect();
    }

    void ClickItem(int index)
    {
        ASSERT_TRUE(Flyout());
        user.Click(*Flyout(), CPoint(kCell / 2, index * kCell + kCell / 2));
    }

    CToolTipCtrl tips;
    std::unique_ptr<CFlyoutBitmapButton> button = std::make_unique<CFlyoutBitmapButton>();
};

TEST_F(FlyoutTest, OpensWithTheCurrentItemOverTheButton)
{
    AddItems();
    const struct
    {
        bool horizontal;
        UINT current;
        CRect place;
    } cases[] = {
        {false, kRectangle, CRect(-1, -1, 31, 91)},
        {false, kLasso, CRect(-1, -61, 31, 31)},
        {true, kEllipse, CRect(-31, -1, 61, 31)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.current);
        button->SetHorizontalFlyout(c.horizontal);
        button->SetSelectedItem(c.current);
        EXPECT_EQ(Open(), c.place);
        EXPECT_EQ(CWnd::GetFocus()->GetWindowRect(), button->GetWindowRect());

        user.Click(parent, CPoint(400, 300));
        EXPECT_TRUE(user.WaitUntil([] { return !Flyout(); }));
        EXPECT_EQ(button->GetSelectedItem(), c.current);
        EXPECT_EQ(parent.TakeNotifications(), "");
    }
}

TEST_F(FlyoutTest, AChoiceChangesPictureAndTipAndIsOneClick)
{
    AddItems();
    button->SetSelectedItem(kRectangle);
    tips.Create(&parent);
    button->AddToolTips(tips);
    const struct
    {
        int index;
        bool notifyAlways;
        UINT item;
        COLORREF colour;
        const wchar_t* tip;
        const char* heard;
    } steps[] = {
        {1, false, kEllipse, kBlue, L"Ellipse", "BN_CLICKED"},
        {1, false, kEllipse, kBlue, L"Ellipse", ""},
        {1, true, kEllipse, kBlue, L"Ellipse", "BN_CLICKED"},
        {2, false, kLasso, kRed, L"Lasso", "BN_CLICKED"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(&step - steps);
        button->SetNotifyAlways(step.notifyAlways);
        Open();
        ClickItem(step.index);
        EXPECT_FALSE(Flyout());
        EXPECT_EQ(button->GetSelectedItem(), step.item);
        EXPECT_EQ(PixelAt(*button, CPoint(15, 15)), step.colour);
        EXPECT_EQ(ToolText(tips, 0), step.tip);
        EXPECT_EQ(parent.TakeNotifications(kId), step.heard);
    }
}

TEST_F(FlyoutTest, WithoutACurrentItemItFocusesTheFirstEnabledOne)
{
    AddItems();
    button->EnableItem(kRectangle, FALSE);
    EXPECT_FALSE(button->SetSelectedItem(99));
    EXPECT_EQ(button->GetSelectedItem(), 0u);
    ASSERT_EQ(Open(), CRect(-1, -1, 31, 91));
    EXPECT_EQ(Flyout()->GetSelectedItem(), -1);

    ClickItem(0);
    EXPECT_TRUE(Flyout()) << "the item is disabled";
    user.Type(L" ");
    EXPECT_FALSE(Flyout());
    EXPECT_EQ(button->GetSelectedItem(), kEllipse);
}

TEST_F(FlyoutTest, AnIndexOutsideTheItemsKeepsTheStoredOneAndChecksNone)
{
    AddItems();
    ASSERT_NE(Open(), CRect());
    CFlyoutWnd& flyout = *Flyout();
    const auto checks = [&] {
        std::string marks;
        for (HWND child = ::GetWindow(flyout, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            marks += dynamic_cast<CTeskBitmapButton&>(*CWnd::FromHandlePermanent(child)).GetCheck() ? '1' : '0';
        return marks;
    };
    const struct
    {
        int index, selected;
        std::string checked;
    } steps[] = {{2, 2, "001"}, {-1, 2, "000"}, {1, 1, "010"}, {3, 1, "000"}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.index);
        flyout.SetSelectedItem(step.index);
        EXPECT_EQ(flyout.GetSelectedItem(), step.selected);
        EXPECT_EQ(checks(), step.checked);
    }
}

TEST_F(FlyoutTest, StaysUsableAfterItCouldNotOpen)
{
    EXPECT_FALSE(button->AddItem(IDB_NO_SQUARE, kLasso, L"Lasso"));
    EXPECT_EQ(Open(), CRect());

    AddItems();
    const auto refuseWindows = [](int code, WPARAM, LPARAM) -> LRESULT { return code == HCBT_CREATEWND; };
    CUniqueHook hook(::SetWindowsHookEx(WH_CBT, refuseWindows, nullptr, ::GetCurrentThreadId()));
    EXPECT_EQ(Open(), CRect());
    hook.reset();

    EXPECT_NE(Open(), CRect());
}

TEST_F(FlyoutTest, ClosesInEveryOtherWayWithoutAChoice)
{
    AddItems();
    button->SetSelectedItem(kEllipse);
    const std::function<void()> endings[] = {
        [&] { Flyout()->SendMessage(WM_CLOSE); },
        [&] {
            Flyout()->SetFocus();
            parent.SetFocus();
        },
        [&] { button.reset(); },
    };
    for (const auto& end : endings)
    {
        SCOPED_TRACE(&end - endings);
        ASSERT_NE(Open(), CRect());
        end();
        user.Settle();
        EXPECT_FALSE(Flyout());
        EXPECT_EQ(parent.TakeNotifications(), "");
    }
}
} // namespace
