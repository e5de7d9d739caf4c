#pragma once

#include "preview/overlay/ClearConstrainedPoints.h"

// The point, line and angle controls of an overlay. Each is made on its container, configured, and given to the
// container's Add; angles here are whole degrees, counter-clockwise from the x axis with y down the image.

/// A single point, dragged inside its rectangle and drawn as a cross. The rectangle starts empty, so the host must
/// set one before the point takes any value.
class VELA_CONTROLS_API CClearPoint : public CClearConstrainedPoints
{
public:
    explicit CClearPoint(CClearContainer* container);

    bool SetPoint(CPoint point) { return SetStartPoint(point); }
    CPoint GetPoint() const { return GetStartKnob()->GetPoint(); }
    void SetPtRect(const CRect& rect) { SetStartPtRect(rect); }
    void SetConstraintRect(const CRect& rect) { SetStartPtRect(rect); }
    CRect GetPtRect() const { return GetStartPtRect(); }
    /// The style of both knobs.
    void SetStyle(EPointStyle style);
};

/// A point with a crosshair over the whole area it lives in, which can be locked to move along one axis only.
class VELA_CONTROLS_API CClearPointEx : public CClearPoint
{
public:
    explicit CClearPointEx(CClearContainer* container);

    /// The area in which the point lives, normally the image's size: the crosshair spans it.
    void SetMaxSize(long cx, long cy) { m_maxSize = CSize(cx, cy); }
    /// The point then moves only up and down, on a strip in the middle of the area. SetPtRect unlocks.
    void LockHorizontal();
    /// The point then moves only left and right.
    void LockVertical();
    void SetPtRect(const CRect& rect);
    /// A point outside the rectangle is pulled in, and that change is reported as one that the mouse made.
    bool SetPoint(CPoint point);

    void OnPaint(CPaintDC& dc) override;
    CRect GetBoundingRect() override;

protected:
    void DrawPoint(CPaintDC& dc, const CPoint& point);

private:
    /// The mark size in image pixels: about 5 screen pixels, 4 image pixels at the least.
    int MarkUnit() const;

    CSize m_maxSize;
    bool m_horizontalAllowed = true;
    bool m_verticalAllowed = true;
};

/// A free line between two points, each dragged inside its own rectangle.
class VELA_CONTROLS_API CClear2Points : public CClearConstrainedPoints
{
public:
    explicit CClear2Points(CClearContainer* container);

    using CClearConstrainedPoints::SetEndPoint;
    using CClearConstrainedPoints::SetStartPoint;
    CPoint GetStartPoint() override { return CClearConstrainedPoints::GetStartPoint(); }
    CPoint GetEndPoint() override { return CClearConstrainedPoints::GetEndPoint(); }
    void SetStartPointRect(const CRect& rect) { SetStartPtRect(rect); }
    void SetEndPointRect(const CRect& rect) { SetEndPtRect(rect); }
    using CClearConstrainedPoints::GetEndPtRect;
    using CClearConstrainedPoints::GetStartPtRect;
    using CClearConstrainedPoints::SetConnectorStyle;
    using CClearConstrainedPoints::SetEndPointStyle;
    using CClearConstrainedPoints::SetStartPointStyle;
    void SetStartPointConstraint(EPointConstraint constraint);
    int GetAngle() const { return GetAngleDegrees(); }
    bool SetAngle(int degrees) { return SetAngleDegrees(degrees); }
    double GetExtent() const { return CClearConstrainedPoints::GetExtent(); }
    bool SetExtent(int extent) { return CClearConstrainedPoints::SetExtent(extent); }
};

/// An arm that turns about a fixed centre and keeps its length; the line is the handle.
class VELA_CONTROLS_API CClearAngle : public CClearConstrainedPoints
{
public:
    explicit CClearAngle(CClearContainer* container);

    CPoint GetCenterPoint() const { return GetStartKnob()->GetPoint(); }
    /// Only the centre moves; the arm's end stays.
    bool SetCenterPoint(CPoint point) { return SetStartPoint(point); }
    int GetAngle() const { return GetAngleDegrees(); }
    bool SetAngle(int degrees) { return SetAngleDegrees(degrees); }
    int GetArmLength() const;
    void SetArmLength(int length) { SetExtent(length); }
};

/// An arm from a fixed point whose end is dragged freely, setting angle and extent.
class VELA_CONTROLS_API CClearAngleExtent : public CClearConstrainedPoints
{
public:
    explicit CClearAngleExtent(CClearContainer* container);

    CPoint GetFixedPoint() const { return GetStartKnob()->GetPoint(); }
    bool SetFixedPoint(CPoint point) { return SetStartPoint(point); }
    /// Limits the dragged end.
    void SetConstraintRect(const CRect& rect) { SetEndPtRect(rect); }
    /// The angle set last: a drag of the end leaves it, and the change records carry the dragged end.
    int GetAngle() const { return GetAngleDegrees(); }
    bool SetAngle(int degrees) { return SetAngleDegrees(degrees); }
    int GetExtent() const;
    bool SetExtent(int extent) { return CClearConstrainedPoints::SetExtent(extent); }
};

/// A movable point with an arm of constant length: dragging the point carries the arm along, dragging the line
/// turns it.
class VELA_CONTROLS_API CClearPointAngle : public CClearConstrainedPoints
{
public:
    explicit CClearPointAngle(CClearContainer* container);

    CPoint GetPoint() const { return GetStartKnob()->GetPoint(); }
    /// The arm's end follows at the same angle and length: two changes.
    bool SetPoint(CPoint point);
    void SetPtRect(const CRect& rect) { SetStartPtRect(rect); }
    CRect GetPtRect() const { return GetStartPtRect(); }
    int GetAngle() const { return GetAngleDegrees(); }
    bool SetAngle(int degrees) { return SetAngleDegrees(degrees); }
    int GetArmLength() const;
    void SetArmLength(int length) { SetExtent(length); }
};
