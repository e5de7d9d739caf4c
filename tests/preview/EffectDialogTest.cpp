/*
 * Drives the zoom-preview dialog of an effect through clicks, drags, typed keys and timer ticks,
 * and checks what it renders, shows, writes to its state and does to the document. Time is stepped
 * by hand through the preview clocks, so a render falls due when a test moves the milliseconds on
 * and ticks. Most cases go through the fixture's Open, which builds document, effect, context and
 * dialog in that order; others build the same chain themselves to change one link before the
 * window exists. The sample objects count renders, proofs and repaints, and the checks read those
 * counters next to the panes' pixels. The last cases add a processing service, so that proofs run
 * in the background and report back by a callback.
 */
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/PreviewState.h"
#include "tests/preview/BareCommand.h"
#include "tests/support/ControlTest.h"

#include <optional>

namespace
{
/// The clocks of the refresh, stepped by the test. Every reading of the seconds moves them on by `secondsStep`, so
/// a render takes that long.
struct SSteppedClock
{
    // Tests move this on and none sets it back, so it carries over from one test to the next; what
    // counts is the distance between two readings.
    static inline DWORD milliseconds = 100'000;
    static inline double seconds = 0;
    static inline double secondsStep = 0;
    static DWORD Milliseconds() { return milliseconds; }
    // The comma expression advances the clock and returns the value from before the advance. With
    // a step of 0.1 two readings in a row give 0 and 0.1, so the time between them is exactly one
    // step.
    static double Seconds() { return seconds += secondsStep, seconds - secondsStep; }
};

/// An effect dialog as a host writes one, with the fields that tests read.
class CTestEffectDialog : public CDlgWithZoomPreview
{
public:
    // The default leaves the previews on; false makes a dialog without them, which still has its
    // locator.
    CTestEffectDialog(ICommandExecutionContext* context, IVelaCommand* command, bool preview = true)
        : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, preview, nullptr)
    {
        SetID(IDD_EFFECT_PLAIN);
    }

    // Counts the dialog's notices that a preview render is over. A command without a preview must
    // leave the count at 0.
    void PreviewComplete() override { ++completed; }
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    /// One tick of the refresh timer.
    void Tick() { SendMessage(WM_TIMER, kPreviewTimerId); }

    CRect EffectPane() const { return m_rcEffectPane; }
    // The part of the picture on show, in image pixels, whereas the panes and image rectangles are
    // in the dialog's pixels.
    CRect Bounds() const { return m_rcCurrentBounds; }
    CRect OriginalPane() const { return m_rcOriginalPane; }
    // Where the picture itself lies within the effect pane. It equals the pane once the zoomed
    // picture fills it, as at 400% for a 320 x 200 picture.
    CRect EffectImage() const { return m_rcEffect; }
    CRect OriginalImage() const { return m_rcOriginal; }
    bool HasTile() const { return m_itPreview.IsAttached(); }
    // True while the effect pane shows the original in place of the effect.
    bool Suspended() const { return m_bPreviewSuspended; }
    CPoint Centre() const { return m_ptPreviewCenter; }
    using CDlgWithZoomPreview::ChangeZoom;
    using CDlgWithZoomPreview::FindBestZoom;

    int completed = 0;
};

/// A command that has no preview at all.
class CPlainCommand final : public TBareCommand<>
{
public:
    CPlainCommand() { Parameters().Sub(dialog_state::kRepository); }
};

/// The editor's end of a background proof: it counts what it is told.
class CCountingTarget final : public THostObject<IProcessingTarget>
{
public:
    // The comma counts the call first and then returns success as the status.
    CErrorAutoThrow FinishJob(IUnknown*, int) override { return ++finished, kTeskSuccess; }
    CErrorAutoThrow AfterJob() override { return kTeskSuccess; }
    int finished = 0;
};

// Puts the stepped clocks in place of the real ones for the length of a test and holds the objects
// that Open makes. Tests that need an unusual host keep their dialog in a local variable and may
// still use the document, effect and context here.
class EffectDialogTest : public CControlTest
{
protected:
    EffectDialogTest()
    {
        PreviewClock().milliseconds = &SSteppedClock::Milliseconds;
        PreviewClock().seconds = &SSteppedClock::Seconds;
        // The step is static and one test changes it, so each test has to start from 0.1 again or
        // its delays would depend on the order of the tests.
        SSteppedClock::secondsStep = 0.1;
    }
    // The clocks are shared by the whole program, so the default ones go back in; otherwise later
    // tests would run on a clock that nobody steps.
    ~EffectDialogTest() override { PreviewClock() = SPreviewClock(); }

    /// A modeless dialog over the document, shown.
    CTestEffectDialog& Open(CSampleEffect::EKind kind = CSampleEffect::EKind::Blur, CSize picture = {320, 200})
    {
        document = CSampleDocument::Make(MakeSamplePicture(picture.cx, picture.cy));
        // The effect works on this document, and the context made below names the same one; a
        // proof made by the effect therefore shows in the document that a test checks.
        effect = CSampleEffect::Make(kind, document);
        effect->features = {command_feature::kAutoProof};
        context = CSampleEffectContext::Make(document);
        // The new dialog is constructed before the assignment deletes the old one. Tests that call
        // Open in a loop destroy the old window at the end of each round, so two of them are never
        // up together.
        dialog = std::make_unique<CTestEffectDialog>(context, effect);
        EXPECT_TRUE(dialog->Create(IDD_EFFECT_PLAIN, &parent));
        dialog->ShowWindow(SW_SHOW);
        user.Settle();
        return *dialog;
    }

    /// Waits past the refresh delay and ticks once.
    void TickAfterDelay()
    {
        // One millisecond more than the present delay, so the tick falls past the wait and not on
        // its edge. The delay is read anew on each call because it changes with the last render's
        // length.
        SSteppedClock::milliseconds += static_cast<DWORD>(dialog->GetPreviewDelay()) + 1;
        dialog->Tick();
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    // Declared last and so destroyed first, while the context, effect and document are still held.
    // Tests with a local dialog leave it empty, so they must not call TickAfterDelay, which goes
    // through this pointer.
    std::unique_ptr<CTestEffectDialog> dialog;
};

TEST_F(EffectDialogTest, SeveralQuickChangesRenderOnceAfterThePause)
{
    CTestEffectDialog& view = Open();
    TickAfterDelay();
    ASSERT_EQ(effect->renders, 1);
    for (int radius : {2, 3, 5, 6, 8})
    {
        // Each round changes the value, reports the change and ticks 100 ms later. A render of 0.1
        // s leaves a delay of 250 ms, so the five rounds add up to 500 ms: were the wait not
        // started afresh by each change, the third tick, at 300 ms, would already render.
        effect->Parameters().SetInt(sample_effect::kRadius, radius, false);
        view.PreviewDataUpdated(true);
        SSteppedClock::milliseconds += 100;
        view.Tick();
    }
    EXPECT_EQ(effect->renders, 1);
    EXPECT_TRUE(view.IsPreviewPending());
    TickAfterDelay();
    EXPECT_EQ(effect->renders, 2);
    EXPECT_FALSE(view.IsPreviewPending());
    // Nothing changed since: no render however long one waits.
    TickAfterDelay();
    EXPECT_EQ(effect->renders, 2);
}

TEST_F(EffectDialogTest, TheNextWaitFollowsTheLastRender)
{
    // The expected delays agree with the render's seconds times 1024, held within limits: 0.5 s
    // gives 512, 0.1 s gives 102 and is raised to 250, 3 s gives 3072 and is cut to 1024. A slow
    // effect waits at least 2048, and goes beyond that when its maximum allows: with 5000, 3 s
    // gives the full 3072.
    const struct
    {
        bool slow;
        int maxDelay;
        double seconds;
        int delay;
    } cases[] = {
        {false, 0, 0.1, 250}, {false, 0, 0.5, 512}, {false, 0, 3, 1024},
        {true, 0, 0.1, 2048}, {true, 0, 3, 2048},   {true, 5000, 3, 3072},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.slow ? " slow" : "") << " max " << c.maxDelay);
        CTestEffectDialog& view = Open();
        view.SetSlowEffect(c.slow, c.maxDelay);
        // Set after Open and before the tick, so the render that follows is the one measured with
        // this length. The delay read afterwards is the one for the next render.
        SSteppedClock::secondsStep = c.seconds;
        TickAfterDelay();
        EXPECT_EQ(effect->renders, 1);
        EXPECT_EQ(view.GetPreviewDelay(), c.delay);
        view.DestroyWindow();
    }
}

TEST_F(EffectDialogTest, AStoppedOrFailingRenderIsNotRetriedUntilTheNextChange)
{
    // A stop and a real failure must be treated alike: the attempt counts as a render, leaves no
    // tile and uses up the pending change.
    for (TeskErrorCode failure : {kTeskAborted, kTeskOutOfMemory})
    {
        SCOPED_TRACE(static_cast<int>(failure));
        CTestEffectDialog& view = Open();
        effect->failRenders = failure;
        TickAfterDelay();
        EXPECT_EQ(effect->renders, 1);
        EXPECT_FALSE(view.HasTile());
        // The wait has passed once more, so a change still marked as pending would show here as a
        // second render.
        TickAfterDelay();
        EXPECT_EQ(effect->renders, 1);
        effect->failRenders = kTeskSuccess;
        // The reported change is what makes a render due again; the tile then shows that an
        // earlier failure does not block the dialog for good.
        view.PreviewDataUpdated(true);
        TickAfterDelay();
        EXPECT_TRUE(view.HasTile());
        view.DestroyWindow();
    }
}

TEST_F(EffectDialogTest, TheEffectPaneShowsTheRenderedEffect)
{
    CTestEffectDialog& view = Open(CSampleEffect::EKind::Levels);
    // Levels that turn the picture white: the effect pane is white where the picture lies, the original is not.
    effect->Parameters().SetInt(sample_effect::kWhite, 1, false);
    view.PreviewDataUpdated(true);
    TickAfterDelay();
    ASSERT_TRUE(view.HasTile());
    // Taken from the image rectangle and not from the pane, because a picture smaller than its
    // pane leaves a margin that the effect does not colour.
    const CPoint middle = view.EffectImage().CenterPoint();
    EXPECT_EQ(PixelAt(view, middle), RGB(255, 255, 255));
    EXPECT_NE(PixelAt(view, view.OriginalImage().CenterPoint()), RGB(255, 255, 255));
    // Suspended, the effect pane shows the original.
    user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEW_CHECK));
    EXPECT_TRUE(view.Suspended());
    // Both image centres show the same spot of the picture, so the two pixels match once the
    // effect is out of the way.
    EXPECT_EQ(PixelAt(view, middle), PixelAt(view, view.OriginalImage().CenterPoint()));
}

TEST_F(EffectDialogTest, ZoomButtonsAndTheFieldSetTheZoomAndMarkTheCurrentOne)
{
    CTestEffectDialog& view = Open();
    CWnd& bestFit = *view.GetDlgItem(IDC_EFFECT_BEST_FIT);
    CWnd& actualSize = *view.GetDlgItem(IDC_EFFECT_ZOOM_100);
    // The dialog opens at 100%, and the button of the zoom in force is disabled. Choosing the
    // other zoom swaps the two states.
    EXPECT_FALSE(actualSize.IsWindowEnabled());
    user.Click(bestFit);
    EXPECT_DOUBLE_EQ(view.GetZoomLevel(), view.GetZoom().GetFitZoom());
    EXPECT_FALSE(bestFit.IsWindowEnabled());
    EXPECT_TRUE(actualSize.IsWindowEnabled());
    EXPECT_EQ(view.Bounds(), CRect(0, 0, 320, 200));

    user.Click(*view.GetDlgItem(IDC_EFFECT_ZOOM_PERCENT));
    user.Type(L"{Ctrl+A}400");
    // The number is typed without Tab or Enter, so the field may hand it over a little later;
    // hence the wait in place of a direct check.
    ASSERT_TRUE(user.WaitUntil([&] { return view.GetZoomLevel() == 4.0; }));
    // Both panes show the same part: a quarter of the pane's size in image pixels, around the centre.
    const CRect pane = view.EffectPane();
    // Adding 3 before the division rounds up, so a partly shown image pixel counts: a pane of 301
    // pixels shows 76 image pixels, and one of 300 shows 75.
    EXPECT_EQ(view.Bounds().Width(), (pane.Width() + 3) / 4);
    // Half of the picture's 320 pixels: the zoom changes about the centre and does not shift it.
    EXPECT_EQ(view.Bounds().CenterPoint().x, 160);
    EXPECT_EQ(view.EffectImage(), pane);
    EXPECT_EQ(view.OriginalImage(), view.OriginalPane());
    EXPECT_TRUE(bestFit.IsWindowEnabled());
}

// The share is ln 100 / ln 5000, or 4.61 / 8.52 = 0.54. On a linear scale it would be about 2%,
// and all three sampled points would lie in the empty part; the last check, which wants two
// different colours, is the one that tells the scales apart.
TEST_F(EffectDialogTest, TheZoomFieldsMeterIsLogarithmicSo100PercentLiesPastItsMiddle)
{
    CTestEffectDialog& view = Open();
    view.SetZoomLevel(1.0);
    CWnd& field = *view.GetDlgItem(IDC_EFFECT_ZOOM_PERCENT);
    // Paints what is pending at once, so that the pixels read below belong to the zoom just set.
    field.UpdateWindow();
    // The meter runs along the field's bottom, inside its frame; 100 of 1 to 5000 fills 54% of it.
    const CRect client = field.GetClientRect();
    const int row = client.bottom - 3;
    // Maps a share from 0 to 1 onto the field's inside, leaving out one pixel of frame at either
    // side. In a field 62 pixels wide, 0.45 gives 1 + 27 = 28.
    const auto at = [&](double share) { return CPoint(1 + static_cast<int>((client.Width() - 2) * share), row); };
    const COLORREF filled = PixelAt(field, at(0.05));
    EXPECT_EQ(PixelAt(field, at(0.45)), filled);
    EXPECT_NE(PixelAt(field, at(0.65)), filled);
}

TEST_F(EffectDialogTest, ADialogWithoutPreviewsHasALocatorForTheHostAllTheSame)
{
    document = CSampleDocument::Make(MakeSamplePicture(320, 200));
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    context = CSampleEffectContext::Make(document);
    CTestEffectDialog view(context, effect, /*preview=*/false);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    ASSERT_NE(view.GetCurrentLocatorDlg(), nullptr);
    // A host may mark points in the locator whether or not previews are shown, so the call has to
    // succeed and not merely be tolerated.
    EXPECT_TRUE(view.GetCurrentLocatorDlg()->AddAnnotationPoint(CQPoint(10, 10)));
    view.GetCurrentLocatorDlg()->SetYboundary(0, 400);
    view.DestroyWindow();
}

TEST_F(EffectDialogTest, DraggingAPanePansByEvenStepsInsideThePicture)
{
    CTestEffectDialog& view = Open();
    view.SetZoomLevel(4.0);
    const CRect before = view.Bounds();
    const CPoint middle = view.EffectPane().CenterPoint();
    // 30 pixels left at 400% are 7 image pixels, made 8; 10 pixels up are 2.
    user.Drag(view, middle, middle + CSize(-30, -10));
    // The bounds move against the mouse: pulling the picture left and up brings in what lies to
    // the right and below, so both offsets are positive.
    EXPECT_EQ(view.Bounds(), before + CSize(8, 2));
    EXPECT_FALSE(view.Suspended());
    // Beyond the picture's corner, the bounds stop at it.
    view.SetZoomLevel(1.0);
    // The size is kept to show that the picture's edge stops the bounds without cutting them
    // smaller.
    const CSize shown = view.Bounds().Size();
    user.Drag(view, middle, middle + CSize(-200, -150));
    // The view lies at or past the picture's middle, so at most 160 pixels remain to its right and
    // 100 below. A drag of 200 and 150 goes beyond both, whatever the pane's size.
    EXPECT_EQ(view.Bounds().BottomRight(), CPoint(320, 200));
    EXPECT_EQ(view.Bounds().Size(), shown);
    // With the effect switched off, the drag's end leaves it off.
    user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEW_CHECK));
    ASSERT_TRUE(view.Suspended());
    user.Drag(view, middle, middle + CSize(20, 20));
    EXPECT_TRUE(view.Suspended());
    // Without the box nothing asks for the original, so the drag's end shows the effect again.
    view.GetDlgItem(IDC_EFFECT_PREVIEW_CHECK)->DestroyWindow();
    user.Drag(view, middle, middle + CSize(-20, -20));
    EXPECT_FALSE(view.Suspended());
}

TEST_F(EffectDialogTest, AutomaticProofChangesTheDocumentAndCancelRestoresIt)
{
    CTestEffectDialog& view = Open(CSampleEffect::EKind::Levels);
    user.Click(*view.GetDlgItem(IDC_EFFECT_AUTO_PROOF));
    // Switching automatic proof on proofs at once; no tick or delay is needed for the first one.
    EXPECT_TRUE(document->IsProofed());
    EXPECT_TRUE(view.IsDocumentProofed());
    const int repaints = document->invalidations;
    EXPECT_GT(repaints, 0);
    // A change proofs again once the delay has passed.
    effect->Parameters().SetInt(sample_effect::kGamma, 150, false);
    view.PreviewDataUpdated(true);
    // This asks whether the document carries the current values, so it turns false with the change
    // and true again with the next proof.
    EXPECT_FALSE(view.IsDocumentProofed());
    TickAfterDelay();
    EXPECT_TRUE(view.IsDocumentProofed());
    // One proof came from the click and one from the tick; the reported change by itself must not
    // add a third.
    EXPECT_EQ(effect->proofs, 2);
    // Destroying the window without OK takes the way of a cancel: the proof must come off the
    // document.
    view.DestroyWindow();
    EXPECT_FALSE(document->IsProofed());
}

TEST_F(EffectDialogTest, OkKeepsTheAutomaticProofChoiceAndCancelWritesNothing)
{
    for (const int button : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(button);
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        effect->features = {command_feature::kAutoProof};
        context = CSampleEffectContext::Make(document);
        CTestEffectDialog modal(context, effect);
        INT_PTR result = 0;
        // The modal loop runs inside Start, which hands control back while the dialog is up. The
        // button clicked below ends the loop, and the result is filled in then.
        user.Start([&] { result = modal.DoModal(); });
        user.Click(*modal.GetDlgItem(IDC_EFFECT_AUTO_PROOF));
        user.Click(*modal.GetDlgItem(button));
        EXPECT_EQ(result, button);
        const auto stored = effect->Parameters().Sub(dialog_state::kRepository).Peek(dialog_state::kAutoProof);
        // std::get throws when the variant holds another type, so after Cancel too the state must
        // hold a bool, and it must be false.
        EXPECT_EQ(std::get<bool>(stored), button == IDOK);
    }
}

TEST_F(EffectDialogTest, AFailedInitialisationEndsWithCancel)
{
    // Without the editor's services, or with a factory that cannot make the marquees.
    for (const bool withServices : {false, true})
    {
        SCOPED_TRACE(withServices);
        document = CSampleDocument::Make(MakeSamplePicture(32, 20));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        context = CSampleEffectContext::Make(document);
        context->hasServices = withServices;
        // Withheld in both rounds, so the second one gets past the services and fails at the
        // factory.
        context->hasFactory = false;
        CTestEffectDialog modal(context, effect);
        INT_PTR result = 0;
        user.Start([&] { result = modal.DoModal(); });
        // Nothing is clicked: the dialog has to end by itself. The result starts at 0, which is
        // not IDCANCEL, so a loop that never returned would be noticed.
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(EffectDialogTest, ACommandWithoutAPreviewStillZoomsAndClosesQuietly)
{
    // Without preferences either: the checkerboard falls back to its usual colours.
    host.WithdrawServices();
    document = CSampleDocument::Make(MakeSamplePicture(32, 20));
    context = CSampleEffectContext::Make(document);
    // Held here as well, so the command outlives the dialog declared after it.
    const CComPtr<CPlainCommand> command = new CPlainCommand();
    CTestEffectDialog view(context, command);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    view.ShowWindow(SW_SHOW);
    user.Click(*view.GetDlgItem(IDC_EFFECT_BEST_FIT));
    view.SetZoomLevel(2.0);
    view.Tick();
    user.Drag(view, view.EffectPane().CenterPoint(), view.EffectPane().CenterPoint() + CSize(5, 5));
    EXPECT_EQ(view.completed, 0);
    // With nothing to draw, the pane shows the plain dialog colour, and the zooms and the drag
    // before it must not have left anything there.
    EXPECT_EQ(PixelAt(view, view.EffectPane().CenterPoint()), ::GetSysColor(COLOR_BTNFACE));
    view.DestroyWindow();
}

TEST_F(EffectDialogTest, TinyPicturesAndEmptyPanesLayOutWithoutDividingByZero)
{
    // The extremes are one pixel, one column and a very flat strip. Fitted into a pane of 300
    // pixels, the strip of 3000 x 2 would be shrunk to a tenth and be 0.2 pixels high, which must
    // still give a tile and bounds inside the picture.
    for (const CSize picture : {CSize(1, 1), CSize(1, 400), CSize(3000, 2)})
    {
        SCOPED_TRACE(testing::Message() << picture.cx << " x " << picture.cy);
        CTestEffectDialog& view = Open(CSampleEffect::EKind::Blur, picture);
        user.Click(*view.GetDlgItem(IDC_EFFECT_BEST_FIT));
        TickAfterDelay();
        EXPECT_TRUE(view.HasTile());
        const CRect bounds = view.Bounds();
        EXPECT_GE(bounds.left, 0);
        EXPECT_LE(bounds.right, picture.cx);
        EXPECT_LE(bounds.bottom, picture.cy);
        // A pane that shrank to nothing fits a zoom of 0, which leaves the view as it was.
        view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->MoveWindow(CRect(0, 0, 0, 0));
        view.FindBestZoom(true);
        EXPECT_EQ(view.Bounds(), bounds);
        view.DestroyWindow();
    }
}

TEST_F(EffectDialogTest, ABackgroundProofThatOutlivesItsDialogFinishesNothing)
{
    const CComPtr<CCountingTarget> target = new CCountingTarget();
    // The job can live on the stack because no dialog is given it; a dialog that gets one through
    // SetProcessingJob owns it.
    CProcessingJob job;
    job.m_pTarget = target;
    CDlgWithZoomPreview::ProcessingCallback(/*done=*/true, /*aborted=*/false, &job);
    // The callback must also bear a call without a job.
    CDlgWithZoomPreview::ProcessingCallback(/*done=*/true, /*aborted=*/false, nullptr);
    // The proof is reported as done and not aborted, yet with no dialog left to take it the
    // editor's target must not be told to finish.
    EXPECT_EQ(target->finished, 0);
    EXPECT_FALSE(job.m_bApplied);
}

TEST_F(EffectDialogTest, APictureWithTransparentMarginsOpensOnItsVisiblePart)
{
    // Transparent but for a block at 200..300 x 120..180; a picture with no visible pixel keeps its own middle.
    for (const bool block : {true, false})
    {
        CRowIterator layer;
        ASSERT_EQ(layer.Create(320, 200, EQPixelFormat::Rgba32), kTeskSuccess);
        for (int y = 0; y < 200; ++y)
        {
            // Every pixel gets the same grey, and only the fourth byte, the alpha, differs. The
            // centre found can thus come from transparency alone and not from colour.
            BYTE* row = layer.GetRow(y);
            for (int x = 0; x < 320; ++x, row += 4)
                row[0] = row[1] = row[2] = 0x80, row[3] = block && x >= 200 && x < 300 && y >= 120 && y < 180 ? 255 : 0;
        }
        document = CSampleDocument::Make(layer);
        effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
        context = CSampleEffectContext::Make(document);
        CTestEffectDialog view(context, effect);
        ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
        // The block's middle is (200 + 300) / 2 = 250 by (120 + 180) / 2 = 150. The centre is
        // settled during creation, so the dialog needs neither showing nor a tick.
        EXPECT_EQ(view.Centre(), block ? CPoint(250, 150) : CPoint(160, 100)) << block;
        view.DestroyWindow();
    }
}

TEST_F(EffectDialogTest, ACommandThatNeverShowsPreviewsShowsNoneOfTheirControls)
{
    document = CSampleDocument::Make(MakeSamplePicture(320, 200));
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    effect->features = {command_feature::kNoPreview};
    context = CSampleEffectContext::Make(document);
    CTestEffectDialog view(context, effect);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    // IsWindowVisible also takes the parent into account, so with the dialog itself hidden every
    // check below would pass without proving anything.
    view.ShowWindow(SW_SHOW);
    // The controls made after the previews were folded away stay hidden with the others.
    for (const int id : {IDC_EFFECT_EFFECT_PANE, IDC_EFFECT_LOCATOR, IDC_EFFECT_ZOOM_PERCENT, IDC_EFFECT_BEST_FIT,
                         IDC_EFFECT_ZOOM_100, IDC_EFFECT_PREVIEWS_VISIBLE})
    {
        const CWnd* control = view.GetDlgItem(id);
        // A control that does not exist fails as well: it must have been made and then hidden.
        EXPECT_TRUE(control && !control->IsWindowVisible()) << id;
    }
    EXPECT_TRUE(view.GetDlgItem(IDOK)->IsWindowVisible());
    view.DestroyWindow();
}

TEST_F(EffectDialogTest, FoldingThePreviewsAwayKeepsTheButtonsInViewAndUnfoldingRestoresTheSize)
{
    CTestEffectDialog& view = Open();
    const CRect before = view.GetWindowRect();
    const CRect okBefore = view.GetDlgItem(IDOK)->GetRectInParent();
    CWnd& toggle = *view.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE);
    user.Click(toggle);
    EXPECT_LT(view.GetWindowRect().Height(), before.Height());
    EXPECT_FALSE(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
    const CRect ok = view.GetDlgItem(IDOK)->GetRectInParent();
    // The button has to move up with the shrinking window, and the next check keeps it from
    // sliding onto the toggle.
    EXPECT_LE(ok.bottom, view.GetClientRect().bottom);
    EXPECT_GT(ok.top, toggle.GetRectInParent().bottom);
    user.Click(toggle);
    EXPECT_EQ(view.GetWindowRect().Size(), before.Size());
    EXPECT_TRUE(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
    EXPECT_EQ(view.GetDlgItem(IDOK)->GetRectInParent(), okBefore);
}

TEST_F(EffectDialogTest, ADoubleClickOnThePreviewsButtonKeepsTheirControlsInPlaceAndTheButtonsCheck)
{
    CTestEffectDialog& view = Open();
    // Away from the screen's edges, which would move the window.
    view.SetWindowPos(nullptr, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const CRect before = view.GetWindowRect();
    CWnd& toggle = *view.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE);
    const auto doubleClick = [&] {
        // The notification is sent by itself, without mouse input, so the check box is not touched
        // on the way; whatever check it shows afterwards is the handler's doing.
        view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EFFECT_PREVIEWS_VISIBLE, BN_DOUBLECLICKED),
                         reinterpret_cast<LPARAM>(toggle.GetSafeHwnd()));
    };
    // The first click of a double click has unchecked the button and folded the previews away.
    user.Click(toggle);
    const CRect folded = view.GetWindowRect();
    doubleClick();
    EXPECT_TRUE(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
    EXPECT_EQ(view.GetWindowRect().Size(), before.Size());
    // The bottom edge stays and the top moves. A window folded to 300..550 whose full height is
    // 400 unfolds to 150..550, so the row of controls at the bottom keeps its place on the screen.
    EXPECT_EQ(view.GetWindowRect().bottom, folded.bottom);
    EXPECT_EQ(::IsDlgButtonChecked(view, IDC_EFFECT_PREVIEWS_VISIBLE), BST_UNCHECKED);

    ::CheckDlgButton(view, IDC_EFFECT_PREVIEWS_VISIBLE, BST_CHECKED);
    // CheckDlgButton sets the mark and sends no click, so the previews are still shown here, and
    // the next double click starts from a checked button and folds them.
    const CRect shown = view.GetWindowRect();
    doubleClick();
    EXPECT_FALSE(view.GetDlgItem(IDC_EFFECT_EFFECT_PANE)->IsWindowVisible());
    EXPECT_LT(view.GetWindowRect().Height(), shown.Height());
    EXPECT_EQ(view.GetWindowRect().bottom, shown.bottom);
    // Centring a window of another width halves the difference, which may be odd; one pixel is
    // left for the rounding.
    EXPECT_NEAR(view.GetWindowRect().CenterPoint().x, shown.CenterPoint().x, 1);
    EXPECT_EQ(::IsDlgButtonChecked(view, IDC_EFFECT_PREVIEWS_VISIBLE), BST_CHECKED);
    view.DestroyWindow();
}
} // namespace

namespace
{
TEST_F(EffectDialogTest, AStoredPreviewModeIsAppliedAtOpeningAndTheMenuChangesIt)
{
    document = CSampleDocument::Make(MakeSamplePicture(320, 200));
    effect = CSampleEffect::Make(CSampleEffect::EKind::Blur, document);
    // The mode goes into the effect's dialog state before the dialog is made, as a choice kept
    // from an earlier run would be.
    effect->Parameters()
        .Sub(dialog_state::kRepository)
        .SetInt(dialog_state::kPreviewModeCommand, ID_PREVIEW_MODE_EFFECT, false);
    context = CSampleEffectContext::Make(document);
    CTestEffectDialog view(context, effect);
    ASSERT_TRUE(view.Create(IDD_EFFECT_PLAIN, &parent));
    view.ShowWindow(SW_SHOW);
    // The effect alone takes the room of both panes.
    EXPECT_EQ(view.GetPreviewMode(), 0);
    EXPECT_FALSE(view.GetDlgItem(IDC_EFFECT_ORIGINAL_PANE)->IsWindowVisible());
    // Kept as the measure for the second half: side by side, the two panes must share out this
    // same stretch from its left edge to its right.
    const CRect both = view.EffectPane();
    EXPECT_GT(both.Width(), 400);

    // The click opens the mode menu, and the letter typed next picks the entry from it.
    user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEW_MODE));
    user.Type(L"s"); // side by side
    EXPECT_EQ(view.GetPreviewMode(), 1);
    EXPECT_TRUE(view.GetDlgItem(IDC_EFFECT_ORIGINAL_PANE)->IsWindowVisible());
    EXPECT_EQ(view.OriginalPane().left, both.left);
    EXPECT_EQ(view.EffectPane().right, both.right);
    EXPECT_LT(view.OriginalPane().right, view.EffectPane().left);
    view.DestroyWindow();
}
} // namespace

namespace
{
/// A levels dialog whose proofs on the document run in the background through the sample editor's service.
struct SBackgroundProof
{
    explicit SBackgroundProof(CWnd& parent, bool withTarget = true)
    {
        document = CSampleDocument::Make(MakeSamplePicture(320, 200));
        effect = CSampleEffect::Make(CSampleEffect::EKind::Levels, document);
        effect->features = {command_feature::kAutoProof};
        context = CSampleEffectContext::Make(document);
        processing = CSampleProcessing::Make(document);
        context->processing = processing.p;
        // Built in place, since the dialog needs the finished context and a window object cannot
        // be copied in afterwards.
        view.emplace(context, effect);
        job = new CProcessingJob;
        job->m_pService = processing;
        if (withTarget)
            job->m_pTarget = processing;
        job->m_nJobID = kJobId;
        job->m_strJobName = L"Levels";
        job->m_pInvalidationSource = static_cast<IInvalidation*>(document);
        // Handed over before the window is created, so the dialog knows its service from the first
        // proof on. From here on the dialog owns the job.
        view->SetProcessingJob(job);
        EXPECT_TRUE(view->Create(IDD_EFFECT_PLAIN, &parent));
        view->ShowWindow(SW_SHOW);
    }

    static constexpr int kJobId = 7;
    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    CComPtr<CSampleProcessing> processing;
    // Comes after the objects it works with, so it is destroyed before them.
    std::optional<CTestEffectDialog> view;
    // A plain pointer to what the dialog owns: read it while the dialog is still there.
    CProcessingJob* job = nullptr;
};

TEST_F(EffectDialogTest, WithThePreviewsFoldedAProofRunsInTheBackgroundAndOkWaitsForIt)
{
    SBackgroundProof proof(parent);
    CTestEffectDialog& view = *proof.view;
    const CComPtr<CSampleProcessing>& processing = proof.processing;
    user.Click(*view.GetDlgItem(IDC_EFFECT_AUTO_PROOF));
    EXPECT_EQ(processing->started, 0); // with the previews shown the proof runs at once
    user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE));
    // Folding the previews starts a proof by itself while automatic proof is on, without a changed
    // value or a tick.
    EXPECT_EQ(processing->started, 1);
    // OK is held back while the job runs, so the dialog cannot be accepted with a result still on
    // its way.
    EXPECT_FALSE(view.GetDlgItem(IDOK)->IsWindowEnabled());
    ASSERT_TRUE(user.WaitUntil([&] { return processing->completed == 1; }));
    // The target is told once, which is what puts the result into the document and marks the job
    // as applied.
    EXPECT_EQ(processing->finished, 1);
    EXPECT_TRUE(proof.job->m_bApplied);
    EXPECT_TRUE(view.GetDlgItem(IDOK)->IsWindowEnabled());
    EXPECT_TRUE(proof.document->IsProofed());
    view.DestroyWindow();
    EXPECT_FALSE(proof.document->IsProofed());
}

TEST_F(EffectDialogTest, ABackgroundProofWithoutAnEditorsTargetIsNotTakenAsApplied)
{
    SBackgroundProof proof(parent, /*withTarget=*/false);
    CTestEffectDialog& view = *proof.view;
    user.Click(*view.GetDlgItem(IDC_EFFECT_AUTO_PROOF));
    user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE));
    ASSERT_EQ(proof.processing->started, 1);
    // The job itself does complete; what is missing is somebody to take the result.
    ASSERT_TRUE(user.WaitUntil([&] { return proof.processing->completed == 1; }));
    // Nobody took the result into the document: the service hears that the job was not applied.
    EXPECT_FALSE(proof.job->m_bApplied);
    EXPECT_EQ(proof.processing->finished, 0);
    // Nor does the callback give OK back: the dialog's next tick finds the service idle and does, up to a tick later.
    EXPECT_TRUE(user.WaitUntil([&] { return view.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; }));
    view.DestroyWindow();
}

TEST_F(EffectDialogTest, ClosingTheDialogEndsABackgroundProofThatStillRuns)
{
    // The dialog owns the job that the service calls back with: the service must be done with it before it goes.
    SBackgroundProof proof(parent);
    CTestEffectDialog& view = *proof.view;
    // Has to be set before the previews are folded, as that starts the job. It keeps the job
    // running while the window is destroyed.
    proof.processing->delayMs = 200;
    user.Click(*view.GetDlgItem(IDC_EFFECT_AUTO_PROOF));
    user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE));
    // Makes sure that a job is in fact under way; had it finished already, the rest would pass
    // without testing anything.
    ASSERT_TRUE(proof.processing->IsBusy(SBackgroundProof::kJobId));
    view.DestroyWindow();
    // Checked straight after the window is gone: the service must have let go by then, not some
    // time later.
    EXPECT_FALSE(proof.processing->IsBusy(SBackgroundProof::kJobId));
    ::Sleep(proof.processing->delayMs * 2);
    // The sleep lasts 400 ms, twice the job's delay, and handling messages afterwards gives a late
    // callback its chance to show up in the count below.
    user.Settle();
    EXPECT_EQ(proof.processing->completed, 0);
    EXPECT_FALSE(proof.document->IsProofed());
}
} // namespace
