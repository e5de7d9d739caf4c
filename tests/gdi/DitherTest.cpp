/*
 * Reduces images to a palette and checks what survives: few colours exactly, many colours on
 * average. Without a given palette DitherDIB picks the colours itself, and a colour that covers
 * much of the image must get its own exact entry. With a given palette only the choice of entry
 * per pixel is tested, by nearest colour or by error diffusion. Random-looking results are judged
 * by counts and block means, not pixel by pixel.
 */
#include "gdi/Dither.h"

#include "gdi/Convert.h"
#include "tests/gdi/TestImages.h"

#include <algorithm>
#include <set>

using enum EQPixelFormat;

namespace
{
constexpr DWORD K = kOpaqueBlack;
constexpr DWORD W = kOpaqueWhite;

/// A gradient of many colours, on a flat grey ground that covers more of it than any one of them.
CRowIterator GradientOnGround(int width, int height)
{
    // The ground fills the left quarter, 16 of 64 columns or 1,024 of 4,096 pixels, while the rest
    // changes from pixel to pixel.
    Argbs pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(x < width / 4 ? 0xFFD4D0C8
                                           : K | (x * 255 / width) << 16 | (y * 255 / height) << 8 | (x + y) % 256);
    return ImageOf(Rgb24, width, pixels);
}

TEST(DitherDIBTest, FewColoursAreKeptExactly)
{
    const Argbs pixels = {K, W, 0xFF2F6FD0, W, 0xFF2F6FD0, K};
    for (const int bits : {1, 4, 8})
    {
        SCOPED_TRACE(bits);
        // One bit holds two colours only, so that depth gets an image of its own.
        const Argbs two = {K, W, W, K};
        const Argbs& source = bits == 1 ? two : pixels;
        CRowIterator image;
        ASSERT_EQ(DitherDIB(nullptr, ImageOf(Rgb24, 2, source), image, bits, 1 << bits), kTeskSuccess);
        EXPECT_EQ(image.GetBPP(), bits);
        EXPECT_EQ(ArgbsOf(image), source);
        // Counts the colours found, not the room there is: three even when 256 are allowed.
        EXPECT_EQ(image.GetPaletteCount(), bits == 1 ? 2 : 3);
    }
}

TEST(DitherDIBTest, ManyColoursKeepTheGroundExactAndTheAverageColour)
{
    const CRowIterator source = GradientOnGround(64, 64);
    for (const int maxColors : {16, 256})
    {
        SCOPED_TRACE(maxColors);
        CRowIterator image;
        ASSERT_EQ(DitherDIB(nullptr, source, image, 8, maxColors), kTeskSuccess);
        ASSERT_EQ(image.GetPixelFormat(), Palette8);
        EXPECT_LE(image.GetPaletteCount(), maxColors);
        const Argbs dithered = ArgbsOf(image);
        // Guards against a palette that is within its limit but hardly used: at 16 colours at
        // least 9 must appear.
        EXPECT_GT(std::set<DWORD>(dithered.begin(), dithered.end()).size(), static_cast<size_t>(maxColors / 2));
        EXPECT_EQ(dithered[0], 0xFFD4D0C8u);
        // Row 40, column 10, still within the ground. Error carried in from the gradient must not
        // disturb it.
        EXPECT_EQ(dithered[64 * 40 + 10], 0xFFD4D0C8u);

        // Spread errors keep a block's mean close to the source's; the nearest entry alone would not.
        CRowIterator meanOfSource, meanOfDithered;
        // Lies wholly in the gradient, clear of the ground, whose exact pixels would flatter the
        // mean.
        const CRect block(32, 16, 64, 48);
        CRowIterator sourceBlock, ditheredBlock;
        sourceBlock.Attach(source, block);
        ditheredBlock.Attach(image, block);
        // Shrinking a block to a single pixel yields its mean colour.
        LinearResample(nullptr, sourceBlock, meanOfSource, 1, 1);
        LinearResample(nullptr, ditheredBlock, meanOfDithered, 1, 1);
        for (const int channel : {0, 1, 2})
            EXPECT_NEAR(meanOfDithered.GetRow(0)[channel], meanOfSource.GetRow(0)[channel], 2) << channel;
    }
}

TEST(DitherDIBTest, AGivenPaletteIsUsedAsItIs)
{
    const RGBQUAD blackAndWhite[] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    CRowIterator image;
    const CRowIterator greys = ImageOf(Rgb24, 8, Argbs(64, 0xFF404040));
    // 0x40 is 64, nearer to 0 than to 255, so every pixel turns black.
    ASSERT_EQ(DitherDIB(nullptr, greys, image, 1, 2, blackAndWhite, 2, EDitherMethod::Nearest), kTeskSuccess);
    EXPECT_EQ(ArgbsOf(image), Argbs(64, K));
    // A quarter grey, diffused, comes out about one pixel white in four, also in serpentine rows.
    for (const bool serpentine : {false, true})
    {
        ASSERT_EQ(DitherDIB(nullptr, greys, image, 1, 2, blackAndWhite, 2, EDitherMethod::ErrorDiffusion, serpentine),
                  kTeskSuccess);
        // 64 / 255 of 64 pixels is about 16; the margin of 3 allows for error that runs off the
        // edges of so small an image.
        EXPECT_NEAR(std::ranges::count(ArgbsOf(image), W), 16, 3) << serpentine;
    }
    // Half the strength spreads too little to lift any pixel of it to white.
    ASSERT_EQ(DitherDIB(nullptr, greys, image, 1, 2, blackAndWhite, 2, EDitherMethod::ErrorDiffusion, false, 50),
              kTeskSuccess);
    EXPECT_LT(std::ranges::count(ArgbsOf(image), W), 16);
}

TEST(DitherDIBTest, ABadArgumentLeavesTheDestination)
{
    const CRowIterator source = ImageOf(Rgb24, 1, {K});
    CRowIterator destination = ImageOf(Rgb24, 1, {W});
    const RGBQUAD one[] = {{0, 0, 0, 0}};
    // The calls each break one rule: 24 bits has no palette, 4 bits holds at most 16 colours, at
    // least one colour is needed, the source must not be empty, and a given palette must have
    // entries.
    EXPECT_EQ(DitherDIB(nullptr, source, destination, 24, 256), kTeskBadArgument);
    EXPECT_EQ(DitherDIB(nullptr, source, destination, 4, 17), kTeskBadArgument);
    EXPECT_EQ(DitherDIB(nullptr, source, destination, 8, 0), kTeskBadArgument);
    EXPECT_EQ(DitherDIB(nullptr, CRowIterator(), destination, 8, 256), kTeskBadArgument);
    EXPECT_EQ(DitherDIB(nullptr, source, destination, 8, 256, one, 0), kTeskBadArgument);
    // The white pixel would have turned black had any of the calls written its result.
    EXPECT_EQ(ArgbsOf(destination), Argbs({W}));
}
} // namespace
