#pragma once

#include "gallery/host/HostObject.h"
#include "host/Parameters.h"

#include <map>
#include <optional>
#include <random>
#include <variant>
#include <vector>

/// What a value that holds an object keeps: only a description, which the user never reads as its text.
struct SSampleObject
{
    CString description;
    bool operator==(const SSampleObject&) const = default;
};

/// What every entry of a sample repository has besides its data.
struct SSampleEntryInfo
{
    CString name;
    CString scriptName;
    DWORD flags = parameter_flag::kInPreset;

    // What every kind of entry answers about these, alike.
    bool HasFlag(DWORD mask) const { return (flags & mask) != 0; }
    void SetFlag(DWORD mask, bool set) { flags = set ? flags | mask : flags & ~mask; }
    CErrorAutoThrow GetName(CString* out) const
    {
        *out = name;
        return kTeskSuccess;
    }
    CErrorAutoThrow GetScriptName(CString* out) const
    {
        *out = scriptName;
        return kTeskSuccess;
    }
};

/// A parameter repository in memory. Only what has been defined can be read and written, and only with its type.
/// Whole numbers and colours are one type, which the int, long and colour accessors all reach.
///
/// Every entry has a name, a script name and flags, as the editor's do. A repository starts shown and in presets
/// (parameter_flag::kShownRepository and kInPreset), a list shown and in presets, a plain value in presets and
/// offered in the preset tree (ui_attribute::kShownInPresets).
class CSampleRepository final : public THostObject<IParameterRepository, IParameterValue, IRepositoryAccess,
                                                   IBoolParameterAccess, ILongParameterAccess, IIntParameterAccess,
                                                   IColorParameterAccess, IRectParameterAccess, IStringParameterAccess>
{
public:
    /// std::monostate is a value that is empty.
    using Data = std::variant<std::monostate, bool, int, SQRECT, CString, SSampleObject>;
    class CList;

    static CComPtr<CSampleRepository> Make();

    /// Gives an id its type, its default and, for now, its value, in place of whatever it had.
    CSampleRepository& Define(int id, Data initial);
    /// The sub-repository with that id, which is made when it is missing.
    CSampleRepository& Sub(int id);
    /// The list with that id, which is made empty when it is missing.
    CList& List(int id);
    void Remove(int id);
    /// The present value; empty when the id has none.
    Data Peek(int id) const;

    /// The names of the entry with that id; nothing for an unknown id.
    CSampleRepository& Name(int id, const CString& name, const CString& scriptName);
    /// The repository's own names.
    CSampleRepository& Name(const CString& name, const CString& scriptName);
    /// Sets or clears flags of the entry with that id.
    CSampleRepository& Flag(int id, DWORD mask, bool set);
    /// Whether a plain value is offered in the preset tree.
    CSampleRepository& ShowInPresets(int id, bool shown);
    /// Randomize gives a whole number with a range a value from min to max.
    CSampleRepository& Range(int id, int min, int max);
    /// A copy of the sub-repository as it was last committed; null when it never was.
    CComPtr<CSampleRepository> Committed(int id) const;

    CErrorAutoThrow Clone(IParameterRepository** copy) override;
    CErrorAutoThrow Reset() override;
    CErrorAutoThrow GetValue(int id, IParameterValue** value) override;
    CErrorAutoThrow GetFirst(int* id, IParameterValue** value) override;
    CErrorAutoThrow GetNext(int* id, IParameterValue** value) override;
    bool IsEqual(IParameterRepository* other) override;
    CErrorAutoThrow Randomize() override;
    CErrorAutoThrow CommitSubRepository(ICommandExecutionContext* context, int id) override;

    bool IsEmpty() override { return m_entries.empty(); }
    bool HasFlag(DWORD mask) override { return m_info.HasFlag(mask); }
    CErrorAutoThrow SetFlag(DWORD mask, bool set) override;
    CErrorAutoThrow GetName(CString* name) override { return m_info.GetName(name); }
    CErrorAutoThrow GetScriptName(CString* name) override { return m_info.GetScriptName(name); }
    CErrorAutoThrow GetValueText(BSTR* text) override;

    CErrorAutoThrow GetSubRepository(int id, IParameterRepository** repository) override;
    CErrorAutoThrow GetBOOL(int id, BOOL* value) override;
    CErrorAutoThrow GetBool(int id, bool* value) override;
    CErrorAutoThrow SetBool(int id, bool value, bool option) override;
    CErrorAutoThrow GetLong(int id, long* value) override;
    CErrorAutoThrow SetLong(int id, long value, bool option) override;
    CErrorAutoThrow GetInt(int id, int* value) override;
    CErrorAutoThrow SetInt(int id, int value, bool option) override;
    CErrorAutoThrow GetColor(int id, COLORREF* value) override;
    CErrorAutoThrow GetRect(int id, SQRECT* value) override;
    CErrorAutoThrow SetRect(int id, const SQRECT& value, bool option) override;
    CErrorAutoThrow GetString(int id, CString* value) override;

    class CPlainValue;

private:
    /// Each is a CPlainValue, a CList or a CSampleRepository.
    using Entries = std::map<int, CComPtr<IParameterValue>>;

    CSampleRepository() = default;

    template <class Entry>
    Entry* Find(int id) const;
    template <class Stored>
    Stored* FindData(int id) const;
    template <class Stored, class T>
    TeskErrorCode Get(int id, T* value) const;
    template <class Stored>
    TeskErrorCode Set(int id, const Stored& value);
    TeskErrorCode HandOut(Entries::const_iterator entry, int* id, IParameterValue** value) const;
    CComPtr<CSampleRepository> Copy() const;
    /// The names and flags of an entry of any kind; null for an unknown id.
    SSampleEntryInfo* InfoOf(int id) const;

    Entries m_entries;
    SSampleEntryInfo m_info{{}, {}, parameter_flag::kShownRepository | parameter_flag::kInPreset};
    std::map<int, CComPtr<CSampleRepository>> m_committed;
    std::minstd_rand m_random{1};
};

/// A plain value: its data and default, with the names, flags and the range of SSampleEntryInfo. It answers
/// IObjectValue while it holds an SSampleObject.
class CSampleRepository::CPlainValue final : public THostObject<IParameterValue, IParameterUIAttributes, IObjectValue>
{
public:
    explicit CPlainValue(Data initial) : data(initial), m_default(std::move(initial)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override;

    bool IsEmpty() override { return std::holds_alternative<std::monostate>(data); }
    CErrorAutoThrow Reset() override;
    bool HasFlag(DWORD mask) override { return info.HasFlag(mask); }
    CErrorAutoThrow SetFlag(DWORD mask, bool set) override;
    CErrorAutoThrow GetName(CString* name) override { return info.GetName(name); }
    CErrorAutoThrow GetScriptName(CString* name) override { return info.GetScriptName(name); }
    CErrorAutoThrow GetValueText(BSTR* text) override;
    bool HasAttribute(int attribute) override { return attribute == ui_attribute::kShownInPresets && shownInPresets; }

    /// A whole number within the range, when it has one.
    void Randomize(std::minstd_rand& random);
    CComPtr<CPlainValue> Copy() const { return new CPlainValue(*this); }

    Data data;
    SSampleEntryInfo info;
    bool shownInPresets = true;
    std::optional<std::pair<int, int>> range;

private:
    CPlainValue(const CPlainValue&) = default;

    Data m_default;
};

/// A list of plain values, whose items keep their own flags.
class CSampleRepository::CList final : public THostObject<IParameterValue, IListParameterValue>
{
public:
    /// Appends an item, which takes the list's script name with its index.
    CList& Add(Data initial, const CString& name);
    /// The item at the index, for setting its flags; null outside the items.
    CPlainValue* Item(int index) const;

    bool IsEmpty() override { return m_items.empty(); }
    CErrorAutoThrow Reset() override;
    bool HasFlag(DWORD mask) override { return info.HasFlag(mask); }
    CErrorAutoThrow SetFlag(DWORD mask, bool set) override;
    CErrorAutoThrow GetName(CString* name) override { return info.GetName(name); }
    CErrorAutoThrow GetScriptName(CString* name) override { return info.GetScriptName(name); }
    CErrorAutoThrow GetValueText(BSTR* text) override;
    int GetCount() override { return static_cast<int>(m_items.size()); }
    CErrorAutoThrow GetItem(int index, IParameterValue** item) override;

    CComPtr<CList> Copy() const;
    bool IsEqual(const CList& other) const;
    void Randomize(std::minstd_rand& random);

    SSampleEntryInfo info{{}, {}, parameter_flag::kShownList | parameter_flag::kInPreset};

private:
    std::vector<CComPtr<CPlainValue>> m_items;
};
