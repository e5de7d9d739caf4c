#pragma once

#include "colour/dialog/ColorWheel.h"
#include "framework/Gdi.h"
#include "framework/Wnd.h"
#include "gdi/RowIterator.h"

#include <memory>

/// A colour in both notations, as the colour dialog keeps it.
struct SColourHslRgb
{
    BYTE hue = 0;
    BYTE lightness = 0;
    BYTE saturation = 0;
    BYTE red = 0;
    BYTE green = 0;
    BYTE blue = 0;

    COLORREF Rgb() const { return RGB(red, green, blue); }
};

/// The picking surface of the colour dialog: a ring of hues around a square of saturation and lightness, each
/// with a marker that a left-button drag moves (Shift keeps the drag to one axis). Each move, and the end of a
/// drag, posts WM_USER_COLOR_CHANGED (this window, the colour) to the parent. A right-button drag hands the colour
/// to an editable colour cell; a release of the left button ends it without, as it ends any drag here.
class CColorCtrl : public CWnd
{
public:
    CColorCtrl();

    BOOL Create(CWnd* parent, UINT id, const RECT& rect);
    /// Takes the placeholder's id (101 without one) and rectangle, and destroys it.
    BOOL CreateFromPlaceholder(CWnd* parent, HWND placeholder);

    /// The previous colour.
    COLORREF SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_colour.Rgb(); }
    /// The hue under the hue marker, which may differ a little from the one set.
    BYTE GetHue() const;
    /// Moves the hue marker and redraws the square; the colour stays.
    void SetHue(BYTE hue);

    const SColorWheel& GetWheel() const { return m_wheel; }
    CPoint GetHueMarker() const { return m_hueMarker; }
    CPoint GetSquareMarker() const { return m_squareMarker; }
    /// What is painted, and the palette that it is painted with (null on a display of more than 8 bits).
    const CRowIteratorBands& GetShownImage() const { return m_shown; }
    const CPalette* GetPalette() const { return m_palette.get(); }
    /// Makes the shown picture for a display of that many bits per pixel.
    void ComposeImage(int displayDepth);

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }

private:
    enum class EDrag
    {
        None,
        Ring,
        Square,
        Colour, ///< with the right button, to a colour cell
    };

    bool BuildRingMask();
    void BuildRing();
    void BuildSquare();
    void RefreshSquare();
    void MaskBackground();
    void PlaceMarkers();
    void TrackPoint(EDrag drag, CPoint press, CPoint point);
    void MoveMarker(CPoint& marker, CPoint to);
    void UpdateColorFromMarkers(EDrag drag);
    /// The images as the display takes them.
    CRowIteratorBands ColourManaged(const CRowIteratorBands& image);

    SColourHslRgb m_colour;
    SColorWheel m_wheel;
    COLORREF m_background;
    CRowIteratorBands m_ring;
    CRowIterator m_mask;
    CRowIteratorBands m_square;
    CRowIteratorBands m_shown;
    std::unique_ptr<CPalette> m_palette;
    CPoint m_hueMarker;
    CPoint m_squareMarker;
    bool m_dragging = false;

    DECLARE_MESSAGE_MAP()
};

/// BITSPIXEL x PLANES of the screen, 24 from 9 up.
int GetDisplayColorDepth();
