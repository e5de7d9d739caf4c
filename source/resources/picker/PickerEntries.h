// The entries that a picker shows, one for each cell of its grid.
#pragma once

#include "frame/Api.h"

#include <vector>

/// The entries that stand for no resource of the collection.
namespace PickerEntry
{
/// The entry that stands for the host's current settings.
constexpr int kImmediate = 11111111;
/// The download entry in its three states.
constexpr int kDownloadOffered = 11111112;
constexpr int kDownloading = 11111113;
constexpr int kDownloadOther = 11111114;
} // namespace PickerEntry

/// The list of shown entries, in cell order: resource indexes of the collection, and the pseudo entries below. Every
/// part of a picker that turns cells into entries and back, or steps from entry to entry (the grid's answers, the
/// keys, the wheel, the drop button), asks this one list, so that the immediate entry ahead of the resources and
/// the download entry behind them are accounted for in one place.
///
/// The immediate entry, when the collection uses one, is the first cell; the download entry, when there is one, is
/// the last. A resource index appears at most once in a list that a picker builds.
class VELA_CONTROLS_API CPickerEntries
{
public:
    static bool IsDownload(int entry)
    {
        return entry >= PickerEntry::kDownloadOffered && entry <= PickerEntry::kDownloadOther;
    }
    static bool IsPseudo(int entry) { return entry >= PickerEntry::kImmediate && entry <= PickerEntry::kDownloadOther; }

    void Clear() { m_entries.clear(); }
    void Append(int entry) { m_entries.push_back(entry); }
    /// Appends the indexes, in their order.
    void Append(const std::vector<int>& entries) { m_entries.insert(m_entries.end(), entries.begin(), entries.end()); }
    void Replace(int cell, int entry) { m_entries[cell] = entry; }

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    bool IsCell(long long cell) const { return cell >= 0 && cell < Count(); }
    /// The entry of a cell; -1 outside the list.
    int At(long long cell) const { return IsCell(cell) ? m_entries[static_cast<size_t>(cell)] : -1; }
    /// The first cell that holds the entry; -1 when none does.
    int CellOf(int entry) const;

    /// The entry shown after (`next`) or before a listed entry, passing over download entries; -1 at either end.
    /// For an entry that is not listed, the answer of a bisection that takes the list as ascending: the first entry
    /// greater than it, or the last entry smaller than it (-1 when there is none). Both answers agree on an
    /// ascending list without download entries.
    int Neighbour(int entry, bool next) const;

    const std::vector<int>& Values() const { return m_entries; }

private:
    int Bisect(int entry, bool next) const;

    std::vector<int> m_entries;
};
