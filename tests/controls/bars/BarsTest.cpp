#include "controls/bars/TeskReBarCtrl.h"
#include "controls/bars/TeskToolBar.h"
#include "framework/bars/PaneFrameWnd.h"
#include "tests/support/ControlTest.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

namespace
{
class TeskToolBarTest : public CControlTest
{
protected:
    TeskToolBarTest()
    {
        bar.Create(&parent, CBRS_ALIGN_TOP | CBRS_TOOLTIPS, kBar);
        for (UINT id = 20; id < 26; ++id)
            bar.InsertButton(CMFCToolBarButton(id, /*image=*/-1));
    }

    void Float(int columns) { bar.FloatPane(parent.GetWindowRect().CenterPoint(), columns * bar.GetColumnWidth()); }

    /// Columns and rows.
    CSize Shape() const
    {
        const CRect client = bar.GetClientRect();
        EXPECT_EQ(bar.GetButton(5)->Rect().BottomRight(), client.BottomRight());
        return CSize(client.Width() / bar.GetColumnWidth(), client.Height() / bar.GetRowHeight());
    }

    static constexpr UINT kBar = 10;
    CTeskToolBar bar;
};

TEST_F(TeskToolBarTest, KeepsABlockOfRowsAndColumnsWhenDocked)
{
    const struct
    {
        int floatingColumns;
        DWORD edge;
        CSize docked;
        DWORD reported;
        bool hasCaptionButton;
    } cases[] = {
        {6, CBRS_ALIGN_LEFT, {1, 6}, CBRS_ALIGN_LEFT, true},
        {1, CBRS_ALIGN_TOP, {6, 1}, CBRS_ALIGN_TOP, false},
        {2, CBRS_ALIGN_LEFT, {2, 3}, CBRS_ORIENT_HORZ, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.floatingColumns);
        Float(3);
        Float(c.floatingColumns);
        EXPECT_EQ(Shape(), CSize(c.floatingColumns, 6 / c.floatingColumns));
        EXPECT_EQ(bar.GetParentMiniFrame()->FindButton(HTMAXBUTTON) != nullptr, c.hasCaptionButton);

        bar.DockPane(&parent, c.edge, CPoint(10, 10));
        EXPECT_EQ(Shape(), c.docked);
        EXPECT_EQ(bar.GetCurrentAlignment(), c.reported);
        EXPECT_EQ(bar.GetPaneStyle(), c.reported | CBRS_TOOLTIPS);
        const CSize rule = bar.GetWindowRect().Size() - bar.GetClientRect().Size();
        EXPECT_EQ(rule, c.edge == CBRS_ALIGN_LEFT ? CSize(1, 0) : CSize(0, 1));
    }
}

TEST_F(TeskToolBarTest, ClicksReachTheOwnerFromAFloatingBar)
{
    Float(3);
    const CPoint fourth = bar.GetButton(3)->Rect().CenterPoint();
    user.Drag(bar, fourth, bar.GetButton(4)->Rect().CenterPoint());
    EXPECT_EQ(parent.TakeNotifications(), "");
    user.Click(bar, fourth);
    EXPECT_EQ(parent.TakeNotifications(23), "WM_COMMAND(0)");
    user.Click(*bar.GetParentMiniFrame(), bar.GetParentMiniFrame()->GetButtonRect().CenterPoint());
    EXPECT_EQ(parent.TakeNotifications(kBar), "WM_COMMAND(0)");
}

class TeskReBarCtrlTest : public CControlTest
{
protected:
    TeskReBarCtrlTest()
    {
        rebar.Create(WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 600, 100), &parent, 10);
        for (CDialog& dialog : dialogs)
        {
            dialog.Create(L"TEST_BAND", &rebar);
            REBARBANDINFO band{};
            band.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_TEXT;
            band.fStyle = RBBS_BREAK;
            band.lpText = const_cast<wchar_t*>(L"Options");
            band.hwndChild = dialog;
            band.cyMinChild = dialog.GetClientRect().Height();
            rebar.InsertBand(-1, &band);
        }
        REBARBANDINFO caption{};
        caption.fMask = RBBIM_STYLE | RBBIM_TEXT;
        caption.fStyle = RBBS_BREAK;
        caption.lpText = const_cast<wchar_t*>(L"Text alone");
        rebar.InsertBand(1, &caption);
    }

    CTeskReBarCtrl rebar;
    /// In bands 0, 2 and 3; band 1 has no window.
    std::array<CDialog, 3> dialogs;
};

TEST_F(TeskReBarCtrlTest, CtrlTabGoesRoundTheBands)
{
    const struct
    {
        int from;
        const wchar_t* keys;
        int to;
    } cases[] = {
        {0, L"{Ctrl+Tab}", 1}, {1, L"{Ctrl+Shift+Tab}", 0}, {2, L"{Ctrl+Tab}", 0}, {0, L"{Ctrl+Shift+Tab}", 2},
        {1, L"{Tab}", 1},
    };
    for (const auto& c : cases)
    {
        dialogs[c.from].GetDlgItem(100)->SetFocus();
        user.Type(c.keys);
        EXPECT_TRUE(dialogs[c.to].IsChild(CWnd::GetFocus())) << "from " << c.from << " to " << c.to;
    }

    // The dialog that holds the rebar is in no band.
    rebar.SetFocus();
    user.HoldKey(VK_CONTROL);
    MSG key{rebar, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(rebar.PreTranslateMessage(&key));
    user.ReleaseKey(VK_CONTROL);
}

TEST_F(TeskReBarCtrlTest, IsPaintedWithAndWithoutTheSkin)
{
    const CRect caption(20, 4, dialogs[0].GetRectInParent().left, dialogs[0].GetRectInParent().bottom - 4);
    const auto hasText = [&] {
        return std::ranges::any_of(PixelsOf(rebar, caption), [](COLORREF pixel) { return GetGValue(pixel) < 100; });
    };
    EXPECT_TRUE(hasText());
    CXUIVisualManager::GetInstance()->SkinWindow(parent);
    EXPECT_TRUE(hasText());
    EXPECT_EQ(PixelAt(rebar, CPoint(20, dialogs[1].GetRectInParent().bottom)), XUIGetColor(COLOR_BTNSHADOW));
}
} // namespace
