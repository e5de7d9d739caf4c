/*
 * Decodes the first frame of a picture file into rows of 32 bits with alpha or 24 bits without.
 * ReadImageFile opens the file as a stream and passes it to Decode, where each failing call throws
 * through Check. The exception goes no further than ReadImageFile, which turns it back into an
 * error code.
 */
#include "PictureFiles.h"

#include <shlwapi.h>
#include <wincodec.h>

namespace
{
void Check(HRESULT result)
{
    // Running out of memory keeps its own code; any other failure, be it a missing decoder or a
    // damaged row, becomes a bad argument.
    if (FAILED(result))
        throw CQException(result == E_OUTOFMEMORY ? kTeskOutOfMemory : kTeskBadArgument);
}

bool CanBeTransparent(IWICImagingFactory& factory, const GUID& format)
{
    CComPtr<IWICComponentInfo> component;
    Check(factory.CreateComponentInfo(format, &component));
    const CComQIPtr<IWICPixelFormatInfo2> info(component);
    BOOL transparent = FALSE;
    // A component without this interface leaves the pointer null, and the format then counts as
    // opaque.
    if (info)
        Check(info->SupportsTransparency(&transparent));
    return transparent;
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
    // Asked of the stored format, since after the conversion to BGRA below every picture would
    // seem to have alpha.
    const bool transparent = CanBeTransparent(*factory, stored);

    // By way of 32 bits, because Wine cannot take a picture of few bits straight to 24.
    CComPtr<IWICBitmapSource> wide;
    CComPtr<IWICBitmapSource> pixels;
    Check(::WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame, &wide));
    if (transparent)
        pixels = wide;
    else
        Check(::WICConvertBitmapSource(GUID_WICPixelFormat24bppBGR, wide, &pixels));

    CRowIterator image;
    image.Create(static_cast<int>(width), static_cast<int>(height),
                 transparent ? EQPixelFormat::Rgba32 : EQPixelFormat::Rgb24);
    // Row by row, whichever way up the image keeps them.
    const auto bytesPerRow = static_cast<UINT>(image.GetBytesPerRow());
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        const WICRect row{0, y, static_cast<INT>(width), 1};
        // The row's size serves as both stride and buffer size, which holds because the rectangle
        // is one line high.
        Check(pixels->CopyPixels(&row, bytesPerRow, bytesPerRow, image.GetRow(y)));
    }
    return image;
}
} // namespace

const _SInterfaceEntry* CPictureFiles::GetInterfaceTable()
{
    static const _SInterfaceEntry table[] = {InterfaceEntry<CPictureFiles, IFileUtility>(), {}};
    return table;
}

CErrorAutoThrow CPictureFiles::ReadImageFile(const wchar_t* path, CRowIterator& image, int, void*, void*, bool, void*,
                                             void*, bool, bool, bool)
{
    CComPtr<IStream> file;
    if (FAILED(::SHCreateStreamOnFileW(path, STGM_READ | STGM_SHARE_DENY_NONE, &file)))
        return kTeskFileNotFound;
    try
    {
        // Assigned only once Decode has returned, so a failure at a late row leaves the caller's
        // image untouched.
        image = Decode(*file);
        return kTeskSuccess;
    }
    catch (const CQException& failure)
    {
        return failure.GetErrorCode();
    }
}
