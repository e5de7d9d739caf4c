/*
 * Checks the free helper functions for rounding, angles, plane geometry, path strings and window
 * ownership. Most tests run a table of inputs against expected results, chosen at the edges:
 * halves, sums too large for 32 bits, empty sizes and paths without a name or an extension. The
 * owner chain needs real windows and so uses the control fixture.
 */
#include "frame/helpers/Numbers.h"
#include "frame/helpers/OwnerChain.h"
#include "frame/helpers/Paths.h"
#include "frame/helpers/Shapes.h"
#include "tests/support/ControlTest.h"

namespace
{
TEST(NumbersTest, HalvesRoundInTwoWaysAndAnglesKeepTheirSideOfTheBase)
{
    const struct
    {
        double x;
        int nearest, awayFromZero;
    } cases[] = {{0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {-2.5, -2, -3}, {-0.4, 0, 0}};
    // The two differ at halves: 2.5 goes to the even 2 in one and to 3 in the other, while 1.5
    // gives 2 in both.
    for (const auto& c : cases)
    {
        EXPECT_EQ(RoundToNearestInt(c.x), c.nearest) << c.x;
        EXPECT_EQ(RoundHalfAwayFromZero(c.x), c.awayFromZero) << c.x;
    }
    // Whole turns are removed towards the base: 725 loses 720 and gives 5, but -725 gives -5 and
    // not 355. An angle of 10 is less than a turn from 90 and stays.
    EXPECT_EQ(NormalizeAngle(725, 0), 5);
    EXPECT_EQ(NormalizeAngle(-725, 0), -5);
    EXPECT_EQ(NormalizeAngle(10, 90), 10);
}

TEST(ShapesTest, DistanceIsToTheNearestPointOfTheSegment)
{
    const struct
    {
        CPoint point, a, b;
        double distance;
    } cases[] = {
        {{5, 0}, {0, 0}, {10, 0}, 0},
        {{5, -7}, {0, 0}, {10, 0}, 7},
        {{-3, 4}, {0, 0}, {10, 0}, 5},
        {{13, 4}, {0, 0}, {10, 0}, 5},
        {{50'000, 60'000}, {0, 0}, {100'000, 0}, 60'000},
        {{1, 1}, {1, 1}, {1, 1}, INFINITY},
    };
    // Beyond an end the distance is to that end: from (13, 4) to (10, 0) it is 5. The square of
    // 60,000 does not fit in a signed 32-bit integer. A segment without length gives infinity,
    // even for a point on it.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PointToSegmentDistance(c.point, c.a, c.b), c.distance) << c.point;
    EXPECT_DOUBLE_EQ(PointLength({300'000, -400'000}), 500'000);
}

TEST(ShapesTest, AFittedPictureIsCentredFromTheOriginAndNeverVanishes)
{
    const struct
    {
        CSize picture;
        CRect fitted;
    } cases[] = {
        {{200, 100}, {0, 25, 100, 75}}, {{10, 20}, {25, 0, 75, 100}}, {{1000, 1}, {0, 50, 100, 51}},
        {{40, 0}, {0, 50, 100, 51}},    {{0, 40}, {50, 0, 51, 100}},  {{0, 0}, {50, 50, 51, 51}},
    };
    // The result starts from 0, 0 and ignores that the target lies at 30, 30. A picture of 200 by
    // 100 shrinks to 100 by 50 and gets 25 above it; 1000 by 1 would be a tenth of a pixel high
    // and is kept at 1.
    for (const auto& c : cases)
        EXPECT_EQ(FitRectPreservingAspect(CRect(CPoint(), c.picture), CRect(30, 30, 130, 130)), c.fitted) << c.picture;
}

TEST(PathsTest, Splitting)
{
    const struct
    {
        const wchar_t *path, *folder, *parent, *extension;
        int nameStart, extensionStart;
    } cases[] = {
        {LR"(C:\a\b.tar.gz)", LR"(C:\a\)", LR"(C:\a\)", L"gz", 5, 11},
        {LR"(C:\a\b\)", L"", LR"(C:\a\)", L"", -1, -1},
        {LR"(C:\a.b\file)", LR"(C:\a.b\)", LR"(C:\a.b\)", L"", 7, 5},
        {LR"(C:\a)", LR"(C:\)", LR"(C:\)", L"", 3, -1},
        {LR"(C:\)", L"", L"", L"", -1, -1},
        {LR"(a\bc)", LR"(a\)", L"", L"", 2, -1},
        {L"name.txt", L"", L"", L"txt", 0, 5},
        {L"", L"", L"", L"", 0, -1},
    };
    // FindExtensionStart goes by the last dot anywhere: in C:\a.b\file it finds 5, inside the
    // folder's name, where GetExtensionPart returns nothing. A path that ends in a backslash has
    // no name, hence -1.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.path));
        EXPECT_EQ(GetFolderPart(c.path), c.folder);
        EXPECT_EQ(GetParentFolder(c.path), c.parent);
        EXPECT_EQ(GetExtensionPart(c.path), c.extension);
        EXPECT_EQ(FindFileNameStart(c.path), c.nameStart);
        EXPECT_EQ(FindExtensionStart(c.path), c.extensionStart);
    }
}

TEST(PathsTest, JoiningPutsOneBackslashAfterAFolderOfAnyLength)
{
    EXPECT_EQ(CombinePath(LR"(C:\dir)", L"x.txt"), LR"(C:\dir\x.txt)");
    EXPECT_EQ(CombinePath(LR"(C:\dir\)", L"x.txt"), LR"(C:\dir\x.txt)");
    EXPECT_EQ(CombinePath(L"", L"x.txt"), L"x.txt");
    // Longer than MAX_PATH, so a fixed buffer of that size would not hold it.
    const CString longFolder(L'd', 400);
    EXPECT_EQ(CombinePath(longFolder, L"x"), longFolder + L"\\x");

    // The backslash takes the place of the terminator, and the # behind it stands for old
    // contents: unless a new terminator overwrites it, the text reads dir\#.
    wchar_t buffer[] = L"dir\0#";
    EXPECT_TRUE(AddTrailingBackslash(buffer));
    EXPECT_FALSE(AddTrailingBackslash(buffer));
    EXPECT_STREQ(buffer, L"dir\\");
    EXPECT_TRUE(RemoveTrailingBackslash(buffer));
    EXPECT_FALSE(RemoveTrailingBackslash(buffer));
    EXPECT_STREQ(buffer, L"dir");
}

using OwnerChainTest = CControlTest;

TEST_F(OwnerChainTest, LeadsUpThroughParentsAndOwners)
{
    CWnd owned, inside, stranger;
    // An overlapped window gets the parent as its owner, while the next one is a real child, so
    // the way up from inside crosses one link of each kind.
    owned.CreateEx(0, nullptr, L"", WS_OVERLAPPED, CRect(), &parent, 0);
    inside.Create(nullptr, L"", 0, CRect(), &owned, 1);
    stranger.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0);
    EXPECT_TRUE(IsWindowInOwnerChain(inside, inside));
    EXPECT_TRUE(IsWindowInOwnerChain(parent, inside));
    EXPECT_FALSE(IsWindowInOwnerChain(inside, parent));
    EXPECT_FALSE(IsWindowInOwnerChain(stranger, inside));
    EXPECT_FALSE(IsWindowInOwnerChain(nullptr, inside));
}
} // namespace
