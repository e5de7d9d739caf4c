/*
 * Paints the grid and marks the parts of it that need painting. OnPaint sets up a buffer and the
 * palette, fills the background and hands over to Draw, which paints the border, then the cells
 * that the update touches, then the space they leave. Changes elsewhere in the grid reach this
 * path through InvalidateItem and InvalidateCell.
 */
#include "gridviews/grid/GridView.h"

#include "frame/helpers/Shapes.h"
#include "framework/DeviceContext.h"
#include "framework/PaletteSelection.h"
#include "xui/Colours.h"

namespace
{
// The cells of a grid that draws nothing of its own get redder to the right and greener downwards.
constexpr int kTintPerCell = 32;
constexpr BYTE kTintBlue = 0xC0;
constexpr int kFocusInset = 3;
constexpr int kBorderLines = 2;
} // namespace

void CGridView::InvalidateCell(CPoint cell)
{
    // A cell scrolled out of view leaves an empty rectangle and causes no repaint.
    const CRect shown = CellPointToClientRect(cell) & m_geometry.area;
    if (!shown.IsRectEmpty())
        InvalidateRect(shown, /*erase=*/FALSE);
}

void CGridView::InvalidateItem(int index)
{
    if (m_geometry.counts.cx > 0)
        InvalidateCell(CellFromIndex(index));
}

void CGridView::OnPaint()
{
    // Must come before the early return: this object validates the window, and without it WM_PAINT
    // would keep coming.
    CPaintDC screen(this);
    const CRect update = screen.m_ps.rcPaint;
    if (update.IsRectEmpty())
        return;
    const CPaletteSelection screenPalette(screen, m_palette);
    CMemDC buffer(screen, update);
    CDC& dc = buffer.GetDC();
    // Locals are destroyed in reverse order, so this palette leaves the buffer before the buffer
    // itself goes, and the screen's palette is still selected then.
    const CPaletteSelection bufferPalette(dc, m_palette);
    DrawBackground(dc, update);
    Draw(dc, GetClientRect(), update);
}

void CGridView::Draw(CDC& dc, const CRect& client, const CRect& update)
{
    if (HasBorder())
        DrawBorder(dc, client);

    const CRect area = m_geometry.area;
    // The border is drawn before this because it follows the client rectangle; from here on
    // nothing outside the area can be painted. The clip is still set when Draw returns.
    dc.IntersectClipRect(area);
    const CRect cells = ClientRectToCellRect(update & area);
    const bool hasFocus = HasFocus();
    for (int row = cells.top; row < cells.bottom; ++row)
    {
        for (int column = cells.left; column < cells.right; ++column)
        {
            const CPoint cell(column, row);
            const int index = CellIndex(cell);
            DrawCell(dc, cell, CellPointToClientRect(cell), IsSelectedIndex(index), hasFocus && IsActiveIndex(index),
                     /*withCaption=*/true);
        }
    }

    const CRect drawn = CellRectToClientRect(cells);
    // The two strips do not overlap. With an area of 100 by 100 and cells drawn up to 90, 80, the
    // first covers 90 to 100 beside the cells and the second the full width from 80 down.
    if (drawn.right < area.right)
        DrawBackground(dc, CRect(drawn.right, area.top, area.right, drawn.bottom));
    if (drawn.bottom < area.bottom)
        DrawBackground(dc, CRect(area.left, drawn.bottom, area.right, area.bottom));
}

void CGridView::DrawBorder(CDC& dc, const CRect& rect)
{
    const auto colour = [&](int system) {
        return m_skinned ? XUIGetColor(SkinColour::kGridBorder) : ::GetSysColor(system);
    };
    for (int line = 0; line < kBorderLines; ++line)
        dc.Draw3dRect(Deflated(rect, line), colour(COLOR_BTNSHADOW), colour(COLOR_BTNHIGHLIGHT));
}

void CGridView::DrawBackground(CDC& dc, const CRect& rect)
{
    dc.FillSolidRect(rect, m_skinned ? XUIGetColor(SkinColour::kGridBackground) : ::GetSysColor(COLOR_BTNFACE));
}

void CGridView::DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool focused, bool)
{
    // The cast keeps the low 8 bits, so the tint repeats every eight cells: position 7 gives 224
    // and position 8 gives 256, which becomes 0.
    const auto tint = [](unsigned position) { return static_cast<BYTE>(position * kTintPerCell); };
    dc.FillSolidRect(rect, RGB(tint(cell.x), tint(cell.y), kTintBlue));
    if (!selected)
        return;
    ::InvertRect(dc, rect);
    if (focused)
        dc.DrawFocusRect(Deflated(rect, kFocusInset));
}
