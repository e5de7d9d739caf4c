#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/zoom/ZoomStandard.h"
#include "tests/support/ControlTest.h"
#include "xui/Metrics.h"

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
    /// The preview-mode menu's choice of the effect pane alone.
    void ShowEffectOnly()
    {
        m_btnPreviewMode.m_nMenuResult = ID_PREVIEW_MODE_EFFECT;
        OnPreviewModeClick();
        UpdateWindow();
    }
    CRect Bounds() const { return m_rcCurrentBounds; }
    CRect OriginalImage() const { return m_rcOriginal; }
    CRect EffectImage() const { return m_rcEffect; }
};

class PreviewPaintingTest : public CControlTest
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

    ~PreviewPaintingTest() override
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
    }

    /// Where the original pane shows an image point.
    CPoint Shown(CPoint image) const
    {
        return ImageToPane(image, dialog->Bounds(), dialog->OriginalImage(), dialog->GetZoomLevel());
    }

    /// Turns the effect box off, so that the effect pane shows the original, and says where that pane shows a point
    /// inside the box of the ellipse that the tests select, outside the ellipse.
    CPoint SuspendEffect(CSelectionDialog& view)
    {
        user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEW_CHECK));
        view.UpdateWindow();
        const CPoint outside = ImageToPane(CPoint(90, 55), view.Bounds(), view.EffectImage(), view.GetZoomLevel());
        EXPECT_TRUE(view.EffectImage().PtInRect(outside));
        return outside;
    }

    bool IsChecker(COLORREF colour) const { return colour == RGB(255, 255, 255) || colour == 0xCCCCCC; }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CSelectionDialog> dialog;
};

TEST_F(PreviewPaintingTest, TheOriginalShowsOnlyTheSelectedPixelsOrTheWholePictureUnderAMarquee)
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

TEST_F(PreviewPaintingTest, ASuspendedEffectAloneShowsTheWholeOriginal)
{
    CSelectionDialog& view = Open(CRect(80, 50, 240, 150), 1.0);
    view.ShowSelection(/*available=*/true, /*marquee=*/false);
    view.ShowEffectOnly();
    // The effect box off: the effect pane shows the original, and with no original pane painted, all of it.
    const CPoint outside = SuspendEffect(view);
    EXPECT_FALSE(IsChecker(PixelAt(view, outside)));
}

TEST_F(PreviewPaintingTest, ASuspendedEffectBesideTheOriginalShowsTheSameWhateverPartOfItIsRepainted)
{
    CSelectionDialog& view = Open(CRect(80, 50, 240, 150), 1.0);
    const CPoint outside = SuspendEffect(view);
    // The whole dialog painted: the effect pane shows the original as the original pane does, the selection alone.
    ASSERT_TRUE(IsChecker(PixelAt(view, outside)));
    // A repaint of a few of its pixels, which the original pane does not meet, shows the same.
    CRect few(outside, CSize(1, 1));
    few.InflateRect(2, 2);
    view.InvalidateRect(few, FALSE);
    view.UpdateWindow();
    EXPECT_TRUE(IsChecker(PixelAt(view, outside)));
}

TEST_F(PreviewPaintingTest, BelowFullSizeTheResampleModeChoosesBetweenAveragedAndPickedPixels)
{
    // Black and white columns, one pixel each: at 50% a pane pixel covers one of each.
    CRowIterator stripes;
    ASSERT_EQ(stripes.CreateRGB(320, 200), kTeskSuccess);
    for (int y = 0; y < 200; ++y)
    {
        BYTE* row = stripes.GetRow(y);
        for (int x = 0; x < 320; ++x, row += 3)
            row[0] = row[1] = row[2] = x % 2 ? 255 : 0;
    }
    document = CSampleDocument::Make(stripes);
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    context = CSampleEffectContext::Make(document);
    dialog = std::make_unique<CSelectionDialog>(context, effect);
    ASSERT_TRUE(dialog->Create(IDD_EFFECT_PLAIN, &parent));
    dialog->ShowWindow(SW_SHOW);
    dialog->SetZoomLevel(0.5);
    user.Settle();
    const CPoint middle = dialog->OriginalImage().CenterPoint();
    for (const EQResampleMode mode : {EQResampleMode::Smooth, EQResampleMode::Nearest})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        dialog->SetResampleMode(mode);
        dialog->Invalidate(FALSE);
        dialog->UpdateWindow();
        const BYTE grey = GetRValue(PixelAt(*dialog, middle));
        EXPECT_EQ(grey == 0 || grey == 255, mode == EQResampleMode::Nearest) << int{grey};
    }
}

TEST_F(PreviewPaintingTest, ASelectionOutsideTheViewDrawsNoMarqueeAndAPictureWithoutOneIsWhole)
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

TEST_F(PreviewPaintingTest, WhileSizedThePanesShowWhatTheScreenShowedAndRenderNothing)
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

namespace
{
/// A dialog of an effect that renders the whole view at once, whose render the test hands it.
class CViewRenderDialog : public CDlgWithZoomPreview
{
public:
    CViewRenderDialog(ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, /*preview=*/true, nullptr)
    {
        SetID(IDD_EFFECT_PLAIN);
    }

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    TeskErrorCode GetResampledTile(bool) override { return kTeskSuccess; }

    /// A render of the canvas, left half red and right half blue, made for the pane as it is.
    void Rendered(const CRect& canvas)
    {
        CRowIterator render;
        ASSERT_EQ(render.CreateRGB(canvas.Width(), canvas.Height()), kTeskSuccess);
        for (int y = 0; y < canvas.Height(); ++y)
        {
            BYTE* row = render.GetRow(y);
            for (int x = 0; x < canvas.Width(); ++x, row += 3)
                row[0] = x < canvas.Width() / 2 ? 0 : 255, row[1] = 0, row[2] = x < canvas.Width() / 2 ? 255 : 0;
        }
        m_itView = render;
        m_rcReviewCanvas = canvas;
        m_rcReviewDialog = m_rcEffect;
        Invalidate(FALSE);
        UpdateWindow();
    }
    CRect Bounds() const { return m_rcCurrentBounds; }
    CRect EffectImage() const { return m_rcEffect; }
};

TEST_F(PreviewPaintingTest, AViewRenderMadeBeforeAPanShowsTheViewsPartOfIt)
{
    // A picture wider than the pane at any scale, as the pane grows with it.
    const int width = XUIScale(640);
    document = CSampleDocument::Make(MakeSamplePicture(width, 200));
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    context = CSampleEffectContext::Make(document);
    CViewRenderDialog view(context, effect);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    view.ShowWindow(SW_SHOW);
    view.SetZoomLevel(1.0);
    const CRect bounds = view.Bounds();
    ASSERT_GT(bounds.left, 10);
    // The render covers the whole width; the view starts at its left bound, so the colours change where the
    // picture's middle is shown.
    view.Rendered(CRect(0, bounds.top, width, bounds.bottom));
    const int middle = view.EffectImage().left + (width / 2 - bounds.left);
    EXPECT_EQ(PixelAt(view, CPoint(middle - 4, view.EffectImage().CenterPoint().y)), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(view, CPoint(middle + 4, view.EffectImage().CenterPoint().y)), RGB(0, 0, 255));
    view.DestroyWindow();
}

TEST_F(PreviewPaintingTest, AViewRenderAtTheDocumentsResolutionIsStretchedToTheZoom)
{
    document = CSampleDocument::Make(MakeSamplePicture(320, 200));
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    context = CSampleEffectContext::Make(document);
    CViewRenderDialog view(context, effect);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    view.ShowWindow(SW_SHOW);
    // Above 100% the host renders the visible part pixel for pixel; the pane shows it at twice its size.
    view.SetZoomLevel(2.0);
    const CRect bounds = view.Bounds();
    view.Rendered(bounds);
    const CRect shown = view.EffectImage();
    ASSERT_GE(shown.Width(), 2 * bounds.Width() - 2);
    const int middle = shown.left + bounds.Width();
    EXPECT_EQ(PixelAt(view, CPoint(middle - 4, shown.CenterPoint().y)), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(view, CPoint(middle + 4, shown.CenterPoint().y)), RGB(0, 0, 255));
    view.DestroyWindow();
}
} // namespace
