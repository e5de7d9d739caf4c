#pragma once

#include "colour/ramps/EVScale.h"
#include "frame/Api.h"
#include "framework/Controls.h"

#include <array>
#include <map>
#include <vector>

/// Shows an exposure scale from -3 to +3 stops in thirds: numbers at the whole stops, points between, an end symbol
/// at each side, with the current exposure highlighted and a mark under the scale value nearest to each exposure of
/// a series spaced by an interval around it (as a bracketed series would take them). It takes no input.
///
/// The pictures are the skin's, in its colour style, with per-pixel alpha. The first of SetExposure, SetInterval and
/// SetCount makes the scale's picture at the window's size of that moment; every change draws it again at once.
class VELA_CONTROLS_API CEVIndicatorCtrl : public CStatic
{
    DECLARE_DYNAMIC(CEVIndicatorCtrl)

public:
    /// The scale's values from left to right; the exposure is always one of them.
    static constexpr std::array<double, 19> kScaleValues = {-3,  -2.7, -2.3, -2,  -1.7, -1.3, -1,  -0.7, -0.3, 0,
                                                            0.3, 0.7,  1,    1.3, 1.7,  2,    2.3, 2.7,  3};

    CEVIndicatorCtrl();
    ~CEVIndicatorCtrl() override;

    /// A value that is not one of the scale's is ignored.
    void SetExposure(double exposure);
    void SetInterval(double interval);
    /// 0 leaves no marks.
    void SetCount(int count);
    void SetBackgroundColor(COLORREF colour) { m_background = colour; }
    /// Makes the scale's picture once the window exists, and draws it.
    void GenerateBitmap();
    /// True for a value at which the scale was drawn.
    bool CheckValueAvaliable(double value) const { return m_layout.positions.contains(value); }

    double GetExposure() const { return m_exposure; }
    /// The exposures that are marked, in the order made.
    const std::vector<double>& GetTargets() const { return m_targets; }
    /// Where a scale value was drawn, and where each target's mark is; empty before the picture is made.
    CRect GetPosition(double value) const;
    std::vector<CRect> GetMarkRects() const;
    int GetColorStyle() const { return m_colorStyle; }

protected:
    /// Painting is OnPaint's.
    void DrawItem(DRAWITEMSTRUCT*) override {}

    /// The scale value nearest to the given one; of two as near, the smaller. 0 before the scale was drawn.
    double FindNearestValue(double value) const;
    /// Adds a target and draws the scale with its mark.
    void AddGenerateExposure(double exposure);
    void CleanGenerateList() { m_targets.clear(); }
    /// Makes the series anew and draws the scale with its marks, once for the whole series.
    void GenerateTargetedEV();
    void LoadImages();
    void CleanResource();
    void UpdateBitmap(CDC* windowDC);

    // The steps of drawing the scale, into the memory DC that holds its picture; the window's DC is the one that
    // pictures are selected into a DC compatible with.
    /// Blends a picture over the scale's by its alpha, at the rectangle.
    void DrawImage(CDC* memoryDC, CDC* windowDC, HBITMAP picture, const CRect& rect) const;
    /// The background picture, stretched over the whole scale.
    void DrawBackground(CDC* memoryDC, CDC* windowDC) const;
    /// A number, highlighted when the value is the exposure; the rectangle becomes the value's position.
    void DrawNumber(CDC* memoryDC, CDC* windowDC, double value, const CRect& rect);
    /// A point between the numbers, in the same way.
    void DrawPoint(CDC* memoryDC, CDC* windowDC, double value, const CRect& rect);
    /// The right end symbol, or the left one.
    void DrawSymbol(CDC* memoryDC, CDC* windowDC, bool right, const CRect& rect) const;
    /// A mark under the scale value nearest to each target.
    void DrawGenerated(CDC* memoryDC, CDC* windowDC) const;
    /// Makes a 32-bit picture fit for AlphaBlend. With `check` set, one that already is (no channel above its
    /// alpha) is left as it is. 0 for a bitmap that is no 32-bit DIB section.
    static int PreMultiplyAlpha(HBITMAP bitmap, int check);
    void PaintBackground(CDC* dc);
    /// Takes the skin's colour style when it changed: new pictures, the scale drawn again.
    void UpdateColor();

    afx_msg void OnPaint();
    afx_msg void OnSysColorChange();

    DECLARE_MESSAGE_MAP()

private:
    enum EPicture
    {
        kNumber0,
        kNumber1,
        kNumber2,
        kNumber3,
        kPoint,
        kLitNumber0,
        kLitNumber1,
        kLitNumber2,
        kLitNumber3,
        kLitPoint,
        kMark,
        kBackground,
        kRightEnd,
        kLeftEnd,
        kPictureCount
    };

    /// Draws the scale and has the window show it.
    void Redraw();

    /// The pictures, owned; the maps below borrow them.
    std::array<CBitmap, kPictureCount> m_pictures;
    std::map<double, HBITMAP> m_normalImages;
    std::map<double, HBITMAP> m_highlightedImages;
    /// Where the scale was drawn last; empty before.
    SEVScaleLayout m_layout;
    CBitmap m_scale;
    CSize m_scaleSize;
    bool m_scaleMade = false;
    double m_exposure = 1.0;
    COLORREF m_background = RGB(255, 0, 0);
    std::vector<double> m_targets;
    int m_count = 0;
    double m_interval = 0;
    /// While the series is made anew, its targets are added without drawing each.
    bool m_regenerating = false;
    CSize m_numberSize, m_pointSize, m_markSize, m_endSymbolSize, m_backgroundSize;
    int m_colorStyle = 0;
};
