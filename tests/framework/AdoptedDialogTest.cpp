/*
 * Runs a modal dialog that, while its own window is being created, makes a second dialog and
 * becomes a control inside it. The pane keeps the modal loop and the answer, while the holder
 * around it receives OK and Cancel, passes them to the pane first and then destroys itself and the
 * pane with it. The tests start DoModal through user.Start, which hands control back while the
 * loop still runs, then type keys and check answer, focus and windows. An answer still at 0 means
 * that DoModal has not returned.
 */
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/PropertySheet.h"
#include "tests/support/ControlTest.h"

namespace
{
using AdoptedDialogTest = CControlTest;

constexpr int kPaneEditId = 200;
constexpr int kAreaId = 300;
constexpr int kHolderEditId = 301;
constexpr int kPageEditId = 400;

class CAdoptedPane;

/// The dialog that a pane makes around itself in its WM_CREATE. Its OK has the pane take its values first and
/// then asks whether they may go; its Cancel cancels the pane. Either ends in DestroyWindow, which takes the pane.
class CHolder : public CDialog
{
public:
    explicit CHolder(CAdoptedPane& pane) : m_pane(pane) {}

    int functionKeys = 0;

private:
    BOOL PreTranslateMessage(MSG* message) override
    {
        functionKeys += message->message == WM_KEYDOWN && message->wParam == VK_F5;
        return CDialog::PreTranslateMessage(message);
    }
    void OnOK() override;
    void OnCancel() override;

    CAdoptedPane& m_pane;
};

/// A pane of controls that the host runs with DoModal. It lives inside its holder, in the holder's area.
class CAdoptedPane : public CDialog
{
public:
    explicit CAdoptedPane(CWnd& host) : CDialog(L"PANE", &host) {}
    ~CAdoptedPane() override
    {
        // Both windows go while the pane's members still exist, because the holder's handlers
        // refer back to the pane. After an OK or Cancel both handles are already null here.
        DestroyWindow();
        holder.DestroyWindow();
    }

    using CDialog::OnCancel;
    using CDialog::OnOK;

    // Built while the pane itself is still under construction, so CHolder's constructor may only
    // store the reference.
    CHolder holder{*this};
    bool allowOK = true;
    int value = 3;

private:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, kPaneEditId, value); }
    /// Leaves function keys to the windows above it, as a pane does for the host's accelerators.
    BOOL PreTranslateMessage(MSG* message) override
    {
        // An F5 key-down returns FALSE without reaching the base class, so it goes on to the
        // holder, whose override counts it.
        return message->message != WM_KEYDOWN || message->wParam != VK_F5 ? CDialog::PreTranslateMessage(message)
                                                                          : FALSE;
    }

    afx_msg int OnCreate(CREATESTRUCT* creation)
    {
        // GetParent must be read here, while it still names the host; after BecomeControlOf it
        // names the holder. Returning -1 makes the window's creation fail.
        if (CDialog::OnCreate(creation) == -1 || !holder.Create(L"HOLDER", GetParent()))
            return -1;
        // Has to come before the move below, whose rectangle is in the holder's coordinates.
        BecomeControlOf(holder);
        // The pane takes the area's place in the tab order.
        CWnd& area = *holder.GetDlgItem(kAreaId);
        // The area's handle is the window to insert after, so the pane lands right behind it in
        // the z-order, which dialogs follow for Tab.
        SetWindowPos(area.m_hWnd, area.GetRectInParent(), SWP_NOACTIVATE);
        // A child counts as visible only when its parents are, so the pane cannot show before the
        // holder does.
        holder.ShowWindow(SW_SHOW);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAdoptedPane, CDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

void CHolder::OnOK()
{
    // The pane ends first so that its DoModal answers IDOK. Destroying the holder without this
    // step makes the answer -1, as APaneLoopEndsInEveryWay shows.
    m_pane.OnOK();
    if (!m_pane.allowOK)
    {
        // The pane has taken its values by now and keeps them; only the end of its loop is
        // withdrawn, and both windows stay.
        m_pane.RevokeEndDialog();
        return;
    }
    EndDialog(IDOK);
    DestroyWindow();
}

void CHolder::OnCancel()
{
    // As in OnOK, the pane has to record its answer before its window is destroyed along with the
    // holder's.
    m_pane.OnCancel();
    EndDialog(IDCANCEL);
    DestroyWindow();
}

int FocusedId()
{
    return ::GetDlgCtrlID(::GetFocus());
}

TEST_F(AdoptedDialogTest, AModalPaneLivesInTheDialogItMadeAndItsKeysAreTheDialogs)
{
    CAdoptedPane pane(parent);
    INT_PTR answer = 0;
    user.Start([&] { answer = pane.DoModal(); });
    ASSERT_TRUE(pane.holder.IsWindowVisible());
    EXPECT_EQ(pane.GetParent(), &pane.holder);
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_FALSE(parent.IsWindowEnabled());
    EXPECT_EQ(::GetActiveWindow(), pane.holder.m_hWnd);

    pane.GetDlgItem(kPaneEditId)->SetFocus();
    // Each step goes on from where the last one left the focus. The tab order is a ring of four
    // stops: pane edit, OK, one more, holder edit, and back to the pane edit.
    const struct
    {
        const wchar_t* keys;
        int focused;
    } steps[] = {
        {L"{Tab}", IDOK},
        {L"{Tab}{Tab}", kHolderEditId},
        {L"{Tab}", kPaneEditId},
        {L"{Shift+Tab}", kHolderEditId},
        {L"{Shift+Tab}{Shift+Tab}", IDOK},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.keys);
        user.Type(step.keys);
        EXPECT_EQ(FocusedId(), step.focused);
    }

    pane.GetDlgItem(kPaneEditId)->SetFocus();
    // F5 leaves the text alone, End puts the caret behind the initial 3, and the 5 makes it 35.
    // Enter in the pane's edit box acts as the holder's OK.
    user.Type(L"{F5}{End}5{Enter}");
    EXPECT_EQ(pane.holder.functionKeys, 1);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(pane.value, 35);
    EXPECT_EQ(pane.m_hWnd, nullptr);
    EXPECT_EQ(pane.holder.m_hWnd, nullptr);
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_EQ(::GetActiveWindow(), parent.m_hWnd);
}

TEST_F(AdoptedDialogTest, APaneLoopEndsInEveryWay)
{
    std::unique_ptr<CAdoptedPane> pane;
    // The lambdas hold pane by reference, so they act on the one made later in the loop. Ends that
    // bypass OK and Cancel answer -1, and a quit message must still be there for TakeQuit
    // afterwards.
    const struct
    {
        std::function<void()> end;
        INT_PTR answer;
        std::optional<int> quit;
    } cases[] = {
        {[&] { user.Type(L"{Esc}"); }, IDCANCEL, {}},
        {[&] { ::PostQuitMessage(4); }, -1, 4},
        {[&] { pane->holder.DestroyWindow(); }, -1, {}},
        {[&] { pane->DestroyWindow(); }, -1, {}},
        {[&] { pane.reset(); }, -1, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        pane = std::make_unique<CAdoptedPane>(parent);
        INT_PTR answer = 0;
        user.Start([&] { answer = pane->DoModal(); });
        ASSERT_TRUE(pane->IsWindowVisible());
        c.end();
        user.Settle();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(user.TakeQuit(), c.quit);
        EXPECT_TRUE(!pane || !pane->m_hWnd);
        EXPECT_TRUE(parent.IsWindowEnabled());
        pane.reset();
    }
}

TEST_F(AdoptedDialogTest, ARefusedOkLeavesThePaneRunningAsItWas)
{
    CAdoptedPane pane(parent);
    pane.allowOK = false;
    INT_PTR answer = 0;
    user.Start([&] { answer = pane.DoModal(); });
    pane.GetDlgItem(kPaneEditId)->SetFocus();
    // With no end pending there is nothing to take back, so the call answers FALSE; the same holds
    // once the dialog has closed.
    EXPECT_FALSE(pane.RevokeEndDialog());

    user.Type(L"{End}5{Enter}");
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(pane.value, 35);
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_TRUE(pane.holder.IsWindowVisible());
    EXPECT_FALSE(parent.IsWindowEnabled());
    EXPECT_EQ(FocusedId(), kPaneEditId);

    pane.allowOK = true;
    // No End key this time: the 6 lands behind 35 and gives 356 only if the refused OK left caret
    // and selection alone.
    user.Type(L"6{Enter}");
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(pane.value, 356);
    EXPECT_FALSE(pane.RevokeEndDialog());
    EXPECT_TRUE(parent.IsWindowEnabled());
}

/// A page with a number.
class CNumberPage : public CPropertyPage
{
public:
    CNumberPage() : CPropertyPage(L"SHEET_ONE") {}

    int number = 1;

private:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, kPageEditId, number); }
};

/// A pane whose controls are a child sheet of one page, which takes its values when the pane does.
class CSheetPane : public CAdoptedPane
{
public:
    using CAdoptedPane::CAdoptedPane;

    CNumberPage page;

private:
    BOOL OnInitDialog() override
    {
        m_sheet.AddPage(&page);
        // WS_EX_CONTROLPARENT lets Tab go into the sheet and reach the controls on its page.
        m_sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT);
        return CAdoptedPane::OnInitDialog();
    }
    // The holder reaches this private override through the virtual call in CHolder::OnOK. The
    // sheet's page is read first, and if it refuses, the pane's own OK is not run.
    void OnOK() override
    {
        if (m_sheet.PressButton(PSBTN_OK))
            CAdoptedPane::OnOK();
    }

    // Declared after page, so it is destroyed before the page that it was given.
    CMFCPropertySheet m_sheet{0, this};
};

TEST_F(AdoptedDialogTest, APageOfASheetInThePaneIsPartOfTheDialogToo)
{
    CSheetPane pane(parent);
    INT_PTR answer = 0;
    user.Start([&] { answer = pane.DoModal(); });
    CWnd& edit = *pane.page.GetDlgItem(kPageEditId);
    edit.SetFocus();
    user.Type(L"{Shift+Tab}");
    EXPECT_EQ(FocusedId(), kPaneEditId);
    user.Type(L"{Shift+Tab}");
    EXPECT_EQ(FocusedId(), kHolderEditId);
    user.Type(L"{Tab}{Tab}");
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    user.Type(L"{End}7{Enter}");
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(pane.page.number, 17);
}

/// A dialog of its own that may refuse its OK once it has read its controls.
class CRefusingDialog : public CDialog
{
public:
    CRefusingDialog() : CDialog(L"EXTENDED") {}

    bool allowOK = false;

private:
    void OnOK() override
    {
        // The base class reads the controls and asks for the end, so the revoke has to follow it;
        // earlier there would be nothing to revoke.
        CDialog::OnOK();
        if (!allowOK)
            RevokeEndDialog();
    }
};

TEST_F(AdoptedDialogTest, ADialogThatTakesBackItsEndStaysModal)
{
    CRefusingDialog dialog;
    INT_PTR answer = 0;
    user.Start([&] { answer = dialog.DoModal(); });
    user.Type(L"{Enter}");
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(parent.IsWindowEnabled());
    EXPECT_EQ(::GetActiveWindow(), dialog.m_hWnd);

    dialog.allowOK = true;
    user.Type(L"{Enter}");
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(parent.IsWindowEnabled());
}
} // namespace
