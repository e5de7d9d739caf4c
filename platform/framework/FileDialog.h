#pragma once

#include "framework/Wnd.h"

#include <commdlg.h>

#include <vector>

/// The system's dialog that chooses one file to open or to save. Its structure may be changed before DoModal, to
/// give the initial folder for one.
class VELA_PLATFORM_API CFileDialog
{
public:
    /// The filter's parts are separated by '|' and it ends with "||", as "Logs (*.log)|*.log||".
    CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension = nullptr, const wchar_t* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* filter = nullptr,
                CWnd* parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;
    virtual ~CFileDialog() = default;

    /// IDOK with a file chosen, IDCANCEL otherwise.
    virtual INT_PTR DoModal();
    CString GetPathName() const { return m_file.data(); }
    /// The help topic of the Help button that OFN_SHOWHELP adds.
    void SetHelpID(UINT id) { m_nIDHelp = id; }

    OPENFILENAMEW m_ofn{};

private:
    static UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    bool m_open;
    UINT m_nIDHelp = 0;
    CString m_defaultExtension;
    std::vector<wchar_t> m_filter;
    std::vector<wchar_t> m_file;
};
