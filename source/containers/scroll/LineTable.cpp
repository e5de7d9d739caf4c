/*
 * Keeps a scroll container's lines beside a parallel array of their tops and heights, so that a
 * line's top is one read and a y position a binary search. Insert, Remove and Move change both
 * arrays at the same index and renumber the lines that shifted, but the later tops stay stale
 * until the caller runs Refresh. A hash map files the lines by memento, and an adopted line's
 * memento reports its own writes, which Rekey turns into a change of bucket. The searches by y
 * read the stored tops, so they need that Refresh first.
 */
#include "containers/scroll/LineTable.h"

#include <algorithm>

namespace
{
template <typename Items>
void ReserveOneMore(Items& items)
{
    // Acts only on a full vector: one of 40 grows to 60, one of 10 to 16.
    if (items.size() == items.capacity())
        items.reserve(std::max<size_t>(items.size() + items.size() / 2, 16));
}
} // namespace

CLineMemento& CLineMemento::operator=(std::uint64_t value)
{
    // Rekey needs the old value to find the line's bucket. A memento without a table, as in a line
    // not yet inserted, is simply stored.
    if (m_pTable && value != m_value)
        m_pTable->Rekey(*this, m_value, value);
    m_value = value;
    return *this;
}

// Even an empty table has its end entry, so SumHeights(5) reads entry 0 and gives 0.
CLineTable::CLineTable() : m_entries(1) {}

CLineTable::CLineTable(CLineTable&& other) noexcept
    : m_lines(std::move(other.m_lines)), m_entries(std::move(other.m_entries)), m_caching(other.m_caching),
      m_byMemento(std::move(other.m_byMemento))
{
    // The mementos still point at the source table; unless adopted again they would report their
    // writes there.
    for (auto& line : m_lines)
        Adopt(*line);
    other.m_lines.clear();
    other.m_entries.assign(1, SCachedData{});
    other.m_byMemento.clear();
}

SLineInfo* CLineTable::GetLine(int line) const
{
    return line >= 0 && line < GetCount() ? m_entries[line].pLine : nullptr;
}

int CLineTable::GetHeight(int line) const
{
    return line >= 0 && line < GetCount() ? m_entries[line].nHeight : -1;
}

int CLineTable::SumHeights(int line) const
{
    return line < 1 ? 0 : m_entries[std::min(line, GetCount())].nTop;
}

void CLineTable::Insert(int index, std::unique_ptr<SLineInfo> line)
{
    const SCachedData& before = index > 0 ? m_entries[index - 1] : SCachedData{};
    // Taken while line still owns the object; the pointer is moved away below.
    const SCachedData entry{line.get(), index > 0 ? before.nTop + before.nHeight : 0, line->nHeight};
    // Room first, so that a failed allocation leaves the table as it was; it grows by half, or every insertion would
    // copy the whole table.
    ReserveOneMore(m_lines);
    ReserveOneMore(m_entries);
    m_byMemento[line->nMemento].push_back(line.get());
    Adopt(*line);
    m_lines.insert(m_lines.begin() + index, std::move(line));
    m_entries.insert(m_entries.begin() + index, entry);
    Renumber(index, GetCount());
}

std::unique_ptr<SLineInfo> CLineTable::Remove(int index)
{
    auto line = std::move(m_lines[index]);
    // Forget finds the bucket by the present memento, so it comes before Release, after which the
    // memento's writes no longer reach the map.
    Forget(*line);
    Release(*line);
    m_lines.erase(m_lines.begin() + index);
    m_entries.erase(m_entries.begin() + index);
    Renumber(index, GetCount());
    line->nIndex = -1;
    return line;
}

void CLineTable::Move(int from, int to)
{
    // Shifts the lines between by one place: in A B C D, from 1 to 3 gives A C D B, and from 3 to
    // 1 gives A D B C.
    const auto rotate = [from, to](auto& items) {
        if (from < to)
            std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
        else
            std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
    };
    rotate(m_lines);
    rotate(m_entries);
    Renumber(std::min(from, to), std::max(from, to) + 1);
}

std::vector<std::unique_ptr<SLineInfo>> CLineTable::RemoveAll(int endTop)
{
    auto lines = std::move(m_lines);
    m_lines.clear();
    m_entries.assign(1, SCachedData{nullptr, endTop, 0});
    m_byMemento.clear();
    for (auto& line : lines)
    {
        Release(*line);
        line->nIndex = -1;
    }
    return lines;
}

void CLineTable::Refresh(int from)
{
    // A from equal to the count passes, and rewrites the end entry alone.
    if (!m_caching || from > GetCount())
        return;
    from = std::max(from, 0);
    // From the entry before: the entry at from may be one that moved there, with the top of its old place.
    const SCachedData* before = from > 0 ? &m_entries[from - 1] : nullptr;
    // With heights 20, 30, 10 and from 1, top starts at 20; entry 2 gets 50 and the end entry 60.
    int top = before ? before->nTop + before->nHeight : 0;
    for (int i = from; i < GetCount(); ++i)
    {
        SLineInfo* line = m_lines[i].get();
        m_entries[i] = {line, top, line->nHeight};
        top += line->nHeight;
    }
    m_entries.back() = {nullptr, top, 0};
}

int CLineTable::LineAtY(int y) const
{
    // The last line whose top is above y is the only one that can hold it: the lines before it end at or above
    // its top, and a line of height 0 that shares its top holds nothing.
    const int line = LastLineAbove(y);
    if (line < 0)
        return -1;
    const SCachedData& entry = m_entries[line];
    return y < entry.nTop + entry.nHeight ? line : -1;
}

int CLineTable::FirstLineFrom(int y) const
{
    // The end entry is left out, so the result is at most the count. The search relies on tops
    // that never decrease.
    const auto lines = m_entries.begin() + GetCount();
    return static_cast<int>(
        std::partition_point(m_entries.begin(), lines, [y](const SCachedData& entry) { return entry.nTop < y; }) -
        m_entries.begin());
}

int CLineTable::LastLineAbove(int y) const
{
    return FirstLineFrom(y) - 1;
}

int CLineTable::Find(std::uint64_t memento) const
{
    const auto found = m_byMemento.find(memento);
    if (found == m_byMemento.end())
        return -1;
    int first = -1;
    // Buckets are unordered, so the smallest nIndex has to be sought among lines that share the
    // memento.
    for (const SLineInfo* line : found->second)
        if (first < 0 || line->nIndex < first)
            first = line->nIndex;
    return first;
}

void CLineTable::Rekey(const CLineMemento& field, std::uint64_t from, std::uint64_t to)
{
    const auto bucket = m_byMemento.find(from);
    if (bucket == m_byMemento.end())
        return;
    // Several lines may share the value; the memento's address tells which one is being written.
    const auto line =
        std::ranges::find_if(bucket->second, [&field](const SLineInfo* l) { return &l->nMemento == &field; });
    if (line == bucket->second.end())
        return;
    SLineInfo* moved = *line;
    bucket->second.erase(line);
    if (bucket->second.empty())
        m_byMemento.erase(bucket);
    m_byMemento[to].push_back(moved);
}

void CLineTable::Forget(const SLineInfo& line)
{
    const auto bucket = m_byMemento.find(line.nMemento);
    if (bucket == m_byMemento.end())
        return;
    std::erase(bucket->second, &line);
    if (bucket->second.empty())
        m_byMemento.erase(bucket);
}

void CLineTable::Renumber(int from, int to)
{
    for (int i = from; i < to; ++i)
        m_lines[i]->nIndex = i;
}
