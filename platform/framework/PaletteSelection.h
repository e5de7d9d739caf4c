#pragma once

#include "framework/Gdi.h"

/// Keeps a palette selected into a device context, realised as a background palette, and puts the earlier one back.
/// A null palette selects nothing.
class [[nodiscard]] CPaletteSelection
{
public:
    CPaletteSelection(HDC dc, const CPalette* palette)
        : m_dc(dc), m_previous(palette ? ::SelectPalette(dc, *palette, /*forceBackground=*/TRUE) : nullptr)
    {
        if (m_previous)
            ::RealizePalette(dc);
    }
    CPaletteSelection(const CPaletteSelection&) = delete;
    CPaletteSelection& operator=(const CPaletteSelection&) = delete;
    ~CPaletteSelection()
    {
        if (m_previous)
            ::SelectPalette(m_dc, m_previous, /*forceBackground=*/TRUE);
    }

private:
    HDC m_dc;
    HPALETTE m_previous;
};
