// The sample editor's execution context: its application with the file locations and the editor's events, and its
// services with a translation of content texts.
#pragma once

#include "gallery/host/HostObject.h"
#include "gallery/host/SampleEvents.h"
#include "host/ApplicationEvents.h"
#include "host/Context.h"
#include "host/Messaging.h"

#include <map>

/// One object for the context and all that it hands out. Each part can be switched off to play an editor that lacks
/// it; a missing part is handed out as null without a failure.
class CSampleContext final
    : public THostObject<ICommandExecutionContext, IApplication, IApplicationEvents, IApplicationServices,
                         ITranslationService, IFileLocationsManager, IFileLocation>
{
public:
    // ICommandExecutionContext
    CErrorAutoThrow GetApplication(IApplication** application) override;
    CErrorAutoThrow GetServices(IApplicationServices** services) override;
    // IApplication
    CErrorAutoThrow GetRegistry(IRegistry** registry) override;
    CErrorAutoThrow GetFileLocationsManager(IFileLocationsManager** manager) override;
    CErrorAutoThrow GetMaterialManager(IMaterialManager** manager) override;
    // IApplicationEvents
    CErrorAutoThrow GetEventSink(IEventSink** sink) override;
    // IApplicationServices
    CErrorAutoThrow GetTranslationService(ITranslationService** service) override;
    CErrorAutoThrow GetProcessingService(IProcessingService** service) override;
    CErrorAutoThrow GetFactories(IObjectFactory** factory) override;
    CErrorAutoThrow GetProductInfo(IProductInfo** info) override;
    // ITranslationService: texts of the table, in the domain of content texts only.
    void SetDomain(const wchar_t* domain) override { m_domain = domain; }
    bool Translate(CString& text) override;
    // IFileLocationsManager: only the presets location is known.
    CErrorAutoThrow GetLocation(int type, IFileLocation** location) override;
    // IFileLocation
    CErrorAutoThrow GetDefaultFolder(CString* folder) override;

    ICommandExecutionContext* Context() { return this; }

    bool hasApplication = true;
    bool hasServices = true;
    bool hasTranslation = true;
    bool hasFileLocations = true;
    bool hasEvents = true;
    /// The editor's events, which it raises with this context.
    CComPtr<CSampleEventSink> events{new CSampleEventSink};
    /// Exact texts and their translations.
    std::map<CString, CString> translations;
    CString presetsFolder = L"C:\\Presets";
    /// Handed out as the services' product data when set.
    CComPtr<IProductInfo> productInfo;
    /// Handed out as the services' processing service when set.
    CComPtr<IProcessingService> processing;
    /// How many texts were translated.
    int translated = 0;

private:
    template <class Interface>
    CErrorAutoThrow HandOut(bool available, Interface** out)
    {
        *out = available ? static_cast<Interface*>(this) : nullptr;
        if (*out)
            (*out)->AddRef();
        return kTeskSuccess;
    }

    CString m_domain;
};
