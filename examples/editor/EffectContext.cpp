/*
 * One object plays the context, the application, its services and the factory, so each getter here
 * hands out the same object under another interface, and all of them share one reference count.
 */
#include "EffectContext.h"

HRESULT CEffectContext::QueryInterface(const GUID& id, void** out)
{
    return TUnknownVelaImpl::QueryInterface(id, out);
}

const _SInterfaceEntry* CEffectContext::GetInterfaceTable()
{
    static const _SInterfaceEntry table[] = {InterfaceEntry<CEffectContext, ICommandExecutionContext>(),
                                             InterfaceEntry<CEffectContext, IApplication>(),
                                             InterfaceEntry<CEffectContext, IApplicationServices>(),
                                             InterfaceEntry<CEffectContext, IObjectFactory>(),
                                             {}};
    return table;
}

CErrorAutoThrow CEffectContext::GetApplication(IApplication** application)
{
    *application = this;
    // The caller receives a reference of its own to release; without this its release would take
    // away somebody else's.
    AddRef();
    return kTeskSuccess;
}

CErrorAutoThrow CEffectContext::GetServices(IApplicationServices** services)
{
    *services = this;
    AddRef();
    return kTeskSuccess;
}

CErrorAutoThrow CEffectContext::GetFactories(IObjectFactory** factory)
{
    *factory = this;
    AddRef();
    return kTeskSuccess;
}
