// What the editor's two parameter repositories, CPreferences and CEffectParameters, have in common: values that no
// user sees by name, and a level of them by id, which is walked, copied, reset and compared with its sub-levels. Copy
// it with either of them as it is.
#pragma once

#include "host/Parameters.h"
#include "services/Unknown.h"

#include <map>

/// A value, or a level of values, that has no flags and no name or text for the user, so that nothing of it is offered
/// in presets. What derives from it supplies IUnknown, IsEmpty and Reset.
class VNamelessValue : public IParameterValue
{
public:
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
};

/// A plain value of a level. TValue, the class that derives from it, holds the value and supplies Reset, Copy, which
/// gives another one in memory only, and IsSameAs, which compares the values.
template <class TValue>
class TNamelessValue : public TUnknownVelaImpl<VNamelessValue>
{
public:
    bool IsEmpty() override { return false; }

private:
    const _SInterfaceEntry* GetInterfaceTable() override
    {
        static const _SInterfaceEntry table[] = {InterfaceEntry<TValue, IParameterValue>(), {}};
        return table;
    }
    void* GetThis() override { return static_cast<TValue*>(this); }
};

/// A level of a repository: values of the type TValue and sub-levels of the type TLevel, the class that derives from
/// it, by id. The level walks them by rising id, and copies, resets and compares them with their sub-levels. Every
/// level holds switches and whole numbers: TLevel reads and writes them with GetBool, SetBool, GetInt and SetInt,
/// which this level turns into the other forms that the library asks for. TLevel adds the interface table and any
/// other type, and makes the empty level that a copy fills.
template <class TLevel, class TValue>
class TParameterLevel : public TUnknownVelaImpl<IParameterRepository>,
                        public VNamelessValue,
                        public IRepositoryAccess,
                        public IBoolParameterAccess,
                        public IIntParameterAccess,
                        public ILongParameterAccess
{
public:
    CErrorAutoThrow Clone(IParameterRepository** copy) override
    {
        *copy = Copy().Detach();
        return kTeskSuccess;
    }
    /// Resets both as a repository and as the value of the level above.
    CErrorAutoThrow Reset() override
    {
        for (const auto& [id, entry] : m_entries)
            entry->Reset();
        return kTeskSuccess;
    }
    CErrorAutoThrow GetValue(int id, IParameterValue** value) override
    {
        const auto entry = m_entries.find(id);
        *value = entry == m_entries.end() ? nullptr : CComPtr<IParameterValue>(entry->second).Detach();
        return kTeskSuccess;
    }
    CErrorAutoThrow GetFirst(int* id, IParameterValue** value) override
    {
        return HandOut(m_entries.begin(), id, value);
    }
    CErrorAutoThrow GetNext(int* id, IParameterValue** value) override
    {
        return HandOut(m_entries.upper_bound(m_walkedId), id, value);
    }
    bool IsEqual(IParameterRepository* other) override
    {
        auto* theirs = dynamic_cast<TLevel*>(other);
        if (!theirs || theirs->m_entries.size() != m_entries.size())
            return false;
        for (const auto& [id, entry] : m_entries)
        {
            const auto found = theirs->m_entries.find(id);
            if (found == theirs->m_entries.end() || !IsSame(entry, found->second))
                return false;
        }
        return true;
    }
    /// Neither kind of value has a range, and nothing is committed apart from the values themselves.
    CErrorAutoThrow Randomize() override { return kTeskSuccess; }
    CErrorAutoThrow CommitSubRepository(ICommandExecutionContext*, int) override { return kTeskSuccess; }

    bool IsEmpty() override { return m_entries.empty(); }

    CErrorAutoThrow GetSubRepository(int id, IParameterRepository** repository) override
    {
        TLevel* found = FindSub(id);
        *repository = found ? CComPtr<IParameterRepository>(found).Detach() : nullptr;
        return kTeskSuccess;
    }

    CErrorAutoThrow GetBOOL(int id, BOOL* value) override
    {
        bool stored = false;
        const TeskErrorCode status = Self().GetBool(id, &stored);
        *value = stored;
        return status;
    }
    CErrorAutoThrow GetLong(int id, long* value) override
    {
        int stored = 0;
        const TeskErrorCode status = Self().GetInt(id, &stored);
        *value = stored;
        return status;
    }
    CErrorAutoThrow SetLong(int id, long value, bool option) override
    {
        return Self().SetInt(id, static_cast<int>(value), option);
    }

protected:
    /// The value with that id, or null for a sub-level and for an id that is not defined.
    TValue* Find(int id) const
    {
        const auto entry = m_entries.find(id);
        return entry == m_entries.end() ? nullptr : dynamic_cast<TValue*>(entry->second.p);
    }

    /// Defines the id as the value, in place of whatever it was.
    void Put(int id, CComPtr<TValue> value) { m_entries[id] = static_cast<IParameterValue*>(value); }

    /// The sub-level with that id. When there is none, it is what `make` gives, in place of a value of that id.
    template <class Make>
    TLevel& FindOrPutSub(int id, Make make)
    {
        CComPtr<IParameterValue>& entry = m_entries[id];
        if (!dynamic_cast<TLevel*>(entry.p))
            entry = static_cast<IParameterValue*>(make());
        return *dynamic_cast<TLevel*>(entry.p);
    }

    /// An empty level in memory only, which a copy of this one fills.
    virtual CComPtr<TLevel> MakeEmptyCopy() const = 0;

private:
    using Entries = std::map<int, CComPtr<IParameterValue>>;

    TLevel& Self() { return static_cast<TLevel&>(*this); }

    TLevel* FindSub(int id) const
    {
        const auto entry = m_entries.find(id);
        return entry == m_entries.end() ? nullptr : dynamic_cast<TLevel*>(entry->second.p);
    }

    static bool IsSame(IParameterValue* mine, IParameterValue* theirs)
    {
        const auto* myValue = dynamic_cast<const TValue*>(mine);
        const auto* theirValue = dynamic_cast<const TValue*>(theirs);
        if (myValue)
            return theirValue && myValue->IsSameAs(*theirValue);
        return !theirValue && dynamic_cast<TLevel*>(mine)->IsEqual(dynamic_cast<TLevel*>(theirs));
    }

    CComPtr<TLevel> Copy() const
    {
        CComPtr<TLevel> copy = MakeEmptyCopy();
        for (const auto& [id, entry] : m_entries)
        {
            if (const auto* value = dynamic_cast<const TValue*>(entry.p))
                copy->m_entries[id] = static_cast<IParameterValue*>(value->Copy());
            else
                copy->m_entries[id] = static_cast<IParameterValue*>(dynamic_cast<const TLevel*>(entry.p)->Copy());
        }
        return copy;
    }

    TeskErrorCode HandOut(Entries::const_iterator entry, int* id, IParameterValue** value)
    {
        *value = nullptr;
        if (entry == m_entries.end())
            return kTeskSuccess;
        m_walkedId = *id = entry->first;
        *value = CComPtr<IParameterValue>(entry->second).Detach();
        return kTeskSuccess;
    }

    Entries m_entries;  ///< a TValue or a TLevel each
    int m_walkedId = 0; ///< where GetNext goes on from
};
