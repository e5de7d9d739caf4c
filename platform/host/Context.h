// What the editor lends a command while it runs: the application, its services and its file locations.
// An interface that is handed out carries a reference for the caller.
#pragma once

#include "framework/ComPtr.h"
#include "framework/Object.h"
#include "framework/String.h"
#include "host/Registry.h"
#include "services/Errors.h"

/// Where the editor keeps the files of one kind of resource.
struct IFileLocation : IUnknown
{
    /// The folder that new files of the kind go to, with or without a trailing backslash.
    virtual CErrorAutoThrow GetDefaultFolder(CString* folder) = 0;
};
VELA_INTERFACE_ID(IFileLocation, 0x8C1F4E27, 0x5A3B, 0x4D90, 0xA2, 0x6E, 0x13, 0xD8, 0x7B, 0x04, 0xC5, 0x9F)

struct IFileLocationsManager : IUnknown
{
    /// `type` is one of the editor's file-location types (see EFileLocationsType).
    virtual CErrorAutoThrow GetLocation(int type, IFileLocation** location) = 0;
};
VELA_INTERFACE_ID(IFileLocationsManager, 0x2E6B93D1, 0x7F04, 0x4C58, 0x91, 0xA7, 0x5D, 0x20, 0xE8, 0x3C, 0x6B, 0x14)

struct IMaterialManager;

/// The editor itself.
struct IApplication : IUnknown
{
    /// May give null: the editor then keeps no window placements.
    virtual CErrorAutoThrow GetRegistry(IRegistry** registry) = 0;
    virtual CErrorAutoThrow GetFileLocationsManager(IFileLocationsManager** manager) = 0;
    virtual CErrorAutoThrow GetMaterialManager(IMaterialManager** manager) = 0;
};
VELA_INTERFACE_ID(IApplication, 0x6A0D5C82, 0x1E97, 0x4B3F, 0x8E, 0x45, 0xF2, 0x19, 0x7C, 0xA6, 0x30, 0xDB)
using IHostApplication = IApplication;

/// Translates the texts that come with resources, such as the names of presets and categories.
struct ITranslationService : IUnknown
{
    /// The library uses the domain "ContentTranslationText".
    virtual void SetDomain(const wchar_t* domain) = 0;
    /// True when a translation replaced the text; otherwise the text is left as it was.
    virtual bool Translate(CString& text) = 0;
};
VELA_INTERFACE_ID(ITranslationService, 0xD5398A1E, 0x64C2, 0x4F7B, 0xB0, 0x3D, 0x9E, 0x51, 0x27, 0xA8, 0xF6, 0x0C)
constexpr const wchar_t* kContentTranslationDomain = L"ContentTranslationText";

struct IVelaCommand;
struct ICommandExecutionContext;

/// Runs the editor's commands by name.
struct IProcessingService : IUnknown
{
    virtual CErrorAutoThrow CreateCommand(const wchar_t* name, IVelaCommand** command) = 0;
    virtual CErrorAutoThrow PrepareRun(ICommandExecutionContext* context, IVelaCommand* command) = 0;
    virtual CErrorAutoThrow RunCommand(ICommandExecutionContext* context, IVelaCommand* command) = 0;

    // Background jobs, for an editor that proofs effects while their dialog is open. An editor without them need
    // not answer: no job is ever busy, and none can be started.

    /// Told on the user-interface thread as a job progresses (`done` false) and once when it ends.
    using JobCallback = void (*)(bool done, bool aborted, CObject* job);

    virtual bool IsBusy(int /*jobId*/) { return false; }
    /// True when the job is already queued; `failed` tells when it can no longer run.
    virtual bool QueryJob(int /*jobId*/, const CString& /*jobName*/, bool* failed)
    {
        *failed = false;
        return false;
    }
    virtual CErrorAutoThrow StartProcessing(IVelaCommand* /*command*/, ICommandExecutionContext* /*context*/,
                                            JobCallback /*callback*/, CObject* /*job*/, int /*flags*/)
    {
        return kTeskBadArgument;
    }
    virtual CErrorAutoThrow CommitJob(ICommandExecutionContext* /*context*/, int /*jobId*/) { return kTeskSuccess; }
    virtual CErrorAutoThrow CommitJobData(ICommandExecutionContext* /*context*/, int /*jobId*/, int /*data*/)
    {
        return kTeskSuccess;
    }
    /// Ends the job; `applied` tells whether it completed, and so whether the document keeps its result.
    virtual CErrorAutoThrow EndProcessing(ICommandExecutionContext* /*context*/, int /*jobId*/, bool /*applied*/)
    {
        return kTeskSuccess;
    }
};
VELA_INTERFACE_ID(IProcessingService, 0x4B7E1F60, 0xC83D, 0x4A25, 0x9F, 0x12, 0x6D, 0xE4, 0x05, 0xB9, 0x7A, 0x33)

struct IObjectFactory;
struct IProductInfo;
class VQGLRenderContextFactory;

/// What finishes the editor's pending work on the document, such as a tool's open edit.
struct IFinalizeTarget : IUnknown
{
    /// `previewState` is the view's proof state (IHostView::GetPreviewState) at the time.
    virtual CErrorAutoThrow Finalize(int previewState) = 0;
};
VELA_INTERFACE_ID(IFinalizeTarget, 0x6D1E8B40, 0x37C2, 0x4F95, 0xA1, 0x0B, 0x5E, 0xC8, 0x24, 0x7D, 0x93, 0x6A)

struct IFinalizeService : IUnknown
{
    /// Null, and no failure, when nothing is pending.
    virtual CErrorAutoThrow GetTarget(IFinalizeTarget** target) = 0;
};
VELA_INTERFACE_ID(IFinalizeService, 0x0E94B6D3, 0x58A1, 0x4C7E, 0x92, 0x3F, 0xB1, 0x6A, 0x07, 0xE5, 0xC8, 0x21)

/// Brings the editor's windows up to date after a change.
struct IRefreshService : IUnknown
{
    /// What is brought up to date is the editor's; an effect pane asks for (1, 0, 1) when the active document
    /// changes.
    virtual CErrorAutoThrow Refresh(int what, int flags, int repaint) = 0;
};
VELA_INTERFACE_ID(IRefreshService, 0x49C2F71E, 0xB605, 0x4D3A, 0x8C, 0x94, 0x2D, 0x7B, 0x61, 0xE0, 0x1F, 0xA8)

/// The editor's services. A service that the editor lacks is given as null without a failure.
struct IApplicationServices : IUnknown
{
    virtual CErrorAutoThrow GetTranslationService(ITranslationService** service) = 0;
    virtual CErrorAutoThrow GetProcessingService(IProcessingService** service) = 0;
    /// The factory of graphic objects.
    virtual CErrorAutoThrow GetFactories(IObjectFactory** factory) = 0;
    /// The factory of the render contexts that graphic objects draw through; not counted. An editor that draws
    /// without one need not answer.
    virtual CErrorAutoThrow GetRenderContextFactory(VQGLRenderContextFactory** factory)
    {
        *factory = nullptr;
        return kTeskSuccess;
    }
    /// The editor's edition and name (host/Messaging.h). An editor without them need not answer.
    virtual CErrorAutoThrow GetProductInfo(IProductInfo** info)
    {
        *info = nullptr;
        return kTeskSuccess;
    }
    /// The same factory as GetFactories.
    CErrorAutoThrow GetObjectFactory(IObjectFactory** factory) { return GetFactories(factory); }
    virtual CErrorAutoThrow GetFinalizeService(IFinalizeService** service)
    {
        *service = nullptr;
        return kTeskSuccess;
    }
    virtual CErrorAutoThrow GetRefreshService(IRefreshService** service)
    {
        *service = nullptr;
        return kTeskSuccess;
    }
};
VELA_INTERFACE_ID(IApplicationServices, 0x91C4E6B8, 0x2D5A, 0x4E01, 0xAB, 0x7C, 0x38, 0xF0, 0x62, 0x1D, 0x95, 0xE7)
using IHostServices = IApplicationServices;

/// What a command runs in. Owners hand it to the library, which keeps a reference.
struct IHostDocument;
struct IActiveView;

struct ICommandExecutionContext : IUnknown
{
    virtual CErrorAutoThrow GetApplication(IApplication** application) = 0;
    virtual CErrorAutoThrow GetServices(IApplicationServices** services) = 0;
    /// The document that the command works on, and the view that shows it. An editor that runs commands without a
    /// document gives null for both without a failure.
    virtual CErrorAutoThrow GetDocument(IHostDocument** document)
    {
        *document = nullptr;
        return kTeskSuccess;
    }
    virtual CErrorAutoThrow GetActiveView(IActiveView** view)
    {
        *view = nullptr;
        return kTeskSuccess;
    }
};
VELA_INTERFACE_ID(ICommandExecutionContext, 0x0B52D7A4, 0x8E19, 0x4F63, 0x86, 0xD1, 0x4A, 0x7F, 0xC2, 0x5E, 0x0B, 0x98)
