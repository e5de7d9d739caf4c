/*
 * Loads the folder browser library from the controls library's folder and frees it again.
 */
#include "gallery/host/SampleFolderBrowser.h"

#include "browser/BrowseForFolderDlg.h"

#include <utility>

namespace
{
constexpr const wchar_t* kControlsModule = L"VelaControls";
} // namespace

CString CSampleFolderBrowser::LibraryPath()
{
    wchar_t path[MAX_PATH] = L"";
    // If the controls library is not loaded, the handle is null and this gives the executable's
    // path.
    if (!::GetModuleFileNameW(::GetModuleHandleW(kControlsModule), path, MAX_PATH))
        return {};
    CString folder = path;
    return folder.Left(folder.ReverseFind(L'\\') + 1) + kBrowserUtilModule + L".dll";
}

bool CSampleFolderBrowser::Load()
{
    if (!m_module)
        m_module = ::LoadLibraryW(LibraryPath());
    return m_module != nullptr;
}

void CSampleFolderBrowser::Unload()
{
    if (m_module)
        ::FreeLibrary(std::exchange(m_module, nullptr));
}
