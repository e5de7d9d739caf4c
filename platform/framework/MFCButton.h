#pragma once

#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "framework/PngImage.h"

/// A push button that draws itself, in steps that a subclass can replace one by one. The window is the system's
/// owner-draw button, so its parent hears BN_CLICKED as from any other.
class VELA_PLATFORM_API CMFCButton : public CButton
{
    DECLARE_DYNCREATE(CMFCButton)

public:
    enum FlatStyle
    {
        BUTTONSTYLE_3D = 0,       ///< a raised border, sunken while pressed
        BUTTONSTYLE_FLAT = 1,     ///< a thin border only under the mouse or while pressed
        BUTTONSTYLE_SEMIFLAT = 2, ///< always a thin border
        BUTTONSTYLE_NOBORDERS = 3,
    };

    void DrawItem(DRAWITEMSTRUCT* item) override;
    /// The size that shows the caption whole; the window takes it unless `calculateOnly`.
    virtual CSize SizeToContent(BOOL calculateOnly = FALSE);

    bool IsPressed() const { return m_bPushed; }
    bool IsHighlighted() const { return m_bHighlighted; }
    /// Themed drawing is asked for and the visual manager draws with the system's theme.
    bool IsDrawXPTheme() const;

    /// A picture left of the caption, or centred without one. A 32-bit DIB section is blended by its alpha, which
    /// is taken to be premultiplied. With `autoDestroy` the button deletes it. A disabled button shows it greyed.
    void SetImage(HBITMAP picture, BOOL autoDestroy = TRUE);
    CSize GetImageSize() const;
    /// The picture that a check box made into this button shows while checked; the usual one otherwise. A check box
    /// keeps its check state (BM_GETCHECK, BM_SETCHECK) and, made from an automatic one, flips it on each click
    /// before the parent hears BN_CLICKED. It draws pressed while checked.
    void SetCheckedImage(HBITMAP picture, BOOL autoDestroy = TRUE);
    bool IsCheckButton() const { return m_bCheckButton; }
    /// The face in that colour rather than the button face; CLR_INVALID goes back to the button face.
    void SetFaceColor(COLORREF colour, bool redraw = true);
    /// The caption in that colour rather than the button text; CLR_INVALID goes back to the button text. A disabled
    /// caption stays grey while m_bGrayDisabled.
    void SetTextColor(COLORREF colour, bool redraw = true);
    COLORREF GetTextColor() const { return m_textColour; }

    FlatStyle m_nFlatStyle = BUTTONSTYLE_3D;
    /// The face is the parent's background (WM_CTLCOLORBTN) rather than the button face.
    bool m_bTransparent = false;
    bool m_bDrawFocus = true;
    /// A disabled caption is grey; otherwise it keeps the text colour.
    bool m_bGrayDisabled = true;
    /// Kept for subclasses; the framework draws no themed buttons.
    bool m_bWinXPTheme = false;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The state is that of DRAWITEMSTRUCT.
    virtual void OnFillBackground(CDC* dc, const CRect& client);
    /// Takes the border off the rectangle.
    virtual void OnDrawBorder(CDC* dc, CRect& client, UINT state);
    virtual void OnDrawFocusRect(CDC* dc, const CRect& inside);
    /// The caption, through OnDrawText.
    virtual void OnDraw(CDC* dc, const CRect& inside, UINT state);
    virtual void OnDrawText(CDC* dc, const CRect& rect, const CString& text, UINT format, UINT state);

    /// Selects the button's font for the moment.
    CSelection SelectFont(CDC* dc) const { return dc->SelectObject(GetFont()); }

    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    bool m_bPushed = false;
    bool m_bHighlighted = false;
    bool m_bCheckButton = false;
    bool m_bAutoCheck = false;
    int m_nChecked = BST_UNCHECKED;

private:
    void DrawImage(CDC& dc, CPoint at, UINT state) const;
    /// The grey, faded copy of a 32-bit picture that a disabled button shows; made on first need into `cache`.
    static HBITMAP GreyImage(HBITMAP picture, CPngImage& cache);
    void FlipCheckIfClicked();

    CBitmap m_image;
    mutable CPngImage m_greyImage;
    HBITMAP m_borrowedImage = nullptr;
    CBitmap m_checkedImage;
    mutable CPngImage m_greyCheckedImage;
    HBITMAP m_borrowedCheckedImage = nullptr;
    COLORREF m_faceColour = CLR_INVALID;
    COLORREF m_textColour = CLR_INVALID;
};
