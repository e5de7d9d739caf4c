#pragma once

#include "framework/Wnd.h"
#include "numedit/field/QneGeometry.h"
#include "numedit/field/QneValueModel.h"
#include "numedit/painters/QneBarPainters.h"
#include "xui/ControlStyle.h"

#include <uxtheme.h>

#include <memory>

class CQneButton;
class CQneEdit;
class CQneSpinner;

/// A number that the user types, steps with the arrow keys, the wheel or a spin button, and drags along a meter or
/// a pop-up slider. While the field has a window its text is the master copy of the value.
///
/// The parent gets WM_COMMAND, and may destroy the field while it handles any of these:
///   EN_SETFOCUS, EN_KILLFOCUS  the focus enters or leaves the field as a whole
///   EN_CHANGE                  the text has changed
///   EN_UPDATE                  the text is valid and has settled: see SetTimeout
/// Tool-tip notifications are passed on to it with the field's handle as the tool's id.
class VELA_CONTROLS_API CQNumEdit : public CWnd
{
    DECLARE_DYNAMIC(CQNumEdit)

public:
    static constexpr int kDefaultSliderWidth = 100;
    /// A slider width that asks for kDefaultSliderWidth.
    static constexpr int kChooseSliderWidth = -1;
    static constexpr int kDefaultMeterHeight = 4;

    CQNumEdit();
    /// With 0 the derived class supplies the three child objects.
    explicit CQNumEdit(int createChildren);
    ~CQNumEdit() override;

    /// Takes the place of the parent's child with that id. The painter is borrowed, and null gives a plain bar.
    /// Creation sends nothing, whatever `notify` says.
    virtual bool Create(UINT id, CWnd* parent, double minimum, double maximum, double value,
                        VQnePainter* painter = nullptr, int sliderWidth = kChooseSliderWidth,
                        int meterHeight = kDefaultMeterHeight, int timeoutMs = 0, EQneType type = kQneLinear,
                        EQneMode mode = kQneTwoDecimals, bool showMeter = true, bool notify = false,
                        XUIControlStyle style = XUIControlStyle::Classic);
    /// This form takes the placeholder's font rather than the parent's. Without a spin button there is no meter.
    virtual bool Create(UINT id, CWnd* parent, int minimum, int maximum, int value, VQnePainter* painter = nullptr,
                        int sliderWidth = kChooseSliderWidth, int meterHeight = kDefaultMeterHeight, int timeoutMs = 0,
                        EQneType type = kQneLinear, EQneMode mode = kQneWhole, bool showMeter = true,
                        bool notify = false, XUIControlStyle style = XUIControlStyle::Classic, bool showSpinner = true);
    BOOL DestroyWindow() override;

    // The value

    /// Unless forced, a text that the user is editing stays. Replacing a text that meant this value sends nothing.
    virtual void SetDValue(double value, bool force, bool notify);
    virtual void SetValue(int value, bool force, bool notify) { SetDValue(value, force, notify); }
    virtual double ConstrainDValue(double value) { return m_model.Constrain(value); }
    /// The text's value, constrained.
    double GetDValue();
    int GetValue();
    /// The unconstrained value of a text, or without one of the field's own.
    double GetStrValue(const CString* text = nullptr) const;
    CString GetValueStr(double value) const { return m_model.Format(value); }
    /// Whether the text lies outside the range.
    bool ConstraintChange();

    /// The maximum is cut to the digits shown. Adjusting brings the text into the range, given a spin button.
    void SetDRange(double minimum, double maximum, bool adjust, bool notify);
    void SetRange(int minimum, int maximum, bool adjust, bool notify) { SetDRange(minimum, maximum, adjust, notify); }
    void GetDRange(double& minimum, double& maximum) const;
    void GetRange(int& minimum, int& maximum) const;

    // Stepping. The plain gestures call IntIncValue, and with Ctrl IncValue; inverting swaps the two.

    /// By the spinner increment.
    virtual void IncValue(int count);
    /// To a whole number.
    virtual void IntIncValue(int count);
    void SetInvertMinorIntegralIncrement(bool invert) { m_invertSteps = invert; }
    bool GetInvertMinorIntegralIncrement() const { return m_invertSteps; }
    int SpinnerVal() const { return m_model.SpinnerPosition(); }

    // Display. None of these redraws; the text takes a new format with the next SetDValue.

    /// Also sets the four that follow.
    void SetMode(EQneMode mode);
    EQneMode GetMode() const { return m_model.mode; }
    /// The fourth character must be the number of decimals, as in "%1.2f".
    void SetFormatStr(CString format) { m_model.format = std::move(format); }
    CString GetFormatStr() const { return m_model.format; }
    void SetSpinnerInc(double increment) { m_model.increment = increment; }
    double GetSpinnerInc() const { return m_model.increment; }
    /// What values are multiplied by for the painter.
    void SetMultiplier(long multiplier) { m_model.multiplier = multiplier; }
    long GetMultiplier() const { return m_model.multiplier; }
    /// With kQneWhole a drag gives whole numbers.
    void SetSliderInc(EQneMode increment) { m_sliderIncrement = increment; }
    EQneMode GetSliderInc() const { return m_sliderIncrement; }
    void SetUIStyle(XUIControlStyle style);
    /// Borrowed. With null the field draws a bar of its own.
    void SetPainter(VQnePainter* painter);

    void SetSliderType(EQneType type) { m_sliderType = type; }
    EQneType GetSliderType() const { return m_sliderType; }
    void SetSliderWidth(int width) { m_sliderWidth = width; }
    int GetSliderWidth() const { return m_sliderWidth; }
    /// One more than Create was given.
    int GetMeterHeight() const { return m_meterHeight; }
    /// The value at a position on a logarithmic track that is `range` pixels long.
    static double LogToLinearValue(double minimum, double maximum, int position, int range);

    /// How long after the last change EN_UPDATE comes: at once for 0, and only on leaving when negative.
    void SetTimeout(long timeoutMs) { m_timeoutMs = timeoutMs; }
    int GetTimeout() const { return m_timeoutMs; }

    CQneEdit* GetEditControl() const { return m_edit.get(); }
    CQneSpinner* GetSpinControl() const { return m_spinner.get(); }
    CQneButton* GetButtonControl() const { return m_button.get(); }
    UINT GetResourceID() const { return m_id; }
    /// False for the field and its parts, the pop-up slider among them.
    bool IsForiegnWindow(CWnd* window) const;

    /// Leaves theme drawing off, whatever it is asked: only a derived class can switch it on.
    static void EnableWinXPTheme(int) { m_bWinXPTheme = 0; }
    static int WinXPThemeEnabled() { return m_bWinXPTheme; }

protected:
    virtual void OnToolTipShow(NMHDR* header, LRESULT* result);
    virtual void OnToolTipHide(NMHDR* header, LRESULT* result);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnEnable(BOOL enable);
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnSettingChange(UINT flags, const wchar_t* section);
    afx_msg void OnSetFont(CFont* font, BOOL redraw);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);

    /// Moves exactly `count` steps from the text, within the range. A step of 0 is the spinner increment.
    void StepExactly(int count, double step);

    std::unique_ptr<CQneEdit> m_edit;
    std::unique_ptr<CQneSpinner> m_spinner;
    std::unique_ptr<CQneButton> m_button;
    /// The frame and the meter are the skin's whatever the style.
    bool m_alwaysRestyled = false;

    static int m_bWinXPTheme;
    static HINSTANCE m_hinstUXDLL;
    static decltype(&::OpenThemeData) m_pfOpenThemeData;
    static decltype(&::CloseThemeData) m_pfCloseThemeData;
    static decltype(&::DrawThemeBackground) m_pfDrawThemeBackground;

    DECLARE_MESSAGE_MAP()

private:
    friend class CQneButton;
    friend class CQneEdit;
    friend class CQneSlider;
    friend class CQneSpinner;

    struct SCreation;

    /// The field that a window is a part of; null outside one.
    static CQNumEdit* Of(const CWnd& part);
    /// All that the two buttons do with WM_SETFOCUS and WM_KILLFOCUS.
    static void HandlePartFocus(const CWnd& part, UINT code, CWnd* other);

    static void LoadThemeFunctions();
    bool Build(const SCreation& creation);
    bool CreateChildren(DWORD editStyle, VQnePainter* painter);
    SQneLayout Layout() const;
    void PlaceChildren();
    /// Sends the code when the other window of a change of focus is foreign. False when that ended the field.
    bool ReportFocus(UINT code, CWnd* other) const;
    /// False when that ended the field.
    bool FocusEdit();
    LRESULT PassTipToParent(WPARAM wParam, NMHDR* header) const;

    void SyncSpinner();
    /// The step of an arrow key, the wheel or the spin button.
    void Step(int count);

    SQneScale Scale() const { return {m_model.minimum, m_model.maximum, m_sliderType}; }
    double RoundedForDrag(double value) const;
    double MeterValueAt(int x) const;
    void DragMeterTo(double value);
    void DragMeter();

    bool IsRestyled() const { return m_alwaysRestyled || m_style == XUIControlStyle::Restyled; }
    bool IsSkinned() const;
    void InvalidateValue();
    bool DrawThemedBackground(CDC& dc) const;
    void RepaintChildren(const CRect& update);
    void DrawMeter(CDC& dc);
    void DrawFrame(CDC& dc) const;

    SQneValueModel m_model;
    UINT m_id = 0;
    int m_timeoutMs = 0;
    int m_sliderWidth = kDefaultSliderWidth;
    int m_meterHeight = 0;
    EQneType m_sliderType = kQneLinear;
    EQneMode m_sliderIncrement = kQneWhole;
    XUIControlStyle m_style = XUIControlStyle::Classic;
    bool m_showMeter = false;
    bool m_showSpinner = true;
    bool m_invertSteps = false;
    /// The focus is on its way back from the pop-up slider, and may pass through the window that is activated.
    bool m_focusReturning = false;
    CQnePainterVolumeHorz m_defaultPainter;
};
