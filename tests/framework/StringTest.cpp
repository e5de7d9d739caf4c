/*
 * Pins down the string class's formatting, clamping, trimming and replacing at their edges.
 */
#include "framework/String.h"

#include "tests/support/ControlTest.h"

TEST(StringTest, FormatsAsWindowsCodeExpects)
{
    CString text = L"Ébène";
    // The string is an argument of its own Format, so the old text must be read before it is
    // replaced. The half in 2.5 rounds up to 3.
    text.Format(L"%s, %s: %d%% %.0f", text, L"wide", 40, 2.5);
    EXPECT_EQ(text, L"Ébène, wide: 40% 3");
    EXPECT_EQ(CString::Formatted(L"<%s>", CString(L'x', 30'000)).GetLength(), 30'002);
}

TEST(StringTest, RangesBeyondTheEndsAreClamped)
{
    const CString text = L"layer";
    // Only two parts give text: Left(99) is "layer" and Right(2) is "er".
    EXPECT_EQ(text.Left(99) + text.Left(-1) + text.Mid(99) + text.Right(2) + text.Right(-1), L"layerer");
    EXPECT_EQ(text.Find(L'a', 99), -1);
    EXPECT_EQ(CString(L" \t ").Trim(), L"");

    CString doubled = L"a&b&";
    EXPECT_EQ(doubled.Replace(L"&", L"&&"), 2);
    EXPECT_EQ(doubled, L"a&&b&&");
}
