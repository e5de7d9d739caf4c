#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/PreviewState.h"
#include "tests/support/ControlTest.h"

namespace
{
/// The clocks of the refresh, stepped by the test. Every reading of the seconds moves them on by `secondsStep`, so
/// a render takes that long.
struct SSteppedClock
{
    static inline DWORD milliseconds = 100'000;
    static inline double seconds = 0;
    static inline double secondsStep = 0;
    static DWORD Milliseconds() { return milliseconds; }
    static double Seconds() { return seconds += secondsStep, seconds - secondsStep; }
};

/// An effect dialog as a host writes one, with the fields that tests read.
class CTestEffectDialog : public CDlgWithZoomPreview
{
public:
    CTestEffectDialog(ICommandExecutionContext* context, IVelaCommand* command, bool preview = true)
        : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, preview, nullptr)
    {
        SetID(IDD_EFFECT_PLAIN);
    }

    void PreviewComplete() override { ++completed; }
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    /// One tick of the refresh timer.
    void Tick() { SendMessage(WM_TIMER, kPreviewTimerId); }

    CRect EffectPane() const { return m_rcEffectPane; }
    CRect OriginalPane() const { return m_rcOriginalPane; }
    CRect EffectImage() const { return m_rcEffect; }
    CRect OriginalImage() const { return m_rcOriginal; }
    bool HasTile() const { return m_itPreview.IsAttached(); }
    bool Suspended() const { return m_bPreviewSuspended; }
    using CDlgWithZoomPreview::ChangeZoom;
    using CDlgWithZoomPreview::FindBestZoom;

    int completed = 0;
};

/// A command that has no preview at all.
class CPlainCommand final : public THostObject<IVelaCommand>
{
public:
    CPlainCommand() : m_parameters(CSampleRepository::Make()) { m_parameters->Sub(dialog_state::kRepository); }

    CErrorAutoThrow GetPresetList(ICommandExecutionContext*, CStringArray&, int, EFileLocationsType, CStringArray&,
                                  std::vector<SResourceFolder>&) override
    {
        return kTeskSuccess;
    }
    CErrorAutoThrow SavePreset(ICommandExecutionContext*, const CString&, CString&, int, EFileLocationsType,
                               bool) override
    {
        return kTeskBadArgument;
    }
    CErrorAutoThrow Initialize(ICommandExecutionContext*) override { return kTeskSuccess; }
    CErrorAutoThrow GetParameterRepository(IParameterRepository** repository, bool) override
    {
        *repository = m_parameters;
        m_parameters->AddRef();
        return kTeskSuccess;
    }
    CErrorAutoThrow SetParameterRepository(IParameterRepository*) override { return kTeskSuccess; }

private:
    CComPtr<CSampleRepository> m_parameters;
};

class EffectDialogTest : public CControlTest
{
protected:
    EffectDialogTest()
    {
        PreviewClock().milliseconds = &SSteppedClock::Milliseconds;
        PreviewClock().seconds = &SSteppedClock::Seconds;
        SSteppedClock::secondsStep = 0.1;
    }
    ~EffectDialogTest() override { PreviewClock() = SPreviewClock(); }

    /// A modeless dialog over the document, shown.
    CTestEffectDialog& Open(CSampleEffect::EKind kind = CSampleEffect::EKind::Blur, CSize picture = {320, 200})
    {
        document = CSampleDocument::Make(MakeSamplePicture(picture.cx, picture.cy));
        effect = CSampleEffect::Make(kind, document);
        effect->features = {command_feature::kAutoProof};
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<CTestEffectDialog>(context, effect);
        EXPECT_TRUE(dialog->Create(IDD_EFFECT_PLAIN, &parent));
        dialog->ShowWindow(SW_SHOW);
        user.Settle();
        return *dialog;
    }

    /// Waits past the refresh delay and ticks once.
    void TickAfterDelay()
    {
        SSteppedClock::milliseconds += static_cast<DWORD>(dialog->GetPreviewDelay()) + 1;
        dialog->Tick();
    }

    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CTestEffectDialog> dialog;
};

TEST_F(EffectDialogTest, SeveralQuickChangesRenderOnceAfterThePause)
{
    CTestEffectDialog& view = Open();
    TickAfterDelay();
    ASSERT_EQ(effect->renders, 1);
    for (int radius : {2, 3, 5, 6, 8})
    {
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
        SSteppedClock::secondsStep = c.seconds;
        TickAfterDelay();
        EXPECT_EQ(effect->renders, 1);
        EXPECT_EQ(view.GetPreviewDelay(), c.delay);
        view.DestroyWindow();
    }
}

TEST_F(EffectDialogTest, AStoppedOrFailingRenderIsNotRetriedUntilTheNextChange)
{
    for (TeskErrorCode failure : {kTeskAborted, kTeskOutOfMemory})
    {
        SCOPED_TRACE(static_cast<int>(failure));
        CTestEffectDialog& view = Open();
        effect->failRenders = failure;
        TickAfterDelay();
        EXPECT_EQ(effect->renders, 1);
        EXPECT_FALSE(view.HasTile());
        TickAfterDelay();
        EXPECT_EQ(effect->renders, 1);
        effect->failRenders = kTeskSuccess;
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
    const CPoint middle = view.EffectImage().CenterPoint();
    EXPECT_EQ(PixelAt(view, middle), RGB(255, 255, 255));
    EXPECT_NE(PixelAt(view, view.OriginalImage().CenterPoint()), RGB(255, 255, 255));
    // Suspended, the effect pane shows the original.
    user.Click(*view.GetDlgItem(IDC_EFFECT_PREVIEW_CHECK));
    EXPECT_TRUE(view.Suspended());
    EXPECT_EQ(PixelAt(view, middle), PixelAt(view, view.OriginalImage().CenterPoint()));
}
} // namespace
