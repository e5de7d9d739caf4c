/*
 * Draws level counts of a sample picture as two groups of curves, colours and brightness, each
 * with its own zoom. The counts are made once, when the page is constructed, and the chart is
 * given pointers into them. Check boxes and zoom buttons are tied to series and groups by
 * arithmetic on their control ids, so the order of ids, kSeries and EGroup has to agree. Handlers
 * change the chart, repaint it and write their own line to the log.
 */
#include "gallery/Page.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/grids/HistogramChartIds.h"
#include "gdi/Color.h"
#include "gridviews/histogram/HistogramWnd.h"

#include <array>

namespace
{
constexpr int kLevelCount = 256;
constexpr int kBrightening = 40;
constexpr double kZoomStep = 2;
constexpr double kFurthestZoom = 64;

// The values serve as group numbers in the chart and as offsets into the ids of the zoom controls.
enum EGroup
{
    kColours,
    kBrightness
};

/// In the order of their check boxes. Colours are 0xAABBGGRR.
constexpr struct
{
    const wchar_t* name;
    EGroup group;
    // The colours are filled with alpha 0x60, about 38 percent, so overlapping areas show through
    // each other. The brightness series are drawn as lines only and need no fill.
    DWORD fill;
    DWORD stroke;
} kSeries[] = {
    {L"Red", kColours, 0x603E48F0, 0xFF3E48F0},  {L"Green", kColours, 0x6050BE2C, 0xFF50BE2C},
    {L"Blue", kColours, 0x60FF8C3C, 0xFFFF8C3C}, {L"As shot", kBrightness, 0, 0xFF000000},
    {L"Brightened", kBrightness, 0, 0xFF900090},
};
constexpr int kSeriesCount = std::size(kSeries);

using Counts = std::array<std::array<UINT, kLevelCount>, kSeriesCount>;

Counts CountLevels(const CRowIterator& picture)
{
    // The braces set every counter to zero, which the increments below rely on.
    Counts counts{};
    const RGBtoGrey8 toGrey;
    for (int y = 0; y < picture.GetHeight(); ++y)
    {
        // Reads three bytes per pixel in the order blue, green, red, so the picture must have 24
        // bits. The span ends at the width and leaves out any padding of the row.
        for (const auto [blue, green, red] :
             std::span(reinterpret_cast<const RGBTRIPLE*>(picture.GetRow(y)), picture.GetWidth()))
        {
            const int grey = toGrey(blue, green, red);
            // In the order of kSeries. Brightened levels stop at the top: grey 230 would become
            // 270 and is counted at 255, as is every grey from 215 up.
            const int levels[] = {red, green, blue, grey, std::min(grey + kBrightening, kLevelCount - 1)};
            for (int series = 0; series < kSeriesCount; ++series)
                ++counts[series][levels[series]];
        }
    }
    return counts;
}

// The chart asks for its tooltip text through the private base, which is why the page passes
// itself to Create twice.
class CHistogramChartPage : public CGalleryPage, private CHistogramContainer
{
public:
    CHistogramChartPage() : CGalleryPage(L"PAGE_HISTOGRAM_CHART") {}

    void PoseForScreenshot() override
    {
        const CRect chart = m_chart.GetWindowRect();
        ::SetCursorPos(chart.CenterPoint().x, chart.top + chart.Height() / 4);
    }

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        m_chart.Create(IDC_CHART, this, RGB(255, 255, 255), this);
        // One call for each value of EGroup; they must come before the series that name those
        // groups.
        m_chart.AddGroup();
        m_chart.AddGroup();
        for (int i = 0; i < kSeriesCount; ++i)
        {
            const auto& series = kSeries[i];
            // The returned index counts within the group and is needed later to hide the series:
            // "As shot" is fourth in kSeries but the first of its group.
            m_indexInGroup[i] = m_chart.AddSeries(series.group, m_counts[i].data(), kLevelCount, series.fill,
                                                  series.stroke, /*areaParameter=*/1, /*area=*/series.group == kColours,
                                                  /*useMaximum=*/false, /*maximum=*/0);
            CheckDlgButton(IDC_CHART_RED + i, BST_CHECKED);
        }
        return TRUE;
    }

    bool GetToolTipText(int level, CString& text) override
    {
        text.Format(L"Level %d", level);
        for (int i = 0; i < kSeriesCount; ++i)
        {
            // Hidden series are left out. The level is used directly as an index, so it has to lie
            // between 0 and 255.
            if (IsDlgButtonChecked(IDC_CHART_RED + i))
                text += CString::Formatted(L"\n%s: %u pixels", kSeries[i].name, m_counts[i][level]);
        }
        return true;
    }

    afx_msg void OnSeries(UINT id)
    {
        const int i = static_cast<int>(id) - IDC_CHART_RED;
        const bool visible = IsDlgButtonChecked(IDC_CHART_RED + i);
        m_chart.SetSeriesVisibility(kSeries[i].group, m_indexInGroup[i], visible);
        m_chart.Invalidate(FALSE);
        Log(CString::Formatted(L"%s is %s", kSeries[i].name, visible ? L"shown" : L"hidden"));
    }

    afx_msg void OnZoomIn(UINT id)
    {
        const int group = static_cast<int>(id) - IDC_CHART_COLOURS_IN;
        // The limit is tested before the step, so at 64 the button changes nothing but the zoom is
        // still shown and logged.
        if (m_chart.GetZoom(group) < kFurthestZoom)
            m_chart.UpdateZoom(group, kZoomStep);
        ShowZoom(group);
    }

    afx_msg void OnZoomOut(UINT id)
    {
        const int group = static_cast<int>(id) - IDC_CHART_COLOURS_OUT;
        // The constant is a double, so this is 0.015625 and not an integer division giving 0.
        if (m_chart.GetZoom(group) > 1 / kFurthestZoom)
            m_chart.UpdateZoom(group, -kZoomStep);
        ShowZoom(group);
    }

    afx_msg void OnResetZoom(UINT id)
    {
        const int group = static_cast<int>(id) - IDC_CHART_COLOURS_RESET;
        m_chart.ResetZoom(group);
        ShowZoom(group);
    }

    void ShowZoom(int group)
    {
        // Rounded to whole percents: a zoom of 1 reads 100%, and the lower limit of 1/64 reads 2%.
        const CString zoom = CString::Formatted(L"%.0f%%", 100 * m_chart.GetZoom(group));
        SetDlgItemText(IDC_CHART_COLOURS_ZOOM + group, zoom);
        m_chart.Invalidate(FALSE);
        Log((group == kColours ? L"The colours are at " : L"The brightness is at ") + zoom);
    }

    // Nothing is described here because the handlers log in plain words themselves.
    CString Describe(const SNotification&) const override { return {}; }

    // Declared before m_chart, so the counters outlive the chart that points at them. Each series
    // adds up to 900 * 600 = 540,000 pixels.
    const Counts m_counts = CountLevels(MakeSamplePicture(900, 600));
    int m_indexInGroup[kSeriesCount]{};
    CHistogramWnd m_chart;

    DECLARE_MESSAGE_MAP()
};

// Each range needs consecutive ids, with the colours' button directly before that of the
// brightness.
BEGIN_MESSAGE_MAP(CHistogramChartPage, CGalleryPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHART_RED, IDC_CHART_BRIGHTENED, &CHistogramChartPage::OnSeries)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHART_COLOURS_IN, IDC_CHART_BRIGHTNESS_IN, &CHistogramChartPage::OnZoomIn)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHART_COLOURS_OUT, IDC_CHART_BRIGHTNESS_OUT, &CHistogramChartPage::OnZoomOut)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHART_COLOURS_RESET, IDC_CHART_BRIGHTNESS_RESET, &CHistogramChartPage::OnResetZoom)
END_MESSAGE_MAP()

const TPageEntry<CHistogramChartPage> kEntry(
    {EPageGroup::Grids, L"histogram-chart", L"Histogram chart",
     L"CHistogramWnd draws two groups of series, each with its own scale. Hide a series, zoom a group, or point at the "
     L"chart for its values."});
} // namespace
