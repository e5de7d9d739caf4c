// Painters of a colour's channels. Channels, hue included, run from 0 to 255.
//
// A linked painter shows its channel in the colour that is being edited. It reads the other channels at each paint,
// through borrowed pointers; without one it takes 0, or full saturation and middle luminance.
#pragma once

#include "numedit/painters/QnePainter.h"

/// The slider shows the channel's whole scale, whatever the field's range.
class VELA_CONTROLS_API VQneGradientPainter : public VQnePainterHorizontal
{
public:
    // Value and range only place the mark; the ramp itself does not depend on them. A derived
    // class gets a complete slider by supplying RampColor.
    void PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;

protected:
    // Called once for each column of a slider at each paint, with levels that rise from 0 at the
    // left, so it should stay cheap.
    virtual COLORREF RampColor(int level) const = 0;
};

/// A channel whose ramp blends two colours, and whose meter is a bar in the second of them.
class VELA_CONTROLS_API CQneChannelPainter : public VQneGradientPainter
{
public:
    // Shared by the plain and the linked channel painters. It does not call RampColor, so a ramp
    // that is overridden leaves the meter as it was.
    void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;

protected:
    // Protected, so that a derived class fixes the pair. There is no setter, and the colours stay
    // the same for the painter's life.
    CQneChannelPainter(COLORREF none, COLORREF full) : m_none(none), m_full(full) {}
    COLORREF RampColor(int level) const override;

private:
    // The left end of the ramp; the meter does not use it.
    COLORREF m_none;
    // The right end of the ramp and the fill of the meter. When it is black, the rest of the meter
    // turns white.
    COLORREF m_full;
};

// All three channels rise together, so level 128 is RGB(128, 128, 128).
class VELA_CONTROLS_API CQnePainterGreyHorz : public CQneChannelPainter
{
public:
    CQnePainterGreyHorz() : CQneChannelPainter(RGB(0, 0, 0), RGB(255, 255, 255)) {}
};

// Also the base of the linked red painter, which takes its meter from here.
class VELA_CONTROLS_API CQnePainterRedHorz : public CQneChannelPainter
{
public:
    CQnePainterRedHorz() : CQneChannelPainter(RGB(0, 0, 0), RGB(255, 0, 0)) {}
};

class VELA_CONTROLS_API CQnePainterGreenHorz : public CQneChannelPainter
{
public:
    CQnePainterGreenHorz() : CQneChannelPainter(RGB(0, 0, 0), RGB(0, 255, 0)) {}
};

class VELA_CONTROLS_API CQnePainterBlueHorz : public CQneChannelPainter
{
public:
    CQnePainterBlueHorz() : CQneChannelPainter(RGB(0, 0, 0), RGB(0, 0, 255)) {}
};

// An ink on white: red falls while green and blue stay full, so level 128 is RGB(127, 255, 255).
class VELA_CONTROLS_API CQnePainterCyanHorz : public CQneChannelPainter
{
public:
    CQnePainterCyanHorz() : CQneChannelPainter(RGB(255, 255, 255), RGB(0, 255, 255)) {}
};

class VELA_CONTROLS_API CQnePainterMagentaHorz : public CQneChannelPainter
{
public:
    CQnePainterMagentaHorz() : CQneChannelPainter(RGB(255, 255, 255), RGB(255, 0, 255)) {}
};

class VELA_CONTROLS_API CQnePainterYellowHorz : public CQneChannelPainter
{
public:
    CQnePainterYellowHorz() : CQneChannelPainter(RGB(255, 255, 255), RGB(255, 255, 0)) {}
};

// Its full colour is black, which makes this the painter whose meter has a white background.
class VELA_CONTROLS_API CQnePainterBlackHorz : public CQneChannelPainter
{
public:
    CQnePainterBlackHorz() : CQneChannelPainter(RGB(255, 255, 255), RGB(0, 0, 0)) {}
};

/// The meter is filled with the hue that the value is, and has a line at its place.
class VELA_CONTROLS_API CQnePainterHueHorz : public VQneGradientPainter
{
public:
    // The field should count from 0 to 255, because its value is taken as the hue itself.
    void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;

protected:
    // Runs through the hues at full saturation and middle luminance.
    COLORREF RampColor(int level) const override;
};

// Shows saturation on a fixed hue of 0, which is red, whatever colour is being edited.
class VELA_CONTROLS_API CQnePainterSaturationHorz : public VQneGradientPainter
{
public:
    void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;

protected:
    COLORREF RampColor(int level) const override;
};

// Inherits both ramp and meter: luminance without a hue is the scale from black to white.
class CQnePainterLuminanceHorz : public CQnePainterGreyHorz
{
};

// Replaces the ramp only. With green at 255 and blue at 0 the slider runs from green toward
// yellow, while the meter is still a pure red bar.
class VELA_CONTROLS_API CQnePainterLinkedRedHorz : public CQnePainterRedHorz
{
public:
    // Keeps the address, not the number, so the int must outlive the painter or be replaced before
    // it goes. A null pointer puts the channel back to 0. Nothing is redrawn.
    void SetGreen(int* green) { m_green = green; }
    void SetBlue(int* blue) { m_blue = blue; }

protected:
    COLORREF RampColor(int level) const override;

private:
    // Const, since the painter only reads the channels that it borrows.
    const int* m_green = nullptr;
    const int* m_blue = nullptr;
};

class VELA_CONTROLS_API CQnePainterLinkedGreenHorz : public CQnePainterGreenHorz
{
public:
    void SetRed(int* red) { m_red = red; }
    void SetBlue(int* blue) { m_blue = blue; }

protected:
    COLORREF RampColor(int level) const override;

private:
    const int* m_red = nullptr;
    const int* m_blue = nullptr;
};

class VELA_CONTROLS_API CQnePainterLinkedBlueHorz : public CQnePainterBlueHorz
{
public:
    void SetRed(int* red) { m_red = red; }
    void SetGreen(int* green) { m_green = green; }

protected:
    COLORREF RampColor(int level) const override;

private:
    const int* m_red = nullptr;
    const int* m_green = nullptr;
};

// The linked channels colour the slider only. With a linked saturation of 0 its columns are all
// the same grey, while the inherited meter still shows the pure hue.
class VELA_CONTROLS_API CQnePainterLinkedHueHorz : public CQnePainterHueHorz
{
public:
    void SetSaturation(int* saturation) { m_saturation = saturation; }
    void SetLuminance(int* luminance) { m_luminance = luminance; }

protected:
    COLORREF RampColor(int level) const override;

private:
    const int* m_saturation = nullptr;
    const int* m_luminance = nullptr;
};

// Not derived from the plain saturation painter, whose ramp and meter are both fixed to red.
class VELA_CONTROLS_API CQnePainterLinkedSaturationHorz : public VQneGradientPainter
{
public:
    void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;
    void SetHue(int* hue) { m_hue = hue; }
    // The painter's own channel, needed by the meter for its fill colour; the ramp puts the level
    // in its place.
    void SetSaturation(int* saturation) { m_saturation = saturation; }
    void SetLuminance(int* luminance) { m_luminance = luminance; }

protected:
    COLORREF RampColor(int level) const override;

private:
    const int* m_hue = nullptr;
    const int* m_saturation = nullptr;
    const int* m_luminance = nullptr;
};

class VELA_CONTROLS_API CQnePainterLinkedLuminanceHorz : public VQneGradientPainter
{
public:
    // Fills with the linked hue at full saturation and middle luminance, so neither the value nor
    // the linked saturation changes the colour of the bar.
    void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) override;
    void SetHue(int* hue) { m_hue = hue; }
    // Affects the slider's ramp only.
    void SetSaturation(int* saturation) { m_saturation = saturation; }

protected:
    COLORREF RampColor(int level) const override;

private:
    const int* m_hue = nullptr;
    const int* m_saturation = nullptr;
};
