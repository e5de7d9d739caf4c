#include "uia/Uia.h"

#include "uia/Provider.h"

namespace
{
int g_linkedProviders = 0;
} // namespace

BOOL UiaIsEnabled()
{
    return g_linkedProviders > 0 || UiaSystem().clientsAreListening();
}

bool CUiaLink::Serves(HWND window) const
{
    return m_provider && m_provider->Window() == window;
}

void CUiaLink::Reset(CUiaProvider* provider)
{
    if (provider)
    {
        provider->AddRef();
        ++g_linkedProviders;
    }
    if (CUiaProvider* previous = std::exchange(m_provider, provider))
    {
        --g_linkedProviders;
        previous->Disconnect();
        previous->Release();
    }
}
