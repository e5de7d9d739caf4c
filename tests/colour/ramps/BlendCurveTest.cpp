/*
 * Checks the arithmetic behind the blend control without a window: the table of an opacity for
 * each level, the rule that keeps a marker in range, and the placing of ramp, markers and numbers.
 * Whole curves are compared as short runs, and single levels are picked where the shape matters
 * more. The layout test passes the size from BlendControlSize on to LayOutBlend, so the two have
 * to agree.
 */
#include "colour/ramps/BlendCurve.h"
#include "colour/ramps/BlendLayout.h"

#include <gtest/gtest.h>

namespace
{
/// The curve as runs: each level of the table from its first level on, up to the next run's.
struct SRun
{
    int from;
    int first;
    int step;
};

void ExpectRuns(const BlendOpacities& curve, std::initializer_list<SRun> runs)
{
    const std::vector<SRun> all(runs);
    for (size_t i = 0; i < all.size(); ++i)
    {
        // A run ends where the next begins, and the last one at the end of the table. With {100,
        // 5, 5} before {150, 255, 0}, level 149 must be 5 + 5 * 49 = 250.
        const int to = i + 1 < all.size() ? all[i + 1].from : kBlendLevels;
        for (int level = all[i].from; level < to; ++level)
            EXPECT_EQ(curve[level], all[i].first + all[i].step * (level - all[i].from)) << "level " << level;
    }
}

TEST(BlendCurveTest, OpacityRisesIsFullAndFallsBetweenTheMarkers)
{
    // Traces last until the end of the block, so a failure in a later curve lists the earlier ones
    // as well.
    SCOPED_TRACE("0, 0, 255, 255");
    ExpectRuns(BlendOpacityCurve(0, 0, 255, 255), {{0, 255, 0}});
    SCOPED_TRACE("0, 0, 0, 0");
    ExpectRuns(BlendOpacityCurve(0, 0, 0, 0), {{0, 0, 0}});
    SCOPED_TRACE("100, 150, 200, 250");
    ExpectRuns(BlendOpacityCurve(100, 150, 200, 250),
               {{0, 0, 0}, {100, 5, 5}, {150, 255, 0}, {201, 250, -5}, {251, 0, 0}});

    const BlendOpacities slow = BlendOpacityCurve(0, 255, 255, 255);
    EXPECT_EQ(slow[0], 0);
    EXPECT_EQ(slow[128], 128);
    EXPECT_EQ(slow[254], 254);
    EXPECT_EQ(slow[255], 254);
}

TEST(BlendCurveTest, CrossedPairsAndOverlappingRamps)
{
    // Marker 0 above marker 3: full at both ends, nothing between markers 3 and 0.
    const BlendOpacities crossed = BlendOpacityCurve(200, 220, 30, 50);
    EXPECT_EQ(crossed[0], 255);
    EXPECT_EQ(crossed[29], 255);
    for (const int level : {51, 100, 199})
        EXPECT_EQ(crossed[level], 0) << level;
    EXPECT_EQ(crossed[255], 255);

    // Marker 1 above marker 2: the two ramps cross at about level 125 and half opacity.
    const BlendOpacities overlapping = BlendOpacityCurve(50, 200, 100, 150);
    const auto peak = std::max_element(overlapping.begin(), overlapping.end());
    // The rise from 50 to 200 and the fall from 100 to 150 are both halfway at level 125: 75 of
    // 150 and 25 of 50. Half of 255 is about 127.
    EXPECT_NEAR(peak - overlapping.begin(), 125, 1);
    EXPECT_NEAR(*peak, 127, 2);
    EXPECT_EQ(overlapping[49], 0);
    EXPECT_EQ(overlapping[151], 0);
}

TEST(BlendCurveTest, MarkersStayInTheRampAndOnTheirSideOfTheirNeighbour)
{
    const struct
    {
        int marker;
        int value;
        int kept;
        // What ClampBlendMarker must return, which is not the same as value equalling kept: marker
        // 2 at 200 keeps its value yet gives false.
        bool unchanged;
    } cases[] = {
        {0, -5, 0, false},    {0, 120, 100, false}, {0, 60, 60, true},    {1, 10, 20, false},
        {1, 300, 255, false}, {1, 255, 255, true},  {2, -1, 0, false},    {2, 200, 200, false}, // equal to marker 3
        {2, 150, 150, true},  {3, 100, 150, false}, {3, 256, 255, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "marker " << c.marker << " at " << c.value);
        BlendValues values{20, 100, 150, 200};
        values[c.marker] = c.value;
        EXPECT_EQ(ClampBlendMarker(values, c.marker), c.unchanged);
        EXPECT_EQ(values[c.marker], c.kept);
    }
    BlendValues values{1, 2, 3, 4};
    EXPECT_FALSE(ClampBlendMarker(values, 4));
    EXPECT_FALSE(ClampBlendMarker(values, -1));
    EXPECT_EQ(values, (BlendValues{1, 2, 3, 4}));
}
TEST(BlendLayoutTest, MarkersSitOnTheRampAtTheirLevelsAndTheirNumbersBesideIt)
{
    const CSize number(30, 12);
    const CSize client = BlendControlSize(number);
    // The 256 levels and 35 pixels on either side, 30 for the number and 5 more, make 326. Marker
    // pictures are centred on their level: level 10 is at x = 45, so a picture 9 wide starts at 45
    // - 4 = 41.
    EXPECT_EQ(client, CSize(326, 34));
    const SBlendLayout layout = LayOutBlend(client, number, CSize(9, 7));
    EXPECT_EQ(layout.rampOrigin, CPoint(35, 5));
    EXPECT_EQ(layout.LevelAt(35), 0);
    EXPECT_EQ(layout.LevelAt(290), 255);
    const struct
    {
        int marker, level;
        CRect picture;
        CPoint label;
    } cases[] = {
        {0, 0, {31, 21, 40, 28}, {5, 17}},
        {1, 10, {41, 5, 50, 12}, {5, 5}},
        {2, 255, {286, 5, 295, 12}, {296, 5}},
        {3, 128, {159, 21, 168, 28}, {296, 17}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.marker);
        EXPECT_EQ(layout.MarkerRect(c.marker, c.level), c.picture);
        EXPECT_EQ(layout.LabelPosition(c.marker), c.label);
    }
}
} // namespace
