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
    const auto read = [&](int id) { return display.TryRead(&ILongParameterAccess::GetLong, id); };
    return {read(kColourNotation).value_or(kHsl), read(kColourFormatVariant).value_or(0) != 0,
            read(kShowSixteenBitValues).value_or(0) != 0};
}

SColourDisplay SColourDisplay::ReadOrRaise()
{
    const CParameterAccess display = CParameterAccess::Preferences(kColourDisplay);
    const auto read = [&](int id) { return display.Read(&ILongParameterAccess::GetLong, id); };
    return {read(kColourNotation).value_or(kHsl), read(kColourFormatVariant).value_or(0) != 0,
            read(kShowSixteenBitValues).value_or(0) != 0};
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
