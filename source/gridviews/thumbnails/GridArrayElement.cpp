/*
 * Draws one thumbnail's cell, and copies and compares thumbnails. DrawCell clears the cell, lets
 * DrawLabel take a strip along the bottom, and fits the picture into what is left. The picture
 * then passes through Resampled to DrawPicture, and the selection frame goes over it last. An
 * element without a picture leaves the cell untouched.
 */
#include "gridviews/thumbnails/GridArrayElement.h"

#include "frame/helpers/Pixels.h"
#include "frame/helpers/Shapes.h"
#include "framework/PaletteSelection.h"
#include "gdi/Convert.h"
#include "gridviews/pictures/ResizeDib.h"

namespace
{
constexpr int kCaptionedInset = 3;
constexpr int kSelectionFrameWidth = 3;

/// The picture at that size; or as it is, for the device to stretch, when it cannot be resampled.
CRowIterator Resampled(const CRowIterator& picture, CSize size)
{
    if (picture.GetSize() == size)
        return picture;
    CRowIterator resampled;
    // The values of a palette picture are indices, and a blend of two indices is an unrelated
    // colour. Only true colour and grey pictures are therefore interpolated.
    const bool smoothly = picture.GetBPP() == kTrueColourBits || IsDIBGreyScaled(picture);
    const TeskErrorCode code = smoothly ? LinearResample(nullptr, picture, resampled, size.cx, size.cy)
                                        : ResizeDib(nullptr, picture, resampled, size.cx, size.cy);
    return code == kTeskSuccess ? resampled : picture;
}

/// Raises CQException when the picture cannot be drawn.
void DrawPicture(CDC& dc, const CRowIterator& picture, const CRect& place)
{
    const bool hasPalette = dc.GetDeviceCaps(BITSPIXEL) * dc.GetDeviceCaps(PLANES) <= kMostPaletteBits;
    // Declared before the selection, so that it is destroyed after it: a palette must outlive its
    // use in the device context.
    const auto palette = hasPalette && !IsDIBGreyScaled(picture) ? MakeCPalFromDIB(picture) : nullptr;
    const CPaletteSelection selection(dc, palette.get());
    picture.DrawImage(dc, place, CRect(CPoint(), picture.GetSize()), SRCCOPY);
}
} // namespace

CGridArrayElement& CGridArrayElement::operator=(const CGridArrayElement& other)
{
    // Done before the texts, so that when the copy raises CQException the label and the names are
    // still the old ones.
    if (other.m_picture.IsAttached())
        m_picture.Copy(other.m_picture);
    else
        m_picture.Detach();
    m_label = other.m_label;
    m_toolTip = other.m_toolTip;
    m_dirName = other.m_dirName;
    m_fileName = other.m_fileName;
    m_isDelete = other.m_isDelete;
    return *this;
}

bool CGridArrayElement::operator==(const CGridArrayElement& other) const
{
    // Only the left side's path counts: an element without one equals another with the same texts
    // and a path, but not the other way round.
    return m_label == other.m_label && m_toolTip == other.m_toolTip &&
           (!HasPath() || (m_dirName == other.m_dirName && m_fileName == other.m_fileName));
}

bool CGridArrayElement::operator<(const CGridArrayElement& other) const
{
    // Each part must be no greater by itself, so two elements can both fail: label "a" in "z\"
    // against label "b" in "a\" is false in either order.
    return m_label <= other.m_label && (!HasPath() || (m_dirName <= other.m_dirName && m_fileName <= other.m_fileName));
}

void CGridArrayElement::DrawCell(CDC& dc, CFont& font, const CRect& rect, bool selected, bool, bool showName, int index,
                                 bool withCaption)
{
    if (!m_picture.IsAttached())
        return;
    dc.FillRect(rect, ::GetSysColorBrush(COLOR_WINDOW));

    CRect room = rect;
    if (withCaption)
    {
        room.DeflateRect(kCaptionedInset, kCaptionedInset);
        // In a cell of 100 by 100 with a caption 13 high, the inset leaves 94 by 94 and the
        // caption 94 by 81.
        room.bottom -= DrawLabel(dc, font, room, showName, index);
    }
    // The inset makes the picture smaller, but does not move it away from the cell's corner.
    const CRect fit = FitRectPreservingAspect(CRect(CPoint(), m_picture.GetSize()), CRect(CPoint(), room.Size()));
    // After a failure the cleared background and the caption remain, but the selection frame is
    // left out too.
    try
    {
        DrawPicture(dc, Resampled(m_picture, fit.Size()), fit + rect.TopLeft());
    }
    catch (const CQException&)
    {
        // One bad picture must not keep the other cells from being drawn.
        return;
    }

    for (int line = 0; selected && line < kSelectionFrameWidth; ++line)
        dc.FrameRect(Deflated(rect, line), ::GetSysColorBrush(COLOR_HIGHLIGHT));
}

int CGridArrayElement::DrawLabel(CDC& dc, CFont& font, const CRect& rect, bool showName, int index)
{
    // Cells count from 0, captions from 1: index 0 shows "1".
    const CString text = showName ? m_label : CString::Formatted(L"%d", index + 1);
    const CSavedDC saved(dc);
    const auto selection = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    CRect place = rect;
    dc.DrawText(text, place, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    return dc.GetTextExtent(text).cy;
}
