#pragma once

#include "framework/Gdi.h"

/// Keeps a palette selected into a device context and realised, and puts the earlier one back. Without
/// `forceBackground` it may take over the screen's colours. A null or empty palette selects nothing.
class [[nodiscard]] CPaletteSelection
{
public:
    CPaletteSelection(HDC dc, const CPalette* palette, bool forceBackground = true)
        : m_dc(dc), m_previous(palette && *palette ? ::SelectPalette(dc, *palette, forceBackground) : nullptr)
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
