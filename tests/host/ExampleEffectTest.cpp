// The example editor's effect: its dialog over a picture, the command and the repository that a host copies.
#include "examples/editor/BrightnessDialog.h"
#include "examples/editor/EditorIds.h"
#include "examples/editor/EffectContext.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr int kGrey = 100;

class ExampleEffectTest : public CControlTest
{
protected:
    static CRowIterator Grey()
    {
        const CColorRef grey(RGB(kGrey, kGrey, kGrey));
        CRowIterator picture;
        picture.CreateRGB(160, 120, &grey);
        return picture;
    }

    /// The middle of a pane, which the dialog paints in the pane's place.
    COLORREF PaneColour(CWnd& dialog, int pane)
    {
        return PixelAt(dialog, dialog.GetDlgItem(pane)->GetRectInParent().CenterPoint());
    }

    CComPtr<CBrightness> command = CBrightness::Make(Grey());
    CComPtr<CEffectContext> context = CEffectContext::Make();
};

TEST_F(ExampleEffectTest, TheEffectPaneShowsTheAmountTypedAndOKKeepsItWithTheDialogsPlacement)
{
    CBrightnessDialog dialog(context, command, &parent);
    ASSERT_TRUE(dialog.Create(IDD_EFFECT_PLAIN, &parent));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(user.WaitUntil([&] { return PaneColour(dialog, IDC_EFFECT_EFFECT_PANE) == RGB(kGrey, kGrey, kGrey); }));

    CWnd& amount = *dialog.GetDlgItem(IDC_BRIGHTNESS_AMOUNT);
    user.Click(amount);
    user.Type(L"{Ctrl+A}20{Tab}");
    const int brighter = kGrey + 20 * 255 / 100;
    EXPECT_TRUE(user.WaitUntil(
        [&] { return PaneColour(dialog, IDC_EFFECT_EFFECT_PANE) == RGB(brighter, brighter, brighter); }));
    EXPECT_EQ(PaneColour(dialog, IDC_EFFECT_ORIGINAL_PANE), RGB(kGrey, kGrey, kGrey));

    dialog.SendMessage(WM_COMMAND, IDOK);
    CEffectParameters& parameters = command->Parameters();
    EXPECT_EQ(parameters.Get<int>(brightness::kAmount), 20);
    const SQRECT placed =
        parameters.Sub(dialog_state::kRepository).Sub(dialog_state::kPlacement).Get<SQRECT>(dialog_state::kNormalRect);
    EXPECT_EQ(CRect(placed.ToRect()), dialog.GetWindowRect()) << "the dialog's state, written on OK";
}

TEST_F(ExampleEffectTest, TheRenderKeepsTransparencyAndStopsAtTheEndsOfTheScale)
{
    const struct
    {
        int amount;
        BYTE colour;
    } cases[] = {{0, 100}, {50, 227}, {100, 255}, {-100, 0}, {-20, 49}};
    CRowIterator seeThrough;
    seeThrough.Create(4, 2, EQPixelFormat::Rgba32);
    for (int y = 0; y < 2; ++y)
        for (int byte = 0; byte < 16; ++byte)
            seeThrough.GetRow(y)[byte] = byte % 4 == 3 ? 77 : kGrey;
    const CComPtr<CBrightness> transparent = CBrightness::Make(seeThrough);
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.amount);
        transparent->Parameters().SetInt(brightness::kAmount, test.amount, false);
        CRowIterator result;
        ASSERT_EQ(transparent->Render(CRect(1, 0, 3, 2), result), kTeskSuccess);
        EXPECT_EQ(result.GetRect(), CRect(1, 0, 3, 2));
        const BYTE* pixel = result.GetRow(1);
        EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2], pixel[3]}),
                  (std::vector<int>{test.colour, test.colour, test.colour, 77}));
    }
}

TEST_F(ExampleEffectTest, TheRepositoryReachesAValueOnlyWithItsTypeAndItsCopyIsEqualUntilItChanges)
{
    CComPtr<CEffectParameters> parameters = CEffectParameters::Make();
    parameters->Define(brightness::kAmount, 5);
    const CComQIPtr<IIntParameterAccess> numbers(static_cast<IParameterRepository*>(parameters));
    const CComQIPtr<IBoolParameterAccess> switches(static_cast<IParameterRepository*>(parameters));
    int number = 0;
    bool state = false;
    EXPECT_FALSE(numbers->GetInt(/*undefined=*/99, &number).Succeeded());
    EXPECT_FALSE(switches->GetBool(brightness::kAmount, &state).Succeeded()) << "a number is no switch";
    EXPECT_FALSE(numbers->SetInt(dialog_state::kRepository, 1, false).Succeeded()) << "nor is a sub-repository";

    CComPtr<IParameterRepository> copy;
    ASSERT_TRUE(parameters->Clone(&copy).Succeeded());
    EXPECT_TRUE(parameters->IsEqual(copy));
    parameters->Sub(dialog_state::kRepository).SetBool(dialog_state::kAutoProof, true, false);
    EXPECT_FALSE(parameters->IsEqual(copy)) << "the state inside the copy stayed";
    parameters->Reset();
    EXPECT_TRUE(parameters->IsEqual(copy));
    EXPECT_EQ(parameters->Get<int>(brightness::kAmount), 5);
}
} // namespace
