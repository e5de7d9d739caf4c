#include "controls/statics/LinkCommand.h"

#include "framework/Scope.h"

#include <shellapi.h>

#include <algorithm>

namespace
{
constexpr wchar_t kQuote = L'"';
constexpr wchar_t kBackslash = L'\\';

/// Programs read a backslash as an escape only when it, or a run of them, stands before a quote.
CString QuotedArgument(const CString& text)
{
    CString quoted(kQuote);
    int backslashes = 0;
    for (const wchar_t character : text.View())
    {
        if (character == kQuote)
            quoted += CString(kBackslash, backslashes + 1);
        quoted += character;
        backslashes = character == kBackslash ? backslashes + 1 : 0;
    }
    return quoted + CString(kBackslash, backslashes) + kQuote;
}

CString BeforePlaceholder(const CString& command)
{
    int placeholder = command.Find(L"\"%1\"");
    if (placeholder < 0)
        placeholder = command.Find(L"%1");
    return placeholder < 0 ? command : command.Left(placeholder);
}

INT_PTR AsLaunchError(DWORD error)
{
    switch (error)
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_ACCESS_DENIED:
    case ERROR_NOT_ENOUGH_MEMORY:
        return error;
    case ERROR_BAD_EXE_FORMAT:
        return ERROR_BAD_FORMAT;
    case ERROR_SHARING_VIOLATION:
        return SE_ERR_SHARE;
    default:
        return SE_ERR_NOASSOC;
    }
}
} // namespace

std::optional<CString> MakeLinkCommand(const CString& openCommand, const CString& url)
{
    CString program = BeforePlaceholder(openCommand);
    // Without a program the URL would be started as one; an URL that begins like an option would be taken as one.
    if (CString(program).Trim().IsEmpty() || url.FindOneOf(L"-/") == 0)
        return std::nullopt;
    // A placeholder inside a quoted argument leaves a quote open, which would turn the URL's quoting inside out.
    if (std::ranges::count(program.View(), kQuote) % 2 != 0)
        program += kQuote;
    return program + L' ' + QuotedArgument(url);
}

HINSTANCE RunLinkCommand(CString commandLine, int showCommand)
{
    STARTUPINFO startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION started{};
    if (!::CreateProcess(nullptr, commandLine.GetBuffer(commandLine.GetLength()), nullptr, nullptr,
                         /*bInheritHandles=*/FALSE, 0, nullptr, nullptr, &startup, &started))
        return reinterpret_cast<HINSTANCE>(AsLaunchError(::GetLastError()));
    const CUniqueHandle process(started.hProcess);
    const CUniqueHandle thread(started.hThread);
    return reinterpret_cast<HINSTANCE>(INT_PTR{HINSTANCE_ERROR + 1});
}
