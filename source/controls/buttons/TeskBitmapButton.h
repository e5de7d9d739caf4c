#pragma once

#include "controls/buttons/FacePicture.h"
#include "frame/Api.h"
#include "framework/Controls.h"
#include "framework/Scope.h"

/// A push button that shows a picture. Create it with BS_OWNERDRAW; with BS_PUSHLIKE too, a click or the space bar
/// toggles it. Its parent is sent BN_CLICKED, and each WM_KEYDOWN.
///
/// A flat button has a frame only under the mouse and while it is checked. Set style and colours before the picture,
/// which is prepared once, for the size that the button then has. Without a picture it draws nothing.
class VELA_CONTROLS_API CTeskBitmapButton : public CButton
{
    DECLARE_DYNAMIC(CTeskBitmapButton)

public:
    CTeskBitmapButton();
    ~CTeskBitmapButton() override;

    /// A PNG of the resource chain, or else a bitmap of at most 256 colours whose greys take the button's colours.
    /// When there is neither, the button is left without a picture.
    BOOL SetBitmap(UINT id);
    /// Takes the bitmap's handle over.
    BOOL SetBitmap(CBitmap* bitmap);

    /// Colours in place of the system's or the skin's; CLR_INVALID for none.
    void SetColor(DWORD light, DWORD highlight, DWORD shadow, DWORD darkShadow, DWORD face, DWORD window);
    void SetUseVisualManagerColors(bool use) { m_useSkinColours = use; }
    void SetFlatStyle(BOOL flat) { m_flat = flat; }
    BOOL IsFlatStyle() const { return m_flat; }
    /// The small style has a frame of one pixel instead of two.
    void SetSmallStyle(BOOL isSmall) { m_small = isSmall; }
    BOOL IsSmallStyle() const { return m_small; }

    /// Only a push-like or a radio button keeps a check.
    void SetCheck(int check);
    int GetCheck() const;
    BOOL IsEnabled() const { return IsWindowEnabled(); }

    void DrawItem(DRAWITEMSTRUCT* item) override;
    BOOL PreCreateWindow(CREATESTRUCT& creation) override;

protected:
    bool CreateDisplayBitmaps();
    /// Replaces a bitmap with its embossed form. The device context is not needed.
    BOOL CreateDisableBitmap(CDC* dc, CBitmap* bitmap);
    /// Replaces a bitmap's dark grey, grey and white with the shadow, face and highlight colours.
    bool MapTo3dColors(CBitmap* bitmap);
    /// Makes a monochrome mask white where the source has the face or the highlight colour.
    void CreateMask(CDC* mask, CDC* source, int width, int height);

    DWORD GetClrLight() const { return ChooseColour(m_ownColours.light, COLOR_3DLIGHT, sm_rgbLight); }
    DWORD GetClrHiLight() const { return ChooseColour(m_ownColours.highlight, COLOR_3DHIGHLIGHT, sm_rgbHiLight); }
    DWORD GetClrShadow() const { return ChooseColour(m_ownColours.shadow, COLOR_3DSHADOW, sm_rgbShadow); }
    DWORD GetClrDkShadow() const { return ChooseColour(m_ownColours.darkShadow, COLOR_3DDKSHADOW, sm_rgbDkShadow); }
    DWORD GetClrFace() const { return ChooseColour(m_ownColours.face, COLOR_3DFACE, sm_rgbFace); }
    DWORD GetClrWindow() const;

    afx_msg void OnSysColorChange();
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnDestroy();
    afx_msg void OnEnable(BOOL enabled);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeats, UINT flags);

    // The system's colours, read by each new button and when they change.
    static COLORREF sm_rgbLight;
    static COLORREF sm_rgbHiLight;
    static COLORREF sm_rgbShadow;
    static COLORREF sm_rgbDkShadow;
    static COLORREF sm_rgbFace;
    static COLORREF sm_rgbBlack;

    DECLARE_MESSAGE_MAP()

private:
    struct SOwnColours
    {
        COLORREF light = CLR_INVALID;
        COLORREF highlight = CLR_INVALID;
        COLORREF shadow = CLR_INVALID;
        COLORREF darkShadow = CLR_INVALID;
        COLORREF face = CLR_INVALID;
        COLORREF window = CLR_INVALID;
    };

    static void ReadSystemColours();
    COLORREF ChooseColour(COLORREF own, int index, COLORREF system) const;
    ColourLookup PictureColours() const;
    void ShowNewPicture();
    bool IsRadio() const;
    void ToggleCheck();
    void StopTrackingHover();

    void DrawFlat(CDC& dc, const DRAWITEMSTRUCT& item, const CBitmap& image, bool pressed) const;
    void DrawFramed(CDC& dc, const DRAWITEMSTRUCT& item, const CBitmap& image, bool pressed) const;
    void DrawBevel(CDC& dc, CRect rect, bool pressed) const;
    void DrawFocus(CDC& dc, CRect rect) const;

    bool m_mouseDown = false;
    int m_check = BST_UNCHECKED;
    bool m_hovered = false;
    BOOL m_flat = TRUE;
    BOOL m_small = FALSE;
    CWindowTimer m_hoverTimer;
    CFacePicture m_picture;
    CSize m_clientSize;
    SOwnColours m_ownColours;
    bool m_useSkinColours = false;
};
