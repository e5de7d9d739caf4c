/*
 * Decodes the first frame of an image file through the Windows Imaging Component into a
 * CRowIterator. ReadImageFile opens the stream and hands it to Decode, which picks one of our
 * formats from the stored one, creates the image, converts the frame where the formats differ and
 * copies the rows into the image's own memory. The helpers report failure by the CQException that
 * Check throws, and ReadImageFile turns it into a returned code.
 */
#include "gallery/host/SampleFileUtility.h"

#include "gdi/Pixels.h"

#include <shlwapi.h>
#include <wincodec.h>

#include <vector>

namespace
{
/// A format of the system's and the one of ours whose rows are the same, but for the order of 16-bit colours.
struct SFormatPair
{
    const GUID& system;
    EQPixelFormat ours;
};

const SFormatPair kOpaque{GUID_WICPixelFormat24bppBGR, EQPixelFormat::Rgb24};
const SFormatPair kTransparent{GUID_WICPixelFormat32bppBGRA, EQPixelFormat::Rgba32};
const SFormatPair kKeptFormats[] = {
    {GUID_WICPixelFormat1bppIndexed, EQPixelFormat::Palette1},
    {GUID_WICPixelFormat4bppIndexed, EQPixelFormat::Palette4},
    {GUID_WICPixelFormat8bppIndexed, EQPixelFormat::Palette8},
    {GUID_WICPixelFormat8bppGray, EQPixelFormat::Grey8},
    {GUID_WICPixelFormat16bppGray, EQPixelFormat::Grey16},
    {GUID_WICPixelFormat48bppRGB, EQPixelFormat::Rgb48},
    {GUID_WICPixelFormat64bppRGBA, EQPixelFormat::Rgba64},
};

void Check(HRESULT result)
{
    if (FAILED(result))
        throw CQException(result == E_OUTOFMEMORY ? kTeskOutOfMemory : kTeskBadArgument);
}

/// Empty for a frame without a palette.
std::vector<RGBQUAD> PaletteOf(IWICImagingFactory& factory, IWICBitmapSource& frame, BOOL& hasAlpha)
{
    CComPtr<IWICPalette> palette;
    Check(factory.CreatePalette(&palette));
    // A failure here counts as "no palette" and not as an error; hasAlpha then stays as the caller
    // set it.
    if (FAILED(frame.CopyPalette(palette)))
        return {};

    std::vector<RGBQUAD> entries(kMaxPaletteCount);
    UINT count = 0;
    Check(palette->HasAlpha(&hasAlpha));
    Check(palette->GetColors(kMaxPaletteCount, reinterpret_cast<WICColor*>(entries.data()), &count));
    entries.resize(count);
    // A WICColor has its alpha in the byte that RGBQUAD reserves, so the alpha is cleared once
    // HasAlpha has been asked.
    for (RGBQUAD& entry : entries)
        entry.rgbReserved = 0;
    return entries;
}

SFormatPair ChooseFormat(IWICImagingFactory& factory, const GUID& stored)
{
    for (const SFormatPair& kept : kKeptFormats)
    {
        if (kept.system == stored)
            return kept;
    }
    CComPtr<IWICComponentInfo> component;
    Check(factory.CreateComponentInfo(stored, &component));
    const CComQIPtr<IWICPixelFormatInfo2> info(component);
    // Stays TRUE if the system's description lacks IWICPixelFormatInfo2, so that an unknown format
    // goes to Rgba32 and loses no alpha.
    BOOL transparent = TRUE;
    if (info)
        Check(info->SupportsTransparency(&transparent));
    return transparent ? kTransparent : kOpaque;
}

/// By way of 32 bits, because Wine cannot take a picture of few bits straight to 24.
CComPtr<IWICBitmapSource> Converted(IWICBitmapSource& frame, const GUID& stored, const GUID& wanted)
{
    if (stored == wanted)
        return &frame;
    CComPtr<IWICBitmapSource> wide;
    CComPtr<IWICBitmapSource> converted;
    Check(::WICConvertBitmapSource(kTransparent.system, &frame, &wide));
    Check(::WICConvertBitmapSource(wanted, wide, &converted));
    return converted;
}

/// The system puts red first in its 16-bit formats.
void PutBlueFirst(CRowIterator& image)
{
    // The step between pixels is 3 words for Rgb48 and 4 for Rgba64, whose alpha at index 3 stays
    // in place.
    const int samples = image.GetPixelFormat().GetSamplesPerPixel();
    const int width = image.GetWidth();
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        auto* pixel = reinterpret_cast<WORD*>(image.GetRow(y));
        for (int x = 0; x < width; ++x, pixel += samples)
            std::swap(pixel[0], pixel[2]);
    }
}

CRowIterator Decode(IStream& file)
{
    CComPtr<IWICImagingFactory> factory;
    CComPtr<IWICBitmapDecoder> decoder;
    CComPtr<IWICBitmapFrameDecode> frame;
    Check(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory.p)));
    Check(factory->CreateDecoderFromStream(&file, nullptr, WICDecodeMetadataCacheOnDemand, &decoder));
    Check(decoder->GetFrame(0, &frame));

    UINT width = 0;
    UINT height = 0;
    GUID stored{};
    Check(frame->GetSize(&width, &height));
    Check(frame->GetPixelFormat(&stored));
    BOOL paletteHasAlpha = FALSE;
    const std::vector<RGBQUAD> palette = PaletteOf(*factory, *frame, paletteHasAlpha);
    // A palette with alpha cannot be kept, as its entries have lost theirs, so such a picture
    // becomes Rgba32.
    const SFormatPair format = paletteHasAlpha ? kTransparent : ChooseFormat(*factory, stored);

    CRowIterator image;
    image.Create(static_cast<int>(width), static_cast<int>(height), format.ours, nullptr, palette);
    const CComPtr<IWICBitmapSource> pixels = Converted(*frame, stored, format.system);
    // CopyPixels fills one block from row 0 on, so the stride must be that of the image's own
    // rows.
    const auto stride = static_cast<UINT>(GetDibStride(image.GetWidth(), image.GetBPP()));
    Check(pixels->CopyPixels(nullptr, stride, stride * height, image.GetRow(0)));
    // Grey16 has one sample per pixel; swapping there would exchange neighbouring pixels.
    if (image.GetPixelFormat().Is16Bit() && !image.GetPixelFormat().IsGrey())
        PutBlueFirst(image);
    return image;
}
} // namespace

CErrorAutoThrow CSampleFileUtility::ReadImageFile(const wchar_t* path, CRowIterator& image, int, void*, void*, bool,
                                                  void*, void*, bool, bool, bool)
{
    CComPtr<IStream> file;
    if (FAILED(::SHCreateStreamOnFileW(path, STGM_READ | STGM_SHARE_DENY_NONE, &file)))
        return kTeskFileNotFound;
    try
    {
        // Assigned only after Decode has returned, so a failure leaves the caller's image
        // untouched.
        image = Decode(*file);
        return kTeskSuccess;
    }
    catch (const CQException& failure)
    {
        return failure.GetErrorCode();
    }
}
