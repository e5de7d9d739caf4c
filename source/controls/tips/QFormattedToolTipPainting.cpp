#include "controls/tips/CursorTip.h"
#include "controls/tips/QFormattedToolTip.h"
#include "controls/tips/TipPreferences.h"
#include "controls/tips/TipSupport.h"
#include "frame/helpers/Shapes.h"
#include "framework/GdiPlus.h"
#include "gdi/QDeviceContext.h"
#include "gdi/canvas/QDC.h"

namespace
{
constexpr int kTitleTop = 1;
constexpr int kRoomAroundTitle = 2;
constexpr int kFrameWidth = 2;

void FillTopToBottom(CDC& dc, const CRect& rect, COLORREF start, COLORREF end)
{
    if (rect.IsRectEmpty())
        return;
    CGraphics graphics(dc);
    // Smoothed, the edges of neighbouring bands would not meet.
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    Gdiplus::LinearGradientBrush brush(ToGdiPlus(rect), ToGdiPlus(start), ToGdiPlus(end),
                                       Gdiplus::LinearGradientModeVertical);
    // Repeating, the brush may give the first row the end colour.
    brush.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.FillRectangle(&brush, ToGdiPlus(rect));
}

void DrawFrameAround(CDC& dc, const CRect& rect, UINT edge)
{
    dc.DrawEdge(Inflated(rect, kFrameWidth), edge, BF_RECT);
}

void DrawOpaque(CDC& dc, const CRowIterator& picture, const CRect& rect)
{
    CQDeviceContext(dc).DrawImage(picture, rect).Ignore();
}

void DrawOverChecker(CDC& dc, const CRowIterator& picture, const CRect& rect)
{
    CQDC canvas(EQPixelFormat::Rgb24);
    if (canvas.SetDeviceSize(rect.Width(), rect.Height()).Failed())
        return;
    const SCheckerPreferences grid = SCheckerPreferences::Read();
    CQFill checker;
    checker.CreateCheckerBoard(grid.squareSize, grid.first, grid.second);
    canvas.SetFill(checker);
    canvas.FillCanvas().Ignore();
    canvas.DrawImageWC(picture, SQRECT(0, 0, rect.Width(), rect.Height())).Ignore();
    DrawOpaque(dc, canvas.GetCanvasImage(), rect);
}
} // namespace

void CQFormattedToolTip::OnPaint()
{
    CPaintDC window(this);
    CMemDC buffer(window, this);
    CDC& dc = buffer.GetDC();
    const CRect client = GetClientRect();
    if (m_skinned)
        PaintSkin(dc, client);
    else
        FillTipBackground(dc);
    PaintTexts(dc, client);

    using enum SFormattedTipLayout::EPicturePlace;
    if (m_picture)
        PaintPicture(dc, *m_picture, m_secondPicture ? UnderFirstColumn : BesideText);
    if (m_secondPicture)
        PaintPicture(dc, *m_secondPicture, UnderSecondColumn);
}

void CQFormattedToolTip::PaintSkin(CDC& dc, const CRect& client) const
{
    const LONG edges[] = {client.top, (m_layout.titleHeight + 1) / 2, m_layout.titleHeight, client.bottom};
    for (size_t i = 0; i < m_bands.size(); ++i)
        FillTopToBottom(dc, CRect(client.left, edges[i], client.right, edges[i + 1]), m_bands[i].start, m_bands[i].end);
}

void CQFormattedToolTip::PaintTexts(CDC& dc, const CRect& client) const
{
    const CTipTextStyle style(dc, m_font, m_skinned ? m_skinTextColour : ::GetSysColor(COLOR_INFOTEXT));
    const bool twoColumns = !m_secondTitle.IsEmpty();
    int textTop = 0;
    if (!m_title.IsEmpty())
    {
        const CSize title = dc.GetTextExtent(m_title);
        dc.TextOut(kTipTextLeft + (twoColumns ? 0 : (client.Width() - title.cx) / 2), kTitleTop, m_title);
        textTop = title.cy + kRoomAroundTitle;
    }
    DrawTipLines(dc, m_text, CPoint(kTipTextLeft, textTop));

    if (twoColumns)
    {
        const int left = kTipTextLeft + m_layout.columnWidth;
        dc.TextOut(left, kTitleTop, m_secondTitle);
        DrawTipLines(dc, m_secondText, CPoint(left, dc.GetTextExtent(m_text).cy + kRoomAroundTitle));
    }
}

void CQFormattedToolTip::PaintPicture(CDC& dc, const CRowIterator& picture,
                                      SFormattedTipLayout::EPicturePlace place) const
{
    if (!picture.IsAttached())
        return;
    const CRect rect = m_layout.PictureRect(place, picture.GetSize(), GetClientRect().Size());
    DrawFrameAround(dc, rect, EDGE_SUNKEN);
    if (picture.GetPixelFormat().IsAlphaChannelPresent())
        DrawOverChecker(dc, picture, rect);
    else
        DrawOpaque(dc, picture, rect);

    if (m_subPicture.IsAttached())
    {
        const CRect corner(rect.BottomRight() - m_subPicture.GetSize(), rect.BottomRight());
        DrawFrameAround(dc, corner, EDGE_ETCHED);
        DrawOpaque(dc, m_subPicture, corner);
    }
}
