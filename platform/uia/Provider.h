// What the COM objects behind the servers have in common. Private to this folder.
#pragma once

#include "services/Unknown.h"
#include "uia/System.h"

#include <new>

/// An element as a client sees it. It borrows its server, which it touches only inside Serve.
class CUiaProvider : public TUnknownVelaImpl<IRawElementProviderSimple>
{
public:
    enum class EKind
    {
        Window,
        PartOfWindow
    };

    CUiaProvider(HWND window, EKind kind) : m_window(window), m_kind(kind) {}

    HWND Window() const { return m_window; }
    /// The server is ending.
    void Disconnect();
    LRESULT AnswerGetObject(WPARAM wParam, LPARAM lParam);
    static bool IsAskedFor(LPARAM objectId) { return static_cast<LONG>(objectId) == kUiaRootObjectId; }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

protected:
    virtual bool Offers(PATTERNID pattern) = 0;
    /// An empty value leaves the property to the system, which knows the window.
    virtual VARIANT Property(PROPERTYID property) = 0;

    /// Runs a client's call unless the element has gone, and lets no exception out.
    template <class Call>
    HRESULT Serve(Call call)
    {
        if (!m_connected || !::IsWindow(m_window))
            return kUiaElementNotAvailable;
        try
        {
            return call();
        }
        catch (const std::bad_alloc&)
        {
            return E_OUTOFMEMORY;
        }
        catch (...)
        {
            return E_FAIL;
        }
    }

    /// Serves a call that asks for a value.
    template <class Value, class Query>
    HRESULT Answer(Value* out, Query query)
    {
        if (!out)
            return E_POINTER;
        *out = Value{};
        return Serve([&] {
            *out = query();
            return S_OK;
        });
    }

    /// Serves a call that changes something, as only the user of an enabled window could.
    template <class Action>
    HRESULT Act(Action action)
    {
        return Serve([&] {
            if (!::IsWindowEnabled(m_window))
                return kUiaElementNotEnabled;
            return action() ? S_OK : kUiaInvalidOperation;
        });
    }

private:
    HWND m_window;
    EKind m_kind;
    bool m_connected = true;
};

/// A provider that has these interfaces as well.
template <class... Interfaces>
class TUiaProvider : public CUiaProvider, public Interfaces...
{
public:
    using CUiaProvider::CUiaProvider;

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override
    {
        return CUiaProvider::QueryInterface(id, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return CUiaProvider::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CUiaProvider::Release(); }

private:
    const _SInterfaceEntry* GetInterfaceTable() override
    {
        static const _SInterfaceEntry table[] = {InterfaceEntry<TUiaProvider, IRawElementProviderSimple>(),
                                                 InterfaceEntry<TUiaProvider, Interfaces>()...,
                                                 {}};
        return table;
    }
    void* GetThis() override { return this; }
};

/// A provider, or null, with the reference that a client's out-parameter takes.
template <class Provider>
Provider* WithReference(Provider* provider)
{
    if (provider)
        provider->AddRef();
    return provider;
}

VARIANT BoolVariant(bool value);
VARIANT IntVariant(int value);
/// The variant takes the string over.
VARIANT StringVariant(BSTR value);
