#include "numedit/sliders/SliderBGW.h"

#include "frame/Placeholder.h"
#include "frame/helpers/Pixels.h"
#include "framework/MessageMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

IMPLEMENT_DYNAMIC(CSliderBGW, CWnd)

BEGIN_MESSAGE_MAP(CSliderBGW, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace
{
/// Half a handle's width. Also the track's inset, and the least distance between two handles.
constexpr int kHalfSize = 5;
constexpr int kGreyIndex = 1;
constexpr int kTickHeight = 4;
/// The scale shows an 8-bit channel, whatever the range is.
constexpr std::array kTickLevels{0, 64, 128, 192, 255};
/// Positions far outside the range are drawn no further out than this.
constexpr int64_t kFarthestX = SHRT_MAX;

constexpr COLORREF kTrackColour = RGB(160, 160, 160);
constexpr COLORREF kGrey = RGB(128, 128, 128);
} // namespace

bool CSliderBGW::Create(CWnd* parent, int id, bool grey)
{
    m_handleCount = grey ? kMostHandles : kMostHandles - 1;
    const auto place = SPlaceholder::Remove(parent, id, SPlaceholder::EExtent::WholeWindow);
    return place && place->Fill(*this, WS_VISIBLE);
}

void CSliderBGW::SetPos(int index, int position, bool redraw)
{
    if (index < 0 || index >= kMostHandles)
        return;
    m_positions[index] = position;
    SyncX(redraw);
}

int CSliderBGW::GetPos(int index) const
{
    return index >= 0 && index < kMostHandles ? m_positions[index] : -1;
}

void CSliderBGW::SetRange(int minimum, int maximum, bool redraw)
{
    m_minimum = minimum;
    m_maximum = maximum;
    SyncX(redraw);
}

void CSliderBGW::SetGreyRange(int minimum, int maximum, bool redraw)
{
    m_greyMinimum = minimum;
    m_greyMaximum = maximum;
    SyncX(redraw);
}

int CSliderBGW::TrackLength() const
{
    return std::max<int>(m_size.cx - 2 * kHalfSize - 1, 0);
}

int CSliderBGW::LtoX(int position) const
{
    if (m_minimum == m_maximum)
        return kHalfSize;
    const int64_t along = TrackLength() * (int64_t{position} - m_minimum) / (int64_t{m_maximum} - m_minimum);
    return static_cast<int>(std::clamp(along + kHalfSize, -kFarthestX, kFarthestX));
}

int CSliderBGW::XtoL(int x) const
{
    if (TrackLength() == 0)
        return m_minimum;
    return static_cast<int>((x - kHalfSize) * (int64_t{m_maximum} - m_minimum) / TrackLength() + m_minimum);
}

int CSliderBGW::ClampX(int x) const
{
    if (m_dragIndex == kGreyIndex)
        x = std::min(std::max(x, LtoX(m_greyMinimum)), LtoX(m_greyMaximum));
    const int end = kHalfSize + TrackLength();
    const int low = m_dragIndex == 0 ? kHalfSize : m_x[m_dragIndex - 1] + kHalfSize;
    const int high = m_dragIndex == m_handleCount - 1 ? end : m_x[m_dragIndex + 1] - kHalfSize;
    // A neighbour that the program has put close to an end must not push this handle off the track.
    return std::clamp(x < low ? low : std::min(x, high), kHalfSize, end);
}

CRect CSliderBGW::GetRect(int index) const
{
    CRect square(CentreOf(index), CentreOf(index));
    square.InflateRect(kHalfSize + 1, kHalfSize + 1);
    return square;
}

void CSliderBGW::SyncX(bool redraw)
{
    for (int i = 0; i < m_handleCount; ++i)
        m_x[i] = LtoX(m_positions[i]);
    if (redraw)
        Invalidate();
}

void CSliderBGW::OnSize(UINT type, int width, int height)
{
    CWnd::OnSize(type, width, height);
    m_size = CSize(width, height);
    SyncX(/*redraw=*/true);
}

void CSliderBGW::OnLButtonDown(UINT, CPoint point)
{
    for (int i = 0; i < m_handleCount; ++i)
    {
        if (const CSize away = point - CentreOf(i); std::hypot(away.cx, away.cy) < kHalfSize)
        {
            SetCapture();
            m_dragIndex = m_lastIndex = i;
            return;
        }
    }
}

void CSliderBGW::MoveDraggedHandle(int x)
{
    InvalidateRect(GetRect(m_dragIndex));
    m_x[m_dragIndex] = ClampX(x);
    m_positions[m_dragIndex] = XtoL(m_x[m_dragIndex]);
    InvalidateRect(GetRect(m_dragIndex));
}

void CSliderBGW::OnMouseMove(UINT, CPoint point)
{
    if (m_dragIndex == kNoHandle)
        return;
    MoveDraggedHandle(point.x);
    // The parent may have put the handle somewhere else.
    if (NotifyParent(kHandleMoved))
        InvalidateRect(GetRect(m_lastIndex));
}

void CSliderBGW::OnLButtonUp(UINT, CPoint point)
{
    if (m_dragIndex == kNoHandle)
        return;
    MoveDraggedHandle(point.x);
    m_dragIndex = kNoHandle;
    ::ReleaseCapture();
    NotifyParent(kHandleMoved);
}

void CSliderBGW::OnCaptureChanged(CWnd*)
{
    // Without the capture no release reaches us, and the handle would go on following the pointer.
    m_dragIndex = kNoHandle;
}

BOOL CSliderBGW::OnEraseBkgnd(CDC* dc)
{
    dc->FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CSliderBGW::OnPaint()
{
    CPaintDC dc(this);
    const int y = m_size.cy / 2;
    dc.DrawLines({{LtoX(kTickLevels.front()), y}, {LtoX(kTickLevels.back()) + 1, y}}, kTrackColour);
    for (const int level : kTickLevels)
        dc.DrawLines({{LtoX(level), y}, {LtoX(level), y - kTickHeight}}, kTrackColour);

    DrawHandle(dc, 0, kBlack);
    DrawHandle(dc, m_handleCount - 1, kWhite);
    if (m_handleCount == kMostHandles)
        DrawHandle(dc, kGreyIndex, kGrey);
}

void CSliderBGW::DrawHandle(CDC& dc, int index, COLORREF fill) const
{
    const CBrush brush(fill);
    const auto inside = dc.SelectObject(brush);
    const auto outline = dc.SelectStockObject(BLACK_PEN);
    const CPoint centre = CentreOf(index);
    const CSize across(kHalfSize, 0);
    const CSize down(0, kHalfSize);
    dc.Polygon(std::array{centre - across, centre - down, centre + across, centre + down});
}
