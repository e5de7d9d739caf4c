// The pages of a preview sheet, which may paint a background colour or picture.
#pragma once

#include "frame/Api.h"
#include "framework/Gdi.h"
#include "framework/PropertySheet.h"
#include "framework/Scope.h"

class CPreviewChild;

/// The base of the host's pages in a CPreviewSheet. The host overrides RestoreParameters and Randomized to show the
/// command's parameters again after a preset, a reset or random values. The page keeps a borrowed pointer to the
/// pane that holds its sheet, and owns its background picture only when asked to.
class VELA_CONTROLS_API CPreviewPage : public CPropertyPage
{
public:
    /// Where the background picture goes. Every other value puts it at the top-left corner.
    enum BackgroundLocation
    {
        Tile = 0,
        TopLeft = 1,
        TopRight = 2,
        BottomLeft = 3,
        BottomRight = 4,
        NoLocation = -1,
    };

    CPreviewPage(CPreviewChild& pane, UINT templateId, UINT captionId);

    /// CLR_INVALID, all bits set, removes the colour.
    void SetBackgroundColor(COLORREF colour, BOOL redraw);
    /// A null picture removes it. With `own` the page deletes the picture when it takes another or ends.
    void SetBackgroundImage(HBITMAP bitmap, BackgroundLocation location, BOOL own, BOOL redraw);

    virtual void RestoreParameters() {}
    virtual void Randomized() {}

    CPreviewChild* GetPane() const { return m_pPane; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);

    DECLARE_MESSAGE_MAP()

private:
    void Redraw();

    CPreviewChild* m_pPane;
    /// The picture shown: the owned one below, or one that the host keeps.
    HBITMAP m_hBitmap = nullptr;
    TUniqueHandle<HGDIOBJ, ::DeleteObject> m_ownedBitmap;
    CSize m_sizeBitmap;
    CBrush m_brBackground;
    BackgroundLocation m_eLocation = NoLocation;
};

/// A page in the skin's face colour, with its labels in the skin's text colour, for the skinned frame.
class VELA_CONTROLS_API CPreviewPageEx : public CPreviewPage
{
public:
    CPreviewPageEx(CPreviewChild& pane, UINT templateId, UINT captionId);

protected:
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_crBackground;
    COLORREF m_crText;
    CBrush m_brCtlColor;
};

/// Where a picture of that size lies in a page's client area at a location other than tiling: the top-left corner
/// unless the location names another.
CPoint PageBackgroundCorner(const CRect& client, CSize picture, CPreviewPage::BackgroundLocation location);
