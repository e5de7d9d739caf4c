#pragma once

#include "framework/CommonControls.h"

/// An upright spin button that the visual manager draws. The system's control does the rest, so its buddy and
/// parent hear what the system sends: UDN_DELTAPOS and WM_VSCROLL.
class VELA_PLATFORM_API CMFCSpinButtonCtrl : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(CMFCSpinButtonCtrl)

public:
    virtual void OnDraw(CDC* dc);

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCaptureChanged(CWnd* next);

    DECLARE_MESSAGE_MAP()

private:
    enum class EHalf
    {
        None,
        Up,
        Down
    };

    CRect RectOf(EHalf half) const;
    EHalf HalfAt(CPoint point) const;
    void SetState(EHalf hot, bool pressed);

    EHalf m_hot = EHalf::None;
    bool m_pressed = false;
};
