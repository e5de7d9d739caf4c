#include "gallery/PictureFiles.h"

#include <commdlg.h>

namespace
{
constexpr wchar_t kFilter[] = L"Pictures\0*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff\0All files\0*.*\0";
constexpr DWORD kAnswerLength = 256 * 1024;
} // namespace

std::vector<CString> AskForPictureFiles(const CWnd& owner, EFileCount count)
{
    const bool several = count == EFileCount::Several;
    std::vector<wchar_t> answer(kAnswerLength);
    OPENFILENAME request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = ::GetAncestor(owner.m_hWnd, GA_ROOT);
    request.lpstrTitle = several ? L"Open pictures" : L"Open a picture";
    request.lpstrFilter = kFilter;
    request.lpstrFile = answer.data();
    request.nMaxFile = kAnswerLength;
    request.Flags =
        OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (several ? OFN_ALLOWMULTISELECT : 0);
    if (!::GetOpenFileName(&request))
        return {};

    // One file comes as its path; more come as their folder and then their names, each ending in a null.
    CString folder = answer.data();
    if (request.nFileOffset < folder.GetLength())
        return {folder};
    folder.TrimRight(L"\\");
    std::vector<CString> paths;
    for (const wchar_t* name = &answer[request.nFileOffset]; *name; name += std::wcslen(name) + 1)
        paths.push_back(folder + L'\\' + name);
    return paths;
}
