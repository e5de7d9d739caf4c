// Reference counting and QueryInterface, written once for every class that implements an interface.
#pragma once

#include "framework/Api.h"
#include "framework/ComPtr.h"

#include <atomic>

/// A row of an interface table. The first row also answers for IUnknown; a row of kind kEnd ends the table.
struct _SInterfaceEntry
{
    /// Answers a query that a function row matches: S_OK with an added reference, or a failure to go on searching.
    using Finder = HRESULT (*)(void* object, DWORD_PTR data, const GUID& id, void** out);

    static constexpr DWORD_PTR kEnd = 0;
    static constexpr DWORD_PTR kOffset = ~DWORD_PTR{0};

    const GUID* id = nullptr; ///< null matches every id
    DWORD_PTR kind = kEnd;    ///< kEnd, kOffset or a Finder
    DWORD_PTR data = 0;       ///< the interface's offset in the object, or what the Finder is handed
};

/// The table row for an interface that a class derives from.
template <class Class, class Interface>
_SInterfaceEntry InterfaceEntry()
{
    // The conversion only adds a constant, so any address other than null serves.
    constexpr DWORD_PTR kAnyAddress = 0x1000;
    const auto converted = reinterpret_cast<DWORD_PTR>(static_cast<Interface*>(reinterpret_cast<Class*>(kAnyAddress)));
    return {&__uuidof(Interface), _SInterfaceEntry::kOffset, converted - kAnyAddress};
}

VELA_PLATFORM_API HRESULT QueryInterfaceFromTable(void* object, const _SInterfaceEntry* table, const GUID& id,
                                                  void** out);

/// What a concrete class supplies to TUnknownVelaImpl.
class VUnknownImplementationExtensions
{
public:
    virtual ~VUnknownImplementationExtensions() = default;
    virtual const _SInterfaceEntry* GetInterfaceTable() = 0;
    /// The address that the table's offsets count from.
    virtual void* GetThis() = 0;
};

/// Implements IUnknown for the interface I. The count starts at 0 and belongs to the object's identity, so neither
/// copying nor assigning carries it over.
template <class I>
class TUnknownVelaImpl : public I, public VUnknownImplementationExtensions
{
public:
    TUnknownVelaImpl();
    TUnknownVelaImpl(const TUnknownVelaImpl&);
    TUnknownVelaImpl& operator=(const TUnknownVelaImpl&);
    ~TUnknownVelaImpl() override;

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    /// These count without ever destroying the object.
    virtual ULONG LocalAddRef();
    virtual ULONG LocalRelease();

protected:
    virtual ULONG ReferenceCount() const;

private:
    std::atomic<ULONG> m_references = 0;
};

/// The base of a concrete class, which supplies GetInterfaceTable and GetThis.
template <class Class, class I>
class TUnknownImpl : public TUnknownVelaImpl<I>
{
};

// Not inline, because an exported instance does not export its inline members.

template <class I>
TUnknownVelaImpl<I>::TUnknownVelaImpl() = default;

template <class I>
TUnknownVelaImpl<I>::TUnknownVelaImpl(const TUnknownVelaImpl&) : TUnknownVelaImpl()
{
}

template <class I>
TUnknownVelaImpl<I>& TUnknownVelaImpl<I>::operator=(const TUnknownVelaImpl&)
{
    return *this;
}

template <class I>
TUnknownVelaImpl<I>::~TUnknownVelaImpl() = default;

template <class I>
HRESULT TUnknownVelaImpl<I>::QueryInterface(const GUID& id, void** out)
{
    return QueryInterfaceFromTable(GetThis(), GetInterfaceTable(), id, out);
}

template <class I>
ULONG TUnknownVelaImpl<I>::AddRef()
{
    return ++m_references;
}

template <class I>
ULONG TUnknownVelaImpl<I>::Release()
{
    const ULONG remaining = --m_references;
    if (remaining == 0)
        delete this;
    return remaining;
}

template <class I>
ULONG TUnknownVelaImpl<I>::LocalAddRef()
{
    return ++m_references;
}

template <class I>
ULONG TUnknownVelaImpl<I>::LocalRelease()
{
    return --m_references;
}

template <class I>
ULONG TUnknownVelaImpl<I>::ReferenceCount() const
{
    return m_references;
}
