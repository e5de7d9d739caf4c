/*
 * Converts between a field's number and its text, checks typed characters and whole texts, and
 * computes steps and spin positions. SetMode picks format, increment and multiplier from one
 * table; the other methods work from these and the range. Call it before SetRange, which cuts the
 * maximum with the current multiplier and is not repeated when the mode changes. Parse accepts
 * whatever number a text starts with, whereas IsValid puts each character through Allows and then
 * tests the range.
 */
#include "numedit/field/QneValueModel.h"

#include "frame/helpers/Numbers.h"

#include <clocale>
#include <cmath>
#include <cwchar>

namespace
{
constexpr int kDecimalsIndexInFormat = 3;
constexpr std::wstring_view kDigits = L"0123456789";
constexpr std::wstring_view kHexadecimalLetters = L"abcdefABCDEF";
constexpr std::wstring_view kExponentLetters = L"eE";

struct SModeTraits
{
    const wchar_t* format;
    double increment;
    long multiplier;
};

/// Indexed by EQneMode.
constexpr SModeTraits kModes[] = {
    {L"%1.3f", 0.001, 1000}, {L"%1.2f", 0.01, 100}, {L"%1.1f", 0.1, 10}, {L"%1.0f", 1, 1}, {L"%x", 1, 1},
};

bool IsOneOf(wchar_t character, std::wstring_view set)
{
    return set.find(character) != set.npos;
}

bool HasNoneOf(std::wstring_view text, std::wstring_view set)
{
    return text.find_first_of(set) == text.npos;
}

CString UserLocaleText(LCTYPE item)
{
    wchar_t text[20] = L"";
    ::GetLocaleInfo(LOCALE_USER_DEFAULT, item, text, std::size(text));
    return text;
}

wchar_t RuntimeDecimalPoint()
{
    // The cast keeps a byte above 127 from being widened as a negative number where char is
    // signed.
    return static_cast<unsigned char>(*std::localeconv()->decimal_point);
}

double ReadDecimal(const CString& text)
{
    // The C library would also read "nan", "inf" and "0x10".
    const CString numeric = CString(L"0123456789+-eE \t\r\n") + RuntimeDecimalPoint();
    // Reads the leading run of permitted characters: "12abc" gives 12, "0x10" is cut to "0", and
    // "nan" to nothing, which reads as 0.
    return std::wcstod(text.Left(static_cast<int>(std::wcsspn(text, numeric))), nullptr);
}
} // namespace

SQneSymbols SQneSymbols::OfUser()
{
    return {UserLocaleText(LOCALE_SDECIMAL), UserLocaleText(LOCALE_SNEGATIVESIGN)};
}

void SQneValueModel::SetMode(EQneMode newMode)
{
    mode = newMode;
    // An unknown mode is stored, but must not index the table; the former format, increment and
    // multiplier stay in force.
    if (mode < kQneThreeDecimals || mode > kQneHexadecimal)
        return;
    format = kModes[mode].format;
    increment = kModes[mode].increment;
    multiplier = kModes[mode].multiplier;
}

void SQneValueModel::SetRange(double newMinimum, double newMaximum)
{
    minimum = newMinimum;
    // 1.15 * 100 is a hair below 115, so cutting alone would take a step off a maximum that has no digit too many.
    const double units = newMaximum * multiplier;
    // With two decimals, 1.15 rounds to 115 units and back to itself, so it is kept. 1.159 rounds
    // to 116 units, which is 1.16 and no match, so it is cut to 1.15. A multiplier of 0 or an
    // infinite maximum cannot be checked this way and passes as it is.
    const bool fits = multiplier == 0 || !std::isfinite(units) || std::round(units) / multiplier == newMaximum;
    maximum = fits ? newMaximum : WithoutNegativeZero(std::trunc(units) / multiplier);
}

double SQneValueModel::Constrain(double number) const
{
    return LimitTo(number, minimum, maximum);
}

int SQneValueModel::Scaled(double number) const
{
    // Cuts toward 0: with two decimals 1.239 gives 123, not 124.
    return TruncateToInt(number * multiplier);
}

double SQneValueModel::Parse(const CString& text) const
{
    // In hexadecimal, "FFFFFFFF" is read as unsigned and then becomes -1, matching what Format
    // writes for -1.
    if (text.IsEmpty())
        return minimum;
    // Negative numbers are shown, and so read, in two's complement.
    return mode == kQneHexadecimal ? static_cast<int>(std::wcstoul(text, nullptr, kHexadecimalBase))
                                   : ReadDecimal(text);
}

CString SQneValueModel::Format(double number) const
{
    // The hexadecimal format takes an int, and a double passed in its place would be undefined
    // behaviour.
    if (mode == kQneHexadecimal)
        return CString::Formatted(format, TruncateToInt(number));
    const CString text = CString::Formatted(format, number);
    // Without decimals, -0.4 is printed as "-0".
    return text == L"-0" ? CString(L"0") : text;
}

bool SQneValueModel::Allows(wchar_t character, int position, std::wstring_view others, const SQneSymbols& symbols) const
{
    if (IsOneOf(character, kDigits))
        return true;
    // Returns here in either case, so signs and separators are refused in hexadecimal, and "e" is
    // a plain digit.
    if (mode == kQneHexadecimal)
        return IsOneOf(character, kHexadecimalLetters);
    if (IsOneOf(character, symbols.negativeSigns.View()))
        return minimum < 0;
    if (IsOneOf(character, symbols.decimalSeparators.View()))
        return mode < kQneWhole && HasNoneOf(others, symbols.decimalSeparators.View());
    // An exponent needs something before it and may occur once: "1e5" passes, "e5" and "1e5e" do
    // not.
    return IsOneOf(character, kExponentLetters) && position > 0 && HasNoneOf(others, kExponentLetters);
}

bool SQneValueModel::IsValid(const CString& text, const SQneSymbols& symbols) const
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // Each character is compared with those before it, which is enough to find a repetition:
        // "1.2.3" fails at its second point.
        if (!Allows(text[i], i, text.View().substr(0, i), symbols))
            return false;
    }
    return !text.IsEmpty() &&
           Contains(mode == kQneHexadecimal ? std::wcstol(text, nullptr, kHexadecimalBase) : ReadDecimal(text));
}

double SQneValueModel::WholeStep(double from, int count) const
{
    double units = 0;
    // A fraction of a unit counts as a whole one, away from 0. One increment of 0.01 up from 2.5
    // gives floor(3.5) = 3, and one down gives ceil(1.5) = 2; 150 increments make 2 units, and
    // lead to 4.
    if (std::modf(count * increment, &units) != 0)
        units += count > 0 ? 1 : -1;
    // A step down to a value between -1 and 0 keeps the sign that the ceiling gives it, and the field shows "-0.00".
    // Where the range has no negative numbers a minus sign makes the text invalid, so there the step ends at 0.
    const double stepped = count > 0 ? std::floor(from + units) : std::ceil(from + units);
    return Constrain(minimum < 0 ? stepped : WithoutNegativeZero(stepped));
}

int SQneValueModel::SpinnerPosition() const
{
    if (mode == kQneHexadecimal)
        return TruncateToInt(value) % kSpinnerMiddle + kSpinnerMiddle;
    CString digits = Format(value);
    // The format's fourth character is the digit in "%1.2f"; a shorter format such as "%x" counts
    // as having no decimals.
    const int decimals = format.GetLength() > kDecimalsIndexInFormat ? format[kDecimalsIndexInFormat] - L'0' : 0;
    if (const int point = digits.Find(RuntimeDecimalPoint()); decimals > 0 && point >= 0)
        digits = digits.Left(point) + digits.Mid(point + 1, decimals);
    // The digits come from the shown text, so the position follows its rounding. 1.234 with three
    // decimals becomes 1234, then 234, and gives 1234; -1.234 gives -234 + 1000 = 766. The
    // remainder keeps its sign, so results lie between 1 and 1999.
    return std::wcstol(digits, nullptr, kDecimalBase) % kSpinnerMiddle + kSpinnerMiddle;
}
