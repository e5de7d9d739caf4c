/*
 * Checks two pure functions of the tree against tables: the autoscroll band of a point, and the
 * offset at which a node's text starts.
 */
#include "containers/tree/TreeGeometry.h"

#include <gtest/gtest.h>

namespace
{
TEST(TreeGeometryTest, EachEdgeHasAFastAndASlowBandWithGapsBetween)
{
    const CRect client(100, 200, 300, 400);
    using enum EAutoscroll;
    // The top edge is 200, so FastUp runs from 198 to 201 and SlowUp from 203 to 205, with 202
    // left out. Sideways the left edge, 100, counts as inside and the right edge, 300, does not.
    const struct
    {
        int x, y;
        EAutoscroll band;
    } cases[] = {
        {150, 197, None},   {150, 198, FastUp},   {150, 201, FastUp},   {150, 202, None},     {150, 203, SlowUp},
        {150, 205, SlowUp}, {150, 206, None},     {150, 394, None},     {150, 395, SlowDown}, {150, 396, SlowDown},
        {150, 397, None},   {150, 398, FastDown}, {150, 401, FastDown}, {150, 402, None},     {99, 199, None},
        {300, 199, None},   {100, 199, FastUp},   {299, 399, FastDown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoscrollBand(client, {c.x, c.y}), c.band) << c.x << "," << c.y;
    EXPECT_EQ(AutoscrollPeriod(FastDown), 40U);
    EXPECT_EQ(AutoscrollPeriod(SlowUp), 100U);
}

TEST(TreeGeometryTest, TheTextStartsBehindTheControlsBeforeItAndTheIconPlace)
{
    const CRect rects[] = {{0, 0, 16, 16}, {18, 0, 40, 16}, {200, 0, 220, 16}};
    // Placement less adjustment gives the number of controls before the text, held to 0 to 3: 2 -
    // 1 = 1 ends at 16, and 99 becomes 3 and ends at 220.
    const struct
    {
        int placement, adjustment;
        CRect icon;
        int start;
    } cases[] = {
        {0, 0, {}, 0},
        {1, 0, {}, 16},
        {2, 0, {}, 40},
        {2, 1, {}, 16},
        {2, 0, {0, 0, 50, 10}, 50},
        // Positions outside the definitions are held to them.
        {99, 0, {}, 220},
        {1, 5, {}, 0},
        {-3, 0, {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextStartOffset(rects, c.placement, c.adjustment, c.icon), c.start)
            << c.placement << " " << c.adjustment;
}
} // namespace
