#include "gdi/canvas/QStops.h"

#include <algorithm>
#include <cmath>

namespace
{
BYTE Between(BYTE from, BYTE to, double fraction)
{
    return static_cast<BYTE>(std::floor(from + (to - from) * fraction + 0.5));
}
} // namespace

void CQStopsSVG::AddStop(double offset, DWORD colour)
{
    offset = std::clamp(std::isnan(offset) ? 0.0 : offset, 0.0, 1.0);
    if (!m_stops.empty())
        offset = std::max(offset, m_stops.back().offset);
    m_stops.push_back({offset, RgbaToPixel(colour)});
}

SRgba8 CQStopsSVG::ColourAt(double offset) const
{
    if (m_stops.empty())
        return {};
    if (!(offset > m_stops.front().offset))
        return m_stops.front().colour;
    // The first stop past the offset; at an offset that two stops share, the later one wins, as on the far side.
    const auto after = std::upper_bound(m_stops.begin(), m_stops.end(), offset,
                                        [](double at, const SStop& stop) { return at < stop.offset; });
    if (after == m_stops.end())
        return m_stops.back().colour;
    const SStop& before = *(after - 1);
    const double fraction = (offset - before.offset) / (after->offset - before.offset);
    return {Between(before.colour.blue, after->colour.blue, fraction),
            Between(before.colour.green, after->colour.green, fraction),
            Between(before.colour.red, after->colour.red, fraction),
            Between(before.colour.alpha, after->colour.alpha, fraction)};
}
