#include "uia/Provider.h"

void CUiaProvider::Disconnect()
{
    m_connected = false;
    // This call has the system drop what it holds for the window.
    if (m_kind == EKind::Window)
        UiaSystem().returnRawElementProvider(m_window, 0, 0, nullptr);
}

LRESULT CUiaProvider::AnswerGetObject(WPARAM wParam, LPARAM lParam)
{
    return UiaSystem().returnRawElementProvider(m_window, wParam, lParam, this);
}

HRESULT CUiaProvider::get_ProviderOptions(ProviderOptions* options)
{
    if (!options)
        return E_POINTER;
    // COM's threading brings every call to the window's thread.
    *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
    return S_OK;
}

HRESULT CUiaProvider::GetPatternProvider(PATTERNID pattern, IUnknown** provider)
{
    return Answer(provider, [&] { return WithReference(Offers(pattern) ? this : nullptr); });
}

HRESULT CUiaProvider::GetPropertyValue(PROPERTYID property, VARIANT* value)
{
    return Answer(value, [&] { return Property(property); });
}

HRESULT CUiaProvider::get_HostRawElementProvider(IRawElementProviderSimple** host)
{
    if (!host)
        return E_POINTER;
    *host = nullptr;
    return m_kind == EKind::Window ? UiaSystem().hostProviderFromHwnd(m_window, host) : S_OK;
}

VARIANT BoolVariant(bool value)
{
    VARIANT variant{};
    variant.vt = VT_BOOL;
    variant.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return variant;
}

VARIANT IntVariant(int value)
{
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

VARIANT StringVariant(BSTR value)
{
    VARIANT variant{};
    variant.vt = VT_BSTR;
    variant.bstrVal = value;
    return variant;
}
