// The folder browser of the small library VelaBrowserUtil, which a host loads beside the controls when it offers one.
#pragma once

#include <windows.h>

/// The module that holds the folder browser, as GetModuleHandleW looks for it.
constexpr const wchar_t* kBrowserUtilModule = L"VelaBrowserUtil";
/// The export that makes a folder browser: it takes nothing and returns a new VBrowseForFolderDlg, or null.
constexpr const char* kMakeBrowseForFolderDlgExport = "MakeBrwsForFolderDlg";

/// Lets the user choose a folder with the system's folder browser. It starts at the folder chosen last under its
/// history keys, or at the first favourite when there is none, and remembers each chosen folder, most recent first.
/// The object ends with Destroy, never with delete: it belongs to the library that made it.
class VBrowseForFolderDlg
{
public:
    /// The keys under which the favourite folders are kept: a section and a name within it.
    virtual void SetFavoritesHistory(const wchar_t* section, const wchar_t* key) = 0;
    /// The keys under which the chosen folders are kept, and how many of them.
    virtual void SetFolderHistory(const wchar_t* section, const wchar_t* key, int maxCount) = 0;
    /// Runs the browser modally, owned by the thread's active window. IDOK when the user chose a folder, else
    /// IDCANCEL.
    virtual INT_PTR DoModal() = 0;
    /// The chosen folder for index 0 after IDOK; an empty text otherwise. Valid until the next DoModal or Destroy.
    virtual const wchar_t* GetSelectedFolder(int index) const = 0;
    virtual void Destroy() = 0;

protected:
    ~VBrowseForFolderDlg() = default;
};

using FMakeBrowseForFolderDlg = VBrowseForFolderDlg* (*)();

/// The export of the folder browser library when a host has loaded it; null when it is not loaded or lacks it. The
/// library is never loaded here.
inline FMakeBrowseForFolderDlg FindMakeBrowseForFolderDlg()
{
    const HMODULE module = ::GetModuleHandleW(kBrowserUtilModule);
    const FARPROC address = module ? ::GetProcAddress(module, kMakeBrowseForFolderDlgExport) : nullptr;
    return reinterpret_cast<FMakeBrowseForFolderDlg>(reinterpret_cast<void*>(address));
}
