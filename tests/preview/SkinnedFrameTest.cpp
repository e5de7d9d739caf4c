#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "numedit/field/QNumEditVariants.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/overlay/ClearContainer.h"
#include "tests/support/ControlTest.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"

#include <algorithm>

namespace
{
class CSkinnedDialog : public CDlgWithZoomPreview
{
public:
    CSkinnedDialog(ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(IDD_EFFECT_SKINNED, context, command, /*preview=*/true, nullptr)
    {
        SetID(IDD_EFFECT_SKINNED);
    }

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    CRect OriginalPane() const { return m_rcOriginalPane; }
    CRect EffectPane() const { return m_rcEffectPane; }
};

class SkinnedFrameTest : public CControlTest
{
protected:
    CSkinnedDialog& Open()
    {
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<CSkinnedDialog>(context, effect);
        EXPECT_TRUE(dialog->Create(IDD_EFFECT_SKINNED, &parent));
        dialog->ShowWindow(SW_SHOW);
        user.Settle();
        return *dialog;
    }

    ~SkinnedFrameTest() override
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
    }

    /// Whether a client rectangle holds white: the labels are white text.
    bool HasWhite(const CRect& area)
    {
        // Smoothed text is nearly white at its strokes' middle.
        constexpr int kNearlyWhite = 3 * 240;
        const std::vector<COLORREF> pixels = PixelsOf(*dialog, area);
        return std::any_of(pixels.begin(), pixels.end(), [](COLORREF pixel) {
            return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) >= kNearlyWhite;
        });
    }

    /// The bottom corner strip of a pane, where a label lies, or its top strip.
    static CRect Corner(const CRect& pane, bool right, bool bottom)
    {
        constexpr CSize kStrip(40, 14);
        const int left = right ? pane.right - 2 - kStrip.cx : pane.left + 2;
        const int top = bottom ? pane.bottom - 2 - kStrip.cy : pane.top;
        return CRect(CPoint(left, top), kStrip);
    }

    void ChooseMode(wchar_t key)
    {
        user.Click(*dialog->GetDlgItem(IDC_EFFECT_PREVIEW_MODE));
        const wchar_t keys[] = {key, 0};
        user.Type(keys);
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CSkinnedDialog> dialog;
};

TEST_F(SkinnedFrameTest, ThePanesAreLabelledBeforeAndAfterBesideOrAboveEachOther)
{
    CSkinnedDialog& view = Open();
    ASSERT_EQ(view.GetPreviewMode(), 1);
    EXPECT_TRUE(HasWhite(Corner(view.OriginalPane(), /*right=*/true, /*bottom=*/true)));
    EXPECT_TRUE(HasWhite(Corner(view.EffectPane(), /*right=*/false, /*bottom=*/true)));
    EXPECT_FALSE(HasWhite(Corner(view.OriginalPane(), /*right=*/false, /*bottom=*/true)));

    ChooseMode(L'a'); // above and below
    ASSERT_EQ(view.GetPreviewMode(), 2);
    EXPECT_TRUE(HasWhite(Corner(view.OriginalPane(), /*right=*/false, /*bottom=*/true)));
    EXPECT_TRUE(HasWhite(Corner(view.EffectPane(), /*right=*/false, /*bottom=*/false)));

    ChooseMode(L'e'); // the effect alone has no label
    ASSERT_EQ(view.GetPreviewMode(), 0);
    EXPECT_FALSE(HasWhite(Corner(view.EffectPane(), /*right=*/false, /*bottom=*/true)));
    EXPECT_FALSE(HasWhite(Corner(view.EffectPane(), /*right=*/false, /*bottom=*/false)));
}

TEST_F(SkinnedFrameTest, ThePushButtonsAndTheZoomFieldWearTheSkinAndTheButtonsStillEndTheDialog)
{
    CSkinnedDialog& view = Open();
    CWnd& ok = *view.GetDlgItem(IDOK);
    EXPECT_EQ(PixelAt(ok, CPoint(4, ok.GetClientRect().Height() / 2)), XUIGetColor(SkinColour::kEffectDialogFace));
    // The zoom field wears the skin's colours too.
    EXPECT_NE(
        dynamic_cast<CQNumEditEx*>(CWnd::FromHandlePermanent(view.GetDlgItem(IDC_EFFECT_ZOOM_PERCENT)->GetSafeHwnd())),
        nullptr);
    user.Click(*view.GetDlgItem(IDCANCEL));
    EXPECT_FALSE(view.GetSafeHwnd() && view.IsWindowVisible());
}

TEST_F(SkinnedFrameTest, TheInsideOfTheSettingsGroupIsPaintedWithTheFace)
{
    CSkinnedDialog& view = Open();
    const CPoint inside = view.GetDlgItem(IDC_EFFECT_HOST_AREA)->GetRectInParent().CenterPoint();
    {
        CClientDC dc(&view);
        dc.FillSolidRect(CRect(inside, CSize(8, 8)), RGB(255, 0, 0));
    }
    // As after a maximise: the whole client area is painted again, and nothing erases it first.
    view.Invalidate(FALSE);
    view.UpdateWindow();
    EXPECT_EQ(PixelAt(view, inside + CSize(4, 4)), XUIGetColor(SkinColour::kEffectDialogFace));
}

TEST_F(SkinnedFrameTest, EveryPreviewModeKeepsTheOverlayOnItsPane)
{
    CSkinnedDialog& view = Open();
    CClearContainer& overlay = *view.InitClearContainer();
    const auto overlayRect = [&] {
        CRect rect = overlay.GetWindowRect();
        view.ScreenToClient(&rect);
        return rect;
    };
    const auto paneRect = [&](int id) {
        CWnd& pane = *view.GetDlgItem(id);
        CRect rect = pane.GetClientRect();
        pane.MapWindowPoints(&view, &rect);
        return rect;
    };
    const struct
    {
        wchar_t key;
        int mode;
        bool original, effect;
    } cases[] = {
        {L'e', 0, false, true}, {L's', 1, true, true}, {L'a', 2, true, true},
        {L'o', 3, true, false}, {L'v', 4, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ChooseMode(c.key);
        EXPECT_EQ(view.GetPreviewMode(), c.mode);
        EXPECT_EQ(view.GetDlgItem(IDC_EFFECT_ORIGINAL_PANE)->IsWindowVisible() != FALSE, c.original);
        EXPECT_EQ(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible() != FALSE, c.effect);
        EXPECT_EQ(overlayRect(), paneRect(IDC_EFFECT_EFFECT_PANE));
        EXPECT_DOUBLE_EQ(overlay.GetWindowZoom(), view.GetZoomLevel());
    }
}
} // namespace
