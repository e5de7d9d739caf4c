/*
 * Runs a control pane in its effect dialog, drives both with simulated input and window messages,
 * and compares what the pane was told with an expected transcript. The fixture makes a sample
 * document, effect and context; a test sets these up, makes the pane, adjusts it or its dialog and
 * only then runs it. The pane appends a word to one string for each call it logs, so the order of
 * calls is checked along with the calls themselves. The result of the modal loop arrives in an
 * optional that stays empty while the loop runs, which is why tests that run several panes reset
 * it. A test ends its loop, mostly with Escape, before the pane goes out of scope.
 */
#include "preview/child/PreviewChild.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/PreviewState.h"
#include "tests/preview/BareCommand.h"
#include "tests/preview/PreviewChildIds.h"
#include "tests/support/ControlTest.h"
#include "tests/support/UiaClient.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

#include <cstdio>

namespace
{
// Formats into 64 characters and cuts anything longer without notice, so entries must stay short.
// The longest here, two activations with 16-digit pointers, takes 58. The arguments go through a C
// variable argument list and must match the format exactly.
template <class... Args>
std::string Printed(const char* format, Args... args)
{
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

/// A host's control pane that writes down what the dialog tells it.
class CTestPane : public CPreviewChild
{
public:
    CTestPane(UINT templateId, ICommandExecutionContext* context, IVelaCommand* command, CWnd* parent,
              EDialogTemplate frame = kDialogTemplate11104)
        : CPreviewChild(templateId, context, command, parent, frame)
    {
    }

    using CPreviewChild::RestoreParameters;

    // What the pane answers when asked whether OK may close the dialog; false keeps the loop
    // running.
    bool allowOK = true;
    /// The mouse messages that the pane claims.
    bool claimsMouse = false;
    // Exchanged with the edit field. It starts at 3, so typing 5 at the end of the field gives 35
    // once the data is taken.
    int value = 3;
    // The transcript. Each entry ends with a space, so entries can be joined and compared as one
    // string; tests clear it before a step they want to see alone.
    std::string calls;
    // Kept apart from the transcript, because activation also comes with showing and closing the
    // dialog and would upset the comparisons there.
    std::string activations;
    // Counted rather than logged: renders come in their own time and would land at unpredictable
    // places in the transcript.
    int rendered = 0;

    int ScrollPos() const { return m_nScrollPos; }
    CSKScrollBar& ScrollBar() { return m_scrollBar; }

    // Logs before it calls the base, because the base goes on to ask AllowOK. That gives "ok allow
    // " and not the reverse.
    void OnOK() override
    {
        calls += "ok ";
        CPreviewChild::OnOK();
    }
    void OnCancel() override
    {
        calls += "cancel ";
        CPreviewChild::OnCancel();
    }
    // Asked only after the field's value has been taken. A value that does not validate therefore
    // leaves "ok " alone in the transcript.
    bool AllowOK() override
    {
        calls += "allow ";
        return allowOK;
    }
    void OnApply() override { calls += "apply "; }
    void OnResetSC() override { calls += "reset "; }
    void OnHideMask(bool hidden) override { calls += hidden ? "mask(hidden) " : "mask(shown) "; }
    // Records only the flag and does not call the base: true gives "restored ", false gives "kept
    // ".
    void RestoreParameters(bool resetControls) override { calls += resetControls ? "restored " : "kept "; }
    void ChildOnDocumentChanged(ICommandExecutionContext*) override { calls += "document "; }
    void Randomized() override { calls += "randomized "; }
    void ResetedFactoryDefaults() override { calls += "defaults "; }
    void PreviewComplete() override { ++rendered; }
    // The four digits stand for left down, left up, right down and right up, so a left release
    // reads 0100. The answer tells the dialog whether the pane has used the message.
    bool ChildMouseButMsg(bool leftDown, bool leftUp, bool rightDown, bool rightUp, UINT flags, CPoint point) override
    {
        calls += Printed("button(%d%d%d%d %u %ld,%ld) ", leftDown, leftUp, rightDown, rightUp, flags, point.x, point.y);
        return claimsMouse;
    }
    bool ChildMouseMove(UINT flags, CPoint point) override
    {
        calls += Printed("move(%u %ld,%ld) ", flags, point.x, point.y);
        return claimsMouse;
    }

protected:
    // Looks for the field first, so that a template without it can run through the same exchange.
    void DoDataExchange(CDataExchange* exchange) override
    {
        CPreviewChild::DoDataExchange(exchange);
        if (GetDlgItem(IDC_TEST_PANE_VALUE))
            DDX_Text(exchange, IDC_TEST_PANE_VALUE, value);
    }
    // Logs the other window by its handle, which a test can compare with that of a window it made,
    // and then lets the base do its part.
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimised)
    {
        activations += Printed("activate(%u %p) ", state, static_cast<void*>(HandleOf(other)));
        CPreviewChild::OnActivate(state, other, minimised);
    }

    DECLARE_MESSAGE_MAP()
};

// Without this entry the message would go straight to the base's handling and nothing would be
// logged.
BEGIN_MESSAGE_MAP(CTestPane, CPreviewChild)
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

/// What finishes the editor's pending work, counted.
class CCountingFinalizer final : public THostObject<IFinalizeService, IFinalizeTarget>
{
public:
    // One object is both the service and its target, so a test reads all the counts in one place.
    CErrorAutoThrow GetTarget(IFinalizeTarget** target) override
    {
        *target = this;
        // The caller gets a reference of its own and releases it. Without this the release would
        // take away the one that the test holds.
        AddRef();
        return kTeskSuccess;
    }
    CErrorAutoThrow Finalize(int previewState) override
    {
        ++finalized;
        lastPreviewState = previewState;
        return kTeskSuccess;
    }

    int finalized = 0;
    // Starts at a value that the tests do not use as a preview state, so a call that never came
    // cannot look like one.
    int lastPreviewState = -1;
};

/// What brings the editor's windows up to date, with the requests it was given.
class CRecordingRefresher final : public THostObject<IRefreshService>
{
public:
    // Writes the three numbers of a request in order and closes it with a semicolon, so a second
    // request would show up as extra text.
    CErrorAutoThrow Refresh(int what, int flags, int repaint) override
    {
        requests += CString::Formatted(L"%d %d %d; ", what, flags, repaint);
        return kTeskSuccess;
    }

    CString requests;
};

/// A command that also works as a tool.
class CToolCommand final : public TBareCommand<ICommandToolMode>
{
public:
    // Counts the calls instead of acting on them; the tool mode test compares the count after each
    // update.
    CErrorAutoThrow ParametersChanged(ICommandExecutionContext*) override
    {
        ++changes;
        return kTeskSuccess;
    }

    int changes = 0;
};

// Holds what the pane's host would supply. The smart pointers keep the document, effect and
// context alive through a test, while panes belong to the test itself.
class PreviewChildTest : public CControlTest
{
protected:
    PreviewChildTest()
    {
        document = CSampleDocument::Make(MakeSamplePicture(640, 400));
        // Effect and context share one document, so a change to its preview state is seen through
        // either of them.
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        // The features are read from the effect, so a test that wants another one adds it before
        // it makes the pane.
        effect->features = {command_feature::kAutoProof, command_feature::kKeepsPreviewsVisible};
        context = CSampleEffectContext::Make(document);
    }

    // Makes the object only; its windows come with Run. Tool mode, a processing job or the wizard
    // button are set between the two.
    std::unique_ptr<CTestPane> MakePane(UINT templateId = IDD_TEST_PANE, EDialogTemplate frame = kDialogTemplate11104)
    {
        return std::make_unique<CTestPane>(templateId, context, effect, &parent, frame);
    }

    /// Runs the pane as the host does, until its dialog shows.
    void Run(CTestPane& pane)
    {
        // The loop holds the pane by reference, so the pane must outlive it. The result is written
        // when the loop returns, which may be well after Run has returned.
        user.Start([&] { answer = pane.DoModal(); });
        user.Settle();
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    // Empty while the loop runs, then IDOK or IDCANCEL, or -1 when the dialog could not be made.
    std::optional<INT_PTR> answer;
};

TEST_F(PreviewChildTest, ThePaneRunsInsideTheDialogItMadeAndEndsAsItsButtonsSay)
{
    // Both ways to accept take the typed value, turning 3 into 35. Both ways to cancel leave the
    // member at 3 although the field showed 35, and do not ask AllowOK.
    const struct
    {
        const wchar_t* name;
        std::function<void(CUser&, CResizingDlgWithZoomPreview&)> end;
        INT_PTR answer;
        const char* calls;
        int value;
    } cases[] = {
        {L"OK", [](CUser& user, auto& dialog) { user.Click(*dialog.GetDlgItem(IDOK)); }, IDOK, "ok allow ", 35},
        {L"Enter", [](CUser& user, auto&) { user.Type(L"{Enter}"); }, IDOK, "ok allow ", 35},
        {L"Cancel", [](CUser& user, auto& dialog) { user.Click(*dialog.GetDlgItem(IDCANCEL)); }, IDCANCEL, "cancel ",
         3},
        {L"Escape", [](CUser& user, auto&) { user.Type(L"{Esc}"); }, IDCANCEL, "cancel ", 3},
    };
    for (const auto& ending : cases)
    {
        SCOPED_TRACE(ending.name);
        // The result of the previous ending would otherwise still be there and could satisfy the
        // check for this one.
        answer.reset();
        auto pane = MakePane();
        // The dialog object belongs to the pane and exists before its window does. The reference
        // stays usable after the loop, when its window handle is checked for null.
        CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
        Run(*pane);
        ASSERT_TRUE(dialog.IsWindowVisible());
        // The pane was given the fixture's window as parent, but its own window sits in the
        // dialog. The fixture's window is the one disabled while the dialog is modal.
        EXPECT_EQ(pane->GetParent(), &dialog);
        EXPECT_TRUE(pane->IsWindowVisible());
        EXPECT_EQ(dialog.GetChild(), pane.get());
        EXPECT_EQ(dialog.GetWindowText(), L"Ripple");
        EXPECT_NE(dialog.SendMessage(WM_GETICON, ICON_BIG), 0);
        EXPECT_FALSE(parent.IsWindowEnabled());

        pane->GetDlgItem(IDC_TEST_PANE_VALUE)->SetFocus();
        // End puts the caret behind the 3, so the digit is appended whatever the focus selected.
        user.Type(L"{End}5");
        ending.end(user, dialog);
        EXPECT_EQ(answer, ending.answer);
        EXPECT_EQ(pane->calls, ending.calls);
        EXPECT_EQ(pane->value, ending.value);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        EXPECT_EQ(pane->m_hWnd, nullptr);
        EXPECT_TRUE(parent.IsWindowEnabled());
    }
}

TEST_F(PreviewChildTest, ARefusedOkLeavesTheDialogOpenAndThePanesLoopRunning)
{
    auto pane = MakePane();
    // Set before the run and read only when OK is pressed, so it can be switched later while the
    // same loop goes on.
    pane->allowOK = false;
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    pane->GetDlgItem(IDC_TEST_PANE_VALUE)->SetFocus();
    user.Type(L"{End}8");
    user.Click(*dialog.GetDlgItem(IDOK));
    EXPECT_EQ(pane->calls, "ok allow ");
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(pane->IsWindowVisible());
    EXPECT_FALSE(parent.IsWindowEnabled());

    // The pane's values were taken, and it goes on to take the next ones.
    EXPECT_EQ(pane->value, 38);

    // A value that does not validate is not asked about and leaves the dialog open as well.
    pane->calls.clear();
    // Letters do not convert to a whole number, so the exchange fails with one message box and the
    // pane stops before it asks AllowOK.
    pane->GetDlgItem(IDC_TEST_PANE_VALUE)->SetWindowText(L"wave");
    user.Click(*dialog.GetDlgItem(IDOK));
    EXPECT_EQ(pane->calls, "ok ");
    EXPECT_EQ(app.messageBoxes.size(), 1u);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(dialog.IsWindowVisible());
    // The invalid text has to go first. With 38 back in place, the appended 1 gives 381, which
    // shows that the same pane still takes values after two failed attempts.
    pane->GetDlgItem(IDC_TEST_PANE_VALUE)->SetWindowText(L"38");
    pane->allowOK = true;
    pane->GetDlgItem(IDC_TEST_PANE_VALUE)->SetFocus();
    user.Type(L"{End}1");
    user.Click(*dialog.GetDlgItem(IDOK));
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(pane->value, 381);
}

TEST_F(PreviewChildTest, ADialogThatCannotBeMadeLeavesNoPaneAndNoException)
{
    int exceptions = 0;
    // Counts what escapes to the application's handler. A failed start has to be reported through
    // the result alone, so the count is checked after both cases.
    app.onException = [&](std::exception_ptr) { ++exceptions; };
    // Two different points of failure: a frame that exists but cannot initialise without the
    // context's services, and a frame number that selects no template.
    const struct
    {
        const char* name;
        bool services;
        EDialogTemplate frame;
    } cases[] = {
        {"initialisation fails", false, kDialogTemplate11104},
        {"no such frame", true, static_cast<EDialogTemplate>(9)},
    };
    for (const auto& failing : cases)
    {
        SCOPED_TRACE(failing.name);
        answer.reset();
        // Set in each pass, because the context is shared and the second case needs the services
        // that the first one took away.
        context->hasServices = failing.services;
        auto pane = MakePane(IDD_TEST_PANE, failing.frame);
        Run(*pane);
        // A failed start returns at once, so the result is already there after Run and no key is
        // needed to end a loop.
        EXPECT_EQ(answer, -1);
        EXPECT_EQ(pane->m_hWnd, nullptr);
        EXPECT_EQ(pane->GetDialog().m_hWnd, nullptr);
        EXPECT_TRUE(parent.IsWindowEnabled());
    }
    EXPECT_EQ(exceptions, 0);
}

TEST_F(PreviewChildTest, TheDialogHandsItsButtonsAndTheMouseToThePane)
{
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    // Rendering goes on after the dialog shows, so the test has to wait for the first one instead
    // of checking straight away.
    Run(*pane);
    // Each render of the effect pane is the pane's to draw over.
    EXPECT_TRUE(user.WaitUntil([&] { return pane->rendered > 0; }));
    // The third part of a mouse entry is the key flags: MK_SHIFT is 4, MK_RBUTTON 2 and MK_CONTROL
    // 8. A shifted left release at (4, 5) therefore reads "button(0100 4 4,5) ".
    const struct
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* calls;
    } cases[] = {
        {WM_COMMAND, IDC_EFFECT_APPLY, 0, "apply "},
        {WM_COMMAND, IDC_EFFECT_RESET, 0, "reset "},
        {WM_COMMAND, IDC_EFFECT_HIDE_MASK, 0, "mask(shown) "},
        {WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(4, 5), "button(0100 4 4,5) "},
        {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(6, 7), "button(0010 2 6,7) "},
        {WM_RBUTTONUP, 0, MAKELPARAM(8, 9), "button(0001 0 8,9) "},
        {WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(2, 3), "move(8 2,3) "},
    };
    for (const auto& message : cases)
    {
        SCOPED_TRACE(message.calls);
        pane->calls.clear();
        // Sent and not posted: the pane has been told by the time the call returns, so the
        // transcript can be compared at once.
        dialog.SendMessage(message.message, message.wParam, message.lParam);
        EXPECT_EQ(pane->calls, message.calls);
    }

    // A press that the pane claims is not the dialog's to pan.
    pane->claimsMouse = true;
    pane->calls.clear();
    // The middle of the effect preview is a place where a press could start a pan, so unchanged
    // bounds mean something. The pane hears the same coordinates that the dialog was sent.
    const CPoint inEffect = dialog.GetCurrentWinRectEffect().CenterPoint();
    const CRect bounds = dialog.GetCurrentBounds();
    dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inEffect.x, inEffect.y));
    EXPECT_EQ(pane->calls, Printed("button(1000 1 %ld,%ld) ", inEffect.x, inEffect.y));
    EXPECT_EQ(dialog.GetCurrentBounds(), bounds);
    // Ends the modal loop, which still refers to the pane, before the pane is destroyed at the end
    // of the test.
    user.Type(L"{Esc}");
}

TEST_F(PreviewChildTest, RestoringTheParametersGivesThePaneTheCommandsNewRepository)
{
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    const struct
    {
        std::function<void()> act;
        const char* calls;
    } cases[] = {
        {[&] { dialog.RestoreParameters(); }, "restored "},
        {[&] { dialog.Randomized(); }, "randomized "},
        {[&] { dialog.ResetedFactoryDefaults(); }, "defaults "},
    };
    for (const auto& step : cases)
    {
        SCOPED_TRACE(step.calls);
        // A clone has equal content but is another object, so comparing pointers shows whether the
        // pane moved to the new repository or kept the old one.
        CComPtr<IParameterRepository> replacement;
        effect->Parameters().Clone(&replacement);
        // Has to come before the step: the pane picks up whichever repository the command holds at
        // that moment.
        effect->SetParameterRepository(replacement);
        pane->calls.clear();
        step.act();
        EXPECT_EQ(pane->calls, step.calls);
        CComPtr<IParameterRepository> held;
        pane->GetParameterRepository(held);
        EXPECT_EQ(held, replacement);
    }
    user.Type(L"{Esc}");
}

TEST_F(PreviewChildTest, AfterAMoveTheEffectIsSuspendedOnlyWhileThePreviewBoxIsUnticked)
{
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    CWnd& box = *dialog.GetDlgItem(IDC_EFFECT_PREVIEW_CHECK);
    // The box starts ticked, so the first click clears it and the second sets it again. That is
    // the order of the loop's values.
    ASSERT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_EFFECT_PREVIEW_CHECK), BST_CHECKED);
    for (bool ticked : {false, true})
    {
        SCOPED_TRACE(ticked);
        box.SendMessage(BM_CLICK);
        ASSERT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, IDC_EFFECT_PREVIEW_CHECK) == BST_CHECKED, ticked);
        // The pair stands for a whole move or resize by the user. What counts is the state after
        // the exit message: suspended if the box is clear, running if it is ticked.
        dialog.SendMessage(WM_ENTERSIZEMOVE);
        dialog.SendMessage(WM_EXITSIZEMOVE);
        EXPECT_EQ(dialog.IsPreviewSuspended(), !ticked);
    }
    user.Type(L"{Esc}");
}

TEST_F(PreviewChildTest, ATallPaneScrollsByTheWheelAndNeverAboveItsTop)
{
    auto pane = MakePane(IDD_TEST_TALL_PANE);
    Run(*pane);
    pane->EnableScrollbars(true);
    // The height at which the content just fits. The sizes below are given relative to it, so the
    // test does not depend on the font or the display scale.
    const int full = pane->GetInitialSize().cy;
    CWnd& bottom = *pane->GetDlgItem(IDC_TEST_PANE_BOTTOM);
    const int bottomTop = bottom.GetRectInParent().top;
    const int width = pane->GetInitialSize().cx;

    // A pane as tall as its content needs no bar; a pixel less does. The dialog may have given the pane that size
    // already, so it comes from another.
    pane->MoveWindow(CRect(0, 0, width, full / 2));
    pane->MoveWindow(CRect(0, 0, width, full));
    // Asks for a fresh decision at exactly the content's height, so that a bar left from the
    // smaller size would be noticed.
    pane->UpdateScrollbars(false, true);
    EXPECT_FALSE(pane->ScrollBar().IsWindowVisible());
    pane->MoveWindow(CRect(0, 0, width, full - 1));
    EXPECT_TRUE(pane->ScrollBar().IsWindowVisible());

    pane->MoveWindow(CRect(0, 0, width, full / 2));
    // Depending on a system setting, the wheel goes to the window under the cursor or to the one
    // with the focus. Placing both in the pane makes the result the same.
    user.MoveTo(*pane);
    pane->GetDlgItem(IDC_TEST_PANE_VALUE)->SetFocus();
    // A notch is 120 units and scrolls 120 pixels. Two notches down reach 240, two up return to 0,
    // and one more up stays at 0.
    const struct
    {
        int notches;
        int position;
    } steps[] = {{-1, 120}, {-1, 240}, {2, 0}, {1, 0}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.notches);
        user.Wheel(step.notches * WHEEL_DELTA);
        EXPECT_EQ(pane->ScrollPos(), step.position);
        // Scrolling moves the controls themselves: at position 240 the bottom one stands 240
        // pixels higher than at the start.
        EXPECT_EQ(bottom.GetRectInParent().top, bottomTop - step.position);
    }

    // Scrolled down, then made taller than its content: the controls go back to their places, not below.
    user.Wheel(-WHEEL_DELTA);
    // Nothing is left to scroll at this height, so the position of 120 has to be dropped and the
    // controls moved back by the same amount.
    pane->MoveWindow(CRect(0, 0, width, full + 50));
    EXPECT_EQ(pane->ScrollPos(), 0);
    EXPECT_EQ(bottom.GetRectInParent().top, bottomTop);

    // A collapsed group box shortens the range by its change of height.
    pane->MoveWindow(CRect(0, 0, width, full / 2));
    // The change of height travels in lParam, negative for a collapse. The range follows the
    // content and not the pane's height, so it ends at full - 100 although the pane is only half
    // as tall.
    pane->SendMessage(0x7E9, 0, -100);
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE);
    pane->ScrollBar().GetScrollInfo(&info);
    EXPECT_EQ(info.nMax, full - 100);
    user.Type(L"{Esc}");
}

TEST_F(PreviewChildTest, InToolModeThereIsNoDialogAndChangesGoToTheCommand)
{
    const CComPtr<CToolCommand> tool(new CToolCommand);
    const CComPtr<CCountingFinalizer> finalizer(new CCountingFinalizer);
    // The object has two interfaces; the cast names the one that the context expects.
    context->finalize = static_cast<IFinalizeService*>(finalizer.p);
    // The command here is the tool and not the fixture's effect, because only a tool command can
    // hear of changed parameters.
    CTestPane pane(IDD_TEST_PANE, context, tool, &parent);
    // Has to be set before the run, which decides from it whether to make a dialog around the
    // pane.
    pane.SetToolMode(true);
    Run(pane);
    ASSERT_NE(pane.m_hWnd, nullptr);
    EXPECT_EQ(pane.GetDialog().m_hWnd, nullptr);

    // Both updates reach the command, making 2 changes, but only the one with true finishes
    // pending work, making 1 call.
    pane.PreviewChildDataUpdated(false);
    // Set between the two updates, so the 3 that the target hears must have been read at the time
    // of the second one.
    document->previewState = 3;
    pane.PreviewChildDataUpdated(true);
    EXPECT_EQ(tool->changes, 2);
    EXPECT_EQ(finalizer->finalized, 1);
    EXPECT_EQ(finalizer->lastPreviewState, 3) << "the target hears how the view shows the proof";
    // While the controls are being filled by the program, updates are not passed on. Otherwise
    // showing a value would count as changing it.
    pane.SetUpdatingControls(true);
    pane.PreviewChildDataUpdated(true);
    EXPECT_EQ(tool->changes, 2);

    // Its end finishes the editor's pending work once more.
    pane.OnCancel();
    // Cancelling only asks the loop to end; the result is there once the loop has unwound.
    user.Settle();
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(finalizer->finalized, 2);
}

TEST_F(PreviewChildTest, ClientsSeeThePaneAsAPane)
{
    CUiaClient client;
    auto pane = MakePane();
    Run(*pane);
    const auto element = client.ElementOf(*pane);
    ASSERT_TRUE(element);
    // The client returns the property as text; 50033 is UIA_PaneControlTypeId.
    EXPECT_EQ(client.Property(element, UIA_ControlTypePropertyId), "50033");
    user.Type(L"{Esc}");
}

TEST_F(PreviewChildTest, APaneLoadsItsTemplateWithTheListsStrings)
{
    auto missing = MakePane(IDD_TEST_MISSING_PANE);
    // Loading reports a missing template by -1 and success by 0, before any window is made.
    EXPECT_EQ(missing->LoadTemplate(), -1);

    auto pane = MakePane(IDD_TEST_LISTED_PANE);
    // Loading ahead of the run must not get in its way: the list still holds its two strings once,
    // not twice.
    ASSERT_EQ(pane->LoadTemplate(), 0);
    Run(*pane);
    CWnd& list = *pane->GetDlgItem(IDC_TEST_PANE_LIST);
    ASSERT_EQ(list.SendMessage(LB_GETCOUNT), 2);
    // LB_GETTEXT is not told the size of the buffer, so the array must be large enough for the
    // string and its terminator.
    wchar_t text[16] = {};
    list.SendMessage(LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Storm");
    user.Type(L"{Esc}");
    EXPECT_EQ(answer, IDCANCEL);
}

/// A pane whose button has a tip longer than the notification can hold.
class CTippedPane : public CPreviewChildWithTooltip
{
public:
    using CPreviewChildWithTooltip::CPreviewChildWithTooltip;

    // The ids in the order they were asked about, which also shows the windows for which no
    // question came.
    std::vector<UINT> asked;

private:
    // The button's text is longer than the 80 characters of the notification's buffer; the other
    // text fits and has to arrive whole.
    BOOL GetToolTipText(UINT controlId, CString& text) override
    {
        asked.push_back(controlId);
        text = controlId == IDC_TEST_PANE_BUTTON ? CString(L'w', 100) : CString(L"Value");
        return TRUE;
    }
};

TEST_F(PreviewChildTest, ALongTipIsCutToTheNotificationsBuffer)
{
    CTippedPane pane(IDD_TEST_PANE, context, effect, &parent, kDialogTemplate11104);
    user.Start([&] { answer = pane.DoModal(); });
    // With TTF_IDISHWND the notification's idFrom is a window handle, otherwise it is an id. The
    // last two rows lead to no control id and expect an empty text.
    const struct
    {
        HWND tool;
        UINT flags;
        const wchar_t* text; ///< null for the cut one
    } cases[] = {
        {pane.GetDlgItem(IDC_TEST_PANE_BUTTON)->m_hWnd, TTF_IDISHWND, nullptr},
        {pane.GetDlgItem(IDC_TEST_PANE_VALUE)->m_hWnd, TTF_IDISHWND, L"Value"},
        {pane.GetDialog().m_hWnd, TTF_IDISHWND, L""}, // a window without a control id
        {nullptr, 0, L""},
    };
    // The buffer has 80 characters: 76 letters, three dots and the terminator fill it exactly.
    const CString cut = CString(L'w', 76) + L"...";
    for (const auto& tool : cases)
    {
        // Zeroed for each case, so a text that is not supplied reads as empty instead of showing
        // the one before.
        NMTTDISPINFOW info{};
        info.hdr.hwndFrom = pane.m_hWnd;
        info.hdr.idFrom = reinterpret_cast<UINT_PTR>(tool.tool);
        info.hdr.code = TTN_NEEDTEXTW;
        info.uFlags = tool.flags;
        pane.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_STREQ(info.szText, tool.text ? tool.text : cut.GetString());
    }
    // Two questions for four notifications: a window without an id and an empty idFrom are dealt
    // with before the pane is asked.
    EXPECT_EQ(pane.asked, (std::vector<UINT>{IDC_TEST_PANE_BUTTON, IDC_TEST_PANE_VALUE}));
    user.Type(L"{Esc}");
    EXPECT_EQ(answer, IDCANCEL);
}
} // namespace

namespace
{
TEST_F(PreviewChildTest, OkDuringABackgroundProofCommitsItAndEndsAsCancelled)
{
    const CComPtr<CSampleProcessing> processing = CSampleProcessing::Make(document);
    context->processing = processing.p;
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    auto* job = new CProcessingJob;
    // One sample object is both service and target, so it counts the start as well as the
    // completion of the job.
    job->m_pService = processing;
    job->m_pTarget = processing;
    job->m_nJobID = 7;
    job->m_strJobName = L"Blur";
    job->m_pInvalidationSource = static_cast<IInvalidation*>(document);
    // Handed over before the run, so the job is in place when the auto proof box is clicked.
    dialog.SetProcessingJob(job);
    Run(*pane);

    dialog.GetDlgItem(IDC_EFFECT_AUTO_PROOF)->SendMessage(BM_CLICK);
    dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE)->SendMessage(BM_CLICK);
    // Checked after both clicks: turning on auto proof starts one job, and hiding the previews
    // does not start another.
    ASSERT_EQ(processing->started, 1);
    ASSERT_TRUE(user.WaitUntil([&] { return processing->completed == 1; }));
    dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    user.Settle();
    // The document has the effect already: the host must not run it once more.
    EXPECT_EQ(answer, IDCANCEL);
    // The pane is told of a cancel and not of an OK, so AllowOK is not asked on this path.
    EXPECT_EQ(pane->calls, "cancel ");
    // The dialog's own choices are stored even though the result is IDCANCEL. Each box was clicked
    // once, so the previews are now off and auto proof is on.
    const CSampleRepository& state = effect->Parameters().Sub(dialog_state::kRepository);
    EXPECT_EQ(state.Peek(dialog_state::kPreviewsVisible), CSampleRepository::Data(false));
    EXPECT_EQ(state.Peek(dialog_state::kAutoProof), CSampleRepository::Data(true));
}

TEST_F(PreviewChildTest, TheUseWizardButtonCancelsAndTheSelectionButtonKeepsItsChoice)
{
    // Added before the pane is made, so that the dialog knows of the feature from the start.
    effect->features.push_back(command_feature::kShowSelectionOnly);
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    CSampleRepository& state = effect->Parameters().Sub(dialog_state::kRepository);
    // The selection starts out shown: the first click stores false and the second stores true
    // again.
    for (bool shown : {false, true})
    {
        dialog.SendMessage(WM_COMMAND, IDC_EFFECT_SELECTION_ONLY);
        EXPECT_EQ(state.Peek(dialog_state::kMarqueeShown), CSampleRepository::Data(shown));
    }
    // Restoring the parameters, which replaces the state, keeps the choice.
    dialog.SendMessage(WM_COMMAND, IDC_EFFECT_SELECTION_ONLY);
    // The click before this stored false. Putting true in its place makes sure that the false read
    // after restoring was written by the dialog and is not just left over.
    state.Define(dialog_state::kMarqueeShown, true);
    dialog.RestoreParameters();
    EXPECT_EQ(state.Peek(dialog_state::kMarqueeShown), CSampleRepository::Data(false));

    dialog.SendMessage(WM_COMMAND, IDC_EFFECT_USE_WIZARD);
    user.Settle();
    EXPECT_EQ(answer, IDCANCEL);
    // The transcript covers the whole test: "restored " comes from the call above and "cancel "
    // from the wizard button.
    EXPECT_EQ(pane->calls, "restored cancel ");
    // The result is the same as for an ordinary cancel; this flag is what tells the host that the
    // wizard was asked for.
    EXPECT_TRUE(dialog.GetUseWizard());
}

TEST_F(PreviewChildTest, TheWizardButtonHasItsPictureAndTheSkinsCaptionColourAndAClickCancels)
{
    auto pane = MakePane(IDD_TEST_PANE, kDialogTemplate12057);
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    // Asked for before the run, because the button row is laid out when the dialog opens.
    dialog.ShowUserDefineButton(true);
    Run(*pane);
    // The permanent map holds only objects that were attached to a window, without temporary
    // wrappers. A successful cast therefore shows that the dialog has bound its own button object.
    const auto* button =
        dynamic_cast<CMFCButton*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, IDC_EFFECT_USE_WIZARD)));
    ASSERT_NE(button, nullptr) << "bound though the dialog's data exchange did not run";
    EXPECT_NE(button->GetImageSize(), CSize());
    EXPECT_EQ(button->GetTextColor(), XUIGetColor(SkinColour::kComboText));

    user.Click(*dialog.GetDlgItem(IDC_EFFECT_USE_WIZARD));
    user.Settle();
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(dialog.GetUseWizard());
}

TEST_F(PreviewChildTest, AStoredPreviewModeIsTheOneTheDialogOpensWith)
{
    // Stored before the pane is made, as a previous session would have left it.
    effect->Parameters()
        .Sub(dialog_state::kRepository)
        .Define(dialog_state::kPreviewModeCommand, ID_PREVIEW_MODE_STACKED);
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    EXPECT_EQ(dialog.GetPreviewMode(), 2);
    // Mode 2 has to show in the layout as well: the effect's preview begins at or below the bottom
    // of the original's.
    EXPECT_GE(dialog.GetCurrentWinRectEffect().top, dialog.GetCurrentWinRectOrig().bottom);
    user.Type(L"{Esc}");
}
} // namespace

namespace
{
TEST_F(PreviewChildTest, FunctionKeysAndChordsAreLeftToTheHostsAccelerators)
{
    auto pane = MakePane();
    Run(*pane);
    CWnd& field = *pane->GetDlgItem(IDC_TEST_PANE_VALUE);
    field.SetFocus();
    // Hands a key press directly to the pane's filter, addressed to the edit field, without going
    // through the queue. TRUE means that the pane used the key, FALSE that it is left for others.
    const auto translated = [&](WPARAM key) {
        MSG message{field.m_hWnd, WM_KEYDOWN, key, 0, 0, {}};
        return static_cast<CWnd&>(*pane).PreTranslateMessage(&message) != FALSE;
    };
    EXPECT_TRUE(translated(VK_TAB));
    EXPECT_FALSE(translated(VK_F1));
    EXPECT_FALSE(translated(VK_F12));
    // Tab shows the difference, since the pane takes it when pressed alone. With a modifier held
    // it is passed on, Shift+Tab included.
    for (WORD modifier : {VK_CONTROL, VK_MENU, VK_SHIFT})
    {
        SCOPED_TRACE(modifier);
        user.HoldKey(modifier);
        user.Settle();
        EXPECT_FALSE(translated(VK_TAB));
        user.ReleaseKey(modifier);
        // The release has to be processed before the next pass, or two modifiers would be down
        // together.
        user.Settle();
    }
    // Tab is taken again, so a modifier has no effect beyond the time it is held.
    EXPECT_TRUE(translated(VK_TAB));
    user.Type(L"{Esc}");
}

TEST_F(PreviewChildTest, ThePreviewStateOfTheViewDecidesWhetherTheDialogStartsProofing)
{
    // Both passes start with proofing stored as on, so the view's state alone accounts for the
    // difference: 0 clears the box, 1 leaves it ticked.
    effect->Parameters().Sub(dialog_state::kRepository).Define(dialog_state::kAutoProof, true);
    for (int state : {0, 1})
    {
        SCOPED_TRACE(state);
        document->previewState = state;
        answer.reset();
        auto pane = MakePane();
        Run(*pane);
        EXPECT_EQ(::IsDlgButtonChecked(pane->GetDialog().m_hWnd, IDC_EFFECT_AUTO_PROOF),
                  state == 0 ? BST_UNCHECKED : BST_CHECKED);
        user.Type(L"{Esc}");
        EXPECT_EQ(answer, IDCANCEL);
    }
}

TEST_F(PreviewChildTest, TheSizingCornerAndTheSmallestSizeFollowThePreviews)
{
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    dialog.ModifyStyle(0, WS_THICKFRAME);
    // Right and bottom lie just outside the window, so the last pixel is at minus 1. The corner's
    // square reaches 14 pixels in from there; at 15 the point counts as client area.
    const CRect window = dialog.GetWindowRect();
    EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.right - 1, window.bottom - 1)), HTBOTTOMRIGHT);
    EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.right - 14, window.bottom - 14)), HTBOTTOMRIGHT);
    // Inside the client area the system sees no frame: only the corner's square sizes the window.
    EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.right - 15, window.bottom - 15)), HTCLIENT);

    // Asked by message instead of by dragging, once with the previews and once without, so the two
    // limits can be compared directly.
    MINMAXINFO shown{};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&shown));
    dialog.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE)->SendMessage(BM_CLICK);
    MINMAXINFO folded{};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&folded));
    // With the previews the dialog is at least as large as its template; without them it may be shorter.
    EXPECT_EQ(shown.ptMinTrackSize.x, window.Width());
    EXPECT_GE(shown.ptMinTrackSize.y, window.Height());
    // Only the height is compared: hiding the previews has to lower the limit.
    EXPECT_LT(folded.ptMinTrackSize.y, shown.ptMinTrackSize.y);
    user.Type(L"{Esc}");
}

TEST_F(PreviewChildTest, TheSkinnedDialogKeepsItsParentOnItsOwnRectangle)
{
    auto pane = MakePane(IDD_TEST_PANE, kDialogTemplate12062);
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    // Taken before the run, because from then on the parent follows the dialog.
    const CRect start = parent.GetWindowRect();
    Run(*pane);
    ASSERT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetWindowRect(), start);

    CRect moved = dialog.GetWindowRect();
    // A shift without a change of size. The parent has to end on the same rectangle, not merely
    // move by some amount.
    moved.OffsetRect(30, 20);
    dialog.MoveWindow(moved);
    EXPECT_EQ(parent.GetWindowRect(), moved);

    // The system commands go to the dialog only, so any change in the parent shows that the dialog
    // passed it on. Each is undone before the next is tried.
    dialog.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    EXPECT_TRUE(parent.IsZoomed());
    EXPECT_TRUE(dialog.IsZoomed());
    dialog.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_FALSE(parent.IsZoomed());
    EXPECT_FALSE(dialog.IsZoomed());
    EXPECT_EQ(dialog.GetWindowRect(), parent.GetWindowRect());
    dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(::IsIconic(parent.m_hWnd));
    dialog.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_FALSE(::IsIconic(parent.m_hWnd));
    // Coming back from the taskbar must line the two up again, just as leaving the maximized state
    // did.
    EXPECT_EQ(dialog.GetWindowRect(), parent.GetWindowRect());
    ASSERT_TRUE(dialog.IsWindowVisible());
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    user.Settle();
    EXPECT_EQ(answer, IDCANCEL);
    // The dialog has moved the parent along with it, so the parent is put back where it was.
    parent.MoveWindow(start);
}
} // namespace

namespace
{
TEST_F(PreviewChildTest, WithSnapToTheDefaultButtonTheCursorStartsOnOk)
{
    // The setting belongs to the user's session and not to this process, so the current value is
    // read before it is changed.
    BOOL before = FALSE;
    ::SystemParametersInfo(SPI_GETSNAPTODEFBUTTON, 0, &before, 0);
    ASSERT_TRUE(::SystemParametersInfo(SPI_SETSNAPTODEFBUTTON, TRUE, nullptr, 0));
    // Runs on each way out, including an assertion that leaves the test early, so the setting does
    // not stay changed.
    const TScopeExit restore([&] { ::SystemParametersInfo(SPI_SETSNAPTODEFBUTTON, before, nullptr, 0); });
    // Puts the cursor far from the button first, so that finding it on OK cannot be a coincidence.
    user.MoveToScreen(CPoint(1, 1));
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    EXPECT_EQ(cursor, dialog.GetDlgItem(IDOK)->GetWindowRect().CenterPoint());
    user.Type(L"{Esc}");
}
} // namespace

namespace
{
TEST_F(PreviewChildTest, PanKeysMoveThePreviewFromTheDialogsControlsButNotFromThePanes)
{
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    // A step is compared in picture pixels, so the test first makes sure that the picture is shown
    // at its own size.
    ASSERT_EQ(dialog.GetZoomLevel(), 1.0);
    // The view opens on the picture's middle, with room for a step each way: the panes grow with the scale, so a
    // view moved from there by a fixed amount may be at an edge already.
    CRect room(0, 0, dialog.GetImageWidth(), dialog.GetImageHeight());
    // Shrinks the picture by one step on each side. If the view lies wholly inside the rest, no
    // step below can be stopped by an edge.
    room.DeflateRect(10, 10);
    const CRect view = dialog.GetCurrentBounds();
    ASSERT_EQ(view & room, view) << view.left << "," << view.top << "," << view.right << "," << view.bottom;
    const struct
    {
        const wchar_t* key;
        CSize step;
    } keys[] = {{L"{End}", {10, 0}}, {L"{Home}", {-10, 0}}, {L"{PageDown}", {0, 10}}, {L"{PageUp}", {0, -10}}};
    for (const auto& key : keys)
    {
        SCOPED_TRACE(key.key);
        // Read afresh for each key, since the view stays where the previous one left it: End moves
        // it 10 to the right and Home brings it back.
        const CPoint start = dialog.GetCurrentBounds().TopLeft();
        dialog.GetDlgItem(IDC_EFFECT_DEFAULTS)->SetFocus();
        user.Type(key.key);
        EXPECT_EQ(dialog.GetCurrentBounds().TopLeft(), start + key.step);
        // The same key in the pane's field belongs to the field. The view must stay one step from
        // the start; two steps would mean that the dialog took it as well.
        pane->GetDlgItem(IDC_TEST_PANE_VALUE)->SetFocus();
        user.Type(key.key);
        EXPECT_EQ(dialog.GetCurrentBounds().TopLeft(), start + key.step);
    }
    user.Type(L"{Esc}");
}

TEST_F(PreviewChildTest, ThePaneTakesTheColoursOfItsFrameOrAsAToolTheSkins)
{
    // Reads the colour out of the skin's brush, so the third case compares with whatever skin is
    // active.
    LOGBRUSH skin{};
    ::GetObject(CXUIVisualManager::GetInstance()->GetDialogBrush(), sizeof skin, &skin);
    // The third case has the frame of the first but runs as a tool, which shows that tool mode
    // decides before the frame does.
    const struct
    {
        EDialogTemplate frame;
        bool tool;
        COLORREF face;
    } cases[] = {
        {kDialogTemplate11104, false, ::GetSysColor(COLOR_BTNFACE)},
        {kDialogTemplate12062, false, XUIGetColor(SkinColour::kEffectDialogFace)},
        {kDialogTemplate11104, true, skin.lbColor},
    };
    for (const auto& frame : cases)
    {
        SCOPED_TRACE(frame.tool ? "tool" : "dialog");
        SCOPED_TRACE(frame.frame);
        answer.reset();
        auto pane = MakePane(IDD_TEST_PANE, frame.frame);
        pane->SetToolMode(frame.tool);
        Run(*pane);
        const CRect value = pane->GetDlgItem(IDC_TEST_PANE_VALUE)->GetRectInParent();
        // Two pixels in from the field's left edge and four below it lies the pane's bare
        // background, clear of the field's border.
        EXPECT_EQ(PixelAt(*pane, CPoint(value.left + 2, value.bottom + 4)), frame.face);
        // Called on the pane itself, because in tool mode there is no dialog whose button could be
        // clicked.
        pane->OnCancel();
        user.Settle();
        EXPECT_EQ(answer, IDCANCEL);
    }
}

TEST_F(PreviewChildTest, ANewDocumentRestoresThePanesParametersWithoutResettingItsControls)
{
    const CComPtr<CRecordingRefresher> refresher(new CRecordingRefresher);
    // Set before the pane is made, so the service is in the context when the document changes.
    context->refresh = static_cast<IRefreshService*>(refresher.p);
    auto pane = MakePane();
    Run(*pane);
    // The parameters come first and the pane's own reaction second. "kept " shows that the
    // controls were not to be reset.
    pane->OnDocumentChanged(context);
    EXPECT_EQ(pane->calls, "kept document ");
    EXPECT_EQ(refresher->requests, L"1 0 1; ") << "the editor's windows are brought up to date";
    user.Type(L"{Esc}");
}
} // namespace

namespace
{
TEST_F(PreviewChildTest, TheButtonRowIsCentredUnlessTheWizardButtonStays)
{
    for (bool wizard : {false, true})
    {
        SCOPED_TRACE(wizard);
        answer.reset();
        auto pane = MakePane();
        CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
        dialog.ShowUserDefineButton(wizard);
        Run(*pane);
        const CRect ok = dialog.GetDlgItem(IDOK)->GetRectInParent();
        const CRect cancel = dialog.GetDlgItem(IDCANCEL)->GetRectInParent();
        // Halving drops half a pixel at odd widths, which is why the centred case allows a
        // difference of 1.
        const int middle = dialog.GetClientRect().Width() / 2;
        if (wizard)
            EXPECT_GT((ok.left + cancel.right) / 2, middle + 50); // where the template has them, on the right
        else
            EXPECT_NEAR((ok.left + cancel.right) / 2, middle, 1);
        user.Type(L"{Esc}");
        EXPECT_EQ(answer, IDCANCEL);
    }
}

TEST_F(PreviewChildTest, ThePaneHearsOfTheDialogsActivation)
{
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    // A top-level window of the test's own, so that there is something with a known handle for the
    // activation to go to.
    CWnd other;
    other.CreateEx(0, WC_STATIC, L"Other", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
    ::SetActiveWindow(dialog.m_hWnd);
    user.Settle();
    // Cleared once the dialog is active, so that only the change away and back is compared.
    pane->activations.clear();
    ::SetActiveWindow(other.m_hWnd);
    ::SetActiveWindow(dialog.m_hWnd);
    user.Settle();
    // State 0 is the loss of activation and 1 its return. Both entries name the other window:
    // first as the one that takes over, then as the one that gives way.
    EXPECT_EQ(pane->activations, Printed("activate(0 %p) activate(1 %p) ", static_cast<void*>(other.m_hWnd),
                                         static_cast<void*>(other.m_hWnd)));
    other.DestroyWindow();
    user.Type(L"{Esc}");
}
} // namespace

namespace
{
TEST_F(PreviewChildTest, ThePaneShowsItsValuesAgainOnlyWhenTheParametersWereReplaced)
{
    auto pane = MakePane();
    CResizingDlgWithZoomPreview& dialog = pane->GetDialog();
    Run(*pane);
    CWnd& field = *pane->GetDlgItem(IDC_TEST_PANE_VALUE);
    // Changes only the member. As long as the field still reads 3, nobody has asked the pane to
    // show its values again.
    pane->value = 42;
    // Updates the dialog's own controls and must not reach into the pane, where it could overwrite
    // what the user is typing.
    dialog.UpdateData(FALSE);
    EXPECT_EQ(field.GetWindowText(), L"3");
    // Restoring the defaults replaces the parameters, so now the pane has to show its values. This
    // test pane only logs the call, so the 42 in the field comes from its member.
    dialog.GetDlgItem(IDC_EFFECT_DEFAULTS)->SendMessage(BM_CLICK);
    EXPECT_EQ(pane->calls, "defaults ");
    EXPECT_EQ(field.GetWindowText(), L"42");
    user.Type(L"{Esc}");
}
} // namespace
