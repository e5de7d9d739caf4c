#pragma once

#include "containers/ContainerTypes.h"

#include <memory>
#include <unordered_map>
#include <vector>

/// The lines of a scroll container in display order, and the table of their tops and heights. It knows no window.
///
/// Invariants: the table has one entry per line plus an end entry; entry i always holds line i, and each line's
/// nIndex is its place. While caching is on, entry i's top is the sum of the heights before it, and the end entry's
/// top is the total height, once Refresh has followed a change of lines. With caching off the tops and heights keep
/// their values until Refresh, but lines still go in and out at their indexes.
class CLineTable
{
public:
    CLineTable();
    /// The lines go along, and tell the new table of their mementos' writes.
    CLineTable(CLineTable&& other) noexcept;
    CLineTable& operator=(CLineTable&&) = delete;

    int GetCount() const { return static_cast<int>(m_lines.size()); }
    /// Null outside the lines.
    SLineInfo* GetLine(int line) const;
    const SCachedData& GetEntry(int index) const { return m_entries[index]; }

    /// The table's height; -1 outside the lines.
    int GetHeight(int line) const;
    /// 0 for line < 1; the top of entry min(line, count) otherwise, the total height from the count on.
    int SumHeights(int line) const;

    /// Inserts the line before index, or at the end for the count, its top following the line before it. The
    /// tops after it wait for Refresh(index).
    void Insert(int index, std::unique_ptr<SLineInfo> line);
    /// Removes the line and hands it back. The tops after it wait for Refresh(index - 1).
    std::unique_ptr<SLineInfo> Remove(int index);
    /// Moves a line to index to of the result. The tops wait for Refresh(min(from, to)).
    void Move(int from, int to);
    /// Removes every line and hands them back. The end entry's top becomes endTop.
    std::vector<std::unique_ptr<SLineInfo>> RemoveAll(int endTop);

    /// Rewrites the tops and heights from entry from on, each top following the entry before; from 0 for a
    /// negative from, nothing past the end entry or while caching is off.
    void Refresh(int from);
    void SetCaching(bool caching) { m_caching = caching; }
    bool IsCaching() const { return m_caching; }

    /// The line with top < y < top + height (both strict), by halving; -1 for none. Reads the table.
    int LineAtY(int y) const;
    /// The first line whose top is at or past y; the count when there is none.
    int FirstLineFrom(int y) const;
    /// The last line whose top lies above y; -1 when there is none.
    int LastLineAbove(int y) const;

    /// The first line with the memento in display order; -1 for none. A look-up: a memento written into a line
    /// directly is in it at once.
    int Find(std::uint64_t memento) const;
    void SetMemento(SLineInfo& line, std::uint64_t memento) { line.nMemento = memento; }

    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }

private:
    friend class CLineMemento;

    void Renumber(int from, int to);
    /// Makes the lines' mementos tell this table, or none.
    void Adopt(SLineInfo& line) { line.nMemento.m_pTable = this; }
    void Release(SLineInfo& line) { line.nMemento.m_pTable = nullptr; }
    /// Files the line under its memento's new value.
    void Rekey(const CLineMemento& field, std::uint64_t from, std::uint64_t to);
    void Forget(const SLineInfo& line);

    std::vector<std::unique_ptr<SLineInfo>> m_lines;
    std::vector<SCachedData> m_entries;
    bool m_caching = true;
    /// The lines of each memento, in no order; each line is filed under its memento's value.
    std::unordered_map<std::uint64_t, std::vector<SLineInfo*>> m_byMemento;
};
