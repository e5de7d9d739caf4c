#include "preview/zoom/ZoomStandard.h"

#include "frame/helpers/Numbers.h"

#include <algorithm>
#include <cmath>

namespace
{
/// Closer than this to the zoom, a level counts as the zoom itself.
constexpr double kLevelTolerance = 0.000001;
/// Zooming out passes a best fit that is closer than this to the zoom.
constexpr double kFitTolerance = 0.001;

/// Zooms compared in whole thousandths, as the steps are.
int Thousandths(double zoom)
{
    return static_cast<int>(zoom * 1000);
}

bool StrictlyBetween(double low, double value, double high)
{
    return Thousandths(low) < Thousandths(value) && Thousandths(value) < Thousandths(high);
}

std::vector<double> BuildStandardLevels()
{
    // Multipliers of a decade in tenths, and the decades from 0.01 to 10 in thousandths.
    constexpr int kMultipliers[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 80};
    constexpr int kDecades[] = {1, 10, 100, 1000};
    constexpr int kLowest = 1;     // 0.01 in hundredths
    constexpr int kHighest = 5000; // 50
    std::vector<double> levels;
    int last = 0;
    for (int decade : kDecades)
        for (int multiplier : kMultipliers)
        {
            const int hundredths = (multiplier * decade + 5) / 10;
            if (hundredths < kLowest || hundredths > kHighest || hundredths == last)
                continue;
            levels.push_back(hundredths / 100.0);
            last = hundredths;
        }
    return levels;
}

/// One axis of the layout: clamps the bounds into the image, or, when the whole image fits, shows it whole and
/// centres both image rectangles in the display.
void LayOutAxis(LONG& low, LONG& high, int extent, int imageSide, int zoomedSide, int displaySide, LONG& effectLow,
                LONG& effectHigh, LONG& originalLow, LONG& originalHigh)
{
    if (extent <= imageSide)
    {
        if (low < 0)
            low = 0;
        if (low + extent > imageSide)
            low = imageSide - extent;
        high = std::min<LONG>(low + extent, imageSide);
        return;
    }
    low = 0;
    high = imageSide;
    const int shift = (displaySide - zoomedSide) / 2;
    effectHigh = effectLow + zoomedSide;
    originalHigh = originalLow + zoomedSide;
    effectLow += shift;
    effectHigh += shift;
    originalLow += shift;
    originalHigh += shift;
}

/// The split view keeps a centre near an edge at the same share of the bounds when their width changes.
int SplitViewCentreX(int centreX, int boundsWidth, int previousWidth, int imageWidth)
{
    if (boundsWidth >= imageWidth)
        return imageWidth / 2;
    if (previousWidth == 0)
        return centreX;
    const float ratio = static_cast<float>(boundsWidth) / static_cast<float>(previousWidth);
    if (centreX < boundsWidth / 2)
        return static_cast<int>(static_cast<float>(centreX) * ratio);
    if (imageWidth - centreX < boundsWidth / 2)
        return static_cast<int>(static_cast<float>(imageWidth) - static_cast<float>(imageWidth - centreX) * ratio);
    return centreX;
}
} // namespace

const std::vector<double>& CZoomStandard::GetStandardLevels()
{
    static const std::vector<double> levels = BuildStandardLevels();
    return levels;
}

double CZoomStandard::ZoomIn(bool apply)
{
    const auto& levels = GetStandardLevels();
    const auto next = std::upper_bound(levels.begin(), levels.end(), m_zoom + kLevelTolerance);
    double result = next == levels.end() ? kMaxZoom : *next;
    if (StrictlyBetween(m_zoom, m_fitZoom, result))
        result = m_fitZoom;
    if (apply)
        m_zoom = result;
    return result;
}

double CZoomStandard::ZoomOut(bool apply)
{
    const auto& levels = GetStandardLevels();
    const auto notBelow = std::lower_bound(levels.begin(), levels.end(), m_zoom - kLevelTolerance);
    double result = notBelow == levels.begin() ? kMinZoom : *(notBelow - 1);
    if (StrictlyBetween(result, m_fitZoom, m_zoom) && std::fabs(m_fitZoom - m_zoom) > kFitTolerance)
        result = m_fitZoom;
    if (apply)
        m_zoom = result;
    return result;
}

double CZoomStandard::CalcFitZoom(CSize image, CSize area, double cap)
{
    if (image.cx == 0 && image.cy == 0 && area.cx == 0 && area.cy == 0)
        return m_fitZoom = 0.0;
    const double width = std::max<LONG>(image.cx, 1);
    const double height = std::max<LONG>(image.cy, 1);
    const double fit = std::min(area.cx / width, area.cy / height);
    return m_fitZoom = std::min(fit, cap);
}

bool LayOutZoom(const SZoomLayoutInput& input, SZoomLayout& layout)
{
    const double zoom = input.zoom;
    const CSize image = input.image;
    const CRect& display = input.display;
    layout.zoomed.cx = std::max(1, static_cast<int>(image.cx * zoom + 0.5));
    layout.zoomed.cy = std::max(1, static_cast<int>(image.cy * zoom + 0.5));
    if (zoom == 0)
        return false;

    const int boundsWidth = static_cast<int>(std::ceil(display.Width() / zoom));
    const int boundsHeight = static_cast<int>(std::ceil(display.Height() / zoom));
    CPoint centre = input.centre;
    if (input.mode == EPreviewMode::SplitView)
        centre.x = SplitViewCentreX(centre.x, boundsWidth, input.previousBoundsWidth, image.cx);

    CRect& bounds = layout.bounds;
    bounds.left = centre.x - boundsWidth / 2;
    bounds.right = bounds.left + boundsWidth;
    bounds.top = centre.y - boundsHeight / 2;
    bounds.bottom = bounds.top + boundsHeight;
    layout.effect = input.effectPane;
    layout.original = input.originalPane;

    LayOutAxis(bounds.left, bounds.right, boundsWidth, image.cx, layout.zoomed.cx, display.Width(), layout.effect.left,
               layout.effect.right, layout.original.left, layout.original.right);
    if (input.mode == EPreviewMode::SplitView)
    {
        // The effect's half starts at the effect pane's left edge, the original's ends at the original pane's right.
        layout.effect.left = input.effectPane.left;
        layout.effect.right = std::min<LONG>(input.effectPane.left + layout.zoomed.cx / 2, input.effectPane.right);
        layout.original.left = std::max<LONG>(input.originalPane.right - layout.zoomed.cx / 2, input.originalPane.left);
        layout.original.right = input.originalPane.right;
    }
    LayOutAxis(bounds.top, bounds.bottom, boundsHeight, image.cy, layout.zoomed.cy, display.Height(), layout.effect.top,
               layout.effect.bottom, layout.original.top, layout.original.bottom);

    layout.overlayOrigin.x = layout.effect.Width() >= layout.zoomed.cx ? (image.cx - boundsWidth) / 2 : bounds.left;
    layout.overlayOrigin.y = layout.original.Height() >= layout.zoomed.cy ? (image.cy - boundsHeight) / 2 : bounds.top;
    return true;
}

CRect MoveBoundsInImage(CRect bounds, CSize offset, CSize image)
{
    const int width = bounds.Width();
    const int height = bounds.Height();
    bounds.OffsetRect(offset.cx, offset.cy);
    if (bounds.left < 0)
        bounds.SetRect(0, bounds.top, width, bounds.bottom);
    if (bounds.right > image.cx)
        bounds.SetRect(image.cx - width, bounds.top, image.cx, bounds.bottom);
    if (bounds.top < 0)
        bounds.SetRect(bounds.left, 0, bounds.right, height);
    if (bounds.bottom > image.cy)
        bounds.SetRect(bounds.left, image.cy - height, bounds.right, image.cy);
    return bounds;
}

CRect PanBounds(const CRect& startBounds, CPoint start, CPoint cursor, double zoom, CSize image)
{
    if (zoom == 0)
        return startBounds;
    auto axis = [zoom](int startLow, int from, int to, int extent, int imageSide) {
        const int step = static_cast<int>((from - to) / zoom);
        int low = startLow + step + step % 2; // odd steps are made even, away from zero
        if (low < 0)
            low = 0;
        if (low + extent > imageSide)
            low = imageSide - extent;
        return low;
    };
    const int width = startBounds.Width();
    const int height = startBounds.Height();
    const int left = axis(startBounds.left, start.x, cursor.x, width, image.cx);
    const int top = axis(startBounds.top, start.y, cursor.y, height, image.cy);
    return CRect(left, top, left + width, top + height);
}

CPoint ImageToPane(CPoint image, const CRect& bounds, const CRect& imageRect, double zoom)
{
    return CPoint(imageRect.left + RoundHalfAwayFromZero((image.x - bounds.left) * zoom),
                  imageRect.top + RoundHalfAwayFromZero((image.y - bounds.top) * zoom));
}

CPoint PaneToImage(CPoint pane, const CRect& bounds, const CRect& imageRect, double zoom)
{
    if (zoom == 0)
        return bounds.TopLeft();
    return CPoint(bounds.left + static_cast<int>(std::floor((pane.x - imageRect.left) / zoom)),
                  bounds.top + static_cast<int>(std::floor((pane.y - imageRect.top) / zoom)));
}
