#include "gallery/LinkScheme.h"

#include "framework/RegKey.h"
#include "gallery/Page.h"

#include <shlwapi.h>

BEGIN_MESSAGE_MAP(CLinkScheme, CWnd)
    ON_MESSAGE(WM_COPYDATA, &CLinkScheme::OnCopyData)
END_MESSAGE_MAP()

namespace
{
constexpr const wchar_t* kScheme = L"vela-gallery";
constexpr const wchar_t* kUserSchemeKey = L"Software\\Classes\\vela-gallery";
constexpr const wchar_t* kCommandKey = L"\\shell\\open\\command";
constexpr const wchar_t* kListenerTitle = L"VelaGallery links";

void RegisterScheme(HKEY root, const CString& key)
{
    wchar_t program[MAX_PATH] = L"";
    ::GetModuleFileName(nullptr, program, MAX_PATH);
    CRegKey::Create(root, key).WriteString(L"URL Protocol", L"");
    CRegKey::Create(root, key + kCommandKey)
        .WriteString(nullptr, CString::Formatted(L"\"%s\" --link \"%%1\"", +program));
}
} // namespace

CLinkScheme::CLinkScheme()
{
    CreateEx(0, nullptr, kListenerTitle, WS_POPUP, CRect(), nullptr, 0);
    // Windows shows the user's classes under the root as well; Wine does not.
    RegisterScheme(HKEY_CURRENT_USER, kUserSchemeKey);
    RegisterScheme(HKEY_CLASSES_ROOT, kScheme);
}

CLinkScheme::~CLinkScheme()
{
    ::SHDeleteKey(HKEY_CLASSES_ROOT, kScheme);
    ::SHDeleteKey(HKEY_CURRENT_USER, kUserSchemeKey);
}

bool CLinkScheme::Forward(const CString& link)
{
    constexpr UINT kPatienceMs = 5000;
    const HWND listener = ::FindWindow(nullptr, kListenerTitle);
    COPYDATASTRUCT data{0, static_cast<DWORD>(link.GetLength() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(link.GetString())};
    return listener && ::SendMessageTimeout(listener, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL,
                                            kPatienceMs, nullptr);
}

LRESULT CLinkScheme::OnCopyData(WPARAM, LPARAM data)
{
    const auto& link = *reinterpret_cast<const COPYDATASTRUCT*>(data);
    Log(L"The shell opened " + CString(static_cast<const wchar_t*>(link.lpData), link.cbData / sizeof(wchar_t)));
    return TRUE;
}
