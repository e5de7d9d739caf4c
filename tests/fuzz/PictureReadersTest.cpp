// Pictures that come from outside: packed DIBs, bitmap files, PNG resources and picture files.
#include "framework/DeviceContext.h"
#include "framework/File.h"
#include "framework/PngImage.h"
#include "gdi/Convert.h"
#include "gridviews/pictures/ResizeDib.h"
#include "tests/fuzz/FuzzRun.h"
#include "xui/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// One file serves all inputs of the test: each input writes it anew, and it is deleted after the
// run.
constexpr const wchar_t* kPictureFile = L"C:\\windows\\temp\\fuzz-picture";
constexpr int kCanvasSide = 64;

/// Every row of a picture that was read is there, whole.
bool IsWhole(const CRowIterator& image)
{
    // An attached picture must have at least one pixel, which also keeps the offset of the last
    // byte in a row from being negative.
    if (!image.IsAttached() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return false;
    BYTE seen = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        const CConstRowLock row(image, y);
        if (!row.BytePtr())
            return false;
        // Reads both ends of each row, so that the picture's whole extent is reached and not just
        // its first bytes.
        seen ^= *row.BytePtr() ^ *row.BytePtr(image.GetBytesPerRow() - 1);
    }
    static_cast<void>(seen);
    return true;
}

/// What the picture helpers do with a picture that was read: mirror it, resize and resample it, make it grey and
/// dither it, and write it out again, which reads back as the same size.
void ExpectTheHelpersTakeIt(const CRowIterator& image)
{
    CRowIterator mirrored;
    EXPECT_EQ(static_cast<TeskErrorCode>(MirrorDibRows(nullptr, image, mirrored)), kTeskSuccess);
    // Widens and flattens at once: a picture of 10 by 10 becomes 16 by 3. The limits keep the
    // width within the largest side and the height at 1 or more.
    const int width = std::min(image.GetWidth() * 3 / 2 + 1, kMaxImageSide);
    const int height = std::max(image.GetHeight() / 3, 1);
    CRowIterator resized;
    EXPECT_EQ(static_cast<TeskErrorCode>(ResizeDib(nullptr, image, resized, width, height)), kTeskSuccess);
    EXPECT_EQ(resized.GetSize(), CSize(width, height));
    // Resampled once for each direction: after 16 by 3, the sizes are 16 by 4 and 5 by 3.
    for (const CSize size : {CSize(width, height + 1), CSize(std::max(width / 3, 1), height)})
    {
        CRowIterator resampled;
        EXPECT_EQ(static_cast<TeskErrorCode>(LinearResample(nullptr, image, resampled, size.cx, size.cy)),
                  kTeskSuccess);
        EXPECT_EQ(resampled.GetSize(), size);
    }
    // Used for both results on purpose or not, the second call gets a destination that already
    // holds a picture and must still succeed.
    CRowIterator converted;
    EXPECT_EQ(static_cast<TeskErrorCode>(GreyScaleDIB(nullptr, image, converted)), kTeskSuccess);
    EXPECT_EQ(static_cast<TeskErrorCode>(DitherDIBQuick8(nullptr, image, converted)), kTeskSuccess);

    CUniqueGlobal block;
    ASSERT_EQ(static_cast<TeskErrorCode>(image.CopyToDIBHandle(block)), kTeskSuccess);
    const auto* dib = static_cast<const BYTE*>(::GlobalLock(block.get()));
    CRowIterator again;
    // GlobalSize may be more than was asked for, as the system rounds blocks up, so the reader has
    // to accept bytes after the picture.
    EXPECT_EQ(static_cast<TeskErrorCode>(again.CreateFromDIB({dib, ::GlobalSize(block.get())})), kTeskSuccess);
    ::GlobalUnlock(block.get());
    EXPECT_EQ(again.GetSize(), image.GetSize());
}

// Turns a reader's code into the answer that RunFuzz counts. Bad argument is the one refusal
// expected: another error code fails the test, though the input still counts as refused.
bool ExpectReadOrRefused(TeskErrorCode code, const CRowIterator& image)
{
    if (code != kTeskSuccess)
    {
        EXPECT_EQ(code, kTeskBadArgument);
        EXPECT_FALSE(image.IsAttached()) << "a refused picture leaves nothing";
        return false;
    }
    EXPECT_TRUE(IsWhole(image));
    // Asked again because a failed expectation does not stop the function, and the helpers are not
    // to be given a picture with missing rows.
    if (IsWhole(image))
        ExpectTheHelpersTakeIt(image);
    return true;
}

TEST_F(Fuzz, dib)
{
    const auto seeds = LoadCorpus(L"dib");
    RunFuzz({"dib", seeds, [](std::span<const BYTE> input) {
                 CRowIterator image;
                 const TeskErrorCode code = image.CreateFromDIB(input);
                 return ExpectReadOrRefused(code, image);
             }});
}

TEST_F(Fuzz, bitmap_file)
{
    const auto seeds = LoadCorpus(L"bitmap_file");
    RunFuzz({"bitmap_file", seeds, [](std::span<const BYTE> input) {
                 CRowIterator image;
                 const TeskErrorCode code =
                     LoadDibFromBitmapFile({reinterpret_cast<const std::byte*>(input.data()), input.size()}, image);
                 return ExpectReadOrRefused(code, image);
             }});
}

TEST_F(Fuzz, png)
{
    const auto seeds = LoadCorpus(L"png");
    RunFuzz({"png", seeds, [](std::span<const BYTE> input) {
                 CPngImage picture;
                 // The loader takes std::byte, so the same memory is viewed through a cast and not
                 // copied; it still ends at the guard page.
                 if (!picture.LoadFromMemory({reinterpret_cast<const std::byte*>(input.data()), input.size()}))
                 {
                     EXPECT_EQ(picture.GetSafeHandle(), nullptr) << "a damaged picture leaves no bitmap";
                     return false;
                 }
                 const CSize size = picture.GetSize();
                 // One element for each pixel, with no padding at the ends of rows. The width is
                 // widened before the multiplication, so that the product is computed as size_t.
                 EXPECT_EQ(picture.GetPixels().size(), static_cast<size_t>(size.cx) * size.cy);
                 // These two have no result to compare; they run so that a fault over a picture
                 // just read shows up under its input.
                 picture.Premultiply();
                 picture.MakeGrey();
                 return true;
             }});
}

/// Picture files, as the message centre's icon and the pages' pictures are read: PNG and bitmap files alike.
TEST_F(Fuzz, picture_file)
{
    // The bitmap seeds follow the PNG ones, so the seed numbers in replay lines count through
    // both. In one pool, a splice can also join the head of one format to the tail of the other.
    auto seeds = LoadCorpus(L"png");
    for (Bytes& seed : LoadCorpus(L"bitmap_file"))
        seeds.push_back(std::move(seed));
    CPngImage canvas;
    ASSERT_TRUE(canvas.Create(CSize(kCanvasSide, kCanvasSide)));
    // Declared after the canvas and so destroyed before it. Both serve all inputs, which is why
    // the reader captures by reference.
    CBitmapDC dc(canvas);
    RunFuzz({"picture_file", seeds, [&](std::span<const BYTE> input) {
                 WriteInputFile(kPictureFile, input);
                 CXToolbarImage image;
                 const bool loaded = image.LoadFile(kPictureFile);
                 {
                     CFile file;
                     // An exclusive open fails while another handle to the file is open, so this
                     // catches a loader that keeps it, after a refusal as well as after a success.
                     // The inner block ends this handle's scope before the next input writes the
                     // file.
                     EXPECT_TRUE(file.Open(kPictureFile, CFile::modeWrite | CFile::shareExclusive))
                         << "the picture's file is let go";
                 }
                 if (!loaded)
                 {
                     EXPECT_TRUE(image.IsEmpty());
                     return false;
                 }
                 const CSize size = image.GetSize();
                 // Coordinates run from 0 to the size less one, so this point lies just outside
                 // the picture and must not count as opaque.
                 EXPECT_FALSE(image.IsPixelOpaque(size.cx, size.cy));
                 // The last pixel may be opaque or not, so the answer is ignored; what matters is
                 // that the lookup at the far corner stays within the pixels.
                 image.IsPixelOpaque(size.cx - 1, size.cy - 1);
                 // The picture may be larger than the canvas of 64 by 64, and drawing must still
                 // report success.
                 EXPECT_TRUE(image.DrawImage(&dc, 0, 0, /*disabled=*/true));
                 EXPECT_TRUE(image.Draw16Image(&dc, 8, 8));
                 return true;
             }});
    ::DeleteFileW(kPictureFile);
}
} // namespace
