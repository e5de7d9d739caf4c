// What the editor's effect commands run in. Copy it into a host as it is.
#pragma once

#include "host/Context.h"
#include "host/ObjectFactory.h"
#include "services/Unknown.h"

/// The context, the editor's services and their factory in one object, with none of the optional services: no
/// document to proof on, no registry, file locations, translation or processing. The effect dialogs need the services
/// object and a factory, and give up their initialisation without either. The factory makes no objects: the editor
/// has no selection, so the dialogs have no marquee to draw.
class CEffectContext final : public TUnknownVelaImpl<ICommandExecutionContext>,
                             public IApplication,
                             public IApplicationServices,
                             public IObjectFactory
{
public:
    static CComPtr<CEffectContext> Make() { return new CEffectContext; }

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return TUnknownVelaImpl::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return TUnknownVelaImpl::Release(); }

    CErrorAutoThrow GetApplication(IApplication** application) override;
    CErrorAutoThrow GetServices(IApplicationServices** services) override;

    CErrorAutoThrow GetRegistry(IRegistry** registry) override { return None(registry); }
    CErrorAutoThrow GetFileLocationsManager(IFileLocationsManager** manager) override { return None(manager); }
    CErrorAutoThrow GetMaterialManager(IMaterialManager** manager) override { return None(manager); }

    CErrorAutoThrow GetTranslationService(ITranslationService** service) override { return None(service); }
    CErrorAutoThrow GetProcessingService(IProcessingService** service) override { return None(service); }
    CErrorAutoThrow GetFactories(IObjectFactory** factory) override;

    CErrorAutoThrow CreateObject(int, IUnknown** object) override { return None(object); }

private:
    CEffectContext() = default;

    template <class Service>
    static CErrorAutoThrow None(Service** service)
    {
        *service = nullptr;
        return kTeskSuccess;
    }

    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }
};
