// Diagnostic lines for the debugger, and the switch that turns them on.
#pragma once

#include "frame/Api.h"
#include "framework/Scope.h"
#include "framework/String.h"

#include <optional>

/// The levels are the prefixes of their lines. Debug lines, and lines without a level, are never written.
inline constexpr const wchar_t* kTraceInfo = L"[VTLx64]\t[INFO]\t\t";
inline constexpr const wchar_t* kTraceError = L"[VTLx64]\t[ERROR]\t";
inline constexpr const wchar_t* kTraceDebug = L"[VTLx64]\t[DEBUG]\t";

/// Whether debug output is on. The first module of the user's logon to ask reads the registry and publishes the
/// answer in a named event, which the later ones read. It also publishes which modifier keys were held just then.
class CTraceSwitches
{
public:
    CTraceSwitches();

    bool IsOutputEnabled() const { return m_outputEnabled; }
    static void ReadRegistrySwitch(bool* flag);

private:
    void PublishModifierKeys();
    void ReadOrPublishSwitch();

    bool m_outputEnabled = false;
    CUniqueHandle m_modifierKeyEvent;
    CUniqueHandle m_checkPointEvent;
    CUniqueHandle m_enableEvent;
};

/// The switches of this process, read at the first call.
CTraceSwitches& GetTraceSwitches();

/// Writes a line: `RTRACE(kTraceInfo, L"CGauge::Load").Trace(L"%d marks\n", count)`. The texts are borrowed.
class RTRACE
{
public:
    RTRACE() = default;
    RTRACE(const wchar_t* level, const wchar_t* function, const wchar_t* file = nullptr, int line = 0)
        : m_function(function), m_file(file), m_level(level), m_line(line)
    {
    }
    virtual ~RTRACE() = default;

    /// Formats as CString::Format does, and only when the line is written. The format brings its own line break.
    template <class... Args>
    void Trace(const wchar_t* format, const Args&... args) const
    {
        if (GetTraceSwitches().IsOutputEnabled())
            Write(format, args...);
    }

    /// What comes before the message; nothing for a level that is never written.
    std::optional<CString> Heading() const;

private:
    /// Apart from Trace, so that a trace with the switch off is only the test of a flag.
    template <class... Args>
    [[gnu::noinline]] void Write(const wchar_t* format, const Args&... args) const
    {
        try
        {
            if (const std::optional<CString> heading = Heading())
                ::OutputDebugString(*heading + CString::Formatted(format, args...));
        }
        catch (const std::bad_alloc&)
        {
            // A trace must not add a failure to the one that it reports.
        }
    }

    const wchar_t* m_function = nullptr;
    const wchar_t* m_file = nullptr;
    const wchar_t* m_level = nullptr;
    int m_line = 0;
};

/// An error trace that names its source file and line, for exception handlers.
#define RTRACE_ERROR(function) RTRACE(kTraceError, function, L"" __FILE__, __LINE__)
