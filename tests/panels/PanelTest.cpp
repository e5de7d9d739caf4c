#include "tests/panels/PanelFixture.h"

#include "gallery/host/HostObject.h"
#include "host/ApplicationEvents.h"
#include "panels/tabs/OutlookTab.h"

#include <functional>

namespace
{
using Skin = CRecordingPanelSkin;

class PanelTest : public CPanelTest
{
protected:
    /// Two tabs, "A" and "B", with pages of their own; A's page has a button that loads "A2".
    void BuildTwoTabs()
    {
        AddTab(L"A");
        AddTab(L"B");
        button = &AddButton(AddPage(L"A", 0), L"to A2", L"A2");
        AddButton(AddPage(L"A2", 0), L"deep");
        AddButton(AddPage(L"B", 1), L"b");
        panel.SetActiveTab(0);
    }

    CString CurrentPage() const { return panel.GetCurrentPage() ? panel.GetCurrentPage()->GetPageId() : L"none"; }

    CPageButton* button = nullptr;
};

TEST_F(PanelTest, ATabBringsBackTheCommandPressedLastAndPressingItGoesHome)
{
    BuildTwoTabs();
    EXPECT_EQ(CurrentPage(), L"A");
    panel.ButtonPressed(button, true);
    EXPECT_EQ(CurrentPage(), L"A2");
    panel.SetActiveTab(1);
    EXPECT_EQ(CurrentPage(), L"B");
    panel.SetActiveTab(0);
    EXPECT_EQ(CurrentPage(), L"A2");
    // Pressing the active tab shows its own page and forgets the button.
    panel.ButtonPressed(panel.GetActiveTab(), false);
    EXPECT_EQ(CurrentPage(), L"A");
    EXPECT_EQ(panel.GetActiveTab()->GetLastCommand(), nullptr);
}

TEST_F(PanelTest, AReplacedAndDeletedLastCommandLeavesTheTabItsOwnPage)
{
    BuildTwoTabs();
    panel.ButtonPressed(button, true);
    panel.SetActiveTab(1);
    // The host swaps the button for another element and deletes it.
    CPage* page = panel.FindPageByID(L"A");
    auto* replacement = new CPageButton;
    page->ReplacePageElement(button, replacement);
    button->Delete();
    panel.SetActiveTab(0);
    EXPECT_EQ(CurrentPage(), L"A");
    EXPECT_EQ(static_cast<COutlookTab*>(panel.GetTabList()[1])->GetLastCommand(), nullptr);
}

TEST_F(PanelTest, WithoutAnActiveTabNoTabIsReadOrLoaded)
{
    BuildTwoTabs();
    COutlookTab::m_pCurrentTab = nullptr;
    panel.LoadPage(L"B", false);
    EXPECT_EQ(panel.GetActiveTabNumber(), 1);
    COutlookTab::m_pCurrentTab = nullptr;
    panel.SetActiveTab(-1);
    EXPECT_EQ(CurrentPage(), L"B");
    EXPECT_EQ(panel.GetActiveTab(), nullptr);
}

TEST_F(PanelTest, AnUnknownPageShowsOnlyTheBackgroundAndAnUnknownTabChangesNone)
{
    BuildTwoTabs();
    skin.Take();
    panel.LoadPage(L"nowhere", false);
    user.Settle();
    EXPECT_EQ(CurrentPage(), L"none");
    EXPECT_EQ(skin.Take().find("button"), std::string::npos);
    panel.SetActiveTab(7);
    EXPECT_EQ(panel.GetActiveTabNumber(), 0);
    panel.ButtonPressed(nullptr, true);
    panel.AddToHistory(nullptr);
    panel.SetExternalPage(nullptr);
    EXPECT_EQ(CurrentPage(), L"none");
}

TEST_F(PanelTest, ANewTabBeforeTheLastOneIsAppendedToAnEmptyList)
{
    CCommandPanel fresh;
    COutlookTab* tab = fresh.CreateNewTab(CComBSTR(L"first"), TABENUM{}, /*beforeLast=*/true);
    ASSERT_EQ(fresh.GetTabList().size(), 1U);
    EXPECT_EQ(fresh.GetTabList()[0], tab);
    COutlookTab* before = fresh.CreateNewTab(CComBSTR(L"second"), TABENUM{}, /*beforeLast=*/true);
    EXPECT_EQ(fresh.GetTabList()[0], before);
}

TEST_F(PanelTest, AnEndedTabIsNoLongerCurrent)
{
    auto* tab = new COutlookTab;
    tab->SetCurrentTab();
    tab->Delete();
    EXPECT_EQ(COutlookTab::m_pCurrentTab, nullptr);
}

TEST_F(PanelTest, TheTopBandEndsWithTheActiveTab)
{
    AddTab(L"A");
    AddPage(L"A", 0);
    panel.SetActiveTab(0);
    panel.InvalidateNCArea();
    // The navigation bar gives back 18, the tab its height less 18, and 20 follow.
    EXPECT_EQ(panel.GetTopBand(), Skin::kTabHeight - 16);
    EXPECT_EQ(panel.GetBottomBand(), 0);

    AddTab(L"B");
    AddTab(L"C");
    panel.InvalidateNCArea();
    EXPECT_EQ(panel.GetBottomBand(), 2 * (Skin::kTabHeight - Skin::kOverlap) + Skin::kOverlap);
    const CRect client = panel.GetClientRect();
    const CRect window = panel.GetWindowRect();
    EXPECT_EQ(window.Height() - client.Height(), panel.GetTopBand() + panel.GetBottomBand());
}

TEST_F(PanelTest, AClickOnATabActivatesItWhereItsPictureIsOpaque)
{
    BuildTwoTabs();
    AddTab(L"C");
    AddPage(L"C", 2);
    // The host sizes the panel once it is built, which gives the tabs their width.
    panel.SetWindowPos(nullptr, 0, 0, 220, 380, SWP_NOMOVE | SWP_NOZORDER);
    user.Settle();
    const CRect window = panel.GetWindowRect();
    CPageElement* tabC = panel.GetTabList()[3];
    const CRect rect = tabC->GetRect();
    // Within the clear top rows of C lies B's opaque bottom.
    const CPoint overlap(window.left + 50, window.top + rect.top + 5);
    const CPoint body(window.left + 50, window.top + rect.top + Skin::kOverlap + 10);
    user.MoveToScreen(overlap);
    user.Press();
    user.Release();
    user.Settle();
    EXPECT_EQ(panel.GetActiveTabNumber(), 1);
    EXPECT_EQ(CurrentPage(), L"B");
    // A move and a click at once, before any paint: the measuring pass has emptied the tabs' pictures.
    panel.InvalidateNCArea();
    const CRect moved = panel.GetTabList()[3]->GetRect();
    const LPARAM onC = MAKELPARAM(body.x, window.top + moved.top + Skin::kOverlap + 10);
    panel.SendMessage(WM_NCMOUSEMOVE, HTBORDER, onC);
    panel.SendMessage(WM_NCLBUTTONDOWN, HTBORDER, onC);
    EXPECT_EQ(CurrentPage(), L"C");
}

TEST_F(PanelTest, HoveringATabHighlightsItUntilTheMouseLeaves)
{
    BuildTwoTabs();
    AddTab(L"C");
    panel.SetWindowPos(nullptr, 0, 0, 220, 380, SWP_NOMOVE | SWP_NOZORDER);
    user.Settle();
    const CRect window = panel.GetWindowRect();
    CPageElement* tabB = panel.GetTabList()[2];
    CPageElement* tabC = panel.GetTabList()[3];
    const auto moveOnto = [&](CPageElement* tab) {
        const CRect rect = tab->GetRect();
        panel.SendMessage(WM_NCMOUSEMOVE, HTBORDER,
                          MAKELPARAM(window.left + 50, window.top + rect.top + Skin::kOverlap + 5));
        user.Settle();
    };
    skin.Take();
    moveOnto(tabB);
    EXPECT_EQ(tabB->GetHighlighted(), tabB);
    // One redraw of the stack, in which the measuring pass made every tab render again.
    EXPECT_EQ(skin.Take(), "tab(A,hot) tab(B,hot) tab(C)");
    moveOnto(tabC);
    EXPECT_EQ(tabB->GetHighlighted(), nullptr);
    EXPECT_EQ(tabC->GetHighlighted(), tabC);
    panel.SendMessage(WM_NCMOUSELEAVE);
    user.Settle();
    EXPECT_EQ(tabC->GetHighlighted(), nullptr);
}

TEST_F(PanelTest, AHelpButtonWithoutTextTakesNoClick)
{
    COutlookTab tab;
    tab.SetMaxWidth(200);
    tab.SetLocation(CPoint(0, 0));
    CXCachedImage image;
    image.Create(static_cast<CDC*>(nullptr), 200, 100);
    tab.Draw(&image, /*measure=*/true);
    tab.SetPageHelpText(L"Help for this page");
    tab.Draw(&image, false);
    const CPoint onHelp = tab.GetHelpButton().GetRect().CenterPoint();
    EXPECT_EQ(tab.HitTest(onHelp), &tab.GetHelpButton());
    // The text goes on a tab switch; the button stays where it was placed.
    tab.SetPageHelpText(L"");
    EXPECT_EQ(tab.HitTest(onHelp), &tab);
}

TEST_F(PanelTest, UpdatesCommandStatesAndScrollsAWheelNotchBy120)
{
    AddTab(L"A");
    CPage& page = AddPage(L"A", 0);
    CPageButton& plain = AddButton(page, L"plain");
    for (int i = 0; i < 40; ++i)
        AddButton(page, L"more", L"A");
    panel.SetActiveTab(0);
    EXPECT_FALSE(plain.IsEnabled());
    EXPECT_TRUE(page.GetPageButton(1)->IsEnabled());

    user.MoveTo(panel, CPoint(50, 50));
    user.Wheel(-120);
    user.Settle();
    EXPECT_EQ(page.GetVScrollPos(), 120);
    EXPECT_EQ(panel.GetScrollPos(SB_VERT), 120);
}

TEST_F(PanelTest, TheIdleUpdateReachesButtonsAfterAnElementOfTheHosts)
{
    /// An element of the host's own, put in a page in place of a button.
    class CHostElement final : public CPageElement
    {
    public:
        void Delete() override { delete this; }
        CPageElement* HitTest(CPoint) override { return nullptr; }
        CPageElement* GetHighlighted() override { return nullptr; }
    };
    AddTab(L"A");
    CPage& page = AddPage(L"A", 0);
    AddButton(page, L"before");
    CPageButton& placeholder = AddButton(page, L"placeholder");
    CPageButton& after = AddButton(page, L"after");
    page.ReplacePageElement(&placeholder, new CHostElement);
    placeholder.Delete();
    panel.SetActiveTab(0);
    // Neither button has a command, so both go off.
    EXPECT_FALSE(page.GetPageButton(0)->IsEnabled());
    EXPECT_FALSE(after.IsEnabled());
}

TEST_F(PanelTest, ANullReplacementLeavesThePageAsItWas)
{
    AddTab(L"A");
    CPage& page = AddPage(L"A", 0);
    CPageButton& button = AddButton(page, L"kept", L"A");
    page.ReplacePageElement(&button, nullptr);
    panel.SetActiveTab(0);
    user.Settle();
    EXPECT_EQ(page.GetPageButton(0), &button);
    EXPECT_EQ(page.HitTest(button.GetRect().CenterPoint()), &button);
}

TEST_F(PanelTest, AButtonGivenTheHeadersTypeIsNoHeader)
{
    AddTab(L"A");
    CPage& page = AddPage(L"A", 0);
    CPageButton& odd = AddButton(page, L"odd");
    odd.SetCommandName(L"", kPanelSectionHeader);
    AddButton(page, L"after", L"A");
    panel.SetActiveTab(0);
    // It has no open state: what follows it stays shown, and pressing it changes nothing.
    EXPECT_EQ(page.CalcHeight(nullptr), 2 * (Skin::kButtonHeight + 1) + 3);
    panel.ButtonPressed(&odd, true);
    EXPECT_FALSE(page.OpenContainingSection(page.GetPageButton(1)));
    EXPECT_EQ(page.HitTest(page.GetPageButton(1)->GetRect().CenterPoint()), page.GetPageButton(1));
}

TEST_F(PanelTest, AScrollPositionStaysWithinThePage)
{
    AddTab(L"A");
    CPage& page = AddPage(L"A", 0);
    CSeparator* first = page.CreateSeparator(CComBSTR(L"first"), 1);
    page.CreateNewPageButton(CComBSTR(L"in first"), 2);
    CSeparator* second = page.CreateSeparator(CComBSTR(L"second"), 3);
    second->SetID(L"Second_Open");
    for (int i = 0; i < 30; ++i)
        page.CreateNewPageButton(CComBSTR(L"in second"), 4);
    panel.SetActiveTab(0);
    panel.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 100));
    ASSERT_EQ(page.GetVScrollPos(), 100);
    // The first section opens above the view: its bottom would go to the view's bottom, above the page's top.
    panel.ButtonPressed(first, false);
    EXPECT_EQ(page.GetVScrollPos(), 0);
    EXPECT_EQ(panel.GetScrollPos(SB_VERT), 0);
}

TEST_F(PanelTest, HitTestingFollowsTheScrollBeforeAPaint)
{
    AddTab(L"A");
    CPage& page = AddPage(L"A", 0);
    for (int i = 0; i < 40; ++i)
        AddButton(page, L"b", L"A");
    // Long enough to keep the bar, whose coming and going would lay the page out again.
    CPage& other = AddPage(L"other", 0);
    for (int i = 0; i < 40; ++i)
        AddButton(other, L"o");
    panel.SetActiveTab(0);
    user.Settle();
    const CRect window = panel.GetWindowRect();
    const CPoint spot(50, 10);
    // Each step is followed at once by the test of a click, as a click queued behind it is, before any paint.
    const struct
    {
        const char* step;
        std::function<void()> act;
        int scrolled;
    } cases[] = {
        {"wheel",
         [&] { panel.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(window.left + 50, window.top + 90)); },
         120},
        {"bar", [&] { panel.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 300)); }, 300},
        {"back to the page",
         [&] {
             panel.LoadPage(L"other", false);
             panel.LoadPage(L"A", false);
         },
         0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.step);
        c.act();
        ASSERT_EQ(page.GetVScrollPos(), c.scrolled);
        const int step = Skin::kButtonHeight + 1;
        EXPECT_EQ(page.HitTest(spot), page.GetPageButton((spot.y + c.scrolled) / step));
    }
}

TEST_F(PanelTest, OpeningASectionBelowTheViewBringsItIntoView)
{
    const struct
    {
        int inSection;
        bool fits;
    } cases[] = {{3, true}, {30, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.inSection);
        CPage& page = AddPage(CString::Formatted(L"P%d", c.inSection), 0);
        for (int i = 0; i < 20; ++i)
            page.CreateNewPageButton(CComBSTR(L"above"), 1);
        CSeparator* header = page.CreateSeparator(CComBSTR(L"closed"), 2);
        for (int i = 0; i < c.inSection; ++i)
            page.CreateNewPageButton(CComBSTR(L"inside"), 3);
        panel.LoadPage(page.GetPageId(), false);
        user.Settle();
        ASSERT_GE(header->GetRect().top, 0);
        panel.ButtonPressed(header, false);
        const int client = panel.GetClientRect().Height();
        const CRect last = page.GetPageButton(20 + c.inSection)->GetRect();
        if (c.fits)
        {
            // Its last element comes to the bottom edge, and its header stays in view.
            EXPECT_EQ(last.bottom, client);
            EXPECT_GE(header->GetRect().top, 0);
        }
        else
        {
            // Taller than the view: its header comes to the top.
            EXPECT_EQ(header->GetRect().top, 0);
            EXPECT_GT(last.bottom, client);
        }
    }
}

TEST_F(PanelTest, AHeaderPressedBeforeTheFirstPaintIsMeasured)
{
    CCommandPanel early;
    early.Create(nullptr, L"", WS_CHILD | WS_VSCROLL, CRect(0, 0, 200, 100), &parent, 0x501);
    early.Initialize();
    CPage* page = early.CreateNewPage(CComBSTR(L"p"));
    page->SetPageId(L"p");
    CSeparator* header = page->CreateSeparator(CComBSTR(L"s"), 1);
    for (int i = 0; i < 10; ++i)
        page->CreateNewPageButton(CComBSTR(L"x"), 2);
    early.LoadPage(L"p", false);
    skin.measuredWithoutImage = 0;
    early.ButtonPressed(header, false);
    EXPECT_EQ(skin.measuredWithoutImage, 0);
    // The open section is taller than the view, so its header comes to the top.
    EXPECT_EQ(page->GetVScrollPos(), 0);
    EXPECT_GT(page->CalcHeight(nullptr), 100);
    EXPECT_EQ(page->GetSectionHeight(header), Skin::kSeparatorHeight + 10 * (Skin::kButtonHeight + 1));
    early.DestroyWindow();
}

TEST_F(PanelTest, AnExternalPageHidesThePagesEmbeddedWindows)
{
    AddTab(L"A");
    CPage& page = AddPage(L"A", 0);
    AddButton(page, L"top");
    auto* embedded = new CEmbeddedUIWindow;
    auto* window = new CWnd;
    window->Create(WC_STATIC, L"", WS_CHILD, CRect(0, 0, 80, 30), &panel, 0x601);
    embedded->SetWindow(window);
    CPageButton* placeholder = page.GetPageButton(0);
    page.ReplacePageElement(placeholder, embedded);
    placeholder->Delete();
    panel.SetActiveTab(0);
    user.Settle();
    EXPECT_TRUE(window->IsWindowVisible());

    CWnd external;
    external.Create(WC_STATIC, L"", WS_CHILD, CRect(0, 0, 50, 50), &parent, 0x602);
    panel.SetExternalPage(&external);
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_TRUE(external.IsWindowVisible());
    EXPECT_EQ(panel.GetCurrentPage(), nullptr);
    panel.LoadPage(L"A", false);
    EXPECT_FALSE(external.IsWindowVisible());
    external.DestroyWindow();
}

TEST_F(PanelTest, AnEmptySpotNearTheTopActsAsTheMainWindowsCaption)
{
    AddTab(L"A");
    AddPage(L"A", 0);
    panel.SetActiveTab(0);
    user.Settle();
    const CRect window = panel.GetWindowRect();
    // Beside the client area, left of it, no tab stands below the active one.
    const struct
    {
        int y;
        bool caption;
    } cases[] = {{40, true}, {54, true}, {55, false}, {80, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.y);
        panel.SendMessage(WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(window.left + 3, window.top + c.y));
        MSG posted{};
        const bool heard = ::PeekMessage(&posted, parent.GetSafeHwnd(), WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE);
        EXPECT_EQ(heard, c.caption);
        EXPECT_EQ(posted.wParam, heard ? static_cast<WPARAM>(HTCAPTION) : 0U);
    }
}
} // namespace
