#include "framework/Module.h"

#include <atomic>
#include <memory>
#include <mutex>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace
{
struct SModuleState
{
    std::atomic<HINSTANCE> resourceHandle = AfxGetInstanceHandle();
    std::mutex linksLock;
    std::vector<std::unique_ptr<CDynLinkLibrary>> links; // newest first
};

SModuleState& State()
{
    static SModuleState state;
    return state;
}
} // namespace

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resources) : m_hModule(module), m_hResource(resources)
{
    const std::lock_guard lock(State().linksLock);
    State().links.emplace(State().links.begin(), this);
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (!module)
        return FALSE;
    if (!state.bInitialized)
        state = {.bInitialized = TRUE, .hModule = module, .hResource = module};
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all)
{
    if (!state.bInitialized)
        return;
    const std::lock_guard lock(State().linksLock);
    std::erase_if(State().links, [&](const auto& link) { return all || link->m_hModule == state.hModule; });
    state.bInitialized = FALSE;
}

HINSTANCE AfxGetInstanceHandle()
{
    return ::GetModuleHandle(nullptr);
}

HINSTANCE AfxGetPlatformHandle()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HINSTANCE AfxGetResourceHandle()
{
    return State().resourceHandle;
}

void AfxSetResourceHandle(HINSTANCE module)
{
    State().resourceHandle = module;
}

std::vector<HINSTANCE> AfxGetResourceChain()
{
    std::vector<HINSTANCE> chain{AfxGetResourceHandle()};
    const std::lock_guard lock(State().linksLock);
    for (const auto& link : State().links)
        chain.push_back(link->m_hResource);
    chain.push_back(AfxGetInstanceHandle());
    return chain;
}

HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type)
{
    for (HINSTANCE module : AfxGetResourceChain())
    {
        if (::FindResource(module, name, type))
            return module;
    }
    return AfxGetResourceHandle();
}

std::span<const std::byte> AfxLoadResource(const wchar_t* name, const wchar_t* type, HINSTANCE module)
{
    if (!module)
        module = AfxFindResourceHandle(name, type);
    const HRSRC found = ::FindResource(module, name, type);
    const void* bytes = found ? ::LockResource(::LoadResource(module, found)) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const std::byte*>(bytes), ::SizeofResource(module, found)};
}
