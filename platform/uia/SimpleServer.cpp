#include "uia/SimpleServer.h"

#include "framework/Wnd.h"
#include "uia/Provider.h"

namespace
{
class CSimpleProvider final : public TUiaProvider<IValueProvider, IInvokeProvider>
{
public:
    CSimpleProvider(IUiaWinSimpleServer& server, HWND window) : TUiaProvider(window, EKind::Window), m_server(server) {}

    HRESULT STDMETHODCALLTYPE SetValue(const wchar_t* value) override
    {
        if (!value)
            return E_INVALIDARG;
        const HRESULT result = Act([&] { return !IsReadOnly() && m_server.UiaSetValueW(value); });
        // The control may have corrected the value, or have been destroyed by whoever heard of it.
        if (BSTR accepted = nullptr; SUCCEEDED(result) && SUCCEEDED(get_Value(&accepted)))
            RaiseValueChanged(accepted);
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) override
    {
        return Answer(value, [&] { return m_server.UiaGetValueW(); });
    }
    HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) override
    {
        return Answer(readOnly, [&] { return IsReadOnly(); });
    }

    HRESULT STDMETHODCALLTYPE Invoke() override
    {
        if (!m_server.UiaEnableInvoke())
            return kUiaInvalidOperation;
        return Act([&] { return m_server.UiaInvoke(); });
    }

    bool RaiseInvoked() { return SUCCEEDED(UiaSystem().raiseEvent(this, kUiaInvokedEvent)); }

    /// Frees the string.
    bool RaiseValueChanged(BSTR value)
    {
        VARIANT changed = StringVariant(value);
        const HRESULT result = UiaSystem().raisePropertyChanged(this, UIA_ValueValuePropertyId, VARIANT{}, changed);
        ::VariantClear(&changed);
        return SUCCEEDED(result);
    }

private:
    bool Offers(PATTERNID pattern) override
    {
        return (pattern == UIA_ValuePatternId && m_server.UiaEnableValue()) ||
               (pattern == UIA_InvokePatternId && m_server.UiaEnableInvoke());
    }

    VARIANT Property(PROPERTYID property) override
    {
        const bool isEditBox = property == UIA_ControlTypePropertyId && m_server.UiaEnableValue();
        return isEditBox ? IntVariant(kUiaEditControl) : VARIANT{};
    }

    bool IsReadOnly() const
    {
        const CWnd& window = *CWnd::FromHandle(Window());
        return window.GetClassName().CompareNoCase(WC_EDIT) == 0 && (window.GetStyle() & ES_READONLY);
    }

    IUiaWinSimpleServer& m_server;
};
} // namespace

BSTR CUiaBaseWinSimpleServer::UiaGetValueW()
{
    const CWnd* window = CWnd::FromHandle(UiaGetHwnd());
    return ::SysAllocString(window ? window->GetWindowText() : CString());
}

BOOL CUiaBaseWinSimpleServer::UiaSetValueW(const wchar_t* value)
{
    return UiaRunInternalCommandW(value);
}

LRESULT CUiaBaseWinSimpleServer::UiaOnGetObject(WPARAM wParam, LPARAM lParam, CObject*)
{
    if (!CUiaProvider::IsAskedFor(lParam))
        return kUiaNotHandled;
    return m_link.Get<CSimpleProvider>(*this, UiaGetHwnd()).AnswerGetObject(wParam, lParam);
}

BOOL CUiaBaseWinSimpleServer::UiaIssueInternalCommandW(const wchar_t* command)
{
    const HWND window = UiaGetHwnd();
    return window && m_link.Get<CSimpleProvider>(*this, window).RaiseValueChanged(::SysAllocString(command));
}

BOOL CUiaBaseWinSimpleServer::UiaEvent_Invoke()
{
    const HWND window = UiaGetHwnd();
    return window && m_link.Get<CSimpleProvider>(*this, window).RaiseInvoked();
}
