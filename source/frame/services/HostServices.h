// The services that the editor has registered for the whole process. A holder is left empty when there is none.
#pragma once

#include "host/Parameters.h"
#include "host/TaskbarProgress.h"

void AcquirePreferenceRepository(CComPtr<IParameterRepository>& holder);
void AcquireTaskbarProgress(CComPtr<ITaskbarProgress>& holder);

/// The release function for CSingletonManager of a service that is an IUnknown.
void ReleaseSingletonObject(void* object);
