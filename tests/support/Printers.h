// How GoogleTest prints the framework's values.
#pragma once

#include "framework/Geometry.h"
#include "framework/String.h"

#include <ostream>

// The quotes make an empty string, or one that ends in a space, visible in a failure message.
inline std::ostream& operator<<(std::ostream& out, const CString& text)
{
    return out << '"' << text.ToUtf8() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const CPoint& point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const CSize& size)
{
    return out << size.cx << " x " << size.cy;
}

// Prints two corners, not a size: "(1, 2) to (4, 6)" is 3 wide and 4 high.
inline std::ostream& operator<<(std::ostream& out, const CRect& rect)
{
    return out << rect.TopLeft() << " to " << rect.BottomRight();
}
