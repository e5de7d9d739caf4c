/*
 * Runs whole images through resampling, greying, deepening and dithering, and compares them as
 * ARGB values, so that one expectation serves many pixel formats. Several calls pass the same
 * image as source and destination, which the functions have to allow. The rest checks that a
 * stopped or refused call leaves its destination alone, and how a nested CStatusControl reports to
 * its parent.
 */
#include "gdi/Convert.h"
#include "tests/gdi/TestImages.h"

using enum EQPixelFormat;

namespace
{
constexpr DWORD K = kOpaqueBlack;
constexpr DWORD W = kOpaqueWhite;

TEST(LinearResampleTest, AOnePixelCheckerboardShrinksToFlatGreyInEveryFormat)
{
    Argbs board;
    for (int i = 0; i < 44 * 8; ++i)
        board.push_back((i % 44 + i / 44) % 2 ? W : K);
    for (const EQPixelFormat format : AllPixelFormats())
    {
        SCOPED_TRACE(static_cast<int>(format));
        CRowIterator image = ImageOf(format, 44, board);
        // Each new pixel averages a block of 4 by 4, half of it white: 127.5, rounded to 0x80.
        LinearResample(nullptr, image, image, 11, 2);
        // A palette of the old colours may lack the averages, so paletted images come out as
        // Rgb24.
        EXPECT_EQ(image.GetPixelFormat(), CQPixelFormat(format).IsPaletted() ? Rgb24 : format);
        EXPECT_EQ(ArgbsOf(image), Argbs(22, 0xFF808080));
    }
}

TEST(LinearResampleTest, PixelsAreWeighedByAreaAndAlpha)
{
    // Three into two gives each new pixel one and a half old ones: 0x30 / 1.5 = 0x20 red and half
    // of 0x90 / 1.5 = 0x30 green. Colours weigh by alpha, so the transparent green adds nothing to
    // the red, and the faint white counts for 0x40 of 0x100, a quarter. With no alpha at all the
    // colour becomes 0.
    const struct
    {
        const char* name;
        EQPixelFormat format;
        Argbs from;
        Argbs to;
    } cases[] = {
        {"three into two", Rgb24, {0xFF300000, 0xFF009000, 0xFF000060}, {0xFF203000, 0xFF003040}},
        {"same size", Rgb48, {0xFF010203, W}, {0xFF010203, W}},
        {"enlarged", Grey8, {K, 0xFF808080}, {K, 0xFF202020, 0xFF606060, 0xFF808080}},
        {"transparent green", Rgba32, {0xFEFF0000, 0x0000FF00}, {0x7FFF0000}},
        {"faint white", GreyAlpha32, {0xC0000000, 0x40FFFFFF}, {0x80404040}},
        {"nothing opaque", Rgba64, {0x00FFFFFF, 0x00FFFFFF}, {0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int length = static_cast<int>(c.to.size());
        // The same pixels go in as a row and as a column, and both directions must agree.
        CRowIterator across, down;
        LinearResample(nullptr, ImageOf(c.format, static_cast<int>(c.from.size()), c.from), across, length, 1);
        LinearResample(nullptr, ImageOf(c.format, 1, c.from), down, 1, length);
        EXPECT_EQ(ArgbsOf(across), c.to);
        EXPECT_EQ(ArgbsOf(down), c.to);
    }
}

TEST(ConvertTest, GreyKeepsAlphaDepthAndPlace)
{
    CRowIterator image = ImageOf(Rgba64, 3, {0x40FF0000, 0xFF00FF00, 0xFF636363});
    image.OffsetRect(5, 6);
    CRowIterator grey;
    GreyScaleDIB(nullptr, image, grey);
    EXPECT_EQ(grey.GetPixelFormat(), GreyAlpha32);
    EXPECT_EQ(grey.GetRect(), CRect(5, 6, 8, 7));
    // Pure red gives 0.299 * 255 = 76, or 0x4C, and green 150, or 0x96; alpha passes through
    // unchanged.
    EXPECT_EQ(ArgbsOf(grey), Argbs({0x404C4C4C, 0xFF969696, 0xFF636363}));

    // With red alone weighed, pure green turns black, while a grey stays the same because the
    // weights still add up to 1.
    GreyScaleDIB(nullptr, image, grey, {.red = 1, .green = 0, .blue = 0});
    EXPECT_EQ(ArgbsOf(grey), Argbs({0x40FFFFFF, K, 0xFF636363}));
}

TEST(ConvertTest, MoreBitsLoseNothing)
{
    // The members run blue, green, red, so {200, 100, 50} is the colour 0xFF3264C8.
    const RGBQUAD palette[] = {{1, 2, 3, 0}, {200, 100, 50, 0}};
    const Argbs pixels = {0xFF3264C8, 0xFF030201, 0xFF3264C8};
    CRowIterator image = ImageOf(Palette1, 3, pixels, palette);
    for (const int depth : {4, 8, 24})
    {
        // Each round starts from the result of the one before, so the pixels pass through every
        // depth.
        IncreaseMaxColors(nullptr, image, image, depth);
        EXPECT_EQ(image.GetBPP(), depth);
        EXPECT_EQ(ArgbsOf(image), pixels);
    }
    // The image now has 24 bits, and the function refuses to go down.
    EXPECT_EQ(IncreaseMaxColors(nullptr, image, image, 8), kTeskBadArgument);
}

TEST(ConvertTest, DitheringKeepsTheAverageColourAndItsPaletteCanBeRealised)
{
    for (const DWORD colour : Argbs{K, W, 0xFF1980E6, 0xFFC84B0A})
    {
        SCOPED_TRACE(colour);
        CRowIterator image = ImageOf(Rgb24, 8, Argbs(64, colour));
        DitherDIBQuick8(nullptr, image, image);
        ASSERT_EQ(image.GetPixelFormat(), Palette8);

        PALETTEENTRY entry{};
        ::GetPaletteEntries(*MakeCPalFromDIB(image), image.GetRow(0)[0], 1, &entry);
        EXPECT_EQ(K | entry.peRed << 16 | entry.peGreen << 8 | entry.peBlue, ArgbsOf(image)[0]);

        // Shrinking to one pixel gives the average of the dithered image.
        LinearResample(nullptr, image, image, 1, 1);
        for (const int channel : {0, 1, 2})
            EXPECT_NEAR(image.GetRow(0)[channel], static_cast<BYTE>(colour >> 8 * channel), 1);
    }
}

TEST(ConvertTest, AStopOrABadArgumentLeavesTheDestination)
{
    CStatusControl stopsHalfWay;
    // A result other than 0 asks for a stop. With four rows the progress reaches 50 after two, and
    // the work must end there.
    stopsHalfWay.SetUpdateStatusCallback([](CStatusControl* s) -> int { return s->GetCurrentStatusLocation() >= 50; });
    const CRowIterator source = ImageOf(Rgb24, 1, {K, K, K, K});
    // Differs from the source in size and colour, so even a partial write would show at the end.
    CRowIterator destination = ImageOf(Rgb24, 1, {W});

    EXPECT_EQ(GreyScaleDIB(&stopsHalfWay, source, destination), kTeskAborted);
    EXPECT_EQ(stopsHalfWay.GetCurrentStatusLocation(), 50);
    EXPECT_EQ(LinearResample(&stopsHalfWay, source, destination, 2, 2), kTeskAborted);
    EXPECT_EQ(LinearResample(nullptr, source, destination, 0, 2), kTeskBadArgument);
    EXPECT_EQ(LinearResample(nullptr, source, destination, 2, 32768), kTeskBadArgument);
    EXPECT_EQ(DitherDIBQuick8(nullptr, CRowIterator(), destination), kTeskBadArgument);
    EXPECT_EQ(ArgbsOf(destination), Argbs({W}));
}

TEST(StatusControlTest, AChildFillsItsParentsStepAndHearsOfAStop)
{
    std::vector<int> heard;
    CStatusControl root;
    root.SetOwner(&heard);
    root.SetUpdateStatusCallback([](CStatusControl* status) {
        static_cast<std::vector<int>*>(status->GetOwner())->push_back(status->GetCurrentStatusLocation());
        return 0;
    });
    root.SetProgress(29);
    root.SetNumberOfSteps(2);
    // Moves the root into the second of two steps, 50 to 100, without a report. The child's 5 out
    // of 10 is then heard as 75, and its 99 is held at its range and heard as 100.
    root.NextStep();

    CStatusControl child(&root);
    child.SetRange(10);
    EXPECT_FALSE(child.SetProgress(5));
    EXPECT_FALSE(child.CheckAbort());
    // Set on the root only; the child has to ask its parent.
    root.SetAbortCheckCallback([](CStatusControl*) { return 1; });
    EXPECT_TRUE(child.CheckAbort());
    EXPECT_TRUE(child.SetProgress(99));
    EXPECT_EQ(heard, std::vector({29, 75, 100}));

    root.Reset(/*forgetCallbacks=*/true);
    EXPECT_FALSE(child.CheckAbort());
}
} // namespace
