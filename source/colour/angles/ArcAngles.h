// The five angles of an arc on a hue ring, and the rules by which dragging one of them moves the others.
#pragma once

#include "framework/Geometry.h"

#include <array>

/// The entities of an arc. Around the ring, in the order of increasing (counter-clockwise) angles, they lie start
/// in-ramp, start out-ramp, centre, end out-ramp, end in-ramp; the drag rules keep that order by pushing.
enum class EArcEntity
{
    None = -1,
    Centre = 0,
    StartIn = 1,
    StartOut = 2,
    EndOut = 3,
    EndIn = 4,
};
constexpr int kArcEntityCount = 5;

/// Which way an angle travels.
enum class EArcDirection
{
    None = 0,
    Down = 1, ///< towards smaller angles: clockwise on the screen
    Up = 2,   ///< towards larger angles: counter-clockwise
};

/// The whole degrees of the five entities, indexed by EArcEntity. Angles that a host sets are kept as they come;
/// the drag rules reduce what they compute to 0 to 359.
struct SArcAngles
{
    int& operator[](EArcEntity entity) { return of[static_cast<int>(entity)]; }
    int operator[](EArcEntity entity) const { return of[static_cast<int>(entity)]; }
    bool operator==(const SArcAngles&) const = default;

    std::array<int, kArcEntityCount> of{};
};

/// Whether x lies on the arc travelled from one angle to another in that direction, both ends included. Equal ends
/// span the whole circle.
bool AngularRangeSpans(int from, int to, EArcDirection direction, int x);
/// An angle moved by a step in that direction, in 0 to 359.
int AngularIncrement(int angle, int step, EArcDirection direction);
/// The shorter way from one angle to another; half a turn, or none, counts as Down.
EArcDirection ShorterWay(int from, int to);
/// The way from an entity's angle to the mouse's; None when the two are equal or opposite.
EArcDirection DragDirection(int entityAngle, int mouseAngle);

/// Midway between the out-ramps, through 0 when the end lies below the start, or on it.
int CentreBetweenOutRamps(const SArcAngles& angles);
/// Midway between the out-ramps as a host gives them: through 0 only when the end lies below the start.
int CentreOfSetRamps(int startOut, int endOut);

/// Moves an entity to an angle and pushes the entities that it runs into, in the direction of the move. The centre
/// turns the whole arc. While the in-ramps are hidden, an out-ramp that runs into nothing takes its in-ramp along.
void DragAngleUpdate(SArcAngles& angles, int angle, EArcDirection direction, EArcEntity entity, bool inRampsShown);

/// What a host is told: while the in-ramps are hidden, the out-ramps stand in for them.
SArcAngles ReportedAngles(const SArcAngles& angles, bool inRampsShown);

/// Where an entity can be grabbed: an angle range, which wraps through 0 when the first is greater than the last,
/// and a band of distances from the centre, ends included.
struct SEntityHit
{
    int firstAngle = 0;
    int lastAngle = 0;
    int nearest = 0;
    int farthest = 0;

    bool operator==(const SEntityHit&) const = default;
};

/// The grip of an entity at an angle on a ring of those radii.
SEntityHit HitFromAngle(int angle, EArcEntity entity, bool inRampsShown, int outerRadius, int innerRadius);
/// Whether a point at that offset from the ring's centre lies in the grip.
bool AngularHitTest(const SEntityHit& hit, CSize offset);
/// The entity whose grip holds the point, tried in-ramps first (while shown), then out-ramps, then the centre.
EArcEntity ControlHitTest(const std::array<SEntityHit, kArcEntityCount>& hits, CSize offset, bool inRampsShown);
