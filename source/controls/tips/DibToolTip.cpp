#include "controls/tips/DibToolTip.h"

#include "controls/tips/TipSupport.h"
#include "frame/helpers/Fonts.h"
#include "frame/helpers/Pixels.h"
#include "framework/MessageMap.h"
#include "framework/PaletteSelection.h"
#include "gdi/Convert.h"

#include <algorithm>

namespace
{
constexpr int kSmallestPictureArea = 80;
constexpr int kSideMargin = 2;
constexpr int kVerticalMargin = 3;
constexpr const wchar_t* kEllipsis = L"...";

CString ShortenToFit(const CDC& dc, const CString& caption, int width)
{
    if (dc.GetTextExtent(caption).cx <= width)
        return caption;
    const int room = width - dc.GetTextExtent(kEllipsis).cx;
    int length = 0;
    while (length < caption.GetLength() && dc.GetTextExtent(caption.Left(length + 1)).cx < room)
        ++length;
    if (length > 0 && IS_HIGH_SURROGATE(caption[length - 1]))
        --length;
    return caption.Left(length) + kEllipsis;
}
} // namespace

BEGIN_MESSAGE_MAP(CDibToolTip, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CDibToolTip::SetDIB(const CRowIterator& image)
{
    m_picture.Detach();
    if (m_picture.Attach(image).Failed())
        return;
    const bool paletted = m_picture.GetBPP() <= kMostPaletteBits;
    m_palette.Attach(paletted ? MakePalFromDIB(m_picture) : nullptr);
}

void CDibToolTip::SetString(const CString& caption)
{
    m_caption = caption;
    m_systemShortens = false;
}

void CDibToolTip::SetStringW(const CString& caption)
{
    m_caption = caption;
    m_systemShortens = true;
}

CRect CDibToolTip::GetTipSize(CDC* dc) const
{
    return {0, 0, std::max(m_picture.GetWidth(), kSmallestPictureArea) + 2 * kSideMargin,
            std::max(m_picture.GetHeight(), kSmallestPictureArea) + CaptionHeight(*dc) + 2 * kVerticalMargin};
}

int CDibToolTip::CaptionHeight(const CDC& dc) const
{
    const CSelection font = dc.SelectObject(GetStockGuiFont());
    return m_systemShortens ? dc.GetTextMetrics().tmHeight : dc.GetTextExtent(m_caption).cy;
}

BOOL CDibToolTip::OnEraseBkgnd(CDC* dc)
{
    FillTipBackground(*dc);
    return TRUE;
}

void CDibToolTip::OnPaint()
{
    CPaintDC dc(this);
    if (!m_picture.IsAttached())
        return;
    try
    {
        const CRect tip = GetTipSize(&dc);
        PaintCaption(dc, tip);
        PaintPicture(dc, tip);
    }
    catch (const CQException&)
    {
        // A picture that cannot be drawn leaves its place empty.
    }
}

void CDibToolTip::PaintCaption(CDC& dc, const CRect& tip) const
{
    const int bottom = tip.bottom - kVerticalMargin;
    CRect band(kSideMargin, bottom - CaptionHeight(dc), tip.right - kSideMargin, bottom);
    const CTipTextStyle style(dc, GetStockGuiFont(), ::GetTextColor(dc));
    if (m_systemShortens)
    {
        dc.DrawText(m_caption, band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        return;
    }
    const CString line = ShortenToFit(dc, m_caption, band.Width());
    dc.TextOut((tip.Width() - dc.GetTextExtent(line).cx) / 2, band.top, line);
}

void CDibToolTip::PaintPicture(CDC& dc, const CRect& tip) const
{
    const CSavedDC saved(dc);
    const CPaletteSelection palette(dc, &m_palette, /*forceBackground=*/false);
    const CRect source(CPoint(), m_picture.GetSize());
    const CPoint origin((tip.Width() - source.Width()) / 2 - 1,
                        (tip.Height() - CaptionHeight(dc) - source.Height()) / 2);
    m_picture.DrawImage(dc, source + origin, source, SRCCOPY);
}
