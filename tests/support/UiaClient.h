#pragma once

#include "framework/Scope.h"
#include "framework/Wnd.h"
#include "uia/System.h"

#include <string>

/// Plays a screen reader for as long as it lives: it gets the providers that the system would, and hears their events.
class CUiaClient
{
public:
    CUiaClient();

    /// What the window answers to WM_GETOBJECT; null when it has no provider.
    CComPtr<IRawElementProviderSimple> ElementOf(const CWnd& window);
    /// The events since the last call: "selected(Moss) invoked(Moss) value(12) children".
    std::string TakeEvents();

    /// A property as text: "Moss", "50007", "true"; empty when the provider leaves it to the system.
    static std::string Property(IUnknown* element, PROPERTYID property);

    /// Null when the element does not offer the pattern.
    template <class Interface>
    static CComPtr<Interface> Pattern(IUnknown* element, PATTERNID pattern)
    {
        CComPtr<IUnknown> provider;
        CComQIPtr<IRawElementProviderSimple>(element)->GetPatternProvider(pattern, &provider);
        return CComQIPtr<Interface>(provider);
    }

private:
    TScopedValue<SUiaSystem> m_system;
};
