#include "framework/GdiPlus.h"

#include "framework/ComPtr.h"
#include "framework/File.h"
#include "framework/Scope.h"

#include <shlwapi.h>
#include <wincodec.h>

#include <climits>
#include <vector>

namespace
{
/// The largest picture file that is read.
constexpr size_t kLargestPictureFile = 64 * 1024 * 1024;
constexpr UINT kFileChunk = 64 * 1024;
/// As the library's own images.
constexpr UINT kLargestSide = 32767;
constexpr UINT64 kLargestPixelBytes = INT_MAX;
constexpr UINT64 kBytesPerPixel = 4;

/// A file's bytes in a stream in memory; null for a file that cannot be read or is too large.
CComPtr<IStream> ReadIntoMemory(const wchar_t* path)
{
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return nullptr;
    std::vector<BYTE> bytes;
    for (UINT read = kFileChunk; read == kFileChunk;)
    {
        if (bytes.size() >= kLargestPictureFile)
            return nullptr;
        const size_t at = bytes.size();
        bytes.resize(at + kFileChunk);
        read = file.Read(bytes.data() + at, kFileChunk);
        bytes.resize(at + read);
    }
    CComPtr<IStream> stream;
    stream.Attach(::SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
    return stream;
}

/// Whether the picture's first frame has a size that a bitmap can hold, as its header says; false when no decoder
/// of the system knows it. Only the header is read, and the stream is left at its start.
bool HasPossibleSize(IStream* stream)
{
    // Pictures load whether or not the thread uses COM; an apartment that it has is left as it is.
    const bool initialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    const TScopeExit uninitialise([&] {
        if (initialised)
            ::CoUninitialize();
    });
    CComPtr<IWICImagingFactory> factory;
    CComPtr<IWICBitmapDecoder> decoder;
    CComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    const bool known =
        SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&width, &height));
    const LARGE_INTEGER start{};
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    return known && width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide &&
           UINT64{width} * height * kBytesPerPixel <= kLargestPixelBytes;
}
} // namespace

void AfxStartGdiPlus()
{
    // Never shut down: that may not be done while a library unloads, and GDI+ objects may live until then.
    [[maybe_unused]] static const Gdiplus::Status started = [] {
        ULONG_PTR token = 0;
        const Gdiplus::GdiplusStartupInput input;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr);
    }();
}

std::unique_ptr<Gdiplus::Bitmap> AfxLoadPictureFile(const wchar_t* path)
{
    const CComPtr<IStream> stream = ReadIntoMemory(path);
    if (!stream || !HasPossibleSize(stream))
        return nullptr;
    AfxStartGdiPlus();
    Gdiplus::Bitmap read(stream);
    if (read.GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    // A copy of the pixels, which needs the stream no longer.
    std::unique_ptr<Gdiplus::Bitmap> copy(
        read.Clone(0, 0, static_cast<INT>(read.GetWidth()), static_cast<INT>(read.GetHeight()), PixelFormat32bppARGB));
    if (!copy || copy->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    return copy;
}
