/*
 * Fills the system's file dialog structure, runs the dialog and passes its Help button on to the
 * application. The structure points into buffers that the object owns, and the system writes the
 * chosen path into m_file, where GetPathName reads it. The object's own address travels in
 * lCustData, so that the static Hook can find it.
 */
#include "framework/FileDialog.h"

#include "framework/WinApp.h"

#include <algorithm>

namespace
{
/// Room for a long path.
constexpr size_t kPathRoom = 32768;
} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, CWnd* parent)
    : m_open(openFileDialog != FALSE), m_defaultExtension(defaultExtension ? defaultExtension : L""),
      m_file(kPathRoom, L'\0')
{
    // One place less than the room is used, so a longer name is cut and the closing null stays.
    if (fileName)
        std::copy_n(fileName, std::min(std::wcslen(fileName), kPathRoom - 1), m_file.begin());
    if (filter)
    {
        // The system's form: parts ended by nulls, and the whole by another.
        m_filter.assign(filter, filter + std::wcslen(filter));
        std::ranges::replace(m_filter, L'|', L'\0');
        m_filter.insert(m_filter.end(), 2, L'\0');
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    m_ofn.lpfnHook = Hook;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
}

INT_PTR CFileDialog::DoModal()
{
    // The last active pop-up is preferred to the main window, so that a dialog already open is the
    // one disabled meanwhile.
    if (!m_ofn.hwndOwner && AfxGetMainWnd())
        m_ofn.hwndOwner = ::GetLastActivePopup(AfxGetMainWnd()->GetSafeHwnd());
    const BOOL chosen = m_open ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::Hook(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
    // Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, find a null `self` below.
    if (message == WM_INITDIALOG)
        ::SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<const OPENFILENAMEW*>(lParam)->lCustData);
    const auto* self = reinterpret_cast<const CFileDialog*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    CWinApp* app = AfxGetApp();
    if (message == WM_NOTIFY && self && app && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_HELP &&
        self->m_nIDHelp)
        app->WinHelp(self->m_nIDHelp, HELP_CONTEXT);
    return 0;
}
