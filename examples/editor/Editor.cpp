// A small editor built on the installed package: Editor.exe [PICTURE]
#include "EditorWindow.h"
#include "Preferences.h"

#include "frame/FontOccManager.h"
#include "framework/WinApp.h"
#include "host/ParameterIds.h"
#include "services/Language.h"
#include "services/SingletonManager.h"

#include <objbase.h>

namespace
{
/// Where the program is, and so VelaControlsRC.DLL with it.
CString ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileName(nullptr, path, MAX_PATH);
    CString folder = path;
    return folder.Left(folder.ReverseFind(L'\\'));
}

/// The values of the preferences that the library reads, and the editor's own warning switch.
CComPtr<CPreferences> MakePreferences()
{
    CComPtr<CPreferences> preferences = CPreferences::Make(L"Preferences");
    preferences->Sub(preference::kWarnings).DefineSwitch(/*reset warning=*/1, true);
    preferences->Sub(preference::kTips).DefineSwitch(preference::kShowColourTips, true);
    return preferences;
}

/// COM for the picture files, and the library's language resources, for as long as the editor runs.
class CHostServices
{
public:
    CHostServices()
    {
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        CConnectLanguage::Instance().SetLanguage(L"EN", ProgramFolder());
        AfxEnableControlContainer(&m_dialogFonts);
        CSingletonManager::SetInstanceVoid(&kPreferenceRepositoryService,
                                           static_cast<IParameterRepository*>(m_preferences), /*release=*/nullptr);
    }
    CHostServices(const CHostServices&) = delete;
    CHostServices& operator=(const CHostServices&) = delete;
    ~CHostServices()
    {
        CSingletonManager::Remove(&kPreferenceRepositoryService);
        ::CoUninitialize();
    }

private:
    CFontOccManager m_dialogFonts; ///< shows "MS Shell Dlg 2" in the system's dialog font
    CComPtr<CPreferences> m_preferences = MakePreferences();
};
} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    CWinApp app(L"Editor");
    app.SetRegistryKey(L"Vela examples"); // the preferences are kept under this key of HKEY_CURRENT_USER
    const CHostServices services;

    auto* window = new CEditorWindow; // deletes itself with its window
    if (!window->Open(L"Editor"))
        return 1;
    app.m_pMainWnd = window;
    if (__argc > 1)
        window->Panel().Open(__wargv[1]);
    return app.Run();
}
