#include "framework/DeviceContext.h"

#include "framework/Wnd.h"

namespace
{
CBitmap BitmapFor(CDC& target, const CRect& area)
{
    CBitmap bitmap;
    if (!area.IsRectEmpty())
        bitmap.CreateCompatibleBitmap(&target, area.Width(), area.Height());
    return bitmap;
}
} // namespace

CRect CDC::GetClipBox() const
{
    CRect box;
    ::GetClipBox(m_hDC, &box);
    return box;
}

void CDC::DrawLines(std::initializer_list<CPoint> points, COLORREF colour)
{
    const auto pen = SelectStockObject(DC_PEN);
    ::SetDCPenColor(m_hDC, colour);
    ::Polyline(m_hDC, points.begin(), static_cast<int>(points.size()));
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    SetBkColor(colour);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void CDC::Draw3dRect(const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect({r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillSolidRect({r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillSolidRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    FillSolidRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

bool CDC::StretchBlt(const CRect& to, HDC source, const CRect& from, DWORD operation)
{
    return ::StretchBlt(m_hDC, to.left, to.top, to.Width(), to.Height(), source, from.left, from.top, from.Width(),
                        from.Height(), operation);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    CSize extent;
    ::GetTextExtentPoint32(m_hDC, text, text.GetLength(), &extent);
    return extent;
}

TEXTMETRIC CDC::GetTextMetrics() const
{
    TEXTMETRIC metrics{};
    ::GetTextMetrics(m_hDC, &metrics);
    return metrics;
}

CClientDC::CClientDC(const CWnd* window) : CDC(::GetDC(HandleOf(window))), m_window(HandleOf(window)) {}

CWindowDC::CWindowDC(const CWnd* window) : CDC(::GetWindowDC(HandleOf(window))), m_window(HandleOf(window)) {}

CPaintDC::CPaintDC(const CWnd* window) : CDC(nullptr), m_window(HandleOf(window))
{
    m_hDC = ::BeginPaint(m_window, &m_ps);
}

CBitmapDC::CBitmapDC(HBITMAP bitmap, HDC compatibleWith) : CDC(::CreateCompatibleDC(compatibleWith))
{
    ::SelectObject(m_hDC, bitmap);
}

CMemDC::CMemDC(CDC& target, const CRect& area)
    : m_target(target), m_area(area & target.GetClipBox()), m_bitmap(BitmapFor(target, m_area)),
      m_buffer(m_bitmap, target)
{
    m_buffer.m_bufferFor = &target;
    if (!m_buffer.m_hDC)
        m_bitmap.DeleteObject();
    ::SetViewportOrgEx(m_buffer, -m_area.left, -m_area.top, nullptr);
    // Pattern brushes line up as they would on the target.
    ::SetBrushOrgEx(m_buffer, -m_area.left, -m_area.top, nullptr);
}

CMemDC::CMemDC(CDC& target, const CWnd* window) : CMemDC(target, window->GetClientRect()) {}

CMemDC::~CMemDC()
{
    if (m_bitmap)
        m_target.BitBlt(m_area, m_buffer, m_area.TopLeft());
}
