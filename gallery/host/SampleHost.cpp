#include "gallery/host/SampleHost.h"

#include "frame/FontOccManager.h"
#include "framework/Module.h"
#include "services/Language.h"

#include <objbase.h>

CSampleHost::CSampleHost()
{
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CConnectLanguage& connector = CConnectLanguage::Instance();
    connector.SetModuleResourceHandle(kHostModule, AfxGetInstanceHandle());
    connector.SetLanguage(L"EN", ProgramFolder());

    static CFontOccManager dialogFonts;
    AfxEnableControlContainer(&dialogFonts);
}

CSampleHost::~CSampleHost()
{
    ::CoUninitialize();
}

CString CSampleHost::ProgramFolder()
{
    constexpr int kLongestPath = 32767;
    CString path;
    path.ReleaseBuffer(static_cast<int>(::GetModuleFileName(nullptr, path.GetBuffer(kLongestPath), kLongestPath)));
    return path.Left(path.ReverseFind(L'\\'));
}

bool CSampleHost::HasLanguageLibrary()
{
    return CConnectLanguage::Instance().GetModuleResourceHandle(kControlsModule) != nullptr;
}
