#include "EffectParameters.h"

#include "host/ParameterIds.h"

/// A value and its default.
class CEffectParameters::CValue final : public TUnknownVelaImpl<IParameterValue>
{
public:
    explicit CValue(Value initial) : value(initial), initial(initial) {}

    bool IsEmpty() override { return false; }
    CErrorAutoThrow Reset() override
    {
        value = initial;
        return kTeskSuccess;
    }
    bool HasFlag(DWORD) override { return false; }
    CErrorAutoThrow SetFlag(DWORD, bool) override { return kTeskBadArgument; }
    CErrorAutoThrow GetName(CString* name) override
    {
        *name = CString();
        return kTeskSuccess;
    }
    CErrorAutoThrow GetScriptName(CString* name) override
    {
        *name = CString();
        return kTeskSuccess;
    }
    CErrorAutoThrow GetValueText(BSTR* text) override
    {
        *text = nullptr;
        return kTeskSuccess;
    }

    CComPtr<CValue> Copy() const
    {
        CComPtr<CValue> copy = new CValue(initial);
        copy->value = value;
        return copy;
    }

    Value value;
    const Value initial;

private:
    const _SInterfaceEntry* GetInterfaceTable() override
    {
        static const _SInterfaceEntry table[] = {InterfaceEntry<CValue, IParameterValue>(), {}};
        return table;
    }
    void* GetThis() override { return this; }
};

CComPtr<CEffectParameters> CEffectParameters::Make(bool withDialogState)
{
    CComPtr<CEffectParameters> parameters = new CEffectParameters;
    if (!withDialogState)
        return parameters;
    // What the dialogs write; a value that they only read may be left out, and is then read as its default.
    CEffectParameters& state = parameters->Sub(dialog_state::kRepository);
    state.Define(dialog_state::kPreviewsVisible, true)
        .Define(dialog_state::kAutoProof, false)
        .Define(dialog_state::kMarqueeShown, true)
        .Define(dialog_state::kPreviewModeCommand, 0)
        .Define(dialog_state::kOnscreenControlCommand, 0);
    state.Sub(dialog_state::kPlacement)
        .Define(dialog_state::kMaximised, false)
        .Define(dialog_state::kNormalRect, SQRECT());
    return parameters;
}

CEffectParameters& CEffectParameters::Define(int id, Value initial)
{
    m_entries[id] = new CValue(initial);
    return *this;
}

CEffectParameters& CEffectParameters::Sub(int id)
{
    CComPtr<IParameterValue>& entry = m_entries[id];
    if (!dynamic_cast<CEffectParameters*>(entry.p))
        entry = static_cast<IParameterValue*>(new CEffectParameters);
    return *dynamic_cast<CEffectParameters*>(entry.p);
}

HRESULT CEffectParameters::QueryInterface(const GUID& id, void** out)
{
    return TUnknownVelaImpl::QueryInterface(id, out);
}

const _SInterfaceEntry* CEffectParameters::GetInterfaceTable()
{
    static const _SInterfaceEntry table[] = {InterfaceEntry<CEffectParameters, IParameterRepository>(),
                                             InterfaceEntry<CEffectParameters, IParameterValue>(),
                                             InterfaceEntry<CEffectParameters, IRepositoryAccess>(),
                                             InterfaceEntry<CEffectParameters, IBoolParameterAccess>(),
                                             InterfaceEntry<CEffectParameters, IIntParameterAccess>(),
                                             InterfaceEntry<CEffectParameters, ILongParameterAccess>(),
                                             InterfaceEntry<CEffectParameters, IRectParameterAccess>(),
                                             {}};
    return table;
}

CEffectParameters::CValue* CEffectParameters::Find(int id) const
{
    const auto entry = m_entries.find(id);
    return entry == m_entries.end() ? nullptr : dynamic_cast<CValue*>(entry->second.p);
}

template <class T>
TeskErrorCode CEffectParameters::Read(int id, T& value) const
{
    const CValue* found = Find(id);
    const T* stored = found ? std::get_if<T>(&found->value) : nullptr;
    if (!stored)
        return kTeskBadArgument;
    value = *stored;
    return kTeskSuccess;
}

template <class T>
TeskErrorCode CEffectParameters::Write(int id, const T& value)
{
    CValue* found = Find(id);
    if (!found || !std::holds_alternative<T>(found->value))
        return kTeskBadArgument;
    found->value = value;
    return kTeskSuccess;
}

template TeskErrorCode CEffectParameters::Read(int, bool&) const;
template TeskErrorCode CEffectParameters::Read(int, int&) const;
template TeskErrorCode CEffectParameters::Read(int, SQRECT&) const;

void CEffectParameters::CheckRead(TeskErrorCode status)
{
    if (status != kTeskSuccess)
        throw CQException(status);
}

CComPtr<CEffectParameters> CEffectParameters::Copy() const
{
    CComPtr<CEffectParameters> copy = new CEffectParameters;
    for (const auto& [id, entry] : m_entries)
    {
        if (const auto* value = dynamic_cast<const CValue*>(entry.p))
            copy->m_entries[id] = static_cast<IParameterValue*>(value->Copy());
        else
            copy->m_entries[id] =
                static_cast<IParameterValue*>(dynamic_cast<const CEffectParameters*>(entry.p)->Copy());
    }
    return copy;
}

CErrorAutoThrow CEffectParameters::Clone(IParameterRepository** copy)
{
    *copy = Copy().Detach();
    return kTeskSuccess;
}

CErrorAutoThrow CEffectParameters::Reset()
{
    for (const auto& [id, entry] : m_entries)
        entry->Reset();
    return kTeskSuccess;
}

CErrorAutoThrow CEffectParameters::GetValue(int id, IParameterValue** value)
{
    const auto entry = m_entries.find(id);
    *value = entry == m_entries.end() ? nullptr : CComPtr<IParameterValue>(entry->second).Detach();
    return kTeskSuccess;
}

TeskErrorCode CEffectParameters::HandOut(Entries::const_iterator entry, int* id, IParameterValue** value)
{
    *value = nullptr;
    if (entry == m_entries.end())
        return kTeskSuccess;
    m_walkedId = *id = entry->first;
    *value = CComPtr<IParameterValue>(entry->second).Detach();
    return kTeskSuccess;
}

CErrorAutoThrow CEffectParameters::GetFirst(int* id, IParameterValue** value)
{
    return HandOut(m_entries.begin(), id, value);
}

CErrorAutoThrow CEffectParameters::GetNext(int* id, IParameterValue** value)
{
    return HandOut(m_entries.upper_bound(m_walkedId), id, value);
}

bool CEffectParameters::IsEqual(IParameterRepository* other)
{
    auto* theirs = dynamic_cast<CEffectParameters*>(other);
    if (!theirs || theirs->m_entries.size() != m_entries.size())
        return false;
    for (const auto& [id, entry] : m_entries)
    {
        const auto found = theirs->m_entries.find(id);
        if (found == theirs->m_entries.end())
            return false;
        const auto* mine = dynamic_cast<const CValue*>(entry.p);
        const auto* their = dynamic_cast<const CValue*>(found->second.p);
        const bool same = mine ? their && mine->value == their->value
                               : !their && dynamic_cast<CEffectParameters*>(entry.p)->IsEqual(
                                               dynamic_cast<CEffectParameters*>(found->second.p));
        if (!same)
            return false;
    }
    return true;
}

CErrorAutoThrow CEffectParameters::GetSubRepository(int id, IParameterRepository** repository)
{
    const auto entry = m_entries.find(id);
    auto* found = entry == m_entries.end() ? nullptr : dynamic_cast<CEffectParameters*>(entry->second.p);
    *repository = found ? CComPtr<IParameterRepository>(found).Detach() : nullptr;
    return kTeskSuccess;
}

CErrorAutoThrow CEffectParameters::GetBOOL(int id, BOOL* value)
{
    bool stored = false;
    const TeskErrorCode status = Read(id, stored);
    *value = stored;
    return status;
}

CErrorAutoThrow CEffectParameters::GetBool(int id, bool* value)
{
    return Read(id, *value);
}

CErrorAutoThrow CEffectParameters::SetBool(int id, bool value, bool)
{
    return Write(id, value);
}

CErrorAutoThrow CEffectParameters::GetInt(int id, int* value)
{
    return Read(id, *value);
}

CErrorAutoThrow CEffectParameters::SetInt(int id, int value, bool)
{
    return Write(id, value);
}

CErrorAutoThrow CEffectParameters::GetLong(int id, long* value)
{
    int stored = 0;
    const TeskErrorCode status = Read(id, stored);
    *value = stored;
    return status;
}

CErrorAutoThrow CEffectParameters::SetLong(int id, long value, bool)
{
    return Write(id, static_cast<int>(value));
}

CErrorAutoThrow CEffectParameters::GetRect(int id, SQRECT* value)
{
    return Read(id, *value);
}

CErrorAutoThrow CEffectParameters::SetRect(int id, const SQRECT& value, bool)
{
    return Write(id, value);
}

CErrorAutoThrow CEffectParameters::GetName(CString* name)
{
    *name = CString();
    return kTeskSuccess;
}

CErrorAutoThrow CEffectParameters::GetScriptName(CString* name)
{
    *name = CString();
    return kTeskSuccess;
}

CErrorAutoThrow CEffectParameters::GetValueText(BSTR* text)
{
    *text = nullptr;
    return kTeskSuccess;
}
