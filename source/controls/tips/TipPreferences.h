// The user's preferences that tips follow. Read, one that cannot be read never keeps a tip from showing; a colour
// cell's tip reads its display so that the host's failure is raised.
#pragma once

#include "frame/services/ParameterAccess.h"

/// The grid that shows through a transparent picture.
struct SCheckerPreferences
{
    static SCheckerPreferences Read();

    COLORREF first;
    COLORREF second;
    int squareSize;
};

/// How colour values are written.
struct SColourDisplay
{
    static constexpr long kRgb = 0;
    static constexpr long kHsl = 1;

    static SColourDisplay Read();
    /// As Read, but a value that the host fails to give raises CQException. Without the preferences, or without a
    /// value, the usual display is taken as before.
    static SColourDisplay ReadOrRaise();

    long notation;
    bool hexadecimal;
    bool sixteenBitValues;
};

std::optional<bool> ReadShowColourTips();

/// Switches the preference for 16-bit values off while it lives.
class [[nodiscard]] CEightBitValuesScope
{
public:
    CEightBitValuesScope();
    CEightBitValuesScope(const CEightBitValuesScope&) = delete;
    CEightBitValuesScope& operator=(const CEightBitValuesScope&) = delete;
    ~CEightBitValuesScope();

private:
    void TryWrite(long value) const;

    CParameterAccess m_display;
    std::optional<long> m_saved;
};
