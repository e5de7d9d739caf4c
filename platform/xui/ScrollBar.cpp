/*
 * Draws a scroll bar window and turns mouse presses into WM_VSCROLL or WM_HSCROLL messages to its
 * parent, as the system's bar does. Painting, hit testing and dragging each build a fresh layout
 * from the client rectangle and the scroll information, so no stored geometry has to be kept in
 * step. A press sets the held part, which the timer and mouse moves then act on, until EndPress
 * clears it. The mouse does not move the position by itself: the parent must answer a message by
 * setting it.
 */
#include "xui/ScrollBar.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CSKScrollBar, CWnd)

BEGIN_MESSAGE_MAP(CSKScrollBar, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

namespace
{
/// The repeat of a held arrow or track: a first pause, then steps.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 60;
/// The thumb is never shorter than this.
constexpr int kMinThumb = 8;
/// The arrow's glyph: how far its tip stands from its middle.
constexpr int kArrowReach = 3;

int Length(const CRect& rect, bool vertical)
{
    return vertical ? rect.Height() : rect.Width();
}

void DrawArrow(CDC& dc, const CRect& box, bool vertical, bool towardsEnd, COLORREF colour)
{
    const CPoint middle = box.CenterPoint();
    // Draws four rows. Towards the end their offsets are 1, 0, -1 and -2 and their widths 1, 3, 5
    // and 7, so the glyph sits about the middle of the box.
    for (int row = 0; row <= kArrowReach; ++row)
    {
        // Row 0 is the tip; each row further back is two pixels wider.
        const int offset = towardsEnd ? kArrowReach / 2 - row : row - kArrowReach / 2;
        CRect line = vertical ? CRect(middle.x - row, middle.y + offset, middle.x + row + 1, middle.y + offset + 1)
                              : CRect(middle.x + offset, middle.y - row, middle.x + offset + 1, middle.y + row + 1);
        dc.FillSolidRect(line, colour);
    }
}
} // namespace

// The layout

SScrollBarLayout::SScrollBarLayout(const CRect& client, bool isVertical, const SCROLLINFO& info)
    : vertical(isVertical), minimum(info.nMin)
{
    const int thickness = vertical ? client.Width() : client.Height();
    // Arrows are square until the bar is too short for two: one 17 thick and 20 long gets two
    // arrows of 10 and an empty track.
    const int arrow = std::min(thickness, Length(client, vertical) / 2);
    if (vertical)
    {
        lineUp = CRect(client.left, client.top, client.right, client.top + arrow);
        lineDown = CRect(client.left, client.bottom - arrow, client.right, client.bottom);
        track = CRect(client.left, lineUp.bottom, client.right, lineDown.top);
    }
    else
    {
        lineUp = CRect(client.left, client.top, client.left + arrow, client.bottom);
        lineDown = CRect(client.right - arrow, client.top, client.right, client.bottom);
        track = CRect(lineUp.right, client.top, lineDown.left, client.bottom);
    }
    const int range = info.nMax - info.nMin + 1;
    const int page = static_cast<int>(info.nPage);
    // The last position at which a full page still fits: for 0 to 99 with a page of 20 it is 80.
    // Without a page it is the maximum.
    limit = page > 0 ? info.nMax - page + 1 : info.nMax;
    const int room = Length(track, vertical);
    // The thumb then stays empty, which the other code reads as nothing to scroll. The test also
    // keeps both divisions below from dividing by zero.
    if (range <= 0 || limit <= minimum || room < kMinThumb)
        return;
    const int size = std::clamp(page > 0 ? room * page / range : kMinThumb, kMinThumb, room);
    // With room 200, range 100, page 20 and limit 80, the thumb is 40 long; position 40 puts it at
    // 160 * 40 / 80 = 80.
    const int start = (room - size) * (info.nPos - minimum) / (limit - minimum);
    thumb = track;
    if (vertical)
    {
        thumb.top = track.top + start;
        thumb.bottom = thumb.top + size;
    }
    else
    {
        thumb.left = track.left + start;
        thumb.right = thumb.left + size;
    }
}

SScrollBarLayout::EPart SScrollBarLayout::HitTest(CPoint point) const
{
    if (lineUp.PtInRect(point))
        return EPart::LineUp;
    if (lineDown.PtInRect(point))
        return EPart::LineDown;
    if (!track.PtInRect(point) || thumb.IsRectEmpty())
        return EPart::None;
    if (thumb.PtInRect(point))
        return EPart::Thumb;
    return Along(point) < Along(thumb.TopLeft()) ? EPart::PageUp : EPart::PageDown;
}

// The inverse of the thumb's placing: takes where the thumb's start should lie, not the pointer.
// Adding half the room rounds to the nearest position: with room 160 and positions 0 to 80, offset
// 81 gives (6480 + 80) / 160 = 41. Places beyond the track are clamped.
int SScrollBarLayout::PositionAt(int along) const
{
    const int room = Length(track, vertical) - Length(thumb, vertical);
    if (room <= 0)
        return minimum;
    const int offset = along - Along(track.TopLeft());
    return std::clamp(minimum + (offset * (limit - minimum) + room / 2) / room, minimum, limit);
}

// The information

CSKScrollBar::CSKScrollBar() : m_info(MakeScrollInfo(0)), m_repeat(kRepeatTimer) {}

BOOL CSKScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, nullptr, style, rect, parent, id);
}

BOOL CSKScrollBar::GetScrollInfo(SCROLLINFO* info) const
{
    if (!m_hWnd)
        return FALSE;
    const UINT mask = info->fMask;
    if (mask & SIF_RANGE)
    {
        info->nMin = m_info.nMin;
        info->nMax = m_info.nMax;
    }
    if (mask & SIF_PAGE)
        info->nPage = m_info.nPage;
    if (mask & SIF_POS)
        info->nPos = m_info.nPos;
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = m_info.nTrackPos;
    return TRUE;
}

int CSKScrollBar::SetScrollInfo(const SCROLLINFO* info, BOOL redraw)
{
    if (info->fMask & SIF_RANGE)
    {
        m_info.nMin = info->nMin;
        m_info.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE)
        m_info.nPage = info->nPage;
    if (info->fMask & SIF_POS)
        m_info.nPos = info->nPos;
    // Runs after all fields are in, so that a range, page and position set together are checked
    // against each other and not against old values.
    Normalise();
    if (redraw && m_hWnd)
        InvalidateRect(nullptr, FALSE);
    return m_info.nPos;
}

void CSKScrollBar::Normalise()
{
    // As the system's bar does: the page fits the range, the position the positions the page leaves.
    const int range = std::max(m_info.nMax - m_info.nMin + 1, 0);
    m_info.nPage = std::min<UINT>(m_info.nPage, range);
    // The upper bound is raised to the minimum, since clamp needs its bounds in order: an inverted
    // range gives page 0 and the position nMin.
    m_info.nPos = std::clamp(m_info.nPos, m_info.nMin, std::max(GetScrollLimit(), m_info.nMin));
}

int CSKScrollBar::SetScrollPos(int position, BOOL redraw)
{
    const int previous = m_info.nPos;
    SCROLLINFO info = MakeScrollInfo(SIF_POS);
    info.nPos = position;
    SetScrollInfo(&info, redraw);
    return previous;
}

void CSKScrollBar::GetScrollRange(int* minimum, int* maximum) const
{
    *minimum = m_info.nMin;
    *maximum = m_info.nMax;
}

void CSKScrollBar::SetScrollRange(int minimum, int maximum, BOOL redraw)
{
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE);
    info.nMin = minimum;
    info.nMax = maximum;
    SetScrollInfo(&info, redraw);
}

int CSKScrollBar::GetScrollLimit() const
{
    return m_info.nPage > 0 ? m_info.nMax - static_cast<int>(m_info.nPage) + 1 : m_info.nMax;
}

BOOL CSKScrollBar::EnableScrollBar(UINT arrows)
{
    m_disabledArrows = arrows;
    if (m_hWnd)
        InvalidateRect(nullptr, FALSE);
    return m_hWnd != nullptr;
}

void CSKScrollBar::SetBackgroundColor(COLORREF colour)
{
    SetBackgroundColor(colour, m_arrowBackground);
}

void CSKScrollBar::SetBackgroundColor(COLORREF track, COLORREF arrows)
{
    // Owners set their colours again at every painting: only a new colour repaints the bar.
    const bool changed = std::exchange(m_background, track) != track;
    // The exchange stands before the test of changed, so that the arrows' colour is stored even
    // when the track's colour has already changed.
    if ((std::exchange(m_arrowBackground, arrows) != arrows || changed) && m_hWnd)
        InvalidateRect(nullptr, FALSE);
}

// Painting

SScrollBarLayout CSKScrollBar::Layout() const
{
    return {GetClientRect(), IsVertical(), m_info};
}

bool CSKScrollBar::IsPartEnabled(EPart part) const
{
    // Disabling both arrows disables the track and thumb too.
    if (!IsWindowEnabled() || m_disabledArrows == ESB_DISABLE_BOTH)
        return false;
    if (part == EPart::LineUp)
        return m_disabledArrows != ESB_DISABLE_LTUP;
    if (part == EPart::LineDown)
        return m_disabledArrows != ESB_DISABLE_RTDN;
    return true;
}

void CSKScrollBar::OnPaint()
{
    CPaintDC paint(this);
    CMemDC buffer(paint, this);
    CDC& dc = buffer.GetDC();
    const SScrollBarLayout layout = Layout();
    dc.FillSolidRect(GetClientRect(),
                     m_background != CLR_NONE ? m_background : XUIGetColor(SkinColour::kScrollBarTrack));
    const auto arrow = [&](const CRect& box, EPart part, bool towardsEnd) {
        dc.FillSolidRect(box, m_arrowBackground != CLR_NONE ? m_arrowBackground
                                                            : XUIGetColor(SkinColour::kScrollBarArrowBack));
        // With nothing to scroll both arrows are grey, whatever the flags say.
        const bool enabled = IsPartEnabled(part) && !layout.thumb.IsRectEmpty();
        const bool pressed = m_held == part && box.PtInRect(m_pointer);
        DrawArrow(dc, box, layout.vertical, towardsEnd,
                  XUIGetColor(!enabled  ? COLOR_GRAYTEXT
                              : pressed ? COLOR_HIGHLIGHT
                                        : COLOR_BTNTEXT));
    };
    arrow(layout.lineUp, EPart::LineUp, false);
    arrow(layout.lineDown, EPart::LineDown, true);
    if (!layout.thumb.IsRectEmpty() && IsWindowEnabled())
    {
        CRect thumb = layout.thumb;
        // Painted smaller than it is hit: 3 pixels off each long side, 1 off each end.
        thumb.DeflateRect(layout.vertical ? 3 : 1, layout.vertical ? 1 : 3);
        dc.FillSolidRect(thumb, XUIGetColor(m_held == EPart::Thumb ? COLOR_HIGHLIGHT : COLOR_3DDKSHADOW));
    }
}

// The mouse

bool CSKScrollBar::Send(UINT code, int position)
{
    // The parent may destroy this window while it handles the message. After false the caller must
    // not touch any member.
    const CWindowWatch watch(*this);
    // The message carries only the low 16 bits of the position, so 70000 arrives as 4464;
    // GetScrollInfo with SIF_TRACKPOS gives the parent the full value.
    if (CWnd* parent = GetParent())
        parent->SendMessage(IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position),
                            reinterpret_cast<LPARAM>(m_hWnd));
    return !watch.IsGone();
}

void CSKScrollBar::OnLButtonDown(UINT, CPoint point)
{
    const SScrollBarLayout layout = Layout();
    const EPart part = layout.HitTest(point);
    if (part == EPart::None || !IsPartEnabled(part) || layout.thumb.IsRectEmpty())
        return;
    m_held = part;
    m_pointer = point;
    // Where in the thumb it was gripped; OnMouseMove takes this off again, or the thumb's start
    // would jump to the pointer.
    m_grip = layout.Along(point) - layout.Along(layout.thumb.TopLeft());
    CWnd::SetCapture();
    InvalidateRect(nullptr, FALSE);
    if (part == EPart::Thumb)
        return;
    if (StepHeldPart())
        m_repeat.Start(m_hWnd, kFirstRepeatMs);
}

bool CSKScrollBar::StepHeldPart()
{
    const SScrollBarLayout layout = Layout();
    // The pointer has left the held part, or the thumb has reached it during paging. True keeps
    // the repeat alive, so stepping resumes when the pointer is back over the part.
    if (layout.HitTest(m_pointer) != m_held)
        return true;
    switch (m_held)
    {
    case EPart::LineUp:
        return Send(SB_LINEUP);
    case EPart::LineDown:
        return Send(SB_LINEDOWN);
    case EPart::PageUp:
        return Send(SB_PAGEUP);
    case EPart::PageDown:
        return Send(SB_PAGEDOWN);
    default:
        return true;
    }
}

void CSKScrollBar::OnTimer(UINT_PTR id)
{
    if (id != kRepeatTimer || m_held == EPart::None)
        return;
    if (StepHeldPart())
        m_repeat.Start(m_hWnd, kRepeatMs);
}

void CSKScrollBar::OnMouseMove(UINT, CPoint point)
{
    if (m_held == EPart::None)
        return;
    m_pointer = point;
    if (m_held != EPart::Thumb)
        return;
    const SScrollBarLayout layout = Layout();
    // Only the track position changes here; the thumb is drawn at nPos and follows once the parent
    // sets that.
    m_info.nTrackPos = layout.PositionAt(layout.Along(point) - m_grip);
    if (m_info.nTrackPos != m_info.nPos)
        Send(SB_THUMBTRACK, m_info.nTrackPos);
}

void CSKScrollBar::OnLButtonUp(UINT, CPoint)
{
    EndPress(/*tellParent=*/true);
}

void CSKScrollBar::OnCaptureChanged(CWnd*)
{
    EndPress(/*tellParent=*/true);
}

void CSKScrollBar::EndPress(bool tellParent)
{
    if (m_held == EPart::None)
        return;
    // Cleared first, because releasing the capture sends WM_CAPTURECHANGED, which comes back here
    // and must find nothing held; otherwise the parent would be told twice.
    const EPart held = std::exchange(m_held, EPart::None);
    m_repeat.Stop();
    if (HasCapture())
        ::ReleaseCapture();
    // Stands before the messages, as the window may be gone after them.
    InvalidateRect(nullptr, FALSE);
    if (!tellParent)
        return;
    if (held == EPart::Thumb && !Send(SB_THUMBPOSITION, m_info.nTrackPos))
        return;
    Send(SB_ENDSCROLL);
}

void CSKScrollBar::OnEnable(BOOL enable)
{
    // Disabling in mid-press stops the repeat and releases the mouse.
    if (!enable)
        EndPress(/*tellParent=*/true);
    InvalidateRect(nullptr, FALSE);
}
