/*
 * Exercises a property sheet used as a child control, and in one test as a modal dialog. The
 * fixture puts three pages into a sheet on the test's parent window, opens it at the second page
 * and adds an edit box behind it, so that tabbing out of the sheet has somewhere to go. Page
 * changes are checked through the sheet's index, the tab control's selection and the page that is
 * visible, which must all agree. PressButton takes the place of the buttons, which a child sheet
 * does not have.
 */
#include "framework/DataExchange.h"
#include "framework/PropertySheet.h"
#include "tests/support/ControlTest.h"

#include <array>

namespace
{
constexpr int kPageEditId = 400;
constexpr int kAfterSheetId = 500;

/// A page with a number that it reads on OK.
class CNumberPage : public CPropertyPage
{
public:
    explicit CNumberPage(const wchar_t* name) : CPropertyPage(name) {}

    int number = 0;

private:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, kPageEditId, number); }
};

/// Three pages in a sheet that is a child of the test's dialog, the second page first, and an edit box after it.
class ChildSheetTest : public CControlTest
{
protected:
    ChildSheetTest()
    {
        // The pages go in before Create, which opens the sheet on the page with index 1.
        for (CNumberPage& page : pages)
            sheet.AddPage(&page);
        sheet.Create(&parent, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT);
        // Made after the sheet, so it follows the sheet in the z-order and therefore in the tab
        // order.
        after = &parent.AddControl(WC_EDIT, kAfterSheetId, {400, 10, 480, 30}, WS_TABSTOP | WS_BORDER);
    }

    /// The index of the page that shows, and -1 when not exactly one does.
    int ShownPage() const
    {
        // The first visible page sets its index and another turns it into -2, which no later page
        // can undo. Both -1 and -2 come out as -1.
        int shown = -1;
        for (int index = 0; index < 3; ++index)
            if (pages[index].IsWindowVisible())
                shown = shown == -1 ? index : -2;
        return shown < 0 ? -1 : shown;
    }

    std::array<CNumberPage, 3> pages{CNumberPage(L"SHEET_ONE"), CNumberPage(L"SHEET_TWO"), CNumberPage(L"SHEET_THREE")};
    // Declared after the pages, so the sheet is destroyed while the pages it holds still exist.
    CMFCPropertySheet sheet{0, &parent, /*firstPage=*/1};
    CWnd* after = nullptr;
};

TEST_F(ChildSheetTest, AChildSheetHoldsItsLargestPageInItsTabsAndNoButtons)
{
    EXPECT_EQ(sheet.GetParent(), &parent);
    // WS_CAPTION includes the border bits, so this also rules out a border.
    EXPECT_EQ(sheet.GetStyle() & (WS_CHILD | WS_POPUP | WS_CAPTION), DWORD{WS_CHILD});
    EXPECT_TRUE(sheet.IsWindowVisible());
    EXPECT_EQ(sheet.GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(sheet.GetDlgItem(IDCANCEL), nullptr);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &pages[1]);
    EXPECT_EQ(ShownPage(), 1);

    CWnd& tabs = *sheet.GetTabControl();
    EXPECT_EQ(tabs.GetRectInParent(), sheet.GetClientRect());
    EXPECT_EQ(tabs.SendMessage(TCM_GETITEMCOUNT), 3);
    // TCM_ADJUSTRECT with FALSE shrinks this rectangle in place from the whole tab control to the
    // area its pages may fill. Every page gets that area, whatever its own template size.
    CRect room = tabs.GetRectInParent();
    tabs.SendMessage(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&room));
    for (CNumberPage& page : pages)
        EXPECT_EQ(page.GetRectInParent(), room);
    // Two is the widest page and Three the tallest, in the units of the pages' templates.
    RECT largest{0, 0, 150, 80};
    ::MapDialogRect(pages[0].m_hWnd, &largest);
    // MapDialogRect has turned 150 by 80 dialog units into pixels by the page's font. Only the
    // sizes compare, since room is offset by the tabs.
    EXPECT_EQ(room.Size(), CRect(largest).Size());
}
TEST_F(ChildSheetTest, PagesAreChosenByIndexAndByTabAndTheTabsCanGo)
{
    // The order matters: 3 and -1 are out of range and must leave the page of the case before
    // them, 0, in place.
    const struct
    {
        int asked;
        BOOL done;
        int active;
    } cases[] = {{2, TRUE, 2}, {0, TRUE, 0}, {3, FALSE, 0}, {-1, FALSE, 0}, {1, TRUE, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(sheet.SetActivePage(c.asked), c.done);
        EXPECT_EQ(sheet.GetActiveIndex(), c.active);
        EXPECT_EQ(ShownPage(), c.active);
        EXPECT_EQ(sheet.GetTabControl()->SendMessage(TCM_GETCURSEL), c.active);
    }

    CWnd& tabs = *sheet.GetTabControl();
    CRect third;
    tabs.SendMessage(TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&third));
    user.Click(tabs, third.CenterPoint());
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(ShownPage(), 2);

    // Hidden tabs must not keep the sheet from changing its page.
    tabs.ShowWindow(SW_HIDE);
    EXPECT_EQ(sheet.SetActivePage(0), TRUE);
    EXPECT_EQ(ShownPage(), 0);
}

TEST_F(ChildSheetTest, TabLeadsThroughThePageAndTheTabsToTheDialogAroundTheSheet)
{
    const HWND edit = pages[1].GetDlgItem(kPageEditId)->m_hWnd;
    const HWND tabs = sheet.GetTabControl()->m_hWnd;
    ::SetFocus(edit);
    // The page comes before the tabs in the order, so Tab runs from edit to tabs to the box after
    // the sheet, and two steps back return to the edit.
    const struct
    {
        const wchar_t* keys;
        HWND focused;
    } steps[] = {
        {L"{Tab}", tabs},
        {L"{Tab}", after->m_hWnd},
        {L"{Shift+Tab}{Shift+Tab}", edit},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.keys);
        user.Type(step.keys);
        EXPECT_EQ(::GetFocus(), step.focused);
    }
}

TEST_F(ChildSheetTest, PressingOkReadsEveryPageAndStopsOnOneThatRefuses)
{
    // The pages get 10, 11 and 12, and the sum of 33 shows that pages not in front were read too.
    for (int index = 0; index < 3; ++index)
        pages[index].SetDlgItemText(kPageEditId, CString::Formatted(L"%d", 10 + index));
    EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    EXPECT_EQ(pages[0].number + pages[1].number + pages[2].number, 33);
    EXPECT_TRUE(sheet.IsWindowVisible());

    pages[2].SetDlgItemText(kPageEditId, L"twelve");
    EXPECT_FALSE(sheet.PressButton(PSBTN_OK));
    // The page that refused is brought to the front, after a single message box.
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(app.messageBoxes.size(), 1u);

    // Cancel answers TRUE but closes nothing, because a child sheet has no loop to end; Apply is
    // refused.
    EXPECT_TRUE(sheet.PressButton(PSBTN_CANCEL));
    EXPECT_FALSE(sheet.PressButton(PSBTN_APPLYNOW));
    EXPECT_TRUE(sheet.IsWindowVisible());
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
}

using ModalSheetTest = CControlTest;

TEST_F(ModalSheetTest, PressingAButtonOfAModalSheetIsAsClickingIt)
{
    CNumberPage page(L"SHEET_ONE");
    CMFCPropertySheet sheet(0, &parent);
    sheet.AddPage(&page);
    // The same sheet runs three times. Refused text leaves the answer at 0, a valid 4 ends with
    // IDOK, and Cancel does not read the page, so number is still 4 at the end.
    const struct
    {
        int button;
        const wchar_t* text;
        INT_PTR answer;
    } cases[] = {{PSBTN_OK, L"four", 0}, {PSBTN_OK, L"4", IDOK}, {PSBTN_CANCEL, L"four", IDCANCEL}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        INT_PTR answer = 0;
        user.Start([&] { answer = sheet.DoModal(); });
        page.SetDlgItemText(kPageEditId, c.text);
        // TRUE even when the page refuses the text, unlike in a child sheet; the outcome shows in
        // the answer alone.
        EXPECT_TRUE(sheet.PressButton(c.button));
        user.Settle();
        EXPECT_EQ(answer, c.answer);
        // The refused case is still in its loop and has to be ended before the next DoModal on
        // this sheet.
        if (!answer)
            sheet.EndDialog(IDABORT);
        user.Settle();
    }
    EXPECT_EQ(page.number, 4);
}
} // namespace
