#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "tests/support/ControlTest.h"

#include <algorithm>

namespace
{
/// The accent of the project's pictures, which only the picture of the panes holds.
constexpr COLORREF kAccent = RGB(0x2F, 0x6F, 0xD0);

class CToggleDialog : public CDlgWithZoomPreview
{
public:
    CToggleDialog(UINT frame, ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(frame, context, command, /*preview=*/true, nullptr)
    {
        SetID(static_cast<int>(frame));
    }
    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
};

using PreviewsToggleTest = CControlTest;

TEST_F(PreviewsToggleTest, TheToggleShowsThePicturesOfItsStateInEitherFrame)
{
    for (const UINT frame : {IDD_EFFECT_PLAIN, IDD_EFFECT_SKINNED})
    {
        SCOPED_TRACE(frame);
        const CComPtr<CSampleDocument> document = CSampleDocument::Make(MakeSamplePicture(160, 100));
        const CComPtr<CSampleEffect> effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        effect->features = {command_feature::kKeepsPreviewsVisible};
        const CComPtr<CSampleEffectContext> context = CSampleEffectContext::Make(document);
        CToggleDialog view(frame, context, effect);
        ASSERT_TRUE(view.Create(frame, &parent));
        view.ShowWindow(SW_SHOW);
        user.Settle();
        CWnd& toggle = *view.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE);
        const auto showsAccent = [&] { return std::ranges::count(PixelsOf(toggle), kAccent) > 0; };
        // Shown, the previews are checked and the toggle offers to fold them: no panes in its picture.
        EXPECT_EQ(toggle.SendMessage(BM_GETCHECK), BST_CHECKED);
        EXPECT_FALSE(showsAccent());
        user.Click(toggle);
        EXPECT_EQ(toggle.SendMessage(BM_GETCHECK), BST_UNCHECKED);
        EXPECT_FALSE(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
        EXPECT_TRUE(showsAccent());
        user.Type(L" ");
        EXPECT_EQ(toggle.SendMessage(BM_GETCHECK), BST_CHECKED);
        EXPECT_TRUE(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
        EXPECT_FALSE(showsAccent());
        view.DestroyWindow();
    }
}
} // namespace
