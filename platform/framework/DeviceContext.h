#pragma once

#include "framework/Gdi.h"

#include <span>

class CWnd;

/// Keeps a GDI object selected into a device context, and puts the earlier one back. A null object selects nothing.
class [[nodiscard]] CSelection
{
public:
    CSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr) {}
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;
    ~CSelection()
    {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Restores a device context's colours, modes, origin and clipping when the scope ends.
class [[nodiscard]] CSavedDC
{
public:
    explicit CSavedDC(HDC dc) : m_dc(dc), m_state(::SaveDC(dc)) {}
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;
    ~CSavedDC() { ::RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

/// Drawing on a device context that someone else owns. The subclasses own theirs.
/// It converts to its handle, so GDI calls that have no wrapper here take it as it is.
class VELA_PLATFORM_API CDC
{
public:
    explicit CDC(HDC dc) : m_hDC(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    /// The window that is drawn on, also by way of a CMemDC; null when there is none.
    HWND GetWindowHandle() const { return m_bufferFor ? m_bufferFor->GetWindowHandle() : ::WindowFromDC(m_hDC); }

    CSelection SelectObject(HGDIOBJ object) const { return {m_hDC, object}; }
    CSelection SelectObject(const CFont* font) const { return {m_hDC, font ? font->m_hObject : nullptr}; }
    CSelection SelectStockObject(int index) const { return {m_hDC, ::GetStockObject(index)}; }

    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }

    CRect GetClipBox() const;
    void IntersectClipRect(const RECT& r) { ::IntersectClipRect(m_hDC, r.left, r.top, r.right, r.bottom); }
    void ExcludeClipRect(const RECT& r) { ::ExcludeClipRect(m_hDC, r.left, r.top, r.right, r.bottom); }

    void MoveTo(int x, int y) { ::MoveToEx(m_hDC, x, y, nullptr); }
    void LineTo(int x, int y) { ::LineTo(m_hDC, x, y); }
    void MoveTo(POINT point) { MoveTo(point.x, point.y); }
    void LineTo(POINT point) { LineTo(point.x, point.y); }
    /// A thin line through the points, without its last pixel.
    void DrawLines(std::initializer_list<CPoint> points, COLORREF colour);
    void Polygon(std::span<const CPoint> corners)
    {
        ::Polygon(m_hDC, corners.data(), static_cast<int>(corners.size()));
    }
    void Rectangle(const RECT& r) { ::Rectangle(m_hDC, r.left, r.top, r.right, r.bottom); }
    void SetPixel(int x, int y, COLORREF colour) { ::SetPixelV(m_hDC, x, y, colour); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

    void FillRect(const RECT& rect, HBRUSH brush) { ::FillRect(m_hDC, &rect, brush); }
    void FrameRect(const RECT& rect, HBRUSH brush) { ::FrameRect(m_hDC, &rect, brush); }
    /// Leaves the colour as the background colour.
    void FillSolidRect(const RECT& rect, COLORREF colour);
    void Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
    void DrawEdge(RECT rect, UINT edge, UINT flags) { ::DrawEdge(m_hDC, &rect, edge, flags); }
    void DrawFrameControl(RECT rect, UINT type, UINT state) { ::DrawFrameControl(m_hDC, &rect, type, state); }
    void DrawFocusRect(const RECT& rect) { ::DrawFocusRect(m_hDC, &rect); }
    void PatBlt(const CRect& r, DWORD operation) { ::PatBlt(m_hDC, r.left, r.top, r.Width(), r.Height(), operation); }
    bool BitBlt(const CRect& to, HDC source, POINT from, DWORD operation = SRCCOPY)
    {
        return ::BitBlt(m_hDC, to.left, to.top, to.Width(), to.Height(), source, from.x, from.y, operation);
    }
    bool StretchBlt(const CRect& to, HDC source, const CRect& from, DWORD operation = SRCCOPY);

    /// With DT_CALCRECT the rectangle receives the text's extent. Returns the text's height.
    int DrawText(const CString& text, RECT* rect, UINT format)
    {
        return ::DrawText(m_hDC, text, text.GetLength(), rect, format);
    }
    void TextOut(int x, int y, const CString& text) { ::TextOut(m_hDC, x, y, text, text.GetLength()); }
    CSize GetTextExtent(const CString& text) const;
    TEXTMETRIC GetTextMetrics() const;

    HDC m_hDC;

private:
    friend class CMemDC;

    const CDC* m_bufferFor = nullptr;
};

/// A window's client area; the screen for no window.
class VELA_PLATFORM_API CClientDC : public CDC
{
public:
    explicit CClientDC(const CWnd* window);
    ~CClientDC() { ::ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};

/// A whole window, frame included; the screen for no window.
class VELA_PLATFORM_API CWindowDC : public CDC
{
public:
    explicit CWindowDC(const CWnd* window);
    ~CWindowDC() { ::ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};

/// The part of a window that WM_PAINT asks for.
class VELA_PLATFORM_API CPaintDC : public CDC
{
public:
    explicit CPaintDC(const CWnd* window);
    ~CPaintDC() { ::EndPaint(m_window, &m_ps); }

    PAINTSTRUCT m_ps{};

private:
    HWND m_window;
};

/// Draws on, or reads from, a borrowed bitmap.
class VELA_PLATFORM_API CBitmapDC : public CDC
{
public:
    explicit CBitmapDC(HBITMAP bitmap, HDC compatibleWith = nullptr);
    ~CBitmapDC() { ::DeleteDC(m_hDC); }
};

/// The back buffer for flicker-free painting: draw on GetDC() in the target's coordinates, and the area is copied
/// to the target when this ends. It starts unfilled. Without memory for it, GetDC() is the target itself.
class VELA_PLATFORM_API CMemDC
{
public:
    /// Only the part of the area that the target does not clip away is buffered.
    CMemDC(CDC& target, const CRect& area);
    /// For the window's client area.
    CMemDC(CDC& target, const CWnd* window);
    ~CMemDC();

    CDC& GetDC() { return m_bitmap ? m_buffer : m_target; }

private:
    CDC& m_target;
    CRect m_area;
    CBitmap m_bitmap;
    CBitmapDC m_buffer;
};
