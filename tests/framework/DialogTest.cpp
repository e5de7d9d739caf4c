/*
 * Covers the life of a CDialog: validation and data exchange, the ways a modal loop can end, which
 * windows are locked and which is activated afterwards, and edited templates. CWidthDialog carries
 * one number through an edit box, and its onInit hook lets a test act in the middle of the
 * dialog's creation. A modal dialog is run through user.Start, so the test can type while DoModal
 * is still running and its answer still 0. Cases that finish by themselves call DoModal directly.
 */
#include "framework/DataExchange.h"
#include "framework/DialogTemplate.h"
#include "framework/Module.h"
#include "tests/support/ControlTest.h"

namespace
{
using DialogTest = CControlTest;

constexpr int kEditId = 100;
constexpr int kComboId = 101;

class CWidthDialog : public CDialog
{
public:
    explicit CWidthDialog(const wchar_t* name = L"CLASSIC", CWnd* parent = nullptr) : CDialog(name, parent) {}

    int width = 7;
    int functionKeys = 0;
    std::function<void()> onInit;

private:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, kEditId, width); }
    BOOL OnInitDialog() override
    {
        // The base class runs first, so the controls are already filled when the hook runs. An
        // exception from the hook leaves through this method.
        CDialog::OnInitDialog();
        if (onInit)
            onInit();
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* message) override
    {
        functionKeys += message->message == WM_KEYDOWN && message->wParam == VK_F5;
        return CDialog::PreTranslateMessage(message);
    }
};

TEST_F(DialogTest, ModalDialogValidatesExchangesAndRestoresItsOwner)
{
    CWidthDialog dialog;
    INT_PTR answer = 0;
    user.Start([&] { answer = dialog.DoModal(); });
    EXPECT_FALSE(parent.IsWindowEnabled());
    // One pixel of tolerance, since halving an odd width rounds.
    EXPECT_NEAR(dialog.GetWindowRect().CenterPoint().x, parent.GetWindowRect().CenterPoint().x, 1);
    EXPECT_EQ(dialog.GetDlgItemText(kEditId), L"7");
    // Index 1 is the second entry; the -1 starts the search at the top of the list.
    EXPECT_EQ(dialog.SendDlgItemMessage(kComboId, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(L"Green")), 1);

    // The typed text replaces the initial 7. As it is not a number, Enter brings up one message
    // box and the dialog stays open, with F5 counted on the way.
    user.Type(L"wide{F5}{Enter}");
    EXPECT_EQ(app.messageBoxes.size(), 1u);
    EXPECT_EQ(dialog.functionKeys, 1);
    EXPECT_EQ(answer, 0);

    // The value is 12 only if the refused text was left selected, so that typing replaces it.
    user.Type(L"12{Enter}");
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog.width, 12);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_EQ(::GetActiveWindow(), parent.m_hWnd);
}

TEST_F(DialogTest, ModalLoopEndsInEveryWay)
{
    std::unique_ptr<CWidthDialog> dialog;
    // Only Esc gives a real answer; the other ends yield -1. The quit code has to survive the
    // modal loop, so that an outer loop can still see it.
    const struct
    {
        std::function<void()> end;
        INT_PTR answer;
        std::optional<int> quit;
    } cases[] = {
        {[&] { user.Type(L"{Esc}"); }, IDCANCEL, {}},
        {[&] { ::PostQuitMessage(3); }, -1, 3},
        {[&] { dialog->DestroyWindow(); }, -1, {}},
        {[&] { dialog.reset(); }, -1, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        dialog = std::make_unique<CWidthDialog>(L"EXTENDED");
        INT_PTR answer = 0;
        user.Start([&] { answer = dialog->DoModal(); });
        c.end();
        user.Settle();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(user.TakeQuit(), c.quit);
        EXPECT_TRUE(parent.IsWindowEnabled());
    }
}

TEST_F(DialogTest, WhatHappensWhileInitialisingReachesTheCaller)
{
    CWidthDialog dialog;
    // The exception starts inside window creation and must come out of both DoModal and Create,
    // leaving no window behind.
    dialog.onInit = [] { throw std::out_of_range("no image"); };
    EXPECT_THROW(dialog.DoModal(), std::out_of_range);
    EXPECT_THROW(dialog.Create(L"CLASSIC"), std::out_of_range);
    EXPECT_EQ(dialog.m_hWnd, nullptr);

    // An end asked for during initialisation counts, so DoModal returns at once and needs no
    // user.Start.
    dialog.onInit = [&] { dialog.EndDialog(IDABORT); };
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_EQ(CDialog(L"MISSING").DoModal(), -1);
    EXPECT_TRUE(parent.IsWindowEnabled());
}

TEST_F(DialogTest, WithoutAParentTheLastActivePopupIsTheOwner)
{
    CWidthDialog first, second;
    user.Start([&] { first.DoModal(); });
    user.Start([&] { second.DoModal(); });
    EXPECT_EQ(second.GetWindow(GW_OWNER), &first);
    user.Type(L"{Esc}");
    // The first dialog is still modal, so closing the second may not unlock the main window yet.
    EXPECT_FALSE(parent.IsWindowEnabled());
    user.Type(L"{Esc}");
    EXPECT_TRUE(parent.IsWindowEnabled());
}

// A question that names the main window as its parent while a dialog is modal over it, as a warning does.
TEST_F(DialogTest, ADialogOwnedByADisabledWindowHandsTheActivationBack)
{
    CWidthDialog first;
    CWidthDialog second(L"CLASSIC", &parent);
    user.Start([&] { first.DoModal(); });
    user.Start([&] { second.DoModal(); });
    EXPECT_EQ(second.GetWindow(GW_OWNER), &parent);
    user.Type(L"{Esc}");
    // The owner of the second dialog is disabled and cannot take the activation, so it must go to
    // the dialog that was active before.
    EXPECT_EQ(::GetActiveWindow(), first.m_hWnd);
    EXPECT_FALSE(parent.IsWindowEnabled());
    // The keyboard reaches the first dialog again.
    user.Type(L"{Esc}");
    EXPECT_EQ(first.m_hWnd, nullptr);
    EXPECT_TRUE(parent.IsWindowEnabled());
}

TEST_F(DialogTest, WhatIsModalOverAPaletteLocksTheMainWindowToo)
{
    CWidthDialog palette, dialog;
    palette.Create(L"CLASSIC", &parent);
    palette.ShowWindow(SW_SHOW);
    // The qualified call runs CWinApp's own version and not an override in the test's application.
    // MB_OKCANCEL gives the box a Cancel, so Esc closes it.
    const std::function<void()> cases[] = {
        [&] { dialog.DoModal(); },
        [&] { app.CWinApp::DoMessageBox(L"Discard the changes?", MB_OKCANCEL); },
    };
    for (const auto& open : cases)
    {
        SCOPED_TRACE(&open - cases);
        user.Start(open);
        EXPECT_FALSE(palette.IsWindowEnabled());
        EXPECT_FALSE(parent.IsWindowEnabled());
        user.Type(L"{Esc}");
        EXPECT_TRUE(parent.IsWindowEnabled());
        EXPECT_EQ(::GetActiveWindow(), palette.m_hWnd);
    }
}

TEST_F(DialogTest, AModelessDialogCanRunAModalLoop)
{
    CWidthDialog dialog;
    dialog.Create(L"CLASSIC", &parent);
    int answer = 0;
    // The dialog was created without being shown; MLF_SHOWONIDLE has the loop show it.
    user.Start([&] { answer = dialog.RunModalLoop(MLF_SHOWONIDLE); });
    user.Type(L"{Enter}");
    EXPECT_EQ(answer, IDOK);
}

TEST_F(DialogTest, AModalDialogSurvivesBecomingAnothersChild)
{
    CWidthDialog frame, pane;
    pane.onInit = [&] {
        frame.Create(L"EXTENDED", &parent);
        // Windows expects WS_POPUP to be cleared and WS_CHILD set before SetParent gives a window
        // a parent. The move comes last because its rectangle is in the frame's client
        // coordinates.
        pane.ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
        pane.SetParent(&frame);
        pane.MoveWindow(frame.GetClientRect());
        frame.ShowWindow(SW_SHOW);
    };
    INT_PTR answer = 0;
    user.Start([&] { answer = pane.DoModal(); });
    // The loop shows the pane once its queue is empty, which messages that arrive late can put off past the start.
    EXPECT_TRUE(user.WaitUntil([&] { return pane.IsWindowVisible(); }));
    pane.GetDlgItem(kEditId)->SetFocus();
    user.Type(L"{Enter}");
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(parent.IsWindowEnabled());
}

TEST_F(DialogTest, AnEditedTemplateKeepsItsControls)
{
    const struct
    {
        const wchar_t* name;
        const wchar_t* title;
        CRect rect;
    } cases[] = {
        {L"CLASSIC", L"Classic", {0, 0, 160, 70}},
        {L"EXTENDED", L"Extended", {3, 4, 163, 74}},
    };
    for (const auto& c : cases)
    {
        CDialogTemplate copy(reinterpret_cast<const DLGTEMPLATE*>(AfxLoadResource(c.name, RT_DIALOG).data()));
        EXPECT_EQ(copy.GetTitle(), c.title);
        EXPECT_EQ(copy.GetRect(), c.rect);
        // Names of odd and even length move the controls to either alignment.
        for (const wchar_t* face : {L"Arial", L"Tahoma"})
        {
            // With its terminator Arial takes 12 bytes and Tahoma 14. Controls start on a 4-byte
            // boundary, so one of the two needs 2 bytes of padding whatever stands before the
            // name. The second pass also replaces the font set by the first.
            copy.SetFont(face, 12);
            CDialog dialog;
            ASSERT_TRUE(dialog.CreateIndirect(copy.Get(), &parent));
            LOGFONT font;
            dialog.GetFont()->GetLogFont(&font);
            EXPECT_STREQ(font.lfFaceName, face);
            // Reading back a control's text shows that the controls were still found behind the
            // font name.
            EXPECT_EQ(dialog.GetDlgItemText(IDOK), L"OK");
        }
    }
}
} // namespace
