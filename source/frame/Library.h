// How the library joins a program and finds its language resources.
#pragma once

#include "frame/Api.h"
#include "framework/String.h"

/// Loads VelaControlsRC.DLL from the language folder, or else from the alternate one, and joins the resource chain;
/// once it has joined, a later call does nothing. The language connector calls this; a host only calls
/// CConnectLanguage::SetLanguage.
VELA_CONTROLS_API void LinkExtension(CString language);

/// Adds the library's current resources to the resource chain.
VELA_CONTROLS_API void TeskControlsCDynLink();

/// The language library once it is loaded; until then the library itself, which has no resources.
HINSTANCE GetControlsResourceHandle();
