#include "gallery/host/Diagnostics.h"

#include "framework/Scope.h"

#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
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
/// A handle is its row, with the row's count of reuses in the word above.
constexpr int kHandleUniqueShift = 16;

void (*g_abort)(const char*) = nullptr;

template <class T>
T* InModule(HMODULE module, DWORD_PTR offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

const IMAGE_OPTIONAL_HEADER& HeaderOf(HMODULE module)
{
    return InModule<IMAGE_NT_HEADERS>(module, InModule<IMAGE_DOS_HEADER>(module, 0)->e_lfanew)->OptionalHeader;
}

/// A line for each function on the stack: its module and the address in that file, as addr2line takes them.
std::string DescribeStack(CONTEXT context)
{
    constexpr int kDeepest = 32;
    std::string lines;
    for (int depth = 0; depth < kDeepest; ++depth)
    {
        DWORD64 base = 0;
        RUNTIME_FUNCTION* function = ::RtlLookupFunctionEntry(context.Rip, &base, nullptr);
        if (!function && depth > 0)
            break;
        if (!function)
        {
            // A leaf, or a call through a wild pointer: only its return address is on the stack.
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
            continue;
        }
        const auto module = reinterpret_cast<HMODULE>(base);
        char path[MAX_PATH] = "\\", line[2 * MAX_PATH];
        ::GetModuleFileNameA(module, path, MAX_PATH);
        std::snprintf(line, sizeof line, "\n    at %s 0x%llx", std::strrchr(path, '\\') + 1,
                      context.Rip - base + HeaderOf(module).ImageBase);
        lines += line;

        void* handlerData = nullptr;
        DWORD64 frame = 0;
        ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &frame, nullptr);
    }
    return lines;
}

LONG CALLBACK OnFault(EXCEPTION_POINTERS* fault)
{
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    if ((code & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR || code == EXCEPTION_BREAKPOINT)
    {
        char heading[80];
        std::snprintf(heading, sizeof heading, "%s (0x%08lX)",
                      code == EXCEPTION_ILLEGAL_INSTRUCTION ? "undefined behaviour" : "a crash", code);
        g_abort((heading + DescribeStack(*fault->ContextRecord)).c_str());
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

/// Wine checks a block's tail only when asked, and afterwards the evidence is gone.
void CheckAndFree(void* block)
{
    static const auto heap = reinterpret_cast<HANDLE>(::_get_heap_handle());
    if (block && !::HeapValidate(heap, 0, block))
    {
        CONTEXT here;
        ::RtlCaptureContext(&here);
        g_abort(("a heap block was overrun or deleted twice" + DescribeStack(here)).c_str());
    }
    std::free(block);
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
        const auto handle =
            reinterpret_cast<HGDIOBJ>(row | static_cast<size_t>(table[row].unique) << kHandleUniqueShift);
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

void RedirectImport(const wchar_t* module, const char* function, const void* replacement)
{
    const HMODULE importer = ::GetModuleHandle(module);
    if (!importer)
        return;
    const DWORD imports = HeaderOf(importer).DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = InModule<IMAGE_IMPORT_DESCRIPTOR>(importer, imports); library->Name; ++library)
    {
        auto* slot = InModule<const void*>(importer, library->FirstThunk);
        for (auto* name = InModule<DWORD_PTR>(importer, library->OriginalFirstThunk); *name; ++name, ++slot)
        {
            if (IMAGE_SNAP_BY_ORDINAL(*name) ||
                std::strcmp(InModule<char>(importer, *name + offsetof(IMAGE_IMPORT_BY_NAME, Name)), function) != 0)
                continue;
            DWORD protection = 0;
            ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
            *slot = replacement;
            ::VirtualProtect(slot, sizeof *slot, protection, &protection);
        }
    }
}

std::string StopAndDescribeThread(unsigned long id)
{
    const CUniqueHandle thread(::OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, id));
    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    ::SuspendThread(thread.get());
    return ::GetThreadContext(thread.get(), &context) ? DescribeStack(context) : "";
}

void AbortOnFaults(void (*abort)(const char* description))
{
    g_abort = abort;
    ::AddVectoredExceptionHandler(/*first=*/TRUE, OnFault);
    RedirectImport(L"libstdc++-6.dll", "free", reinterpret_cast<const void*>(CheckAndFree));
}

CUniqueHook DropPointerEchoes()
{
    const HOOKPROC filter = [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (code == HC_ACTION && !(reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->flags & LLMHF_INJECTED))
            return TRUE;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    };
    return CUniqueHook(::SetWindowsHookEx(WH_MOUSE_LL, filter, ::GetModuleHandle(nullptr), 0));
}
