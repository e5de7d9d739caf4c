// What a picker asks of the editor through its execution context.
#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"
#include "host/Context.h"

/// The translation service, set to the domain of content texts; null without a context, services or service.
CComPtr<ITranslationService> ContentTranslation(ICommandExecutionContext* context);

/// The folder of the editor's own presets; empty when the context, application, file locations or folder is missing.
CString DefaultPresetsFolder(ICommandExecutionContext* context);

/// A label that a collection handed out, freed.
CString TakeLabel(wchar_t* label);
