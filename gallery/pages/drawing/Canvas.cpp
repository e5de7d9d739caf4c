/*
 * Draws a chart, some shapes and an image layer on off-screen canvases, and copies them to
 * owner-drawn controls. OnDrawItem makes a new canvas for each request, fills it with the window
 * colour, picks the drawing by control id and stretches the result over the control. The drawing
 * functions get the full size of the control even when the canvas covers only its middle, so
 * magnifying changes nothing in them. Each sets up its own coordinates on the fresh canvas.
 */
#include "gallery/Page.h"
#include "gallery/host/SampleLayer.h"
#include "gallery/pages/drawing/CanvasIds.h"
#include "gdi/QDeviceContext.h"
#include "gdi/canvas/QDC.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kMagnification = 5;
constexpr CSize kLayerSize(480, 480);

// The alpha goes into the top byte, above the three colour bytes: 80 gives 0x50000000. It must not
// exceed 255, and the colour must leave that byte clear, or the bits would mix.
DWORD Rgba(int skinColour, DWORD alpha = 255)
{
    return XUIGetColor(skinColour) | alpha << 24;
}

void DrawChart(CQDC& canvas, CSize size)
{
    constexpr int kLevels = 255;
    const struct
    {
        int colour;
        double peak;
        double spread;
    } channels[] = {{SkinColour::kHistogramRedLine, 175, 45},
                    {SkinColour::kHistogramGreenLine, 120, 38},
                    {SkinColour::kHistogramBlueLine, 70, 30}};

    // Levels run to the right, and shares from 0 to 1 upwards.
    canvas.Translate(0, size.cy);
    // The order matters: the origin first moves to the bottom edge in pixels, then the negative
    // scale turns y upwards. In a control 510 by 200, level 175 at share 0.5 lands at 350, 100.
    canvas.Scale(static_cast<double>(size.cx) / kLevels, -size.cy);
    // The two axes have very different scales, so a pen measured in drawing units would be
    // distorted.
    canvas.SetStrokeWidth(1, /*inDevicePixels=*/true);
    for (const auto& channel : channels)
    {
        CQPath curve;
        // A bell around the peak, with a ripple between 0.75 and 0.85 of the height, so the curve
        // stays below 1. For the first channel, level 220 is one spread from the peak, and the
        // bell factor there is about 0.37.
        for (int level = 0; level <= kLevels; ++level)
            curve.LineTo(level, std::exp(-std::pow((level - channel.peak) / channel.spread, 2)) *
                                    (0.8 + 0.05 * std::sin(level / 3.0)));
        // The first channel still stands at about 0.03 at level 255; this takes the outline down
        // to the base line before it is filled.
        curve.LineTo(kLevels, 0);
        canvas.SetFillColorRGBA(Rgba(channel.colour, 80));
        canvas.FillPath(curve);
        canvas.SetStrokeColorRGBA(Rgba(channel.colour));
        canvas.StrokePath(curve);
    }
}

void DrawShapes(CQDC& canvas, CSize size)
{
    // The drawing is 240 units wide and 100 high, around its centre.
    const double scale = std::min(size.cx / 240.0, size.cy / 100.0);
    canvas.Translate(size.cx / 2.0, size.cy / 2.0);
    // The smaller ratio keeps the drawing whole and undistorted. A control of 480 by 300 gets
    // scale 2, not 3, which leaves 50 pixels free above and below.
    canvas.Scale(scale, scale);

    CQPath path;
    path.CreateEllipse(-110, -32, -46, 32);
    canvas.SetFillColorRGBA(Rgba(COLOR_HIGHLIGHT, 60));
    canvas.FillPath(path);
    canvas.SetStrokeColorRGBA(Rgba(COLOR_HIGHLIGHT));
    canvas.SetStrokeWidth(3, /*inDevicePixels=*/false);
    canvas.StrokePath(path);

    path.BeginPath();
    path.MoveTo(-32, 30);
    path.CurveTo({10, 30}, {-14, -30}, {24, -30});
    path.LineTo(20, 10);
    path.LineTo(42, 30);
    canvas.StrokePath(path);

    path.BeginPath();
    // Nine lines fan out from one point over a quarter turn, as spoke / 5.1 runs from 0 to about
    // 1.57 radians. The sine is subtracted because y grows downwards here.
    for (int spoke = 0; spoke <= 8; ++spoke)
    {
        path.MoveTo(54, 30);
        path.LineTo(54 + 60 * std::cos(spoke / 5.1), 30 - 60 * std::sin(spoke / 5.1));
    }
    canvas.SetStrokeColorRGBA(Rgba(COLOR_WINDOWTEXT));
    canvas.SetStrokeWidth(0.5, /*inDevicePixels=*/true);
    canvas.StrokePath(path);
}

void DrawLayer(CQDC& canvas, CSize size, const CRowIterator& layer)
{
    CQFill board;
    board.CreateCheckerBoard(XUIScale(8), XUIGetColor(COLOR_WINDOW), XUIGetColor(COLOR_SCROLLBAR));
    canvas.SetFill(board);
    canvas.FillCanvas();
    const double radius = std::min(size.cx, size.cy) / 2.0;
    canvas.Translate(size.cx / 2.0, size.cy / 2.0);
    // The layer is square, so a square target keeps its proportions. In a control of 300 by 200 it
    // reaches from -100 to 100 both ways.
    canvas.DrawImageWC(layer, {-radius, -radius, radius, radius});
}

class CCanvasPage : public CGalleryPage
{
public:
    CCanvasPage() : CGalleryPage(L"PAGE_CANVAS") {}

private:
    CString Describe(const SNotification& notification) const override
    {
        if (notification.SenderId() != IDC_CANVAS_MAGNIFY)
            return {};
        return IsDlgButtonChecked(IDC_CANVAS_MAGNIFY) ? L"Each canvas covers the middle of its drawing"
                                                      : L"Each canvas covers its whole drawing";
    }

    afx_msg void OnDrawItem(int id, DRAWITEMSTRUCT* item)
    {
        CRect area = item->rcItem;
        CDC(item->hDC).Draw3dRect(area, XUIGetColor(COLOR_BTNSHADOW), XUIGetColor(COLOR_BTNSHADOW));
        // Leaves out the frame, which the image drawn at the end would otherwise cover.
        area.DeflateRect(1, 1);

        // To magnify, the canvas covers only the middle of the drawing, and is stretched over the whole control.
        const CSize size = area.Size();
        const int zoom = IsDlgButtonChecked(IDC_CANVAS_MAGNIFY) ? kMagnification : 1;
        const CSize shown(size.cx / zoom, size.cy / zoom);
        CQDC canvas;
        canvas.SetDeviceSize(shown.cx, shown.cy);
        // At magnification 5, an area 400 wide gets a canvas of 80 pixels that starts at 160 and
        // ends at 240, so the middle of the drawing stays in the middle.
        canvas.SetDeviceOrigin((size.cx - shown.cx) / 2, (size.cy - shown.cy) / 2);
        canvas.SetFillColorRGBA(Rgba(COLOR_WINDOW));
        canvas.FillCanvas();
        if (id == IDC_CANVAS_CHART)
            DrawChart(canvas, size);
        else if (id == IDC_CANVAS_SHAPES)
            DrawShapes(canvas, size);
        else
            DrawLayer(canvas, size, m_layer);
        CQDeviceContext(item->hDC).DrawImage(canvas.GetCanvasImage(), area);
    }

    // The canvases are child windows, so RDW_ALLCHILDREN is needed to have them drawn again.
    afx_msg void OnMagnifyClicked() { RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN); }

    CRowIterator m_layer = MakeSampleLayer(kLayerSize);

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCanvasPage, CGalleryPage)
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_CANVAS_MAGNIFY, &CCanvasPage::OnMagnifyClicked)
END_MESSAGE_MAP()

const TPageEntry<CCanvasPage> kEntry({EPageGroup::Drawing, L"canvas", L"Vector canvas",
                                      L"CQDC, CQPath and CQFill draw charts and previews off the screen. Magnify the "
                                      L"pixels to see the smoothed edges."});
} // namespace
