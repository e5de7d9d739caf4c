// The chart's painting, cursor and tip.
#include "gridviews/histogram/HistogramWnd.h"

#include "frame/helpers/Hover.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "gdi/QDeviceContext.h"
#include "gdi/canvas/QDC.h"

#include <algorithm>
#include <cmath>

namespace
{
// Serves both to test whether a colour has any alpha and to make the background opaque.
constexpr DWORD kAlphaMask = 0xFF000000;
constexpr COLORREF kMarginColour = kWhite;
constexpr double kStrokeWidth = 0.5;
/// A group whose maximum is nearer to 0 is scaled as if it were 1.
constexpr double kSmallestMaximum = 1e-6;

/// A sunken edge and a white margin, which is a pixel wider on the left. Returns the room inside.
CRect DrawFrame(CDC& dc, CRect rect)
{
    dc.Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DLIGHT));
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(rect, kMarginColour, kMarginColour);
    rect.DeflateRect(1, 1);
    // The extra column on the left: a rectangle of (0, 0, 100, 50) leaves (3, 2, 98, 48) as the
    // room inside.
    dc.DrawLines({rect.TopLeft(), {rect.left, rect.bottom}}, kMarginColour);
    ++rect.left;
    return rect;
}
} // namespace

BEGIN_MESSAGE_MAP(CHistogramWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

int CHistogramWnd::OnCreate(CREATESTRUCT* creation)
{
    const int result = CWnd::OnCreate(creation);
    m_tip.Create(this);
    return result;
}

// The tip goes first, while the window it was created for still exists.
void CHistogramWnd::OnDestroy()
{
    m_tip.DestroyWindow();
    CWnd::OnDestroy();
}

// The picture is cached in the canvas and rendered again only when something has marked it dirty.
// A disabled window puts that off and goes on showing its last picture; the dirty mark stays for
// the first paint after it is enabled.
void CHistogramWnd::OnPaint()
{
    CPaintDC dc(this);
    const CRect chart = DrawFrame(dc, GetClientRect());
    if (m_dirty && IsWindowEnabled())
        Render(chart);
    if (m_canvas)
        CQDeviceContext(dc).DrawImage(m_canvas->GetCanvasImage(), &chart).Ignore();
    else if (!chart.IsRectEmpty()) // a chart not rendered yet, which would otherwise show what lay there before
        dc.FillSolidRect(chart, m_background);
}

void CHistogramWnd::Render(const CRect& chart)
{
    // Stored before any group is drawn, as RenderGroup takes its origin and scale from it. The
    // mouse handlers use it too, so tips match the picture that was rendered.
    m_chartRect = chart;
    m_canvas = std::make_unique<CQDC>(EQPixelFormat::Rgb24);
    if (m_canvas->SetViewPortDC(chart.left, chart.top, chart.right, chart.bottom, /*scale=*/1).Failed())
    {
        // The chart stays dirty, so the next paint tries again; until then OnPaint fills the room
        // with the background.
        m_canvas.reset();
        return;
    }
    m_canvas->SetFillColorRGBA(m_background | kAlphaMask);
    m_canvas->FillCanvas().Ignore();
    for (const SGroup& group : m_groups)
        RenderGroup(group);
    m_dirty = false;
}

// Maps value indices to the chart's width and values to its height, upwards from the bottom left
// corner. The largest maximum in the group sets the height, hidden series included, so hiding one
// does not rescale the others.
void CHistogramWnd::RenderGroup(const SGroup& group)
{
    if (group.series.empty())
        return;
    double maximum = std::ranges::max_element(group.series, {}, &SSeries::maximum)->maximum;
    if (std::abs(maximum) < kSmallestMaximum)
        maximum = 1;

    CQDC& canvas = *m_canvas;
    canvas.Push();
    canvas.Translate(m_chartRect.left, m_chartRect.bottom);
    // The negative factor turns the y axis upwards. In a chart 101 pixels high with a maximum of
    // 50 and a zoom of 1, a unit is 2 pixels, so 50 reaches the top row. The value count is at
    // least 2 once a series exists, so the divisor is not 0.
    canvas.Scale((m_chartRect.Width() - 1.0) / (m_valueCount - 1), -(m_chartRect.Height() - 1) / maximum * group.zoom);
    // In device pixels, or the uneven scale above would stretch the line.
    canvas.SetStrokeWidth(kStrokeWidth, /*inDevicePixels=*/true);
    for (const SSeries& series : group.series)
    {
        canvas.SetFillColorRGBA(series.fill);
        canvas.SetStrokeColorRGBA(series.stroke);
        if (series.visible && (series.fill & kAlphaMask))
            canvas.FillPath(series.path).Ignore();
        if (series.visible && (series.stroke & kAlphaMask))
            canvas.StrokePath(series.path).Ignore();
    }
    // Drops this group's origin and scale, so that the next group does not build on them.
    canvas.Pop();
}

BOOL CHistogramWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    const HCURSOR cursor = m_useArrowCursor || !m_chartCursor ? ::LoadCursor(nullptr, IDC_ARROW) : m_chartCursor;
    if (!cursor)
        return CWnd::OnSetCursor(window, hitTest, message);
    ::SetCursor(cursor);
    return TRUE;
}

// ShowTipFor relies on both conditions: it calls the container without a check and divides by the
// width less one.
void CHistogramWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_container && m_chartRect.Width() > 1)
    {
        if (m_chartRect.PtInRect(point))
        {
            FollowMouseOver(*this);
            ShowTipFor(point);
        }
        else
            EndHover();
    }
    Default();
}

void CHistogramWnd::OnMouseLeave()
{
    if (IsMouseGone(*this))
        EndHover();
    Default();
}

void CHistogramWnd::OnCaptureChanged(CWnd* gaining)
{
    if (gaining != this)
        HideTip();
}

void CHistogramWnd::EndHover()
{
    StopFollowingMouse(*this);
    HideTip();
}

// Forgetting the point lets the tip come back when the mouse returns to the very same place.
void CHistogramWnd::HideTip()
{
    m_tip.HideTip();
    m_lastTipPoint.reset();
}

void CHistogramWnd::ShowTipFor(CPoint point)
{
    CPoint onScreen = point;
    ClientToScreen(&onScreen);
    // Mouse messages can arrive without any movement; a repeated screen position neither asks the
    // container again nor shows the tip anew.
    if (m_valueCount == 0 || std::exchange(m_lastTipPoint, onScreen) == onScreen)
        return;

    const INT64 offset = point.x - m_chartRect.left;
    // The reverse of RenderGroup's horizontal scale, rounded down. With 256 values across 511
    // pixels, offset 255 gives 255 * 255 / 510 = 127 and the last offset, 510, gives 255. The
    // 64-bit offset keeps the product from overflowing.
    const auto index = static_cast<int>(offset * (m_valueCount - 1) / (m_chartRect.Width() - 1));
    const CWindowWatch watch(*this);
    CString text;
    const bool hasText = m_container->GetToolTipText(index, text);
    // The container's code may have destroyed this window, after which no member may be touched.
    if (watch.IsGone())
        return;
    if (hasText)
    {
        m_tip.Init(onScreen, text);
        m_tip.ShowTip();
    }
    else
        m_tip.HideTip();
}
