#pragma once

#include "framework/Wnd.h"

class CQNumEdit;
class VQnePainter;

/// The pop-up slider of a numeric field. It lives for one drag, which starts when it gets the focus; losing the
/// focus destroys its window.
class CQneSlider : public CWnd
{
public:
    /// The field owns the slider, through its button. The painter is borrowed, and may be null.
    CQneSlider(CQNumEdit& field, VQnePainter* painter);

    /// Opens at a screen rectangle and returns when the drag is over, by when the field may have been deleted.
    void Run(const CRect& rect);

protected:
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnPaint();
    afx_msg LRESULT OnFloatStatus(WPARAM status, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    CRect Track() const;
    void DragTo(CPoint point);
    void Drag();
    void ReturnFocus();

    CQNumEdit& m_field;
    VQnePainter* m_painter;
    double m_value;
};
