/*
 * Supplies the hosted controls with a text font, a bitmap copy without scaling and a pair of
 * toolbar pictures. The pair is loaded whole or not at all. It remembers its module and ids,
 * because assignment loads fresh pictures from them instead of sharing the source's.
 */
#include "containers/hosted/HostedParts.h"

#include "containers/scroll/ScrollContainer.h"
#include "frame/helpers/Fonts.h"
#include "framework/DeviceContext.h"

CFont MakeHostedFont(const CScrollContainer* container, bool italic)
{
    const CFont* paint = container ? container->GetPaintFont() : nullptr;
    // Without a container or a paint font, the stock GUI font supplies face and size; only
    // character set and slant are replaced.
    LOGFONT description = DescribeFont(paint ? paint->m_hObject : GetStockGuiFont());
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfItalic = italic;
    return FontFrom(description);
}

void CopyBitmap(CDC& dc, HBITMAP bitmap, const CRect& to)
{
    if (!bitmap)
        return;
    const CBitmapDC source(bitmap, dc);
    dc.BitBlt(to, source, CPoint());
}

CToolbarImagePair& CToolbarImagePair::operator=(const CToolbarImagePair& other)
{
    // Without this test, self-assignment would reset the pictures and then find its source empty.
    if (this == &other)
        return *this;
    // Load returns early while a picture is there, so the old pair must go first.
    m_first.reset();
    m_second.reset();
    if (!other.IsEmpty())
        Load(other.m_module, other.m_firstId, other.m_secondId);
    return *this;
}

void CToolbarImagePair::DrawCentredIn(CDC& dc, const CRect& area, bool second, bool disabled) const
{
    const CXToolbarImage& image = second ? Second() : First();
    const CPoint at = CentredIn(area, image.GetSize());
    image.DrawImage(&dc, at.x, at.y, disabled);
}

bool CToolbarImagePair::Load(HINSTANCE module, UINT firstId, UINT secondId)
{
    if (!IsEmpty())
        return true;
    m_module = module;
    m_firstId = firstId;
    m_secondId = secondId;
    m_first = std::make_unique<CXToolbarImage>();
    m_second = std::make_unique<CXToolbarImage>();
    const auto loads = [&](CXToolbarImage& image, UINT id) {
        return image.LoadImageW(module, id, /*useTransparent=*/true, kHostedPictureClear) == 1;
    };
    if (loads(*m_first, firstId) && loads(*m_second, secondId))
        return true;
    // Images that stayed unloaded would make the next call succeed without loading, and hide the bitmaps.
    m_first.reset();
    m_second.reset();
    return false;
}
