// The sample editor's numbered events, for which windows of the library register through the application.
#pragma once

#include "gallery/host/HostObject.h"
#include "host/Commands.h"

#include <map>

/// Keeps the registrations for the editor's numbered events and raises an event on request, as the editor does when
/// something happens that a registered window follows.
class CSampleEventSink final : public THostObject<IEventSink>
{
public:
    int RegisterEventCallback(int event, Callback callback, void* user) override;
    /// A cookie that names no registration ends nothing.
    CErrorAutoThrow UnregisterEventCallback(int cookie) override;

    /// Calls each callback registered for the event with the editor's context. A callback may end registrations,
    /// its own or others': an ended one is not called.
    void Raise(int event, ICommandExecutionContext* context);
    int RegistrationCount() const { return static_cast<int>(m_registrations.size()); }

private:
    struct SRegistration
    {
        int event;
        Callback callback;
        void* user;
    };
    std::map<int, SRegistration> m_registrations;
    int m_lastCookie = 0;
};
