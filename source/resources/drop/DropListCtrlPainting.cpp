/*
 * Paints the closed control into a memory buffer: a sunken frame, the drop button and the grid's
 * current item. The item is drawn by the grid itself, using its palette, so the face matches the
 * cells of the list. Background erasing is turned off in the class, so these steps together have
 * to cover the whole client area.
 */
#include "resources/drop/DropListCtrl.h"

#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/Gdi.h"
#include "framework/Scope.h"

namespace
{
/// A 1-pixel line in a colour; the end is not drawn.
void Line(CDC& dc, COLORREF colour, CPoint from, CPoint to)
{
    const CPen pen(PS_SOLID, 1, colour);
    const auto selected = dc.SelectObject(pen);
    dc.MoveTo(from);
    dc.LineTo(to);
}
} // namespace

void CDropListCtrl::OnPaint()
{
    CPaintDC paint(this);
    CMemDC buffer(paint, this);
    CDC& dc = buffer.GetDC();
    CPalette* palette = m_grid ? m_grid->GetPalette() : nullptr;
    const HPALETTE handle = palette ? static_cast<HPALETTE>(*palette) : nullptr;
    const HPALETTE previous = handle ? ::SelectPalette(dc, handle, FALSE) : nullptr;
    if (handle)
        ::RealizePalette(dc);
    // Declared after the buffer and therefore run before the buffer is destroyed, while its device
    // context can still take the old palette back.
    const TScopeExit restore([&] {
        if (handle)
            ::SelectPalette(dc, previous, FALSE);
    });
    Draw(dc, GetClientRect());
}

void CDropListCtrl::Draw(CDC& dc, const CRect& client)
{
    // The two nested frames take one pixel each. GetButtonRect and GetCurSelRect leave out the
    // same 2 pixels, so a thicker frame needs a change there too.
    CRect frame = client;
    dc.Draw3dRect(frame, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DHILIGHT));
    frame.DeflateRect(1, 1);
    dc.Draw3dRect(frame, kBlack, ::GetSysColor(COLOR_3DFACE));
    DrawButton(dc);
    DrawCurSel(dc);
}

void CDropListCtrl::DrawButton(CDC& dc)
{
    CRect button = GetButtonRect();
    dc.FillSolidRect(button, ::GetSysColor(COLOR_3DFACE));
    dc.Draw3dRect(button, ::GetSysColor(COLOR_3DFACE), kBlack);
    button.DeflateRect(1, 1);
    dc.Draw3dRect(button, ::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DSHADOW));

    const CPoint c = GetButtonRect().CenterPoint();
    if (IsWindowEnabled())
    {
        // A downward arrow of rows 7, 5, 3 and 1 pixels wide.
        const COLORREF ink = ::GetSysColor(COLOR_BTNTEXT);
        // The end point is not drawn, so -3 to 4 gives 7 pixels, centred on the button.
        Line(dc, ink, c + CSize(-3, -2), c + CSize(4, -2));
        Line(dc, ink, c + CSize(-2, -1), c + CSize(3, -1));
        Line(dc, ink, c + CSize(-1, 0), c + CSize(2, 0));
        dc.SetPixel(c.x, c.y + 1, ink);
        return;
    }
    // A disabled control gets an outline instead of a filled arrow: a shadow along the top and a
    // highlight two lines thick down the right slope.
    Line(dc, ::GetSysColor(COLOR_3DSHADOW), c + CSize(-3, -2), c + CSize(4, -2));
    Line(dc, ::GetSysColor(COLOR_3DHILIGHT), c + CSize(2, -1), c + CSize(-1, 3));
    Line(dc, ::GetSysColor(COLOR_3DHILIGHT), c + CSize(3, -1), c + CSize(-1, 3));
}

void CDropListCtrl::DrawCurSel(CDC& dc)
{
    if (!m_grid)
        return;
    const CRect area = GetCurSelRect();
    // While the list is open, the highlight belongs to the cell in the list, so the face is drawn
    // plain.
    const bool selected = HasFocus() && !IsListShown();
    m_grid->DrawBackground(dc, area);
    m_grid->DrawCell(dc, m_grid->GetCurSelPoint(), area, selected, /*focused=*/false, /*withCaption=*/false);
}
