#pragma once

#include "colour/dialog/ColorCtrl.h"
#include "colour/dialog/ColorDropper.h"
#include "colour/swatches/ColorSwatch.h"
#include "frame/dialogs/BasicDialog.h"
#include "numedit/field/QNumEdit.h"
#include "numedit/painters/QnePainters.h"

#include <commdlg.h>

#include <array>
#include <optional>

/// The modal colour dialog: the ring and square, the initial and the new colour, 48 basic and 16 custom colours,
/// fields for red, green, blue, hue, saturation and lightness with meters, and a hexadecimal code. Construct it with
/// the initial colour, run DoModal and read GetColor after IDOK.
///
/// While its modal loop runs it is the colour dropper on top, so that the host's eyedropper picks its colour. OK
/// writes the custom colours back to the process's shared array and keeps the choice of linked meters in the
/// profile; Cancel keeps nothing.
class VELA_CONTROLS_API CNewColorDlg : public CBasicDialog, public CColorDropper
{
public:
    /// The flags are kept in the chooser record and change nothing.
    explicit CNewColorDlg(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    ~CNewColorDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    int EditChange(int id, int lostFocus) override;
    void OnColorDropper(COLORREF colour, short value) override;

    /// The new colour in the new-colour swatch.
    virtual void SetNewColorControl(COLORREF colour);
    /// Makes the new-colour swatch over its placeholder, showing the initial colour.
    virtual void CreateNewColorControl();

    COLORREF GetColor() const { return m_chooser.rgbResult; }
    /// Changes no control.
    void SetCurrentColor(COLORREF colour) { m_chooser.rgbResult = colour; }
    /// 0 decimal, else hexadecimal. The fields follow the profile's display mode, not this.
    void SetDisplayMode(int mode) { m_displayMode = mode; }

    /// The 16 custom colours that every colour dialog of the process shares.
    static COLORREF* GetSavedCustomColors();
    static int IsActive() { return pActive != nullptr; }
    /// Gives the colour to the dialog whose modal loop is running, if there is one.
    static void SetActiveColor(COLORREF colour);

    /// The dialog inside DoModal, else null.
    static CNewColorDlg* pActive;

    /// A colour as every update works on it.
    struct Color
    {
        BYTE hue;
        BYTE lightness;
        BYTE saturation;
        BYTE red;
        BYTE green;
        BYTE blue;
    };

protected:
    void OnOK() override;

    afx_msg int OnCreate(CREATESTRUCT* creation);
    /// The dialog has no icon of its own.
    afx_msg LRESULT OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_icon); }
    afx_msg LRESULT OnUserColorChanged(WPARAM from, LPARAM colour);
    afx_msg void OnColordlgAddcustom();
    afx_msg void OnHelp();
    afx_msg void OnChangeColordlgR();
    afx_msg void OnChangeColordlgG();
    afx_msg void OnChangeColordlgB();
    afx_msg void OnChangeColordlgH();
    afx_msg void OnChangeColordlgS();
    afx_msg void OnChangeColordlgL();
    afx_msg void OnChkLinkColors();

    Color GetColors();
    /// RGB_to_HSL, except that the hue is the hue field's while it has a window: a grey keeps the hue shown.
    void MyRGB_to_HSL(Color& colour);
    /// The current colour, shown everywhere once there is a window. The hue field takes the ring's hue, or else
    /// the last one it held.
    void SetColor(COLORREF colour, bool useControlHue);
    void SetLinkedColors(const Color& colour, bool useControlHue);
    void UpdateText(bool useControlHue);
    void UpdateRGB(const Color& colour);
    void UpdateHSL(const Color& colour, bool useControlHue);
    void UpdateHTML(const Color& colour);
    /// The colour of the three HSL fields becomes the current one.
    void PostOnChangeColordlgHSL(Color& colour);
    const wchar_t* GetIntegerFormat() const;
    void OnUseHex() { UpdateText(true); }

    DECLARE_MESSAGE_MAP()

private:
    enum EField
    {
        kRed,
        kGreen,
        kBlue,
        kHue,
        kSaturation,
        kLightness,
        kFieldCount
    };
    /// The order in which the linked painters read the values.
    enum ELinked
    {
        kLinkedHue,
        kLinkedLightness,
        kLinkedSaturation,
        kLinkedRed,
        kLinkedGreen,
        kLinkedBlue,
        kLinkedCount
    };

    void CreateSwatches();
    void FillBasicColours();
    void LinkPainters();
    void CreateFields();
    void ApplyDisplayModeProfile();
    void OnChangeRgbField(EField field);
    void OnChangeSatOrLightField(EField field);
    CQNumEdit& Field(EField field) { return m_fields[field]; }
    bool HasField(EField field) const { return m_fields[field].m_hWnd != nullptr; }
    /// The typed code, or nothing when the text is not exactly six hexadecimal digits after an optional '#'.
    std::optional<COLORREF> ReadHexField();
    /// The colour of the fields becomes the current one, the ring taking the hue field's hue.
    void TakeFieldColour(const Color& colour);

    CHOOSECOLORW m_chooser{};
    HICON m_icon = nullptr;
    std::array<int, kLinkedCount> m_linked{};
    int m_displayMode = 0;
    COLORREF m_initial;
    CColorCtrl m_colorCtrl;
    CColorSwatch m_initialSwatch;
    CColorSwatch m_newSwatch;
    CColorSwatch m_basic;
    CColorSwatch m_custom;
    BYTE m_lastHue = 0;
    std::array<CQNumEdit, kFieldCount> m_fields;

    CQnePainterRedHorz m_redPainter;
    CQnePainterGreenHorz m_greenPainter;
    CQnePainterBlueHorz m_bluePainter;
    CQnePainterHueHorz m_huePainter;
    CQnePainterSaturationHorz m_saturationPainter;
    CQnePainterLuminanceHorz m_lightnessPainter;
    CQnePainterLinkedRedHorz m_linkedRedPainter;
    CQnePainterLinkedGreenHorz m_linkedGreenPainter;
    CQnePainterLinkedBlueHorz m_linkedBluePainter;
    CQnePainterLinkedHueHorz m_linkedHuePainter;
    CQnePainterLinkedSaturationHorz m_linkedSaturationPainter;
    CQnePainterLinkedLuminanceHorz m_linkedLightnessPainter;
};
