/*
 * Keeps the knobs of an on-canvas control, turns mouse drags into knob positions, angles and
 * lengths, and reports the results to the container's owner. A hit test stores what lies under the
 * pointer, the press adopts that as the drag target, and moves then run through constraint checks
 * and rectangle tests before a knob is placed. Points are in image pixels while radii are in
 * client pixels, so sizes are divided by the container's zoom. Light source groups also hold
 * reference values from which proportional drags are computed. Reports pass through one
 * counter-guarded function, which lets several changes be sent as one.
 */
#include "preview/overlay/ClearConstrainedPoints.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/Numbers.h"
#include "preview/PreviewIds.h"
#include "preview/overlay/ClearContainer.h"
#include "preview/overlay/OverlayGeometry.h"
#include "services/Language.h"

#include <algorithm>
#include <cmath>

namespace
{
/// A knob is at least this wide to the pointer, in client pixels.
constexpr int kKnobTolerance = 4;
/// How near a line that is a handle must be, in image pixels.
constexpr double kConnectorTolerance = 3.0;
/// What a knob's area grows by beyond its radius.
constexpr int kSingleKnobMargin = 2;
// Added after the radius has been converted to image units, whereas kSingleKnobMargin is added to
// the radius as stored.
constexpr int kSpannedMargin = 1;
/// The sides and offsets of the bitmap style, by the knob's drawn radius.
constexpr int kBitmapSide = 12;
// Drawn radii below 4 give a side of 6, 4 to 19 give 12, and 20 or more give 18.
constexpr int kSmallBitmapSide = 6;
constexpr int kLargeBitmapSide = 18;
constexpr int kSmallBitmapBelow = 4;
constexpr int kLargeBitmapFrom = 20;
/// The diagonal cross is drawn this far inside its square.
constexpr int kDiagonalInset = 4;
/// A thousandth of a degree, which keeps an angle that arithmetic put just short of a whole one.
constexpr double kDegreeSlack = 0.001;
// Both limits also bound the second length of a cone, which is computed in whole steps between
// them.
constexpr double kSmallestValue = 1.0;
constexpr double kLargestValue = 1000.0;
/// Limits of the cone's spread, in degrees.
constexpr int kNarrowestSpread = 1;
constexpr int kWidestSpread = 89;
constexpr int kQuarterTurn = 90;
/// The cone's second knob lies this many screen pixels from the centre at the smallest second length, and
/// kConeRange further at the largest.
constexpr int kConeNearest = 15;
constexpr int kConeRange = 150;
constexpr int kValueSteps = 999;

// Rounds halves away from zero after the division, so 15 at scale 2 becomes 8 and -15 becomes -8.
int DrawnCoordinate(double value, int scale)
{
    return RoundHalfAwayFromZero(value / scale);
}

CRect Grown(CRect rect, int by)
{
    rect.InflateRect(by, by);
    return rect;
}

// The sign of the argument survives, as with % itself: 370 becomes 10 but -170 stays -170. Callers
// that need a positive angle add a turn or half a turn first.
int Remainder(int degrees)
{
    return degrees % kDegreesPerTurn;
}
/// The values that a light source keeps lie from 1 to 1000.
double ClampOverlayValue(double value)
{
    return LimitTo(value, kSmallestValue, kLargestValue);
}
} // namespace

// ---- CClearKnob --------------------------------------------------------------------------------------------------

CClearKnob::CClearKnob(CClearConstrainedPoints* owner) : m_owner(owner)
{
    const CTeskResourceManager resources(kControlsModule);
    m_picture.LoadBitmap(IDB_OVERLAY_KNOB);
    m_sparePicture.LoadBitmap(IDB_OVERLAY_KNOB_SPARE);
}

// Asked afresh on each use, because the zoom changes and the owner may be given another container.
double CClearKnob::Zoom() const
{
    const CClearContainer* container = m_owner ? m_owner->GetParent() : nullptr;
    return container ? container->GetWindowZoom() : 1.0;
}

bool CClearKnob::HitTest(CPoint point)
{
    if (m_visibility == kKnobHidden)
        return false;
    const double zoom = Zoom();
    // Both sizes shrink in image pixels as the zoom grows, which keeps the target constant on the
    // screen. A radius of 10 at zoom 2 is 5 image pixels. The distance is truncated before the
    // comparison, so a pointer 5.9 pixels away still hits.
    const int tolerance = RoundToNearestInt(kKnobTolerance / zoom);
    const int radius = RoundToNearestInt(m_radius / zoom);
    return std::max(tolerance, radius) >= TruncateToInt(PointDistance(point, m_point));
}

void CClearKnob::Draw(CDC* dc)
{
    if (m_visibility == kKnobHidden || !dc)
        return;
    // A pen of width 0 is one device pixel wide whatever the mapping, so the lines stay thin when
    // the container zooms.
    const CPen pen(PS_SOLID, 0, kOverlayInk);
    const auto pen_ = dc->SelectObject(pen);
    // The radius goes to image units and stays at least 1, so the knob does not vanish at a high
    // zoom. The scale is held at 1 or more because it is a divisor.
    const double r = std::max(m_radius / Zoom(), 1.0);
    const int scale = std::max(m_drawScale, 1);
    const CPoint centre(DrawnCoordinate(m_point.x, scale), DrawnCoordinate(m_point.y, scale));
    const int side = DrawnCoordinate(r, scale);
    const CRect square(centre.x - side, centre.y - side, centre.x + side, centre.y + side);
    switch (m_style)
    {
    case kKnobCross:
    case kKnobCircledCross:
    {
        const auto brush = dc->SelectStockObject(NULL_BRUSH);
        // A radius ending in exactly one half starts the arms one unit earlier. With r = 2.5,
        // scale 1 and the point at 100, the arm runs from 97 to 103; without the extra unit it
        // would begin at 98.
        const double half = r - std::floor(r) == 0.5 ? 1 : 0;
        dc->MoveTo(DrawnCoordinate(m_point.x - r - half, scale), centre.y);
        dc->LineTo(DrawnCoordinate(m_point.x + r, scale), centre.y);
        dc->MoveTo(centre.x, DrawnCoordinate(m_point.y - r - half, scale));
        dc->LineTo(centre.x, DrawnCoordinate(m_point.y + r, scale));
        if (m_style == kKnobCircledCross)
            ::Ellipse(*dc, square.left, square.top, square.right, square.bottom);
        break;
    }
    case kKnobDisc:
    {
        const CBrush fill(kOverlayInk);
        const auto brush = dc->SelectObject(fill);
        ::Ellipse(*dc, square.left, square.top, square.right, square.bottom);
        break;
    }
    case kKnobCircle:
    {
        // The null brush leaves the inside untouched. In the XOR mode any filled brush would
        // invert the picture within the circle.
        const auto brush = dc->SelectStockObject(NULL_BRUSH);
        ::Ellipse(*dc, square.left, square.top, square.right, square.bottom);
        break;
    }
    case kKnobDiagonalCross:
    {
        const auto brush = dc->SelectStockObject(NULL_BRUSH);
        CRect inside = square;
        inside.DeflateRect(kDiagonalInset, kDiagonalInset);
        dc->MoveTo(inside.right, inside.bottom);
        // LineTo leaves out its end point, so the stroke aims one unit past the corner to include
        // it. The second stroke does the same at its lower left end.
        dc->LineTo(inside.left - 1, inside.top - 1);
        dc->MoveTo(inside.right, inside.top);
        dc->LineTo(inside.left - 1, inside.bottom + 1);
        break;
    }
    case kKnobBitmap:
        DrawBitmap(*dc, centre, side);
        break;
    }
}

void CClearKnob::DrawBitmap(CDC& dc, CPoint centre, int radius) const
{
    if (!m_picture.m_hObject)
        return;
    // The radius arrives already divided by the zoom and the draw scale, so the choice of side
    // follows the drawn size and not the stored one.
    int side = kBitmapSide;
    if (radius < kSmallBitmapBelow)
        side = kSmallBitmapSide;
    else if (radius >= kLargeBitmapFrom)
        side = kLargeBitmapSide;
    const CBitmapDC picture(m_picture, dc);
    const CRect whole(CPoint(), m_picture.GetSize());
    // SRCINVERT combines the bitmap with the picture by XOR, so a second identical draw restores
    // what was there, as with the line styles. The square is centred: a side of 12 starts 6 left
    // of and above the centre.
    dc.StretchBlt(CRect(centre - CSize(side / 2, side / 2), CSize(side, side)), picture, whole, SRCINVERT);
}

// ---- CClearConstrainedPoints -------------------------------------------------------------------------------------

CClearConstrainedPoints::CClearConstrainedPoints(CClearContainer* container) : m_container(container)
{
    RepressNotification(true);
    // The start and end knobs exist for the control's whole life and are used without a null test.
    // The extra knobs stay null until SetExtraKnobs, and code that touches them tests first.
    m_startKnob = new CClearKnob(this);
    m_startKnob->SetStyle(kKnobCircledCross);
    m_endKnob = new CClearKnob(this);
    m_endKnob->SetStyle(kKnobDisc);
    m_endKnob->SetVisibility(kKnobHidden);
    RepressNotification(false);
}

CClearConstrainedPoints::~CClearConstrainedPoints()
{
    delete m_startKnob;
    delete m_endKnob;
    delete m_end1Knob;
    delete m_end2Knob;
    delete m_end3Knob;
}

// Each former knob is deleted as its replacement goes in, and passing null removes a knob.
void CClearConstrainedPoints::SetExtraKnobs(CClearKnob* end1, CClearKnob* end2, CClearKnob* end3)
{
    delete std::exchange(m_end1Knob, end1);
    delete std::exchange(m_end2Knob, end2);
    delete std::exchange(m_end3Knob, end3);
}

// A counter and not a flag, so a method that represses can call another that does the same. A
// release without a matching repression is ignored, and the count never goes below zero.
void CClearConstrainedPoints::RepressNotification(bool repress)
{
    if (repress)
        ++m_repressed;
    else if (m_repressed > 0)
        --m_repressed;
}

double CClearConstrainedPoints::Zoom() const
{
    return m_container ? m_container->GetWindowZoom() : 1.0;
}

int CClearConstrainedPoints::ToImageUnits(int clientPixels) const
{
    return RoundToNearestInt(clientPixels / Zoom());
}

// The bounding rectangle is virtual and in image coordinates, so it is converted before the window
// is invalidated. Without a window there is nothing to invalidate.
void CClearConstrainedPoints::InvalidateBounds()
{
    if (!m_container || !m_container->GetSafeHwnd())
        return;
    const CRect area = m_container->BackgroundToClient(GetBoundingRect());
    m_container->InvalidateRect(&area, TRUE);
}

void CClearConstrainedPoints::RepaintOwnArea()
{
    if (m_container)
        m_container->ForceUpdate(this, true, false);
}

void CClearConstrainedPoints::SetSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    InvalidateBounds();
}

CPoint CClearConstrainedPoints::GetStartPoint()
{
    return m_startKnob->GetPoint();
}

CPoint CClearConstrainedPoints::GetEndPoint()
{
    return m_endKnob->GetPoint();
}

CPoint CClearConstrainedPoints::GetEnd1Point() const
{
    return m_end1Knob ? m_end1Knob->GetPoint() : CPoint();
}

CPoint CClearConstrainedPoints::GetEnd2Point() const
{
    return m_end2Knob ? m_end2Knob->GetPoint() : CPoint();
}

CPoint CClearConstrainedPoints::GetEnd3Point() const
{
    return m_end3Knob ? m_end3Knob->GetPoint() : CPoint();
}

// Returns true even for a missing knob or an unchanged point; neither sends a report. A false
// result from SetStartPoint or SetEndPoint therefore means only that the rectangle refused the
// point.
bool CClearConstrainedPoints::MoveKnob(CClearKnob* knob, const CPoint& point)
{
    if (knob && knob->GetPoint() != point)
    {
        knob->SetPoint(point);
        SendChangeNotify();
    }
    return true;
}

bool CClearConstrainedPoints::SetStartPoint(const CPoint& point)
{
    // PtInRect counts the left and top edges but not the right and bottom ones: a rectangle from 0
    // to 100 accepts 99 and refuses 100. A refused point never reaches MoveKnob.
    return m_startRect.PtInRect(point) && MoveKnob(m_startKnob, point);
}

bool CClearConstrainedPoints::SetEndPoint(const CPoint& point)
{
    return m_endRect.PtInRect(point) && MoveKnob(m_endKnob, point);
}

bool CClearConstrainedPoints::SetEnd1Point(const CPoint& point)
{
    return MoveKnob(m_end1Knob, point);
}

bool CClearConstrainedPoints::SetEnd2Point(const CPoint& point)
{
    return MoveKnob(m_end2Knob, point);
}

bool CClearConstrainedPoints::SetEnd3Point(const CPoint& point)
{
    return MoveKnob(m_end3Knob, point);
}

void CClearConstrainedPoints::SetStartPointStyle(EPointStyle style)
{
    m_startKnob->SetStyle(style);
}

void CClearConstrainedPoints::SetEndPointStyle(EPointStyle style)
{
    m_endKnob->SetStyle(style);
}

void CClearConstrainedPoints::SetEnd1PointStyle(EPointStyle style)
{
    if (m_end1Knob)
        m_end1Knob->SetStyle(style);
}

void CClearConstrainedPoints::SetEnd2PointStyle(EPointStyle style)
{
    if (m_end2Knob)
        m_end2Knob->SetStyle(style);
}

void CClearConstrainedPoints::SetEnd3PointStyle(EPointStyle style)
{
    if (m_end3Knob)
        m_end3Knob->SetStyle(style);
}

void CClearConstrainedPoints::SetEndPointVisibility(ECCVisibility visibility)
{
    m_endKnob->SetVisibility(visibility);
}

void CClearConstrainedPoints::SetEnd1PointVisibility(ECCVisibility visibility)
{
    if (m_end1Knob)
        m_end1Knob->SetVisibility(visibility);
}

void CClearConstrainedPoints::SetEnd2PointVisibility(ECCVisibility visibility)
{
    if (m_end2Knob)
        m_end2Knob->SetVisibility(visibility);
}

void CClearConstrainedPoints::SetEnd3PointVisibility(ECCVisibility visibility)
{
    if (m_end3Knob)
        m_end3Knob->SetVisibility(visibility);
}

// Only stores the settings. Nothing is repainted or reported here.
void CClearConstrainedPoints::ConstrainControl(EPointConstraint start, EPointConstraint end,
                                               ECCVisibility endVisibility, EConnectorStyle connector,
                                               EPointStyle startStyle, EPointStyle endStyle)
{
    RepressNotification(true);
    m_startConstraint = start;
    m_endConstraint = end;
    m_endKnob->SetVisibility(endVisibility);
    m_connector = connector;
    m_startKnob->SetStyle(startStyle);
    m_endKnob->SetStyle(endStyle);
    RepressNotification(false);
}

void CClearConstrainedPoints::CustomizeStartKnob(CClearKnob* knob)
{
    // The current knob is turned away because the exchange below would delete it while the control
    // went on using it. The new knob keeps its own point and radius.
    if (!knob || knob == m_startKnob)
        return;
    knob->SetStyle(m_startKnob->GetStyle());
    knob->SetVisibility(m_startKnob->GetVisibility());
    delete std::exchange(m_startKnob, knob);
}

void CClearConstrainedPoints::CustomizeEndKnob(CClearKnob* knob)
{
    if (!knob || knob == m_endKnob)
        return;
    knob->SetStyle(m_endKnob->GetStyle());
    knob->SetVisibility(m_endKnob->GetVisibility());
    delete std::exchange(m_endKnob, knob);
}

// ---- Angles and lengths -------------------------------------------------------------------------------------------

double CClearConstrainedPoints::AngleOf(CPoint from, CPoint to) const
{
    // The y difference is reversed because y grows downward: from (10,10) to (10,0) gives a
    // quarter turn counter-clockwise. Two equal points give 0.
    return std::atan2(static_cast<double>(from.y) - to.y, static_cast<double>(to.x) - from.x);
}

// The inverse of AngleOf, hence the subtracted dy. Rounding to whole pixels alters the length a
// little: 10 at 45 degrees lands 7 across and 7 up, which measures about 9.9. Code that must keep
// a length or an angle stores it instead of measuring the knobs again.
CPoint CClearConstrainedPoints::PointFromComponents(CPoint origin, double angle, double length) const
{
    const int dx = RoundHalfAwayFromZero(length * std::cos(angle));
    const int dy = RoundHalfAwayFromZero(length * std::sin(angle));
    return CPoint(origin.x + dx, origin.y - dy);
}

double CClearConstrainedPoints::GetAngleRadians() const
{
    return m_angle == -1 ? AngleOf(m_startKnob->GetPoint(), m_endKnob->GetPoint()) : m_angle;
}

int CClearConstrainedPoints::GetAngleDegrees() const
{
    const double degrees = RadiansToDegrees(GetAngleRadians());
    // An angle set as 30 degrees may come back from radians as 29.9999999, which would truncate to
    // 29. The slack makes it 30, and in the same way -29.9999999 becomes -30.
    return TruncateToInt(degrees < 0 ? degrees - kDegreeSlack : degrees + kDegreeSlack);
}

bool CClearConstrainedPoints::SetAngleRadians(double angle)
{
    // The end swings round at the extent measured now. If it would leave its rectangle, neither
    // the knob nor the kept angle changes, so the two stay in step.
    const CPoint end = PointFromComponents(m_startKnob->GetPoint(), angle, GetExtent());
    if (!m_endRect.PtInRect(end))
        return false;
    m_endKnob->SetPoint(end);
    m_angle = angle;
    SendChangeNotify();
    return true;
}

bool CClearConstrainedPoints::SetAngleDegrees(int degrees)
{
    return SetAngleRadians(DegreesToRadians(degrees));
}

double CClearConstrainedPoints::GetExtent() const
{
    return PointDistance(m_startKnob->GetPoint(), m_endKnob->GetPoint());
}

bool CClearConstrainedPoints::SetExtent(int extent)
{
    // The direction is the kept angle when there is one, so it survives even an extent of 0, where
    // both knobs coincide. The light source's m_length is not touched.
    const CPoint end = PointFromComponents(m_startKnob->GetPoint(), GetAngleRadians(), extent);
    if (!m_endRect.PtInRect(end))
        return false;
    m_endKnob->SetPoint(end);
    SendChangeNotify();
    return true;
}

void CClearConstrainedPoints::SetLength(double length)
{
    m_length = ClampOverlayValue(length);
    if (m_startConstraint == kPointStartOnly && m_lightMode == kLightScaled)
    {
        // The other two values scale from the references, which stay as they are, so repeated
        // calls do not add up errors. With references 100, 200 and 50, a length of 150 gives 300
        // and 75. A value stopped at 1000 also returns to its proportion when the length shrinks
        // again.
        if (m_referenceLength > 0)
        {
            const double ratio = m_length / m_referenceLength;
            m_length2 = ClampOverlayValue(m_referenceLength2 * ratio);
            m_width = ClampOverlayValue(m_referenceWidth * ratio);
        }
        else
        {
            // Nothing to scale from yet: values that were set stay, those still unset follow the length.
            if (m_length2 == -1)
                m_length2 = m_length;
            if (m_width == -1)
                m_width = m_length;
        }
    }
    Update();
}

double CClearConstrainedPoints::GetLength()
{
    return m_length == -1 ? GetExtent() : m_length;
}

void CClearConstrainedPoints::SetLength2(double length)
{
    // A value set directly starts a new base for scaling, so all three references are taken
    // together. Updating just one would mix proportions from different moments.
    m_length2 = m_referenceLength2 = ClampOverlayValue(length);
    m_referenceLength = m_length;
    m_referenceWidth = m_width;
    Update();
}

double CClearConstrainedPoints::GetLength2()
{
    return m_length2;
}

void CClearConstrainedPoints::SetWidth(double width)
{
    m_width = m_referenceWidth = ClampOverlayValue(width);
    m_referenceLength = m_length;
    m_referenceLength2 = m_length2;
    Update();
}

double CClearConstrainedPoints::GetWidth()
{
    if (m_width != -1)
        return m_width;
    // Without a stored width the first extra knob's distance from the centre serves, and -1 is
    // left for a control without that knob.
    return m_end1Knob ? PointDistance(m_startKnob->GetPoint(), m_end1Knob->GetPoint()) : -1;
}

// ---- Hit testing and painting --------------------------------------------------------------------------------------

bool CClearConstrainedPoints::HitTest(CPoint point, HCURSOR*)
{
    // The order decides overlaps: the start knob wins over the end knob, and both over the line.
    // Only free knobs count here, so the other constraints and the extra knobs are never found by
    // this base version. The result is kept because PressStarts takes it as the drag target.
    if (m_startConstraint == kPointFree && m_startKnob->HitTest(point))
        m_lastHit = kHitStart;
    else if (m_endConstraint == kPointFree && m_endKnob->HitTest(point))
        m_lastHit = kHitEnd;
    else if ((m_connector == kConnectorTurns || m_connector == kConnectorHolds) &&
             DistanceToSegment(point, m_startKnob->GetPoint(), m_endKnob->GetPoint()) < kConnectorTolerance)
        m_lastHit = kHitConnector;
    else
        m_lastHit = kHitNothing;
    return m_lastHit != kHitNothing;
}

CRect CClearConstrainedPoints::GetBoundingRect()
{
    // With a hidden end knob and a plain connector, only the surroundings of the start knob count:
    // a radius of 10 at (50,50) gives 38 to 62 on both axes.
    if (m_endKnob->GetVisibility() == kKnobHidden && m_connector == kConnectorDrawn)
    {
        const CPoint start = m_startKnob->GetPoint();
        return Grown(CRect(start, start), m_startKnob->GetRadius() + kSingleKnobMargin);
    }
    // The larger radius is used around both ends, so neither knob sticks out. At zoom 2 a radius
    // of 10 adds 5 image pixels and the margin of 1.
    const int radius = std::max(m_startKnob->GetRadius(), m_endKnob->GetRadius());
    return Grown(SpannedRect(m_startKnob->GetPoint(), m_endKnob->GetPoint()), ToImageUnits(radius) + kSpannedMargin);
}

void CClearConstrainedPoints::DrawConnector(CDC& dc, const CClearKnob& from, const CClearKnob& to) const
{
    const CPen pen(PS_SOLID, 0, kOverlayInk);
    const auto pen_ = dc.SelectObject(pen);
    const int scale = std::max(m_drawScale, 1);
    // Each knob is asked with its own point first and the other end second, so a derived knob can
    // start the line somewhere other than its centre.
    const CPoint start = from.GetConnectorPoint(from.GetPoint(), to.GetPoint());
    const CPoint end = to.GetConnectorPoint(to.GetPoint(), from.GetPoint());
    dc.MoveTo(start.x / scale, start.y / scale);
    dc.LineTo(end.x / scale, end.y / scale);
}

void CClearConstrainedPoints::OnPaint(CPaintDC& dc)
{
    // The scale is handed on before each draw because the knobs keep their own copy. Extra knobs
    // are not drawn here; a kind that has them draws them in its override.
    m_startKnob->SetDrawScale(m_drawScale);
    m_startKnob->Draw(&dc);
    m_endKnob->SetDrawScale(m_drawScale);
    m_endKnob->Draw(&dc);
    if (m_connector != kConnectorNone)
        DrawConnector(dc, *m_startKnob, *m_endKnob);
}

// ---- Mouse ----------------------------------------------------------------------------------------------------------

namespace
{
/// The extent at the press, which the drags that keep the extent restore. One drag runs at a time.
double g_extentAtPress = 0;
} // namespace

// Reports sent while the message is handled carry the flag, and SendChangeNotify then leaves out
// its full repaint. ProcessMouseMessage clears the flag too, for callers that enter there.
void CClearConstrainedPoints::OnMouseMessage(UINT message, UINT flags, CPoint point)
{
    m_inMouse = true;
    ProcessMouseMessage(message, flags, point);
    m_inMouse = false;
}

void CClearConstrainedPoints::CaptureLost()
{
    m_dragging = false;
    m_dragTarget = kHitNothing;
    if (m_container)
        m_container->ForceUpdate(nullptr, true, false);
}

void CClearConstrainedPoints::ProcessMouseMessage(UINT message, UINT, CPoint point)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
        PressStarts();
        break;
    case WM_LBUTTONUP:
        if (m_dragging)
        {
            // The drag is ended before the capture is given up, so whatever the release calls back
            // finds no drag in progress.
            m_dragTarget = kHitNothing;
            m_dragging = false;
            if (m_container)
                m_container->EndCaptureControl();
        }
        break;
    case WM_MOUSEMOVE:
        if (m_dragging)
        {
            // The bounds move with the knobs, so one repaint covers the area being left and the
            // other the area newly taken.
            RepaintOwnArea();
            DragTo(point);
            RepaintOwnArea();
        }
        break;
    default:
        break;
    }
    m_inMouse = false;
}

void CClearConstrainedPoints::PressStarts()
{
    if (m_container)
    {
        m_container->SetCaptureControl(this);
        m_container->SetFocus();
    }
    // Relies on a hit test having run at the pressed point. A press does not test again.
    m_dragTarget = m_lastHit;
    // Taken once per drag, because every placement rounds the end knob to whole pixels and an
    // extent measured on each move would drift.
    if (m_dragTarget == kHitConnector || m_endConstraint == kPointEndOnly)
        g_extentAtPress = GetExtent();
    m_dragging = true;
    // Values still unset are replaced by measured ones where possible, and the current state
    // becomes the base from which this drag scales.
    if (m_startConstraint == kPointStartOnly)
    {
        m_length = m_referenceLength = GetLength();
        m_width = m_referenceWidth = GetWidth();
        if (m_lightMode == kLightScaled)
            m_length2 = m_referenceLength2 = GetLength2();
    }
    // This report comes before any movement, so the owner learns of a press even if no drag
    // follows.
    if (m_id != -1)
        SendChangeNotify();
}

void CClearConstrainedPoints::DragTo(CPoint point)
{
    switch (m_dragTarget)
    {
    case kHitStart:
        if (m_startConstraint != kPointFixed)
            DragStart(point);
        break;
    case kHitEnd:
        // A fixed end stays where it is, in the light source's group too.
        if (m_endConstraint == kPointFixed)
            break;
        if (m_startConstraint == kPointStartOnly)
            DragInGroup(kHitEnd, point);
        else
            SetEndPoint(PullOntoRect(point, m_endRect));
        // SetEndPoint refuses points outside the rectangle, so the pointer is first pulled onto
        // it.
        break;
    case kHitEnd1:
    case kHitEnd2:
    case kHitEnd3:
        if (m_startConstraint == kPointStartOnly)
            DragInGroup(m_dragTarget, point);
        break;
    case kHitConnector:
        if (m_connector == kConnectorTurns)
            DragConnector(point);
        break;
    default:
        break;
    }
}

void CClearConstrainedPoints::DragStart(CPoint point)
{
    const bool group = m_startConstraint == kPointStartOnly;
    const CPoint before = GetStartPoint();
    if (group)
        RepressNotification(true);
    SetStartPoint(PullOntoRect(point, m_startRect));
    if (group)
    {
        // The offset is what the start knob really moved, not what the pointer did. If the
        // rectangle held it back, the others move by that shorter way and the group keeps its
        // shape. They are placed directly, without a rectangle test.
        const CSize offset = m_startKnob->GetPoint() - before;
        m_endKnob->SetPoint(m_endKnob->GetPoint() + offset);
        if (m_end1Knob)
            m_end1Knob->SetPoint(m_end1Knob->GetPoint() + offset);
        if (m_end2Knob)
            m_end2Knob->SetPoint(m_end2Knob->GetPoint() + offset);
        RepressNotification(false);
        // Moved last, after the repression is lifted, so the change it reports already shows the
        // other knobs in place. A zero offset reports nothing.
        if (m_end3Knob)
            SetEnd3Point(m_end3Knob->GetPoint() + offset);
    }
    // Start (0,0), end (100,0): dragging the start to (20,0) leaves an extent of 80, and restoring
    // 100 puts the end at (120,0).
    if (m_endConstraint == kPointEndOnly)
        SetExtent(RoundHalfAwayFromZero(g_extentAtPress));
}

void CClearConstrainedPoints::DragConnector(CPoint point)
{
    // Turning first uses the present, rounded extent; the next call puts the end back at the
    // extent of the press, so a long turn does not shorten the control.
    SetAngleRadians(AngleOf(GetStartPoint(), point));
    SetExtent(RoundHalfAwayFromZero(g_extentAtPress));
}

// The drags of the light source's satellites. Each sends one change, from the Update at its end.

namespace
{
/// The first candidate that is a spread of 1 to 89 degrees, else the fallback limited to that.
int SpreadFrom(int first, int second, int fallback)
{
    // The candidates are the two ways round between the same directions, so normally at most one
    // is in range. The caller's order settles which is preferred, and the fallback handles a
    // pointer on the axis or too far from it.
    for (const int candidate : {first, second})
    {
        if (candidate >= kNarrowestSpread && candidate <= kWidestSpread)
            return candidate;
    }
    return LimitTo(fallback, kNarrowestSpread, kWidestSpread);
}
} // namespace

void CClearConstrainedPoints::DragInGroup(EHitType target, CPoint point)
{
    const CPoint centre = m_startKnob->GetPoint();
    // Whole degrees from -180 to 180, truncated, so the group turns in steps of one degree.
    const int direction = TruncateToInt(RadiansToDegrees(AngleOf(centre, point)));
    const double distance = PointDistance(centre, point);
    RepressNotification(true);
    switch (target)
    {
    case kHitEnd:
        DragLength(direction, distance);
        break;
    case kHitEnd1:
    case kHitEnd3:
        DragWidth(/*first=*/target == kHitEnd1, direction, distance);
        break;
    case kHitEnd2:
        DragSecondLength(direction, distance);
        break;
    default:
        break;
    }
    RepressNotification(false);
    Update();
}

void CClearConstrainedPoints::DragLength(int direction, double distance)
{
    m_length = ClampOverlayValue(distance);
    if (m_lightMode == kLightScaled)
    {
        // Measured against the length at the press, not the previous move, so a limited value
        // recovers its proportion when the pointer returns.
        const double ratio = m_referenceLength > 0 ? m_length / m_referenceLength : 1;
        m_length2 = ClampOverlayValue(m_referenceLength2 * ratio);
        m_width = ClampOverlayValue(m_referenceWidth * ratio);
    }
    else
    {
        m_width = m_referenceWidth;
    }
    // Must follow the new m_length, which TurnEndTo uses to place the end knob.
    TurnEndTo(Remainder(direction));
}

void CClearConstrainedPoints::DragWidth(bool first, int direction, double distance)
{
    if (m_lightMode == kLightCone)
    {
        // The spread is the angle between the light's direction and the pointer's, seen from behind the centre.
        const int pointer = Remainder(direction + kDegreesPerHalfTurn);
        const int stored = TruncateToInt(RadiansToDegrees(GetAngleRadians()));
        // With the light at 30 and the pointer at -130, the pointer's opposite is 50: c1 is 340,
        // c2 is 20, and the spread is 20. With the opposite at 10 the two swap and the result is
        // again 20. At 30 both are 0 and the fallback gives 1; at 130 the result is 89.
        const int c1 = Remainder(stored + kDegreesPerTurn - pointer);
        const int c2 = Remainder(pointer + kDegreesPerTurn - stored);
        m_width = first ? SpreadFrom(c1, c2, c1) : SpreadFrom(c2, c1, c2);
        return;
    }
    m_width = m_referenceWidth = ClampOverlayValue(distance);
    m_length = m_referenceLength;
    // The first knob lies a quarter turn ahead of the light's direction and the third a quarter
    // turn behind. The first at 120 or the third at -60 both mean a direction of 30.
    const int turn = first ? -kQuarterTurn : kQuarterTurn;
    SetAngleRadians(DegreesToRadians(Remainder(direction + turn)));
}

void CClearConstrainedPoints::DragSecondLength(int direction, double distance)
{
    if (m_lightMode == kLightScaled || m_lightMode == kLightNoEnd)
    {
        m_length2 = m_referenceLength2 = ClampOverlayValue(distance);
    }
    else if (m_lightMode == kLightCone)
    {
        long screen = TruncateToInt(distance);
        if (m_container)
            m_container->ApplyZoom(&screen, 0);
        // Maps 15 screen pixels to 1 and 165 to 1000. At 90 the sum is 999 * 75 / 150 + 1 = 500.5,
        // truncated to 500. Nearer or farther pointers are limited to the ends of the range.
        const int steps = TruncateToInt(kValueSteps * static_cast<double>(screen - kConeNearest) / kConeRange + 1);
        m_length2 = m_referenceLength2 = LimitTo(steps, 1, static_cast<int>(kLargestValue));
    }
    else
    {
        m_length = ClampOverlayValue(distance);
        m_width = m_referenceWidth;
    }
    // The second knob lies opposite the end knob, so half a turn is added: dragging it to -150
    // turns the light to 30.
    TurnEndTo(Remainder(direction + kDegreesPerHalfTurn));
}

void CClearConstrainedPoints::TurnEndTo(int degrees)
{
    const double angle = DegreesToRadians(degrees);
    // The length is applied first, since SetAngleRadians keeps whatever extent it finds. That
    // second call also stores the exact angle, which the rounded knob position could not give
    // back.
    SetEndPoint(PointFromComponents(m_startKnob->GetPoint(), angle, m_length));
    SetAngleRadians(angle);
}

void CClearConstrainedPoints::SendChangeNotify()
{
    // A control made before its container's window, or after it went, has nobody to tell.
    if (m_repressed > 0 || !m_container || !m_container->GetSafeHwnd())
        return;
    // The record lives on the stack and its address is sent with SendMessage, which returns only
    // after handling. A receiver that needs the values later must copy them.
    SClearControlChange change{
        m_container,   this,     GetStartPoint(), GetAngleRadians(), RoundHalfAwayFromZero(GetExtent()),
        GetEndPoint(), m_inMouse};
    // Outside mouse handling the whole overlay is refreshed before the owner hears of the change.
    // During a drag the repaints around DragTo do that work for the control's own area.
    if (!change.bDeferred)
        m_container->ForceUpdate(nullptr, true, false);
    if (CWnd* owner = m_container->GetOwner())
        owner->SendMessage(WM_CLEARCONTROL_CHANGED, reinterpret_cast<WPARAM>(&change));
}
