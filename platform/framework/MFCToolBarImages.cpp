#include "framework/MFCToolBarImages.h"

void CMFCToolBarImages::SetImageSize(CSize size)
{
    m_images.Attach(::ImageList_Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, /*initial=*/0, /*growth=*/1));
}

CSize CMFCToolBarImages::GetImageSize() const
{
    int width = 0, height = 0;
    ::ImageList_GetIconSize(m_images, &width, &height);
    return {width, height};
}

int CMFCToolBarImages::AddImage(HBITMAP bitmap)
{
    if (m_transparent == CLR_NONE)
        return ::ImageList_Add(m_images, bitmap, nullptr);
    // Masking blackens the bitmap that it is given.
    CBitmap copy;
    copy.Attach(::CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0));
    return ::ImageList_AddMasked(m_images, copy, m_transparent);
}

bool CMFCToolBarImages::Draw(CDC* dc, int x, int y, int image) const
{
    return m_images.Draw(dc, image, CPoint(x, y), ILD_TRANSPARENT);
}
