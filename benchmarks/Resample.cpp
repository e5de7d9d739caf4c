/*
 * Races two ways of shrinking a 6000 by 4000 picture to 1500 by 1000 against GDI's StretchBlt.
 * CompareWithStretchBlt draws the sample picture into a DIB section once, so both sides read the
 * same image, then times the given function against a stretch in the given mode. LinearResample
 * meets HALFTONE, which averages pixels, and ResizeDib meets COLORONCOLOR, which drops them.
 */
#include "benchmarks/Benchmark.h"
#include "framework/DeviceContext.h"
#include "gallery/host/SamplePicture.h"
#include "gdi/Convert.h"
#include "gridviews/pictures/ResizeDib.h"

#include <stdexcept>

namespace
{
constexpr CRect kPhotograph(0, 0, 6000, 4000);
constexpr CRect kPreview(0, 0, 1500, 1000);

CBitmap MakeDibSection(CSize size)
{
    BITMAPINFO info{};
    // The negative height makes the rows run from the top down. Uncompressed 24-bit pixels need no
    // colour table and allow an image size of 0.
    info.bmiHeader = {sizeof info.bmiHeader, size.cx, -size.cy, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Receives the address of the pixels, which belong to the bitmap and go with it; nothing here
    // reads it.
    void* bits = nullptr;
    CBitmap bitmap;
    if (!bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)))
        throw std::runtime_error("no DIB section");
    return bitmap;
}

using Shrinker = void (*)(const CRowIterator& photograph, CRowIterator& preview);

SComparison CompareWithStretchBlt(Shrinker shrink, int stretchMode)
{
    const CRowIterator photograph = MakeSamplePicture(kPhotograph.Width(), kPhotograph.Height());
    const CBitmap sameAsBitmap = MakeDibSection(kPhotograph.Size());
    const CBitmapDC source(sameAsBitmap);
    photograph.DrawImage(source, kPhotograph, kPhotograph);

    return Compare(
        [&] {
            // Empty at the start of each run, so making the destination is timed here as it is for
            // the peer.
            CRowIterator preview;
            shrink(photograph, preview);
        },
        [&] {
            const CBitmap preview = MakeDibSection(kPreview.Size());
            CBitmapDC dc(preview);
            ::SetStretchBltMode(dc, stretchMode);
            if (!dc.StretchBlt(kPreview, source, kPhotograph))
                throw std::runtime_error("StretchBlt failed");
        });
}

void Average(const CRowIterator& photograph, CRowIterator& preview)
{
    LinearResample(nullptr, photograph, preview, kPreview.Width(), kPreview.Height());
}

void Pick(const CRowIterator& photograph, CRowIterator& preview)
{
    ResizeDib(nullptr, photograph, preview, kPreview.Width(), kPreview.Height());
}

const SBenchmark kAverage("imaging/resample", 1.25, [] { return CompareWithStretchBlt(Average, HALFTONE); });
const SBenchmark kPick("gridviews/resize-dib", 1.0, [] { return CompareWithStretchBlt(Pick, COLORONCOLOR); });
} // namespace
