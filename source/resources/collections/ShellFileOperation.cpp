#include "resources/collections/ShellFileOperation.h"

#include "frame/helpers/Paths.h"
#include "framework/File.h"
#include "framework/Wnd.h"

#include <shellapi.h>

#include <algorithm>
#include <string>

namespace
{
constexpr const wchar_t* kCharactersOutsideNames = L"\\/:*?\"<>|";
/// The longest name of a folder's entry.
constexpr int kLongestFileName = 255;
/// Characters below this one are control characters, which no name holds.
constexpr wchar_t kFirstNameCharacter = L' ';

/// The shell's form of a list: each name ended by a null, and the list by one more.
std::wstring DoubleNullList(std::span<const CString> names)
{
    std::wstring list;
    for (const CString& name : names)
    {
        list.append(name.GetString(), name.GetLength());
        list.push_back(L'\0');
    }
    list.push_back(L'\0');
    return list;
}
} // namespace

EShellResult RunShellFileOperation(EShellFileOperation operation, std::span<const CString> files, const CString& target,
                                   CWnd* parent, bool allowUndo)
{
    // Nothing to do is not the shell's to judge: Wine's fails it, and other systems need not.
    if (files.empty())
        return EShellResult::Failed;
    const std::wstring from = DoubleNullList(files);
    const CString targets[] = {target};
    const std::wstring to = DoubleNullList(targets);
    SHFILEOPSTRUCTW request = {};
    request.hwnd = parent ? parent->GetSafeHwnd() : nullptr;
    request.wFunc = static_cast<UINT>(operation);
    request.pFrom = from.c_str();
    request.pTo = operation == EShellFileOperation::Delete ? nullptr : to.c_str();
    request.fFlags = allowUndo ? FOF_ALLOWUNDO : 0;
    if (::SHFileOperationW(&request) != 0)
        return EShellResult::Failed;
    return request.fAnyOperationsAborted ? EShellResult::Aborted : EShellResult::Done;
}

bool IsPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name.GetLength() > kLongestFileName || name.FindOneOf(kCharactersOutsideNames) >= 0 ||
        IsDeviceName(name))
        return false;
    // A control character, a null among them, which would end the name early in the shell's list of names.
    if (std::ranges::any_of(name.View(), [](wchar_t c) { return c < kFirstNameCharacter; }))
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] != L'.' && name[i] != L' ')
            return true;
    return false;
}

bool FitsInPath(const CString& folder, const CString& fileName)
{
    return CombinePath(folder, fileName).GetLength() < MAX_PATH;
}
