#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"

/// A push button that shows a bitmap beside its caption. Give its window the style BS_OWNERDRAW; it can still be a
/// dialog's default button. Tells its parent of a click with BN_CLICKED.
///
/// The bitmap is a resource of at most 256 colours whose black, white and button greys follow the system's colours.
/// Derived buttons can replace each step of the drawing.
class VELA_CONTROLS_API CButtonWithBitmap : public CButton
{
public:
    CButtonWithBitmap() = default;
    explicit CButtonWithBitmap(int bitmapId);

    /// A bitmap that cannot be loaded leaves only the caption.
    void AddBitmap(int bitmapId);
    void DrawItem(DRAWITEMSTRUCT* item) override;

    /// Draws text as on a disabled button, and returns its height. A length of -1 means a terminated text.
    static int DrawTextGray(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format);
    static int DrawTextGray(CDC* dc, const CString& text, RECT* rect, UINT format);

protected:
    /// With `calculate`, draws nothing and makes the rectangle the text's extent.
    virtual void DrawText(CDC* dc, CString& text, CRect& rect, BOOL calculate, BOOL enabled);
    /// Moves the bitmap and the text, which start at the inner rectangle's top left corner, to their places.
    virtual void CalcRects(const CRect& item, const CRect& inner, CRect& bitmap, CRect& text);
    /// Centres the bitmap in the rectangle, cutting off what does not fit.
    virtual void DrawBitmap(CDC* dc, const CRect& rect, BOOL enabled);
    virtual void GetBitmapSize(CSize& size);
    virtual void LoadMappedBitmap();

    /// The embossed form of a bitmap, which the caller owns; null on failure.
    HBITMAP CreateDisabledBitmap(HBITMAP bitmap);

    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnSetStyle(WPARAM style, LPARAM redraw);

    DECLARE_MESSAGE_MAP()

private:
    /// Returns the frame's inside.
    CRect DrawFrame(CDC& dc, CRect rect, bool pressed) const;

    UINT m_textFormat = 0; ///< fixed by the first drawing
    CBitmap m_bitmap;
    CBitmap m_disabledBitmap; ///< made on first need
    CSize m_bitmapSize;
    int m_bitmapId = 0;
    bool m_isDefault = false;
};
