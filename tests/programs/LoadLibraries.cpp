// Has the library load one of the libraries that it loads at run time, in the current folder that it was started in:
//   LoadLibraries language|theme|automation|hook|browser|bare
// "bare" loads the planted library by its bare name, as nothing in the library may, to show that a plant works.
// Exits with 0 when the library was asked, 1 for an unknown name.
#include "browser/BrowseForFolderDlg.h"
#include "colour/materials/MaterialWnd.h"
#include "gallery/host/SampleMaterialServices.h"
#include "numedit/field/QNumEdit.h"
#include "services/Language.h"
#include "uia/System.h"

#include "framework/ComPtr.h"
#include "framework/Scope.h"

#include <shellapi.h>

namespace
{
/// The name that the plant has for "bare": none beside the program, which is searched before the current folder.
constexpr const wchar_t* kPlantedName = L"Planted.dll";

/// A field that switches the theme's drawing on, which loads the theme library.
class CThemedField : public CQNumEdit
{
public:
    static void SwitchThemeOn() { m_bWinXPTheme = 1; }
};

/// The material window's eyedropper, which runs on a mouse move with Ctrl held, loads the hook library.
void StartEyedropper()
{
    CWnd owner;
    owner.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0);
    const CComPtr<CSampleMaterialServices> services = new CSampleMaterialServices;
    CMaterialWnd material;
    material.CreateDynamically(1, CRect(10, 10, 60, 60), &owner, services, /*solidColourMode=*/true,
                               EColorMode::Default, nullptr, /*whiteFrame=*/false);
    material.EnableUserInteraction(true);
    material.SendMessage(WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(20, 20));
    material.DestroyWindow();
    owner.DestroyWindow();
}
} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    int count = 0;
    const TUniqueHandle<wchar_t**, ::LocalFree> arguments(::CommandLineToArgvW(::GetCommandLine(), &count));
    const CString which = count == 2 ? arguments.get()[1] : L"";
    if (which == L"language")
        CConnectLanguage::Instance().SetLanguage(L"EN", L"languages", L"fallback");
    else if (which == L"theme")
    {
        CThemedField::SwitchThemeOn();
        const CQNumEdit field;
    }
    else if (which == L"automation")
        UiaSystem();
    else if (which == L"hook")
        StartEyedropper();
    else if (which == L"browser")
        FindMakeBrowseForFolderDlg();
    else if (which == L"bare")
        ::FreeLibrary(::LoadLibraryW(kPlantedName));
    else
        return 1;
    return 0;
}
