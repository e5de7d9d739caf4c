/*
 * Runs the system's folder browser and keeps the chosen folders in the registry. DoModal gets a
 * folder to open at from StartFolder, passes it to OnBrowserEvent through the browser's lParam
 * and, after a choice, fills m_selected and lets Remember rewrite the history. The keys have to be
 * set before DoModal, because a list without both of them reads as empty and ignores writes.
 * Favourites are read here but never written.
 */
#include "browser/BrowseForFolderDlg.h"

#include <shlobj.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace
{
/// Where the histories are kept, under HKEY_CURRENT_USER; each section is a key below it.
constexpr const wchar_t* kHistoryRoot = L"Software\\VelaControls\\Folder Browser\\";
constexpr const wchar_t* kTitle = L"Choose a folder.";
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;

/// A list of folders kept as one REG_MULTI_SZ value.
class CFolderList
{
public:
    void SetKeys(const wchar_t* section, const wchar_t* key)
    {
        // A null becomes an empty text, which HasKeys then treats as not set.
        m_section = section ? section : L"";
        m_key = key ? key : L"";
    }
    bool HasKeys() const { return !m_section.empty() && !m_key.empty(); }

    std::vector<std::wstring> Read() const
    {
        std::vector<std::wstring> folders;
        if (!HasKeys())
            return folders;
        // The first call only asks for the size and the second fetches the text. If the value
        // grows in between, the second call fails and the list counts as empty.
        DWORD bytes = 0;
        const std::wstring path = kHistoryRoot + m_section;
        if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), m_key.c_str(), RRF_RT_REG_MULTI_SZ, nullptr, nullptr,
                           &bytes) != ERROR_SUCCESS)
            return folders;
        std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
        if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), m_key.c_str(), RRF_RT_REG_MULTI_SZ, nullptr, text.data(),
                           &bytes) != ERROR_SUCCESS)
            return folders;
        // An empty string marks the end, as in any REG_MULTI_SZ value.
        for (const wchar_t* folder = text.c_str(); *folder; folder += wcslen(folder) + 1)
            folders.emplace_back(folder);
        return folders;
    }

    void Write(const std::vector<std::wstring>& folders) const
    {
        if (!HasKeys())
            return;
        // Each folder is followed by a zero and the list by one more: "Ab" and "Cd" take 3 + 3 + 1
        // = 7 characters, or 14 bytes. The size has to count these zeros, as they are part of the
        // value.
        std::wstring text;
        for (const std::wstring& folder : folders)
            text += folder + L'\0';
        text += L'\0';
        const std::wstring path = kHistoryRoot + m_section;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), m_key.c_str(), REG_MULTI_SZ, text.c_str(),
                          static_cast<DWORD>(text.size() * sizeof(wchar_t)));
    }

private:
    std::wstring m_section;
    std::wstring m_key;
};

bool SameFolder(const std::wstring& left, const std::wstring& right)
{
    // Compares the texts without regard to case or locale; two spellings of one folder, such as
    // with and without a closing backslash, count as different.
    return ::CompareStringOrdinal(left.c_str(), -1, right.c_str(), -1, TRUE) == CSTR_EQUAL;
}

class CBrowseForFolderDlg final : public VBrowseForFolderDlg
{
public:
    void SetFavoritesHistory(const wchar_t* section, const wchar_t* key) override
    {
        m_favourites.SetKeys(section, key);
    }
    void SetFolderHistory(const wchar_t* section, const wchar_t* key, int maxCount) override
    {
        m_history.SetKeys(section, key);
        // At least one folder is kept, even when zero or a negative count is asked for.
        m_maxHistory = std::max(1, maxCount);
    }
    INT_PTR DoModal() override;
    const wchar_t* GetSelectedFolder(int index) const override { return index == 0 ? m_selected.c_str() : L""; }
    void Destroy() override { delete this; }

private:
    std::wstring StartFolder() const;
    void Remember(const std::wstring& folder) const;
    static int CALLBACK OnBrowserEvent(HWND browser, UINT event, LPARAM, LPARAM start);

    CFolderList m_favourites;
    CFolderList m_history;
    int m_maxHistory = 1;
    std::wstring m_selected;
};

std::wstring CBrowseForFolderDlg::StartFolder() const
{
    for (const CFolderList* list : {&m_history, &m_favourites})
        if (const auto folders = list->Read(); !folders.empty())
            return folders.front();
    return {};
}

void CBrowseForFolderDlg::Remember(const std::wstring& folder) const
{
    // The old entry is removed before the folder goes in at the front, so a repeated choice moves
    // up instead of appearing twice. With a limit of 3 and A, B, C stored, choosing B gives B, A,
    // C, and choosing D gives D, A, B.
    auto folders = m_history.Read();
    std::erase_if(folders, [&](const std::wstring& known) { return SameFolder(known, folder); });
    folders.insert(folders.begin(), folder);
    if (static_cast<int>(folders.size()) > m_maxHistory)
        folders.resize(m_maxHistory);
    m_history.Write(folders);
}

int CALLBACK CBrowseForFolderDlg::OnBrowserEvent(HWND browser, UINT event, LPARAM, LPARAM start)
{
    // The selection can only be set once the browser's window exists. TRUE says that the value is
    // a path and not an item list.
    if (event == BFFM_INITIALIZED && start)
        ::SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, start);
    return 0;
}

INT_PTR CBrowseForFolderDlg::DoModal()
{
    m_selected.clear();
    // The new style of the browser needs COM on this thread; the host has usually set it up already.
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // Must live until the browser closes, since lParam points into its text.
    const std::wstring start = StartFolder();
    wchar_t shown[MAX_PATH] = L"";
    BROWSEINFOW info{};
    info.hwndOwner = ::GetActiveWindow();
    info.pszDisplayName = shown;
    info.lpszTitle = kTitle;
    info.ulFlags = kBrowseFlags;
    info.lpfn = &OnBrowserEvent;
    info.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
    INT_PTR result = IDCANCEL;
    if (PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&info))
    {
        wchar_t path[MAX_PATH] = L"";
        // An item without a file system path fails here, and the result stays IDCANCEL.
        if (::SHGetPathFromIDListW(chosen, path) && *path)
        {
            m_selected = path;
            Remember(m_selected);
            result = IDOK;
        }
        ::CoTaskMemFree(chosen);
    }
    // A successful CoInitializeEx must be balanced even if COM was already set up, when it returns
    // S_FALSE; a failed one must not be.
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return result;
}
} // namespace

extern "C" __declspec(dllexport) VBrowseForFolderDlg* MakeBrwsForFolderDlg()
{
    return new (std::nothrow) CBrowseForFolderDlg;
}
