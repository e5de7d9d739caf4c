#pragma once

#include <windows.h>

/// A width and a height in pixels.
class CSize : public SIZE
{
public:
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
    constexpr CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
    constexpr CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
    constexpr CSize operator-() const { return CSize(-cx, -cy); }
};

/// A position in pixels.
class CPoint : public POINT
{
public:
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int left, int top) : POINT{left, top} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    constexpr explicit CPoint(SIZE size) : POINT{size.cx, size.cy} {}
    /// Unpacks the position that a mouse message carries.
    constexpr explicit CPoint(LPARAM packed) : POINT{static_cast<short>(packed), static_cast<short>(packed >> 16)} {}

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    constexpr CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    constexpr CPoint operator+(POINT other) const { return CPoint(x + other.x, y + other.y); }
    constexpr CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    constexpr CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
    constexpr CPoint operator-() const { return CPoint(-x, -y); }
    constexpr CPoint& operator+=(SIZE size) { return *this = *this + size; }
    constexpr CPoint& operator-=(SIZE size) { return *this = *this - size; }
};

/// A rectangle that holds its left and top edges but not its right and bottom ones.
class CRect : public RECT
{
public:
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    constexpr void SetRectEmpty() { *this = CRect(); }
    constexpr void OffsetRect(int dx, int dy) { SetRect(left + dx, top + dy, right + dx, bottom + dy); }
    constexpr void OffsetRect(POINT by) { OffsetRect(by.x, by.y); }
    constexpr void OffsetRect(SIZE by) { OffsetRect(by.cx, by.cy); }
    constexpr void InflateRect(int l, int t, int r, int b) { SetRect(left - l, top - t, right + r, bottom + b); }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    bool IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
    bool UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }

    constexpr bool operator==(const CRect& other) const
    {
        return TopLeft() == other.TopLeft() && BottomRight() == other.BottomRight();
    }
    constexpr CRect operator+(POINT by) const { return CRect(TopLeft() + by, Size()); }
    constexpr CRect operator+(SIZE by) const { return CRect(TopLeft() + by, Size()); }
    CRect operator&(const RECT& other) const
    {
        CRect common;
        common.IntersectRect(this, &other);
        return common;
    }
    CRect operator|(const RECT& other) const
    {
        CRect both;
        both.UnionRect(this, &other);
        return both;
    }

    constexpr operator RECT*() { return this; }
    constexpr operator const RECT*() const { return this; }
};
