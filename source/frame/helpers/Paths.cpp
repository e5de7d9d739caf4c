#include "frame/helpers/Paths.h"

#include <cwchar>

namespace
{
constexpr wchar_t kSeparator = L'\\';
/// The length of "C:".
constexpr int kDriveLength = 2;

bool NeedsBackslash(const wchar_t* path)
{
    return *path && !HasTrailingBackslash(path);
}
} // namespace

int FindLastCharIndex(const wchar_t* text, char character)
{
    const size_t index = std::wstring_view(text).rfind(static_cast<unsigned char>(character));
    return index == std::wstring_view::npos ? -1 : static_cast<int>(index);
}

int FindLastBackslash(const wchar_t* path)
{
    return FindLastCharIndex(path, '\\');
}

int FindExtensionStart(const wchar_t* path)
{
    const int dot = FindLastCharIndex(path, '.');
    return dot < 0 ? -1 : dot + 1;
}

int FindFileNameStart(const wchar_t* path)
{
    return HasTrailingBackslash(path) ? -1 : FindLastBackslash(path) + 1;
}

BOOL HasTrailingBackslash(const wchar_t* path)
{
    return std::wstring_view(path).ends_with(kSeparator);
}

BOOL AddTrailingBackslash(wchar_t* path)
{
    if (!NeedsBackslash(path))
        return FALSE;
    wchar_t* end = path + std::wcslen(path);
    end[0] = kSeparator;
    end[1] = L'\0';
    return TRUE;
}

BOOL RemoveTrailingBackslash(wchar_t* path)
{
    if (!HasTrailingBackslash(path))
        return FALSE;
    path[std::wcslen(path) - 1] = L'\0';
    return TRUE;
}

void AddBackslash(CString& path)
{
    if (NeedsBackslash(path))
        path += kSeparator;
}

void RemoveBackslash(CString& path)
{
    if (HasTrailingBackslash(path))
        path = path.Left(path.GetLength() - 1);
}

CString CombinePath(const wchar_t* folder, const wchar_t* name)
{
    CString path = folder;
    AddBackslash(path);
    return path + name;
}

CString GetExtensionPart(const wchar_t* path)
{
    const wchar_t* name = path + FindLastBackslash(path) + 1;
    const int start = FindExtensionStart(name);
    return start < 0 ? L"" : name + start;
}

CString GetParentFolder(const CString& path)
{
    CString child = path;
    RemoveBackslash(child);
    const int separator = FindLastBackslash(child);
    return separator < kDriveLength ? CString() : child.Left(separator + 1);
}

CString GetFolderPart(const CString& path)
{
    return HasTrailingBackslash(path) ? CString() : path.Left(FindLastBackslash(path) + 1);
}
