// WindowCheck.exe [--screenshot FILE] [--close] PROGRAM [ARGUMENT...]
// Starts the program and waits until it shows a window. --screenshot then saves a PNG of that window, and --close
// (which --screenshot implies) closes it as the user would, with WM_CLOSE, and waits for the program to end. Exits
// with the program's code, or with 1 when the program showed no window, could not be pictured or did not end.
#include "gallery/Screenshot.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
/// Generous, for a busy machine: each wait ends as soon as its condition holds.
constexpr DWORD kShowTimeoutMs = 120'000;
constexpr DWORD kCloseTimeoutMs = 60'000;
constexpr DWORD kPollMs = 20;
constexpr UINT kAnswerTimeoutMs = 10'000;

/// One argument quoted for CreateProcess, as the program's CommandLineToArgvW will read it back.
std::wstring Quote(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument)
    {
        if (c == L'\\')
        {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

struct SSearch
{
    DWORD process = 0;
    HWND found = nullptr;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<SSearch*>(parameter);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    RECT bounds{};
    if (owner != search.process || !::IsWindowVisible(window) || !::GetWindowRect(window, &bounds) ||
        ::IsRectEmpty(&bounds))
        return TRUE;
    search.found = window;
    return FALSE;
}

/// The program's first visible top-level window; null when it ended or showed none in time.
HWND WaitForWindow(const PROCESS_INFORMATION& program)
{
    const ULONGLONG start = ::GetTickCount64();
    while (::GetTickCount64() - start < kShowTimeoutMs)
    {
        SSearch search;
        search.process = program.dwProcessId;
        ::EnumWindows(&FindShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        if (::WaitForSingleObject(program.hProcess, kPollMs) == WAIT_OBJECT_0)
            return nullptr;
    }
    return nullptr;
}

/// Returns once the window's thread has handled what was queued before, painting included.
void WaitUntilPainted(HWND window)
{
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &answer);
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &answer);
}

int Fail(const wchar_t* what, const std::wstring& program)
{
    std::fwprintf(stderr, L"WindowCheck: %ls %ls\n", program.c_str(), what);
    return kExitFailure;
}
} // namespace

int wmain(int count, wchar_t** arguments)
{
    std::wstring screenshot;
    bool close = false;
    int first = 1;
    for (; first < count && std::wstring(arguments[first]).starts_with(L"--"); ++first)
    {
        const std::wstring option = arguments[first];
        if (option == L"--screenshot" && first + 1 < count)
            screenshot = arguments[++first];
        else if (option == L"--close")
            close = true;
        else
            break;
    }
    if (first >= count || std::wstring(arguments[first]).starts_with(L"--"))
    {
        std::fwprintf(stderr, L"usage: WindowCheck.exe [--screenshot FILE] [--close] PROGRAM [ARGUMENT...]\n");
        return kExitUsage;
    }
    close = close || !screenshot.empty();

    const std::wstring name = arguments[first];
    std::wstring line;
    for (int i = first; i < count; ++i)
        line += (i > first ? L" " : L"") + Quote(arguments[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION program{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program))
        return Fail(L"could not be started", name);
    ::CloseHandle(program.hThread);

    int status = 0;
    if (close)
    {
        const HWND window = WaitForWindow(program);
        if (!window)
            status = Fail(L"showed no window", name);
        else
        {
            WaitUntilPainted(window);
            RECT bounds{};
            ::GetWindowRect(window, &bounds);
            if (!screenshot.empty() && !SaveScreenshot(CRect(bounds), screenshot.c_str()))
                status = Fail(L"could not be pictured", name);
            ::PostMessageW(window, WM_CLOSE, 0, 0);
        }
        if (::WaitForSingleObject(program.hProcess, kCloseTimeoutMs) != WAIT_OBJECT_0)
        {
            ::TerminateProcess(program.hProcess, kExitFailure);
            status = Fail(L"did not end when its window was closed", name);
        }
    }
    else
        ::WaitForSingleObject(program.hProcess, INFINITE);

    DWORD code = kExitFailure;
    ::GetExitCodeProcess(program.hProcess, &code);
    ::CloseHandle(program.hProcess);
    return status ? status : static_cast<int>(code);
}
