#include "frame/TeskResourceManager.h"

#include "framework/Module.h"

namespace
{
HINSTANCE LockAndGetResourceHandle()
{
    CConnectLanguage::Instance().GetResLock();
    return AfxGetResourceHandle();
}
} // namespace

CTeskResourceManager::CTeskResourceManager(const CString& module)
    : m_saved(LockAndGetResourceHandle()),
      m_moduleResources(CConnectLanguage::Instance().GetModuleResourceHandle(module))
{
    if (m_moduleResources)
        AfxSetResourceHandle(m_moduleResources);
}

CTeskResourceManager::CTeskResourceManager(HINSTANCE resources) : m_saved(LockAndGetResourceHandle())
{
    AfxSetResourceHandle(resources);
}

CTeskResourceManager::~CTeskResourceManager()
{
    // Releasing the lock first is safe: scopes are made on the user-interface thread only, so no other scope can come
    // between.
    CConnectLanguage::Instance().FreeResLock();
    AfxSetResourceHandle(m_saved);
}

CString LoadControlsString(UINT id)
{
    const CTeskResourceManager resources(kControlsModule);
    return CString::FromResource(id);
}
