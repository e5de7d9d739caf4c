#pragma once

#include "gallery/host/HostObject.h"
#include "host/Parameters.h"

#include <map>
#include <variant>

/// A parameter repository in memory. Only what has been defined can be read and written, and only with its type.
/// Whole numbers and colours are one type, which the int, long and colour accessors all reach.
class CSampleRepository final : public THostObject<IParameterRepository, IParameterValue, IRepositoryAccess,
                                                   IBoolParameterAccess, ILongParameterAccess, IIntParameterAccess,
                                                   IColorParameterAccess, IRectParameterAccess, IStringParameterAccess>
{
public:
    /// std::monostate is a value that is empty.
    using Data = std::variant<std::monostate, bool, int, SQRECT, CString>;

    static CComPtr<CSampleRepository> Make();

    /// Gives an id its type, its default and, for now, its value, in place of whatever it had.
    CSampleRepository& Define(int id, Data initial);
    /// The sub-repository with that id, which is made when it is missing.
    CSampleRepository& Sub(int id);
    void Remove(int id);
    /// The present value; empty when the id has none.
    Data Peek(int id) const;

    CErrorAutoThrow Clone(IParameterRepository** copy) override;
    CErrorAutoThrow Reset() override;
    CErrorAutoThrow GetValue(int id, IParameterValue** value) override;
    CErrorAutoThrow GetFirst(int* id, IParameterValue** value) override;
    CErrorAutoThrow GetNext(int* id, IParameterValue** value) override;
    bool IsEqual(IParameterRepository* other) override;
    bool IsEmpty() override { return m_entries.empty(); }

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

private:
    class CPlainValue;
    /// Each is a CPlainValue or a CSampleRepository.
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

    Entries m_entries;
};
