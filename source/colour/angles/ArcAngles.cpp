#include "colour/angles/ArcAngles.h"

#include "colour/angles/AngleArithmetic.h"
#include "frame/helpers/Numbers.h"

#include <cmath>

namespace
{
/// The ramps in the order of increasing angles. A push travels along it, forwards or backwards, and wraps.
constexpr std::array kRampOrder{EArcEntity::StartIn, EArcEntity::StartOut, EArcEntity::EndOut, EArcEntity::EndIn};
constexpr int kRampCount = static_cast<int>(kRampOrder.size());

/// Sums of angles are taken this wide, since a host may set any int.
using Wide = long long;

/// What is left of an angle after whole turns, with the angle's sign, as the rules state it.
int TurnRemainder(Wide degrees)
{
    return static_cast<int>(degrees % kDegreesPerTurn);
}

int Half(Wide sum)
{
    return static_cast<int>(sum / 2);
}

/// Half the width of a grip, in degrees: the centre's and the ramps'.
constexpr int kCentreGripHalfAngle = 4;
constexpr int kRampGripHalfAngle = 3;
/// Half the depth of the centre's grip around the middle of the ring.
constexpr int kCentreGripHalfDepth = 4;
/// The depth of an in-ramp's grip along the ring's inner edge.
constexpr int kInRampGripDepth = 10;

/// The entities that a ramp may push, nearest first.
std::array<EArcEntity, kRampCount - 1> PushChain(EArcEntity ramp, EArcDirection direction)
{
    int place = 0;
    while (kRampOrder[place] != ramp)
        ++place;
    const int step = direction == EArcDirection::Up ? 1 : kRampCount - 1;
    std::array<EArcEntity, kRampCount - 1> chain{};
    for (auto& next : chain)
    {
        place = (place + step) % kRampCount;
        next = kRampOrder[place];
    }
    return chain;
}

bool IsInRamp(EArcEntity entity)
{
    return entity == EArcEntity::StartIn || entity == EArcEntity::EndIn;
}

EArcEntity InRampOf(EArcEntity outRamp)
{
    return outRamp == EArcEntity::StartOut ? EArcEntity::StartIn : EArcEntity::EndIn;
}

void TurnWholeArc(SArcAngles& angles, int centre)
{
    Wide turn = Wide{centre} - angles[EArcEntity::Centre];
    if (turn < 0)
        turn += kDegreesPerTurn;
    for (int& angle : angles.of)
        angle = TurnRemainder(angle + turn);
}

/// True when the first entity of the chain was run into.
bool MoveRamp(SArcAngles& angles, int angle, EArcDirection direction, EArcEntity ramp)
{
    int travelledFrom = angles[ramp];
    angles[ramp] = angle;
    // A ramp that stays where it is travels nowhere: read as the whole circle, it would push every other ramp.
    if (travelledFrom == angle)
        return false;
    EArcEntity moved = ramp;
    bool pushed = false;
    for (const EArcEntity next : PushChain(ramp, direction))
    {
        if (!AngularRangeSpans(travelledFrom, angles[moved], direction, angles[next]))
            break;
        travelledFrom = angles[next];
        angles[next] = AngularIncrement(angles[moved], 1, direction);
        moved = next;
        pushed = true;
    }
    return pushed;
}
} // namespace

bool AngularRangeSpans(int from, int to, EArcDirection direction, int x)
{
    switch (direction)
    {
    case EArcDirection::Up:
        return from < to ? from <= x && x <= to : x >= from || x <= to;
    case EArcDirection::Down:
        return from > to ? to <= x && x <= from : x <= from || x >= to;
    case EArcDirection::None:
        break;
    }
    return false;
}

int AngularIncrement(int angle, int step, EArcDirection direction)
{
    return TurnRemainder(direction == EArcDirection::Up ? Wide{angle} + step : Wide{angle} + kDegreesPerTurn - step);
}

EArcDirection ShorterWay(int from, int to)
{
    const int down = TurnRemainder(Wide{from} + kDegreesPerTurn - to);
    const int up = TurnRemainder(Wide{to} + kDegreesPerTurn - from);
    return down > up ? EArcDirection::Up : EArcDirection::Down;
}

EArcDirection DragDirection(int entityAngle, int mouseAngle)
{
    const int up = TurnRemainder(Wide{mouseAngle} + kDegreesPerTurn - entityAngle);
    const int down = TurnRemainder(Wide{entityAngle} + kDegreesPerTurn - mouseAngle);
    if (up == down)
        return EArcDirection::None;
    return up > down ? EArcDirection::Down : EArcDirection::Up;
}

int CentreBetweenOutRamps(const SArcAngles& angles)
{
    const int start = angles[EArcEntity::StartOut];
    const int end = angles[EArcEntity::EndOut];
    return end <= start ? TurnRemainder(Half(Wide{end} + start + kDegreesPerTurn)) : Half(Wide{end} + start);
}

int CentreOfSetRamps(int startOut, int endOut)
{
    return endOut < startOut ? TurnRemainder(Half(Wide{startOut} + endOut + kDegreesPerTurn))
                             : Half(Wide{startOut} + endOut);
}

void DragAngleUpdate(SArcAngles& angles, int angle, EArcDirection direction, EArcEntity entity, bool inRampsShown)
{
    if (entity == EArcEntity::Centre)
        return TurnWholeArc(angles, angle);
    const bool pushed = MoveRamp(angles, angle, direction, entity);
    // A hidden in-ramp goes with its out-ramp, so that the coloured part of the ring stays the range.
    if (!IsInRamp(entity) && !pushed && !inRampsShown)
        angles[InRampOf(entity)] = angles[entity];
    angles[EArcEntity::Centre] = CentreBetweenOutRamps(angles);
}

SArcAngles ReportedAngles(const SArcAngles& angles, bool inRampsShown)
{
    SArcAngles reported = angles;
    if (!inRampsShown)
    {
        reported[EArcEntity::StartIn] = angles[EArcEntity::StartOut];
        reported[EArcEntity::EndIn] = angles[EArcEntity::EndOut];
    }
    return reported;
}

SEntityHit HitFromAngle(int angle, EArcEntity entity, bool inRampsShown, int outerRadius, int innerRadius)
{
    if (entity == EArcEntity::Centre)
    {
        const int middle = (outerRadius + innerRadius) / 2;
        return {TurnRemainder(Wide{angle} + kDegreesPerTurn - kCentreGripHalfAngle),
                TurnRemainder(Wide{angle} + kCentreGripHalfAngle), middle - kCentreGripHalfDepth,
                middle + kCentreGripHalfDepth};
    }
    const int first = TurnRemainder(Wide{angle} + kDegreesPerTurn - kRampGripHalfAngle);
    const int last = TurnRemainder(Wide{angle} + kRampGripHalfAngle);
    if (IsInRamp(entity) && inRampsShown)
        return {first, last, innerRadius, innerRadius + kInRampGripDepth};
    return {first, last, innerRadius, outerRadius};
}

bool AngularHitTest(const SEntityHit& hit, CSize offset)
{
    const int angle = WholeRingAngle(offset);
    const int distance = static_cast<int>(std::sqrt(Sqr(offset.cx) + Sqr(offset.cy)));
    const bool inRange = hit.firstAngle <= hit.lastAngle ? hit.firstAngle <= angle && angle <= hit.lastAngle
                                                         : angle >= hit.firstAngle || angle <= hit.lastAngle;
    return inRange && hit.nearest <= distance && distance <= hit.farthest;
}

EArcEntity ControlHitTest(const std::array<SEntityHit, kArcEntityCount>& hits, CSize offset, bool inRampsShown)
{
    constexpr std::array kInRampsFirst{EArcEntity::StartIn, EArcEntity::EndIn, EArcEntity::StartOut, EArcEntity::EndOut,
                                       EArcEntity::Centre};
    for (const EArcEntity entity : kInRampsFirst)
    {
        if (IsInRamp(entity) && !inRampsShown)
            continue;
        if (AngularHitTest(hits[static_cast<int>(entity)], offset))
            return entity;
    }
    return EArcEntity::None;
}
