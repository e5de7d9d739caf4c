// The zoom of an effect dialog's previews as plain numbers: the zoom and its standard steps, and the layout of the
// visible part of the image in the panes. Painting, panning and the overlay all convert through ImageToPane and
// PaneToImage.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <vector>

/// A zoom factor (1.0 is one image pixel per screen pixel) that steps through the standard levels and stops at the
/// last best fit on the way.
class CZoomStandard
{
public:
    static constexpr double kMinZoom = 0.01;
    static constexpr double kMaxZoom = 50.0;

    explicit CZoomStandard(double zoom = 1.0) : m_zoom(zoom) {}
    virtual ~CZoomStandard() = default;

    double GetZoom() const { return m_zoom; }
    void SetZoom(double zoom) { m_zoom = zoom; }
    /// The last best fit; 0 before the first.
    double GetFitZoom() const { return m_fitZoom; }
    double GetMinZoom() const { return kMinZoom; }
    double GetMaxZoom() const { return kMaxZoom; }

    /// The 35 levels from 0.01 to 50, rising: per decade 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 and 8, in hundredths.
    static const std::vector<double>& GetStandardLevels();

    /// The next level up or down, or the best fit when it lies between; with `apply` it becomes the zoom.
    double ZoomIn(bool apply);
    double ZoomOut(bool apply);
    /// The largest zoom at which the image fits the area, at most `cap`; kept as the best fit. An image side below 1
    /// counts as 1; an empty image in an empty area gives 0.
    double CalcFitZoom(CSize image, CSize area, double cap);

private:
    double m_zoom;
    double m_fitZoom = 0.0;
};

/// The preview modes: which panes show what.
enum class EPreviewMode : int
{
    EffectOnly = 0,
    SideBySide = 1,
    Stacked = 2,
    OriginalOnly = 3,
    SplitView = 4, ///< one image, its left half the effect and its right half the original
};

/// What the layout of the view starts from.
struct SZoomLayoutInput
{
    double zoom = 1.0;
    CSize image;
    /// The centre of the visible part, image coordinates.
    CPoint centre;
    /// The rectangle that the panes show the image in, and the two panes, client coordinates.
    CRect display;
    CRect effectPane;
    CRect originalPane;
    /// The bounds' width before this layout; the split view keeps the centre's place with it.
    int previousBoundsWidth = 0;
    EPreviewMode mode = EPreviewMode::SideBySide;
};

/// Where the image lies in the panes at a zoom.
struct SZoomLayout
{
    /// The image's size at the zoom, at least 1 x 1.
    CSize zoomed;
    /// The visible part of the image, image coordinates, always inside the image.
    CRect bounds;
    /// The parts of the panes that the image covers, client coordinates.
    CRect effect;
    CRect original;
    /// The overlay's origin: the image point at the effect rectangle's top left, or the image's centre offset when
    /// the whole image shows.
    CPoint overlayOrigin;
};

/// Lays the view out; false, leaving `layout` with only its zoomed size, when the zoom is 0.
bool LayOutZoom(const SZoomLayoutInput& input, SZoomLayout& layout);

/// Moves the bounds by an offset of image pixels and keeps them inside the image, whole.
CRect MoveBoundsInImage(CRect bounds, CSize offset, CSize image);

/// The bounds of a pan drag that began at `start` with `startBounds` and is now at `cursor`, both in pane pixels.
/// The step is made even, away from zero, and the bounds stay inside the image. A zoom of 0 leaves them as they were.
CRect PanBounds(const CRect& startBounds, CPoint start, CPoint cursor, double zoom, CSize image);

/// The one pair of conversions between image and pane coordinates. `imageRect` is where `bounds` is shown.
CPoint ImageToPane(CPoint image, const CRect& bounds, const CRect& imageRect, double zoom);
/// A zoom of 0 gives the bounds' top left.
CPoint PaneToImage(CPoint pane, const CRect& bounds, const CRect& imageRect, double zoom);
