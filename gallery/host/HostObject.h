#pragma once

#include "services/Unknown.h"

#include <atomic>

/// Counts the sample editor's living objects, so that a reference that was never released shows.
class CHostObjectCensus
{
public:
    static int LiveCount() { return sm_live; }

protected:
    CHostObjectCensus() { ++sm_live; }
    CHostObjectCensus(const CHostObjectCensus&) : CHostObjectCensus() {}
    CHostObjectCensus& operator=(const CHostObjectCensus&) = default;
    ~CHostObjectCensus() { --sm_live; }

private:
    static inline std::atomic<int> sm_live = 0;
};

/// The base of an object of the sample editor that implements the given interfaces. Hold it in a CComPtr.
template <class First, class... Others>
class THostObject : public TUnknownVelaImpl<First>, public Others..., private CHostObjectCensus
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override
    {
        return TUnknownVelaImpl<First>::QueryInterface(id, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return TUnknownVelaImpl<First>::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return TUnknownVelaImpl<First>::Release(); }

private:
    const _SInterfaceEntry* GetInterfaceTable() override
    {
        static const _SInterfaceEntry table[] = {
            InterfaceEntry<THostObject, First>(), InterfaceEntry<THostObject, Others>()..., {}};
        return table;
    }
    void* GetThis() override { return this; }
};
