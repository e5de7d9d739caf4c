/*
 * Checks the geometry of five angles on a ring that closes at 360: which way a move goes, which
 * ramps it pushes, where the centre ends up and which grip a point hits. Ranges carry a direction,
 * since two angles alone do not say which way round is meant. DragAngleUpdate changes the angles
 * in place and keeps the centre between the out-ramps. HitFromAngle turns an angle into a grip,
 * and ControlHitTest searches the grips for a point.
 */
#include "colour/angles/ArcAngles.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace
{
using enum EArcEntity;
constexpr auto Up = EArcDirection::Up;
constexpr auto Down = EArcDirection::Down;
constexpr auto Neither = EArcDirection::None;

/// In the order in which they lie around the ring.
SArcAngles Arc(int startIn, int startOut, int centre, int endOut, int endIn)
{
    SArcAngles angles;
    angles[StartIn] = startIn;
    angles[StartOut] = startOut;
    angles[Centre] = centre;
    angles[EndOut] = endOut;
    angles[EndIn] = endIn;
    return angles;
}

// Text in ring order lets a failed comparison show all five angles at once.
std::string Describe(const SArcAngles& angles)
{
    return std::to_string(angles[StartIn]) + ' ' + std::to_string(angles[StartOut]) + ' ' +
           std::to_string(angles[Centre]) + ' ' + std::to_string(angles[EndOut]) + ' ' + std::to_string(angles[EndIn]);
}

TEST(ArcAnglesTest, RangesAndStepsWrapThroughZero)
{
    EXPECT_TRUE(AngularRangeSpans(350, 10, Up, 0));
    EXPECT_FALSE(AngularRangeSpans(350, 10, Up, 180));
    EXPECT_TRUE(AngularRangeSpans(10, 350, Down, 0));
    EXPECT_TRUE(AngularRangeSpans(20, 30, Down, 180)) << "down from 20 to 30 is the long way";
    EXPECT_TRUE(AngularRangeSpans(40, 40, Up, 200)) << "equal ends span the circle";

    EXPECT_EQ(AngularIncrement(359, 1, Up), 0);
    EXPECT_EQ(AngularIncrement(0, 1, Down), 359);

    EXPECT_EQ(ShorterWay(10, 350), Down);
    EXPECT_EQ(ShorterWay(350, 10), Up);
    // Half a turn is a tie. ShorterWay settles it as Down, while DragDirection below reports no
    // direction for 10 to 190.
    EXPECT_EQ(ShorterWay(0, 180), Down);
    EXPECT_EQ(DragDirection(10, 20), Up);
    EXPECT_EQ(DragDirection(10, 190), Neither);
    EXPECT_EQ(DragDirection(10, 10), Neither);
}

TEST(ArcAnglesTest, ADraggedRampPushesOnlyWhatItRunsInto)
{
    const struct
    {
        const char* what;
        SArcAngles before;
        EArcEntity dragged;
        int to;
        // Decides which ramps lie in the path of the move. The centre needs none: it shifts the
        // others by its own change, so 10 to 350 turns them all by -20.
        EArcDirection direction;
        bool inRampsShown;
        // Pushed ramps land one degree apart beyond the dragged one, and the centre is then taken
        // midway between the out-ramps with halves dropped. In "through three" 96 and 97 give
        // 96.5, so 96. In "across 0" the way up from 349 to 15 is 26 degrees, and 349 + 13 = 362
        // is 2.
        const char* after;
    } cases[] = {
        {"no push", Arc(10, 30, 50, 70, 90), StartIn, 20, Up, true, "20 30 50 70 90"},
        {"onto the out-ramp", Arc(10, 30, 50, 70, 90), StartIn, 30, Up, true, "30 31 50 70 90"},
        {"through three", Arc(10, 30, 50, 70, 90), StartIn, 95, Up, true, "95 96 96 97 98"},
        {"the end in-ramp back", Arc(10, 30, 50, 70, 90), EndIn, 60, Down, true, "10 30 44 59 60"},
        {"across 0", Arc(350, 5, 10, 15, 20), StartOut, 349, Down, true, "348 349 2 15 20"},
        {"the centre turns all", Arc(340, 0, 10, 20, 40), Centre, 350, Neither, true, "320 340 350 0 20"},
        {"an unchanged ramp pushes nothing", Arc(10, 20, 35, 50, 60), StartOut, 20, Down, true, "10 20 35 50 60"},
        {"an unchanged in-ramp too", Arc(10, 20, 35, 50, 60), EndIn, 60, Down, true, "10 20 35 50 60"},
        // With the in-ramps hidden, an out-ramp that runs into nothing takes its own in-ramp along.
        {"hidden, start outwards", Arc(10, 20, 35, 50, 60), StartOut, 15, Down, false, "15 15 32 50 60"},
        {"hidden, start inwards", Arc(10, 20, 35, 50, 60), StartOut, 25, Up, false, "25 25 37 50 60"},
        {"hidden, end outwards", Arc(10, 20, 35, 50, 60), EndOut, 55, Up, false, "10 20 37 55 55"},
        {"hidden, end inwards", Arc(10, 20, 35, 50, 60), EndOut, 45, Down, false, "10 20 32 45 45"},
        {"hidden, pushing its in-ramp", Arc(10, 20, 35, 50, 60), StartOut, 5, Down, false, "4 5 27 50 60"},
    };
    // The unchanged rows matter because equal ends span the whole circle: read as a full turn, a
    // move from 20 to 20 would sweep over the other ramps.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SArcAngles angles = c.before;
        DragAngleUpdate(angles, c.to, c.direction, c.dragged, c.inRampsShown);
        EXPECT_EQ(Describe(angles), c.after);
    }
}

TEST(ArcAnglesTest, TheCentreLiesMidwayBetweenTheOutRamps)
{
    EXPECT_EQ(CentreBetweenOutRamps(Arc(0, 10, 0, 40, 0)), 25);
    EXPECT_EQ(CentreBetweenOutRamps(Arc(0, 350, 0, 20, 0)), 5);
    // Equal out-ramps count here as a full circle, so the centre lies opposite them at 40 + 180 =
    // 220. CentreOfSetRamps reads the same pair as an empty range and gives 40.
    EXPECT_EQ(CentreBetweenOutRamps(Arc(0, 40, 0, 40, 0)), 220);
    EXPECT_EQ(CentreOfSetRamps(10, 40), 25) << "whatever the in-ramps are";
    EXPECT_EQ(CentreOfSetRamps(350, 20), 5);
    EXPECT_EQ(CentreOfSetRamps(40, 40), 40);
}

TEST(ArcAnglesTest, HiddenInRampsAreReportedAsTheirOutRamps)
{
    EXPECT_EQ(Describe(ReportedAngles(Arc(10, 20, 35, 50, 60), true)), "10 20 35 50 60");
    // Each in-ramp takes the angle of the out-ramp on its own side: 10 becomes 20 and 60 becomes
    // 50.
    EXPECT_EQ(Describe(ReportedAngles(Arc(10, 20, 35, 50, 60), false)), "20 20 35 50 50");
}

TEST(ArcAnglesTest, GripsAreBandsOfAnglesAndDistances)
{
    // A ramp's grip reaches 3 degrees to either side, so at 1 it runs from 358 to 4 across 0. An
    // in-ramp has only the inner 10 pixels of the ring, 66 to 76, while the in-ramps are shown.
    EXPECT_EQ(HitFromAngle(1, StartOut, true, 100, 66), (SEntityHit{358, 4, 66, 100}));
    EXPECT_EQ(HitFromAngle(1, StartIn, true, 100, 66), (SEntityHit{358, 4, 66, 76}));
    EXPECT_EQ(HitFromAngle(1, StartIn, false, 100, 66), (SEntityHit{358, 4, 66, 100}));
    // The centre's grip reaches 4 degrees to either side and 4 pixels about the middle of the
    // ring, (100 + 66) / 2 = 83.
    EXPECT_EQ(HitFromAngle(180, Centre, true, 100, 66), (SEntityHit{176, 184, 79, 87}));

    const SEntityHit nearTop = HitFromAngle(1, StartOut, true, 100, 66);
    const struct
    {
        CSize offset;
        bool hit;
    } cases[] = {
        {{0, -80}, true},   // 360, on the far side of 0
        {{-5, -80}, true},  // 3.6
        {{-7, -80}, false}, // 5
        {{2, -80}, true},   // 358.6
        {{3, -80}, false},  // 357.9
        {{0, -101}, false}, // beyond the ring
        {{0, -65}, false},  // inside it
    };
    for (const auto& c : cases)
    {
        // Packs both coordinates into one number, to tell the rows apart when one fails.
        SCOPED_TRACE(c.offset.cx * 1000 + c.offset.cy);
        EXPECT_EQ(AngularHitTest(nearTop, c.offset), c.hit);
    }
}

TEST(ArcAnglesTest, InRampsAreTriedFirstWhileTheyAreShown)
{
    // Each grip is stored at its entity's own value, whatever the order of the loop. All of them
    // lie at 90 degrees, so they overlap and the order of the search decides.
    std::array<SEntityHit, kArcEntityCount> hits;
    for (const EArcEntity entity : {Centre, StartIn, StartOut, EndOut, EndIn})
        hits[static_cast<int>(entity)] = HitFromAngle(90, entity, true, 100, 66);
    // A distance of 70 lies in the in-ramp's band, 66 to 76, and also in the out-ramp's, 66 to
    // 100.
    EXPECT_EQ(ControlHitTest(hits, {-70, 0}, true), StartIn);
    EXPECT_EQ(ControlHitTest(hits, {-70, 0}, false), StartOut);
    EXPECT_EQ(ControlHitTest(hits, {-90, 0}, true), StartOut);
    // The distance, 88, is within the ring, but the angle is about 110 and so outside the grips
    // around 90.
    EXPECT_EQ(ControlHitTest(hits, {-83, 30}, true), None);
}
} // namespace
