#include "services/Unknown.h"

namespace
{
HRESULT HandOut(void* object, const _SInterfaceEntry& row, void** out)
{
    *out = static_cast<BYTE*>(object) + row.data;
    static_cast<IUnknown*>(*out)->AddRef();
    return S_OK;
}
} // namespace

HRESULT QueryInterfaceFromTable(void* object, const _SInterfaceEntry* table, const GUID& id, void** out)
{
    if (id == __uuidof(IUnknown))
        return HandOut(object, table[0], out);

    HRESULT result = E_NOINTERFACE;
    for (const _SInterfaceEntry* row = table; row->kind != _SInterfaceEntry::kEnd; ++row)
    {
        if (row->id && *row->id != id)
            continue;
        if (row->kind == _SInterfaceEntry::kOffset)
            return HandOut(object, *row, out);
        result = reinterpret_cast<_SInterfaceEntry::Finder>(row->kind)(object, row->data, id, out);
        if (result == S_OK)
            return S_OK;
    }
    *out = nullptr;
    return result;
}
