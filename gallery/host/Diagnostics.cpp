#include "gallery/host/Diagnostics.h"

#include <windows.h>

#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace
{
/// A row of the process's GDI handle table. GetGuiResources always answers 0 under Wine.
struct SGdiHandleEntry
{
    BYTE objectAndOwner[12];
    WORD unique;
    BYTE type; ///< 0 for a free row
    BYTE flags;
    BYTE userData[8];
};
constexpr size_t kGdiTableOffsetInPeb = 0xF8;
constexpr size_t kGdiTableRows = 65536;

void (*g_abort)(const char*) = nullptr;

/// The module and the address in its file, as addr2line takes them.
std::string DescribeAddress(void* address)
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "\\?";
    DWORD_PTR linkedAt = 0;
    if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             static_cast<const char*>(address), &module))
    {
        ::GetModuleFileNameA(module, path, MAX_PATH);
        const auto* start = reinterpret_cast<const BYTE*>(module);
        linkedAt = reinterpret_cast<const IMAGE_NT_HEADERS*>(start +
                                                             reinterpret_cast<const IMAGE_DOS_HEADER*>(start)->e_lfanew)
                       ->OptionalHeader.ImageBase;
    }
    char line[2 * MAX_PATH];
    std::snprintf(line, sizeof line, "\n    at %s 0x%llx", std::strrchr(path, '\\') + 1,
                  reinterpret_cast<DWORD_PTR>(address) - reinterpret_cast<DWORD_PTR>(module) + linkedAt);
    return line;
}

LONG CALLBACK OnFault(EXCEPTION_POINTERS* fault)
{
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    if ((code & ERROR_SEVERITY_ERROR) != ERROR_SEVERITY_ERROR && code != EXCEPTION_BREAKPOINT)
        return EXCEPTION_CONTINUE_SEARCH;

    char heading[80];
    std::snprintf(heading, sizeof heading, "%s (0x%08lX)",
                  code == EXCEPTION_ILLEGAL_INSTRUCTION ? "undefined behaviour" : "a crash", code);
    std::string description = heading + DescribeAddress(fault->ExceptionRecord->ExceptionAddress);
    void* callers[24];
    for (void* caller : std::span(callers, ::CaptureStackBackTrace(0, std::size(callers), callers, nullptr)))
        description += DescribeAddress(caller);
    g_abort(description.c_str());
    return EXCEPTION_CONTINUE_SEARCH;
}
} // namespace

int CountGdiObjects()
{
    constexpr BYTE kDeviceContext = 1;
    PROCESS_BASIC_INFORMATION process{};
    ::NtQueryInformationProcess(::GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr);
    const auto* peb = reinterpret_cast<const BYTE*>(process.PebBaseAddress);
    const std::span table(*reinterpret_cast<const SGdiHandleEntry* const*>(peb + kGdiTableOffsetInPeb), kGdiTableRows);
    int count = 0;
    for (size_t row = 0; row < table.size(); ++row)
    {
        const auto handle = reinterpret_cast<HGDIOBJ>(row | static_cast<size_t>(table[row].unique) << 16);
        count += table[row].type != 0 && (table[row].type != kDeviceContext || ::GetObjectType(handle) != OBJ_DC);
    }
    return count;
}

bool IsHeapSound()
{
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
    ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    return std::ranges::all_of(heaps, [](HANDLE heap) { return ::HeapValidate(heap, 0, nullptr); });
}

void AbortOnFaults(void (*abort)(const char* description))
{
    g_abort = abort;
    ::AddVectoredExceptionHandler(/*first=*/TRUE, OnFault);
}
