#include "controls/buttons/FacePicture.h"

#include "framework/DeviceContext.h"
#include "framework/Module.h"
#include "xui/Pictures.h"

namespace
{
/// A mask is made by comparing whole pixels, so white that kept its alpha byte would count as ink.
void DropAlpha(CDC& dc, const CRect& area)
{
    constexpr DWORD kAndWithBrush = 0x00A000C9;
    const CBrush colourBits(kWhite);
    const auto selection = dc.SelectObject(colourBits);
    dc.PatBlt(area, kAndWithBrush);
}
} // namespace

bool CFacePicture::Load(UINT id, HINSTANCE pngModule, const ColourLookup& colours)
{
    Clear();
    m_hasAlpha = m_source.Attach(WICUtility::LoadPNG(pngModule, id));
    return m_hasAlpha || m_source.Attach(LoadSysColorMappedBitmap(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP),
                                                                  id, colours));
}

bool CFacePicture::Adopt(CBitmap* bitmap)
{
    if (!bitmap || !bitmap->m_hObject)
        return false;
    m_source = std::move(*bitmap);
    m_hasAlpha = false;
    return true;
}

bool CFacePicture::BuildForms(CSize client, bool flat, COLORREF face)
{
    if (!m_source)
        return false;
    const CSize frame(2 * kFrameWidth, 2 * kFrameWidth);
    const CSize whole = client.cx > 0 && client.cy > 0 ? client : m_source.GetSize() + frame;
    const CSize size = flat ? whole : whole - frame;
    m_normal = OnFace(size, face);
    m_disabled = OnFace(size, face);
    return m_normal && m_disabled;
}

CBitmap CFacePicture::OnFace(CSize size, COLORREF face) const
{
    CClientDC screen(nullptr);
    CBitmap form;
    form.CreateCompatibleBitmap(&screen, std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
    CBitmapDC dc(form);
    dc.FillSolidRect(CRect(CPoint(), size), face);

    const CBitmapDC source(m_source);
    const auto [width, height] = SIZE(m_source.GetSize());
    const CPoint at((size.cx - width) / 2, (size.cy - height) / 2);
    // A PNG's transparent pixels are black once premultiplied, and a plain copy would show them so.
    if (m_hasAlpha)
        ::AlphaBlend(dc, at.x, at.y, width, height, source, 0, 0, width, height, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    else
        dc.BitBlt(CRect(at, CSize(width, height)), source, {});
    DropAlpha(dc, CRect(CPoint(), size));
    return form;
}
