/*
 * Works out which pixels of a square image belong to a ring, gives each an angle and a colour, and
 * writes those inside the wedge, with the face colour elsewhere. Paint drives the steps in a fixed
 * order: Measure lists the pixels, Colour fills in their colours, and then either PaintAll writes
 * the whole image or PaintChanges only the degrees whose visibility differs. The choice rests on
 * the wedge and background remembered from the last call, so the image must still hold what that
 * call wrote.
 */
#include "colour/angles/HueRingPicture.h"

#include "colour/angles/AngleArithmetic.h"
#include "frame/helpers/Numbers.h"
#include "gdi/Color.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kBytesPerPixel = 3;
constexpr int kLargestChannel = UCHAR_MAX;

// The arguments are cut down to bytes, so a value outside 0 to 255 would wrap; callers bring it
// into range first.
RGBTRIPLE ColourOfHsl(int hue, int saturation, int luminance)
{
    RGBTRIPLE colour{};
    HSL_to_RGB(static_cast<BYTE>(hue), static_cast<BYTE>(saturation), static_cast<BYTE>(luminance), &colour.rgbtRed,
               &colour.rgbtGreen, &colour.rgbtBlue);
    return colour;
}

RGBTRIPLE AdjustedColour(const SHueRingLook& look, double angle)
{
    const auto& tables = look.tables;
    // The fraction is dropped and the sum wraps: an angle of 350.7 with an origin of 20 gives 370,
    // and so entry 10.
    const int index = look.colorize ? 0 : static_cast<int>(angle + look.origin) % kAdjustmentEntries;
    // Sums are taken wide, since a host's tables may hold any int.
    const long long hue = look.colorize ? tables.hue[0] : index + static_cast<long long>(tables.hue[index]);
    const long long saturation =
        look.colorize ? tables.saturation[0] : look.saturation + static_cast<long long>(tables.saturation[index]);
    // The saturation is clamped before it becomes a byte: 200 with a shift of 100 gives 255, where
    // a plain cast of 300 would give 44.
    RGBTRIPLE colour = ColourOfHsl(
        HueFromDegrees(hue), static_cast<int>(std::clamp<long long>(saturation, 0, kLargestChannel)), look.luminance);
    for (BYTE* channel : {&colour.rgbtRed, &colour.rgbtGreen, &colour.rgbtBlue})
        *channel = ChangeLightness(*channel, tables.lightness[index]);
    return colour;
}

void Put(BYTE* pixel, RGBTRIPLE colour)
{
    // A 24-bit row stores blue first, then green and red.
    pixel[0] = colour.rgbtBlue;
    pixel[1] = colour.rgbtGreen;
    pixel[2] = colour.rgbtRed;
}
} // namespace

bool CHueRingPicture::Measure(int outer, int inner)
{
    if (outer == m_outer && inner == m_inner)
        return false;
    m_outer = outer;
    m_inner = inner;
    // The new pixels have no colours yet, so Colour must fill them even when the look is the same.
    m_coloured = false;
    m_pixels.clear();
    // One entry more than the degrees of a turn, so that an angle of exactly 360 still has a
    // place.
    m_degrees.assign(kDegreesPerTurn + 1, {});
    // Rows are walked from top to bottom, and PaintAll relies on the pixels being stored in that
    // order.
    for (int y = -outer; y < outer; ++y)
    {
        for (int x = -outer; x < outer; ++x)
        {
            // Squares are compared, which needs no root. With radii 10 and 6, the point -10, 0
            // gives 100 and is kept, while 5, 3 gives 34, below 36, and is left out.
            const int distance = x * x + y * y;
            if (distance < inner * inner || distance > outer * outer)
                continue;
            const double angle = RingAngle(x, y);
            SDegree& degree = m_degrees[static_cast<int>(angle)];
            degree.pixels.push_back(static_cast<int>(m_pixels.size()));
            degree.bounds = degree.bounds | CRect(CPoint(x + outer, y + outer), CSize(1, 1));
            m_pixels.push_back({x, y, angle, {}});
        }
    }
    return true;
}

bool CHueRingPicture::Colour(const SHueRingLook& look)
{
    if (m_coloured && look == m_look)
        return false;
    m_look = look;
    m_coloured = true;
    // Pixels outside the wedge are coloured too, so that a wider wedge later needs only copying.
    for (SRingPixel& pixel : m_pixels)
    {
        pixel.colour = look.fromTables ? AdjustedColour(look, pixel.angle)
                                       : ColourOfHsl(RingHue(CSize(pixel.x, pixel.y), look.origin), look.saturation,
                                                     look.luminance);
    }
    return true;
}

void CHueRingPicture::PaintAll(CRowIteratorBands& image, SWedge wedge, RGBTRIPLE face) const
{
    // One iterator runs through all rows, each taking up where the row before stopped.
    auto pixel = m_pixels.begin();
    for (int row = 0; row < image.GetHeight(); ++row)
    {
        const CRowLock lock(image, row);
        BYTE* bytes = lock.BytePtr();
        // The whole row gets the face colour first, so the hole, the corners and the hidden angles
        // need no step of their own.
        for (int column = 0; column < image.GetWidth(); ++column)
            Put(bytes + column * kBytesPerPixel, face);
        for (; pixel != m_pixels.end() && pixel->y + m_outer == row; ++pixel)
        {
            if (wedge.Shows(pixel->angle))
                Put(bytes + (pixel->x + m_outer) * kBytesPerPixel, pixel->colour);
        }
    }
}

CRect CHueRingPicture::PaintChanges(CRowIteratorBands& image, SWedge wedge, RGBTRIPLE face) const
{
    CRect changed;
    for (int whole = 0; whole < std::ssize(m_degrees); ++whole)
    {
        // Within a degree, the comparisons with whole angles can change only at its start.
        const double middle = whole + 0.5;
        // When the wedge 10 to 50 grows to 10 to 60, degree 50 is rewritten because 50.5 was
        // hidden, and degree 60 because 60 itself now shows; 49 and 61 are skipped.
        if (m_paintedWedge.Shows(whole) == wedge.Shows(whole) && m_paintedWedge.Shows(middle) == wedge.Shows(middle))
            continue;
        const SDegree& degree = m_degrees[whole];
        for (const int index : degree.pixels)
        {
            const SRingPixel& pixel = m_pixels[index];
            BYTE* bytes = image.GetRow(pixel.y + m_outer) + (pixel.x + m_outer) * kBytesPerPixel;
            Put(bytes, wedge.Shows(pixel.angle) ? pixel.colour : face);
        }
        // If no degree differs, the result stays empty.
        changed = changed | degree.bounds;
    }
    return changed;
}

CRect CHueRingPicture::Paint(CRowIteratorBands& image, int outer, int inner, const SHueRingLook& look, SWedge wedge,
                             COLORREF background)
{
    if (image.GetWidth() != 2 * outer || image.GetHeight() != 2 * outer || image.GetBPP() != kBytesPerPixel * CHAR_BIT)
        return {};
    // Both calls are made before the test below, which could otherwise skip Colour. Measure goes
    // first, since new radii make the colours out of date.
    const bool measured = Measure(outer, inner);
    const bool coloured = Colour(look);
    const RGBTRIPLE face{GetBValue(background), GetGValue(background), GetRValue(background)};
    CRect changed(CPoint(), image.GetSize());
    if (measured || coloured || !m_painted || background != m_paintedBackground)
        PaintAll(image, wedge, face);
    else
        changed = PaintChanges(image, wedge, face);
    // The next call compares against these values, so they are stored only after the image has
    // been written.
    m_painted = true;
    m_paintedWedge = wedge;
    m_paintedBackground = background;
    return changed;
}
