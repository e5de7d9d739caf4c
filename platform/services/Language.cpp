/*
 * Keeps the current language, its two folders and each module's resource handle in one shared
 * object, with a lock around every access after construction. Modules register handles by name, or
 * leave a callback that waits for the next SetLanguage. That call stores the new values first,
 * then runs the waiting callbacks.
 */
#include "services/Language.h"

#include "framework/Module.h"

#include <utility>

namespace
{
CString FileTitle(const CString& path)
{
    // Without a backslash ReverseFind gives -1, so Mid starts at 0 and keeps the whole string.
    // Only the last extension goes: "C:\App\Tools.x.dll" gives "Tools.x".
    const CString name = path.Mid(path.ReverseFind(L'\\') + 1);
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}

bool IsStillLoaded(CConnectLanguage::LinkCallback callback)
{
    HMODULE module = nullptr;
    // Looks the module up by an address inside it, without adding a reference that would keep it
    // loaded.
    return ::GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               reinterpret_cast<const wchar_t*>(callback), &module);
}
} // namespace

CConnectLanguage::CConnectLanguage()
{
    m_resources[kSkinModule] = AfxGetPlatformHandle();
}

CConnectLanguage& CConnectLanguage::Instance()
{
    static CConnectLanguage connector;
    return connector;
}

void CConnectLanguage::SetLanguage(const CString& language, const CString& folder, const CString& alternateFolder)
{
    const std::lock_guard lock(m_lock);
    m_language = language;
    m_folder = CString(folder).TrimRight(L"\\");
    m_alternateFolder = CString(alternateFolder).TrimRight(L"\\");
    // Emptying the map makes each callback run for one language change only; a module must call
    // StoreCB again to hear of the next.
    for (const auto& [module, callback] : std::exchange(m_unlinked, {}))
    {
        if (IsStillLoaded(callback))
            callback(language);
    }
}

void CConnectLanguage::SetModuleResourceHandle(const CString& module, HINSTANCE resources)
{
    const std::lock_guard lock(m_lock);
    m_resources[module] = resources;
}

CString CConnectLanguage::GetLanguage() const
{
    const std::lock_guard lock(m_lock);
    return m_language;
}

CString CConnectLanguage::GetPath() const
{
    const std::lock_guard lock(m_lock);
    return m_folder;
}

CString CConnectLanguage::GetAltPath() const
{
    const std::lock_guard lock(m_lock);
    return m_alternateFolder;
}

void CConnectLanguage::StoreCB(LinkCallback callback, const CString& module)
{
    const std::lock_guard lock(m_lock);
    // A second callback under the same module name replaces the first.
    m_unlinked[module] = callback;
}

void CConnectLanguage::AddModuleInfo(const CString& modulePath, const CString&, const CString&, const CString&, int,
                                     HINSTANCE resources, const CString&, bool, const CString&)
{
    // Only the path and the handle are used, so lookups need the bare file title.
    SetModuleResourceHandle(FileTitle(modulePath), resources);
}

HINSTANCE CConnectLanguage::GetModuleResourceHandle(const CString& module) const
{
    const std::lock_guard lock(m_lock);
    const auto found = m_resources.find(module);
    return found == m_resources.end() ? nullptr : found->second;
}
