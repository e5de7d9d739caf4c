#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"

/// A round angle picker for rotations: a raised face, a black hub and a needle. The angle counts clockwise from the
/// top (90 is right). The user clicks or drags to point the needle; a host may set 360 as well.
///
/// Sends its parent WM_COMMAND with kAngleChanged when a drag ends and, while drag notification is on, at every
/// move of it.
class VELA_CONTROLS_API CRotationCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRotationCtrl)

public:
    static constexpr UINT kAngleChanged = 1;

    CRotationCtrl() = default;

    /// Takes the place of the parent's child with that id. FALSE when there is none, or no window could be made.
    BOOL Create(int id, CWnd* parent);

    int GetAngle() const { return m_angle; }
    /// Clamped to 0 to 360, without a notification.
    void SetAngle(int angle);
    void SetDragNotify(bool notify) { m_dragNotify = notify; }

protected:
    /// A drag holds the capture from the press to the release, and ends without a notification when another window
    /// takes the capture. Keys go their usual way meanwhile, so Esc and Enter reach the dialog.
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnNcHitTest(CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    /// Where the parts lie, for painting and for taking an angle from the mouse.
    struct SLayout
    {
        CPoint centre;
        CRect face; ///< the largest square centred in the client area
        CPoint needleEnd;
    };

    SLayout Layout() const;
    void Draw(CDC& dc) const;
    void MouseChange(CPoint point);

    bool m_dragNotify = true;
    CBitmap m_backBuffer;
    int m_angle = 0;
};
