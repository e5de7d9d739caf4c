// The exposure scale's arithmetic: where its values lie and which exposures a bracketed series takes. None of it
// knows a window.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <map>
#include <span>
#include <vector>

/// A whole stop is shown by a number, any other value by a point.
bool IsWholeStop(double value);

/// The sizes of the scale's pictures.
struct SEVScaleSizes
{
    CSize number;
    CSize point;
    CSize mark;
    CSize endSymbol;
};

/// Where the scale's parts lie, centred in its picture: an end symbol at either side and, between them from left to
/// right, a number at each whole stop and a point at each other value. Every part is as high as an end symbol.
struct SEVScaleLayout
{
    /// The scale value nearest to the given one; of two as near, the smaller. 0 for a scale without values.
    double NearestValue(double value) const;
    /// The mark of an exposure: centred under the nearest scale value, a small gap below it. Needs a value.
    CRect MarkRect(double exposure, CSize mark) const;

    CRect leftEnd;
    CRect rightEnd;
    std::map<double, CRect> positions;
};

SEVScaleLayout LayOutEVScale(CSize picture, const SEVScaleSizes& sizes, std::span<const double> values);

/// The `count` exposures of a series spaced by `interval` around `exposure`, each to a tenth of a stop; the middle
/// one (of an even count, the one after the middle) is the exposure. None without a positive interval and a count.
std::vector<double> BracketedExposures(double exposure, double interval, int count);
