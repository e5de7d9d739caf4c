/*
 * Paints the fields of colour channels. A slider is a ramp drawn column by column, and the virtual
 * RampColor gives the colour of each level, so most painters here differ only in that method. The
 * meters are mainly bars whose last, partly covered column gets an in-between colour; the hue
 * meter is a plain fill with a line instead. Linked painters read the other channels through their
 * pointers while painting, so the field has to be repainted when one of those changes.
 */
#include "numedit/painters/QneGradientPainters.h"

#include "gdi/Color.h"
#include "numedit/painters/QneStrip.h"

namespace
{
constexpr int kMiddleLuminance = 128;
constexpr COLORREF kRed = RGB(255, 0, 0);
/// The saturation meter's edge column starts from this red, not from black.
constexpr int kHalfRed = 128;

int Linked(const int* channel, int fallback = 0)
{
    return channel ? *channel : fallback;
}

// The casts keep the low 8 bits, so a hue of 256 comes out as hue 0.
COLORREF Hsl(int hue, int saturation = kFullChannel, int luminance = kMiddleLuminance)
{
    return HSL_to_RGB(static_cast<BYTE>(hue), static_cast<BYTE>(saturation), static_cast<BYTE>(luminance));
}

// Level 0 gives the first colour and 255 the second. The division truncates toward zero: from 255
// to 0, level 128 gives 255 - 128 = 127.
COLORREF Blend(COLORREF from, COLORREF to, int level)
{
    const auto mix = [level](int a, int b) { return a + (b - a) * level / kFullChannel; };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

/// A bar that ends in a blended column, whose colour `edge` gives for the part of it that is covered.
template <class Edge>
void PaintSplitMeter(CDC& dc, const CRect& rect, int value, int maximum, int minimum, SBarColours colours, Edge edge)
{
    // With a width of 100, 50 in 0 to 100 gives 101 x 0.5 = 50.5: 50 full columns, then one that
    // is half covered. At the maximum the length is 101, and the fill is cut off at the right
    // edge.
    const double length = ShareOf(rect.Width() + 1, value, maximum, minimum);
    const int whole = ToColumn(length);
    const int split = rect.left + whole;
    FillMeterColumns(dc, rect, split, rect.right, colours.back);
    FillMeterColumns(dc, rect, rect.left, split, colours.fore);
    // Drawn over the first column of the back colour, so it must follow that fill. A value below
    // the minimum can give a negative remainder, and a length that ToColumn has limited can leave
    // one of 1 or more; neither has an edge column.
    if (const double covered = length - whole; covered > 0 && covered < 1)
        FillMeterColumns(dc, rect, split, split + 1, edge(covered));
}

void PaintMeterOnBlack(CDC& dc, const CRect& rect, int value, int maximum, int minimum, COLORREF fill)
{
    PaintSplitMeter(dc, rect, value, maximum, minimum, {fill, kBlack}, [fill](double covered) {
        return RGB(GetRValue(fill) * covered, GetGValue(fill) * covered, GetBValue(fill) * covered);
    });
}
} // namespace

void VQneGradientPainter::PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    const int mark = ValueToPixel(value, maximum, minimum, rect.left, rect.Width());
    COLORREF markColour = kBlack;
    for (int x = rect.left; x < rect.right; ++x)
    {
        // The last column stops at level 254, for example 255 x 255 / 256 at a width of 256. A
        // rectangle without width never gets to this division.
        const COLORREF colour = RampColor((x - rect.left) * kFullChannel / rect.Width());
        dc->FillSolidRect(CRect(x, rect.top, x + 1, rect.bottom), colour);
        // The mark's colour stays black when the mark lies outside the painted columns, as at the
        // maximum, where it stands at rect.right.
        if (x == mark)
            markColour = colour;
    }
    // The mark is wider than one column, so drawing it inside the loop would let later columns
    // paint over its right half.
    DrawMeterPositionMark(dc, rect, mark, markColour);
}

COLORREF CQneChannelPainter::RampColor(int level) const
{
    return Blend(m_none, m_full, level);
}

void CQneChannelPainter::PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    // Depends on the full colour alone, so the cyan, magenta and yellow meters stand on black
    // although their ramps start from white.
    const COLORREF rest = m_full == kBlack ? kWhite : kBlack;
    PaintSplitMeter(*dc, rect, value, maximum, minimum, {m_full, rest},
                    [&](double covered) { return Blend(rest, m_full, static_cast<int>(covered * kFullChannel)); });
}

COLORREF CQnePainterHueHorz::RampColor(int level) const
{
    return Hsl(level);
}

void CQnePainterHueHorz::PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    // The value is used as the hue without scaling by the range, which only places the line.
    FillMeterColumns(*dc, rect, rect.left, rect.right, Hsl(value));
    const int x = ValueToPixel(value, maximum, minimum, rect.left, rect.Width());
    // White goes down first, three columns wide, and black then covers the middle one, so the line
    // shows on any hue. Both include the row rect.bottom, like the fill.
    dc->FillSolidRect(CRect(x - 1, rect.top, x + 2, rect.bottom + 1), kWhite);
    dc->FillSolidRect(CRect(x, rect.top, x + 1, rect.bottom + 1), kBlack);
}

COLORREF CQnePainterSaturationHorz::RampColor(int level) const
{
    return Hsl(0, level);
}

void CQnePainterSaturationHorz::PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    // A half-covered edge column gets 128 + 0.5 x 127 = 191.5, cut to a red of 191.
    PaintSplitMeter(*dc, rect, value, maximum, minimum, {kRed, kBlack},
                    [](double covered) { return RGB(kHalfRed + covered * (kFullChannel - kHalfRed), 0, 0); });
}

COLORREF CQnePainterLinkedRedHorz::RampColor(int level) const
{
    return RGB(level, Linked(m_green), Linked(m_blue));
}

COLORREF CQnePainterLinkedGreenHorz::RampColor(int level) const
{
    return RGB(Linked(m_red), level, Linked(m_blue));
}

COLORREF CQnePainterLinkedBlueHorz::RampColor(int level) const
{
    return RGB(Linked(m_red), Linked(m_green), level);
}

COLORREF CQnePainterLinkedHueHorz::RampColor(int level) const
{
    return Hsl(level, Linked(m_saturation, kFullChannel), Linked(m_luminance, kMiddleLuminance));
}

COLORREF CQnePainterLinkedSaturationHorz::RampColor(int level) const
{
    return Hsl(Linked(m_hue), level, Linked(m_luminance, kMiddleLuminance));
}

void CQnePainterLinkedSaturationHorz::PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    // The linked luminance is left out here: the fill has middle luminance, so the bar stays
    // visible on black even when the edited colour is dark.
    PaintMeterOnBlack(*dc, rect, value, maximum, minimum, Hsl(Linked(m_hue), Linked(m_saturation, kFullChannel)));
}

COLORREF CQnePainterLinkedLuminanceHorz::RampColor(int level) const
{
    return Hsl(Linked(m_hue), Linked(m_saturation, kFullChannel), level);
}

void CQnePainterLinkedLuminanceHorz::PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    PaintMeterOnBlack(*dc, rect, value, maximum, minimum, Hsl(Linked(m_hue)));
}
