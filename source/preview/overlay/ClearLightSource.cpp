/*
 * Shows a light source as a centre with up to four satellite knobs, each joined to the centre by a
 * line. Update turns the angle, the two lengths and the width into knob positions, in a way that
 * depends on the mode, and then reports the change once. Mode and selection decide which
 * satellites are shown; hidden ones are left out of placing, bounds and painting. Geometry is in
 * image coordinates, so sizes meant for the screen are converted first.
 */
#include "preview/overlay/ClearLightSource.h"

#include "frame/helpers/Numbers.h"
#include "preview/overlay/ClearContainer.h"
#include "preview/overlay/OverlayGeometry.h"

#include <algorithm>

namespace
{
constexpr int kCentreRadius = 4;
constexpr int kStartExtent = 20;
/// In the cone mode the spread knobs lie this many screen pixels from the centre, and the second knob from
/// kConeNearest at the smallest second length to kConeNearest + kConeRange at the largest.
constexpr int kSpreadPixels = 60;
constexpr double kConeNearest = 15;
constexpr double kConeRange = 150;
constexpr double kValueSteps = 999;
constexpr int kQuarterTurn = 90;
constexpr int kBoundsMargin = 2;

/// Which of end, first, second and third extra knob each mode shows while selected.
struct SShown
{
    bool end, first, second;
};

// The third extra knob has no field: ApplyVisibility shows it together with the first. A mode not
// named here shows the end, first and third knobs.
SShown ShownIn(int mode)
{
    switch (mode)
    {
    case kLightScaled:
    case kLightFull:
        return {true, true, true};
    case kLightNoEnd:
    case kLightCone:
        return {false, true, true};
    case kLightEndOnly:
        return {true, false, false};
    default:
        return {true, true, false};
    }
}

ECCVisibility Visibility(bool shown)
{
    return shown ? kKnobVisible : kKnobHidden;
}

bool IsShown(const CClearKnob* knob)
{
    return knob && knob->GetVisibility() == kKnobVisible;
}
} // namespace

CClearLightSourceExtent::CClearLightSourceExtent(CClearContainer* container, ELightMode mode)
    : CClearConstrainedPoints(container)
{
    RepressNotification(true);
    SetLightMode(mode);
    StoreSelected(false);
    auto* end1 = new CClearKnob(this);
    auto* end2 = new CClearKnob(this);
    auto* end3 = new CClearKnob(this);
    // In these two modes ShownIn leaves out the end knob, and the second knob carries the circled
    // cross that the end knob is given below.
    end2->SetStyle(mode == kLightNoEnd || mode == kLightCone ? kKnobCircledCross : kKnobCross);
    for (CClearKnob* knob : {end1, end2, end3})
    {
        knob->SetVisibility(kKnobHidden);
        // The second knob's style was chosen above and must not be overwritten.
        if (knob != end2)
            knob->SetStyle(kKnobCross);
    }
    SetExtraKnobs(end1, end2, end3);
    GetStartKnob()->SetRadius(kCentreRadius);
    SetStartPtRect(kUnboundedRect);
    SetEndPtRect(kUnboundedRect);
    SetExtent(kStartExtent);
    SetAngleDegrees(0);
    ConstrainControl(kPointStartOnly, kPointFree, kKnobVisible, kConnectorDrawn, kKnobDisc, kKnobCircledCross);
    // Comes after the knobs, the extent and the angle are set, since it computes the positions
    // from them.
    Update();
    RepressNotification(false);
}

std::array<CClearKnob*, 4> CClearLightSourceExtent::Satellites() const
{
    return {GetEndKnob(), GetEnd1Knob(), GetEnd2Knob(), GetEnd3Knob()};
}

// Brings a negative angle into the range 0 to 359: -90 becomes 270. This holds for angles down to
// minus one full turn.
int CClearLightSourceExtent::GetAngle() const
{
    return (GetAngleDegrees() + kDegreesPerTurn) % kDegreesPerTurn;
}

// Moves the satellites by the same offset, so angle and distances stay as they are: a centre going
// from 100,100 to 110,95 takes a knob at 120,100 to 130,95. If the start point is refused, no
// satellite moves.
bool CClearLightSourceExtent::SetCenterPoint(const CPoint& point)
{
    const CPoint before = GetStartPoint();
    if (!SetStartPoint(point))
        return false;
    const CSize offset = point - before;
    RepressNotification(true);
    SetEndPoint(GetEndPoint() + offset);
    SetEnd1Point(GetEnd1Point() + offset);
    SetEnd2Point(GetEnd2Point() + offset);
    RepressNotification(false);
    // Moved with notifications on again, so that whatever it reports goes out after the other
    // knobs have arrived.
    SetEnd3Point(GetEnd3Point() + offset);
    return true;
}

void CClearLightSourceExtent::SetMode(ELightMode mode)
{
    if (mode == GetLightMode())
        return;
    // Invalidates the figure as the old mode shows it; the call after the change applies the new
    // mode's visibility and invalidates that figure.
    SetSelected(IsSelected());
    SetLightMode(mode);
    SetSelected(IsSelected());
}

void CClearLightSourceExtent::ApplyVisibility()
{
    // SShown{} is false throughout, so an unselected light hides all its satellites and keeps the
    // centre.
    const SShown shown = IsSelected() ? ShownIn(GetLightMode()) : SShown{};
    SetEndPointVisibility(Visibility(shown.end));
    SetEnd1PointVisibility(Visibility(shown.first));
    SetEnd2PointVisibility(Visibility(shown.second));
    SetEnd3PointVisibility(Visibility(shown.first));
}

void CClearLightSourceExtent::SetSelected(bool selected)
{
    StoreSelected(selected);
    // The bounds cover only the knobs shown at the moment. This call catches those about to
    // vanish, the one after ApplyVisibility those that appear; with only one, parts of the figure
    // would stay or be missing.
    InvalidateBounds();
    ApplyVisibility();
    InvalidateBounds();
}

void CClearLightSourceExtent::ConstrainControl(EPointConstraint start, EPointConstraint end,
                                               ECCVisibility endVisibility, EConnectorStyle connector,
                                               EPointStyle startStyle, EPointStyle endStyle)
{
    RepressNotification(true);
    CClearConstrainedPoints::ConstrainControl(start, end, endVisibility, connector, startStyle, endStyle);
    RepressNotification(false);
}

// Puts a shown knob at an angle and distance from the centre; a null or hidden one is left where
// it is. The end knob goes through SetEndPoint instead of being moved directly.
void CClearLightSourceExtent::Place(CClearKnob* knob, int degrees, double distance)
{
    if (!IsShown(knob))
        return;
    const CPoint point = PointFromComponents(GetStartPoint(), DegreesToRadians(degrees), distance);
    if (knob == GetEndKnob())
        SetEndPoint(point);
    else
        knob->SetPoint(point);
}

void CClearLightSourceExtent::Update()
{
    RepressNotification(true);
    CClearConstrainedPoints::Update();
    const int d = GetAngleDegrees();
    const int mode = GetLightMode();
    // In the cone mode the width is an angle in degrees; in the others it is a distance in image
    // units.
    const int spread = TruncateToInt(m_width);
    double spreadDistance = 0;
    double coneDistance = 0;
    if (mode == kLightCone)
    {
        spreadDistance = ToImageUnits(kSpreadPixels);
        // A second length of 1 gives 15 screen pixels, 334 gives 150 * 333 / 999 + 15 = 65, and
        // 1000 gives 165. The conversion to image units keeps the distance on the screen
        // independent of the zoom.
        coneDistance = ToImageUnits(TruncateToInt(kConeRange * (m_length2 - 1) / kValueSteps + kConeNearest));
    }
    Place(GetEndKnob(), d, m_length);
    if (mode == kLightCone)
    {
        // The spread knobs lie evenly on both sides of the direction opposite the angle. With
        // angle 0 and spread 30 they are at 150 and -150 degrees, the second knob at 180. The
        // remainder may be negative, which names the same direction.
        Place(GetEnd1Knob(), (d + kDegreesPerHalfTurn - spread) % kDegreesPerTurn, spreadDistance);
        Place(GetEnd2Knob(), (d + kDegreesPerHalfTurn) % kDegreesPerTurn, coneDistance);
        Place(GetEnd3Knob(), (d - kDegreesPerHalfTurn + spread) % kDegreesPerTurn, spreadDistance);
    }
    else
    {
        // Modes without a second length of their own use the first, so the second knob mirrors the
        // end knob across the centre.
        const double second = mode == kLightScaled || mode == kLightNoEnd ? m_length2 : m_length;
        Place(GetEnd1Knob(), (d + kQuarterTurn) % kDegreesPerTurn, m_width);
        Place(GetEnd2Knob(), (d + kDegreesPerHalfTurn) % kDegreesPerTurn, second);
        Place(GetEnd3Knob(), (d - kQuarterTurn) % kDegreesPerTurn, m_width);
    }
    RepressNotification(false);
    // One notification for the whole update, after all knobs have been placed.
    SendChangeNotify();
}

// The centre is tried first and wins where knobs coincide. The result is recorded, a miss
// included, to tell which knob was meant. No cursor is supplied, so the container shows its
// size-all cursor.
bool CClearLightSourceExtent::HitTest(CPoint point, HCURSOR*)
{
    const std::pair<CClearKnob*, EHitType> knobs[] = {{GetStartKnob(), kHitStart},
                                                      {GetEndKnob(), kHitEnd},
                                                      {GetEnd1Knob(), kHitEnd1},
                                                      {GetEnd2Knob(), kHitEnd2},
                                                      {GetEnd3Knob(), kHitEnd3}};
    for (const auto& [knob, hit] : knobs)
    {
        if (knob && knob->HitTest(point))
        {
            SetLastHitEntity(hit);
            return true;
        }
    }
    SetLastHitEntity(kHitNothing);
    return false;
}

// Covers the centre, the shown knobs and their connectors, then grows by the largest radius and a
// margin. A centre at 100,100 and a knob at 120,100 span 100,100,121,101; with a largest radius of
// 4 that becomes 94,94,127,107.
CRect CClearLightSourceExtent::GetBoundingRect()
{
    const CPoint centre = GetStartPoint();
    CRect bounds(centre, centre);
    int radius = ToImageUnits(GetStartKnob()->GetRadius());
    for (const CClearKnob* knob : Satellites())
    {
        if (!IsShown(knob))
            continue;
        CRect spanned = SpannedRect(centre, knob->GetPoint());
        // Right and bottom are exclusive, so without the extra unit a level or upright connector
        // would have no area.
        ++spanned.right;
        ++spanned.bottom;
        bounds = CRect(std::min(bounds.left, spanned.left), std::min(bounds.top, spanned.top),
                       std::max(bounds.right, spanned.right), std::max(bounds.bottom, spanned.bottom));
        radius = std::max(radius, ToImageUnits(knob->GetRadius()));
    }
    bounds.InflateRect(radius + kBoundsMargin, radius + kBoundsMargin);
    return bounds;
}

// The centre is drawn whether selected or not. Each part must be drawn just once, as a second pass
// in XOR would erase it.
void CClearLightSourceExtent::OnPaint(CPaintDC& dc)
{
    CClearKnob& centre = *GetStartKnob();
    centre.SetDrawScale(GetDrawScale());
    centre.Draw(&dc);
    for (CClearKnob* knob : Satellites())
    {
        if (!IsShown(knob))
            continue;
        knob->SetDrawScale(GetDrawScale());
        knob->Draw(&dc);
        DrawConnector(dc, centre, *knob);
    }
}
