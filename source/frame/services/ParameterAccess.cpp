/*
 * Opens the preference repository and steps down into nested ones; a null repository, or one
 * without IRepositoryAccess, gives an empty accessor that further calls accept.
 */
#include "frame/services/ParameterAccess.h"

#include "frame/services/HostServices.h"

CParameterAccess CParameterAccess::Preferences(int id)
{
    CComPtr<IParameterRepository> preferences;
    AcquirePreferenceRepository(preferences);
    return CParameterAccess(preferences).SubRepository(id);
}

CParameterAccess CParameterAccess::SubRepository(int id) const
{
    CComPtr<IParameterRepository> found;
    if (const CComQIPtr<IRepositoryAccess> access(m_repository); access)
        access->GetSubRepository(id, &found);
    return CParameterAccess(found);
}
