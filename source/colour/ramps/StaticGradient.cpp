/*
 * Paints a two-colour gradient over the whole client area by way of an off-screen canvas.
 * SetColors stores the colours and asks for a repaint, and OnPaint builds the gradient anew from
 * them and the current size, so nothing has to be kept in step when the strip is resized.
 */
#include "colour/ramps/StaticGradient.h"

#include "frame/Placeholder.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "gdi/QDeviceContext.h"
#include "gdi/canvas/QDC.h"

IMPLEMENT_DYNAMIC(CStaticGradient, CWnd)

BEGIN_MESSAGE_MAP(CStaticGradient, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kOpaque = 0xFF000000;
} // namespace

bool CStaticGradient::Create(CWnd* parent, int id)
{
    const auto place = SPlaceholder::Remove(parent, id, SPlaceholder::EExtent::WholeWindow);
    return place && place->Fill(*this, WS_CHILD | WS_VISIBLE);
}

void CStaticGradient::SetColors(COLORREF start, COLORREF end)
{
    // A COLORREF made by RGB has 0 in its top byte, which as RGBA would be fully transparent.
    m_start = start | kOpaque;
    m_end = end | kOpaque;
    if (m_hWnd)
        Invalidate(TRUE);
}

BOOL CStaticGradient::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, so that no flash of it shows before OnPaint covers the
    // area.
    return TRUE;
}

void CStaticGradient::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    const SQRECT area(client);

    CQStopsSVG stops;
    stops.AddStop(0.0, m_start);
    stops.AddStop(1.0, m_end);
    // A square counts as across. A strip of 100 by 20 runs along its top edge from left to right,
    // one of 20 by 100 up its left edge.
    const bool across = client.Width() >= client.Height();
    const SQPOINT from = across ? SQPOINT(area.left, area.top) : SQPOINT(area.left, area.bottom);
    const SQPOINT to = across ? SQPOINT(area.right, area.top) : SQPOINT(area.left, area.top);
    CQFill gradient;
    gradient.CreateLinearGradient(area, from, to, stops);

    // A strip too small to draw, or a canvas that cannot be made, leaves the window as it is.
    CQDC canvas(EQPixelFormat::Rgb24);
    if (canvas.SetDeviceSize(client.Width(), client.Height()).Failed())
        return;
    canvas.SetFill(gradient);
    // With an alpha of 0 the rectangle gets no visible outline.
    canvas.SetStrokeColorRGBA(0);
    canvas.Rectangle(area.left, area.top, area.right, area.bottom, 0).Ignore();
    CQDeviceContext(dc).DrawImage(canvas.GetCanvasImage(), &client).Ignore();
}
