/*
 * Maps entries to cells by linear search and finds neighbours by walking the cells, or by
 * bisection when the starting entry is not listed.
 */
#include "resources/picker/PickerEntries.h"

#include <algorithm>

int CPickerEntries::CellOf(int entry) const
{
    const auto found = std::find(m_entries.begin(), m_entries.end(), entry);
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

int CPickerEntries::Neighbour(int entry, bool next) const
{
    const int cell = CellOf(entry);
    if (cell < 0)
        return Bisect(entry, next);
    const int step = next ? 1 : -1;
    for (int at = cell + step; IsCell(at); at += step)
        if (!IsDownload(m_entries[at]))
            return m_entries[at];
    return -1;
}

// For entry 6 over the list 2, 5, 9, `low` ends at 2 in both directions: next gives 9, previous
// gives 5.
int CPickerEntries::Bisect(int entry, bool next) const
{
    // The first position whose entry is greater than (next) or not smaller than (previous) the one asked for.
    int low = 0;
    int high = Count();
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        if (next ? m_entries[middle] <= entry : m_entries[middle] < entry)
            low = middle + 1;
        else
            high = middle;
    }
    if (next)
        return low < Count() ? m_entries[low] : -1;
    return low > 0 ? m_entries[low - 1] : -1;
}
