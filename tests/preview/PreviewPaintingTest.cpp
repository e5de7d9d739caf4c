#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/zoom/ZoomStandard.h"
#include "tests/support/ControlTest.h"

namespace
{
/// An effect dialog whose selection display the test switches, as the resizable dialog's selection button does.
class CSelectionDialog : public CDlgWithZoomPreview
{
public:
    CSelectionDialog(ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, /*preview=*/true, nullptr)
    {
        SetID(IDD_EFFECT_PLAIN);
    }

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}

    void ShowSelection(bool available, bool marquee)
    {
        m_bShowSelectionMask = available;
        m_bShowMarquee = marquee;
        Invalidate(FALSE);
        UpdateWindow();
    }
    CRect Bounds() const { return m_rcCurrentBounds; }
    CRect OriginalImage() const { return m_rcOriginal; }
};

class PreviewSelectionTest : public CControlTest
{
protected:
    CSelectionDialog& Open(const CRect& selection, double zoom)
    {
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        if (!selection.IsRectEmpty())
            document->Select(MakeEllipseSelection(selection));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<CSelectionDialog>(context, effect);
        EXPECT_TRUE(dialog->Create(IDD_EFFECT_PLAIN, &parent));
        dialog->ShowWindow(SW_SHOW);
        dialog->SetZoomLevel(zoom);
        user.Settle();
        return *dialog;
    }

    ~PreviewSelectionTest() override
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
    }

    /// Where the original pane shows an image point.
    CPoint Shown(CPoint image) const
    {
        return ImageToPane(image, dialog->Bounds(), dialog->OriginalImage(), dialog->GetZoomLevel());
    }

    bool IsChecker(COLORREF colour) const { return colour == RGB(255, 255, 255) || colour == 0xCCCCCC; }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CSelectionDialog> dialog;
};

TEST_F(PreviewSelectionTest, TheOriginalShowsOnlyTheSelectedPixelsOrTheWholePictureUnderAMarquee)
{
    CSelectionDialog& view = Open(CRect(80, 50, 240, 150), 1.0);
    const CPoint outside = Shown(CPoint(90, 55)); // inside the ellipse's box, outside the ellipse
    const CPoint inside = Shown(CPoint(160, 100));
    ASSERT_FALSE(context->marquees.empty());
    const int drawsBefore = context->marquees[0]->draws;

    const struct
    {
        bool available, marquee;
        bool checkerOutside;
        bool outlined;
    } cases[] = {
        // Without the selection display the selection always shows as transparency, and the editor's marquee too.
        {false, true, true, true},
        {false, false, true, false},
        // With it, the selection button chooses: the marquee over the whole picture, or the selection alone.
        {true, true, false, true},
        {true, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.available << c.marquee);
        const int before = context->marquees[0]->draws;
        view.ShowSelection(c.available, c.marquee);
        EXPECT_EQ(IsChecker(PixelAt(view, outside)), c.checkerOutside);
        EXPECT_FALSE(IsChecker(PixelAt(view, inside)));
        EXPECT_EQ(context->marquees[0]->draws > before, c.outlined);
    }
    EXPECT_GT(context->marquees[0]->draws, drawsBefore);
}

TEST_F(PreviewSelectionTest, ASelectionOutsideTheViewDrawsNoMarqueeAndAPictureWithoutOneIsWhole)
{
    CSelectionDialog& view = Open(CRect(4, 4, 24, 24), 4.0);
    ASSERT_FALSE(view.Bounds().IntersectRect(view.Bounds(), CRect(4, 4, 24, 24)));
    const int before = context->marquees[0]->draws;
    view.ShowSelection(false, true);
    EXPECT_EQ(context->marquees[0]->draws, before);
    // No selected pixel is in view: the view is drawn as it is.
    EXPECT_FALSE(IsChecker(PixelAt(view, Shown(view.Bounds().CenterPoint()))));
    view.DestroyWindow();

    CSelectionDialog& whole = Open(CRect(), 1.0);
    EXPECT_FALSE(IsChecker(PixelAt(whole, Shown(CPoint(90, 55)))));
}
} // namespace

namespace
{
/// A dialog that paints its panes from the screen, as the resizable dialog does while it is sized.
class CSizedDialog : public CDlgWithZoomPreview
{
public:
    CSizedDialog(ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, /*preview=*/true, nullptr)
    {
        SetID(IDD_EFFECT_PLAIN);
    }

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    TeskErrorCode PaintPreview(CPaintDC* dc) override
    {
        return fromScreen ? PaintFakePreview(dc) : CDlgWithZoomPreview::PaintPreview(dc);
    }
    CRect EffectImage() const { return m_rcEffect; }
    using CDlgWithZoomPreview::FindBestZoom;

    bool fromScreen = false;
};

TEST_F(PreviewSelectionTest, WhileSizedThePanesShowWhatTheScreenShowedAndRenderNothing)
{
    document = CSampleDocument::Make(MakeSamplePicture(320, 200));
    effect = CSampleEffect::Make(CSampleEffect::EKind::Levels, document);
    context = CSampleEffectContext::Make(document);
    CSizedDialog view(context, effect);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    view.ShowWindow(SW_SHOW);
    view.FindBestZoom(true);
    view.OnPreviewUpdate(/*force=*/true);
    user.Settle();
    const CPoint middle = view.EffectImage().CenterPoint();
    const COLORREF before = PixelAt(view, middle);
    ASSERT_NE(before, RGB(255, 255, 255));

    // Levels that turn the picture white, rendered while the panes come from the screen.
    view.fromScreen = true;
    effect->Parameters().SetInt(sample_effect::kWhite, 1, false);
    view.PreviewDataUpdated(true);
    view.OnPreviewUpdate(/*force=*/true);
    view.Invalidate(FALSE);
    view.UpdateWindow();
    EXPECT_EQ(PixelAt(view, middle), before);
    // The next real paint shows the render.
    view.fromScreen = false;
    view.Invalidate(FALSE);
    view.UpdateWindow();
    EXPECT_EQ(PixelAt(view, middle), RGB(255, 255, 255));
    view.DestroyWindow();
}
} // namespace
