// Painters of a bar in one colour on another.
#pragma once

#include "numedit/painters/QnePainter.h"

/// Marks a painter's colour as a number, such as COLOR_HIGHLIGHT, that is looked up at each paint: in the skin for a
/// skinned window, else among the system's colours.
constexpr DWORD kQneColourNumber = 0x80000000;

/// The two colours of a bar painter: at first the highlight colour on the button face.
class VELA_CONTROLS_API VQneBarPainter : public VQnePainterHorizontal
{
public:
    /// A COLORREF, or a number with kQneColourNumber. Nothing is redrawn.
    virtual void SetForeColor(DWORD colour) { m_fore = colour; }
    virtual void SetBackColor(DWORD colour) { m_back = colour; }

protected:
    COLORREF ForeColor(const CDC* dc) const { return Resolve(dc, m_fore); }
    COLORREF BackColor(const CDC* dc) const { return Resolve(dc, m_back); }
    void DrawFrameAndMark(CDC* dc, const CRect& rect, int x) const;

private:
    static COLORREF Resolve(const CDC* dc, DWORD colour);

    DWORD m_fore = kQneColourNumber | COLOR_HIGHLIGHT;
    DWORD m_back = kQneColourNumber | COLOR_BTNFACE;
};

/// The bar grows from the left. A field that is given no painter has one of these.
class VELA_CONTROLS_API CQnePainterVolumeHorz : public VQneBarPainter
{
public:
    void PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;
    void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;
};

/// The bar grows from zero, in either direction.
class VELA_CONTROLS_API CQnePainterBalanceHorz : public VQneBarPainter
{
public:
    void PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;
    void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;
};
