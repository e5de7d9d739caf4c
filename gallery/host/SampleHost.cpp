/*
 * Creates the preferences, taskbar and registry objects, then starts OLE, connects the resources
 * and publishes two of the objects under keys in the singleton manager. The manager gets raw
 * pointers and no release function, so the smart pointers here decide how long the services live.
 * For that reason the destructor withdraws them before it lets go of the taskbar and closes OLE.
 */
#include "gallery/host/SampleHost.h"

#include "frame/FontOccManager.h"
#include "framework/Module.h"
#include "framework/RegKey.h"
#include "host/ParameterIds.h"
#include "panels/dialogs/GettingStartedDlg.h"
#include "services/Language.h"
#include "services/SingletonManager.h"

#include <ole2.h>

namespace
{
CComPtr<CSampleRepository> MakePreferences()
{
    using namespace preference;
    CComPtr<CSampleRepository> preferences = CSampleRepository::Make();
    preferences->Sub(kTransparency)
        .Define(kFirstCheckerColour, int{RGB(255, 255, 255)})
        .Define(kSecondCheckerColour, int{RGB(204, 204, 204)})
        .Define(kCheckerSizeStep, 1);
    preferences->Sub(kWarnings);
    preferences->Sub(kTips).Define(kShowColourTips, true);
    preferences->Sub(kColourDisplay)
        .Define(kColourNotation, 0)
        .Define(kColourFormatVariant, 0)
        .Define(kShowSixteenBitValues, 0);
    return preferences;
}
} // namespace

CSampleHost::CSampleHost()
    : m_preferences(MakePreferences()), m_taskbar(new CSampleTaskbar), m_registry(new CSampleRegistry)
{
    // Set before the rest, so that Current() already works for code that the later steps call.
    sm_current = this;
    ::OleInitialize(nullptr); // drag and drop needs OLE, not only COM
    CConnectLanguage& connector = CConnectLanguage::Instance();
    connector.SetModuleResourceHandle(kHostModule, AfxGetInstanceHandle());
    connector.SetLanguage(L"EN", ProgramFolder());

    // The editor's installer makes its product key, where the getting-started pages remember the user's choice.
    CRegKey::Create(HKEY_CURRENT_USER, CGettingStartedDlg::RunOnceKeyPath());

    // Static, because MFC keeps the pointer after this constructor has returned.
    static CFontOccManager dialogFonts;
    AfxEnableControlContainer(&dialogFonts);

    CSingletonManager::SetInstanceVoid(&kPreferenceRepositoryService, static_cast<IParameterRepository*>(m_preferences),
                                       /*release=*/nullptr);
    CSingletonManager::SetInstanceVoid(&__uuidof(ITaskbarProgress), static_cast<ITaskbarProgress*>(m_taskbar),
                                       /*release=*/nullptr);
}

CSampleHost::~CSampleHost()
{
    // Must come first: a lookup after the release would still find the raw pointer to the taskbar.
    WithdrawServices();
    m_taskbar.Release(); // while COM is still there
    ::OleUninitialize();
    sm_current = nullptr;
}

void CSampleHost::WithdrawServices()
{
    CSingletonManager::Remove(&kPreferenceRepositoryService);
    CSingletonManager::Remove(&__uuidof(ITaskbarProgress));
}

CComPtr<CSampleRepository> CSampleHost::MakeCommandRepository()
{
    using namespace dialog_state;
    CComPtr<CSampleRepository> repository = CSampleRepository::Make();
    // Both values need a start: not maximised, and a default rectangle.
    repository->Sub(kRepository).Sub(kPlacement).Define(kMaximised, false).Define(kNormalRect, SQRECT());
    // The dialog's state is no parameter of the command: presets leave it out and the user never sees it.
    repository->Flag(kRepository, parameter_flag::kShownRepository | parameter_flag::kInPreset, false);
    return repository;
}

CString CSampleHost::ProgramFolder()
{
    constexpr int kLongestPath = 32767;
    CString path;
    // GetModuleFileName returns the length, which ReleaseBuffer takes as the string's new length.
    // The result has no trailing backslash: C:\Tools\Gallery.exe gives C:\Tools.
    path.ReleaseBuffer(static_cast<int>(::GetModuleFileName(nullptr, path.GetBuffer(kLongestPath), kLongestPath)));
    return path.Left(path.ReverseFind(L'\\'));
}

bool CSampleHost::HasLanguageLibrary()
{
    return CConnectLanguage::Instance().GetModuleResourceHandle(kControlsModule) != nullptr;
}
