// The opacity curve of a blend range: four levels of a channel's 256 between which opacity rises and falls.
#pragma once

#include <windows.h>

#include <array>

constexpr int kBlendLevels = 256;
constexpr int kBlendMarkers = 4;

/// Marker 0: opacity starts to rise; 1: it is full; 2: it starts to fall; 3: it is 0 again. Crossed pairs (marker 0
/// above marker 3) give full opacity at both ends and none between.
using BlendValues = std::array<int, kBlendMarkers>;
using BlendOpacities = std::array<BYTE, kBlendLevels>;

/// The opacity, 0 to 255, at each level. Where the ramps overlap (marker 1 above marker 2) the curve peaks below full
/// opacity where they cross.
BlendOpacities BlendOpacityCurve(BYTE rise, BYTE full, BYTE fall, BYTE none);

/// Keeps a marker within the ramp and on its side of its neighbour: marker 0 not above marker 1, marker 3 not below
/// marker 2, marker 2 below marker 3. True when the marker was left as it was; false when it was moved, or for a
/// number that is no marker's.
bool ClampBlendMarker(BlendValues& values, int marker);

/// The opacity as a whole percentage.
int BlendOpacityPercent(BYTE opacity);
