/*
 * Checks how a page stacks, finds, hits and scrolls its elements, and how help text is wrapped.
 * The pages are locals outside any panel, so the tests call CalcHeight themselves before they read
 * rectangles or hit test. Expected heights add the recording skin's fixed values to the page's own
 * gaps.
 */
#include "tests/panels/PanelFixture.h"

#include "panels/tabs/OutlookTab.h"

#include <type_traits>

namespace
{
using Skin = CRecordingPanelSkin;

class PageTest : public CPanelTest
{
};

// Elements own their pictures and windows, pages their elements, tabs their icons: a copy would free them twice.
static_assert(!std::is_copy_constructible_v<CPageButton> && !std::is_copy_assignable_v<CPageButton>);
static_assert(!std::is_copy_constructible_v<CEmbeddedUIWindow> && !std::is_copy_constructible_v<CIconButton>);
static_assert(!std::is_copy_constructible_v<CPage> && !std::is_copy_assignable_v<CPage>);
static_assert(!std::is_copy_constructible_v<COutlookTab> && !std::is_copy_constructible_v<CXToolbarImage>);

TEST_F(PageTest, LaysOutSectionsWithTheirGapsAndHidesClosedOnes)
{
    CPage page{CComBSTR(L"p")};
    EXPECT_EQ(page.CalcHeight(nullptr), 3);

    CPageButton* first = page.CreateNewPageButton(CComBSTR(L"first"), 1);
    CSeparator* header = page.CreateSeparator(CComBSTR(L"header"), 2);
    CPageButton* inside = page.CreateNewPageButton(CComBSTR(L"inside"), 3);
    CSeparator* open = page.CreateSeparator(CComBSTR(L"open"), 4);
    // An ID like this one makes the section start open; the header without one starts closed.
    open->SetID(L"Tools_Open");
    CPageButton* last = page.CreateNewPageButton(CComBSTR(L"last"), 5);
    page.SetMaxWidth(100);

    EXPECT_FALSE(header->IsOpen());
    EXPECT_TRUE(open->IsOpen());
    const int closedHeight = page.CalcHeight(nullptr);
    // 20 + 1, a closed header 16 + 1 - 7, the open header 16 + 1, 20 + 1, and 3 below.
    EXPECT_EQ(closedHeight, 21 + 10 + 17 + 21 + 3);
    EXPECT_NE(page.HitTest(inside->GetRect().CenterPoint()), inside);
    // Only the bare heights above it count, 20 + 16 + 16 = 52, without the gaps, the 7 taken back
    // or the hidden button.
    EXPECT_EQ(page.GetElemTop_Absolute(last), Skin::kButtonHeight + 2 * Skin::kSeparatorHeight);
    // Counts the gap between header and button but none after the last button: 16 + 1 + 20 = 37.
    EXPECT_EQ(page.GetSectionHeight(open), Skin::kSeparatorHeight + 1 + Skin::kButtonHeight);

    // True means that this call opened a closed section, so a repeat, or a button above both
    // headers, gives false.
    EXPECT_TRUE(page.OpenContainingSection(inside));
    EXPECT_FALSE(page.OpenContainingSection(inside));
    EXPECT_FALSE(page.OpenContainingSection(first));
    // Opening gives back the 7 and adds a button with its gap: 72 + 7 + 21 = 100.
    EXPECT_EQ(page.CalcHeight(nullptr), closedHeight + 7 + Skin::kButtonHeight + 1);
    EXPECT_EQ(page.HitTest(inside->GetRect().CenterPoint()), inside);
    EXPECT_EQ(page.GetSectionHeight(nullptr), -1);
}

TEST_F(PageTest, KeepsCreationOrderAmongEqualPositionsAndFindsByName)
{
    CPage page{CComBSTR(L"p")};
    page.CreateNewPageButton(CComBSTR(L"b"), 5);
    page.CreateNewPageButton(CComBSTR(L"a"), 1);
    page.CreateNewPageButton(CComBSTR(L"c"), 5);
    CPageButton* d = page.CreateNewPageButton(CComBSTR(L"d"), 3);
    d->SetCommandName(L"Load", kPanelCommandButton);
    std::wstring order;
    for (int i = 0; CPageButton* button = page.GetPageButton(i); ++i)
        order += button->GetTitle();
    // Sorted by position: a at 1, d at 3, then b before c, both at 5.
    EXPECT_EQ(order, L"adbc");
    EXPECT_EQ(page.GetPageButton(-1), nullptr);
    EXPECT_EQ(page.FindPageButton(CComBSTR(L"d")), d);
    EXPECT_EQ(page.FindPageButton(CComBSTR(L"D")), nullptr);
    EXPECT_EQ(page.FindPageButtonByCommand(CComBSTR(L"Load")), d);
    EXPECT_EQ(page.FindPageButtonByCommand(CComBSTR(L"")), nullptr);
    // Only a command button gets the arrow on its right.
    EXPECT_NE(d->GetRightSideIcon(), nullptr);
    EXPECT_EQ(page.GetPageButton(0)->GetRightSideIcon(), nullptr);
    EXPECT_TRUE(d->GetRightSideIcon() && !d->GetRightSideIcon()->IsEmpty());
}

TEST_F(PageTest, ADisabledButtonIsNotHitButAnIconButtonIs)
{
    CPage page{CComBSTR(L"p")};
    CPageButton* button = page.CreateNewPageButton(CComBSTR(L"b"), 0);
    page.SetMaxWidth(100);
    page.CalcHeight(nullptr);
    const CPoint justOutside(101, 5);
    EXPECT_EQ(page.HitTest(justOutside), button);
    button->Enable(false);
    EXPECT_EQ(page.HitTest(justOutside), nullptr);

    CIconButton icon;
    icon.SetMaxWidth(22);
    // Measuring gives the icon its height of 14, so it ends at 22 across and 14 down. A point 1
    // beyond both edges still hits; one 3 beyond the right edge does not.
    icon.Draw(nullptr, true);
    icon.Enable(false);
    EXPECT_EQ(icon.HitTest(CPoint(23, 15)), &icon);
    EXPECT_EQ(icon.HitTest(CPoint(25, 0)), nullptr);
}

TEST_F(PageTest, ScrollingStaysWithinTheRange)
{
    // The last position is max less page, here 300 - 100 = 200: a page down from 150 would reach
    // 250 and stops at 200.
    const struct
    {
        UINT code;
        UINT position;
        int from;
        int page;
        int max;
        int expected;
    } cases[] = {
        {SB_LINEDOWN, 0, 0, 100, 300, 10},
        {SB_LINEUP, 0, 5, 100, 300, 0},
        {SB_PAGEDOWN, 0, 150, 100, 300, 200},
        {SB_BOTTOM, 0, 0, 100, 300, 200},
        {SB_THUMBTRACK, 120, 0, 100, 300, 120},
        {SB_ENDSCROLL, 0, 33, 100, 300, 33},
        // A page that fits has a negative maximum, which must not push the page down.
        {SB_LINEDOWN, 0, 0, 400, 300, 0},
        {SB_BOTTOM, 0, 0, 400, 300, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        CPage page{CComBSTR(L"p")};
        page.SetVScrollPos(c.from);
        // The track position stays 0, so the 120 expected of the thumb case can come only from the
        // position passed to OnVScroll.
        SCROLLINFO info{sizeof info, SIF_ALL, 0, c.max, static_cast<UINT>(c.page), c.from, 0};
        page.OnVScroll(c.code, c.position, &info);
        EXPECT_EQ(page.GetVScrollPos(), c.expected);
    }
}

TEST_F(PageTest, AnEmbeddedWindowFollowsItsElementOnceItHasOne)
{
    auto* embedded = new CEmbeddedUIWindow;
    // Without a window a layout keeps only the height.
    embedded->SetLocation(CPoint(0, 40));
    embedded->AdjustSizeAndPosition(30);
    embedded->SetVisible(true);
    EXPECT_EQ(embedded->GetHeight(), 30);

    auto* window = new CWnd;
    window->Create(WC_STATIC, L"", WS_CHILD, CRect(0, 0, 80, 44), &parent, 0x600);
    embedded->SetWindow(window);
    EXPECT_EQ(embedded->GetHeight(), 44);
    embedded->SetMaxWidth(150);
    embedded->SetLocation(CPoint(0, 12));
    // Converted from screen to parent coordinates, the window has the maximum width and its own
    // height: 12 + 44 = 56.
    CRect placed = window->GetWindowRect();
    parent.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(0, 12, 150, 56));
    embedded->Delete();
}

TEST_F(PageTest, WrapsHelpTextAtTheFirstBlankFromTheFortyFirstCharacter)
{
    const std::wstring forty(40, L'x');
    // In the third case the blank at the third character stays, the one after 41 characters
    // becomes the break, and the count starts anew, so the blank between f and g stays too.
    const struct
    {
        std::wstring text;
        std::wstring wrapped;
    } cases[] = {
        {std::wstring(39, L'a'), std::wstring(39, L'a')},
        {forty + L"yy zz", forty + L"yy\nzz"},
        {L"ab cd" + std::wstring(36, L'e') + L" f g", L"ab cd" + std::wstring(36, L'e') + L"\nf g"},
        {L"short\n" + forty + L" tail", L"short\n" + forty + L"\ntail"},
        {forty + L" " + forty + L" end", forty + L"\n" + forty + L"\nend"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapPageHelpText(CString(c.text.c_str())).View(), c.wrapped);
}
} // namespace
