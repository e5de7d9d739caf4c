#include "frame/dialogs/ScrollDialog.h"

#include "framework/DataExchange.h"
#include "host/ParameterIds.h"
#include "tests/frame/DialogTestIds.h"
#include "tests/support/ControlTest.h"

namespace
{
class CScrolling : public CScrollDialog<CDialogChild>
{
public:
    explicit CScrolling(UINT templateId, BOOL scrolling = TRUE) : CScrollDialog(templateId, nullptr, scrolling) {}

    void GetParameterRepository(IParameterRepository** repository, bool) override
    {
        *repository = CComPtr(command).Detach();
    }

    using CScrollDialog::GetOriWindowRect, CScrollDialog::HasScrollBar, CScrollDialog::SetOriWindowRect;

    CComPtr<CSampleRepository> command = CSampleHost::MakeCommandRepository();
};

class ScrollDialogTest : public CControlTest
{
protected:
    /// Opens a dialog and expects the last control of its tall content to be within the scroll bar's reach.
    void OpenAndReachTheEnd(CDialog& dialog, const CWnd& content)
    {
        user.Start([&] { dialog.DoModal(); });
        EXPECT_EQ(dialog.GetWindowRect().top, workArea.top);
        EXPECT_EQ(dialog.GetWindowRect().bottom, workArea.bottom);
        EXPECT_TRUE(dialog.GetStyle() & WS_VSCROLL);
        dialog.SendMessage(WM_VSCROLL, SB_BOTTOM);
        const CRect last = content.GetDlgItem(IDC_TEST_SECOND)->GetWindowRect();
        EXPECT_EQ(last & dialog.GetWindowRect(), last);
    }

    const CRect workArea = GetWorkAreaNear(parent.GetWindowRect());
};

TEST_F(ScrollDialogTest, ATallDialogFitsTheWorkAreaWhenOpenedReopenedAndMoved)
{
    for (const UINT id : {IDD_TEST_TALL, IDD_TEST_TALL_RESIZABLE})
    {
        SCOPED_TRACE(id);
        CScrolling unfitted(id, /*scrolling=*/FALSE);
        unfitted.Create(id, &parent);
        CScrolling dialog(id);
        for (const char* opening : {"centred", "at its stored place"})
        {
            SCOPED_TRACE(opening);
            OpenAndReachTheEnd(dialog, dialog);
            EXPECT_EQ(dialog.GetClientRect().Width(), unfitted.GetClientRect().Width());
            dialog.SetWindowPos(nullptr, 40, workArea.top - 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            EXPECT_EQ(dialog.GetWindowRect().TopLeft(), CPoint(40, workArea.top));
            user.Type(L"{Enter}");
        }
    }
}

TEST_F(ScrollDialogTest, TheBarMovesTheContentInStepsOfFourPixels)
{
    CScrolling dialog(IDD_TEST_RESIZABLE);
    dialog.Create(IDD_TEST_RESIZABLE, &parent);
    dialog.ShowWindow(SW_SHOW);
    const CRect whole(100, 100, 500, 700);
    dialog.SetOriWindowRect(&whole);
    const CWnd& control = *dialog.GetDlgItem(IDC_TEST_FIRST);
    const int top = control.GetRectInParent().top;
    dialog.MoveWindow(CRect(100, 100, 500, 500));

    const std::pair<WPARAM, int> steps[] = {{SB_LINEUP, 0},
                                            {SB_PAGEDOWN, 50},
                                            {SB_LINEDOWN, 50},
                                            {SB_LINEUP, 49},
                                            {MAKEWPARAM(SB_THUMBTRACK, 20), 20},
                                            {MAKEWPARAM(SB_THUMBPOSITION, 7), 20},
                                            {SB_LINEDOWN, 21},
                                            {SB_PAGEUP, 0},
                                            {SB_BOTTOM, 50}};
    for (const auto& [request, position] : steps)
    {
        dialog.SendMessage(WM_VSCROLL, request);
        EXPECT_EQ(dialog.GetScrollPos(SB_VERT), position) << request;
        EXPECT_EQ(control.GetRectInParent().top, top - 4 * position) << request;
    }
    // A slider's request is not the dialog's.
    dialog.SendMessage(WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(control.m_hWnd));
    EXPECT_EQ(dialog.GetScrollPos(SB_VERT), 50);

    dialog.MoveWindow(CRect(30, 40, 430, 637));
    EXPECT_EQ(control.GetRectInParent().top, top);
    EXPECT_FALSE(dialog.HasScrollBar());
    EXPECT_FALSE(dialog.GetStyle() & WS_VSCROLL);
    CRect original;
    dialog.GetOriWindowRect(&original);
    EXPECT_EQ(original, CRect(30, 40, 430, 640));
}

TEST_F(ScrollDialogTest, AReopenedDialogHasNoBarLeftFromItsEarlierContent)
{
    CScrolling dialog(IDD_TEST_RESIZABLE);
    dialog.Create(IDD_TEST_RESIZABLE, &parent);
    const CRect whole(100, 100, 500, 700);
    dialog.SetOriWindowRect(&whole);
    dialog.MoveWindow(CRect(100, 100, 500, 500));
    ASSERT_TRUE(dialog.GetStyle() & WS_VSCROLL);
    dialog.DestroyWindow();

    dialog.Create(IDD_TEST_RESIZABLE, &parent);
    EXPECT_FALSE(dialog.HasScrollBar());
    EXPECT_FALSE(dialog.GetStyle() & WS_VSCROLL);
}

TEST_F(ScrollDialogTest, AMaximisedDialogAndAChildStayWhereTheyArePut)
{
    CDialog plain;
    CScrolling dialog(IDD_TEST_RESIZABLE);
    for (CDialog* each : std::initializer_list<CDialog*>{&plain, &dialog})
    {
        each->Create(IDD_TEST_RESIZABLE, &parent);
        each->ShowWindow(SW_MAXIMIZE);
    }
    EXPECT_EQ(dialog.GetWindowRect(), plain.GetWindowRect());

    CScrolling child(IDD_TEST_CLASSIC);
    child.CreateAsChild(CRect(0, 0, 200, 100), &parent);
    child.MoveWindow(CRect(0, -30, 200, 70));
    EXPECT_EQ(child.GetRectInParent(), CRect(0, -30, 200, 70));
}

TEST_F(ScrollDialogTest, WithScrollingOffTheBaseIsNotInitialised)
{
    CScrolling dialog(IDD_TEST_CLASSIC);
    dialog.EnableScrollDialog(FALSE);
    dialog.Create(IDD_TEST_CLASSIC, &parent);
    dialog.MoveWindow(CRect(100, -20, 300, 30));
    EXPECT_EQ(dialog.GetWindowRect(), CRect(100, -20, 300, 30));
    EXPECT_FALSE(dialog.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_TEST_LIST, LB_GETCOUNT), 0);
}

class CNumberPage : public CPropertyPage
{
public:
    CNumberPage() : CPropertyPage(IDD_TEST_FIXED) {}

    int number = 1;

private:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, IDC_TEST_FIRST, number); }
};

TEST_F(ScrollDialogTest, AnAutoResizingSheetIsFittedOnceAndReadsEveryPageOnOk)
{
    CPropertyPage tall(IDD_TEST_TALL);
    CNumberPage numbers;
    CAutoResizeDialog<CMFCPropertySheet> sheet(IDS_TEST_TITLE, &parent);
    sheet.AddPage(&tall);
    sheet.AddPage(&numbers);
    OpenAndReachTheEnd(sheet, tall);
    EXPECT_EQ(sheet.GetWindowText(), L"Flatten");
    sheet.SetWindowPos(nullptr, 40, -100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(sheet.GetWindowRect().top, -100);

    numbers.SetDlgItemText(IDC_TEST_FIRST, L"many");
    user.Type(L"{Enter}");
    EXPECT_TRUE(numbers.IsWindowVisible());
    EXPECT_FALSE(tall.IsWindowVisible());
    numbers.SetDlgItemText(IDC_TEST_FIRST, L"12");
    user.Type(L"{Enter}");
    EXPECT_EQ(numbers.number, 12);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}
} // namespace
