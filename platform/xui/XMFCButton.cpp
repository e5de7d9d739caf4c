/*
 * Draws a button's picture in place of its caption, and leaves the drawing to the base class until
 * a picture has loaded.
 */
#include "xui/XMFCButton.h"

IMPLEMENT_DYNCREATE(CXMFCButton, CMFCButton)

bool CXMFCButton::SetSkinImage(HINSTANCE module, UINT id)
{
    const bool loaded = m_image.LoadImageW(module, id) != 0;
    // The picture may be set before the window exists, when there is nothing to repaint.
    if (m_hWnd)
        Invalidate();
    return loaded;
}

void CXMFCButton::OnDraw(CDC* dc, const CRect& inside, UINT state)
{
    if (!HasImage())
    {
        CMFCButton::OnDraw(dc, inside, state);
        return;
    }
    const CSize size = m_image.GetSize();
    CPoint at = inside.CenterPoint() - CSize(size.cx / 2, size.cy / 2);
    // A pressed picture sinks with the border around it.
    if (m_bPushed)
        at += CSize(1, 1);
    m_image.DrawImage(dc, at.x, at.y, (state & ODS_DISABLED) != 0);
}
