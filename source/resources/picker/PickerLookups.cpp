/*
 * Reaches the host's services from an execution context one object at a time, asking each only
 * when the one before was obtained, and turns labels that collections hand out into strings.
 */
#include "resources/picker/PickerLookups.h"

#include "host/Resources.h"

#include <memory>

CComPtr<ITranslationService> ContentTranslation(ICommandExecutionContext* context)
{
    if (!context)
        return nullptr;
    CComPtr<IApplicationServices> services;
    context->GetServices(&services);
    if (!services)
        return nullptr;
    CComPtr<ITranslationService> translation;
    services->GetTranslationService(&translation);
    if (translation)
        translation->SetDomain(kContentTranslationDomain);
    return translation;
}

CString DefaultPresetsFolder(ICommandExecutionContext* context)
{
    if (!context)
        return {};
    CComPtr<IApplication> application;
    context->GetApplication(&application);
    CComPtr<IFileLocationsManager> locations;
    if (application)
        application->GetFileLocationsManager(&locations);
    CComPtr<IFileLocation> presets;
    if (locations)
        locations->GetLocation(kFileLocationPresets, &presets);
    CString folder;
    if (presets)
        presets->GetDefaultFolder(&folder);
    return folder;
}

CString TakeLabel(wchar_t* label)
{
    // Takes ownership, so the buffer is released with delete[] once the string has been made from
    // it; the caller must not use the pointer again.
    const std::unique_ptr<wchar_t[]> owned(label);
    return owned ? CString(owned.get()) : CString();
}
