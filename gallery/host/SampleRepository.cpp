#include "gallery/host/SampleRepository.h"

#include <algorithm>

class CSampleRepository::CPlainValue final : public THostObject<IParameterValue>
{
public:
    explicit CPlainValue(Data initial) : data(initial), m_default(std::move(initial)) {}

    bool IsEmpty() override { return std::holds_alternative<std::monostate>(data); }
    CErrorAutoThrow Reset() override
    {
        data = m_default;
        return kTeskSuccess;
    }

    Data data;

private:
    Data m_default;
};

template <class Entry>
Entry* CSampleRepository::Find(int id) const
{
    const auto entry = m_entries.find(id);
    return entry == m_entries.end() ? nullptr : dynamic_cast<Entry*>(entry->second.p);
}

template <class Stored>
Stored* CSampleRepository::FindData(int id) const
{
    auto* value = Find<CPlainValue>(id);
    return value ? std::get_if<Stored>(&value->data) : nullptr;
}

template <class Stored, class T>
TeskErrorCode CSampleRepository::Get(int id, T* value) const
{
    const Stored* stored = FindData<Stored>(id);
    if (!stored)
        return kTeskBadArgument;
    *value = static_cast<T>(*stored);
    return kTeskSuccess;
}

template <class Stored>
TeskErrorCode CSampleRepository::Set(int id, const Stored& value)
{
    Stored* stored = FindData<Stored>(id);
    if (!stored)
        return kTeskBadArgument;
    *stored = value;
    return kTeskSuccess;
}

CComPtr<CSampleRepository> CSampleRepository::Make()
{
    return new CSampleRepository;
}

CSampleRepository& CSampleRepository::Define(int id, Data initial)
{
    m_entries[id] = new CPlainValue(std::move(initial));
    return *this;
}

CSampleRepository& CSampleRepository::Sub(int id)
{
    if (auto* existing = Find<CSampleRepository>(id))
        return *existing;
    const CComPtr<CSampleRepository> made = Make();
    m_entries[id] = made.p;
    return *made;
}

void CSampleRepository::Remove(int id)
{
    m_entries.erase(id);
}

CSampleRepository::Data CSampleRepository::Peek(int id) const
{
    const auto* value = Find<CPlainValue>(id);
    return value ? value->data : Data();
}

CComPtr<CSampleRepository> CSampleRepository::Copy() const
{
    CComPtr<CSampleRepository> copy = Make();
    for (const auto& [id, entry] : m_entries)
    {
        if (const auto* value = Find<CPlainValue>(id))
            copy->m_entries[id] = new CPlainValue(*value);
        else
            copy->m_entries[id] = Find<CSampleRepository>(id)->Copy().p;
    }
    return copy;
}

CErrorAutoThrow CSampleRepository::Clone(IParameterRepository** copy)
{
    *copy = Copy().Detach();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::Reset()
{
    for (const auto& [id, entry] : m_entries)
        entry->Reset();
    return kTeskSuccess;
}

bool CSampleRepository::IsEqual(IParameterRepository* other)
{
    const auto* twin = dynamic_cast<CSampleRepository*>(other);
    return twin && m_entries.size() == twin->m_entries.size() && std::ranges::all_of(m_entries, [&](const auto& entry) {
               const int id = entry.first;
               if (auto* sub = Find<CSampleRepository>(id))
                   return sub->IsEqual(twin->Find<CSampleRepository>(id));
               return twin->Find<CPlainValue>(id) && Peek(id) == twin->Peek(id);
           });
}

TeskErrorCode CSampleRepository::HandOut(Entries::const_iterator entry, int* id, IParameterValue** value) const
{
    *value = nullptr;
    if (entry != m_entries.end())
    {
        *id = entry->first;
        *value = CComPtr(entry->second).Detach();
    }
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::GetValue(int id, IParameterValue** value)
{
    return HandOut(m_entries.find(id), &id, value);
}

CErrorAutoThrow CSampleRepository::GetFirst(int* id, IParameterValue** value)
{
    return HandOut(m_entries.begin(), id, value);
}

CErrorAutoThrow CSampleRepository::GetNext(int* id, IParameterValue** value)
{
    return HandOut(m_entries.upper_bound(*id), id, value);
}

CErrorAutoThrow CSampleRepository::GetSubRepository(int id, IParameterRepository** repository)
{
    *repository = CComPtr(Find<CSampleRepository>(id)).Detach();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::GetBOOL(int id, BOOL* value)
{
    return Get<bool>(id, value);
}

CErrorAutoThrow CSampleRepository::GetBool(int id, bool* value)
{
    return Get<bool>(id, value);
}

CErrorAutoThrow CSampleRepository::SetBool(int id, bool value, bool)
{
    return Set(id, value);
}

CErrorAutoThrow CSampleRepository::GetLong(int id, long* value)
{
    return Get<int>(id, value);
}

CErrorAutoThrow CSampleRepository::SetLong(int id, long value, bool)
{
    return Set<int>(id, value);
}

CErrorAutoThrow CSampleRepository::GetInt(int id, int* value)
{
    return Get<int>(id, value);
}

CErrorAutoThrow CSampleRepository::SetInt(int id, int value, bool)
{
    return Set(id, value);
}

CErrorAutoThrow CSampleRepository::GetColor(int id, COLORREF* value)
{
    return Get<int>(id, value);
}

CErrorAutoThrow CSampleRepository::GetRect(int id, SQRECT* value)
{
    return Get<SQRECT>(id, value);
}

CErrorAutoThrow CSampleRepository::SetRect(int id, const SQRECT& value, bool)
{
    return Set(id, value);
}

CErrorAutoThrow CSampleRepository::GetString(int id, CString* value)
{
    return Get<CString>(id, value);
}
