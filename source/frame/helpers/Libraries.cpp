#include "frame/helpers/Libraries.h"

namespace
{
/// A drive and its root ("C:\") or a network share ("\\server\share"): nothing that depends on the current folder.
bool IsFullPath(const CString& path)
{
    constexpr int kDriveRootLength = 3;
    if (path.GetLength() >= 2 && path[0] == L'\\' && path[1] == L'\\')
        return true;
    return path.GetLength() >= kDriveRootLength && iswalpha(path[0]) && path[1] == L':' && path[2] == L'\\';
}
} // namespace

HMODULE LoadSystemLibrary(const wchar_t* name)
{
    return ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE LoadLibraryAt(const CString& path)
{
    if (!IsFullPath(path))
        return nullptr;
    return ::LoadLibraryExW(path, nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

CString GetThisLibraryFolder()
{
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<const wchar_t*>(&GetThisLibraryFolder), &self);
    constexpr DWORD kLongestPath = 2 * MAX_PATH;
    wchar_t path[kLongestPath] = {};
    const DWORD length = ::GetModuleFileNameW(self, path, kLongestPath);
    if (length == 0 || length >= kLongestPath)
        return {};
    const CString file(path, static_cast<int>(length));
    return file.Left(file.ReverseFind(L'\\') + 1);
}
