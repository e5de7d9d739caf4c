/*
 * Keeps switches and whole numbers by id and writes each change through to the program's profile.
 * A value reads its stored number when it is defined; the typed getters and setters then reach it
 * through Read and Write, which match both id and kind. The section path passes from a level to
 * its values and sub-levels, and without one nothing touches the profile.
 */
#include "Preferences.h"

#include "framework/WinApp.h"

CPreferenceValue::CPreferenceValue(bool isSwitch, int initial, CString section, CString entry)
    : isSwitch(isSwitch), initial(initial), m_section(std::move(section)), m_entry(std::move(entry))
{
    // Uses the members, because the parameters have been moved from. The default stands in for a
    // missing entry.
    value = m_section.IsEmpty() ? initial : static_cast<int>(AfxGetApp()->GetProfileInt(m_section, m_entry, initial));
}

CErrorAutoThrow CPreferenceValue::Reset()
{
    // Through Store, so that the default also overwrites the entry in the profile.
    Store(initial);
    return kTeskSuccess;
}

void CPreferenceValue::Store(int given)
{
    value = given;
    if (!m_section.IsEmpty())
        AfxGetApp()->WriteProfileInt(m_section, m_entry, given);
}

CComPtr<CPreferenceValue> CPreferenceValue::Copy() const
{
    CComPtr<CPreferenceValue> copy = new CPreferenceValue(isSwitch, initial, {}, {});
    // The constructor, given no section, has set the default, so the current value must follow
    // separately.
    copy->value = value;
    return copy;
}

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
    // Defining an id again makes a new object, which rereads the profile, so a stored choice
    // outlives the new default.
    Put(id, new CPreferenceValue(/*isSwitch=*/true, initial, m_section, EntryOf(id)));
    return *this;
}

CPreferences& CPreferences::DefineNumber(int id, int initial)
{
    Put(id, new CPreferenceValue(/*isSwitch=*/false, initial, m_section, EntryOf(id)));
    return *this;
}

CPreferences& CPreferences::Sub(int id)
{
    // Below the section Editor, sub-level 7 gets Editor\7. A level without a section must hand
    // down none, or the values of a copy's new sub-level would be written to the profile.
    return FindOrPutSub(
        id, [&] { return new CPreferences(m_section.IsEmpty() ? CString() : m_section + L'\\' + EntryOf(id)); });
}

CComPtr<CPreferences> CPreferences::MakeEmptyCopy() const
{
    return new CPreferences({});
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

CPreferenceValue* CPreferences::Find(int id, bool isSwitch) const
{
    CPreferenceValue* value = TParameterLevel::Find(id);
    // An id of the other kind counts as undefined: with 5 defined as a number, GetBool(5) gives
    // kTeskBadArgument.
    return value && value->isSwitch == isSwitch ? value : nullptr;
}

TeskErrorCode CPreferences::Read(int id, bool isSwitch, int& value) const
{
    const CPreferenceValue* found = Find(id, isSwitch);
    if (!found)
        return kTeskBadArgument;
    // Reached only on success: after a failure GetInt leaves the caller's number alone, while
    // GetBool and GetColor hand out false and 0.
    value = found->value;
    return kTeskSuccess;
}

TeskErrorCode CPreferences::Write(int id, bool isSwitch, int value)
{
    CPreferenceValue* found = Find(id, isSwitch);
    if (!found)
        return kTeskBadArgument;
    found->Store(value);
    return kTeskSuccess;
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

CErrorAutoThrow CPreferences::GetColor(int id, COLORREF* value)
{
    int stored = 0;
    // A colour is defined with DefineNumber: a stored 2236962, which is 0x222222, comes back as
    // RGB(0x22, 0x22, 0x22).
    const TeskErrorCode status = Read(id, /*isSwitch=*/false, stored);
    *value = static_cast<COLORREF>(stored);
    return status;
}
