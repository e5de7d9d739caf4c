#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"
#include "gdi/RowIterator.h"

/// A tip that shows a thumbnail over a one-line caption. Its user sets both, asks for the size, and then creates,
/// places and shows the window itself. No setter redraws, and it sends nothing.
class VELA_CONTROLS_API CDibToolTip : public CWnd
{
public:
    /// The tip shares the image's pixels. Without one, only the background is painted.
    void SetDIB(const CRowIterator& image);
    /// A caption that the tip itself shortens when it is too wide.
    void SetString(const CString& caption);
    /// A caption that the system shortens, and that has a line's room even when it is empty.
    void SetStringW(const CString& caption);
    /// The window rectangle that the picture and the caption need. A long caption does not widen it.
    CRect GetTipSize(CDC* dc) const;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    int CaptionHeight(const CDC& dc) const;
    void PaintCaption(CDC& dc, const CRect& tip) const;
    void PaintPicture(CDC& dc, const CRect& tip) const;

    bool m_systemShortens = false;
    CString m_caption;
    CRowIterator m_picture;
    CPalette m_palette;
};
