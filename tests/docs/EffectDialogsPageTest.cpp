// The snippet of the effect dialogs' page, compiled and run over the sample editor's blur.
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/dialog/PreviewState.h"
#include "tests/docs/DocsTestIds.h"
#include "tests/support/ControlTest.h"

#include "snippets/effect-dialogs-blur.inc"
#include "snippets/effect-dialogs-pane.inc"

#include <optional>

namespace
{
class EffectDialogsPageTest : public CControlTest
{
protected:
    // Declared first because the blur and the context are both made from it.
    CComPtr<CSampleDocument> document = CSampleDocument::Make(MakeSamplePicture(320, 200));
    CComPtr<CSampleEffect> blur = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    CComPtr<CSampleEffectContext> context = CSampleEffectContext::Make(document);
};

TEST_F(EffectDialogsPageTest, TheDialogOpensOverThePictureAndKeepsItsStateOnOK)
{
    // The dialog's auto proof control is looked up below, so the effect gets that feature before
    // the dialog is made.
    blur->features = {command_feature::kAutoProof};
    CBlurDialog dialog(context, blur, &parent);
    ASSERT_TRUE(dialog.Create(IDD_EFFECT_PLAIN, &parent));
    dialog.ShowWindow(SW_SHOW);
    CWnd* autoProof = dialog.GetDlgItem(IDC_EFFECT_AUTO_PROOF);
    ASSERT_NE(autoProof, nullptr);
    user.Click(*autoProof);
    // SendMessage returns only after the dialog has handled OK, so the state can be read straight
    // away.
    dialog.SendMessage(WM_COMMAND, IDOK);

    CComPtr<IParameterRepository> parameters;
    ASSERT_TRUE(blur->GetParameterRepository(&parameters, false).Succeeded());
    EXPECT_EQ(ReadStateBool(SubRepositoryOf(parameters, dialog_state::kRepository), dialog_state::kAutoProof), true);
}

TEST_F(EffectDialogsPageTest, ThePaneRunsInTheDialogThatItMakesUntilTheUserEndsIt)
{
    for (const auto& [keys, chosen] : {std::pair{L"{Enter}", true}, std::pair{L"{Esc}", false}})
    {
        SCOPED_TRACE(chosen ? "OK" : "Cancel");
        // Empty means that the dialog is still open, which a plain bool could not tell from
        // Cancel.
        std::optional<bool> answer;
        // The lambda writes to `answer` by reference, so the dialog has to end within this round.
        // The wait below sees to that before the variable goes out of scope.
        user.Start([&] { answer = AskForLevels(context, blur, &parent); });
        ASSERT_FALSE(answer.has_value()) << "the dialog waits for the user";
        // The dialog has no variable here, so it is found as the foreground window, which must no
        // longer be the parent.
        const HWND shown = ::GetForegroundWindow();
        ASSERT_NE(shown, parent.m_hWnd);
        EXPECT_TRUE(::GetDlgItem(shown, IDOK)) << "the dialog round the pane has the buttons";
        user.Type(keys);
        ASSERT_TRUE(user.WaitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer, chosen);
    }
}
} // namespace
