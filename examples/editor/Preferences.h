// The user's preferences, which an editor registers for the library. Copy it into a host as it is.
#pragma once

#include "host/Parameters.h"
#include "services/Unknown.h"

#include <map>

/// A level of the preferences, kept in the program's profile (the registry key that CWinApp::SetRegistryKey names),
/// so that a choice such as "Do not show this warning again" outlasts the run. It holds switches, whole numbers and
/// sub-levels, which is all that the library's preferences are made of; a colour is a whole number.
class CPreferences final : public TUnknownVelaImpl<IParameterRepository>,
                           public IParameterValue,
                           public IRepositoryAccess,
                           public IBoolParameterAccess,
                           public IIntParameterAccess,
                           public ILongParameterAccess,
                           public IColorParameterAccess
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

    CErrorAutoThrow Clone(IParameterRepository** copy) override;
    CErrorAutoThrow Reset() override;
    CErrorAutoThrow GetValue(int id, IParameterValue** value) override;
    CErrorAutoThrow GetFirst(int* id, IParameterValue** value) override;
    CErrorAutoThrow GetNext(int* id, IParameterValue** value) override;
    bool IsEqual(IParameterRepository* other) override;
    /// Preferences have no ranges and no committed state: the values are kept as they change.
    CErrorAutoThrow Randomize() override { return kTeskSuccess; }
    CErrorAutoThrow CommitSubRepository(ICommandExecutionContext*, int) override { return kTeskSuccess; }

    // Preferences are never saved in presets: they have no flags, names or texts for the user.
    bool IsEmpty() override { return m_entries.empty(); }
    bool HasFlag(DWORD) override { return false; }
    CErrorAutoThrow SetFlag(DWORD, bool) override { return kTeskBadArgument; }
    CErrorAutoThrow GetName(CString* name) override;
    CErrorAutoThrow GetScriptName(CString* name) override;
    CErrorAutoThrow GetValueText(BSTR* text) override;

    CErrorAutoThrow GetSubRepository(int id, IParameterRepository** repository) override;
    CErrorAutoThrow GetBOOL(int id, BOOL* value) override;
    CErrorAutoThrow GetBool(int id, bool* value) override;
    CErrorAutoThrow SetBool(int id, bool value, bool option) override;
    CErrorAutoThrow GetInt(int id, int* value) override;
    CErrorAutoThrow SetInt(int id, int value, bool option) override;
    CErrorAutoThrow GetLong(int id, long* value) override;
    CErrorAutoThrow SetLong(int id, long value, bool option) override;
    CErrorAutoThrow GetColor(int id, COLORREF* value) override;

private:
    class CValue;

    explicit CPreferences(CString section) : m_section(std::move(section)) {}

    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }

    CValue* Find(int id, bool isSwitch) const;
    TeskErrorCode Read(int id, bool isSwitch, int& value) const;
    TeskErrorCode Write(int id, bool isSwitch, int value);
    TeskErrorCode HandOut(std::map<int, CComPtr<IParameterValue>>::const_iterator entry, int* id,
                          IParameterValue** value);
    CComPtr<CPreferences> Copy() const;

    CString m_section;
    std::map<int, CComPtr<IParameterValue>> m_entries; ///< a CValue or a CPreferences each
    int m_walkedId = 0;                                ///< where GetNext goes on from
};
