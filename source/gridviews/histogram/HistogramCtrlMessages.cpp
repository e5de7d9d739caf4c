// The histogram's painting, and pointing and dragging over it.
#include "gridviews/histogram/HistogramCtrl.h"

#include "framework/MessageMap.h"
#include "gridviews/histogram/HistogramPlot.h"
#include "xui/Colours.h"

using namespace Histogram;

BEGIN_MESSAGE_MAP(CHistogramCtrl, CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

void CHistogramCtrl::CalcOffsetArrays(CRect client)
{
    m_laidOutSize = client.Size();
    m_layout = SLayout::For(client, m_modeFlags);
    if (!m_layout.IsFullSize())
        m_modeFlags &= ~kFullSize;
}

void CHistogramCtrl::OnPaint()
{
    CPaintDC paint(this);
    const CRect client = GetClientRect();
    if (client.Size() != m_laidOutSize)
        CalcOffsetArrays(client);

    CMemDC buffer(paint, client);
    CDC& dc = buffer.GetDC();
    // Until the bins are ready, the valid flag is the work item's.
    if ((m_ready || !CountsInBackground()) && m_valid)
        DrawBins(dc, client);
    else
        dc.FillSolidRect(client, m_background);

    const COLORREF scaleColour = XUIGetColor(SkinColour::kHistogramScale);
    if (!(m_modeFlags & kNoBottomScale))
        DrawBottomScale(dc, m_layout, scaleColour);
    if (!(m_modeFlags & kNoLeftScale))
        DrawLeftScale(dc, m_layout, scaleColour);
}

void CHistogramCtrl::DrawBins(CDC& dc, const CRect& client) const
{
    SPlot plot{.layout = m_layout, .client = client, .background = m_background, .lit = {}, .channels = {}};
    if (m_dragging)
        plot.lit.emplace(m_selectionStart, m_selectionEnd);
    for (int channel = 0; channel < kChannelCount; ++channel)
    {
        if (m_enabled[channel])
            plot.channels.push_back(
                {m_counts.bins[channel], m_displayMaxima[channel], m_lineColours[channel], sm_fillColours[channel]});
    }
    DrawPlot(dc, plot, IsHistogramImprovementEnabled() ? EDrawingPath::ThroughMemory : EDrawingPath::PixelByPixel);
}

void CHistogramCtrl::OnLButtonDown(UINT, CPoint point)
{
    m_selectionStart = m_selectionEnd = point.x;
    if (m_layout.plot.PtInRect(point))
    {
        m_dragging = true;
        if (!::GetCapture())
            SetCapture();
    }
    Default();
    Invalidate();
}

void CHistogramCtrl::OnMouseMove(UINT, CPoint point)
{
    Default();
    // Asked for at every move, because a request made during a drag outside the window may go unanswered.
    TrackMouseLeave();

    // The parent may destroy us while it handles the statistics, so nothing follows them.
    if (m_dragging)
    {
        m_selectionEnd = point.x;
        Invalidate();
        AccumulateBinValues(m_selectionStart, m_selectionEnd);
    }
    else if (m_layout.plot.PtInRect(point) && (m_selectionStart != point.x || m_selectionEnd != point.x))
        AccumulateBinValues(point.x, point.x);
}

void CHistogramCtrl::OnLButtonUp(UINT, CPoint point)
{
    m_selectionStart = m_selectionEnd = m_layout.plot.PtInRect(point) ? point.x : kNoColumn;
    m_dragging = false;
    Default();
    if (HasCapture())
        ::ReleaseCapture();
    Invalidate();
    AccumulateBinValues(m_selectionStart, m_selectionEnd);
}

void CHistogramCtrl::OnMouseLeave()
{
    if (!HasCapture())
        AccumulateBinValues(kNoColumn, kNoColumn);
}

/// The release will go to another window, and the range would otherwise stay lit and follow the mouse.
void CHistogramCtrl::OnCaptureChanged(CWnd* gaining)
{
    if (gaining != this && std::exchange(m_dragging, false))
        Invalidate();
}
