/*
 * Drives the previews toggle of an effect dialog with simulated mouse and keyboard input and
 * checks the picture it draws, its check state and the layout around it. Each test builds a
 * document, an effect and a context, sets the effect's features, then constructs the dialog on
 * them and creates its window. CToggleDialog fills in the dialog's overrides and counts finished
 * previews, which lets a test wait until the first one is done before it measures.
 */
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "tests/support/ControlTest.h"

#include <algorithm>
#include <map>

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
    void PreviewComplete() override { ++renders; }
    void ChildPaintPreview(HDC, const CRect&, bool) override {}

    int renders = 0;
};

using PreviewsToggleTest = CControlTest;

TEST_F(PreviewsToggleTest, TheToggleShowsThePicturesOfItsStateInEitherFrame)
{
    // Every pass builds its own document, effect, context and dialog, so a fold made in one frame
    // cannot carry over to the other.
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
        // Matches the exact colour, so one unblended accent pixel is enough. The toggle is held by
        // reference and its pixels are read at each call.
        const auto showsAccent = [&] { return std::ranges::count(PixelsOf(toggle), kAccent) > 0; };
        // Shown, the previews are checked and the toggle offers to fold them: no panes in its picture.
        EXPECT_EQ(toggle.SendMessage(BM_GETCHECK), BST_CHECKED);
        EXPECT_FALSE(showsAccent());
        user.Click(toggle);
        EXPECT_EQ(toggle.SendMessage(BM_GETCHECK), BST_UNCHECKED);
        EXPECT_FALSE(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
        EXPECT_TRUE(showsAccent());
        // No focus is set here: the space reaches the toggle because the click before it left the
        // focus there.
        user.Type(L" ");
        EXPECT_EQ(toggle.SendMessage(BM_GETCHECK), BST_CHECKED);
        EXPECT_TRUE(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
        EXPECT_FALSE(showsAccent());
        view.DestroyWindow();
    }
}

// The plain frame folds its previews away and back: every control returns to its place and state.
TEST_F(PreviewsToggleTest, FoldingAndUnfoldingThePreviewsPutsEveryControlBack)
{
    const CComPtr<CSampleDocument> document = CSampleDocument::Make(MakeSamplePicture(160, 100));
    const CComPtr<CSampleEffect> effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    effect->features = {command_feature::kAutoProof, command_feature::kPresets};
    const CComPtr<CSampleEffectContext> context = CSampleEffectContext::Make(document);
    CToggleDialog view(IDD_EFFECT_PLAIN, context, effect);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    view.ShowWindow(SW_SHOW);
    ASSERT_TRUE(user.WaitUntil([&] { return view.renders > 0; }));
    user.Settle();
    // Maps each direct child's id to its place and visibility. Children that share an id share one
    // entry, and the last in Z-order fills it.
    const auto layout = [&] {
        std::map<int, std::pair<CRect, bool>> controls;
        for (HWND child = ::GetWindow(view.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            controls[::GetDlgCtrlID(child)] = {CWnd::FromHandle(child)->GetRectInParent(),
                                               ::IsWindowVisible(child) != FALSE};
        return controls;
    };
    const auto before = layout();
    const CSize size = view.GetWindowRect().Size();
    CWnd& toggle = *view.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE);
    user.Click(toggle);
    user.Settle();
    // Only the height must shrink here; the width is checked after unfolding, when the whole size
    // has to match.
    EXPECT_LT(view.GetWindowRect().Height(), size.cy);
    user.Click(toggle);
    user.Settle();
    EXPECT_EQ(view.GetWindowRect().Size(), size);
    const auto after = layout();
    for (const auto& [id, place] : before)
    {
        SCOPED_TRACE(id);
        // Must stop the test on a missing id, since at() would throw on the next line.
        ASSERT_TRUE(after.contains(id));
        EXPECT_EQ(after.at(id).first, place.first);
        EXPECT_EQ(after.at(id).second, place.second);
    }
    view.DestroyWindow();
}
} // namespace
