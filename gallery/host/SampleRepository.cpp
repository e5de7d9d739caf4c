/*
 * Keeps a tree of typed parameters in a map ordered by id, whose entries are plain values, lists
 * or nested repositories. The typed accessors go through Get and Set, which refuse an id whose
 * entry is of another kind or type. Copying, comparing, resetting and randomizing walk the same
 * map and descend into lists and sub-repositories. Define, Sub or List has to make an entry before
 * it can be named, flagged or written. Interface pointers are handed out with a reference that the
 * caller must release.
 */
#include "gallery/host/SampleRepository.h"

#include <algorithm>

namespace
{
// The caller owns the string and frees it with SysFreeString. Empty text still gives an allocated
// string of length zero, so null here means that memory ran out.
TeskErrorCode HandOutText(const CString& text, BSTR* out)
{
    *out = ::SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()));
    return *out ? kTeskSuccess : kTeskOutOfMemory;
}

/// How the user reads a value's data.
CString TextOf(const CSampleRepository::Data& data)
{
    // One overload for each alternative of Data: a new alternative needs its own, or std::visit
    // may fail to compile or convert the value to another type.
    struct SFormat
    {
        CString operator()(std::monostate) const { return {}; }
        CString operator()(bool on) const { return on ? L"On" : L"Off"; }
        CString operator()(int number) const { return CString::Formatted(L"%d", number); }
        CString operator()(const SQRECT& rect) const
        {
            // %g drops trailing zeros and keeps six significant digits: 0.5, 0, 1, 1 reads "0.5,
            // 0, 1, 1".
            return CString::Formatted(L"%g, %g, %g, %g", rect.left, rect.top, rect.right, rect.bottom);
        }
        CString operator()(const CString& text) const { return text; }
        CString operator()(const SSampleObject& object) const { return object.description; }
    };
    return std::visit(SFormat{}, data);
}
} // namespace

HRESULT CSampleRepository::CPlainValue::QueryInterface(const GUID& id, void** out)
{
    // The answer follows the data held at the moment of the call, since the class always derives
    // from IObjectValue. As COM asks, the out pointer is nulled on refusal.
    if (id == __uuidof(IObjectValue) && !std::holds_alternative<SSampleObject>(data))
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    return THostObject::QueryInterface(id, out);
}

// Only the data goes back; names, flags and range stay as they are.
CErrorAutoThrow CSampleRepository::CPlainValue::Reset()
{
    data = m_default;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::CPlainValue::SetFlag(DWORD mask, bool set)
{
    info.SetFlag(mask, set);
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::CPlainValue::GetValueText(BSTR* text)
{
    return HandOutText(TextOf(data), text);
}

void CSampleRepository::CPlainValue::Randomize(std::minstd_rand& random)
{
    // Both ends are included, so a range of 1 to 3 can give 1, 2 or 3. The distribution requires
    // that the first bound not exceed the second. A range on data that is not an int has no
    // effect.
    if (range && std::holds_alternative<int>(data))
        data = std::uniform_int_distribution<int>(range->first, range->second)(random);
}

CSampleRepository::CList& CSampleRepository::CList::Add(Data initial, const CString& name)
{
    CComPtr<CPlainValue> item = new CPlainValue(std::move(initial));
    item->info.name = name;
    // The count is taken before the item is appended, so it is the item's zero-based index: the
    // third item of "Brushes" becomes "Brushes[2]". The name is fixed here, so the list must have
    // its script name before items are added.
    item->info.scriptName = CString::Formatted(L"%s[%d]", info.scriptName.GetString(), GetCount());
    m_items.push_back(item);
    return *this;
}

CSampleRepository::CPlainValue* CSampleRepository::CList::Item(int index) const
{
    return index >= 0 && index < static_cast<int>(m_items.size()) ? m_items[index].p : nullptr;
}

// Items added later stay in the list, each going back to its own initial data.
CErrorAutoThrow CSampleRepository::CList::Reset()
{
    for (const auto& item : m_items)
        item->Reset();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::CList::SetFlag(DWORD mask, bool set)
{
    info.SetFlag(mask, set);
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::CList::GetValueText(BSTR* text)
{
    return HandOutText(CString::Formatted(L"%d items", GetCount()), text);
}

// An index outside the items gives a null item and still reports success, so callers must test the
// pointer.
CErrorAutoThrow CSampleRepository::CList::GetItem(int index, IParameterValue** item)
{
    *item = CComPtr<IParameterValue>(Item(index)).Detach();
    return kTeskSuccess;
}

// The items are copied too, so a change to one list's items never shows in the other.
CComPtr<CSampleRepository::CList> CSampleRepository::CList::Copy() const
{
    CComPtr<CList> copy = new CList;
    copy->info = info;
    for (const auto& item : m_items)
        copy->m_items.push_back(item->Copy());
    return copy;
}

bool CSampleRepository::CList::IsEqual(const CList& other) const
{
    // Order and length count, but names, flags and defaults do not.
    return std::ranges::equal(m_items, other.m_items, [](const auto& a, const auto& b) { return a->data == b->data; });
}

void CSampleRepository::CList::Randomize(std::minstd_rand& random)
{
    for (const auto& item : m_items)
        item->Randomize(random);
}

template <class Entry>
Entry* CSampleRepository::Find(int id) const
{
    const auto entry = m_entries.find(id);
    // Null means either that the id is missing or that its entry is of another kind; the cast
    // tells the three kinds apart.
    return entry == m_entries.end() ? nullptr : dynamic_cast<Entry*>(entry->second.p);
}

template <class Stored>
Stored* CSampleRepository::FindData(int id) const
{
    auto* value = Find<CPlainValue>(id);
    // The pointer leads into the entry itself, so Set writes through it. It must not be kept
    // across a change of the data's type or the entry's removal.
    return value ? std::get_if<Stored>(&value->data) : nullptr;
}

// Stored is the type held in the variant and T the one the caller wants. On a mismatch the output
// is left untouched.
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
    // A fresh object replaces the old entry, so names, flags and range given earlier are lost and
    // must be set after this call.
    m_entries[id] = new CPlainValue(std::move(initial));
    return *this;
}

CSampleRepository& CSampleRepository::Sub(int id)
{
    if (auto* existing = Find<CSampleRepository>(id))
        return *existing;
    const CComPtr<CSampleRepository> made = Make();
    // The map's reference keeps the object alive after the local pointer goes, which makes the
    // returned reference valid until the entry is replaced or removed. An entry of another kind
    // under this id is replaced.
    m_entries[id] = made.p;
    return *made;
}

void CSampleRepository::Remove(int id)
{
    // A snapshot in m_committed survives this and can still be fetched.
    m_entries.erase(id);
}

CSampleRepository::Data CSampleRepository::Peek(int id) const
{
    const auto* value = Find<CPlainValue>(id);
    return value ? value->data : Data();
}

// A deep copy of entries, names and flags. Committed snapshots are left out, and the copy's random
// generator starts from its initial seed.
CComPtr<CSampleRepository> CSampleRepository::Copy() const
{
    CComPtr<CSampleRepository> copy = Make();
    copy->m_info = m_info;
    for (const auto& [id, entry] : m_entries)
    {
        if (const auto* value = Find<CPlainValue>(id))
            copy->m_entries[id] = value->Copy().p;
        else if (const auto* list = Find<CList>(id))
            copy->m_entries[id] = list->Copy().p;
        else
            copy->m_entries[id] = Find<CSampleRepository>(id)->Copy().p;
    }
    return copy;
}

SSampleEntryInfo* CSampleRepository::InfoOf(int id) const
{
    if (auto* value = Find<CPlainValue>(id))
        return &value->info;
    if (auto* list = Find<CList>(id))
        return &list->info;
    // A sub-repository ends up here as well, which is why Name and Flag look for one first.
    return nullptr;
}

CSampleRepository& CSampleRepository::Name(int id, const CString& name, const CString& scriptName)
{
    if (auto* sub = Find<CSampleRepository>(id))
        sub->Name(name, scriptName);
    else if (SSampleEntryInfo* info = InfoOf(id))
        *info = {name, scriptName, info->flags};
    return *this;
}

CSampleRepository& CSampleRepository::Name(const CString& name, const CString& scriptName)
{
    m_info.name = name;
    m_info.scriptName = scriptName;
    return *this;
}

CSampleRepository& CSampleRepository::Flag(int id, DWORD mask, bool set)
{
    if (auto* sub = Find<CSampleRepository>(id))
        sub->m_info.SetFlag(mask, set);
    else if (SSampleEntryInfo* info = InfoOf(id))
        info->SetFlag(mask, set);
    return *this;
}

CSampleRepository& CSampleRepository::ShowInPresets(int id, bool shown)
{
    if (auto* value = Find<CPlainValue>(id))
        value->shownInPresets = shown;
    return *this;
}

CSampleRepository& CSampleRepository::Range(int id, int min, int max)
{
    if (auto* value = Find<CPlainValue>(id))
        value->range = {min, max};
    return *this;
}

CComPtr<CSampleRepository> CSampleRepository::Committed(int id) const
{
    const auto found = m_committed.find(id);
    // Each call returns the same stored snapshot, so changes made through the pointer show up in
    // later calls until the next commit.
    return found == m_committed.end() ? nullptr : found->second;
}

CSampleRepository::CList& CSampleRepository::List(int id)
{
    if (auto* existing = Find<CList>(id))
        return *existing;
    const CComPtr<CList> made = new CList;
    m_entries[id] = made.p;
    return *made;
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
    // Equal sizes plus a match for each id on this side prove that both hold the same ids. Names,
    // flags and defaults are not compared.
    return twin && m_entries.size() == twin->m_entries.size() && std::ranges::all_of(m_entries, [&](const auto& entry) {
               const int id = entry.first;
               if (auto* sub = Find<CSampleRepository>(id))
                   return sub->IsEqual(twin->Find<CSampleRepository>(id));
               if (const auto* list = Find<CList>(id))
                   return twin->Find<CList>(id) && list->IsEqual(*twin->Find<CList>(id));
               // Peek gives empty data for a missing id, so without the Find an empty value would
               // equal an absent one.
               return twin->Find<CPlainValue>(id) && Peek(id) == twin->Peek(id);
           });
}

// Each repository draws from its own generator with a fixed seed, and entries are visited in id
// order, so the same definitions and calls give the same values on every run.
CErrorAutoThrow CSampleRepository::Randomize()
{
    for (const auto& [id, entry] : m_entries)
    {
        if (auto* value = Find<CPlainValue>(id))
            value->Randomize(m_random);
        else if (auto* list = Find<CList>(id))
            list->Randomize(m_random);
        else
            Find<CSampleRepository>(id)->Randomize();
    }
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::CommitSubRepository(ICommandExecutionContext*, int id)
{
    const auto* sub = Find<CSampleRepository>(id);
    if (!sub)
        return kTeskBadArgument;
    // Storing a copy keeps later edits out of the snapshot; a second commit replaces the first.
    m_committed[id] = sub->Copy();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::SetFlag(DWORD mask, bool set)
{
    m_info.SetFlag(mask, set);
    return kTeskSuccess;
}

CErrorAutoThrow CSampleRepository::GetValueText(BSTR* text)
{
    *text = nullptr;
    return kTeskSuccess;
}

// The end of the entries is told by a null value with a success code, and the id is then left
// unchanged.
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
    // upper_bound finds the first id above the given one, so the walk goes on even if that entry
    // was removed meanwhile. With ids 3 and 8, passing 3 gives 8, and passing 8 gives null.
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
    // The type is named because deduction would pick long, which Data does not hold.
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
    // A number is refused here, not formatted; GetValueText is the way to read other types as
    // text.
    return Get<CString>(id, value);
}
