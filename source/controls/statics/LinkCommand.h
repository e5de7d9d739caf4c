// Opening a link with the program that is registered for web pages.
#pragma once

#include "framework/String.h"

#include <optional>

/// The command line that gives a URL, as one argument, to the program of a registered "open" command.
/// Nothing for a command that names no program, and for a URL that the program would take for a switch.
std::optional<CString> MakeLinkCommand(const CString& openCommand, const CString& url);

/// Starts a program. The result is as ShellExecute's: see IsLaunchSuccess.
HINSTANCE RunLinkCommand(CString commandLine, int showCommand);

/// Whether a result of ShellExecute means success. Otherwise it is an error code.
inline bool IsLaunchSuccess(HINSTANCE result)
{
    return reinterpret_cast<INT_PTR>(result) > HINSTANCE_ERROR;
}
