/*
 * Checks the arithmetic behind the field without any window: reading and showing numbers, limiting
 * them to a range, turning positions into values, and placing the slider. Each test walks a table
 * of inputs and expected results.
 */
#include "numedit/field/QneValueModel.h"

#include "numedit/field/QneGeometry.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
SQneValueModel Model(EQneMode mode, double minimum = -1000, double maximum = 1000)
{
    SQneValueModel model;
    // The mode goes first, as the digits it shows decide how SetRange() cuts the maximum.
    model.SetMode(mode);
    model.SetRange(minimum, maximum);
    return model;
}

TEST(QneValueModelTest, ReadsAnyTextAsANumberInTheRange)
{
    // With a range of 16 to 100, a text that is not valid still yields a number: its leading part
    // counts, and the result is limited to the range. So 20abc gives 20, and 0x20 is read as 0 and
    // raised to 16. Overlong decimal digits end at the maximum, but overlong hexadecimal ones at
    // the minimum. Length alone does no harm, as the 30000 zeros show.
    const struct
    {
        EQneMode mode;
        CString text;
        double value;
        bool valid;
    } cases[] = {
        {kQneTwoDecimals, L"17.25", 17.25, true},
        {kQneTwoDecimals, L"17.2.5", 17.2, false},
        {kQneWhole, L"17.5", 17.5, false},
        {kQneWhole, L"2e1", 20, true},
        {kQneWhole, L"20abc", 20, false},
        {kQneWhole, L"250", 100, false},
        {kQneWhole, L"", 16, false},
        {kQneWhole, L"nan", 16, false},
        {kQneWhole, L"inf", 16, false},
        {kQneWhole, L"0x20", 16, false},
        {kQneWhole, L"1e999", 100, false},
        {kQneWhole, L"-1e999", 16, false},
        {kQneWhole, CString(L'9', 30000), 100, false},
        {kQneTwoDecimals, L"20." + CString(L'0', 30000), 20, true},
        {kQneHexadecimal, L"1F", 31, true},
        {kQneHexadecimal, L"zz", 16, false},
        {kQneHexadecimal, L"", 16, false},
        {kQneHexadecimal, CString(L'f', 30000), 16, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text.Left(10).ToUtf8());
        const SQneValueModel model = Model(c.mode, 16, 100);
        EXPECT_EQ(model.Constrain(model.Parse(c.text)), c.value);
        EXPECT_EQ(model.IsValid(c.text, {}), c.valid);
    }
}

TEST(QneValueModelTest, ShowsAValueAndItsSpinnerPosition)
{
    // The position is 1000 plus the last three digits of the value counted in its smallest shown
    // steps: 12.345 is 12345 steps, so 1345, and -0.50 is -50 steps, so 950. 1e12 does not fit an
    // int and is held at 2147483647, hence 1647. Hexadecimal cuts the fraction off, while 0.25
    // rounds up to 0.3.
    const struct
    {
        EQneMode mode;
        double value;
        const wchar_t* text;
        int position;
    } cases[] = {
        {kQneThreeDecimals, 12.345, L"12.345", 1345},
        {kQneTwoDecimals, -0.5, L"-0.50", 950},
        {kQneTwoDecimals, -0.001, L"-0.00", 1000},
        {kQneOneDecimal, 0.25, L"0.3", 1003},
        {kQneWhole, -0.4, L"0", 1000},
        {kQneWhole, 1e12, L"1000000000000", 1647},
        {kQneHexadecimal, 255.9, L"ff", 1255},
    };
    for (const auto& c : cases)
    {
        SQneValueModel model = Model(c.mode);
        model.value = c.value;
        EXPECT_EQ(model.Format(c.value), c.text);
        EXPECT_EQ(model.SpinnerPosition(), c.position) << c.value;
    }
}

TEST(QneValueModelTest, CutsOnlyTheDigitsOfTheMaximumThatAreNotShown)
{
    EXPECT_EQ(Model(kQneTwoDecimals, 0, 2.999).maximum, 2.99);
    EXPECT_EQ(Model(kQneWhole, 0.5, 10.7).maximum, 10);
    EXPECT_EQ(Model(kQneWhole, 0.5, 10.7).minimum, 0.5);
    // Scaling this by 1000 to cut its digits would overflow, yet the maximum must come back
    // unchanged.
    EXPECT_EQ(Model(kQneThreeDecimals, 0, 1e308).maximum, 1e308);
    // Steps such as 0.29 have no exact binary form: 0.29 * 100 is slightly below 29, and plain
    // truncation would cut it to 0.28.
    for (int hundredths = -500; hundredths <= 500; ++hundredths)
        ASSERT_EQ(Model(kQneTwoDecimals, -10, hundredths / 100.0).maximum, hundredths / 100.0);
}

TEST(QneScaleTest, MapsPositionsAndValuesBothWays)
{
    // A third of the way from 1 to 1000 is 10 on the logarithmic scale, and the linear value at
    // that place is 1 + 999 / 3 = 334. Linear positions go on past the ends, while the logarithmic
    // one stops at 1000. A range starting below zero is treated as linear, and an empty range
    // gives its only value.
    const struct
    {
        SQneScale scale;
        int offset;
        double value;
        double linearEquivalent;
    } cases[] = {
        {{0, 100, kQneLinear}, 150, 50, 50},           {{0, 100, kQneLinear}, -30, -10, -10},
        {{0, 99, kQneLogarithmic}, 150, 9, 49.5},      {{1, 1000, kQneLogarithmic}, 100, 10, 334},
        {{1, 1000, kQneLogarithmic}, 400, 1000, 1000}, {{-50, 50, kQneLogarithmic}, 75, -25, -25},
        {{5, 5, kQneLogarithmic}, 100, 5, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(c.scale.ValueAt(c.offset, 300), c.value, 1e-9);
        EXPECT_NEAR(c.scale.LinearEquivalent(c.value), c.linearEquivalent, 1e-9);
    }
}

TEST(QneScaleTest, PlacesTheSlidersMarkUnderThePointer)
{
    const struct
    {
        SQneScale scale;
        double value;
        bool horizontal;
        CSize workArea;
        CRect rect;
    } cases[] = {
        {{0, 100, kQneLinear}, 25, true, {800, 150}, {476, 322, 583, 342}},
        {{0, 100, kQneLinear}, 0, true, {800, 100}, {501, 322, 567, 342}},
        {{1, 1000, kQneLogarithmic}, 10, true, {800, 600}, {468, 322, 575, 342}},
        {{5, 5, kQneLinear}, 5, true, {800, 600}, {401, 322, 508, 342}},
        {{0, 100, kQneLinear}, 25, false, {800, 100}, {513, 229, 533, 336}},
        {{5, 5, kQneLinear}, 5, false, {800, 600}, {513, 303, 533, 410}},
    };
    for (const auto& c : cases)
    {
        // The pointer is at 505, 306 on the screen. In the first row the mark lies 25.25 pixels
        // along a track of 101, taken as 26, plus a margin of 3, so the left edge is 505 - 29 =
        // 476. The top is the button's bottom at 315, plus 5, plus a gap of 2.
        const SQneSliderPlacement placement{c.scale,      c.value,   c.horizontal, 100, 5, CRect(500, 300, 511, 315),
                                            CPoint(5, 6), c.workArea};
        EXPECT_EQ(placement.Rect(), c.rect);
    }
}
} // namespace
