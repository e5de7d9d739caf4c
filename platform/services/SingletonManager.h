#pragma once

#include "framework/Api.h"

/// The process-wide services, by id. The host registers them; libraries look them up.
class VELA_PLATFORM_API CSingletonManager
{
public:
    using CreateFunction = void (*)(void** object);
    using ReleaseFunction = void (*)(void* object);

    /// The service, or null. A missing one is first made with `create`, when that is given, and kept until Remove
    /// hands it to `release`. The caller gets no reference of its own.
    static void* GetInstanceVoid(const GUID* id, CreateFunction create, ReleaseFunction release);
    /// Registers a service in place of any earlier one. Without `release` it stays the caller's.
    static void SetInstanceVoid(const GUID* id, void* object, ReleaseFunction release);
    static void Remove(const GUID* id);
};
