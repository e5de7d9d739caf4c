/*
 * Keeps event registrations in a map keyed by an increasing cookie, and Raise calls those for one
 * event in cookie order.
 */
#include "gallery/host/SampleEvents.h"

#include <vector>

int CSampleEventSink::RegisterEventCallback(int event, Callback callback, void* user)
{
    m_registrations[++m_lastCookie] = {event, callback, user};
    return m_lastCookie;
}

CErrorAutoThrow CSampleEventSink::UnregisterEventCallback(int cookie)
{
    m_registrations.erase(cookie);
    return kTeskSuccess;
}

void CSampleEventSink::Raise(int event, ICommandExecutionContext* context)
{
    std::vector<int> cookies;
    for (const auto& [cookie, registration] : m_registrations)
        if (registration.event == event)
            cookies.push_back(cookie);
    // Each cookie is looked up afresh because a callback may erase registrations; ones added
    // meanwhile wait for the next Raise.
    for (const int cookie : cookies)
    {
        const auto found = m_registrations.find(cookie);
        if (found != m_registrations.end())
            found->second.callback(context, event, found->second.user);
    }
}
