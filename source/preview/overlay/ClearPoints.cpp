/*
 * Sets up the point, line and angle controls as configurations of CClearConstrainedPoints, and
 * draws the crosshair point itself. The constructors that place knobs open the rectangles before
 * they set positions, lengths or angles, since a knob takes no value outside its rectangle;
 * ConstrainControl then says what can be dragged and what shows. CClearPoint leaves its rectangle
 * to the host. Positions are held in image pixels, and the painting here divides them by the draw
 * scale as its last step.
 */
#include "preview/overlay/ClearPoints.h"

#include "frame/helpers/Numbers.h"
#include "preview/overlay/ClearContainer.h"
#include "preview/overlay/OverlayGeometry.h"

#include <algorithm>

namespace
{
constexpr int kLineEndRadius = 6;
constexpr CPoint kLineEndAtStart(20, 20);
constexpr int kCentreRadius = 4;
constexpr int kPointWithArmRadius = 5;
constexpr int kStartArmLength = 20;
/// The crosshair's marks are about this many screen pixels; zoomed in, they stay kSmallestMark image pixels.
constexpr int kMarkPixels = 5;
constexpr int kSmallestMark = 4;
/// In marks: where the crosshair's lines stop short of the point, the cross's arms and the circle's radius.
constexpr int kCrosshairGap = 4;
constexpr int kCrossArm = 3;
constexpr int kCircleRadius = 2;
/// A locked axis leaves a strip this wide in the middle of the area.
constexpr int kLockedStrip = 2;
} // namespace

// ---- CClearPoint ---------------------------------------------------------------------------------------------------

CClearPoint::CClearPoint(CClearContainer* container) : CClearConstrainedPoints(container)
{
    ConstrainControl(kPointFree, kPointFixed, kKnobHidden, kConnectorNone, kKnobCross, kKnobCross);
}

void CClearPoint::SetStyle(EPointStyle style)
{
    SetStartPointStyle(style);
    SetEndPointStyle(style);
}

// ---- CClearPointEx -------------------------------------------------------------------------------------------------

CClearPointEx::CClearPointEx(CClearContainer* container) : CClearPoint(container) {}

// Call it after SetMaxSize and SetPtRect: it reads the size, and a later SetPtRect lifts the lock.
// With a width of 640 the rectangle runs from 320 to 322, its right edge excluded, so x can be 320
// or 321. The vertical limits stay as they were. The flag drops the crosshair's upright line,
// which marks x.
void CClearPointEx::LockHorizontal()
{
    m_horizontalAllowed = false;
    CRect rect = GetStartPtRect();
    rect.left = m_maxSize.cx / 2;
    rect.right = rect.left + kLockedStrip;
    SetStartPtRect(rect);
}

// The same for y: a height of 480 leaves 240 and 241, and the level line goes. After both locks a
// square of two by two pixels remains.
void CClearPointEx::LockVertical()
{
    m_verticalAllowed = false;
    CRect rect = GetStartPtRect();
    rect.top = m_maxSize.cy / 2;
    rect.bottom = rect.top + kLockedStrip;
    SetStartPtRect(rect);
}

void CClearPointEx::SetPtRect(const CRect& rect)
{
    m_horizontalAllowed = m_verticalAllowed = true;
    SetStartPtRect(rect);
}

// A point already inside goes through as an ordinary change; a pulled one returns whether the base
// took the corrected place.
bool CClearPointEx::SetPoint(CPoint point)
{
    const CPoint inside = PullIntoRect(point, GetStartPtRect());
    if (inside == point)
        return CClearPoint::SetPoint(point);
    // The host asked for a place that the point cannot take: it is told where the point went, as by a drag.
    const bool wasInMouse = IsInMouse();
    // The old flag is put back afterwards rather than cleared, since the call can come while a
    // drag is under way.
    SetInMouse(true);
    const bool taken = CClearPoint::SetPoint(inside);
    SetInMouse(wasInMouse);
    return taken;
}

// The crosshair crosses the whole area, so a move of the point touches pixels far from it.
CRect CClearPointEx::GetBoundingRect()
{
    return CRect(CPoint(), m_maxSize);
}

// ApplyZoom turns 5 into image pixels in place. A result of 10 is used as it is, while 2 becomes
// 4, so the marks keep a readable size. Without a container the unit stays 5.
int CClearPointEx::MarkUnit() const
{
    long unit = kMarkPixels;
    if (const CClearContainer* container = GetParent())
        container->ApplyZoom(&unit, 1);
    return unit < kMarkPixels ? kSmallestMark : static_cast<int>(unit);
}

void CClearPointEx::OnPaint(CPaintDC& dc)
{
    const CPen pen(PS_SOLID, 0, kOverlayInk);
    const auto pen_ = dc.SelectObject(pen);
    const auto brush = dc.SelectStockObject(HOLLOW_BRUSH);
    const CPoint p = GetStartPoint();
    const int g = MarkUnit();
    // At least 1, as it is a divisor.
    const int scale = std::max(GetDrawScale(), 1);
    const auto line = [&](int x1, int y1, int x2, int y2) {
        dc.MoveTo(x1 / scale, y1 / scale);
        dc.LineTo(x2 / scale, y2 / scale);
    };
    // Each line is drawn in two pieces to leave the point itself visible. With a unit of 5 and the
    // point at x = 100, the level line stops at 80 and resumes at 120.
    if (m_verticalAllowed)
    {
        line(0, p.y, p.x - kCrosshairGap * g, p.y);
        line(p.x + kCrosshairGap * g, p.y, m_maxSize.cx, p.y);
    }
    if (m_horizontalAllowed)
    {
        line(p.x, 0, p.x, p.y - kCrosshairGap * g);
        line(p.x, p.y + kCrosshairGap * g, p.x, m_maxSize.cy);
    }
    DrawPoint(dc, p);
}

// Relies on the pen and hollow brush that OnPaint has selected; a filled circle would cover the
// cross drawn before it. With a unit of 5 the arms reach 15 pixels and the circle 10, both inside
// the crosshair's gap of 20.
void CClearPointEx::DrawPoint(CPaintDC& dc, const CPoint& point)
{
    const int g = MarkUnit();
    const int scale = std::max(GetDrawScale(), 1);
    const CPoint p = point;
    dc.MoveTo((p.x - kCrossArm * g) / scale, p.y / scale);
    dc.LineTo((p.x + kCrossArm * g) / scale, p.y / scale);
    dc.MoveTo(p.x / scale, (p.y - kCrossArm * g) / scale);
    dc.LineTo(p.x / scale, (p.y + kCrossArm * g) / scale);
    const int r = kCircleRadius * g;
    ::Ellipse(dc, (p.x - r) / scale, (p.y - r) / scale, (p.x + r) / scale, (p.y + r) / scale);
}

// ---- CClear2Points -------------------------------------------------------------------------------------------------

CClear2Points::CClear2Points(CClearContainer* container) : CClearConstrainedPoints(container)
{
    // Notifications are held back while the knobs get their first places, so that construction is
    // not reported as a change.
    RepressNotification(true);
    GetStartKnob()->SetRadius(kLineEndRadius);
    GetEndKnob()->SetRadius(kLineEndRadius);
    SetStartPtRect(kUnboundedRect);
    SetEndPtRect(kUnboundedRect);
    SetStartPoint(CPoint());
    SetEndPoint(kLineEndAtStart);
    ConstrainControl(kPointFree, kPointFree, kKnobVisible, kConnectorDrawn, kKnobCircledCross, kKnobCross);
    RepressNotification(false);
}

void CClear2Points::SetStartPointConstraint(EPointConstraint constraint)
{
    RepressNotification(true);
    CClearConstrainedPoints::SetStartPointConstraint(constraint);
    RepressNotification(false);
}

// ---- The angle kinds -----------------------------------------------------------------------------------------------

CClearAngle::CClearAngle(CClearContainer* container) : CClearConstrainedPoints(container)
{
    GetStartKnob()->SetRadius(kCentreRadius);
    SetStartPtRect(kUnboundedRect);
    SetEndPtRect(kUnboundedRect);
    SetArmLength(kStartArmLength);
    SetAngle(0);
    ConstrainControl(kPointFixed, kPointFree, kKnobHidden, kConnectorTurns, kKnobDisc, kKnobCross);
}

// Rounded, not truncated: an arm measured as 19.8 reads as 20, where truncation would give 19.
int CClearAngle::GetArmLength() const
{
    return RoundHalfAwayFromZero(CClearConstrainedPoints::GetExtent());
}

CClearAngleExtent::CClearAngleExtent(CClearContainer* container) : CClearConstrainedPoints(container)
{
    GetStartKnob()->SetRadius(kCentreRadius);
    SetStartPtRect(kUnboundedRect);
    SetEndPtRect(kUnboundedRect);
    CClearConstrainedPoints::SetExtent(kStartArmLength);
    SetAngle(0);
    ConstrainControl(kPointFixed, kPointFree, kKnobVisible, kConnectorDrawn, kKnobDisc, kKnobCross);
}

// The base must be named here: a plain GetExtent() would call this method again without end.
int CClearAngleExtent::GetExtent() const
{
    return RoundHalfAwayFromZero(CClearConstrainedPoints::GetExtent());
}

CClearPointAngle::CClearPointAngle(CClearContainer* container) : CClearConstrainedPoints(container)
{
    GetStartKnob()->SetRadius(kPointWithArmRadius);
    SetStartPtRect(kUnboundedRect);
    SetEndPtRect(kUnboundedRect);
    SetArmLength(kStartArmLength);
    SetAngle(0);
    ConstrainControl(kPointFree, kPointEndOnly, kKnobHidden, kConnectorTurns, kKnobCircledCross, kKnobCross);
}

bool CClearPointAngle::SetPoint(CPoint point)
{
    // The length is read before the start knob moves, because that move alone changes the distance
    // to the end. SetExtent then restores it, rounded to whole pixels. If the start refuses the
    // point, the arm is left as it was.
    const double extent = CClearConstrainedPoints::GetExtent();
    if (!SetStartPoint(point))
        return false;
    SetExtent(RoundHalfAwayFromZero(extent));
    return true;
}

int CClearPointAngle::GetArmLength() const
{
    return RoundHalfAwayFromZero(CClearConstrainedPoints::GetExtent());
}
