// Paths once their curves are straightened, and the shapes that stroking them gives.
#pragma once

#include "framework/Api.h"
#include "gdi/QGeometry.h"

#include <vector>

/// From world coordinates to others: scaled, then moved.
struct STransform
{
    SQPOINT scale{1, 1};
    SQPOINT offset;

    SQPOINT operator()(const SQPOINT& p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
};

struct SPolyline
{
    std::vector<SQPOINT> points;
    bool closed = false;
};

using Outline = std::vector<SPolyline>;

VELA_PLATFORM_API void Transform(Outline& outline, const STransform& transform);

/// The area that a pen covers along the lines, to be filled by the winding rule. Ends are cut square at the end
/// point; corners are mitred, and bevelled when they are sharp.
VELA_PLATFORM_API Outline StrokeOutline(const Outline& lines, double width);
