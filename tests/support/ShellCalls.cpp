/*
 * Points the library's import of one shell function at a recorder while an object lives, then back
 * at the real one. The recorder is a plain callback, so it finds the object through a global,
 * which allows one object at a time.
 */
#include "tests/support/ShellCalls.h"

#include "gallery/host/Diagnostics.h"

#include <cwchar>

namespace
{
constexpr const wchar_t* kLibrary = L"VelaControls.dll";
constexpr const char* kFunction = "SHFileOperationW";
CShellCalls* g_current = nullptr;

decltype(&::SHFileOperationW) Real()
{
    return reinterpret_cast<decltype(&::SHFileOperationW)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"shell32.dll"), kFunction)));
}

/// The names of a list that the shell takes: each ended by a null, and the list by one more.
std::vector<CString> Names(const wchar_t* list)
{
    std::vector<CString> names;
    // L"a\0b\0" with its closing null gives "a" and "b"; a null list gives no names.
    for (; list && *list; list += std::wcslen(list) + 1)
        names.emplace_back(list);
    return names;
}
} // namespace

CShellCalls::CShellCalls(bool passOn) : m_passOn(passOn)
{
    // Set before the redirection, because Record uses it unchecked.
    g_current = this;
    RedirectImport(kLibrary, kFunction, reinterpret_cast<const void*>(Record));
}

CShellCalls::~CShellCalls()
{
    RedirectImport(kLibrary, kFunction, reinterpret_cast<const void*>(Real()));
    g_current = nullptr;
}

int WINAPI CShellCalls::Record(SHFILEOPSTRUCTW* request)
{
    g_current->calls.push_back({request->wFunc, Names(request->pFrom), Names(request->pTo)});
    if (g_current->m_passOn)
        return Real()(request);
    request->fAnyOperationsAborted = TRUE;
    return ERROR_CANCELLED;
}
