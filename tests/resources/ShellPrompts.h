// Answers the shell's confirmations while a test runs a file operation.
#pragma once

#include "framework/Scope.h"
#include "framework/String.h"

#include <vector>

/// While it lives, each of the system's owned dialogs that becomes active on this thread is answered with the button,
/// and its title kept.
class CShellPromptAnswer
{
public:
    explicit CShellPromptAnswer(int button = IDYES);
    CShellPromptAnswer(const CShellPromptAnswer&) = delete;
    CShellPromptAnswer& operator=(const CShellPromptAnswer&) = delete;
    ~CShellPromptAnswer();

    /// The titles of the dialogs answered, in order.
    std::vector<CString> prompts;

private:
    static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam);

    int m_button;
    CUniqueHook m_hook;
};
