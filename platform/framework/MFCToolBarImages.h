#pragma once

#include "framework/Gdi.h"

/// Pictures of one size, of which one colour may be left undrawn. It keeps copies of the pictures that it is given.
class VELA_PLATFORM_API CMFCToolBarImages
{
public:
    /// Drops the pictures that were added before.
    void SetImageSize(CSize size);
    CSize GetImageSize() const;
    /// For the pictures that are added from now on.
    void SetTransparentColor(COLORREF colour) { m_transparent = colour; }
    /// Copies the pictures that a bitmap holds side by side. Returns the index of the first, or -1.
    int AddImage(HBITMAP bitmap);

    /// False when there is no such picture.
    bool Draw(CDC* dc, int x, int y, int image) const;

private:
    CImageList m_images;
    COLORREF m_transparent = CLR_NONE;
};
