#include "controls/filenames/Filenames.h"

#include "controls/ControlsIds.h"
#include "framework/DataExchange.h"
#include "framework/DeviceContext.h"
#include "framework/WinApp.h"

#include <algorithm>
#include <cwctype>

namespace
{
constexpr const wchar_t* kInvalidCharacters = L"\\/:*?\"<>|";

bool HasInvalidCharacter(const CString& name)
{
    return name.FindOneOf(kInvalidCharacters) >= 0;
}

CString ListInvalidCharacters()
{
    CString list;
    for (const wchar_t character : std::wstring_view(kInvalidCharacters))
        list += CString(character) + L' ';
    return list;
}
} // namespace

bool CFilenameChecker::NameIsValid(const wchar_t* name, const wchar_t* path)
{
    if (std::ranges::all_of(CString(name).View(), [](wchar_t character) { return std::iswspace(character); }))
    {
        AfxMessageBox(IDS_FILENAME_BLANK, MB_ICONERROR);
        return false;
    }
    const bool invalid = HasInvalidCharacter(name);
    if (invalid)
    {
        CString message;
        message.Format(IDS_FILENAME_INVALID, ListInvalidCharacters());
        AfxMessageBox(message, MB_ICONERROR);
    }
    const bool tooLong = CString(path).GetLength() > MAX_PATH;
    if (tooLong)
        AfxMessageBox(IDS_FILENAME_PATH_TOO_LONG, MB_ICONERROR);
    return !invalid && !tooLong;
}

bool CheckNewFilename(const CString& name, bool showMessage)
{
    if (!name.IsEmpty() && !HasInvalidCharacter(name))
        return true;
    if (showMessage)
        AfxMessageBox(name.IsEmpty() ? IDS_NEW_FILENAME_EMPTY : IDS_NEW_FILENAME_INVALID, MB_ICONEXCLAMATION);
    return false;
}

bool GetNewFilename(CString& name, CWnd* parent, const wchar_t* prompt, const wchar_t* caption)
{
    CGetNewFilenameDlg dialog(parent, IDD_NEW_FILENAME);
    dialog.m_name = name;
    dialog.m_prompt = prompt;
    dialog.m_caption = caption;
    if (dialog.DoModal() != IDOK)
        return false;
    name = dialog.m_name;
    return true;
}

void CGetNewFilenameDlg::DoDataExchange(CDataExchange* exchange)
{
    if (!exchange->m_bSaveAndValidate)
        ShowCaptionAndPrompt();
    DDX_Text(exchange, IDC_NEW_FILENAME, m_name);
    DDV_MaxChars(exchange, m_name, MAX_PATH);
    if (exchange->m_bSaveAndValidate && !CheckNewFilename(m_name, /*showMessage=*/true))
        exchange->Fail();
}

void CGetNewFilenameDlg::ShowCaptionAndPrompt()
{
    if (m_caption)
        SetWindowText(m_caption);
    if (!m_prompt)
        return;
    const CClientDC dc(this);
    SendDlgItemMessage(IDC_NEW_FILENAME_PROMPT, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC));
    SetDlgItemText(IDC_NEW_FILENAME_PROMPT, m_prompt);
}
