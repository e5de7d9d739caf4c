/*
 * Presents optional warnings and answers them with the mouse and keyboard, checking the answers,
 * the switch that suppresses a warning, the texts and both layouts. The fixture holds one table
 * row, which tests change between presentations, and a COptionalWarning that points at it. Its
 * Present starts the modal call and hands back the open window, so a test has to close that window
 * before it reads the answer or presents again.
 */
#include "frame/dialogs/OptionalWarning.h"

#include "frame/FrameIds.h"
#include "framework/Exception.h"
#include "framework/FrameWnd.h"
#include "framework/OccManager.h"
#include "host/ParameterIds.h"
#include "tests/frame/DialogTestIds.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr EWarnType kWarning{4};
// No row of the fixture's table has this type.
constexpr EWarnType kUnknown{5};
constexpr int kSwitch = 40;

class OptionalWarningTest : public CControlTest
{
protected:
    OptionalWarningTest() { host.Preferences().Sub(preference::kWarnings).Define(kSwitch, true); }
    // The pointer is static and the first table wins, so without this the next test would still be
    // tied to a row that is gone.
    ~OptionalWarningTest() override { COptionalWarning::sm_pWarnings = nullptr; }

    /// Presents the warning and returns its window, which is waiting for an answer.
    CWnd& Present(bool force = false, const wchar_t* extraText = nullptr, EWarnLayout layout = EWarnLayout::Standard)
    {
        // No button answers 0, so a value left from an earlier presentation cannot pass for a new
        // answer.
        answer = 0;
        // The arguments are captured by value, since this function returns while the modal call is
        // still running.
        user.Start([=, this] {
            answer = warnings.Present(kWarning, /*lockCheckBox=*/false, force, extraText, nullptr, layout);
        });
        // When no dialog opens, this yields the parent itself, because a window without popups is
        // its own last active popup.
        return *CWnd::FromHandle(::GetLastActivePopup(parent));
    }

    static std::vector<CWnd*> VisibleControls(const CWnd& dialog)
    {
        std::vector<CWnd*> controls;
        // The controls come in their order among the siblings, which lets a test address buttons
        // by index. Hidden ones, such as buttons of other sets, are left out.
        for (CWnd* control = dialog.GetWindow(GW_CHILD); control; control = control->GetWindow(GW_HWNDNEXT))
        {
            if (control->IsWindowVisible())
                controls.push_back(control);
        }
        return controls;
    }

    // Declared before the object that keeps its address, and not constant, so that a test can
    // change the buttons or texts before the next presentation.
    COptionalWarning::SWarningInfo row{kWarning, IDS_TEST_MESSAGE, IDS_TEST_TITLE, kSwitch, MB_YESNOCANCEL, IDNO,
                                       false};
    COptionalWarning warnings{&row, 1};
    INT_PTR answer = 0;
};

TEST_F(OptionalWarningTest, EachButtonSetHasItsAnswersItsDefaultAndItsEscape)
{
    const struct
    {
        UINT buttons;
        int defaultAnswer;
        std::vector<std::pair<const wchar_t*, int>> shown;
        int enter, escape;
    } cases[] = {
        {MB_OK, IDNO, {{L"OK", IDOK}}, IDOK, IDOK},
        {MB_OKCANCEL, IDCANCEL, {{L"OK", IDOK}, {L"Cancel", IDCANCEL}}, IDCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE,
         IDRETRY,
         {{L"&Abort", IDABORT}, {L"&Retry", IDRETRY}, {L"&Ignore", IDIGNORE}},
         IDRETRY,
         IDIGNORE},
        {MB_YESNOCANCEL, IDNO, {{L"&Yes", IDYES}, {L"&No", IDNO}, {L"Cancel", IDCANCEL}}, IDNO, IDCANCEL},
        {MB_YESNO, IDOK, {{L"&Yes", IDYES}, {L"&No", IDNO}}, IDYES, IDNO},
        {MB_RETRYCANCEL, IDRETRY, {{L"&Retry", IDRETRY}, {L"Cancel", IDCANCEL}}, IDRETRY, IDCANCEL},
    };
    // A default that the set does not offer gives way to the first button: MB_YESNO with IDOK
    // answers Enter with Yes. Escape means Cancel where there is one, otherwise the last button:
    // Ignore, No or the lone OK.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.buttons);
        row.buttons = c.buttons;
        row.defaultAnswer = c.defaultAnswer;
        for (size_t index = 0; index < c.shown.size(); ++index)
        {
            // A click closes the dialog, so it is presented anew for each button.
            std::vector<CWnd*> buttons = VisibleControls(Present());
            // Push buttons identify themselves by their dialog code, which separates them from the
            // check box, the icon and the message.
            std::erase_if(buttons, [](CWnd* w) {
                return !(w->SendMessage(WM_GETDLGCODE) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
            });
            ASSERT_EQ(buttons.size(), c.shown.size());
            EXPECT_EQ(buttons[index]->GetWindowText(), c.shown[index].first);
            user.Click(*buttons[index]);
            EXPECT_EQ(answer, c.shown[index].second);
        }
        for (const auto& [key, expected] : {std::pair(L"{Enter}", c.enter), {L"{Esc}", c.escape}})
        {
            Present();
            user.Type(key);
            EXPECT_EQ(answer, expected) << CString(key);
        }
    }
}

TEST_F(OptionalWarningTest, TickingSwitchesItOffUnlessCancelled)
{
    // The tick counts only together with a real answer; Escape cancels here, so the warning stays
    // on.
    user.Click(*Present().GetDlgItem(IDC_WARNING_DO_NOT_SHOW));
    user.Type(L"{Esc}");
    EXPECT_TRUE(warnings.Test(kWarning));

    user.Click(*Present().GetDlgItem(IDC_WARNING_DO_NOT_SHOW));
    // The letter is the mnemonic of the Yes button.
    user.Type(L"y");
    EXPECT_EQ(answer, IDYES);
    EXPECT_FALSE(std::get<bool>(host.Preferences().Sub(54).Peek(kSwitch)));
    // The warning is now off, so no window opens and the row's default, IDNO, comes back without
    // any input.
    Present();
    EXPECT_EQ(answer, IDNO) << "the default, at once";

    for (const bool alwaysShow : {false, true})
    {
        row.alwaysShow = alwaysShow;
        // The warning is still switched off. The first pass shows it by force, with a box that can
        // be used; the second shows it because the row says always, and then the box is disabled.
        const CWnd* box = Present(/*force=*/!alwaysShow).GetDlgItem(IDC_WARNING_DO_NOT_SHOW);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->IsWindowEnabled(), !alwaysShow);
        user.Type(L"{Esc}");
    }
}

TEST_F(OptionalWarningTest, TheFirstTableDecidesWhichWarningsThereAre)
{
    COptionalWarning::SWarningInfo other = row;
    other.type = kUnknown;
    // The fixture's table was there first, so this one is not used, although it has a row for the
    // type. Both forms of Present then answer IDNO without asking.
    COptionalWarning second(&other, 1);
    EXPECT_EQ(second.Present(kUnknown), IDNO);
    EXPECT_EQ(second.Present(kUnknown, L"Caption", L"Message"), IDNO);
    EXPECT_FALSE(second.Test(kUnknown));
    // Setting an unknown type must not spill over to the switch of the known one.
    second.Set(kUnknown, false);
    EXPECT_TRUE(second.Test(kWarning));

    // Without the host's services the switch cannot be turned off, and the warning counts as on.
    host.WithdrawServices();
    second.Set(kWarning, false);
    EXPECT_TRUE(second.Test(kWarning));
}

TEST_F(OptionalWarningTest, TheMessageIsAFormatOnlyWithExtraText)
{
    const struct
    {
        UINT captionId;
        const wchar_t *extra, *caption, *message;
    } cases[] = {
        {IDS_TEST_TITLE, L"100%s.png", L"Flatten", L"Merge the layers of 100%s.png?"},
        {IDS_TEST_MISSING, nullptr, L"VelaTests", L"Merge the layers of %s?"},
    };
    // The extra text is inserted as it is: the %s within 100%s.png is not expanded again. Without
    // extra text the message is not formatted, and its own %s stays visible. A caption id that has
    // no string falls back to VelaTests.
    for (const auto& c : cases)
    {
        row.captionId = c.captionId;
        const CWnd& dialog = Present(/*force=*/false, c.extra);
        EXPECT_EQ(dialog.GetWindowText(), c.caption);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_WARNING_MESSAGE), c.message);
        user.Type(L"{Esc}");
    }
}

TEST_F(OptionalWarningTest, NothingOverlapsInEitherLayoutAndALongMessageGetsRoom)
{
    for (const EWarnLayout layout : {EWarnLayout::Standard, EWarnLayout::Alternative})
    {
        for (const UINT buttons : {MB_OK, MB_YESNO, MB_YESNOCANCEL})
        {
            row.buttons = buttons;
            int lastHeight = 0;
            // A short word and then eight line breaks, so that the second message needs more
            // lines.
            for (const CString& extra : {CString(L"Sky"), CString(L'\n', 8)})
            {
                const CWnd& dialog = Present(/*force=*/false, extra, layout);
                const int height = dialog.GetDlgItem(IDC_WARNING_MESSAGE)->GetClientRect().Height();
                // The exchange returns the previous height while storing the new one: the first
                // message must be higher than 0 and the second higher than the first.
                EXPECT_GT(height, std::exchange(lastHeight, height));
                for (const CWnd* control : VisibleControls(dialog))
                {
                    const CRect rect = control->GetRectInParent();
                    // The part inside the client area equals the whole rectangle only if nothing
                    // sticks out.
                    EXPECT_EQ(rect & dialog.GetClientRect(), rect);
                    for (const CWnd* other : VisibleControls(dialog))
                        EXPECT_TRUE(other == control || (rect & other->GetRectInParent()).IsRectEmpty())
                            << control->GetDlgCtrlID() << " and " << other->GetDlgCtrlID() << " in set " << buttons;
                }
                user.Type(L"{Esc}");
            }
        }
    }
}

TEST_F(OptionalWarningTest, TheAlternativeLayoutMovesAQuestionByFixedAmounts)
{
    row.buttons = MB_YESNO;
    const auto cornersIn = [&](EWarnLayout layout) {
        const CWnd& dialog = Present(/*force=*/false, /*extraText=*/nullptr, layout);
        std::vector<CPoint> corners;
        // The order matters below: index 0 is the message, 1 the icon and 2 the first button.
        for (const int id : {IDC_WARNING_MESSAGE, IDC_WARNING_ICON, IDC_WARNING_FIRST_OF_TWO})
            corners.push_back(dialog.GetDlgItem(id)->GetRectInParent().TopLeft());
        user.Type(L"{Esc}");
        return corners;
    };
    const std::vector<CPoint> designed = cornersIn(EWarnLayout::Standard);
    // The icon's new top is measured from the message's designed top, 21 below it, and not from
    // its own; the other two move relative to where they were.
    EXPECT_EQ(cornersIn(EWarnLayout::Alternative),
              (std::vector<CPoint>{designed[0] + CSize(19, 31), CPoint(designed[1].x + 24, designed[0].y + 21),
                                   designed[2] + CSize(4, -14)}));
}

TEST_F(OptionalWarningTest, TheTextFormDisablesTheViewAndConfirmsNothingWhenItFails)
{
    auto* frame = new CFrameWnd;
    frame->Create(nullptr, L"Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350));
    CWnd view;
    view.Create(nullptr, L"", WS_VISIBLE, frame->GetClientRect(), frame, 1);
    frame->SetActiveView(&view);
    // The text form is to find the frame, and through it the active view, by way of the
    // application's main window.
    app.m_pMainWnd = frame;

    user.Start([&] { answer = warnings.Present(kWarning, L"Caption", L"Message"); });
    EXPECT_EQ(CWnd::FromHandle(::GetLastActivePopup(*frame))->GetWindowText(), L"Caption");
    // The view is disabled while the question is open and must be usable again after either
    // outcome.
    EXPECT_FALSE(view.IsWindowEnabled());
    user.Type(L"y");
    EXPECT_EQ(answer, IDYES);
    EXPECT_TRUE(view.IsWindowEnabled());

    // Throwing at this point makes the creation of the dialog fail before any window exists.
    struct SFailingManager : COccManager
    {
        const DLGTEMPLATE* PreCreateDialog(_AFX_OCC_DIALOG_INFO*, const DLGTEMPLATE*) override
        {
            throw CResourceException();
        }
    } failing;
    COccManager* usual = AfxGetOccManager();
    AfxEnableControlContainer(&failing);
    row.buttons = MB_OKCANCEL;
    // A failure must not pass for consent: the answer is Cancel, the view is enabled again and the
    // warning stays switched on.
    EXPECT_EQ(warnings.Present(kWarning, L"Caption", L"Message"), IDCANCEL);
    // The failing manager is a local object, so the usual one has to be back before it goes out of
    // scope.
    AfxEnableControlContainer(usual);
    EXPECT_TRUE(view.IsWindowEnabled());
    EXPECT_TRUE(warnings.Test(kWarning));

    // The main window is set back first, so that the application does not point at the destroyed
    // frame.
    app.m_pMainWnd = &parent;
    frame->DestroyWindow();
}
} // namespace
