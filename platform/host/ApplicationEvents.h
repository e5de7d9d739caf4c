// The editor's events, as its application object hands them out.
#pragma once

#include "host/Commands.h"
#include "host/Context.h"

/// What the application object answers to QueryInterface for its event sink.
struct IApplicationEvents : IUnknown
{
    /// The sink that takes registrations for the editor's numbered events; null when it has none.
    virtual CErrorAutoThrow GetEventSink(IEventSink** sink) = 0;
};
VELA_INTERFACE_ID(IApplicationEvents, 0x3F0C62D4, 0x9B1E, 0x4A77, 0xB5, 0x08, 0x6E, 0xC1, 0x2D, 0x93, 0x4F, 0xA6)
