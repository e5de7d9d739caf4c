#pragma once

#include "frame/Api.h"
#include "framework/String.h"

/// How a numeric field shows its value.
enum EQneMode : int
{
    kQneThreeDecimals = 0,
    kQneTwoDecimals = 1,
    kQneOneDecimal = 2,
    kQneWhole = 3,
    kQneHexadecimal = 4,
};

/// The characters with which the user writes numbers. Each character of a string counts.
struct SQneSymbols
{
    static SQneSymbols OfUser();

    CString decimalSeparators = L".";
    CString negativeSigns = L"-";
};

/// The number of a numeric field, with the rules for reading, showing and stepping it. Texts are read and written
/// with the decimal point of the C library's locale. No text is ever read as NaN.
struct VELA_CONTROLS_API SQneValueModel
{
    /// Also sets the format, the increment and the multiplier, unless the mode is unknown.
    void SetMode(EQneMode newMode);
    /// Cuts the maximum to the digits that are shown.
    void SetRange(double newMinimum, double newMaximum);

    bool Contains(double number) const { return minimum <= number && number <= maximum; }
    /// The minimum wins in a reversed range, and a NaN passes.
    double Constrain(double number) const;
    /// In units of the last digit shown, as painters take it.
    int Scaled(double number) const;

    /// The number that a text starts with, unconstrained: 0 when there is none, the minimum for an empty text.
    double Parse(const CString& text) const;
    CString Format(double number) const;
    /// Whether a character may stand at a position of a text whose other characters are given.
    bool Allows(wchar_t character, int position, std::wstring_view others, const SQneSymbols& symbols) const;
    /// Whether a text is a well-formed number within the range.
    bool IsValid(const CString& text, const SQneSymbols& symbols) const;

    /// The whole number that lies `count` increments, and at least one unit, away; constrained.
    double WholeStep(double from, int count) const;
    /// The value's last three digits, counted from the middle of the spin button's range.
    int SpinnerPosition() const;

    static constexpr int kSpinnerMiddle = 1000;

    double value = 0;
    double minimum = 0;
    double maximum = 0;
    EQneMode mode = kQneWhole;
    /// For one double, with the number of decimals as its fourth character; for one int when hexadecimal.
    CString format = L"%1.0f";
    double increment = 1;
    long multiplier = 1;
};
