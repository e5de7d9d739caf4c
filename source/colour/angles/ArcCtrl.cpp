/*
 * Lays an arc of five angles over a hue ring and lets the mouse drag them. The base ring's wedge
 * holds the two in-ramps and this class the centre and the out-ramps; Angles and Store gather and
 * spread them, so that the drag rules work on one copy. SetRamps and Move finish with
 * UpdateAllControlHits, which must come after the angles are stored because it computes the grips
 * from them. A drag reports WM_ARCCTRL_CHANGING as it moves and WM_ARCCTRL_CHANGED when it ends.
 */
#include "colour/angles/ArcCtrl.h"

#include "colour/angles/AngleArithmetic.h"
#include "frame/helpers/Shapes.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

IMPLEMENT_DYNAMIC(CArcCtrl, CHueRing)

namespace
{
constexpr COLORREF kHandleOutline = RGB(128, 128, 128);
/// The centre's handle is a circle of this radius in the middle of the ring.
constexpr int kCentreHandleRadius = 5;
/// An out-ramp's handle is a bar across the ring, this many degrees to either side of its angle.
constexpr int kRampHandleHalfAngle = 2;
/// Handles are placed by angles from the right, the ring's from the top.
constexpr int kTopFromRight = 90;

/// The order of the five ints that the notify window is sent.
constexpr std::array kReportOrder{EArcEntity::StartIn, EArcEntity::StartOut, EArcEntity::Centre, EArcEntity::EndOut,
                                  EArcEntity::EndIn};
} // namespace

CArcCtrl::CArcCtrl()
{
    const SWedge wedge = Wedge();
    // Midway from the start up to the end, through 0 when the end is not above the start: 300 to
    // 60 gives (60 + 360 - 300) / 2 + 300 = 360, which becomes 0.
    m_centre = wedge.start < wedge.end ? (wedge.end - wedge.start) / 2 + wedge.start
                                       : ((wedge.end + 360 - wedge.start) / 2 + wedge.start) % 360;
    m_startOut = wedge.start;
    m_endOut = wedge.end;
}

SArcAngles CArcCtrl::Angles() const
{
    SArcAngles angles;
    angles[EArcEntity::Centre] = m_centre;
    angles[EArcEntity::StartIn] = Wedge().start;
    angles[EArcEntity::StartOut] = m_startOut;
    angles[EArcEntity::EndOut] = m_endOut;
    angles[EArcEntity::EndIn] = Wedge().end;
    return angles;
}

void CArcCtrl::Store(const SArcAngles& angles)
{
    m_centre = angles[EArcEntity::Centre];
    m_startOut = angles[EArcEntity::StartOut];
    m_endOut = angles[EArcEntity::EndOut];
    Wedge() = {angles[EArcEntity::StartIn], angles[EArcEntity::EndIn]};
}

int CArcCtrl::GetEntityAngle(EArcEntity entity) const
{
    const SArcAngles angles = ReportedAngles(Angles(), m_inRampsShown);
    // None is -1 and must not index the angles. While the in-ramps are hidden, asking for one
    // gives its out-ramp's angle.
    return entity == EArcEntity::None ? -1 : angles[entity];
}

void CArcCtrl::SetRamps(int startIn, int startOut, int endIn, int endOut)
{
    // Four zeros stand for no arc: its handles are then neither drawn nor open to dragging, until
    // a ramp is given or one of the single-angle setters is called.
    m_rampsUnset = startIn == 0 && startOut == 0 && endIn == 0 && endOut == 0;
    Wedge() = {startIn, endIn};
    m_startOut = startOut;
    m_endOut = endOut;
    // Nothing is pushed here, and equal out-ramps have their centre on them: 40 and 40 give 40,
    // where the drag rules would give 220.
    m_centre = CentreOfSetRamps(startOut, endOut);
    UpdateAllControlHits();
}

void CArcCtrl::Move(EArcEntity entity, int angle, EArcDirection direction)
{
    SArcAngles angles = Angles();
    DragAngleUpdate(angles, angle, direction, entity, m_inRampsShown);
    Store(angles);
    UpdateAllControlHits();
}

void CArcCtrl::SetArcCenter(int angle)
{
    m_rampsUnset = false;
    // Turning the whole arc pushes nothing, so it needs no direction.
    Move(EArcEntity::Centre, angle, EArcDirection::None);
}

void CArcCtrl::SetStartRampInAngle(int angle)
{
    m_rampsUnset = false;
    // The direction decides which ramps are run into. From 350 to 10 the shorter way is Up,
    // through 0, so a start out-ramp at 5 is pushed on to 11.
    Move(EArcEntity::StartIn, angle, ShorterWay(Wedge().start, angle));
}

void CArcCtrl::SetStartRampOutAngle(int angle)
{
    m_rampsUnset = false;
    Move(EArcEntity::StartOut, angle, ShorterWay(m_startOut, angle));
}

void CArcCtrl::SetEndRampOutAngle(int angle)
{
    m_rampsUnset = false;
    Move(EArcEntity::EndOut, angle, ShorterWay(m_endOut, angle));
}

void CArcCtrl::SetEndRampInAngle(int angle)
{
    m_rampsUnset = false;
    Move(EArcEntity::EndIn, angle, ShorterWay(Wedge().end, angle));
}

void CArcCtrl::UpdateAllControlHits()
{
    const SArcAngles angles = Angles();
    for (int kind = 0; kind < kArcEntityCount; ++kind)
    {
        const auto entity = static_cast<EArcEntity>(kind);
        m_hits[kind] = HitFromAngle(angles[entity], entity, m_inRampsShown, OuterRadius(), InnerRadius());
    }
    // The grips and the ring's picture are renewed even without a window; only the repaint needs
    // one.
    RenderRingDIB();
    if (m_hWnd)
        InvalidateHandles();
}

void CArcCtrl::Draw(CDC* dc, CRect* clip)
{
    CHueRing::Draw(dc, clip);
    if (m_rampsUnset)
        return;
    // Where handles overlap, the later one covers the earlier: the centre's lies over the start's,
    // and the end's over both.
    DrawIndicator(*dc, m_startOut, EArcEntity::StartOut);
    DrawIndicator(*dc, m_centre, EArcEntity::Centre);
    DrawIndicator(*dc, m_endOut, EArcEntity::EndOut);
}

CRect CArcCtrl::SHandleShape::Bounds() const
{
    if (isDisc)
        return disc;
    // A union passes over empty rectangles, so each corner joins as a square of one pixel; that
    // also takes in the right and bottom corners, which a rectangle leaves out.
    CRect bounds(bar[0], bar[0]);
    for (const CPoint corner : bar)
        bounds = bounds | CRect(corner, CSize(1, 1));
    return bounds;
}

CArcCtrl::SHandleShape CArcCtrl::HandleShape(int angle, EArcEntity entity) const
{
    const SRingGeometry ring = Geometry();
    // The ring's 0, its top, becomes 90 for PolarToCartesian, and its 90, the left, becomes 180.
    const double fromRight = static_cast<double>(angle) + kTopFromRight;
    SHandleShape shape;
    if (entity == EArcEntity::Centre)
    {
        const CPoint middle = PolarToCartesian(ring.centre, fromRight, (ring.outer + ring.inner) / 2);
        shape.isDisc = true;
        shape.disc = CRect(middle.x - kCentreHandleRadius, middle.y - kCentreHandleRadius,
                           middle.x + kCentreHandleRadius, middle.y + kCentreHandleRadius);
        return shape;
    }
    const double before = fromRight - kRampHandleHalfAngle;
    const double after = fromRight + kRampHandleHalfAngle;
    // The corners go outwards along one side and back inwards along the other, so that the
    // polygon's edges don't cross.
    shape.bar = {
        PolarToCartesian(ring.centre, before, ring.inner + 1), PolarToCartesian(ring.centre, before, ring.outer - 1),
        PolarToCartesian(ring.centre, after, ring.outer - 1), PolarToCartesian(ring.centre, after, ring.inner + 1)};
    return shape;
}

void CArcCtrl::DrawIndicator(CDC& dc, int angle, EArcEntity entity) const
{
    const CPen pen(PS_SOLID, 1, kHandleOutline);
    const auto outline = dc.SelectObject(pen);
    const SHandleShape shape = HandleShape(angle, entity);
    if (shape.isDisc)
        ::Ellipse(dc, shape.disc.left, shape.disc.top, shape.disc.right, shape.disc.bottom);
    else
        dc.Polygon(shape.bar);
}

void CArcCtrl::InvalidateHandles()
{
    const std::array handles{std::pair(m_startOut, EArcEntity::StartOut), std::pair(m_centre, EArcEntity::Centre),
                             std::pair(m_endOut, EArcEntity::EndOut)};
    for (int i = 0; i < std::ssize(handles); ++i)
    {
        // The place where the handle was last shown must be invalidated before the new one
        // overwrites it, since it is recorded nowhere else.
        if (!m_shownHandles[i].IsRectEmpty())
            InvalidateRect(m_shownHandles[i], TRUE);
        // A pixel more on each side holds the outline's last pixels.
        m_shownHandles[i] =
            m_rampsUnset ? CRect() : Inflated(HandleShape(handles[i].first, handles[i].second).Bounds(), 1);
        if (!m_shownHandles[i].IsRectEmpty())
            InvalidateRect(m_shownHandles[i], TRUE);
    }
}

void CArcCtrl::ProcessLButtonDown(UINT, CPoint point)
{
    const EArcEntity hit = ControlHitTest(m_hits, Geometry().OffsetOf(point), m_inRampsShown);
    if (hit == EArcEntity::None || m_rampsUnset)
        return;
    m_active = hit;
    m_direction = EArcDirection::None;
    m_dragging = true;
    // Capture keeps the moves and the release coming while the pointer is outside the window.
    SetCapture();
}

void CArcCtrl::EndDrag()
{
    m_active = EArcEntity::None;
    m_direction = EArcDirection::None;
    m_dragging = false;
}

void CArcCtrl::ProcessMouseMove(UINT flags, CPoint point)
{
    if (!m_dragging)
        return;
    if (!(flags & MK_LBUTTON))
    {
        // The button was released over another window.
        EndDrag();
        // The receiver may destroy this control during the message, so the watch is set before
        // sending and asked before the window is touched again.
        const CWindowWatch watch(*this);
        NotifyWindow()->SendMessage(WM_ARCCTRL_CHANGED);
        if (!watch.IsGone() && HasCapture())
            ::ReleaseCapture();
        return;
    }
    const int angle = RingAngleOfPoint(Geometry().OffsetOf(point));
    // Worked out afresh at each move from where the entity now stands: 350 with the mouse at 10
    // gives Up. With the mouse exactly opposite, neither way is shorter and the move is skipped.
    m_direction = DragDirection(GetEntityAngle(m_active), angle);
    if (m_direction == EArcDirection::None)
        return;
    Move(m_active, angle, m_direction);
    SendChanging();
}

void CArcCtrl::ProcessLButtonUp(UINT, CPoint)
{
    if (!m_dragging)
        return;
    // The drag's state is cleared before the capture is released and the message sent, so a mouse
    // move that arrives during either is ignored.
    EndDrag();
    if (HasCapture())
        ::ReleaseCapture();
    NotifyWindow()->SendMessage(WM_ARCCTRL_CHANGED);
}

void CArcCtrl::SendChanging() const
{
    const SArcAngles reported = ReportedAngles(Angles(), m_inRampsShown);
    // The record lives on this stack frame and is lent for the length of the message; a receiver
    // that wants the angles later must copy them. Hidden in-ramps are reported with their
    // out-ramps' angles.
    std::array<int, kArcEntityCount> record{};
    for (int i = 0; i < kArcEntityCount; ++i)
        record[i] = reported[kReportOrder[i]];
    NotifyWindow()->SendMessage(WM_ARCCTRL_CHANGING, static_cast<WPARAM>(m_active),
                                reinterpret_cast<LPARAM>(record.data()));
}
