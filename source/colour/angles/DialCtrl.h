#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"
#include "gdi/RowIterator.h"

/// A small angle dial: a face with a hub and a needle, over an optional picture. The user clicks or drags anywhere
/// in it; the angle, clockwise from the top (90 is right), goes as text to a buddy control of the parent, and
/// nothing else is sent.
///
/// The host attaches it to a child window of its own and then calls InitDial. The picture is attached, not copied.
class VELA_CONTROLS_API CDialCtrl : public CWnd
{
    DECLARE_DYNAMIC(CDialCtrl)

public:
    enum class EControlShape
    {
        Ellipse = 0, ///< filling the window
        Circle = 1,  ///< the centred square of the smaller side
        Rectangle = 2,
        Square = 3,
    };

    CDialCtrl() = default;

    /// Measures the window and makes the back buffer. Nothing is drawn before.
    void InitDial(int buddyId);
    void SetShape(EControlShape shape);
    /// Drawn stretched to the window inside the face. One that cannot be attached is left out.
    void SetBackgroundDIB(const CRowIterator& picture);
    /// Clamped to 0 to 359: 400 becomes 359, not 40. The buddy is not told.
    void AngleChanged(short angle);
    short GetAngle() const { return m_angle; }

protected:
    /// The clockwise angle of a vector, to the nearest whole degree.
    static short GetVectorAngle(POINT from, POINT to);
    CPoint GetRadiusEndPoint() const;
    /// Draws the whole dial on the screen through the back buffer.
    void UpdateDial();

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    /// Moves the needle to the point and tells the buddy.
    void TakeAngleFrom(CPoint point);
    /// The face of a shape within the bounds; for an unknown shape the face as it is.
    CRect FaceWithin(const CRect& bounds) const;
    bool IsElliptic() const;

    short m_angle = 0;
    CBitmap m_backBuffer;
    CPoint m_needleEnd;
    CPoint m_centre;
    CRect m_windowRect;
    int m_buddyId = 0;
    short m_radius = 0;
    CRowIteratorBands m_picture;
    CRect m_face;
    EControlShape m_shape = EControlShape::Circle;
    bool m_initialised = false;
};
