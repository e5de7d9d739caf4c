// The user's preferences, which an editor registers for the library. Copy it into a host as it is, with
// ParameterLevel.h.
#pragma once

#include "ParameterLevel.h"

/// A switch or a whole number of the preferences, written to the profile as it changes.
class CPreferenceValue final : public TNamelessValue<CPreferenceValue>
{
public:
    /// Reads what the profile has in that section's entry; without a section, the value lives in memory only.
    CPreferenceValue(bool isSwitch, int initial, CString section, CString entry);

    CErrorAutoThrow Reset() override;
    void Store(int given);
    /// Another one, in memory only.
    CComPtr<CPreferenceValue> Copy() const;
    bool IsSameAs(const CPreferenceValue& other) const { return isSwitch == other.isSwitch && value == other.value; }

    const bool isSwitch;
    const int initial;
    int value = 0;

private:
    const CString m_section;
    const CString m_entry;
};

/// A level of the preferences, kept in the program's profile (the registry key that CWinApp::SetRegistryKey names),
/// so that a choice such as "Do not show this warning again" outlasts the run. It holds switches, whole numbers and
/// sub-levels, which is all that the library's preferences are made of; a colour is a whole number. Preferences have
/// no ranges and no committed state: the values are kept as they change.
class CPreferences final : public TParameterLevel<CPreferences, CPreferenceValue>, public IColorParameterAccess
{
public:
    /// The top level, in that section of the profile. A copy has no section and lives in memory only.
    static CComPtr<CPreferences> Make(const CString& section);

    /// Gives the value its type and default, and reads what the profile has for it.
    CPreferences& DefineSwitch(int id, bool initial);
    CPreferences& DefineNumber(int id, int initial);
    /// The sub-level with that id, made when it is missing.
    CPreferences& Sub(int id);

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return TUnknownVelaImpl::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return TUnknownVelaImpl::Release(); }

    CErrorAutoThrow GetBool(int id, bool* value) override;
    CErrorAutoThrow SetBool(int id, bool value, bool option) override;
    CErrorAutoThrow GetInt(int id, int* value) override;
    CErrorAutoThrow SetInt(int id, int value, bool option) override;
    CErrorAutoThrow GetColor(int id, COLORREF* value) override;

private:
    explicit CPreferences(CString section) : m_section(std::move(section)) {}

    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }
    CComPtr<CPreferences> MakeEmptyCopy() const override;

    CPreferenceValue* Find(int id, bool isSwitch) const;
    TeskErrorCode Read(int id, bool isSwitch, int& value) const;
    TeskErrorCode Write(int id, bool isSwitch, int value);

    CString m_section;
};
