#include "xui/CachedImage.h"

#include "framework/DeviceContext.h"
#include "framework/GdiPlus.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr BYTE kOpaque = 255;

} // namespace

CXCachedImage::CXCachedImage() = default;
CXCachedImage::~CXCachedImage() = default;

void CXCachedImage::Destroy()
{
    m_surface.reset();
    CXToolbarImage::Destroy();
}

bool CXCachedImage::Create(CDC* /*compatibleWith*/, int width, int height)
{
    m_surface.reset();
    if (width <= 0 || height <= 0)
    {
        Destroy();
        return false;
    }
    if (!IsEmpty() && GetSize() == CSize(width, height))
    {
        ::GdiFlush();
        std::ranges::fill(m_normal.GetPixels(), RGBQUAD{});
        return true;
    }
    // A cached picture has no disabled look: it is drawn as it was rendered.
    m_normal.DeleteObject();
    return m_normal.Create(CSize(width, height));
}

bool CXCachedImage::Create(CXCachedImage* /*target*/, int width, int height)
{
    return Create(static_cast<CDC*>(nullptr), width, height);
}

bool CXCachedImage::DrawCachedImage(CDC* dc, CRect rect) const
{
    if (IsEmpty() || !dc)
        return false;
    const CBitmapDC source(m_normal.GetSafeHandle());
    return dc->BitBlt(CRect(rect.TopLeft(), GetSize()), source, CPoint(0, 0));
}

bool CXCachedImage::DrawCachedImage(CDC* dc, CRect window, CRect client) const
{
    if (IsEmpty() || !dc)
        return false;
    const CSavedDC saved(*dc);
    dc->ExcludeClipRect(client);
    return DrawCachedImage(dc, window);
}

bool CXCachedImage::DrawCachedImage(CXCachedImage* target, CRect rect) const
{
    if (IsEmpty() || !target || target->IsEmpty())
        return false;
    const CSize size = GetSize();
    const CBitmapDC source(m_normal.GetSafeHandle());
    const CBitmapDC to(target->m_normal.GetSafeHandle());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA};
    return ::AlphaBlend(to, rect.left, rect.top, size.cx, size.cy, source, 0, 0, size.cx, size.cy, blend);
}

std::unique_ptr<Gdiplus::Graphics> CXCachedImage::GetGraphics()
{
    if (IsEmpty())
        return nullptr;
    AfxStartGdiPlus();
    ::GdiFlush();
    if (!m_surface)
    {
        const CSize size = GetSize();
        m_surface = std::make_unique<Gdiplus::Bitmap>(size.cx, size.cy, size.cx * static_cast<int>(sizeof(RGBQUAD)),
                                                      PixelFormat32bppPARGB,
                                                      reinterpret_cast<BYTE*>(m_normal.GetPixels().data()));
    }
    auto graphics = std::make_unique<Gdiplus::Graphics>(m_surface.get());
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    return graphics;
}

void CXCachedImage::KeepOnly(const CRgn& shape)
{
    if (IsEmpty())
        return;
    ::GdiFlush();
    const CSize size = GetSize();
    std::vector<bool> inside(static_cast<size_t>(size.cx) * size.cy, false);
    const DWORD bytes = ::GetRegionData(shape, 0, nullptr);
    std::vector<BYTE> data(bytes);
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    if (bytes && ::GetRegionData(shape, bytes, region))
    {
        const auto* rects = reinterpret_cast<const RECT*>(region->Buffer);
        for (DWORD i = 0; i < region->rdh.nCount; ++i)
        {
            const CRect r = CRect(rects[i]) & CRect(CPoint(0, 0), size);
            for (int y = r.top; y < r.bottom; ++y)
                std::fill_n(inside.begin() + static_cast<ptrdiff_t>(y) * size.cx + r.left, r.Width(), true);
        }
    }
    auto pixels = m_normal.GetPixels();
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        if (inside[i])
            pixels[i].rgbReserved = kOpaque;
        else
            pixels[i] = {};
    }
}
