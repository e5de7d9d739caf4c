#pragma once

#include "colour/angles/ArcAngles.h"
#include "colour/angles/HueRing.h"

/// Sent to the notify window after each step of a drag that moved something. wParam: the CArcCtrl::EControlKind
/// dragged. lParam: five ints, start in-ramp, start out-ramp, centre, end out-ramp and end in-ramp, which live only
/// for the call.
constexpr UINT WM_ARCCTRL_CHANGING = WM_APP + 0x190;
/// Sent to the notify window when a drag ends. No arguments.
constexpr UINT WM_ARCCTRL_CHANGED = WM_APP + 0x191;

/// A hue ring on which the user picks a range of hues with five handles: from the start in-ramp through the start
/// out-ramp, the centre and the end out-ramp to the end in-ramp, counter-clockwise. Only the part between the
/// in-ramps is coloured. A dragged handle pushes those that it runs into, and the centre stays midway between the
/// out-ramps; dragging the centre turns the whole range.
///
/// Until an angle is set there are no handles and nothing can be grabbed. The grips are measured by the setters,
/// so a setter must run once after Create.
class VELA_CONTROLS_API CArcCtrl : public CHueRing
{
    DECLARE_DYNAMIC(CArcCtrl)

public:
    using EControlKind = EArcEntity;
    using EDirection = EArcDirection;

    CArcCtrl();

    int GetArcCenter() const { return m_centre; }
    int GetStartRampInAngle() const { return Wedge().start; }
    int GetStartRampOutAngle() const { return m_startOut; }
    int GetEndRampOutAngle() const { return m_endOut; }
    int GetEndRampInAngle() const { return Wedge().end; }

    /// Takes the angles as they are, without pushing; four zeros take the handles away again.
    void SetRamps(int startIn, int startOut, int endIn, int endOut);
    /// Turns the whole range.
    void SetArcCenter(int angle);
    // Move one handle the shorter way, as a drag would.
    void SetStartRampInAngle(int angle);
    void SetStartRampOutAngle(int angle);
    void SetEndRampOutAngle(int angle);
    void SetEndRampInAngle(int angle);
    /// While hidden, the in-ramps cannot be grabbed, follow their out-ramps, and are reported as them.
    void ShowInRamps(bool show) { m_inRampsShown = show; }

    void Draw(CDC* dc, CRect* clip) override;
    void ProcessMouseMove(UINT flags, CPoint point) override;
    void ProcessLButtonDown(UINT flags, CPoint point) override;
    void ProcessLButtonUp(UINT flags, CPoint point) override;

private:
    /// The in-ramps are the ring's wedge.
    SArcAngles Angles() const;
    void Store(const SArcAngles& angles);
    int GetEntityAngle(EArcEntity entity) const;
    void Move(EArcEntity entity, int angle, EArcDirection direction);
    /// Puts the in-ramps into the wedge, measures the grips again and repaints.
    void UpdateAllControlHits();
    /// A handle: a disc for the centre, a bar across the ring for an out-ramp.
    struct SHandleShape
    {
        bool isDisc = false;
        CRect disc;
        std::array<CPoint, 4> bar{};

        CRect Bounds() const;
    };

    /// The one geometry of a handle, for drawing it and for repainting where it was.
    SHandleShape HandleShape(int angle, EArcEntity entity) const;
    void DrawIndicator(CDC& dc, int angle, EArcEntity entity) const;
    /// Repaints where the handles were and where they are.
    void InvalidateHandles();
    void EndDrag();
    /// The last thing a handler does: the notify window may destroy this one.
    void SendChanging() const;

    bool m_inRampsShown = true;
    bool m_rampsUnset = true;
    int m_centre;
    int m_startOut;
    int m_endOut;
    EArcDirection m_direction = EArcDirection::None;
    EArcEntity m_active = EArcEntity::None;
    std::array<SEntityHit, kArcEntityCount> m_hits{};
    bool m_dragging = false;
    std::array<CRect, 3> m_shownHandles{};
};
