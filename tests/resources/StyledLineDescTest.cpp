/*
 * Turns sample line styles into the form the library reads and checks what ReadStyledLine makes of
 * them: cap shapes and scales, dash pattern and stroke width. A test fills an SSampleLineStyle,
 * passes it through MakeSampleLineStyle, and reads it into a line that has been Reset. The helpers
 * copy dashes and shapes into vectors so that whole results can be compared at once.
 */
#include "resources/lines/StyledLineDesc.h"
#include "gallery/host/SampleLineStyle.h"
#include "tests/support/ControlTest.h"

#include <climits>
#include <vector>

namespace
{
// Without a pattern the pointer is null and the count 0, which makes an empty range and so an
// empty vector.
std::vector<double> Dashes(const SStyledLineDesc& line)
{
    return {line.m_dashes.get(), line.m_dashes.get() + line.m_dashCount};
}

std::vector<int> Shapes(const SStyledLineDesc& line)
{
    return {line.m_capShapes.begin(), line.m_capShapes.end()};
}

TEST(StyledLineDescTest, ALineStyleWithoutAttributesIsPlainAndSolid)
{
    SStyledLineDesc line(nullptr);
    line.Reset();
    EXPECT_TRUE(line.ReadStyledLine(MakeSampleLineStyle({}), 2.5));
    EXPECT_FALSE(line.m_separateCaps);
    EXPECT_EQ(Shapes(line), (std::vector<int>{0, 0, 0, 0}));
    for (const auto& scale : line.m_capScales)
        EXPECT_EQ(std::pair(scale.x, scale.y), std::pair(1.0, 1.0));
    EXPECT_EQ(line.m_dashCount, 0);
    EXPECT_EQ(line.m_dashes, nullptr);
    EXPECT_EQ(line.m_strokeWidth, 2.5);
}

TEST(StyledLineDescTest, CapNamesAreKnownInAnyCase)
{
    // Letter case does not matter but spelling does: the fleur-de-lis cap is known as FluerDelis,
    // so FleurDeLis gives 0, the same shape as Butt.
    const struct
    {
        const wchar_t* name;
        int shape;
    } cases[] = {{L"Round", 2},    {L"rOUND", 2},      {L"FluerDelis", 7}, {L"Lilly", 10},
                 {L"Diamond", 14}, {L"FleurDeLis", 0}, {L"Butt", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SStyledLineDesc::LineCapFromName(c.name), c.shape) << CString(c.name);
}

TEST(StyledLineDescTest, TheSecondCapsRepeatTheFirstUnlessTheyAreSeparate)
{
    SSampleLineStyle style;
    // The first two entries are the first caps and the last two the second ones. Unless separate
    // is true, entries 2 and 3 repeat both shape and scale of 0 and 1, so Tulip's 4.0 gives way to
    // the arrow's 2.0.
    style.caps = {SSampleCap{L"arrow", 2.0, 3.0}, SSampleCap{L"Ball"}, SSampleCap{L"Tulip", 4.0, 5.0},
                  SSampleCap{L"", 6.0, 7.0}};
    const struct
    {
        std::optional<bool> separate;
        std::vector<int> shapes;
        double thirdX, fourthY;
    } cases[] = {
        {std::nullopt, {3, 12, 3, 12}, 2.0, 1.0},
        {false, {3, 12, 3, 12}, 2.0, 1.0},
        {true, {3, 12, 13, 0}, 4.0, 7.0}, // an empty name leaves the shape as it was
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.separate.value_or(-1));
        style.separateCaps = c.separate;
        SStyledLineDesc line(nullptr);
        line.Reset();
        EXPECT_TRUE(line.ReadStyledLine(MakeSampleLineStyle(style), 1.0));
        EXPECT_EQ(Shapes(line), c.shapes);
        EXPECT_EQ(line.m_capScales[0].y, 3.0);
        EXPECT_EQ(line.m_capScales[2].x, c.thirdX);
        EXPECT_EQ(line.m_capScales[3].y, c.fourthY);
    }
}

TEST(StyledLineDescTest, GapsFollowTheStrokeWidthAndAnOddPatternIsMadeEven)
{
    // Only the gaps, at odd positions, are multiplied by the width: {4, 2} at width 3 gives 4 and
    // 2 * 3 = 6. An odd pattern gains one last gap: {4, 2, 1} ends in another 6, while a lone 5 is
    // repeated unscaled. Width 0 leaves the gaps as they are.
    const struct
    {
        std::vector<double> pattern;
        double width;
        std::vector<double> dashes;
    } cases[] = {
        {{4, 2}, 3, {4, 6}}, {{4, 2, 1}, 3, {4, 6, 1, 6}}, {{5}, 3, {5, 5}}, {{4, 2}, 0, {4, 2}}, {{}, 3, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pattern.size() << " values at width " << c.width);
        SSampleLineStyle style;
        style.dashes = c.pattern;
        SStyledLineDesc line(nullptr);
        line.Reset();
        EXPECT_TRUE(line.ReadStyledLine(MakeSampleLineStyle(style), c.width));
        EXPECT_EQ(Dashes(line), c.dashes);
    }
}

TEST(StyledLineDescTest, ADamagedDashPatternLeavesASolidLine)
{
    SSampleLineStyle style;
    style.caps[0] = SSampleCap{L"Round"};
    style.dashes = {4, 2, 1};
    SStyledLineDesc line(nullptr);
    line.Reset();
    ASSERT_TRUE(line.ReadStyledLine(MakeSampleLineStyle(style), 1.0));
    ASSERT_EQ(line.m_dashCount, 4);

    // Five dashes are announced but three are there. The line is not Reset in between, so the
    // failed read itself has to drop the four dashes of the read before.
    style.announcedDashes = 5;
    EXPECT_FALSE(line.ReadStyledLine(MakeSampleLineStyle(style), 1.0));
    EXPECT_EQ(line.m_dashCount, 0);
    EXPECT_EQ(line.m_dashes, nullptr);
    EXPECT_EQ(line.m_capShapes[0], 2) << "what was read before stays";

    // INT_MAX is odd, so making such a count even by adding one would overflow an int.
    for (const int announced : {1025, INT_MAX})
    {
        style.announcedDashes = announced;
        EXPECT_FALSE(line.ReadStyledLine(MakeSampleLineStyle(style), 1.0)) << announced;
        EXPECT_EQ(line.m_dashCount, 0);
    }
}
} // namespace
