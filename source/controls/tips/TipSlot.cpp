#include "controls/tips/TipSlot.h"

#include <algorithm>
#include <array>

namespace
{
constexpr CSize kDirections[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

std::array<bool, std::size(kDirections)> g_taken{};
} // namespace

CSize CTipSlot::Take()
{
    if (m_index == kNone)
    {
        const auto free = std::ranges::find(g_taken, false);
        if (free == g_taken.end())
            return kDirections[0];
        *free = true;
        m_index = static_cast<int>(free - g_taken.begin());
    }
    return kDirections[m_index];
}

void CTipSlot::GiveBack()
{
    if (m_index != kNone)
        g_taken[m_index] = false;
    m_index = kNone;
}
