// The chart's groups and series.
#include "gridviews/histogram/HistogramWnd.h"

#include "frame/Placeholder.h"
#include "frame/helpers/Pixels.h"
#include "framework/WinApp.h"
#include "gdi/Color.h"
#include "gdi/canvas/QDC.h"
#include "gridviews/GridViewsIds.h"

#include <algorithm>

namespace
{
constexpr size_t kMaxGroups = 2;
constexpr size_t kMaxSeriesInGroup = 5;
constexpr UINT kFewestValues = 2;

// Pointers do not convert to double, so the braces select the vector's iterator constructor and
// not a list of two elements.
template <class Value>
std::vector<double> AsDoubles(const Value* values, UINT count)
{
    return {values, values + count};
}

// Starts on the base line and then visits each value at its index. As an area, the values 5, 7 and
// 6 give (0,0), (0,5), (1,7), (2,6), (2,0) and back to the start.
CQPath PathThrough(std::span<const double> values, bool area)
{
    CQPath path;
    path.MoveTo(0, 0);
    int index = 0;
    for (const double value : values)
        path.LineTo(index++, value);
    if (area)
    {
        // The loop leaves the index one past the last value, hence the step back to drop straight
        // down from it.
        path.LineTo(index - 1, 0);
        path.ClosePath();
    }
    return path;
}
} // namespace

CHistogramWnd::CHistogramWnd() : m_background(kWhite), m_chartCursor(CWinApp::LoadCursor(IDC_HISTOGRAM_CURSOR)) {}

CHistogramWnd::~CHistogramWnd() = default;

// The background and the container are stored only once the window stands in the placeholder's
// place, so a failure leaves both as they were.
bool CHistogramWnd::Create(UINT id, CWnd* parent, DWORD background, CHistogramContainer* container)
{
    const auto place = SPlaceholder::Remove(parent, id);
    if (!place || !place->Fill(*this, WS_VISIBLE | WS_CLIPCHILDREN))
        return false;
    m_background = background;
    m_container = container;
    return true;
}

// A new group needs no redraw, because RenderGroup skips a group without series.
int CHistogramWnd::AddGroup()
{
    if (m_groups.size() == kMaxGroups)
        return kFailed;
    m_groups.emplace_back();
    return static_cast<int>(m_groups.size()) - 1;
}

// At least two values are required because RenderGroup divides by the value count less one. All
// series share that count, since one horizontal scale and one tip index serve the whole chart.
int CHistogramWnd::AddSeries(int group, const double* values, UINT count, DWORD fill, DWORD stroke,
                             double areaParameter, bool area, bool useMaximum, double maximum)
{
    if (!HasGroup(group) || count < kFewestValues || (m_valueCount != 0 && count != m_valueCount))
        return kFailed;
    std::vector<SSeries>& members = m_groups[group].series;
    if (members.size() == kMaxSeriesInGroup)
        return kFailed;

    // The area parameter has to be in place before SetValues, which reads it when it normalises.
    SSeries series{.fill = fill, .stroke = stroke, .areaParameter = areaParameter};
    SetValues(series, {values, count}, area, useMaximum, maximum);
    members.push_back(std::move(series));
    // Set only after every check has passed, so a refused series does not fix the count.
    m_valueCount = count;
    return static_cast<int>(members.size()) - 1;
}

// The temporary vector lives until the full call returns, and the double overload copies from it,
// so passing its data pointer on is enough.
int CHistogramWnd::AddSeries(int group, const BYTE* values, UINT count, DWORD fill, DWORD stroke, double areaParameter,
                             bool area, bool useMaximum, double maximum)
{
    return AddSeries(group, AsDoubles(values, count).data(), count, fill, stroke, areaParameter, area, useMaximum,
                     maximum);
}

int CHistogramWnd::AddSeries(int group, const UINT* values, UINT count, DWORD fill, DWORD stroke, double areaParameter,
                             bool area, bool useMaximum, double maximum)
{
    return AddSeries(group, AsDoubles(values, count).data(), count, fill, stroke, areaParameter, area, useMaximum,
                     maximum);
}

// Replaces the path and the maximum but keeps the colours, the visibility and the area parameter
// given to AddSeries. The vertical mode in force now applies, not the one from when the series was
// added.
int CHistogramWnd::UpdateSeries(int group, int series, const double* values, UINT count, bool area, bool useMaximum,
                                double maximum)
{
    SSeries* found = FindSeries(group, series);
    if (!found || count != m_valueCount)
        return kFailed;
    SetValues(*found, {values, count}, area, useMaximum, maximum);
    return group;
}

int CHistogramWnd::UpdateSeries(int group, int series, const BYTE* values, UINT count, bool area, bool useMaximum,
                                double maximum)
{
    return UpdateSeries(group, series, AsDoubles(values, count).data(), count, area, useMaximum, maximum);
}

int CHistogramWnd::UpdateSeries(int group, int series, const UINT* values, UINT count, bool area, bool useMaximum,
                                double maximum)
{
    return UpdateSeries(group, series, AsDoubles(values, count).data(), count, area, useMaximum, maximum);
}

// The pointer leads into the group's vector, so it must not be kept across AddSeries or ClearAll,
// which can move or destroy the series.
CHistogramWnd::SSeries* CHistogramWnd::FindSeries(int group, int series)
{
    if (!HasGroup(group) || series < 0 || series >= std::ssize(m_groups[group].series))
        return nullptr;
    return &m_groups[group].series[series];
}

// Adjusts a copy, so the caller's values stay untouched. Only areas are adjusted; a curve keeps
// its values in every mode. The span must not be empty, which both callers ensure through their
// count checks.
void CHistogramWnd::SetValues(SSeries& series, std::span<const double> given, bool area, bool useMaximum,
                              double maximum)
{
    std::vector<double> values(given.begin(), given.end());
    if (area && m_verticalMode == kNormalizeArea)
        NormalizeHistogramChartArea(values.data(), static_cast<UINT>(values.size()), series.areaParameter);
    else if (area && m_verticalMode == kClip)
        std::ranges::replace_if(
            values, [&](double value) { return value > m_verticalParameter; }, m_verticalParameter);

    // The maximum is taken after the adjustment, so that the group is scaled to what is drawn: 50
    // and 250 clipped to 100 give a maximum of 100. The path is all that remains of the values.
    series.path = PathThrough(values, area);
    series.maximum = useMaximum ? maximum : std::ranges::max(values);
    m_dirty = true;
}

void CHistogramWnd::SetSeriesColors(int group, int series, DWORD fill, DWORD stroke)
{
    if (SSeries* found = FindSeries(group, series))
    {
        found->fill = fill;
        found->stroke = stroke;
        m_dirty = true;
    }
}

// The path is kept while the series is hidden, so showing it again needs no new values.
void CHistogramWnd::SetSeriesVisibility(int group, int series, bool visible)
{
    if (SSeries* found = FindSeries(group, series))
    {
        found->visible = visible;
        m_dirty = true;
    }
}

// A zoom starts at 1 and is only multiplied or divided by positive sizes, so it is never negative
// and cannot be mistaken for kFailed.
double CHistogramWnd::GetZoom(int group) const
{
    return HasGroup(group) ? m_groups[group].zoom : kFailed;
}

void CHistogramWnd::ResetZoom(int group)
{
    if (!HasGroup(group))
        return;
    m_groups[group].zoom = 1;
    m_dirty = true;
}

// A factor of 2 takes a zoom of 1 to 2, and -2 takes it back to 1. Zero is neither a multiplier
// nor a divisor and changes nothing.
void CHistogramWnd::UpdateZoom(int group, double factor)
{
    if (!HasGroup(group) || factor == 0)
        return;
    double& zoom = m_groups[group].zoom;
    zoom = factor > 0 ? zoom * factor : zoom / -factor;
    m_dirty = true;
}

// Nothing becomes dirty here, because existing paths already hold their adjusted values.
void CHistogramWnd::SetVerticalMode(EMode mode, double parameter)
{
    m_verticalMode = mode;
    m_verticalParameter = parameter;
}
