/*
 * Replaces the UI Automation entry points that the controls call, so that a test can play the
 * client. Providers and events land in globals, because the replacements capture nothing; the
 * client object clears the events when it is made and hands them out as text. Raising an event
 * also reads the element's name through the same property call that tests use.
 */
#include "tests/support/UiaClient.h"

#include <map>

namespace
{
constexpr LRESULT kAnswered = 1;

IRawElementProviderSimple* g_returned = nullptr;
std::string g_events;

HRESULT Hear(const std::string& event)
{
    g_events += (g_events.empty() ? "" : " ") + event;
    return S_OK;
}

std::string AsText(const VARIANT& value)
{
    switch (value.vt)
    {
    case VT_BSTR:
        return CString(value.bstrVal).ToUtf8();
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_BOOL:
        return value.boolVal == VARIANT_TRUE ? "true" : "false";
    default:
        return "";
    }
}

SUiaSystem ListeningSystem()
{
    // Starts from a copy of the current table, so entries not replaced below keep working as
    // before.
    SUiaSystem system = UiaSystem();
    system.clientsAreListening = []() -> BOOL { return TRUE; };
    system.returnRawElementProvider = [](HWND, WPARAM, LPARAM, IRawElementProviderSimple* provider) {
        g_returned = provider;
        return kAnswered;
    };
    system.raiseEvent = [](IRawElementProviderSimple* element, EVENTID event) {
        const std::map<EVENTID, std::string> names = {{kUiaInvokedEvent, "invoked"},
                                                      {kUiaAddedToSelectionEvent, "added"},
                                                      {kUiaRemovedFromSelectionEvent, "removed"},
                                                      {kUiaSelectedEvent, "selected"}};
        return Hear(names.at(event) + "(" + CUiaClient::Property(element, UIA_NamePropertyId) + ")");
    };
    system.raisePropertyChanged = [](IRawElementProviderSimple*, PROPERTYID property, VARIANT, VARIANT to) {
        // Properties other than the value are heard by number, as in "30005(Moss)".
        return Hear((property == UIA_ValueValuePropertyId ? "value" : std::to_string(property)) + "(" + AsText(to) +
                    ")");
    };
    system.raiseStructureChanged = [](IRawElementProviderSimple*, int, int*, int) { return Hear("children"); };
    return system;
}
} // namespace

CUiaClient::CUiaClient() : m_system(UiaSystem(), ListeningSystem())
{
    g_events.clear();
}

CComPtr<IRawElementProviderSimple> CUiaClient::ElementOf(const CWnd& window)
{
    // The provider counts only when the window returned the replacement's answer; otherwise the
    // global may still hold one from an earlier call.
    return window.SendMessage(WM_GETOBJECT, 0, kUiaRootObjectId) == kAnswered ? g_returned : nullptr;
}

std::string CUiaClient::TakeEvents()
{
    return std::exchange(g_events, {});
}

std::string CUiaClient::Property(IUnknown* element, PROPERTYID property)
{
    VARIANT value{};
    CComQIPtr<IRawElementProviderSimple>(element)->GetPropertyValue(property, &value);
    // The text is a copy, so the variant and the string it may own can be freed next.
    std::string text = AsText(value);
    ::VariantClear(&value);
    return text;
}
