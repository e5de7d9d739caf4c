// The sample editor's effect commands, their document and the context they run in: a blur, a levels adjustment and a
// lighting effect of a real picture, with previews, proofs on the document and background jobs.
#pragma once

#include "gallery/host/HostObject.h"
#include "gallery/host/SampleRepository.h"
#include "host/Commands.h"
#include "host/Context.h"
#include "host/Preview.h"
#include "host/Processing.h"

#include <functional>
#include <vector>

/// The ids of the effects' parameters.
namespace sample_effect
{
constexpr int kRadius = 1; ///< blur: pixels, 0 to 100
constexpr int kBlack = 1;  ///< levels: the input level that becomes black, 0 to 254
constexpr int kWhite = 2;  ///< levels: the input level that becomes white, 1 to 255
constexpr int kGamma = 3;  ///< levels: the midtones' gamma in hundredths, 10 to 999

// Lighting: a beam from a light, a picture lit from one side, and a point that it darkens away from. Places are
// pixels of the picture; angles are degrees counter-clockwise from the right, with y down the picture.
constexpr int kLightX = 1;
constexpr int kLightY = 2;
constexpr int kLightReach = 3;     ///< how far the beam goes, 1 and up
constexpr int kLightWidth = 4;     ///< how wide the beam is, 1 and up
constexpr int kLightDirection = 5; ///< where the beam points, 0 to 359
constexpr int kShadeAngle = 6;     ///< the side the picture is lit from, 0 to 359
constexpr int kFocusX = 7;
constexpr int kFocusY = 8;
/// The part of the picture that is lit; all 0 for the whole picture.
constexpr int kAreaLeft = 9;
constexpr int kAreaTop = 10;
constexpr int kAreaRight = 11;
constexpr int kAreaBottom = 12;
} // namespace sample_effect

/// The picture that effects change. It keeps what it was before any proof, and counts the repaints it was asked for.
class CSampleDocument final : public THostObject<IHostDocument, IHostView, IViewPicture, IInvalidation>
{
public:
    static CComPtr<CSampleDocument> Make(const CRowIterator& picture);

    /// As it was before any proof.
    const CRowIterator& Original() const { return m_original; }
    /// As the document shows it now.
    const CRowIterator& Shown() const { return m_shown; }
    void Show(const CRowIterator& picture) { m_shown = picture; }
    void ShowOriginal() { m_shown = m_original; }
    bool IsProofed() const { return m_shown.GetRow(0) != m_original.GetRow(0); }
    /// A grey mask of the selected pixels at their place in the picture, 255 where selected; empty for none.
    void Select(const CRowIterator& mask) { m_selection = mask; }
    const CRowIterator& Selection() const { return m_selection; }

    CErrorAutoThrow GetView(IHostView** view) override;
    int GetPreviewState() override { return previewState; }
    CErrorAutoThrow Invalidate() override;
    CErrorAutoThrow InvalidateArea(const RECT* area, IUnknown* source, int kind, int flags, void* reserved) override;

    int invalidations = 0;
    /// What the view says of its proof: 0 while it shows none.
    int previewState = 0;
    /// Told of every repaint, so that a window can show the document.
    std::function<void()> onInvalidate;

private:
    CSampleDocument() = default;

    CRowIterator m_original;
    CRowIterator m_shown;
    CRowIterator m_selection;
};

/// Makes the grey mask of an ellipse inside a rectangle of a picture, for CSampleDocument::Select.
CRowIterator MakeEllipseSelection(const CRect& box);

/// The editor's marquee: draws the outline of a selection mask, dashed in black and white.
class CSampleMarquee final : public THostObject<IPreviewAnnotation, IAnnotationOptions>
{
public:
    static CComPtr<CSampleMarquee> Make();

    CErrorAutoThrow Enable(bool enable, bool) override
    {
        enabled = enable;
        return kTeskSuccess;
    }
    void SetEnabled(bool enable) override { enabled = enable; }
    CErrorAutoThrow Draw(HDC dc, const XFORM& transform, const CRowIterator& mask) override;

    bool enabled = false;
    int draws = 0;

private:
    CSampleMarquee() = default;
};

/// One of the sample effects, with its parameters and its features. It renders for real, row by row, and can be
/// stopped through the status control.
class CSampleEffect final : public THostObject<IVelaCommand, ICommandInfo, ICommandPreview>
{
public:
    enum class EKind
    {
        Blur,
        Levels,
        Lighting,
    };

    static CComPtr<CSampleEffect> Make(EKind kind, CSampleDocument* document);

    EKind Kind() const { return m_kind; }
    CSampleRepository& Parameters() { return *m_parameters; }
    /// The effect of the present parameters over an area of a picture, at the picture's resolution, on the selected
    /// pixels only when the document has a selection.
    TeskErrorCode Render(CStatusControl* status, const CRowIterator& source, const CRect& area,
                         CRowIterator& result) const;

    // IVelaCommand. The presets are files of whole-number parameters in `presetFolder`; without one there are none.
    CErrorAutoThrow GetPresetList(ICommandExecutionContext* context, CStringArray& names, int kind,
                                  EFileLocationsType type, CStringArray& paths,
                                  std::vector<SResourceFolder>& folders) override;
    CErrorAutoThrow SavePreset(ICommandExecutionContext* context, const CString& name, CString& fileName, int kind,
                               EFileLocationsType type, bool save) override;
    /// Writes the parameters that are ticked for presets.
    CErrorAutoThrow SavePreset(ICommandExecutionContext* context, const CString& name, const CString& author,
                               const CString& copyright, const CString& description, int kind,
                               EFileLocationsType type) override;
    CErrorAutoThrow LoadPreset(ICommandExecutionContext* context, const CString& name, int kind,
                               EFileLocationsType type) override;
    CErrorAutoThrow DeletePreset(ICommandExecutionContext* context, const CString& name, int kind,
                                 EFileLocationsType type) override;
    CErrorAutoThrow Initialize(ICommandExecutionContext*) override { return kTeskSuccess; }
    CErrorAutoThrow GetPresetPath(ICommandExecutionContext* context, const CString& name, CString& path, int kind,
                                  EFileLocationsType type, bool withFolder) override;
    CErrorAutoThrow GetParameterRepository(IParameterRepository** repository, bool option) override;
    CErrorAutoThrow SetParameterRepository(IParameterRepository* repository) override;
    CErrorAutoThrow GetCommandInfo(ICommandInfo** info) override;
    // ICommandInfo
    bool HasFeature(int feature) override;
    // ICommandPreview
    CErrorAutoThrow GetSourceImage(ICommandExecutionContext* context, CRect* bounds, CRowIterator* image,
                                   CRowIterator* selection) override;
    bool HasSelection() override { return m_document->Selection().IsAttached(); }
    CErrorAutoThrow RenderTile(ICommandExecutionContext* context, CStatusControl* status, const CRect* area,
                               CRowIterator* tile, CRowIterator* selection, CRowIterator* mask, bool sampleMerged,
                               bool autoProof) override;
    CErrorAutoThrow RenderView(ICommandExecutionContext*, CStatusControl*, const CRect*, const CRect*, CRowIterator*,
                               int, int, int, int) override
    {
        return kTeskBadArgument;
    }
    bool IsWholeImage() override { return false; }
    CErrorAutoThrow ApplyToDocument(ICommandExecutionContext* context, bool apply, CStatusControl* status) override;
    bool GetPreviewCenter(ICommandExecutionContext*, CPoint*) override { return false; }
    /// The selection, whose outline the marquee draws.
    CErrorAutoThrow GetMasterPreview(CRowIterator* mask) override;
    bool NeedsPreparation() override { return false; }
    void EndPreparation() override {}
    bool GetZoomOutUpdate() override { return true; }

    /// The features that the command reports (command_feature).
    std::vector<int> features;
    /// Where the presets are kept, ending with a backslash; empty for none.
    CString presetFolder;
    /// The names that presets were loaded, saved and deleted under, in order, each after its action's letter.
    std::vector<CString> presetCalls;
    /// A failure that every render gives from now on, as a broken effect would.
    TeskErrorCode failRenders = kTeskSuccess;
    /// Every few rows of a render wait a moment, so that the progress popup shows and can be cancelled.
    bool slow = false;
    int renders = 0;
    int proofs = 0;

private:
    CSampleEffect(EKind kind, CSampleDocument* document);
    /// The effect over the area, whatever is selected.
    TeskErrorCode RenderWhole(CStatusControl& status, const CRowIterator& source, const CRect& inside,
                              CRowIterator& result) const;

    EKind m_kind;
    CComPtr<CSampleDocument> m_document;
    CComPtr<CSampleRepository> m_parameters;
};

/// Proofs effects in the background, as the editor's processing service does: a job runs on a timer of the
/// user-interface thread a moment after it was started, tells its progress once and completes. One job at a time. It
/// is the job's target too, which takes the completed proof.
class CSampleProcessing final : public THostObject<IProcessingService, IProcessingTarget>
{
public:
    static CComPtr<CSampleProcessing> Make(CSampleDocument* document);
    ~CSampleProcessing() override;

    CErrorAutoThrow CreateCommand(const wchar_t*, IVelaCommand** command) override
    {
        *command = nullptr;
        return kTeskBadArgument;
    }
    CErrorAutoThrow PrepareRun(ICommandExecutionContext*, IVelaCommand*) override { return kTeskSuccess; }
    CErrorAutoThrow RunCommand(ICommandExecutionContext*, IVelaCommand*) override { return kTeskBadArgument; }
    bool IsBusy(int) override { return m_command != nullptr; }
    bool QueryJob(int, const CString&, bool* failed) override;
    CErrorAutoThrow StartProcessing(IVelaCommand* command, ICommandExecutionContext* context, JobCallback callback,
                                    CObject* job, int flags) override;
    CErrorAutoThrow EndProcessing(ICommandExecutionContext* context, int jobId, bool applied) override;
    /// The editor's end of a job: the proof is on the document already, so finishing only counts.
    CErrorAutoThrow FinishJob(IUnknown*, int) override { return ++finished, kTeskSuccess; }
    CErrorAutoThrow AfterJob() override { return kTeskSuccess; }

    /// How long a job waits before it runs.
    UINT delayMs = 50;
    int started = 0;
    int completed = 0;
    int finished = 0;

private:
    explicit CSampleProcessing(CSampleDocument* document) : m_document(document) {}
    static void CALLBACK RunJob(HWND, UINT, UINT_PTR timer, DWORD);
    void Stop();

    CComPtr<CSampleDocument> m_document;
    CComPtr<ICommandPreview> m_command;
    CComPtr<ICommandExecutionContext> m_context;
    JobCallback m_callback = nullptr;
    CObject* m_job = nullptr;
    UINT_PTR m_timer = 0;
};

/// What the effects run in: the document, and services without a registry or factories.
class CSampleEffectContext final : public THostObject<ICommandExecutionContext, IApplication, IApplicationServices>
{
public:
    static CComPtr<CSampleEffectContext> Make(CSampleDocument* document);

    CErrorAutoThrow GetApplication(IApplication** application) override;
    CErrorAutoThrow GetServices(IApplicationServices** services) override;
    CErrorAutoThrow GetDocument(IHostDocument** document) override;
    CErrorAutoThrow GetRegistry(IRegistry** registry) override;
    CErrorAutoThrow GetFileLocationsManager(IFileLocationsManager** manager) override;
    CErrorAutoThrow GetMaterialManager(IMaterialManager** manager) override;
    CErrorAutoThrow GetTranslationService(ITranslationService** service) override;
    CErrorAutoThrow GetProcessingService(IProcessingService** service) override;
    CErrorAutoThrow GetFactories(IObjectFactory** factory) override;
    CErrorAutoThrow GetFinalizeService(IFinalizeService** service) override;
    CErrorAutoThrow GetRefreshService(IRefreshService** service) override;

    /// Without services the library's dialogs give up their initialisation.
    bool hasServices = true;
    /// Without a factory the services make no graphic objects, such as the effect dialogs' marquees.
    bool hasFactory = true;
    /// Without a document a proof repaints nothing.
    bool hasDocument = true;
    /// The marquees that the factory made, in order.
    std::vector<CComPtr<CSampleMarquee>> marquees;
    /// The services' processing service, when set.
    CComPtr<IProcessingService> processing;
    /// What finishes the editor's pending work on the document, when set.
    CComPtr<IFinalizeService> finalize;
    /// What brings the editor's windows up to date, when set.
    CComPtr<IRefreshService> refresh;

private:
    CSampleEffectContext() = default;

    CComPtr<CSampleDocument> m_document;
};
