/*
 * Checks how a picture and a transparent colour become the AND and XOR masks of a cursor, once
 * through a finished cursor taken apart by GetIconInfo and once straight from GetMaskBitmaps. Read
 * brings each mask to plain 32-bit values, so one kind of comparison serves both. Where the AND
 * mask is white and the XOR mask black, the screen shows through; where the AND mask is black, the
 * XOR colour is drawn.
 */
#include "containers/tree/DragCursor.h"
#include "containers/tree/TreeViewContainer.h"
#include "framework/DeviceContext.h"
#include "tests/gdi/TestImages.h"

#include <gtest/gtest.h>

namespace
{
/// The pixels of a bitmap as 0x00RRGGBB, top row first, whatever its depth.
std::vector<DWORD> Read(HBITMAP bitmap)
{
    const CSize size = GetBitmapSize(bitmap);
    BITMAPINFO info{};
    // The negative height asks for rows from the top down; a positive one would give the bottom
    // row first.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<size_t>(size.cx) * size.cy);
    CClientDC screen(nullptr);
    ::GetDIBits(screen, bitmap, 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS);
    // The fourth byte of a BI_RGB pixel carries no colour, so it is cleared before comparing.
    for (DWORD& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

TEST(DragCursorTest, TheTransparentColourShowsWhatIsBelowAndTheRestThePicture)
{
    constexpr DWORD kRed = 0xFFFF0000;
    constexpr DWORD kGrey = 0xFF808080;
    const CRowIterator image = ImageOf(EQPixelFormat::Rgb24, 3, {kOpaqueBlack, kRed, kGrey, kGrey, kOpaqueBlack, kRed});
    const CUniqueIcon cursor = MakeCursorFromImage(image, /*transparent=*/RGB(0, 0, 0), {1, 2});
    ASSERT_TRUE(cursor);

    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(cursor.get(), &info));
    CBitmap andMask, xorMask;
    // GetIconInfo creates new bitmaps that the caller must delete; once attached, the CBitmap
    // objects do that.
    andMask.Attach(info.hbmMask);
    xorMask.Attach(info.hbmColor);
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 1U);
    EXPECT_EQ(info.yHotspot, 2U);
    EXPECT_EQ(Read(andMask), (std::vector<DWORD>{0xFFFFFF, 0, 0, 0, 0xFFFFFF, 0}));
    EXPECT_EQ(Read(xorMask), (std::vector<DWORD>{0, 0xFF0000, 0x808080, 0x808080, 0, 0xFF0000}));
}

TEST(DragCursorTest, BothMasksAreCompatibleWithTheScreen)
{
    // The transparent colour as a pixel holds it, and a pixel that holds the colour's value as it stands.
    const std::vector<DWORD> pixels{0x204080, 0xFF0000, 0x808080, 0x804020, 0x204080, 0x00FF00};
    CClientDC screen(nullptr);
    CBitmap source;
    ASSERT_TRUE(source.CreateCompatibleBitmap(&screen, 3, 2));
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    ASSERT_EQ(::SetDIBits(screen, source, 0, 2, pixels.data(), &format, DIB_RGB_COLORS), 2);

    HBITMAP madeAnd = nullptr;
    HBITMAP madeXor = nullptr;
    // RGB(0x20, 0x40, 0x80) is the number 0x804020, with red in the low byte, while the DIB pixel
    // is 0x204080. Pixels 0 and 4 must match, and pixel 3, which is 0x804020, must not.
    CTreeViewContainer::GetMaskBitmaps(source, RGB(0x20, 0x40, 0x80), madeAnd, madeXor);
    CBitmap andMask, xorMask;
    andMask.Attach(madeAnd);
    xorMask.Attach(madeXor);
    for (const CBitmap* mask : {&andMask, &xorMask})
    {
        BITMAP shape{};
        ASSERT_TRUE(::GetObject(*mask, sizeof shape, &shape));
        EXPECT_EQ(CSize(shape.bmWidth, shape.bmHeight), CSize(3, 2));
        EXPECT_EQ(shape.bmBitsPixel, ::GetDeviceCaps(screen, BITSPIXEL));
    }
    EXPECT_EQ(Read(andMask), (std::vector<DWORD>{0xFFFFFF, 0, 0, 0, 0xFFFFFF, 0}));
    EXPECT_EQ(Read(xorMask), (std::vector<DWORD>{0, 0xFF0000, 0x808080, 0x804020, 0, 0x00FF00}));
}

TEST(DragCursorTest, NothingIsMadeWithoutAPicture)
{
    EXPECT_FALSE(MakeCursorFromImage(CRowIterator(), 0, {}));
    EXPECT_FALSE(FlattenImage(CRowIterator()).GetSafeHandle());
    EXPECT_FALSE(MakeCursorFromBitmap(nullptr, 0, {}));
    HBITMAP andMask = nullptr;
    HBITMAP xorMask = nullptr;
    CTreeViewContainer::GetMaskBitmaps(nullptr, 0, andMask, xorMask);
    EXPECT_EQ(andMask, nullptr);
    EXPECT_EQ(xorMask, nullptr);
}
} // namespace
