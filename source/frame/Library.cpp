#include "frame/Library.h"

#include "frame/Trace.h"
#include "frame/helpers/Libraries.h"
#include "framework/Module.h"
#include "services/Language.h"

namespace
{
AFX_EXTENSION_MODULE ControlsExtensionModule;
/// Whether the language library was loaded and linked. It is linked once: the chain owns the link until the library
/// unloads. A call that found no language library leaves this unset, so that a later call may still find one.
bool g_linked = false;

CString LanguageLibraryIn(const CString& folder)
{
    return folder + L'\\' + kControlsModule + L"RC.DLL";
}

/// Tells the connector of this module. The path is empty and the handle null when no language library was found.
void RegisterWithConnector(const CString& resourcePath, HINSTANCE resources)
{
    constexpr int kLongestPath = 2 * MAX_PATH;
    CString ownPath;
    ::GetModuleFileName(ControlsExtensionModule.hModule, ownPath.GetBuffer(kLongestPath), kLongestPath);
    ownPath.ReleaseBuffer();
    CConnectLanguage::Instance().AddModuleInfo(ownPath, {}, resourcePath, {}, /*resourceCount=*/1, resources, {},
                                               /*loaded=*/true, {});
}

bool AttachToProcess(HINSTANCE instance)
{
    if (!AfxInitExtensionModule(ControlsExtensionModule, instance))
        return false;
    CConnectLanguage::Instance().StoreCB(LinkExtension, kControlsModule);
    ::DisableThreadLibraryCalls(instance);
    return true;
}
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    RTRACE trace(kTraceInfo, L"DllMain");
    trace.Trace(L"VelaControls.dll DllMain Enter \n");
    if (reason == DLL_PROCESS_ATTACH)
    {
        trace.Trace(L"Tesk common controls DLL loading \n");
        return AttachToProcess(instance);
    }
    if (reason == DLL_PROCESS_DETACH)
    {
        trace.Trace(L"Tesk common controls DLL unloading \n");
        AfxTermExtensionModule(ControlsExtensionModule, /*all=*/FALSE);
        g_linked = false;
    }
    return TRUE;
}

void LinkExtension(CString)
{
    if (g_linked)
        return;
    const CString alternateFolder = CConnectLanguage::Instance().GetAltPath();
    const CString folder = CConnectLanguage::Instance().GetPath();
    if (folder.IsEmpty())
    {
        RTRACE().Trace(L"\n***CRITICAL FAILURE\n");
        return;
    }

    CString path = LanguageLibraryIn(folder);
    RTRACE().Trace(L"\n***Attempting to load RC dll: %s\n", path);
    HMODULE resources = LoadLibraryAt(path);
    // An empty folder would name the root of the current drive, where anyone may have put a library.
    if (!resources && !alternateFolder.IsEmpty())
    {
        path = LanguageLibraryIn(alternateFolder);
        resources = LoadLibraryAt(path);
    }

    if (resources)
        ControlsExtensionModule.hResource = resources;
    new CDynLinkLibrary(ControlsExtensionModule, /*system=*/FALSE);
    g_linked = resources != nullptr;
    RTRACE().Trace(
        resources ? L"\n***Recorded Language DLL info %s\n" : L"\n***Failed to record language DLL info %s\n", path);
    RegisterWithConnector(resources ? path : CString(), resources);
}

void TeskControlsCDynLink()
{
    new CDynLinkLibrary(ControlsExtensionModule.hModule, ControlsExtensionModule.hResource);
    RTRACE(kTraceInfo, L"TeskControlsCDynLink").Trace(L"QCONTROLS CDynLinkLibrary Created\n");
}

HINSTANCE GetControlsResourceHandle()
{
    return ControlsExtensionModule.hResource;
}
