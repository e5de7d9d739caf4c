#include "framework/bars/ToolBarButton.h"

#include "framework/DeviceContext.h"
#include "framework/MFCToolBarImages.h"

IMPLEMENT_SERIAL(CMFCToolBarButton, CObject, 1)

void CMFCToolBarButton::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        archive << m_nID << m_image << m_strText;
    else
        archive >> m_nID >> m_image >> m_strText;
}

void CMFCToolBarButton::CopyFrom(const CMFCToolBarButton& source)
{
    m_nID = source.m_nID;
    m_strText = source.m_strText;
    m_image = source.m_image;
    m_visible = source.m_visible;
}

void CMFCToolBarButton::OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL, BOOL, BOOL, BOOL, BOOL)
{
    if (!images)
        return;
    const CSize spare = rect.Size() - images->GetImageSize();
    images->Draw(dc, rect.left + spare.cx / 2, rect.top + spare.cy / 2, m_image);
}

SIZE CMFCToolBarButton::OnCalculateSize(CDC*, const CSize& defaultSize, BOOL)
{
    return m_visible ? defaultSize : CSize();
}

void CMFCToolBarButton::SetRect(const CRect& rect)
{
    m_rect = rect;
    OnMove();
}

void CMFCToolBarButton::Show(bool show)
{
    if (std::exchange(m_hidden, !show) == show)
        OnShow(show);
}
