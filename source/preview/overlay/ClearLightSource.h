#pragma once

#include "preview/overlay/ClearConstrainedPoints.h"

#include <array>

/// The on-canvas control of a lighting effect: a centre knob, the light's position, with up to four satellites that
/// set a direction, a length, a second length and a width, or in the cone mode an angular spread. The mode decides
/// which satellites show while the control is selected; unselected, only the centre and the end knob show.
/// Dragging the centre moves every knob. Each drag step and each value set sends one change.
class VELA_CONTROLS_API CClearLightSourceExtent : public CClearConstrainedPoints
{
public:
    CClearLightSourceExtent(CClearContainer* container, ELightMode mode);

    CPoint GetCenterPoint() const { return GetStartKnob()->GetPoint(); }
    /// Every knob moves with the centre; false, moving nothing, outside the centre's rectangle.
    bool SetCenterPoint(const CPoint& point);
    CPoint GetEndPoint() override { return CClearConstrainedPoints::GetEndPoint(); }
    CPoint GetEnd1Point() const { return CClearConstrainedPoints::GetEnd1Point(); }
    CPoint GetEnd2Point() const { return CClearConstrainedPoints::GetEnd2Point(); }
    CPoint GetEnd3Point() const { return CClearConstrainedPoints::GetEnd3Point(); }
    /// The direction in whole degrees, 0 to 359.
    int GetAngle() const;
    /// Moves the end knob only; the other satellites follow at the next Update.
    bool SetAngle(int degrees) { return SetAngleDegrees(degrees); }
    /// The satellites take their places for the new mode at the next Update.
    void SetMode(ELightMode mode);
    ELightMode GetMode() const { return static_cast<ELightMode>(GetLightMode()); }
    using CClearConstrainedPoints::SetConnectorStyle;
    using CClearConstrainedPoints::SetStartPtRect;

    void SetSelected(bool selected) override;
    void OnPaint(CPaintDC& dc) override;
    void Update() override;
    void ConstrainControl(EPointConstraint start, EPointConstraint end, ECCVisibility endVisibility,
                          EConnectorStyle connector, EPointStyle startStyle, EPointStyle endStyle) override;
    bool HitTest(CPoint point, HCURSOR* cursor) override;
    CRect GetBoundingRect() override;

private:
    /// The satellites in the order in which they are drawn and hit: end, first, second and third extra knob.
    std::array<CClearKnob*, 4> Satellites() const;
    void ApplyVisibility();
    void Place(CClearKnob* knob, int degrees, double distance);
};
