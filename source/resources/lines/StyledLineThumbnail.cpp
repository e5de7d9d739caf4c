#include "resources/lines/StyledLineDesc.h"

#include "gdi/RowIterator.h"
#include "gdi/canvas/QDC.h"

namespace
{
/// The pen is a tenth of the height in the drawing's own units, which are then halved.
constexpr double kHeightsPerPen = 10;
constexpr double kDrawingScale = 0.5;
/// How many pen widths the line keeps from the left edge, in the drawing's own units.
constexpr double kInsetInPens = 10;
constexpr DWORD kOpaqueWhite = 0xFFFFFFFF;
constexpr DWORD kOpaqueBlack = 0xFF000000;
constexpr int kAlternateFill = ALTERNATE;
} // namespace

void SStyledLineDesc::RenderStyledLineThumbnail(const SQRECT* rect, IQGLAttributeHolder* lineStyle,
                                                CRowIteratorBands* target)
{
    CQDC dc(EQPixelFormat::Rgb24);
    CQFill fill;
    CQPath path;
    const double width = rect->Width();
    const double height = rect->Height();
    const double middle = (rect->top + rect->bottom) / 2;
    try
    {
        Reset();
        const double pen = height / kHeightsPerPen;
        if (lineStyle)
            ReadStyledLine(lineStyle, pen);
        const SQPOINT start(kInsetInPens * pen, middle);
        const SQPOINT end((width - kInsetInPens * pen) / kDrawingScale, middle);

        target->CreateRGB(static_cast<int>(width), static_cast<int>(height));
        dc.Initialize().Ignore();
        dc.AttachIter(*target).Ignore();
        fill.CreateSolidRGBA(kOpaqueWhite);
        dc.SetFill(fill);
        dc.FillCanvas().Ignore();

        dc.Push();
        dc.Scale(kDrawingScale, kDrawingScale);
        dc.SetPolyFillMode(kAlternateFill);
        // In the halved units, which brings the middle of the rectangle back to the middle of the image.
        dc.Translate(0, height / 2);
        dc.SetStrokeColorRGBA(kOpaqueBlack);
        dc.SetStrokeWidth(pen, /*inDevicePixels=*/false);
        for (int position = 0; position < kCapPositions; ++position)
        {
            // Without separate caps the second forms take the first ones.
            const int from = m_separateCaps ? position : position % kFirstSecondForm;
            const auto at = static_cast<ELineCapPos>(position);
            dc.SetStrokeLineCap(static_cast<ELineCap>(m_capShapes[from]), at);
            dc.SetStrokeLineCapScale(m_capScales[from].x, m_capScales[from].y, at);
        }
        if (m_dashCount > 0)
            dc.SetStrokeDash(m_dashes.get(), m_dashCount, 0.0);

        path.BeginPath();
        path.MoveTo(start.x, start.y);
        path.LineTo(end.x, end.y);
        dc.StrokePath(path).Ignore();
    }
    catch (const CQException&)
    {
        // Ends the drawing as it stands.
    }
    dc.Pop();
    dc.DetachIter();
    dc.SetStrokeDash(nullptr, 0, 0.0);
    Reset();
}
