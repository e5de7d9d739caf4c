#pragma once

#include "controls/buttons/FacePicture.h"
#include "frame/Api.h"
#include "framework/Controls.h"

/// Shows a picture in the middle of its area, flat or in a raised frame, and embossed while it is disabled.
/// Set the style before the picture, which is prepared once, for the size that the control then has. It owns the
/// picture and sends nothing.
class VELA_CONTROLS_API CTeskStaticBitmap : public CStatic
{
    DECLARE_DYNAMIC(CTeskStaticBitmap)

public:
    CTeskStaticBitmap();
    ~CTeskStaticBitmap() override;

    /// A PNG of the current resource module, or else a bitmap of the resource chain, of at most 256 colours, whose
    /// greys take the control's colours. When there is neither, the control is left without a picture.
    BOOL SetBitmap(UINT id);
    /// Takes the bitmap's handle over.
    BOOL SetBitmap(CBitmap* bitmap);
    void ClearBitmaps() { m_picture.Clear(); }

    void SetFlatStyle(BOOL flat) { m_flat = flat; }
    BOOL IsFlatStyle() const { return m_flat; }
    /// In the flat style, lets the parent show where the picture has the face or the highlight colour.
    void SetTransparentBackground(BOOL transparent) { m_transparent = transparent; }
    void SetUseVisualManagerColors(BOOL use) { m_useSkinColours = use; }
    /// The skin's or the system's colour for a system colour index.
    COLORREF GetColor(UINT index) const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& creation) override;

    bool CreateDisplayBitmaps();
    /// Embosses the bitmap, which is selected into the device context.
    bool CreateDisableBitmap(CDC* dc, CBitmap* bitmap);
    /// Makes a monochrome mask white where the picture has the face or the highlight colour.
    void CreateMask(CDC* mask, CDC* picture, int width, int height);

    afx_msg void OnSysColorChange();
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL enabled);

    DECLARE_MESSAGE_MAP()

private:
    ColourLookup Colours() const;
    bool ShowNewPicture();
    void Redraw();
    CBitmap MaskOf(CDC& picture, CSize size);
    void DrawFramed(CDC& dc, CDC& picture) const;
    void DrawTransparent(CDC& dc, CDC& picture, CSize size);

    UINT m_bitmapId = 0;             ///< 0 for a bitmap that was handed over
    HINSTANCE m_resources = nullptr; ///< the resource module that was current when it was loaded
    BOOL m_flat = TRUE;
    BOOL m_transparent = FALSE;
    BOOL m_useSkinColours = FALSE;
    CFacePicture m_picture;
    CSize m_clientSize;
};
