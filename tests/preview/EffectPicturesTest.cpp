/*
 * Checks that the effect dialog's button pictures can be loaded from their resource modules at the
 * expected size, and that a live dialog really puts them on its buttons. The fixture supplies a
 * sample effect with presets and a temporary preset folder, which is removed again after each
 * test. The first test needs no window and looks only at the resources, so a failure there points
 * to a picture and not to the dialog.
 */
#include "frame/TeskResourceManager.h"
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "services/Language.h"
#include "tests/support/ControlTest.h"
#include "xui/Pictures.h"
#include "xui/preview/EffectPicturesIds.h"

#include <filesystem>

namespace
{
// The least a dialog needs to be created from the plain template; the preview callbacks do nothing
// because no test here looks at the preview.
class CPicturedDialog : public CDlgWithZoomPreview
{
public:
    CPicturedDialog(ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, true, nullptr)
    {
        SetID(IDD_EFFECT_PLAIN);
    }
    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
};

class EffectPicturesTest : public CControlTest
{
protected:
    EffectPicturesTest()
    {
        folder = std::filesystem::temp_directory_path() / "vela-effect-pictures";
        // Succeeds as well when the folder is already there.
        std::filesystem::create_directories(folder);
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        effect->features = {command_feature::kPresets};
        // The path has no separator at its end, so one is added to let a file name follow
        // directly.
        effect->presetFolder = CString(folder.wstring().c_str()) + L"\\";
        context = CSampleEffectContext::Make(document);
    }
    // Takes whatever was saved in the folder with it.
    ~EffectPicturesTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
};

TEST_F(EffectPicturesTest, EveryButtonPictureIsInItsLanguageLibrary)
{
    const UINT pictures[] = {IDB_EFFECT_SAVE_PRESET,
                             IDB_EFFECT_RANDOMIZE,
                             IDB_EFFECT_DEFAULTS,
                             IDB_EFFECT_PREVIEWS_HIDDEN,
                             IDB_EFFECT_PREVIEWS_SHOWN,
                             IDB_EFFECT_USER_BUTTON,
                             IDB_EFFECT_SELECTION_MARQUEE,
                             IDB_EFFECT_SELECTION_ONLY,
                             IDB_EFFECT_PRESETS,
                             IDB_EFFECT_BEST_FIT,
                             IDB_EFFECT_ZOOM_100,
                             IDB_EFFECT_PREVIEW_MODE,
                             IDB_EFFECT_PREVIEW_MODE_SIDE_BY_SIDE,
                             IDB_EFFECT_PREVIEW_MODE_STACKED,
                             IDB_EFFECT_PREVIEW_MODE_ORIGINAL,
                             IDB_EFFECT_PREVIEW_MODE_SPLIT,
                             IDB_EFFECT_LOCATOR};
    // The size is read only after the picture has loaded. The manager stays in scope until then,
    // so the module handle is used during its lifetime.
    const auto loads = [](const wchar_t* module, UINT id) {
        const CTeskResourceManager resources(module);
        CXToolbarImage picture;
        return picture.LoadPNG(resources.GetModuleResourceHandle(), id) && picture.GetSize() == CSize(16, 16);
    };
    // A failed expectation doesn't stop the loop, so one run names every picture that is absent or
    // of the wrong size.
    for (const UINT id : pictures)
        EXPECT_TRUE(loads(kControlsModule, id)) << id;
    // The skin has its own versions of these pictures in a separate module, so they are looked up
    // there.
    for (const UINT id : {IDB_SKIN_EFFECT_BEST_FIT, IDB_SKIN_EFFECT_ZOOM_100, IDB_SKIN_EFFECT_LOCATOR})
        EXPECT_TRUE(loads(kSkinModule, id)) << id;
}

TEST_F(EffectPicturesTest, ThePlainFramesButtonsShowTheirPicturesAndThePresetsBoxTheDialogsFont)
{
    CPicturedDialog view(context, effect);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    view.ShowWindow(SW_SHOW);
    user.Settle();
    for (const int id : {IDC_EFFECT_DEFAULTS, IDC_EFFECT_SAVE_PRESET, IDC_EFFECT_BEST_FIT, IDC_EFFECT_ZOOM_100,
                         IDC_EFFECT_PREVIEW_MODE})
    {
        // FromHandlePermanent finds only a C++ object attached to the window, never a temporary
        // wrapper. A plain system button would give null here and stop the test before its image
        // size is read.
        const auto* button = dynamic_cast<CMFCButton*>(CWnd::FromHandlePermanent(view.GetDlgItem(id)->m_hWnd));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetImageSize(), CSize(16, 16)) << id;
    }
    // The box's caption is in the dialog's font, as every other control's.
    EXPECT_EQ(view.GetDlgItem(IDC_EFFECT_PRESETS)->SendMessage(WM_GETFONT),
              view.GetDlgItem(IDC_EFFECT_DEFAULTS)->SendMessage(WM_GETFONT));
    // The dialog is a local object, so its window is closed before it goes out of scope.
    view.DestroyWindow();
}
} // namespace
