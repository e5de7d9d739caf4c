#include "containers/tree/DragCursor.h"

#include "framework/DeviceContext.h"
#include "framework/GdiPlus.h"

#include <vector>

namespace
{
/// The pixels of a bitmap as 0x00RRGGBB, top row first.
std::vector<DWORD> PixelsOf(HBITMAP bitmap, CSize size)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<size_t>(size.cx) * size.cy);
    const CClientDC screen(nullptr);
    if (::GetDIBits(screen.GetSafeHdc(), bitmap, 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS) != size.cy)
        pixels.clear();
    return pixels;
}

/// 0x00RRGGBB, as DIB pixels hold a COLORREF.
DWORD DibPixelOf(COLORREF colour)
{
    return (DWORD{GetRValue(colour)} << 16) | (DWORD{GetGValue(colour)} << 8) | GetBValue(colour);
}
} // namespace

SCursorMasks MakeCursorMasks(HBITMAP source, COLORREF transparent)
{
    const CSize size = GetBitmapSize(source);
    std::vector<DWORD> xorPixels = PixelsOf(source, size);
    if (size.cx <= 0 || size.cy <= 0 || xorPixels.empty())
        return {};

    constexpr DWORD kWhite = 0xFFFFFF;
    constexpr DWORD kBlack = 0;
    std::vector<DWORD> andPixels(xorPixels.size(), kBlack);
    const DWORD clear = DibPixelOf(transparent);
    for (size_t i = 0; i < xorPixels.size(); ++i)
    {
        xorPixels[i] &= kWhite;
        if (xorPixels[i] == clear)
        {
            andPixels[i] = kWhite;
            xorPixels[i] = kBlack;
        }
    }

    SCursorMasks masks;
    CClientDC screen(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    for (auto [mask, pixels] : {std::pair(&masks.andMask, &andPixels), std::pair(&masks.xorMask, &xorPixels)})
    {
        if (!mask->CreateCompatibleBitmap(&screen, size.cx, size.cy) ||
            ::SetDIBits(screen.GetSafeHdc(), *mask, 0, size.cy, pixels->data(), &info, DIB_RGB_COLORS) != size.cy)
            return {};
    }
    return masks;
}

CBitmap FlattenImage(const CRowIteratorBands& image)
{
    CBitmap flattened;
    CUniqueGlobal block;
    if (!image.IsAttached() || image.CopyToDIBHandle(block) != kTeskSuccess)
        return flattened;
    const auto* header = static_cast<const BITMAPINFO*>(::GlobalLock(block.get()));
    if (!header)
        return flattened;
    const TScopeExit unlock([&] { ::GlobalUnlock(block.get()); });

    AfxStartGdiPlus();
    const BYTE* bits = reinterpret_cast<const BYTE*>(header) + header->bmiHeader.biSize +
                       header->bmiHeader.biClrUsed * sizeof(RGBQUAD);
    Gdiplus::Bitmap picture(header, const_cast<BYTE*>(bits));
    HBITMAP onBlack = nullptr;
    if (picture.GetHBITMAP(Gdiplus::Color(0, 0, 0), &onBlack) == Gdiplus::Ok)
        flattened.Attach(onBlack);
    return flattened;
}

CUniqueIcon MakeCursorFromBitmap(HBITMAP picture, COLORREF transparent, CPoint hotSpot)
{
    const SCursorMasks masks = MakeCursorMasks(picture, transparent);
    if (!masks.andMask.GetSafeHandle())
        return nullptr;
    ICONINFO info{/*fIcon=*/FALSE, static_cast<DWORD>(hotSpot.x), static_cast<DWORD>(hotSpot.y), masks.andMask,
                  masks.xorMask};
    return CUniqueIcon(::CreateIconIndirect(&info));
}

CUniqueIcon MakeCursorFromImage(const CRowIteratorBands& image, COLORREF transparent, CPoint hotSpot)
{
    const CBitmap flattened = FlattenImage(image);
    return flattened.GetSafeHandle() ? MakeCursorFromBitmap(flattened, transparent, hotSpot) : nullptr;
}
