#pragma once

#include "gdi/RowIterator.h"

#include <array>
#include <vector>

constexpr int kAdjustmentEntries = 360;

/// A change for each angle of the ring: a hue shift in degrees, a saturation shift on the scale of 255, and a
/// lightness change in percent, -100 to 100.
struct SAdjustmentTables
{
    std::array<int, kAdjustmentEntries> hue{};
    std::array<int, kAdjustmentEntries> saturation{};
    std::array<int, kAdjustmentEntries> lightness{};

    bool operator==(const SAdjustmentTables&) const = default;
};

/// What a hue ring shows, apart from its size and its visible wedge.
struct SHueRingLook
{
    int origin = 0;       ///< degrees, 0 to 360, added to the angle before it becomes a hue
    int saturation = 255; ///< 0 to 255
    int luminance = 128;  ///< 0 to 255
    /// Once set, the ring previews the tables: each angle plus the origin picks its entry.
    bool fromTables = false;
    /// With the tables, every pixel takes the colour of entry 0.
    bool colorize = false;
    SAdjustmentTables tables;

    bool operator==(const SHueRingLook&) const = default;
};

/// The angles of a ring that are coloured: from the start to the end, both included, through 0 when the start is
/// not below the end (then excluding both).
struct SWedge
{
    int start = 0;
    int end = 359;

    bool Shows(double angle) const
    {
        return start < end ? start <= angle && angle <= end : angle > start || angle < end;
    }
};

/// Paints a hue ring, both boundary circles included, centred in a 24-bit image of twice the outer radius. The
/// colours of the whole ring are kept between calls and made again only when the radii or the look change; a change
/// of the wedge alone rewrites only the degrees that it shows or hides.
class CHueRingPicture
{
public:
    /// The image must be of 2R by 2R pixels, and hold what the last call painted unless Forget was called since.
    /// Returns the part of the image that changed.
    CRect Paint(CRowIteratorBands& image, int outer, int inner, const SHueRingLook& look, SWedge wedge,
                COLORREF background);
    /// The next call paints the whole image.
    void Forget() { m_painted = false; }

private:
    struct SRingPixel
    {
        int x;
        int y;
        double angle;
        RGBTRIPLE colour;
    };

    /// The pixels whose angles lie in one whole degree.
    struct SDegree
    {
        std::vector<int> pixels; ///< indexes into m_pixels
        CRect bounds;            ///< in the image
    };

    /// True when the radii changed.
    bool Measure(int outer, int inner);
    /// True when the colours changed.
    bool Colour(const SHueRingLook& look);
    void PaintAll(CRowIteratorBands& image, SWedge wedge, RGBTRIPLE face) const;
    CRect PaintChanges(CRowIteratorBands& image, SWedge wedge, RGBTRIPLE face) const;

    std::vector<SRingPixel> m_pixels; ///< row by row
    std::vector<SDegree> m_degrees;   ///< 0 to 360
    int m_outer = -1;
    int m_inner = -1;
    SHueRingLook m_look;
    bool m_coloured = false;
    bool m_painted = false;
    SWedge m_paintedWedge;
    COLORREF m_paintedBackground = 0;
};
