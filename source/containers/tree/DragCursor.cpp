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

bool GetMaskBitmaps(HBITMAP source, COLORREF transparent, CBitmap& andMask, CBitmap& xorMask)
{
    const CSize size = GetBitmapSize(source);
    std::vector<DWORD> pixels = PixelsOf(source, size);
    if (size.cx <= 0 || size.cy <= 0 || pixels.empty())
        return false;

    // A monochrome bitmap's rows are whole words.
    const int andStride = (size.cx + 15) / 16 * 2;
    std::vector<BYTE> andBits(static_cast<size_t>(andStride) * size.cy, 0);
    const DWORD clear = DibPixelOf(transparent);
    for (int y = 0; y < size.cy; ++y)
    {
        for (int x = 0; x < size.cx; ++x)
        {
            DWORD& pixel = pixels[static_cast<size_t>(y) * size.cx + x];
            pixel &= 0xFFFFFF;
            if (pixel == clear)
            {
                andBits[static_cast<size_t>(y) * andStride + x / 8] |= 0x80 >> (x % 8);
                pixel = 0;
            }
        }
    }

    CBitmap madeAnd, madeXor;
    CClientDC screen(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    if (!madeAnd.CreateBitmap(size.cx, size.cy, 1, 1, andBits.data()) ||
        !madeXor.CreateCompatibleBitmap(&screen, size.cx, size.cy) ||
        ::SetDIBits(screen.GetSafeHdc(), madeXor, 0, size.cy, pixels.data(), &info, DIB_RGB_COLORS) != size.cy)
        return false;
    andMask = std::move(madeAnd);
    xorMask = std::move(madeXor);
    return true;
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
    CBitmap andMask, xorMask;
    if (!GetMaskBitmaps(picture, transparent, andMask, xorMask))
        return nullptr;
    ICONINFO info{/*fIcon=*/FALSE, static_cast<DWORD>(hotSpot.x), static_cast<DWORD>(hotSpot.y), andMask, xorMask};
    return CUniqueIcon(::CreateIconIndirect(&info));
}

CUniqueIcon MakeCursorFromImage(const CRowIteratorBands& image, COLORREF transparent, CPoint hotSpot)
{
    const CBitmap flattened = FlattenImage(image);
    return flattened.GetSafeHandle() ? MakeCursorFromBitmap(flattened, transparent, hotSpot) : nullptr;
}
