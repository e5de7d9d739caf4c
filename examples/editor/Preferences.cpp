#include "Preferences.h"

#include "framework/WinApp.h"

/// A switch or a whole number, written to the profile as it changes.
class CPreferences::CValue final : public TUnknownVelaImpl<IParameterValue>
{
public:
    CValue(bool isSwitch, int initial, CString section, CString entry)
        : isSwitch(isSwitch), initial(initial), m_section(std::move(section)), m_entry(std::move(entry))
    {
        value =
            m_section.IsEmpty() ? initial : static_cast<int>(AfxGetApp()->GetProfileInt(m_section, m_entry, initial));
    }

    bool IsEmpty() override { return false; }
    CErrorAutoThrow Reset() override
    {
        Store(initial);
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

    void Store(int given)
    {
        value = given;
        if (!m_section.IsEmpty())
            AfxGetApp()->WriteProfileInt(m_section, m_entry, given);
    }

    /// Another one, in memory only.
    CComPtr<IParameterValue> Copy() const
    {
        auto* copy = new CValue(isSwitch, initial, {}, {});
        copy->value = value;
        return copy;
    }

    const bool isSwitch;
    const int initial;
    int value = 0;

private:
    const _SInterfaceEntry* GetInterfaceTable() override
    {
        static const _SInterfaceEntry table[] = {InterfaceEntry<CValue, IParameterValue>(), {}};
        return table;
    }
    void* GetThis() override { return this; }

    const CString m_section;
    const CString m_entry;
};

namespace
{
CString EntryOf(int id)
{
    return CString::Formatted(L"%d", id);
}
} // namespace

CComPtr<CPreferences> CPreferences::Make(const CString& section)
{
    return new CPreferences(section);
}

CPreferences& CPreferences::DefineSwitch(int id, bool initial)
{
    m_entries[id] = new CValue(/*isSwitch=*/true, initial, m_section, EntryOf(id));
    return *this;
}

CPreferences& CPreferences::DefineNumber(int id, int initial)
{
    m_entries[id] = new CValue(/*isSwitch=*/false, initial, m_section, EntryOf(id));
    return *this;
}

CPreferences& CPreferences::Sub(int id)
{
    CComPtr<IParameterValue>& entry = m_entries[id];
    if (!dynamic_cast<CPreferences*>(entry.p))
        entry = static_cast<IParameterValue*>(
            new CPreferences(m_section.IsEmpty() ? CString() : m_section + L'\\' + EntryOf(id)));
    return *dynamic_cast<CPreferences*>(entry.p);
}

HRESULT CPreferences::QueryInterface(const GUID& id, void** out)
{
    return TUnknownVelaImpl::QueryInterface(id, out);
}

const _SInterfaceEntry* CPreferences::GetInterfaceTable()
{
    static const _SInterfaceEntry table[] = {
        InterfaceEntry<CPreferences, IParameterRepository>(),  InterfaceEntry<CPreferences, IParameterValue>(),
        InterfaceEntry<CPreferences, IRepositoryAccess>(),     InterfaceEntry<CPreferences, IBoolParameterAccess>(),
        InterfaceEntry<CPreferences, IIntParameterAccess>(),   InterfaceEntry<CPreferences, ILongParameterAccess>(),
        InterfaceEntry<CPreferences, IColorParameterAccess>(), {}};
    return table;
}

CPreferences::CValue* CPreferences::Find(int id, bool isSwitch) const
{
    const auto entry = m_entries.find(id);
    auto* value = entry == m_entries.end() ? nullptr : dynamic_cast<CValue*>(entry->second.p);
    return value && value->isSwitch == isSwitch ? value : nullptr;
}

TeskErrorCode CPreferences::Read(int id, bool isSwitch, int& value) const
{
    const CValue* found = Find(id, isSwitch);
    if (!found)
        return kTeskBadArgument;
    value = found->value;
    return kTeskSuccess;
}

TeskErrorCode CPreferences::Write(int id, bool isSwitch, int value)
{
    CValue* found = Find(id, isSwitch);
    if (!found)
        return kTeskBadArgument;
    found->Store(value);
    return kTeskSuccess;
}

CComPtr<CPreferences> CPreferences::Copy() const
{
    CComPtr<CPreferences> copy = new CPreferences({});
    for (const auto& [id, entry] : m_entries)
    {
        if (const auto* value = dynamic_cast<const CValue*>(entry.p))
            copy->m_entries[id] = value->Copy();
        else
            copy->m_entries[id] = static_cast<IParameterValue*>(dynamic_cast<const CPreferences*>(entry.p)->Copy());
    }
    return copy;
}

CErrorAutoThrow CPreferences::Clone(IParameterRepository** copy)
{
    *copy = Copy().Detach();
    return kTeskSuccess;
}

CErrorAutoThrow CPreferences::Reset()
{
    for (const auto& [id, entry] : m_entries)
        entry->Reset();
    return kTeskSuccess;
}

CErrorAutoThrow CPreferences::GetValue(int id, IParameterValue** value)
{
    const auto entry = m_entries.find(id);
    *value = entry == m_entries.end() ? nullptr : CComPtr<IParameterValue>(entry->second).Detach();
    return kTeskSuccess;
}

TeskErrorCode CPreferences::HandOut(std::map<int, CComPtr<IParameterValue>>::const_iterator entry, int* id,
                                    IParameterValue** value)
{
    *value = nullptr;
    if (entry == m_entries.end())
        return kTeskSuccess;
    m_walkedId = *id = entry->first;
    *value = CComPtr<IParameterValue>(entry->second).Detach();
    return kTeskSuccess;
}

CErrorAutoThrow CPreferences::GetFirst(int* id, IParameterValue** value)
{
    return HandOut(m_entries.begin(), id, value);
}

CErrorAutoThrow CPreferences::GetNext(int* id, IParameterValue** value)
{
    return HandOut(m_entries.upper_bound(m_walkedId), id, value);
}

bool CPreferences::IsEqual(IParameterRepository* other)
{
    auto* theirs = dynamic_cast<CPreferences*>(other);
    if (!theirs || theirs->m_entries.size() != m_entries.size())
        return false;
    for (const auto& [id, entry] : m_entries)
    {
        const auto found = theirs->m_entries.find(id);
        if (found == theirs->m_entries.end())
            return false;
        const auto* mine = dynamic_cast<const CValue*>(entry.p);
        const auto* their = dynamic_cast<const CValue*>(found->second.p);
        const bool same =
            mine
                ? their && mine->isSwitch == their->isSwitch && mine->value == their->value
                : !their && dynamic_cast<CPreferences*>(entry.p)->IsEqual(dynamic_cast<CPreferences*>(found->second.p));
        if (!same)
            return false;
    }
    return true;
}

CErrorAutoThrow CPreferences::GetSubRepository(int id, IParameterRepository** repository)
{
    const auto entry = m_entries.find(id);
    auto* found = entry == m_entries.end() ? nullptr : dynamic_cast<CPreferences*>(entry->second.p);
    *repository = found ? CComPtr<IParameterRepository>(found).Detach() : nullptr;
    return kTeskSuccess;
}

CErrorAutoThrow CPreferences::GetBOOL(int id, BOOL* value)
{
    int stored = 0;
    const TeskErrorCode status = Read(id, /*isSwitch=*/true, stored);
    *value = stored != 0;
    return status;
}

CErrorAutoThrow CPreferences::GetBool(int id, bool* value)
{
    int stored = 0;
    const TeskErrorCode status = Read(id, /*isSwitch=*/true, stored);
    *value = stored != 0;
    return status;
}

CErrorAutoThrow CPreferences::SetBool(int id, bool value, bool)
{
    return Write(id, /*isSwitch=*/true, value);
}

CErrorAutoThrow CPreferences::GetInt(int id, int* value)
{
    return Read(id, /*isSwitch=*/false, *value);
}

CErrorAutoThrow CPreferences::SetInt(int id, int value, bool)
{
    return Write(id, /*isSwitch=*/false, value);
}

CErrorAutoThrow CPreferences::GetLong(int id, long* value)
{
    int stored = 0;
    const TeskErrorCode status = Read(id, /*isSwitch=*/false, stored);
    *value = stored;
    return status;
}

CErrorAutoThrow CPreferences::SetLong(int id, long value, bool)
{
    return Write(id, /*isSwitch=*/false, static_cast<int>(value));
}

CErrorAutoThrow CPreferences::GetColor(int id, COLORREF* value)
{
    int stored = 0;
    const TeskErrorCode status = Read(id, /*isSwitch=*/false, stored);
    *value = static_cast<COLORREF>(stored);
    return status;
}

CErrorAutoThrow CPreferences::GetName(CString* name)
{
    *name = CString();
    return kTeskSuccess;
}

CErrorAutoThrow CPreferences::GetScriptName(CString* name)
{
    *name = CString();
    return kTeskSuccess;
}

CErrorAutoThrow CPreferences::GetValueText(BSTR* text)
{
    *text = nullptr;
    return kTeskSuccess;
}
