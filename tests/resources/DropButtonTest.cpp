/*
 * Tests the drop button and the dialog it opens, from the placement arithmetic up to real windows
 * driven by simulated mouse and keyboard. The first two tests run tables through plain functions
 * on fixed rectangles, so they need no window. The others use a fixture whose button stands on a
 * parent window that records notifications; the button either makes its dialog from a template or
 * borrows one that the test owns. Input goes through the user object, and the checks then read
 * window visibility, the active dialog, the focus, the profile entries and the parent's record.
 * Effects that can arrive later are awaited with WaitUntil, while Settle comes before a check that
 * nothing further happened.
 */
#include "frame/helpers/OwnerChain.h"
#include "framework/Exception.h"
#include "framework/FrameWnd.h"
#include "framework/bars/StatusBar.h"
#include "gdi/Convert.h"
#include "resources/drop/DropPlacement.h"
#include "resources/drop/TeskDropButton.h"
#include "tests/resources/DropDialogIds.h"
#include "tests/support/ControlTest.h"

#include <vector>

namespace
{
using Dialog = CTeskDropDialog;

/// A picture of a red square on white, whose edges a sharpening changes.
CRowIterator Picture(CSize size)
{
    CRowIterator picture;
    const CColorRef white(RGB(255, 255, 255));
    picture.CreateRGB(size.cx, size.cy, &white);
    // Integer division leaves a quarter white on each side: for 4 by 4 the rows and columns 1 and
    // 2 are red.
    for (int y = size.cy / 4; y < size.cy * 3 / 4; ++y)
        for (int x = size.cx / 4; x < size.cx * 3 / 4; ++x)
        {
            // A pixel takes three bytes in the order blue, green, red, so 0, 0, 255 is pure red.
            BYTE* pixel = picture.GetRow(y) + x * 3;
            pixel[0] = 0;
            pixel[1] = 0;
            pixel[2] = 255;
        }
    return picture;
}

// Joins the rows into one vector, so that two images can be compared with a single operator.
std::vector<BYTE> BytesOf(const CRowIteratorBands& image)
{
    std::vector<BYTE> bytes;
    for (int y = 0; y < image.GetHeight(); ++y)
        bytes.insert(bytes.end(), image.GetRow(y), image.GetRow(y) + image.GetBytesPerRow());
    return bytes;
}

// The location bits read from the table are 1 for below, 2 for left-aligned, 4 for above and 8 for
// right-aligned. The preference decides only while there is room; otherwise the dialog changes
// side or alignment, is shortened, or is shifted.
TEST(DropDialogPlacement, PrefersItsSideAndAlignmentAndKeepsToTheWorkArea)
{
    const CRect screen(0, 0, 1600, 1000);
    const CRect button(100, 100, 200, 120);
    constexpr UINT belowLeft = Dialog::kPreferBelow | Dialog::kPreferLeftAlign;
    // The dialog covers the button's edge by 3 pixels: below a button ending at 120 it starts at
    // 117, and above one starting at 100 it ends at 103. With equal room on both sides and too
    // tall a dialog, preferring below opens it above, and no preference opens it below.
    const struct
    {
        const char* what;
        CRect button;
        CSize size;
        // Decides between shortening and shifting. Below a button ending at 320 there are 1000 -
        // 317 = 683 pixels: a minimum height of 250 lets the dialog shrink to 683, while one of
        // 720 does not, so it keeps its 800 and moves up to 200.
        CSize minimum;
        UINT preferred;
        // Takes away the 3 pixel overlap, so that the top is 120 instead of 117.
        bool menuStyle;
        CRect placed;
        UINT location;
    } cases[] = {
        {"below, overlapping by the frame", button, {150, 80}, {}, belowLeft, false, {100, 117, 250, 197}, 1 | 2},
        {"menu-style borders do not overlap", button, {150, 80}, {}, belowLeft, true, {100, 120, 250, 200}, 1 | 2},
        {"above, right-aligned", button, {150, 80}, {}, 0, false, {50, 23, 200, 103}, 4 | 8},
        {"no room below", {100, 950, 200, 970}, {150, 80}, {}, belowLeft, false, {100, 873, 250, 953}, 4 | 2},
        {"no room on the right",
         {1500, 100, 1580, 120},
         {150, 80},
         {},
         belowLeft,
         false,
         {1430, 117, 1580, 197},
         1 | 8},
        {"equal room and too tall: opens above",
         {100, 490, 200, 510},
         {150, 600},
         {},
         belowLeft,
         false,
         {100, 3, 250, 493},
         4 | 2},
        {"equal room and too tall: opens below",
         {100, 490, 200, 510},
         {150, 600},
         {},
         0,
         false,
         {50, 507, 200, 1000},
         1 | 8},
        {"shortened to the room above its minimum",
         {100, 300, 200, 320},
         {150, 800},
         {0, 250},
         belowLeft,
         false,
         {100, 317, 250, 1000},
         1 | 2},
        {"kept at its minimum and shifted onto the work area",
         {100, 300, 200, 320},
         {150, 800},
         {0, 720},
         belowLeft,
         false,
         {100, 200, 250, 1000},
         1 | 2},
        {"grown to its minimum width", button, {150, 80}, {300, 0}, belowLeft, false, {100, 117, 400, 197}, 1 | 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SDropPlacement placed = PlaceDropDialog(c.size, c.button, screen, c.minimum, c.preferred, c.menuStyle);
        EXPECT_EQ(placed.rect, c.placed);
        EXPECT_EQ(placed.buttonLocation, c.location);
    }
}

// Location 1 | 2 means the top and left edges lie against the button, so they answer HTBORDER,
// which offers no sizing. A corner keeps the half that is still free: HTTOPRIGHT becomes HTRIGHT,
// and only HTBOTTOMRIGHT stays whole. With location 0 nothing is held, and hits that are not on an
// edge pass unchanged.
TEST(DropDialogPlacement, TheEdgesThatTouchTheButtonCannotBeDragged)
{
    const struct
    {
        LRESULT hit;
        UINT location;
        LRESULT answer;
    } cases[] = {
        {HTTOP, 1 | 2, HTBORDER},         {HTBOTTOM, 1 | 2, HTBOTTOM},
        {HTLEFT, 1 | 2, HTBORDER},        {HTRIGHT, 1 | 2, HTRIGHT},
        {HTTOPLEFT, 1 | 2, HTBORDER},     {HTTOPRIGHT, 1 | 2, HTRIGHT},
        {HTBOTTOMLEFT, 1 | 2, HTBOTTOM},  {HTBOTTOMRIGHT, 1 | 2, HTBOTTOMRIGHT},
        {HTBOTTOMRIGHT, 4 | 8, HTBORDER}, {HTBOTTOMLEFT, 4 | 8, HTLEFT},
        {HTTOPRIGHT, 4 | 8, HTTOP},       {HTTOPLEFT, 0, HTTOPLEFT},
        {HTCLIENT, 1 | 2, HTCLIENT},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(HitTestAgainstButton(c.hit, c.location), c.answer);
    }
}

/// Hears its own dismissals.
class CRecordingDropDialog : public CTeskDropDialog
{
public:
    using CTeskDropDialog::m_lockCheck;
    using CTeskDropDialog::m_toolTips;
    // Must be set before Create, since a stored size is checked against it there.
    CSize minimum;
    int dismissals = 0;

protected:
    CSize GetMinimumSize() override { return minimum; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The notification code is in the high word. The message still goes on to the base class,
        // so counting does not alter the dialog's behaviour.
        if (HIWORD(wParam) == DDN_DISMISSED)
            ++dismissals;
        return CTeskDropDialog::OnCommand(wParam, lParam);
    }
};

// Holds the button as a member, so a dialog declared in a test body is destroyed before the button
// that borrowed it. A test calls either ShowButton or ShowButtonWith, as both create the same
// button.
class DropButtonTest : public CControlTest
{
protected:
    static constexpr UINT kButtonId = 40;
    static constexpr UINT kOtherId = 41;
    // 120 by 24 pixels; the preview and placement checks derive their expected values from it.
    static constexpr CRect kButtonPlace{20, 20, 140, 44};

    /// A button with a dialog of its own, made from the template.
    CTeskDropButton& ShowButton(UINT templateId = IDD_TEST_DROP)
    {
        // The template has to be known before Create, because the dialog's window already exists,
        // hidden, when ShowButton returns.
        button.SetResID(templateId);
        button.Create(L"Brush", WS_VISIBLE | WS_TABSTOP, kButtonPlace, &parent, kButtonId);
        return button;
    }
    /// A button whose dialog the test holds.
    CTeskDropButton& ShowButtonWith(CRecordingDropDialog& dialog, UINT templateId = IDD_TEST_DROP)
    {
        button.Create(L"Brush", WS_VISIBLE | WS_TABSTOP, kButtonPlace, &parent, kButtonId);
        // The button's window must exist by now, as it is passed as the dialog's parent. The
        // section named here is where the dialog keeps its size.
        dialog.Create(templateId, &button, L"Test\\Drop", 0, 0, false);
        button.SetDropDialog(&dialog);
        return button;
    }
    // Dereferences without a check, so it may be used only while the button has a dialog; after a
    // lent one is deleted the pointer is null.
    CTeskDropDialog& DropDialog() { return *button.GetDropDialog(); }
    CWnd& DialogItem(int id) { return *DropDialog().GetDlgItem(id); }
    // A neighbour whose BN_CLICKED shows whether a press outside the dialog got through to its
    // target.
    CWnd& OtherButton() { return parent.AddControl(WC_BUTTON, kOtherId, CRect(300, 300, 380, 324), 0, L"Other"); }

    CTeskDropButton button;
};

TEST_F(DropButtonTest, AClickOpensItsOwnDialogAsAPopUpAgainstTheButton)
{
    ShowButton();
    ASSERT_TRUE(::IsWindow(DropDialog()));
    EXPECT_FALSE(DropDialog().IsWindowVisible());

    user.Click(button);
    ASSERT_TRUE(DropDialog().IsWindowVisible());
    EXPECT_EQ(parent.TakeNotifications(kButtonId), "BN_CLICKED");
    // A top-level pop-up that the button's window owns through its dialog, not a child clipped to the button.
    EXPECT_EQ(::GetAncestor(DropDialog(), GA_PARENT), ::GetDesktopWindow());
    // The system and the class name different owners: GW_OWNER is the top-level window around the
    // button, while GetOwner still leads to the button itself.
    EXPECT_EQ(::GetWindow(DropDialog(), GW_OWNER), parent.m_hWnd);
    EXPECT_EQ(DropDialog().GetOwner(), &button);
    const CRect face = button.GetWindowRect();
    const CRect placed = DropDialog().GetWindowRect();
    // The same 3 pixel overlap as in the placement table.
    EXPECT_EQ(placed.TopLeft(), CPoint(face.left, face.bottom - 3));
    EXPECT_GT(placed.Width(), face.Width());
    EXPECT_EQ(DropDialog().GetButtonLoc(), Dialog::kPlacedBelow | Dialog::kLeftAligned);
    EXPECT_EQ(CTeskDropDialog::GetActiveDropDialog(), &DropDialog());
    // The controls may show later than the dialog itself, hence the wait.
    EXPECT_TRUE(user.WaitUntil([&] { return ::IsWindowVisible(DialogItem(IDC_DROP_NAME)); }));

    // The press that closes it never reaches the button, which would open it again.
    user.Click(button);
    EXPECT_FALSE(DropDialog().IsWindowVisible());
    EXPECT_EQ(parent.TakeNotifications(kButtonId), "");
    EXPECT_EQ(CTeskDropDialog::GetActiveDropDialog(), nullptr);
    // The location goes back to 0 on hiding, which leaves no edge held in the hit test.
    EXPECT_EQ(DropDialog().GetButtonLoc(), 0u);
}

TEST_F(DropButtonTest, APressOutsideClosesItAndIsSwallowedWithItsRelease)
{
    CRecordingDropDialog dialog;
    ShowButtonWith(dialog);
    CWnd& other = OtherButton();
    user.Click(button);
    ASSERT_TRUE(dialog.IsWindowVisible());

    user.Click(*dialog.GetDlgItem(IDC_DROP_NAME));
    EXPECT_TRUE(dialog.IsWindowVisible()) << "a press inside closed it";

    // Press and release are sent apart so that the state between them can be checked: the dialog
    // is already hidden, yet it must stay the active one in order to swallow the release too.
    user.MoveTo(other);
    user.Press();
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.dismissals, 1);
    EXPECT_EQ(CTeskDropDialog::GetActiveDropDialog(), &dialog) << "it left the list before the release";
    user.Release();
    EXPECT_EQ(CTeskDropDialog::GetActiveDropDialog(), nullptr);
    EXPECT_EQ(parent.TakeNotifications(kOtherId), "");

    // With the dialog gone, presses are the user's again.
    user.Click(other);
    EXPECT_EQ(parent.TakeNotifications(kOtherId), "BN_CLICKED");
}

// The inner scope destroys the dialog while it is open. The button must forget it, or the click
// that follows would work on a deleted object.
TEST_F(DropButtonTest, ALentDialogThatIsDeletedFirstLeavesTheButtonWithout)
{
    {
        CRecordingDropDialog dialog;
        ShowButtonWith(dialog);
        user.Click(button);
        ASSERT_TRUE(dialog.IsWindowVisible());
    }
    EXPECT_EQ(button.GetDropDialog(), nullptr);
    EXPECT_EQ(CTeskDropDialog::GetActiveDropDialog(), nullptr);
    user.Click(button);
    user.Type(L"{F4}");
    // One BN_CLICKED comes from the click and one from F4: without a dialog the button still
    // reports both.
    EXPECT_EQ(parent.TakeNotifications(kButtonId), "BN_CLICKED BN_CLICKED");
}

// A combo box's list is a window of its own outside the dialog's area, so a press in it could be
// mistaken for a press outside.
TEST_F(DropButtonTest, ThePressesInAComboBoxListOrOutsideADisabledDialogDoNotCloseIt)
{
    ShowButton();
    CWnd& other = OtherButton();
    user.Click(button);
    CWnd& colours = DialogItem(IDC_DROP_COLOUR);
    user.Click(colours);
    ASSERT_TRUE(user.WaitUntil([&] { return colours.SendMessage(CB_GETDROPPEDSTATE) != 0; }));
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first.
    info.cbSize = sizeof info;
    ::GetComboBoxInfo(colours, &info);
    CWnd* list = CWnd::FromHandle(info.hwndList);
    CRect item;
    ::SendMessage(info.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
    // The item's rectangle is in the list's client coordinates, as Click expects here. Index 2 is
    // the third entry, which CB_GETCURSEL then confirms.
    user.Click(*list, item.CenterPoint());
    EXPECT_TRUE(DropDialog().IsWindowVisible());
    EXPECT_EQ(colours.SendMessage(CB_GETCURSEL), 2);

    // A disabled dialog stays open, but it still swallows the press: the other button hears
    // nothing.
    DropDialog().EnableWindow(FALSE);
    user.Click(other);
    EXPECT_TRUE(DropDialog().IsWindowVisible());
    EXPECT_EQ(parent.TakeNotifications(kOtherId), "") << "the press outside a disabled dialog reached its target";
    DropDialog().EnableWindow(TRUE);
}
TEST_F(DropButtonTest, SpaceAndF4ToggleItFromTheFocusedButton)
{
    ShowButton();
    button.SetFocus();
    user.Type(L" ");
    EXPECT_TRUE(DropDialog().IsWindowVisible());
    // Opening moves the focus from the button into the dialog. Letting pending messages run would
    // reveal a dialog that closes because of that move.
    user.Settle();
    EXPECT_TRUE(DropDialog().IsWindowVisible()) << "it closed as the focus went into it";
    EXPECT_TRUE(IsWindowInOwnerChain(DropDialog(), ::GetFocus()));

    // While the button holds the focus, only the button's own requests hide the dialog.
    button.SetFocus();
    button.SendMessage(WM_HIDE_DROP_DLG, 1);
    EXPECT_TRUE(DropDialog().IsWindowVisible());
    user.Type(L"{F4}");
    // F4 need not hide the dialog before Type returns, so the hiding is awaited; the next F4 would
    // otherwise meet a dialog that is still open.
    EXPECT_TRUE(user.WaitUntil([&] { return !DropDialog().IsWindowVisible(); }));
    user.Type(L"{F4}");
    EXPECT_TRUE(DropDialog().IsWindowVisible());
}

TEST_F(DropButtonTest, TheCloseTimerClosesItOnceTheFocusIsElsewhereUnlessItIsLocked)
{
    CRecordingDropDialog dialog;
    ShowButtonWith(dialog);
    user.Click(button);
    ASSERT_TRUE(dialog.IsWindowVisible());
    dialog.LockOverride(1);
    ::SetFocus(nullptr);
    // Sent directly, so the check does not depend on when the real timer fires.
    dialog.SendMessage(WM_TIMER, CTeskDropDialog::kCloseTimer);
    EXPECT_TRUE(dialog.IsWindowVisible());
    CRowIterator picture = Picture({4, 4});
    // Asks for the dialog to be hidden as well, and the lock must withstand that too.
    button.SetPreviewImage(&picture, /*hideDialog=*/true);
    EXPECT_TRUE(dialog.IsWindowVisible());

    dialog.LockOverride(0);
    // The test sends nothing after unlocking, so the dialog has to close by itself. The refused
    // attempts must not have counted as dismissals.
    EXPECT_TRUE(user.WaitUntil([&] { return !dialog.IsWindowVisible(); }));
    EXPECT_EQ(dialog.dismissals, 1);
}

TEST_F(DropButtonTest, EnterPressesTheDefaultButtonOfTheWindowAroundIt)
{
    constexpr UINT kDefaultId = 77;
    parent.AddControl(WC_BUTTON, kDefaultId, CRect(300, 300, 380, 324), BS_DEFPUSHBUTTON, L"Go");
    parent.SetDefID(kDefaultId);
    std::vector<WPARAM> commands;
    // Returning nullopt gives no answer of its own, so the handler only listens.
    parent.onNotification = [&](const SNotification& n) -> std::optional<LRESULT> {
        if (n.message == WM_COMMAND && LOWORD(n.wParam) == kDefaultId)
            commands.push_back(n.wParam);
        return std::nullopt;
    };
    ShowButton();
    button.SetFocus();
    user.Type(L"{Enter}");
    // Equality with the bare id also proves that the high word is 0, which is BN_CLICKED.
    EXPECT_EQ(commands, (std::vector<WPARAM>{kDefaultId}));
    EXPECT_FALSE(DropDialog().IsWindowVisible());
    EXPECT_EQ(parent.TakeNotifications(kButtonId), "");
    // The handler refers to the local vector, while the parent outlives this function, so it must
    // be removed before the vector goes.
    parent.onNotification = nullptr;
}

TEST_F(DropButtonTest, DisablingTheButtonHidesItAndALockedDialogComesBackUnactivated)
{
    ShowButton();
    user.Click(button);
    ASSERT_TRUE(DropDialog().IsWindowVisible());
    // The lock does not prevent the hiding when the button is disabled; it only decides whether
    // the dialog comes back when the button is enabled.
    DropDialog().LockOverride(1);
    button.EnableWindow(FALSE);
    EXPECT_TRUE(user.WaitUntil([&] { return !DropDialog().IsWindowVisible(); }));
    // Makes the parent the active window first, so that the later check would notice the returning
    // dialog activating itself.
    parent.SetForegroundWindow();
    button.EnableWindow(TRUE);
    EXPECT_TRUE(DropDialog().IsWindowVisible());
    EXPECT_NE(::GetActiveWindow(), DropDialog().m_hWnd);
    EXPECT_FALSE(DropDialog().IsLocked()) << "the lock outlived the showing";

    // Unlocked, it stays hidden.
    button.EnableWindow(FALSE);
    EXPECT_TRUE(user.WaitUntil([&] { return !DropDialog().IsWindowVisible(); }));
    button.EnableWindow(TRUE);
    // Gives a belated showing time to happen before the check that there was none.
    user.Settle();
    EXPECT_FALSE(DropDialog().IsWindowVisible());
}

TEST_F(DropButtonTest, AResizableDialogKeepsItsSizeInTheProfileUnlessItIsBelowTheMinimum)
{
    CSize designed;
    {
        CRecordingDropDialog dialog;
        ShowButtonWith(dialog, IDD_TEST_DROP_SIZABLE);
        // The template's own size, taken before anything is stored; later expectations are offsets
        // from it.
        designed = dialog.GetWindowRect().Size();
        dialog.SetWindowPos(nullptr, 0, 0, designed.cx + 40, designed.cy + 30, SWP_NOMOVE | SWP_NOZORDER);
        button.DestroyWindow();
    }
    EXPECT_EQ(app.GetProfileInt(L"Test\\Drop", L"cx", 0), UINT(designed.cx + 40));
    EXPECT_EQ(app.GetProfileInt(L"Test\\Drop", L"cy", 0), UINT(designed.cy + 30));
    // The default of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(app.GetProfileInt(L"Test\\Drop", L"LockOpen", -1), 0u);

    // The profile holds the designed size plus 40 by 30. Width and height are judged separately: a
    // minimum width of 50 more exceeds the stored 40 more, so the width falls back to the designed
    // one while the height keeps its extra 30.
    const struct
    {
        UINT templateId;
        CSize minimum;
        CSize expected;
    } cases[] = {
        {IDD_TEST_DROP_SIZABLE, {}, designed + CSize(40, 30)},
        {IDD_TEST_DROP_SIZABLE, {designed.cx + 50, 0}, {designed.cx, designed.cy + 30}},
        {IDD_TEST_DROP_SIZABLE, {0, designed.cy + 31}, {designed.cx + 40, designed.cy}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        CRecordingDropDialog dialog;
        dialog.minimum = c.minimum;
        ASSERT_TRUE(dialog.Create(c.templateId, &parent, L"Test\\Drop", 0, 0, false));
        EXPECT_EQ(dialog.GetWindowRect().Size(), c.expected);
        dialog.DestroyWindow();
        // Destroying the dialog stores its present size, so the entries are written again;
        // otherwise the next case would start from the fallback size.
        app.WriteProfileInt(L"Test\\Drop", L"cx", designed.cx + 40);
        app.WriteProfileInt(L"Test\\Drop", L"cy", designed.cy + 30);
    }

    // A dialog that cannot be resized takes its template's size and room for its frame.
    CRecordingDropDialog fixed;
    ASSERT_TRUE(fixed.Create(IDD_TEST_DROP, &parent, L"Test\\Drop", 0, 0, false));
    // The frame takes 3 pixels on each side, 6 in each direction.
    EXPECT_EQ(fixed.GetClientRect().Size(), fixed.GetWindowRect().Size() - CSize(6, 6));
    // The section still holds the enlarged size, so this shows that a fixed dialog ignores it.
    EXPECT_NE(fixed.GetWindowRect().Size(), designed + CSize(40, 30));
    fixed.DestroyWindow();
}

TEST_F(DropButtonTest, ADialogWithoutASectionKeepsItsSizeInTheProfilesOwnEntries)
{
    const CSize stored(::GetSystemMetrics(SM_CXSCREEN) / 4, ::GetSystemMetrics(SM_CYSCREEN) / 4);
    app.WriteProfileInt(L"", L"cx", stored.cx);
    app.WriteProfileInt(L"", L"cy", stored.cy);
    // Differs from the size written above, so finding it in the profile proves that the dialog
    // stored it.
    const CSize kept = stored + CSize(40, 30);
    {
        CRecordingDropDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_TEST_DROP_SIZABLE, &parent, nullptr, 0, 0, false));
        ASSERT_EQ(dialog.GetWindowRect().Size(), stored);
        dialog.SetWindowPos(nullptr, 0, 0, kept.cx, kept.cy, SWP_NOMOVE | SWP_NOZORDER);
        dialog.DestroyWindow();
    }
    EXPECT_EQ(app.GetProfileInt(L"", L"cx", 0), UINT(kept.cx));
    EXPECT_EQ(app.GetProfileInt(L"", L"cy", 0), UINT(kept.cy));
    // A second dialog must start with the size that the first one left.
    CRecordingDropDialog next;
    ASSERT_TRUE(next.Create(IDD_TEST_DROP_SIZABLE, &parent, L"", 0, 0, false));
    EXPECT_EQ(next.GetWindowRect().Size(), kept);
    next.DestroyWindow();
}

TEST_F(DropButtonTest, TheStatusBarShowsThePromptOfTheControlUnderThePointer)
{
    for (const bool classic : {true, false})
    {
        SCOPED_TRACE(classic);
        CStatusBar classicBar;
        CMFCStatusBar newerBar;
        // The cast gives both branches the shared base type, so the reference binds to the chosen
        // bar itself and the checks below serve both classes.
        CStatusBarPanes& bar = classic ? static_cast<CStatusBarPanes&>(classicBar) : newerBar;
        ASSERT_TRUE(bar.Create(&parent));
        // Each pass needs a new button and dialog, so the fixture's button is not used.
        CTeskDropButton dropButton(IDD_TEST_DROP);
        dropButton.Create(L"Brush", WS_VISIBLE, kButtonPlace, &parent, kButtonId);
        user.Click(dropButton);
        CWnd& dialog = *dropButton.GetDropDialog();
        ASSERT_TRUE(dialog.IsWindowVisible());

        user.MoveTo(*dialog.GetDlgItem(IDC_DROP_NAME));
        EXPECT_EQ(bar.GetPaneText(0), L"Names the brush");
        user.MoveTo(*dialog.GetDlgItem(IDC_DROP_COLOUR));
        EXPECT_EQ(bar.GetPaneText(0), L"Colour of the brush");
        // Not written again while the prompt stays the same.
        bar.SetPaneText(0, L"Other");
        // Another point of the same control: the pointer moves, but the prompt does not change, so
        // the text set by hand must survive.
        user.MoveTo(*dialog.GetDlgItem(IDC_DROP_COLOUR), CPoint(4, 4));
        EXPECT_EQ(bar.GetPaneText(0), L"Other");
        user.MoveTo(*dialog.GetDlgItem(IDC_DROP_LOCK));
        // A control without a prompt brings back the idle text, which is there only when the
        // language library is.
        EXPECT_EQ(bar.GetPaneText(0), CSampleHost::HasLanguageLibrary() ? L"Ready" : L"");
        // A press outside closes the dialog before the button and the bars go out of scope.
        user.Click(parent, CPoint(400, 400));
    }
}

TEST_F(DropButtonTest, ItsControlsGetTheTipsOfTheirStringsAndTheSystemFontOnRequest)
{
    LOGFONT system{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof system, &system);
    for (const bool systemFont : {false, true})
    {
        SCOPED_TRACE(systemFont);
        CRecordingDropDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_TEST_DROP, &parent, L"Test\\Drop", 0, 0, systemFont));
        // The name's tip is the part after its prompt, the colour's is its whole string; help and the rest have none.
        EXPECT_EQ(dialog.m_toolTips.GetToolCount(), 2);
        LOGFONT font{};
        dialog.GetFont()->GetLogFont(&font);
        // Compared with the flag, so both directions count: the template's face must differ from
        // the system's when the system font was not asked for.
        EXPECT_EQ(CString(font.lfFaceName) == system.lfFaceName, systemFont);
        dialog.DestroyWindow();
    }
}

TEST_F(DropButtonTest, APreviewIsShrunkToTheFaceAndSharpenedWhenItShrankByHalfOrMore)
{
    ShowButton();
    CRect room;
    button.GetPreviewImageRect(room);
    // From 120 by 24 this leaves 103 by 15 for the picture.
    EXPECT_EQ(room.Size(), CSize(kButtonPlace.Width() - 17, kButtonPlace.Height() - 9));

    // The large picture of 412 by 60 shrinks to a quarter and is sharpened. The flat one, 4120 by
    // 20, shrinks to a fortieth, where the height would be half a pixel; it is shown 1 pixel high
    // and left unsharpened.
    const struct
    {
        const char* what;
        CSize picture;
        CSize shown;
        bool sharpened;
    } cases[] = {
        {"fits", {room.Width(), room.Height()}, {room.Width(), room.Height()}, false},
        {"four times as large", {room.Width() * 4, room.Height() * 4}, {room.Width(), room.Height()}, true},
        {"too flat to sharpen", {room.Width() * 40, 20}, {room.Width(), 1}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CRowIterator picture = Picture(c.picture);
        button.SetPreviewImage(&picture, /*hideDialog=*/false);
        EXPECT_EQ(button.GetPreviewMode(), 1);
        const CRowIterator& shown = button.GetPreviewImage();
        ASSERT_EQ(shown.GetSize(), c.shown);
        // The picture as it would be without sharpening: a plain copy when it fits, otherwise the
        // same resampling. Any difference from the shown one is therefore the sharpening.
        CRowIterator plain;
        if (c.shown == c.picture)
            plain = picture;
        else
            LinearResample(nullptr, picture, plain, c.shown.cx, c.shown.cy);
        EXPECT_EQ(BytesOf(shown) != BytesOf(plain), c.sharpened);
    }

    // The face shows the picture, inside its white margin, in place of the caption.
    CRowIterator fitting = Picture(room.Size());
    button.SetPreviewImage(&fitting, /*hideDialog=*/false);
    // The middle lies 51 and 7 pixels into the picture, within its red square of columns 25 to 76
    // and rows 3 to 10.
    EXPECT_EQ(PixelAt(button, CPoint(4, 4) + CSize(room.Width() / 2, room.Height() / 2)), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(button, CPoint(4, 4)), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(button, CPoint(1, 1)), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(DropButtonTest, TheFrameFloatsItsPopUpsWithIt)
{
    ShowButton();
    CWnd& other = OtherButton();
    user.Click(button);
    CTeskDropDialog& dialog = DropDialog();
    EXPECT_EQ(dialog.SendMessage(WM_FLOATSTATUS, FS_HIDE), 0);
    EXPECT_FALSE(dialog.IsWindowVisible());
    // Hiding through WM_FLOATSTATUS must also end the swallowing of presses, which the other
    // button proves by being clicked.
    user.Click(other);
    EXPECT_EQ(parent.TakeNotifications(kOtherId), "BN_CLICKED") << "a press outside the hidden dialog was swallowed";
    EXPECT_EQ(dialog.SendMessage(WM_FLOATSTATUS, FS_SHOW | FS_SYNCACTIVE), 1);
    EXPECT_TRUE(dialog.IsWindowVisible());
    dialog.SendMessage(WM_FLOATSTATUS, FS_DISABLE);
    EXPECT_FALSE(dialog.IsWindowEnabled());
    dialog.SendMessage(WM_FLOATSTATUS, FS_ENABLE);
    EXPECT_TRUE(dialog.IsWindowEnabled());
    dialog.ModifyStyle(0, MFS_SYNCACTIVE);
    dialog.SendMessage(WM_FLOATSTATUS, FS_ACTIVATE);
    // The style bit must still be set once the activation has been handled.
    EXPECT_TRUE(dialog.GetStyle() & MFS_SYNCACTIVE);
}

TEST_F(DropButtonTest, ADrawItemRecordForAnotherKindOfControlIsRefused)
{
    ShowButton();
    // Both a missing record and one of the wrong control type raise the exception instead of being
    // drawn.
    EXPECT_THROW(button.DrawItem(nullptr), CInvalidArgException);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    EXPECT_THROW(button.DrawItem(&item), CInvalidArgException);
}

TEST_F(DropButtonTest, TheApplicationComingBackGivesTheFocusBackToTheActiveDocumentsView)
{
    /// Answers which document frame is active, as the system's MDI client does.
    struct SClient : CWnd
    {
        HWND active = nullptr;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // Only this one query is answered here; everything else takes the normal way.
            return message == WM_MDIGETACTIVE ? reinterpret_cast<LRESULT>(active)
                                              : CWnd::WindowProc(message, wParam, lParam);
        }
    };
    auto* frame = new CMDIFrameWnd;
    frame->Create(nullptr, L"Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 650, 450));
    // Without a client window there is no document to ask for, so the frame names itself.
    EXPECT_EQ(frame->GetActiveFrame(), frame);
    SClient client;
    client.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 500, 300), frame, 1);
    frame->m_hWndMDIClient = client;
    auto* document = new CFrameWnd;
    document->Create(nullptr, L"Picture", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &client);
    client.active = *document;
    CWnd view;
    view.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 100, 100), document, 1);
    document->SetActiveView(&view, FALSE);
    EXPECT_EQ(frame->GetActiveFrame(), document);
    // The button stands on another window, so the frame is found through the application's main
    // window. It is set back before the frame is destroyed.
    app.m_pMainWnd = frame;

    ShowButton();
    // Leaving, then clearing the focus, ensures that the focus found afterwards was set by the
    // second message.
    DropDialog().SendMessage(WM_ACTIVATEAPP, FALSE);
    ::SetFocus(nullptr);
    DropDialog().SendMessage(WM_ACTIVATEAPP, TRUE);
    EXPECT_EQ(::GetFocus(), view.m_hWnd);
    EXPECT_EQ(document->GetActiveView(), &view);

    app.m_pMainWnd = &parent;
    view.DestroyWindow();
    frame->DestroyWindow();
}
} // namespace
