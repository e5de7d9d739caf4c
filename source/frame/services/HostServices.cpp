#include "frame/services/HostServices.h"

#include "host/ParameterIds.h"
#include "services/SingletonManager.h"

namespace
{
template <class Interface>
void Acquire(const GUID& service, CComPtr<Interface>& holder)
{
    holder = static_cast<Interface*>(
        CSingletonManager::GetInstanceVoid(&service, /*create=*/nullptr, ReleaseSingletonObject));
}
} // namespace

void AcquirePreferenceRepository(CComPtr<IParameterRepository>& holder)
{
    Acquire(kPreferenceRepositoryService, holder);
}

void AcquireTaskbarProgress(CComPtr<ITaskbarProgress>& holder)
{
    Acquire(__uuidof(ITaskbarProgress), holder);
}

void ReleaseSingletonObject(void* object)
{
    static_cast<IUnknown*>(object)->Release();
}
