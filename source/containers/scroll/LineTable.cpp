#include "containers/scroll/LineTable.h"

#include <algorithm>

namespace
{
template <typename Items>
void ReserveOneMore(Items& items)
{
    if (items.size() == items.capacity())
        items.reserve(std::max<size_t>(items.size() + items.size() / 2, 16));
}
} // namespace

CLineTable::CLineTable() : m_entries(1) {}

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
    const SCachedData entry{line.get(), index > 0 ? before.nTop + before.nHeight : 0, line->nHeight};
    // Room first, so that a failed allocation leaves the table as it was; it grows by half, or every insertion would
    // copy the whole table.
    ReserveOneMore(m_lines);
    ReserveOneMore(m_entries);
    m_byMemento[line->nMemento].push_back(line.get());
    m_lines.insert(m_lines.begin() + index, std::move(line));
    m_entries.insert(m_entries.begin() + index, entry);
    Renumber(index, GetCount());
}

std::unique_ptr<SLineInfo> CLineTable::Remove(int index)
{
    auto line = std::move(m_lines[index]);
    Forget(*line);
    m_lines.erase(m_lines.begin() + index);
    m_entries.erase(m_entries.begin() + index);
    Renumber(index, GetCount());
    line->nIndex = -1;
    return line;
}

void CLineTable::Move(int from, int to)
{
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
        line->nIndex = -1;
    return lines;
}

void CLineTable::Refresh(int from)
{
    if (!m_caching || from > GetCount())
        return;
    from = std::max(from, 0);
    // From the entry before: the entry at from may be one that moved there, with the top of its old place.
    const SCachedData* before = from > 0 ? &m_entries[from - 1] : nullptr;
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
    // A line's memento is a public field: one written there directly leaves the index behind, so a line that the
    // index gives must still carry the memento, and a miss is checked by a walk.
    int first = -1;
    if (const auto found = m_byMemento.find(memento); found != m_byMemento.end())
        for (const SLineInfo* line : found->second)
            if (line->nMemento == memento && (first < 0 || line->nIndex < first))
                first = line->nIndex;
    if (first >= 0)
        return first;
    const auto walked = std::ranges::find(m_lines, memento, [](const auto& line) { return line->nMemento; });
    return walked == m_lines.end() ? -1 : (*walked)->nIndex;
}

void CLineTable::SetMemento(SLineInfo& line, std::uint64_t memento)
{
    if (line.nIndex >= 0)
    {
        Forget(line);
        m_byMemento[memento].push_back(&line);
    }
    line.nMemento = memento;
}

void CLineTable::Forget(const SLineInfo& line)
{
    const auto forgetIn = [this, &line](auto bucket) {
        if (std::erase(bucket->second, &line) == 0)
            return false;
        if (bucket->second.empty())
            m_byMemento.erase(bucket);
        return true;
    };
    // Under another memento when the line's field was written directly.
    if (const auto found = m_byMemento.find(line.nMemento); found != m_byMemento.end() && forgetIn(found))
        return;
    for (auto bucket = m_byMemento.begin(); bucket != m_byMemento.end(); ++bucket)
        if (forgetIn(bucket))
            return;
}

void CLineTable::Renumber(int from, int to)
{
    for (int i = from; i < to; ++i)
        m_lines[i]->nIndex = i;
}
