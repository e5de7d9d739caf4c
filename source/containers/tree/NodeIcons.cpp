#include "containers/tree/NodeIcons.h"

#include "framework/DeviceContext.h"
#include "framework/Module.h"
#include "framework/PngImage.h"
#include "xui/Pictures.h"

bool CNodeIcon::Load(int id, COLORREF transparent)
{
    const wchar_t* name = MAKEINTRESOURCE(id);
    if (HINSTANCE module = AfxFindResourceHandle(name, kPngResourceType))
    {
        m_bAlpha = m_picture.Attach(WICUtility::LoadPNG(module, id));
        if (m_bAlpha)
            return true;
    }
    m_transparent = transparent;
    return m_picture.LoadDibSection(nullptr, id);
}

void CNodeIcon::Draw(HDC dc, CPoint corner) const
{
    const CSize size = GetSize();
    const CBitmapDC source(m_picture.GetSafeHandle());
    if (m_bAlpha)
    {
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, UCHAR_MAX, AC_SRC_ALPHA};
        ::AlphaBlend(dc, corner.x, corner.y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, blend);
    }
    else
        ::TransparentBlt(dc, corner.x, corner.y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, m_transparent);
}

const CNodeIcon* CNodeIconCache::Get(int id, COLORREF transparent)
{
    auto [place, added] = m_icons.try_emplace(id);
    if (added)
    {
        auto icon = std::make_unique<CNodeIcon>();
        if (icon->Load(id, transparent))
            place->second = std::move(icon);
    }
    return place->second.get();
}
