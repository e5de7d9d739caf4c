#include "controls/tips/TipPreferences.h"

#include <algorithm>

using namespace preference;

namespace
{
constexpr COLORREF kUsualFirstChecker = RGB(255, 255, 255);
constexpr COLORREF kUsualSecondChecker = RGB(204, 204, 204);
constexpr int kSmallestSquare = 4;
constexpr long kLargestSizeStep = 16;

CParameterAccess TryPreferences(int id)
{
    try
    {
        return CParameterAccess::Preferences(id);
    }
    catch (const CQException&)
    {
        return CParameterAccess();
    }
}

/// The display from the values that `read` gives for the preferences' ids; a value it lacks leaves the usual one.
template <class TRead>
SColourDisplay DisplayFrom(TRead read)
{
    return {read(kColourNotation).value_or(SColourDisplay::kHsl), read(kColourFormatVariant).value_or(0) != 0,
            read(kShowSixteenBitValues).value_or(0) != 0};
}
} // namespace

SCheckerPreferences SCheckerPreferences::Read()
{
    const CParameterAccess grid = TryPreferences(kTransparency);
    const long step = grid.TryRead(&ILongParameterAccess::GetLong, kCheckerSizeStep).value_or(0);
    return {grid.TryRead(&IColorParameterAccess::GetColor, kFirstCheckerColour).value_or(kUsualFirstChecker),
            grid.TryRead(&IColorParameterAccess::GetColor, kSecondCheckerColour).value_or(kUsualSecondChecker),
            kSmallestSquare << std::clamp(step, 0L, kLargestSizeStep)};
}

SColourDisplay SColourDisplay::Read()
{
    const CParameterAccess display = TryPreferences(kColourDisplay);
    return DisplayFrom([&](int id) { return display.TryRead(&ILongParameterAccess::GetLong, id); });
}

SColourDisplay SColourDisplay::ReadOrRaise()
{
    const CParameterAccess display = CParameterAccess::Preferences(kColourDisplay);
    return DisplayFrom([&](int id) { return display.Read(&ILongParameterAccess::GetLong, id); });
}

std::optional<bool> ReadShowColourTips()
{
    return TryPreferences(kTips).TryRead(&IBoolParameterAccess::GetBool, kShowColourTips);
}

CEightBitValuesScope::CEightBitValuesScope()
    : m_display(TryPreferences(kColourDisplay)),
      m_saved(m_display.TryRead(&ILongParameterAccess::GetLong, kShowSixteenBitValues))
{
    if (m_saved)
        TryWrite(0);
}

CEightBitValuesScope::~CEightBitValuesScope()
{
    if (m_saved)
        TryWrite(*m_saved);
}

void CEightBitValuesScope::TryWrite(long value) const
{
    try
    {
        m_display.Write(&ILongParameterAccess::SetLong, kShowSixteenBitValues, value);
    }
    catch (const CQException&)
    {
        // The tip then shows more digits than it was meant to.
    }
}
