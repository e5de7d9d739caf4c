// Effect dialogs given what a careless host or an odd document hands them: each case runs a dialog of either frame
// through its modal loop with real input and ends it, and the document must be as it was.
#include "gallery/host/SampleEffects.h"
#include "gallery/host/SamplePicture.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/PreviewState.h"
#include "tests/support/ControlTest.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace
{
/// The refresh's clocks, stepped by the test: every render takes a tenth of a second.
struct SBadInputClock
{
    static inline DWORD milliseconds = 100'000;
    static inline double seconds = 0;
    static DWORD Milliseconds() { return milliseconds; }
    static double Seconds() { return seconds += 0.1; }
};

/// The sample effect as a careless host might hand it over: its preview interface can be withheld, and its renders
/// can raise where the sample's only return a failure.
class CBadInputCommand final : public THostObject<IVelaCommand, ICommandInfo, ICommandPreview>
{
public:
    CBadInputCommand(CSampleEffect* effect, bool withPreview) : m_effect(effect), m_withPreview(withPreview) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override
    {
        if (!m_withPreview && id == __uuidof(ICommandPreview))
        {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return THostObject::QueryInterface(id, out);
    }

    // IVelaCommand
    CErrorAutoThrow GetPresetList(ICommandExecutionContext* context, CStringArray& names, int kind,
                                  EFileLocationsType type, CStringArray& paths,
                                  std::vector<SResourceFolder>& folders) override
    {
        return m_effect->GetPresetList(context, names, kind, type, paths, folders);
    }
    CErrorAutoThrow SavePreset(ICommandExecutionContext* context, const CString& name, CString& fileName, int kind,
                               EFileLocationsType type, bool save) override
    {
        return m_effect->SavePreset(context, name, fileName, kind, type, save);
    }
    CErrorAutoThrow SavePreset(ICommandExecutionContext* context, const CString& name, const CString& author,
                               const CString& copyright, const CString& description, int kind,
                               EFileLocationsType type) override
    {
        return m_effect->SavePreset(context, name, author, copyright, description, kind, type);
    }
    CErrorAutoThrow LoadPreset(ICommandExecutionContext* context, const CString& name, int kind,
                               EFileLocationsType type) override
    {
        return m_effect->LoadPreset(context, name, kind, type);
    }
    CErrorAutoThrow DeletePreset(ICommandExecutionContext* context, const CString& name, int kind,
                                 EFileLocationsType type) override
    {
        return m_effect->DeletePreset(context, name, kind, type);
    }
    CErrorAutoThrow Initialize(ICommandExecutionContext*) override { return kTeskSuccess; }
    CErrorAutoThrow GetPresetPath(ICommandExecutionContext* context, const CString& name, CString& path, int kind,
                                  EFileLocationsType type, bool withFolder) override
    {
        return m_effect->GetPresetPath(context, name, path, kind, type, withFolder);
    }
    CErrorAutoThrow GetParameterRepository(IParameterRepository** repository, bool option) override
    {
        return m_effect->GetParameterRepository(repository, option);
    }
    CErrorAutoThrow SetParameterRepository(IParameterRepository* repository) override
    {
        return m_effect->SetParameterRepository(repository);
    }
    CErrorAutoThrow GetCommandInfo(ICommandInfo** info) override
    {
        *info = this;
        AddRef();
        return kTeskSuccess;
    }
    // ICommandInfo
    bool HasFeature(int feature) override { return m_effect->HasFeature(feature); }
    // ICommandPreview
    CErrorAutoThrow GetSourceImage(ICommandExecutionContext* context, CRect* bounds, CRowIterator* image,
                                   CRowIterator* selection) override
    {
        return m_effect->GetSourceImage(context, bounds, image, selection);
    }
    bool HasSelection() override { return m_effect->HasSelection(); }
    CErrorAutoThrow RenderTile(ICommandExecutionContext* context, CStatusControl* status, const CRect* area,
                               CRowIterator* tile, CRowIterator* selection, CRowIterator* mask, bool sampleMerged,
                               bool autoProof) override
    {
        ++m_effect->renders;
        if (raiseRenders)
            throw CQException(kTeskOutOfMemory);
        if (raiseForeign)
            throw std::runtime_error("a broken effect");
        --m_effect->renders;
        return m_effect->RenderTile(context, status, area, tile, selection, mask, sampleMerged, autoProof);
    }
    CErrorAutoThrow RenderView(ICommandExecutionContext* context, CStatusControl* status, const CRect* area,
                               const CRect* destination, CRowIterator* view, int a, int b, int c, int d) override
    {
        return m_effect->RenderView(context, status, area, destination, view, a, b, c, d);
    }
    bool IsWholeImage() override { return m_effect->IsWholeImage(); }
    CErrorAutoThrow ApplyToDocument(ICommandExecutionContext* context, bool apply, CStatusControl* status) override
    {
        return m_effect->ApplyToDocument(context, apply, status);
    }
    bool GetPreviewCenter(ICommandExecutionContext* context, CPoint* centre) override
    {
        return m_effect->GetPreviewCenter(context, centre);
    }
    CErrorAutoThrow GetMasterPreview(CRowIterator* preview) override { return m_effect->GetMasterPreview(preview); }
    bool NeedsPreparation() override { return m_effect->NeedsPreparation(); }
    void EndPreparation() override { m_effect->EndPreparation(); }
    bool GetZoomOutUpdate() override { return m_effect->GetZoomOutUpdate(); }

    /// Every render raises CQException from now on, as a host that throws in place of returning a status would.
    bool raiseRenders = false;
    /// Every render raises something that is not the host's status.
    bool raiseForeign = false;

private:
    CComPtr<CSampleEffect> m_effect;
    bool m_withPreview;
};

/// A host's effect dialog of either frame. The host may refuse OK, as one does whose values do not validate.
class CBadInputDialog : public CDlgWithZoomPreview
{
public:
    CBadInputDialog(UINT frame, ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgWithZoomPreview(frame, context, command, /*preview=*/true, nullptr)
    {
        SetID(static_cast<int>(frame));
    }

    void PreviewComplete() override { ++completed; }
    void ChildPaintPreview(HDC, const CRect&, bool) override {}
    void OnOK() override
    {
        if (refusals > 0)
        {
            --refusals;
            return;
        }
        CDlgWithZoomPreview::OnOK();
    }

    void Tick() { SendMessage(WM_TIMER, kPreviewTimerId); }
    CRect EffectPane() const { return m_rcEffectPane; }
    CRect OriginalPane() const { return m_rcOriginalPane; }
    CRect Bounds() const { return m_rcCurrentBounds; }
    bool HasTile() const { return m_itPreview.IsAttached(); }
    bool AutoProof() const { return m_bAutoProof != FALSE; }
    CString ChosenPreset()
    {
        CString label;
        if (m_cboPresets.GetCurSel() >= 0)
            m_cboPresets.GetLBText(m_cboPresets.GetCurSel(), label);
        return label;
    }

    int refusals = 0;
    int completed = 0;
};

/// What a case changes of a well-behaved host before the dialog opens.
struct SArrangement
{
    CSize picture{160, 100};
    bool withPreview = true;
    std::vector<int> features{command_feature::kAutoProof};
    bool presetFolder = false;
    /// A processing job without its service.
    bool jobWithoutService = false;
};

class EffectBadInputTest : public CControlTest
{
protected:
    EffectBadInputTest()
    {
        PreviewClock().milliseconds = &SBadInputClock::Milliseconds;
        PreviewClock().seconds = &SBadInputClock::Seconds;
        presets = std::filesystem::temp_directory_path() / "vela-bad-input-presets";
        std::filesystem::remove_all(presets);
        std::filesystem::create_directories(presets);
    }
    ~EffectBadInputTest() override
    {
        PreviewClock() = SPreviewClock();
        std::filesystem::remove_all(presets);
    }

    /// Makes the host's side of a case and the dialog, and starts the dialog's modal loop.
    CBadInputDialog& Start(UINT frame, const SArrangement& arrangement)
    {
        document = CSampleDocument::Make(arrangement.picture.cx > 0
                                             ? MakeSamplePicture(arrangement.picture.cx, arrangement.picture.cy)
                                             : CRowIterator());
        effect = CSampleEffect::Make(CSampleEffect::EKind::Levels, document);
        effect->features = arrangement.features;
        if (arrangement.presetFolder)
            effect->presetFolder = CString(presets.wstring().c_str()) + L"\\";
        command = new CBadInputCommand(effect, arrangement.withPreview);
        context = CSampleEffectContext::Make(document);
        dialog = std::make_unique<CBadInputDialog>(frame, context, command);
        if (arrangement.jobWithoutService)
        {
            auto* job = new CProcessingJob;
            job->m_nJobID = 3;
            job->m_strJobName = L"Levels";
            dialog->SetProcessingJob(job);
        }
        ended = false;
        user.Start([this] {
            result = dialog->DoModal();
            ended = true;
        });
        EXPECT_TRUE(dialog->GetSafeHwnd());
        return *dialog;
    }

    void TickAfterDelay()
    {
        SBadInputClock::milliseconds += static_cast<DWORD>(dialog->GetPreviewDelay()) + 1;
        dialog->Tick();
    }

    CWnd& Control(int id) const
    {
        CWnd* control = dialog->GetDlgItem(id);
        EXPECT_NE(control, nullptr) << id;
        return control ? *control : static_cast<CWnd&>(*dialog);
    }

    /// What a user tries on any dialog: a render, both zoom buttons, a pan and the locator.
    void TryEverything()
    {
        CBadInputDialog& view = *dialog;
        TickAfterDelay();
        for (int id : {IDC_EFFECT_BEST_FIT, IDC_EFFECT_ZOOM_100})
            if (Control(id).IsWindowEnabled())
                user.Click(Control(id));
        const CPoint middle = view.EffectPane().CenterPoint();
        user.Drag(view, middle, middle + CSize(-9, 7));
        if (Control(IDC_EFFECT_LOCATOR).IsWindowEnabled())
            user.Click(Control(IDC_EFFECT_LOCATOR));
        TickAfterDelay();
        user.Settle();
    }

    /// Points spread over both panes, as they show now.
    std::vector<COLORREF> PanePixels()
    {
        std::vector<COLORREF> pixels;
        for (const CRect& pane : {dialog->OriginalPane(), dialog->EffectPane()})
            for (int i = 1; i < 6; ++i)
                for (int j = 1; j < 6; ++j)
                    pixels.push_back(
                        PixelAt(*dialog, CPoint(pane.left + pane.Width() * i / 6, pane.top + pane.Height() * j / 6)));
        return pixels;
    }

    /// What is on the panes is what a fresh paint gives: no figure or stale drawing stayed behind.
    void ExpectNoTrail()
    {
        user.Settle();
        const std::vector<COLORREF> before = PanePixels();
        dialog->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        user.Settle();
        EXPECT_EQ(PanePixels(), before);
    }

    /// Ends the dialog with a button and waits for its loop to return.
    void End(int button)
    {
        user.Click(Control(button));
        EXPECT_TRUE(user.WaitUntil([this] { return ended; }));
    }

    bool StoredAutoProof() const
    {
        return std::get<bool>(effect->Parameters().Sub(dialog_state::kRepository).Peek(dialog_state::kAutoProof));
    }

    void RunCases(UINT frame);

    std::filesystem::path presets;
    CComPtr<CSampleDocument> document;
    CComPtr<CSampleEffect> effect;
    CComPtr<CBadInputCommand> command;
    CComPtr<CSampleEffectContext> context;
    std::unique_ptr<CBadInputDialog> dialog;
    INT_PTR result = 0;
    bool ended = false;
};

/// Runs every case in one frame.
void EffectBadInputTest::RunCases(UINT frame)
{
    const struct
    {
        const char* name;
        SArrangement arrangement;
        /// What the user does after TryEverything, and what it must give.
        std::function<void()> check;
        int end;
        /// The automatic proof that OK leaves in the dialog state, when OK ends the case.
        bool storedAutoProof = false;
    } cases[] = {
        {"a command without a preview",
         {.withPreview = false},
         [this] {
             // Nothing renders or proofs, yet automatic proof may be chosen and is kept.
             user.Click(Control(IDC_EFFECT_AUTO_PROOF));
             TickAfterDelay();
             EXPECT_EQ(effect->renders, 0);
             EXPECT_EQ(effect->proofs, 0);
             EXPECT_EQ(dialog->completed, 0);
             EXPECT_FALSE(dialog->IsDocumentProofed());
             EXPECT_FALSE(dialog->GetCurrentLocatorDlg() && dialog->GetCurrentLocatorDlg()->GetSafeHwnd());
         },
         IDOK,
         true},
        {"no presets",
         {.features = {}},
         [this] {
             // The presets row is out of use, and its commands do nothing.
             for (int id : {IDC_EFFECT_PRESETS, IDC_EFFECT_SAVE_PRESET, IDC_EFFECT_DELETE_PRESET})
             {
                 const CWnd* control = dialog->GetDlgItem(id);
                 EXPECT_FALSE(control && (control->IsWindowEnabled() || control->IsWindowVisible())) << id;
             }
             for (int id : {IDC_EFFECT_SAVE_PRESET, IDC_EFFECT_DELETE_PRESET})
                 dialog->SendMessage(WM_COMMAND, id);
             EXPECT_EQ(::GetLastActivePopup(*dialog), dialog->GetSafeHwnd());
             EXPECT_TRUE(effect->presetCalls.empty());
         },
         IDOK},
        {"no processing service",
         {.jobWithoutService = true},
         [this] {
             // With the previews folded the proof would go to the service; without one it runs at once.
             user.Click(Control(IDC_EFFECT_AUTO_PROOF));
             user.Click(Control(IDC_EFFECT_PREVIEWS_VISIBLE));
             effect->Parameters().SetInt(sample_effect::kGamma, 150, false);
             dialog->PreviewDataUpdated(true);
             TickAfterDelay();
             EXPECT_TRUE(document->IsProofed());
             EXPECT_TRUE(Control(IDOK).IsWindowEnabled());
             user.Click(Control(IDC_EFFECT_PREVIEWS_VISIBLE));
         },
         IDCANCEL},
        {"a zoom of 0",
         {},
         [this] {
             const CRect bounds = dialog->Bounds();
             dialog->SetZoomLevel(0.0);
             EXPECT_EQ(dialog->Bounds(), bounds);
             const CPoint middle = dialog->EffectPane().CenterPoint();
             user.Drag(*dialog, middle, middle + CSize(12, 12));
             TickAfterDelay();
             EXPECT_EQ(dialog->Bounds(), bounds);
             // Typed, 0 is below the field's range: the smallest zoom.
             user.Click(Control(IDC_EFFECT_ZOOM_PERCENT));
             user.Type(L"{Ctrl+A}0{Tab}");
             EXPECT_DOUBLE_EQ(dialog->GetZoomLevel(), 0.01);
         },
         IDCANCEL},
        {"an empty picture",
         {.picture = {0, 0}},
         [this] {
             EXPECT_FALSE(dialog->HasTile());
             EXPECT_EQ(dialog->Bounds().Size(), CSize(0, 0));
             EXPECT_FALSE(Control(IDC_EFFECT_LOCATOR).IsWindowEnabled());
         },
         IDOK},
        {"a picture of one pixel",
         {.picture = {1, 1}},
         [this] {
             user.Click(Control(IDC_EFFECT_BEST_FIT));
             TickAfterDelay();
             EXPECT_TRUE(dialog->HasTile());
             EXPECT_EQ(dialog->Bounds(), CRect(0, 0, 1, 1));
             EXPECT_DOUBLE_EQ(dialog->GetZoomLevel(), 50.0);
             EXPECT_FALSE(Control(IDC_EFFECT_LOCATOR).IsWindowEnabled());
         },
         IDOK},
        {"a refused OK",
         {},
         [this] {
             user.Click(Control(IDC_EFFECT_AUTO_PROOF));
             dialog->refusals = 1;
             user.Click(Control(IDOK));
             user.Settle();
             // The dialog goes on, proofing, and has written nothing.
             EXPECT_FALSE(ended);
             EXPECT_TRUE(dialog->IsWindowVisible());
             EXPECT_TRUE(document->IsProofed());
             EXPECT_FALSE(StoredAutoProof());
         },
         IDOK,
         true},
        {"a render that fails",
         {},
         [this] {
             effect->failRenders = kTeskOutOfMemory;
             effect->Parameters().SetInt(sample_effect::kGamma, 150, false);
             dialog->PreviewDataUpdated(true);
             const int completed = dialog->completed;
             TickAfterDelay();
             // The host hears of the render all the same, and the pane keeps no stale effect.
             EXPECT_EQ(dialog->completed, completed + 1);
             EXPECT_FALSE(dialog->HasTile());
             const int failed = effect->renders;
             TickAfterDelay();
             EXPECT_EQ(effect->renders, failed);
         },
         IDOK},
        {"a render that raises",
         {},
         [this] {
             user.Click(Control(IDC_EFFECT_AUTO_PROOF));
             ASSERT_TRUE(dialog->AutoProof());
             command->raiseRenders = true;
             effect->Parameters().SetInt(sample_effect::kGamma, 150, false);
             dialog->PreviewDataUpdated(true);
             // The host proofed the change itself, so the tick only renders the preview, which fails.
             dialog->ForceProofCurrent();
             const int before = effect->renders;
             TickAfterDelay();
             EXPECT_EQ(effect->renders, before + 1);
             EXPECT_FALSE(dialog->HasTile());
             // A failing preview switches automatic proofing off, and it is not retried until the next change.
             EXPECT_FALSE(dialog->AutoProof());
             EXPECT_EQ(Control(IDC_EFFECT_AUTO_PROOF).SendMessage(BM_GETCHECK), BST_UNCHECKED);
             TickAfterDelay();
             EXPECT_EQ(effect->renders, before + 1);
         },
         IDOK},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << (frame == IDD_EFFECT_SKINNED ? ", skinned" : ", plain"));
        Start(frame, c.arrangement);
        TryEverything();
        c.check();
        ExpectNoTrail();
        End(c.end);
        EXPECT_EQ(result, c.end);
        EXPECT_FALSE(document->IsProofed());
        if (c.end == IDOK && !c.arrangement.features.empty())
        {
            EXPECT_EQ(StoredAutoProof(), c.storedAutoProof);
        }
        dialog.reset();
    }
}

TEST_F(EffectBadInputTest, ThePlainFrameCopesWithWhatItIsGivenAndLeavesTheDocumentAsItWas)
{
    RunCases(IDD_EFFECT_PLAIN);
}

TEST_F(EffectBadInputTest, TheSkinnedFrameCopesWithWhatItIsGivenAndLeavesTheDocumentAsItWas)
{
    RunCases(IDD_EFFECT_SKINNED);
}

TEST_F(EffectBadInputTest, ARenderThatRaisesAnythingElseEndsTheDialogAsCancelled)
{
    for (const UINT frame : {IDD_EFFECT_PLAIN, IDD_EFFECT_SKINNED})
    {
        SCOPED_TRACE(frame);
        std::optional<TeskErrorCode> raised;
        auto& app = static_cast<CTestApp&>(*AfxGetApp());
        app.onException = [&](std::exception_ptr exception) {
            try
            {
                std::rethrow_exception(exception);
            }
            catch (const CQException& failure)
            {
                raised = failure.GetErrorCode();
            }
            catch (...)
            {
                raised = kTeskSuccess; // anything else is not what a host may be handed
            }
        };
        Start(frame, {});
        user.Click(Control(IDC_EFFECT_AUTO_PROOF));
        ASSERT_TRUE(document->IsProofed());
        command->raiseForeign = true;
        effect->Parameters().SetInt(sample_effect::kGamma, 150, false);
        dialog->PreviewDataUpdated(true);
        dialog->ForceProofCurrent();
        TickAfterDelay();
        EXPECT_TRUE(user.WaitUntil([this] { return ended; }));
        app.onException = nullptr;
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(raised, kTeskMissingObject);
        EXPECT_FALSE(document->IsProofed());
        dialog.reset();
    }
}

TEST_F(EffectBadInputTest, WithoutARegistryAPresetIsStillSavedAndChosen)
{
    CBadInputDialog& view = Start(IDD_EFFECT_PLAIN, {.features = {command_feature::kPresets}, .presetFolder = true});
    user.Start([&] { view.SendMessage(WM_COMMAND, IDC_EFFECT_SAVE_PRESET); });
    CWnd& save = *CWnd::FromHandle(::GetLastActivePopup(view));
    ASSERT_NE(save.GetSafeHwnd(), view.GetSafeHwnd());
    save.SetDlgItemText(IDC_SAVE_PRESET_NAME, L"Evening");
    user.Click(*save.GetDlgItem(IDOK));
    EXPECT_TRUE(std::filesystem::exists(presets / L"Evening.preset"));
    EXPECT_EQ(view.ChosenPreset(), L"Evening");
    End(IDCANCEL);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(document->IsProofed());
}
} // namespace
