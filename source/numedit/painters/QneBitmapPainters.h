// Painters whose slider is a picture.
#pragma once

#include "numedit/NumEditIds.h"
#include "numedit/painters/QnePainter.h"

#include <cstddef>
#include <vector>

/// Stretches a picture over the slider. The meter is a bar from zero to the value.
class VELA_CONTROLS_API CQneBitmapPainterHorz : public VQnePainterHorizontal
{
public:
    /// Takes a "DIB" resource of the language library; without it the slider is plain. Tinting replaces the
    /// picture's colour table with a ramp from the button text colour to the face colour, as they are now.
    CQneBitmapPainterHorz(unsigned short pictureId, bool tint);
    ~CQneBitmapPainterHorz() override;

    void PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;
    void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;

private:
    void DrawPicture(CDC& dc, const CRect& rect) const;

    /// Header, colour table and pixels; empty without a picture.
    std::vector<std::byte> m_picture;
    CPalette m_palette;
};

class VELA_CONTROLS_API CQnePainterBrushDensityHorz : public CQneBitmapPainterHorz
{
public:
    CQnePainterBrushDensityHorz() : CQneBitmapPainterHorz(IDB_BRUSH_DENSITY, /*tint=*/true) {}
};

class VELA_CONTROLS_API CQnePainterBrushHardnessHorz : public CQneBitmapPainterHorz
{
public:
    CQnePainterBrushHardnessHorz() : CQneBitmapPainterHorz(IDB_BRUSH_HARDNESS, /*tint=*/true) {}
};

class VELA_CONTROLS_API CQnePainterBrushOpacityHorz : public CQneBitmapPainterHorz
{
public:
    CQnePainterBrushOpacityHorz() : CQneBitmapPainterHorz(IDB_BRUSH_OPACITY, /*tint=*/false) {}
};

class VELA_CONTROLS_API CQnePainterBrushSizeHorz : public CQneBitmapPainterHorz
{
public:
    CQnePainterBrushSizeHorz() : CQneBitmapPainterHorz(IDB_BRUSH_SIZE, /*tint=*/true) {}
};

class VELA_CONTROLS_API CQnePainterBrushStepHorz : public CQneBitmapPainterHorz
{
public:
    CQnePainterBrushStepHorz() : CQneBitmapPainterHorz(IDB_BRUSH_STEP, /*tint=*/true) {}
};

class VELA_CONTROLS_API CQnePainterBrushThickness : public CQneBitmapPainterHorz
{
public:
    CQnePainterBrushThickness() : CQneBitmapPainterHorz(IDB_BRUSH_THICKNESS, /*tint=*/true) {}
};

class VELA_CONTROLS_API CQnePainterBrushRotation : public CQneBitmapPainterHorz
{
public:
    CQnePainterBrushRotation() : CQneBitmapPainterHorz(IDB_BRUSH_ROTATION, /*tint=*/true) {}
};
