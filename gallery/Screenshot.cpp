#include "gallery/Screenshot.h"

#include "framework/DeviceContext.h"
#include "framework/GdiPlus.h"

namespace
{
constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

bool SaveScreenshot(const CRect& area, const wchar_t* path)
{
    CClientDC screen(nullptr);
    CBitmap picture;
    if (!picture.CreateCompatibleBitmap(&screen, area.Width(), area.Height()) ||
        !CBitmapDC(picture).BitBlt(CRect(CPoint(), area.Size()), screen, area.TopLeft()))
        return false;

    AfxStartGdiPlus();
    return Gdiplus::Bitmap(picture, nullptr).Save(path, &kPngEncoder, nullptr) == Gdiplus::Ok;
}
