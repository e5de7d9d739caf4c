#include "services/SingletonManager.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
struct SService
{
    GUID id;
    void* object;
    CSingletonManager::ReleaseFunction release;
};

std::recursive_mutex g_lock;
std::vector<SService> g_services;

auto Find(const GUID& id)
{
    return std::find_if(g_services.begin(), g_services.end(),
                        [&](const SService& service) { return service.id == id; });
}
} // namespace

void* CSingletonManager::GetInstanceVoid(const GUID* id, CreateFunction create, ReleaseFunction release)
{
    const std::lock_guard lock(g_lock);
    if (const auto found = Find(*id); found != g_services.end())
        return found->object;
    void* object = nullptr;
    if (create)
        create(&object);
    SetInstanceVoid(id, object, release);
    return object;
}

void CSingletonManager::SetInstanceVoid(const GUID* id, void* object, ReleaseFunction release)
{
    const std::lock_guard lock(g_lock);
    Remove(id);
    if (object)
        g_services.push_back({*id, object, release});
}

void CSingletonManager::Remove(const GUID* id)
{
    const std::lock_guard lock(g_lock);
    const auto found = Find(*id);
    if (found == g_services.end())
        return;
    const SService service = *found;
    g_services.erase(found);
    if (service.release)
        service.release(service.object);
}
