#pragma once

#include "framework/GdiPlus.h"
#include "framework/Geometry.h"

#include <commctrl.h>

#include <optional>

/// Draws the parts that the custom slider and the tool-bar slider share, for one item of a track bar's custom drawing.
class CSliderCanvas
{
public:
    static constexpr BYTE kOpaque = 255;

    /// `alpha` is the strength of all outlines, shadows and highlights.
    CSliderCanvas(HDC dc, bool vertical, BYTE alpha = kOpaque);

    /// A channel with round ends. A horizontal one is lower by `taper` at the top of its left end.
    void DrawChannel(CRect rect, COLORREF shadow, COLORREF light, COLORREF outline, int taper = 0);
    /// A glossy capsule, fitted into the track bar's own thumb rectangle and its client area.
    void DrawThumb(const CRect& thumb, const CRect& client, std::optional<COLORREF> fill, COLORREF outline);

private:
    void Outline(const Gdiplus::GraphicsPath& shape, COLORREF colour);
    void AddHighlight(const Gdiplus::GraphicsPath& shape, CPoint centre, BYTE strength);

    CGraphics m_graphics;
    bool m_vertical;
    BYTE m_alpha;
};

/// Cuts a rectangle so that an outline along its right and bottom edges is still inside the client area.
CRect KeepOutlineInside(CRect rect, const CRect& client);

/// Whether the thumb is drawn as pressed or hot.
bool IsThumbActive(const NMCUSTOMDRAW& item);
