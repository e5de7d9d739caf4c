// The module state: which modules are searched for resources.
#pragma once

#include "framework/Api.h"

#include <cstddef>
#include <span>
#include <vector>

/// What the framework knows of an extension library.
struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

/// A library's link in the resource chain. Make it with `new`: the chain owns it until AfxTermExtensionModule.
class VELA_PLATFORM_API CDynLinkLibrary final
{
public:
    CDynLinkLibrary(HINSTANCE module, HINSTANCE resources);
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL /*system*/ = FALSE)
        : CDynLinkLibrary(state.hModule, state.hResource)
    {
    }

    const HINSTANCE m_hModule;
    const HINSTANCE m_hResource;
};

VELA_PLATFORM_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
/// Takes the library's links, or with `all` every link, out of the chain.
VELA_PLATFORM_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

/// The program's own module.
VELA_PLATFORM_API HINSTANCE AfxGetInstanceHandle();
/// VelaPlatform.dll.
VELA_PLATFORM_API HINSTANCE AfxGetPlatformHandle();
/// The module that is searched first; the program until it is set.
VELA_PLATFORM_API HINSTANCE AfxGetResourceHandle();
VELA_PLATFORM_API void AfxSetResourceHandle(HINSTANCE module);

/// The modules in search order: the resource handle, the extension libraries from the newest on, the program.
VELA_PLATFORM_API std::vector<HINSTANCE> AfxGetResourceChain();
/// The first module of the chain that has the resource, else the resource handle.
VELA_PLATFORM_API HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type);
/// A resource's bytes, valid while its module is loaded; empty when it is missing. No module means the chain.
VELA_PLATFORM_API std::span<const std::byte> AfxLoadResource(const wchar_t* name, const wchar_t* type,
                                                             HINSTANCE module = nullptr);
