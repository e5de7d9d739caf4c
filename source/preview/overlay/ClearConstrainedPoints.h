#pragma once

#include "frame/Api.h"
#include "framework/DeviceContext.h"
#include "framework/Gdi.h"
#include "framework/Geometry.h"

class CClearContainer;
class CClearConstrainedPoints;

/// The pen and fill of every figure of the overlay. Figures are drawn inverting the picture, and inverting the upper
/// bit of each channel shows on light and dark alike.
constexpr COLORREF kOverlayInk = RGB(0x80, 0x80, 0x80);

/// How a knob of a control may move.
enum EPointConstraint
{
    kPointFree = 0,
    kPointFixed = 1,
    /// The end is not a handle; when the start is dragged, the end follows at the extent of the press.
    kPointEndOnly = 2,
    /// The light source's knob group: dragging the start moves every knob.
    kPointStartOnly = 4,
};

enum ECCVisibility
{
    kKnobHidden = 0,
    kKnobVisible = 1,
};

/// The line from the start knob to the end knob.
enum EConnectorStyle
{
    kConnectorNone = 0,
    kConnectorDrawn = 1,
    /// Drawn, and dragging it turns the control about its start, keeping the extent.
    kConnectorTurns = 2,
    /// Drawn, and it takes a drag that changes nothing.
    kConnectorHolds = 3,
};

enum EPointStyle
{
    kKnobCross = 1,
    kKnobCircledCross = 2,
    kKnobDisc = 3,
    kKnobCircle = 4,
    kKnobDiagonalCross = 5,
    kKnobBitmap = 6,
};

/// What the last hit test found.
enum EHitType
{
    kHitNothing = 0,
    kHitStart = 1,
    kHitEnd = 3,
    kHitEnd1 = 4,
    kHitEnd2 = 5,
    kHitEnd3 = 6,
    kHitConnector = 8,
};

/// Which satellites a light source shows and how it places them.
enum ELightMode
{
    kLightScaled = 0,   ///< length, second length and width; the last two scale with the length
    kLightNoEnd = 1,    ///< no end knob
    kLightCone = 2,     ///< a cone: the second length and an angular spread
    kLightFull = 3,     ///< length and width; the second extra knob at the length
    kLightNoSecond = 4, ///< as kLightFull without the second extra knob
    kLightEndOnly = 5,  ///< only the end knob
};

/// One knob of an on-canvas control: a point in image coordinates with a radius in client pixels, so that it keeps
/// its size on the screen at every zoom. Setters only store. Owned by its control.
class VELA_CONTROLS_API CClearKnob
{
public:
    explicit CClearKnob(CClearConstrainedPoints* owner);
    CClearKnob(const CClearKnob&) = delete;
    CClearKnob& operator=(const CClearKnob&) = delete;
    virtual ~CClearKnob() = default;

    /// A visible knob is hit within its radius or 4 client pixels, whichever is larger.
    virtual bool HitTest(CPoint point);
    /// In the container's XOR mode and zoomed mapping, so drawing twice removes the knob.
    virtual void Draw(CDC* dc);
    // For knobs that a host derives; nothing in the library calls them.
    virtual void OnLButtonDown(UINT, CPoint) {}
    virtual void OnLButtonUp(UINT, CPoint) {}
    virtual void OnMouseMove(UINT, CPoint) {}
    virtual void OnRButtonDown(UINT, CPoint) {}
    virtual void OnRButtonUp(UINT, CPoint) {}
    /// Where a connector line to the other end starts.
    virtual CPoint GetConnectorPoint(CPoint, CPoint) const { return m_point; }

    CPoint GetPoint() const { return m_point; }
    void SetPoint(CPoint point) { m_point = point; }
    int GetRadius() const { return m_radius; }
    void SetRadius(int radius) { m_radius = radius; }
    EPointStyle GetStyle() const { return m_style; }
    void SetStyle(EPointStyle style) { m_style = style; }
    ECCVisibility GetVisibility() const { return m_visibility; }
    void SetVisibility(ECCVisibility visibility) { m_visibility = visibility; }
    void SetDrawScale(int scale) { m_drawScale = scale; }
    CClearConstrainedPoints* GetOwner() const { return m_owner; }

private:
    double Zoom() const;
    void DrawBitmap(CDC& dc, CPoint centre, int radius) const;

    CClearConstrainedPoints* m_owner;
    CPoint m_point;
    int m_radius = 10;
    EPointStyle m_style = kKnobDisc;
    ECCVisibility m_visibility = kKnobVisible;
    CBitmap m_picture;
    CBitmap m_sparePicture;
    int m_drawScale = 1;
};

/// The base of every on-canvas control in a CClearContainer: a start knob, an end knob, up to three extra knobs and
/// a connector line. Points are in image coordinates, each limited to a rectangle (an empty one accepts none). The
/// control turns drags into changes of its points under per-knob constraints and reports each change to the
/// container's owner with WM_CLEARCONTROL_CHANGED. The kinds differ in their constructors and a few overrides.
///
/// A control is made with its container, whose window must exist, and is then given to the container's Add.
class VELA_CONTROLS_API CClearConstrainedPoints
{
public:
    explicit CClearConstrainedPoints(CClearContainer* container);
    CClearConstrainedPoints(const CClearConstrainedPoints&) = delete;
    CClearConstrainedPoints& operator=(const CClearConstrainedPoints&) = delete;
    virtual ~CClearConstrainedPoints();

    virtual void SetSelected(bool selected);
    virtual void OnPaint(CPaintDC& dc);
    virtual CPoint GetStartPoint();
    virtual CPoint GetEndPoint();
    /// Places dependent knobs again; the container calls it on every zoom change.
    virtual void Update() {}
    virtual void ConstrainControl(EPointConstraint start, EPointConstraint end, ECCVisibility endVisibility,
                                  EConnectorStyle connector, EPointStyle startStyle, EPointStyle endStyle);
    virtual void ProcessMouseMessage(UINT message, UINT flags, CPoint point);
    /// Writes the last hit. The base wants no cursor of its own, so the container shows the move cursor.
    virtual bool HitTest(CPoint point, HCURSOR* cursor);
    /// Image coordinates.
    virtual CRect GetBoundingRect();
    virtual void SetLength(double length);
    virtual double GetLength();
    virtual void SetLength2(double length);
    virtual double GetLength2();
    virtual void SetWidth(double width);
    virtual double GetWidth();

    int GetID() const { return m_id; }
    /// A control with an id other than -1 reports every left-button press.
    void SetID(int id) { m_id = id; }
    CClearContainer* GetParent() const { return m_container; }
    void SetParent(CClearContainer* container) { m_container = container; }
    /// Nests: while any repression holds, no change is reported.
    void RepressNotification(bool repress);
    void SetDrawScale(int scale) { m_drawScale = scale; }
    bool IsPointHit(CPoint point) { return HitTest(point, nullptr); }
    EHitType GetLastHitEntity() const { return m_lastHit; }
    void SetLastHitEntity(EHitType hit) { m_lastHit = hit; }
    bool IsSelected() const { return m_selected; }

    /// The entry that the container calls, with a point in image coordinates.
    void OnMouseMessage(UINT message, UINT flags, CPoint point);
    /// The container lost the capture: the drag ends and the whole overlay is repainted.
    void CaptureLost();

protected:
    CClearKnob* GetStartKnob() const { return m_startKnob; }
    CClearKnob* GetEndKnob() const { return m_endKnob; }
    CClearKnob* GetEnd1Knob() const { return m_end1Knob; }
    CClearKnob* GetEnd2Knob() const { return m_end2Knob; }
    CClearKnob* GetEnd3Knob() const { return m_end3Knob; }
    /// The extra knobs' points; (0,0) for a knob that the kind does not have.
    CPoint GetEnd1Point() const;
    CPoint GetEnd2Point() const;
    CPoint GetEnd3Point() const;
    /// Takes the extra knobs over, to own them.
    void SetExtraKnobs(CClearKnob* end1, CClearKnob* end2, CClearKnob* end3);

    /// False, changing nothing, for a point outside the knob's rectangle.
    bool SetStartPoint(const CPoint& point);
    bool SetEndPoint(const CPoint& point);
    /// No rectangle test; a missing knob is skipped.
    bool SetEnd1Point(const CPoint& point);
    bool SetEnd2Point(const CPoint& point);
    bool SetEnd3Point(const CPoint& point);
    CRect GetStartPtRect() const { return m_startRect; }
    CRect GetEndPtRect() const { return m_endRect; }
    void SetStartPtRect(const CRect& rect) { m_startRect = rect; }
    void SetEndPtRect(const CRect& rect) { m_endRect = rect; }

    void SetStartPointStyle(EPointStyle style);
    void SetEndPointStyle(EPointStyle style);
    void SetEnd1PointStyle(EPointStyle style);
    void SetEnd2PointStyle(EPointStyle style);
    void SetEnd3PointStyle(EPointStyle style);
    void SetEndPointVisibility(ECCVisibility visibility);
    void SetEnd1PointVisibility(ECCVisibility visibility);
    void SetEnd2PointVisibility(ECCVisibility visibility);
    void SetEnd3PointVisibility(ECCVisibility visibility);
    void SetStartPointConstraint(EPointConstraint constraint) { m_startConstraint = constraint; }
    void SetEndPointConstraint(EPointConstraint constraint) { m_endConstraint = constraint; }
    EPointConstraint GetStartPointConstraint() const { return m_startConstraint; }
    EPointConstraint GetEndPointConstraint() const { return m_endConstraint; }
    void SetConnectorStyle(EConnectorStyle style) { m_connector = style; }
    EConnectorStyle GetConnectorStyle() const { return m_connector; }
    /// The control owns the new knob, which takes the old one's style and visibility.
    void CustomizeStartKnob(CClearKnob* knob);
    void CustomizeEndKnob(CClearKnob* knob);

    /// Radians counter-clockwise from the x axis, with y down: in (-pi, pi].
    double AngleOf(CPoint from, CPoint to) const;
    CPoint PointFromComponents(CPoint origin, double angle, double length) const;
    /// The angle set last, or without one the angle from the start to the end knob.
    double GetAngleRadians() const;
    /// Whole degrees, toward zero after a thousandth is added away from zero.
    int GetAngleDegrees() const;
    bool SetAngleRadians(double angle);
    bool SetAngleDegrees(int degrees);
    double GetExtent() const;
    /// Sends the change even when the end stays where it is.
    bool SetExtent(int extent);

    /// Reports the change to the container's owner, unless repressed.
    void SendChangeNotify();
    /// Whether the control is handling a routed mouse message; reported as the change's bDeferred.
    bool IsInMouse() const { return m_inMouse; }
    void SetInMouse(bool inMouse) { m_inMouse = inMouse; }
    bool IsDragging() const { return m_dragging; }
    EHitType GetDragTarget() const { return m_dragTarget; }
    int GetDrawScale() const { return m_drawScale; }
    int GetLightMode() const { return m_lightMode; }
    void SetLightMode(int mode) { m_lightMode = mode; }
    void StoreSelected(bool selected) { m_selected = selected; }
    /// The container's zoom, 1 without a container.
    double Zoom() const;
    /// Divides by the zoom and rounds as the container does.
    int ToImageUnits(int clientPixels) const;
    /// Invalidates, with erasing, the overlay's area of the bounding rectangle.
    void InvalidateBounds();
    /// The control's own area is repainted in the container and the parent.
    void RepaintOwnArea();
    void DrawConnector(CDC& dc, const CClearKnob& from, const CClearKnob& to) const;

    // Values kept by the light source; -1 means none.
    double m_length = -1;
    double m_length2 = -1;
    double m_width = -1;
    double m_referenceLength = -1;
    double m_referenceLength2 = -1;
    double m_referenceWidth = -1;
    /// Radians; -1 means none, and the angle is then measured from the knobs.
    double m_angle = -1;

private:
    void PressStarts();
    void DragTo(CPoint point);
    void DragStart(CPoint point);
    void DragConnector(CPoint point);
    /// Dragging a knob of the light source's group other than the centre.
    void DragInGroup(EHitType target, CPoint point);
    // The group's knobs, each at the direction in whole degrees and the distance from the centre to the pointer: the
    // end knob sets the length, the first and third extra knobs the width (the spread of a cone), the second extra
    // knob the second length.
    void DragLength(int direction, double distance);
    void DragWidth(bool first, int direction, double distance);
    void DragSecondLength(int direction, double distance);
    /// Moves the end knob to the length at the direction, and keeps the direction.
    void TurnEndTo(int degrees);
    bool MoveKnob(CClearKnob* knob, const CPoint& point);

    int m_id = -1;
    CClearKnob* m_startKnob = nullptr;
    CClearKnob* m_endKnob = nullptr;
    CClearKnob* m_end1Knob = nullptr;
    CClearKnob* m_end2Knob = nullptr;
    CClearKnob* m_end3Knob = nullptr;
    int m_lightMode = kLightScaled;
    CClearContainer* m_container;
    CRect m_startRect;
    CRect m_endRect;
    bool m_selected = true;
    EConnectorStyle m_connector = kConnectorDrawn;
    EPointConstraint m_startConstraint = kPointFree;
    EPointConstraint m_endConstraint = kPointFree;
    EHitType m_lastHit = kHitNothing;
    EHitType m_dragTarget = kHitNothing;
    bool m_dragging = false;
    int m_repressed = 0;
    int m_drawScale = 1;
    bool m_inMouse = false;
};
