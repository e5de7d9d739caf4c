/*
 * Tests images held in memory: how each pixel format lays out its bytes, how views share pixels,
 * how images are drawn through GDI and how they are read from and written to DIBs. ImageOf builds
 * an image from 0xAARRGGBB values and ArgbsOf reads one back, so most cases compare two short
 * lists. Drawn does the same for a device context, where red marks what was not painted. Refused
 * calls return an error code and must leave the image's pixels as they were.
 */
#include "framework/DeviceContext.h"
#include "gdi/QDeviceContext.h"
#include "tests/gdi/TestImages.h"

#include <cstring>

using enum EQPixelFormat;

namespace
{
constexpr DWORD K = kOpaqueBlack;
constexpr DWORD W = kOpaqueWhite;

/// What the drawing leaves on a red device.
Argbs Drawn(CSize size, const std::function<void(HDC)>& draw)
{
    CClientDC screen(nullptr);
    CBitmap bitmap;
    // Made compatible with the screen, because a bitmap compatible with a new memory context would
    // be monochrome.
    bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    CBitmapDC dc(bitmap);
    dc.FillSolidRect(CRect(CPoint(), size), RGB(255, 0, 0));
    draw(dc);
    Argbs pixels;
    // GetPixel returns 0x00BBGGRR. Swapping the bytes and shifting right by 8 turns 0x00302010
    // into 0x00102030, and K adds the alpha that a COLORREF lacks.
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            pixels.push_back(K | _byteswap_ulong(dc.GetPixel(x, y)) >> 8);
    return pixels;
}

TEST(RowIteratorTest, EachFormatStoresAFillColourInItsLayout)
{
    // Entry 1 is close to the fill colour but not equal to it, so the palette formats have to look
    // for the nearest entry.
    const RGBQUAD palette[] = {{0, 0, 0, 0}, {40, 100, 190, 0}};
    const struct
    {
        int format;
        int depth;
        // The grey is 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2. It is stored as 124 in 8
        // bits and as 124.2 * 257 = 31919 in 16, which is 0x7CAF with the low byte first. A 16-bit
        // colour channel repeats its byte, as 200 * 257 = 0xC8C8.
        std::vector<BYTE> row;
    } cases[] = {
        {1, 1, {0x80}},
        {2, 4, {0x10}},
        {3, 8, {1}},
        {4, 8, {1}},
        {5, 8, {124}},
        {6, 16, {124, 7}},
        {7, 24, {50, 100, 200}},
        {8, 32, {50, 100, 200, 7}},
        {9, 32, {50, 100, 200, 0}},
        {10, 16, {0xAF, 124}},
        {11, 32, {0xAF, 124, 7, 7}},
        {12, 48, {50, 50, 100, 100, 200, 200}},
        {13, 64, {50, 50, 100, 100, 200, 200, 7, 7}},
    };
    CColorRef fill(RGB(200, 100, 50));
    fill.SetAlpha(7);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.format);
        CRowIterator image;
        image.Create(1, 3, static_cast<EQPixelFormat>(c.format), &fill, palette);
        EXPECT_EQ(image.GetBPP(), c.depth);
        const CRowLock row(image, 2);
        // GetBytesPerRow counts no padding: one pixel of 24 bits gives 3 bytes, where a DIB row
        // would take 4.
        EXPECT_EQ(std::vector(row.BytePtr(), row.BytePtr(image.GetBytesPerRow())), c.row);
        // Rows run from 0 to 2. Locking one outside that range is allowed and yields a null
        // pointer.
        EXPECT_EQ(CRowLock(image, 3).BytePtr(1), nullptr);
        EXPECT_EQ(CRowLock(image, -1).BytePtr(), nullptr);
    }
}

TEST(RowIteratorTest, ViewsSharePixelsAndOutliveTheirSource)
{
    CRowIterator view, copy;
    {
        CRowIterator source = ImageOf(Grey8, 3, {K, K, K, K, K, W});
        source.OffsetRect(10, 20);
        // The rectangle is in the source's shifted coordinates and is clipped to the source, which
        // covers (10, 20, 13, 22). That leaves columns 1 and 2 of row 1.
        view.Attach(source, CRect(11, 21, 99, 99));
        copy.Copy(view);
        // Counts from the image's own corner, not from the offset, so this is the view's first
        // pixel. The copy was taken before and keeps its black.
        source.GetRow(1)[1] = 0x40;
        // Made again at the same size and format, it still does not write over what the view shows.
        source.CreateGreyscale(3, 2);
        source.CreateRGB(3, 2);
    }
    EXPECT_EQ(view.GetRect(), CRect(11, 21, 13, 22));
    EXPECT_EQ(ArgbsOf(view), Argbs({0xFF404040, W}));
    EXPECT_EQ(copy.GetRect(), view.GetRect());
    EXPECT_EQ(ArgbsOf(copy), Argbs({K, W}));
}

TEST(RowIteratorTest, AFailureLeavesTheImageAsItWas)
{
    CRowIterator image = ImageOf(Rgb24, 2, {K, W});
    const RGBQUAD threeEntries[3] = {};
    EXPECT_EQ(image.CreateRGB(-1, 1), kTeskBadArgument);
    EXPECT_EQ(image.CreateRGB(1, 0), kTeskBadArgument);
    EXPECT_EQ(image.CreateRGB(INT_MAX, INT_MAX), kTeskBadArgument);
    // Each side is acceptable, but 32767 * 32767 pixels of 8 bytes come to about 8.6 billion
    // bytes, hence a different error from the one for INT_MAX.
    EXPECT_EQ(image.Create(32767, 32767, Rgba64), kTeskOutOfMemory);
    EXPECT_EQ(image.Create(1, 1, static_cast<EQPixelFormat>(14)), kTeskBadArgument);
    // One bit tells only two colours apart, so a palette of three is refused.
    EXPECT_EQ(image.Create(1, 1, Palette1, nullptr, threeEntries), kTeskBadArgument);
    EXPECT_EQ(image.Copy(CRowIterator()), kTeskBadArgument);
    EXPECT_EQ(image.Attach(CRowIterator()), kTeskBadArgument);
    // The image is 2 pixels wide, so a rectangle that starts at column 2 has nothing in common
    // with it.
    EXPECT_EQ(image.Attach(image, CRect(2, 0, 3, 1)), kTeskBadArgument);
    // The second rectangle is the part to draw. It reaches one row below this image, which has a
    // single row, and is refused rather than clipped.
    EXPECT_EQ(image.DrawImage(CClientDC(nullptr), CRect(0, 0, 2, 2), CRect(0, 0, 2, 2)), kTeskBadArgument);
    EXPECT_EQ(ArgbsOf(image), Argbs({K, W}));
}

TEST(RowIteratorTest, APartOfAViewIsDrawnTheRightWayUpInEveryFormat)
{
    constexpr DWORD R = 0xFFFF0000;
    for (const EQPixelFormat format : AllPixelFormats())
    {
        // In the packed formats one view starts inside a byte and the other on its edge.
        for (const int left : {7, 8})
        {
            SCOPED_TRACE(testing::Message() << static_cast<int>(format) << " from " << left);
            Argbs pixels(11 * 5, K);
            // The view's corner is (left, 1), so this white pixel is at (1, 1) in the view and at
            // the top left of the part drawn. A flipped or shifted drawing would put it elsewhere.
            pixels[11 * 2 + left + 1] = W;
            CRowIterator view;
            view.Attach(ImageOf(format, 11, pixels), CRect(left, 1, 11, 5));
            EXPECT_EQ(Drawn({3, 2}, [&](HDC dc) { view.DrawImage(dc, CRect(1, 0, 3, 2), CRect(1, 1, 3, 3)); }),
                      Argbs({R, W, K, R, K, K}));
        }
    }
}

TEST(RowIteratorTest, TheDeviceContextDrawsAtTheImagesSizeOrOverARectangle)
{
    const CRowIterator image = ImageOf(Rgb24, 2, {0xFF102030, W});
    const CComPtr<IUnknown> object = new CQDeviceContext(nullptr);
    EXPECT_TRUE(CComQIPtr<IQDeviceContext>(object));
    EXPECT_EQ(Drawn({3, 1}, [&](HDC dc) { CQDeviceContext(dc).DrawImage(image, nullptr); }),
              Argbs({0xFF102030, W, 0xFFFF0000}));
    // At twice the width each pixel appears twice, with no blend between the two.
    EXPECT_EQ(Drawn({4, 1}, [&](HDC dc) { CQDeviceContext(dc).DrawImage(image, CRect(0, 0, 4, 1)); }),
              Argbs({0xFF102030, 0xFF102030, W, W}));
}

BITMAPINFOHEADER Header(int width, int height, WORD depth, DWORD compression = BI_RGB, DWORD colours = 0)
{
    // The image size field stays 0 even for the run-length cases, so the reader has to find the
    // end of the pixels without it.
    return {sizeof(BITMAPINFOHEADER), width, height, 1, depth, compression, 0, 0, 0, colours, 0};
}

/// What follows the header is given as little-endian DWORDs.
std::vector<BYTE> Dib(const BITMAPINFOHEADER& header, const std::vector<DWORD>& rest)
{
    // The low byte of a DWORD comes first: 0x80 is the row 80 00 00 00, already padded to four
    // bytes as a DIB row must be.
    std::vector<BYTE> bytes(sizeof header + rest.size() * sizeof(DWORD));
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, rest.data(), rest.size() * sizeof(DWORD));
    return bytes;
}

TEST(DibTest, EachEncodingIsReadAndRefusedWhenCutShort)
{
    constexpr DWORD B = 0xFF0000FF;
    BITMAPINFOHEADER withAlphaMask = Header(1, 1, 32, BI_BITFIELDS);
    // The four masks belong to the header here, 40 + 16 = 56 bytes, and the last one adds alpha.
    // Red has the lowest byte, so 0x80102030 reads as 0x80302010.
    withAlphaMask.biSize += 4 * sizeof(DWORD);
    const struct
    {
        const char* name;
        // In the 8-bit run-length case FF 01 asks for 255 pixels of index 1, but the bottom row
        // takes only 3. After the end of line, 00 03 announces the literal bytes 01 00 01, padded
        // to an even count, and 00 01 ends the picture.
        std::vector<BYTE> dib;
        // Top row first, whatever the order in the DIB. In the nibble case 00 02 01 01 skips one
        // pixel right and one row up, and 03 10 then writes indexes 1, 0, 1; the pixels skipped
        // have index 0.
        Argbs pixels;
    } cases[] = {
        {"1 bit, bottom up", Dib(Header(2, 2, 1), {0x0000FF, 0xFFFFFF, 0x80, 0x40}), {B, W, W, B}},
        {"4 bits, top down", Dib(Header(1, -2, 4, BI_RGB, 2), {0x0000FF, 0xFFFFFF, 0x00, 0x10}), {B, W}},
        {"index beyond the palette", Dib(Header(2, 1, 8, BI_RGB, 1), {0x0000FF, 0xC800}), {B, K}},
        {"5-5-5", Dib(Header(2, 1, 16), {0x7FFF001F}), {B, W}},
        {"5-6-5", Dib(Header(1, 1, 16, BI_BITFIELDS), {0xF800, 0x07E0, 0x001F, 0x07E0}), {0xFF00FF00}},
        {"24 bits after a colour table", Dib(Header(1, 1, 24, BI_RGB, 1), {0, 0x102030}), {0xFF102030}},
        {"32 bits", Dib(Header(1, 1, 32), {0x00102030}), {0xFF102030}},
        {"alpha", Dib(withAlphaMask, {0xFF, 0xFF00, 0xFF0000, 0xFF000000, 0x80102030}), {0x80302010}},
        {"a run past the edge, then literal bytes",
         Dib(Header(3, 2, 8, BI_RLE8, 2), {0x0000FF, 0xFFFFFF, 0x000001FF, 0x00010300, 0x01000001}),
         {W, B, W, W, W, W}},
        {"a skip, then a run of nibbles",
         Dib(Header(4, 2, 4, BI_RLE4, 2), {0x0000FF, 0xFFFFFF, 0x01010200, 0x01001003}),
         {B, W, B, W, B, B, B, B}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRowIterator image;
        ASSERT_EQ(image.CreateFromDIB(c.dib), kTeskSuccess);
        // The cuts fall in the header, the palette and the pixels. Even a missing padding byte at
        // the end of the last row counts as too short.
        for (size_t length = 0; length < c.dib.size(); ++length)
            EXPECT_EQ(image.CreateFromDIB(std::span(c.dib).first(length)), kTeskBadArgument) << length;
        // Compared after the refused calls, which therefore must not have touched the image.
        EXPECT_EQ(ArgbsOf(image), c.pixels);
    }
}

TEST(DibTest, ImpossibleHeadersAreRefused)
{
    BITMAPINFOHEADER tooShort = Header(1, 1, 24);
    tooShort.biSize = 12;
    // INT_MIN has no positive counterpart, 4 bits can index 16 colours and not 17, and 0x40000000
    // palette entries of 4 bytes overflow 32 bits to 0. BI_RLE8 demands 8 bits per pixel and a
    // bottom-up picture.
    for (const BITMAPINFOHEADER& header :
         {Header(1, 1, 0), Header(1, 1, 7), Header(0, 1, 24), Header(-1, 1, 24), Header(1, INT_MIN, 24),
          Header(INT_MAX, INT_MAX, 32), Header(1, 1, 4, BI_RGB, 17), Header(1, 1, 24, BI_RGB, 0x40000000),
          Header(1, 1, 24, BI_RLE8), Header(1, -1, 8, BI_RLE8), Header(1, 1, 24, BI_JPEG), tooShort})
    {
        // The zeros after the header have room for a full palette and a row, so a refusal is due
        // to the header. This overload gets no length and could not notice a missing row.
        const std::vector<BYTE> dib = Dib(header, std::vector<DWORD>(300));
        EXPECT_EQ(CRowIterator().CreateFromDIB(reinterpret_cast<const BITMAPINFOHEADER*>(dib.data())), kTeskBadArgument)
            << testing::PrintToString(header);
    }
}
} // namespace

namespace
{
TEST(DibTest, EveryFormatCopiesToABlockThatReadsBackTheSame)
{
    for (EQPixelFormat format : AllPixelFormats())
    {
        SCOPED_TRACE(static_cast<int>(format));
        // Black and white alone, as these survive every format, even one bit or grey.
        const Argbs pixels = {K, W, K, W, W, K};
        const CRowIterator image = ImageOf(format, 3, pixels);
        CUniqueGlobal block;
        ASSERT_EQ(image.CopyToDIBHandle(block), kTeskSuccess);
        ASSERT_TRUE(block);

        const auto* header = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(block.get()));
        EXPECT_EQ(header->biHeight, 2); // bottom-up, as the clipboard expects
        // Formats with 16 bits per channel, and grey with alpha, are written as 32 bits per pixel;
        // the others keep their depth.
        EXPECT_EQ(header->biBitCount, CQPixelFormat(format).Is16Bit() || format == GreyAlpha16 ? 32 : image.GetBPP());
        CRowIterator copy;
        // GlobalSize may be more than was asked for, so bytes left over after the pixels have to
        // be accepted.
        EXPECT_EQ(copy.CreateFromDIB(std::span(reinterpret_cast<const BYTE*>(header), ::GlobalSize(block.get()))),
                  kTeskSuccess);
        ::GlobalUnlock(block.get());
        EXPECT_EQ(ArgbsOf(copy), pixels);
    }
    CUniqueGlobal none;
    EXPECT_EQ(CRowIterator().CopyToDIBHandle(none), kTeskBadArgument);
    EXPECT_FALSE(none);
}
} // namespace
