#include "framework/PngImage.h"

#include "framework/ComPtr.h"
#include "framework/Luma.h"
#include "framework/Module.h"
#include "framework/Scope.h"

#include <shlwapi.h>
#include <wincodec.h>

#include <climits>

namespace
{
/// A decoded picture is blue, green, red and alpha, a byte each.
constexpr WORD kBitsPerPixel = sizeof(RGBQUAD) * CHAR_BIT;

CComPtr<IWICBitmapSource> OpenPng(std::span<const std::byte> file)
{
    CComPtr<IStream> stream;
    stream.Attach(::SHCreateMemStream(reinterpret_cast<const BYTE*>(file.data()), static_cast<UINT>(file.size())));
    CComPtr<IWICBitmapDecoder> decoder;
    CComPtr<IWICBitmapFrameDecode> frame;
    CComPtr<IWICBitmapSource> converted;
    if (stream &&
        SUCCEEDED(::CoCreateInstance(CLSID_WICPngDecoder, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&decoder))) &&
        SUCCEEDED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)))
        ::WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame, &converted);
    return converted;
}

CBitmap DecodePng(std::span<const std::byte> file)
{
    // Pictures load whether or not the thread uses COM; an apartment that it has is left as it is.
    const bool initialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    const TScopeExit uninitialise([&] {
        if (initialised)
            ::CoUninitialize();
    });

    const CComPtr<IWICBitmapSource> picture = OpenPng(file);
    UINT width = 0;
    UINT height = 0;
    if (!picture || FAILED(picture->GetSize(&width, &height)) || UINT64{width} * height > INT_MAX / sizeof(RGBQUAD))
        return {};

    const UINT stride = width * sizeof(RGBQUAD);
    CPngImage bitmap;
    if (!bitmap.Create(CSize(static_cast<int>(width), static_cast<int>(height))) ||
        FAILED(
            picture->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(bitmap.GetPixels().data()))))
        return {};
    return bitmap;
}
} // namespace

BOOL CPngImage::Create(CSize size)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = -size.cy;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = kBitsPerPixel;
    void* pixels = nullptr;
    return Attach(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
}

BOOL CPngImage::Load(UINT id, HINSTANCE module)
{
    return LoadFromMemory(AfxLoadResource(MAKEINTRESOURCE(id), kPngResourceType, module));
}

BOOL CPngImage::LoadFromMemory(std::span<const std::byte> file)
{
    return Attach(file.empty() ? nullptr : DecodePng(file).Detach());
}

std::span<RGBQUAD> CPngImage::GetPixels() const
{
    BITMAP description{};
    if (!GetBitmap(&description) || !description.bmBits || description.bmBitsPixel != kBitsPerPixel)
        return {};
    return {static_cast<RGBQUAD*>(description.bmBits), static_cast<size_t>(description.bmWidth) * description.bmHeight};
}

void CPngImage::MakeGrey()
{
    for (RGBQUAD& pixel : GetPixels())
    {
        const BYTE luma = Luma(pixel);
        pixel = {luma, luma, luma, pixel.rgbReserved};
    }
}

void CPngImage::Premultiply()
{
    for (RGBQUAD& pixel : GetPixels())
    {
        for (BYTE* channel : {&pixel.rgbRed, &pixel.rgbGreen, &pixel.rgbBlue})
            *channel = static_cast<BYTE>((*channel * pixel.rgbReserved + 127) / 255);
    }
}
