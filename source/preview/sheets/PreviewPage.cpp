#include "preview/sheets/PreviewPage.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"

CPoint PageBackgroundCorner(const CRect& client, CSize picture, CPreviewPage::BackgroundLocation location)
{
    const bool right = location == CPreviewPage::TopRight || location == CPreviewPage::BottomRight;
    const bool bottom = location == CPreviewPage::BottomLeft || location == CPreviewPage::BottomRight;
    return CPoint(right ? client.right - picture.cx : client.left, bottom ? client.bottom - picture.cy : client.top);
}

BEGIN_MESSAGE_MAP(CPreviewPage, CPropertyPage)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPreviewPage::CPreviewPage(CPreviewChild& pane, UINT templateId, UINT captionId)
    : CPropertyPage(templateId, captionId), m_pPane(&pane)
{
}

void CPreviewPage::Redraw()
{
    if (!GetSafeHwnd())
        return;
    Invalidate(TRUE);
    UpdateWindow();
}

void CPreviewPage::SetBackgroundColor(COLORREF colour, BOOL redraw)
{
    m_brBackground.DeleteObject();
    if (colour != CLR_INVALID)
        m_brBackground.CreateSolidBrush(colour);
    if (redraw)
        Redraw();
}

void CPreviewPage::SetBackgroundImage(HBITMAP bitmap, BackgroundLocation location, BOOL own, BOOL redraw)
{
    // The same picture again only changes who owns it: deleted first, as another would be, it would leave the page
    // drawing a picture that is gone.
    if (bitmap == m_hBitmap)
        (void)m_ownedBitmap.release();
    m_ownedBitmap.reset(bitmap && own ? bitmap : nullptr);
    m_hBitmap = bitmap;
    m_eLocation = location;
    m_sizeBitmap = CSize();
    BITMAP info{};
    if (bitmap && ::GetObjectW(bitmap, sizeof(info), &info))
        m_sizeBitmap = CSize(info.bmWidth, info.bmHeight);
    if (redraw)
        Redraw();
}

BOOL CPreviewPage::OnEraseBkgnd(CDC* dc)
{
    const bool brush = m_brBackground.GetSafeHandle() != nullptr;
    if (!brush && !m_hBitmap)
        return CPropertyPage::OnEraseBkgnd(dc);
    const CRect client = GetClientRect();
    // A tiled picture covers the page by itself.
    if (!m_hBitmap || m_eLocation != Tile)
    {
        if (brush)
            dc->FillRect(client, m_brBackground);
        else
            CPropertyPage::OnEraseBkgnd(dc);
    }
    if (!m_hBitmap)
        return TRUE;
    const auto draw = [&](CPoint at) {
        ::DrawStateW(*dc, nullptr, nullptr, reinterpret_cast<LPARAM>(m_hBitmap), 0, at.x, at.y, m_sizeBitmap.cx,
                     m_sizeBitmap.cy, DST_BITMAP | DSS_NORMAL);
    };
    if (m_eLocation != Tile)
    {
        draw(PageBackgroundCorner(client, m_sizeBitmap, m_eLocation));
        return TRUE;
    }
    if (m_sizeBitmap.cx <= 0 || m_sizeBitmap.cy <= 0)
        return TRUE;
    for (int y = client.top; y < client.bottom; y += m_sizeBitmap.cy)
        for (int x = client.left; x < client.right; x += m_sizeBitmap.cx)
            draw(CPoint(x, y));
    return TRUE;
}

// The skinned page

BEGIN_MESSAGE_MAP(CPreviewPageEx, CPreviewPage)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPreviewPageEx::CPreviewPageEx(CPreviewChild& pane, UINT templateId, UINT captionId)
    : CPreviewPage(pane, templateId, captionId), m_crBackground(XUIGetColor(SkinColour::kEffectDialogFace)),
      m_crText(XUIGetColor(SkinColour::kEffectDialogFaceText))
{
    SetBackgroundColor(m_crBackground, TRUE);
    m_brCtlColor.CreateSolidBrush(m_crBackground);
}

HBRUSH CPreviewPageEx::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    if (kind != CTLCOLOR_STATIC)
        return CPreviewPage::OnCtlColor(dc, control, kind);
    dc->SetBkColor(m_crBackground);
    dc->SetTextColor(m_crText);
    return m_brCtlColor;
}
