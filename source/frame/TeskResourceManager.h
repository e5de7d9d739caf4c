#pragma once

#include "framework/String.h"
#include "services/Language.h"

/// While it lives, resources are looked for first in one module's language library. Put one around every load:
///
///     const CTeskResourceManager resources(kControlsModule);
class [[nodiscard]] CTeskResourceManager
{
public:
    /// A module that has no language resources leaves the resource handle as it is.
    explicit CTeskResourceManager(const CString& module);
    explicit CTeskResourceManager(HINSTANCE resources);
    CTeskResourceManager(const CTeskResourceManager&) = delete;
    CTeskResourceManager& operator=(const CTeskResourceManager&) = delete;
    virtual ~CTeskResourceManager();

    /// The named module's language resources; null when it has none, and for a scope made from a handle.
    HINSTANCE GetModuleResourceHandle() const { return m_moduleResources; }

private:
    HINSTANCE m_saved;
    HINSTANCE m_moduleResources = nullptr;
};

/// A string of this library's language resources; empty when it is missing.
CString LoadControlsString(UINT id);
