/*
 * Checks that the cast rounds each side to the nearest whole number with halves going away from
 * zero, clamps what a long cannot hold and turns NaN into 0.
 */
#include "framework/Geometry.h"
#include "gdi/QGeometry.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(GeometryTest, ARectangleOfRealsGoesToTheNearestWholeOneThatFits)
{
    const struct
    {
        SQRECT from;
        RECT to;
    } cases[] = {
        {{0.4, 0.5, 2.49, 2.5}, {0, 1, 2, 3}},
        {{-0.4, -0.5, -2.5, -2.51}, {0, -1, -3, -3}},
        {{NAN, 1e300, -1e300, INFINITY}, {0, LONG_MAX, LONG_MIN, LONG_MAX}},
    };
    for (const auto& c : cases)
    {
        // Filled with 7, which no case expects, so that a side left unwritten fails.
        RECT rect{7, 7, 7, 7};
        QGDI_CastRect(rect, c.from);
        EXPECT_EQ(CRect(rect), CRect(c.to));
    }
}
} // namespace
