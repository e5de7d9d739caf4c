#include "frame/FontOccManager.h"

namespace
{
constexpr const wchar_t* kLogicalFace = L"MS Shell Dlg 2";
constexpr const wchar_t* kSystemFace = L"Segoe UI";
constexpr DWORD kFirstWindowsWithSystemFace = 6;
} // namespace

CFontOccManager::CFontOccManager()
{
    InitEnv();
}

void CFontOccManager::InitEnv()
{
    if (!m_face.IsEmpty())
        return;
    OSVERSIONINFO version{};
    version.dwOSVersionInfoSize = sizeof version;
    m_keepFont = !::GetVersionEx(&version) || version.dwMajorVersion < kFirstWindowsWithSystemFace;
    m_face = m_keepFont ? kLogicalFace : kSystemFace;
}

const DLGTEMPLATE* CFontOccManager::PreCreateDialog(_AFX_OCC_DIALOG_INFO* info, const DLGTEMPLATE* original)
{
    if (m_keepFont || !info || info->m_pNewTemplate)
        return COccManager::PreCreateDialog(info, original);

    CDialogTemplate copy(original);
    CString face;
    WORD pointSize = 0;
    if (!copy.GetFont(face, pointSize) || face != kLogicalFace)
        return COccManager::PreCreateDialog(info, original);
    copy.SetFont(m_face, pointSize);
    return COccManager::PreCreateDialog(info, m_rewritten.insert_or_assign(info, std::move(copy)).first->second.Get());
}

void CFontOccManager::PostCreateDialog(_AFX_OCC_DIALOG_INFO* info)
{
    m_rewritten.erase(info);
    COccManager::PostCreateDialog(info);
}
