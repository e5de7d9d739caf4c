#pragma once

#include "framework/Api.h"
#include "gdi/PixelFormat.h"

#include <vector>

/// The colour stops of a gradient. An RGBA colour is a COLORREF with the alpha in its top byte. Offsets run from 0
/// at the gradient's start to 1 at its end; one outside that range is taken to its nearer end, and one below the
/// stop before it is raised to that stop's, so that the stops never run backwards.
class VELA_PLATFORM_API CQStopsSVG
{
public:
    CQStopsSVG() = default;

    void AddStop(double offset, DWORD colour);
    void Clear() { m_stops.clear(); }
    bool IsEmpty() const { return m_stops.empty(); }

    /// Each channel goes in a straight line between the stops on either side; before the first stop it is the first
    /// one's colour, after the last the last one's. Without stops nothing is painted: clear black.
    SRgba8 ColourAt(double offset) const;

private:
    struct SStop
    {
        double offset;
        SRgba8 colour;
    };

    std::vector<SStop> m_stops;
};
