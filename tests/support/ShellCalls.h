// Keeps what the library hands the shell's file operation.
#pragma once

#include "framework/String.h"

#include <shellapi.h>

#include <vector>

/// While it lives, the library's calls of the shell's file operation are kept, and either passed on or refused as
/// if the user had cancelled.
class CShellCalls
{
public:
    struct SCall
    {
        UINT function;
        std::vector<CString> from;
        std::vector<CString> to;
    };

    explicit CShellCalls(bool passOn);
    CShellCalls(const CShellCalls&) = delete;
    CShellCalls& operator=(const CShellCalls&) = delete;
    ~CShellCalls();

    std::vector<SCall> calls;

private:
    static int WINAPI Record(SHFILEOPSTRUCTW* request);

    bool m_passOn;
};
