/*
 * Answers a command's questions about its editor, mostly with this one object under another
 * interface. The getters return success even for a part that is switched off, so a caller must
 * test the pointer; an object that it gets carries a reference that it has to release. Translation
 * depends on the domain set last.
 */
#include "gallery/host/SampleContext.h"

#include "host/Resources.h"

CErrorAutoThrow CSampleContext::GetApplication(IApplication** application)
{
    return HandOut(hasApplication, application);
}

CErrorAutoThrow CSampleContext::GetServices(IApplicationServices** services)
{
    return HandOut(hasServices, services);
}

CErrorAutoThrow CSampleContext::GetRegistry(IRegistry** registry)
{
    *registry = nullptr;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleContext::GetFileLocationsManager(IFileLocationsManager** manager)
{
    return HandOut(hasFileLocations, manager);
}

CErrorAutoThrow CSampleContext::GetMaterialManager(IMaterialManager** manager)
{
    *manager = nullptr;
    return kTeskSuccess;
}

// The sink is an object of its own, so HandOut, which hands out this object, does not fit.
CErrorAutoThrow CSampleContext::GetEventSink(IEventSink** sink)
{
    *sink = hasEvents ? events.p : nullptr;
    if (*sink)
        (*sink)->AddRef();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleContext::GetTranslationService(ITranslationService** service)
{
    return HandOut(hasTranslation, service);
}

CErrorAutoThrow CSampleContext::GetProcessingService(IProcessingService** service)
{
    *service = processing;
    if (*service)
        (*service)->AddRef();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleContext::GetFactories(IObjectFactory** factory)
{
    *factory = nullptr;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleContext::GetProductInfo(IProductInfo** info)
{
    *info = productInfo;
    if (*info)
        (*info)->AddRef();
    return kTeskSuccess;
}

bool CSampleContext::Translate(CString& text)
{
    if (m_domain != kContentTranslationDomain)
        return false;
    // The whole text must match; on a miss it stays untouched and uncounted.
    const auto found = translations.find(text);
    if (found == translations.end())
        return false;
    text = found->second;
    ++translated;
    return true;
}

CErrorAutoThrow CSampleContext::GetLocation(int type, IFileLocation** location)
{
    // The location is this object again, and GetDefaultFolder answers for it.
    return HandOut(type == kFileLocationPresets, location);
}

CErrorAutoThrow CSampleContext::GetDefaultFolder(CString* folder)
{
    *folder = presetsFolder;
    return kTeskSuccess;
}
