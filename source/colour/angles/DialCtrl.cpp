/*
 * Turns mouse positions into an angle and draws the dial into a back buffer that is then copied to
 * the window. InitDial sets the centre, the radius and the buffer that drawing depends on; until
 * it has run, a new shape, picture or angle is kept but not drawn. A press inside the window takes
 * the mouse capture, and while that is held each move sets the angle, redraws the dial and writes
 * the number to the buddy. Each redraw builds the whole dial again from the stored fields.
 */
#include "colour/angles/DialCtrl.h"

#include "colour/angles/AngleArithmetic.h"
#include "colour/angles/AngleDrawing.h"
#include "frame/helpers/Shapes.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDialCtrl, CWnd)

BEGIN_MESSAGE_MAP(CDialCtrl, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
/// The needle stops this far inside the smaller half of the window.
constexpr int kNeedleInset = 6;
constexpr int kLargestAngle = 359;

// Gives the largest square centred in the bounds: for 100 by 60 the side is 60, and the square
// moves 20 to the right and 0 down.
CRect CentredSquare(const CRect& bounds)
{
    const int side = std::min(bounds.Width(), bounds.Height());
    CRect square(bounds.left, bounds.top, bounds.left + side, bounds.top + side);
    square.OffsetRect((bounds.Width() - side) / 2, (bounds.Height() - side) / 2);
    return square;
}
} // namespace

bool CDialCtrl::IsElliptic() const
{
    return m_shape == EControlShape::Ellipse || m_shape == EControlShape::Circle;
}

CRect CDialCtrl::FaceWithin(const CRect& bounds) const
{
    switch (m_shape)
    {
    case EControlShape::Ellipse:
    case EControlShape::Rectangle:
        return bounds;
    case EControlShape::Circle:
    case EControlShape::Square:
        return CentredSquare(bounds);
    }
    return m_face;
}

void CDialCtrl::InitDial(int buddyId)
{
    m_buddyId = buddyId;
    // The rectangle starts at 0, 0, so that the centre, the back buffer and the copy to the screen
    // share one set of coordinates.
    m_windowRect = CRect(CPoint(), GetWindowRect().Size());
    m_face = FaceWithin(m_windowRect);
    m_centre = m_windowRect.CenterPoint();
    // A window of 60 by 40 gives 40 / 2 - 6 = 14. The needle end is worked out from the centre,
    // the angle and this radius, so it has to come after them.
    m_radius = static_cast<short>(std::min(m_windowRect.Width(), m_windowRect.Height()) / 2 - kNeedleInset);
    m_needleEnd = GetRadiusEndPoint();
    m_backBuffer = MakeBackBuffer(m_windowRect.Size());
    m_initialised = true;
}

void CDialCtrl::SetShape(EControlShape shape)
{
    // Before InitDial the shape is only stored, and InitDial then derives the face from it.
    m_shape = shape;
    if (!m_initialised)
        return;
    m_face = FaceWithin(GetClientRect());
    m_face.DeflateRect(1, 1);
    UpdateDial();
}

void CDialCtrl::SetBackgroundDIB(const CRowIterator& picture)
{
    if (m_picture.Attach(picture).Succeeded() && m_initialised)
        UpdateDial();
}

void CDialCtrl::AngleChanged(short angle)
{
    m_angle = static_cast<short>(std::clamp<int>(angle, 0, kLargestAngle));
    // Drawing uses the stored needle end, so it must be brought up to date with the angle before
    // the redraw.
    m_needleEnd = GetRadiusEndPoint();
    UpdateDial();
}

short CDialCtrl::GetVectorAngle(POINT from, POINT to)
{
    return static_cast<short>(DialAngle(CPoint(to) - CPoint(from)));
}

CPoint CDialCtrl::GetRadiusEndPoint() const
{
    return NeedleEnd(m_centre, m_angle, m_radius);
}

void CDialCtrl::TakeAngleFrom(CPoint point)
{
    // Only the direction from the centre counts, not the distance, so a drag goes on working
    // outside the window.
    AngleChanged(GetVectorAngle(m_centre, point));
    // The parent hears the buddy's change, and may end this window: the last thing to do.
    if (CWnd* parent = GetParent())
        parent->SetDlgItemText(m_buddyId, CString::Formatted(L"%i", m_angle));
}

void CDialCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (m_windowRect.PtInRect(point))
    {
        SetCapture();
        TakeAngleFrom(point);
    }
    Default();
}

void CDialCtrl::OnMouseMove(UINT, CPoint point)
{
    // The capture is the only mark of a drag: without it, moving over the dial leaves the angle
    // alone.
    if (HasCapture())
        TakeAngleFrom(point);
    Default();
}

void CDialCtrl::OnLButtonUp(UINT, CPoint point)
{
    // The point of release still counts as the last step of the drag. The capture is given up
    // first, so it is no longer held when the parent hears of the change.
    if (HasCapture())
    {
        ::ReleaseCapture();
        TakeAngleFrom(point);
    }
    Default();
}

void CDialCtrl::OnPaint()
{
    // The default handling comes first, so that the dial is drawn over anything it paints.
    Default();
    UpdateDial();
}

void CDialCtrl::OnDestroy()
{
    // From here on UpdateDial finds no bitmap and returns without drawing.
    m_backBuffer.DeleteObject();
    Default();
}

void CDialCtrl::UpdateDial()
{
    if (!m_initialised || !m_backBuffer.m_hObject)
        return;
    CBitmapDC buffer(m_backBuffer);
    const CFramePen needle(2, ::GetSysColor(COLOR_BTNTEXT));
    const CFramePen light(1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    const CFramePen dark(1, ::GetSysColor(COLOR_BTNSHADOW));
    const CBrush hub(::GetSysColor(COLOR_BTNTEXT));

    buffer.FillSolidRect(m_windowRect, ::GetSysColor(COLOR_BTNFACE));
    if (IsElliptic())
        DrawRaisedRim(buffer, m_windowRect, light, dark);
    else
        buffer.Draw3dRect(m_face, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));

    // The clip lies one pixel inside the face, so a picture stretched over the whole window still
    // shows only within the shape.
    const CRect inside = Deflated(m_face, 1);
    CRgn clip;
    clip.Attach(IsElliptic() ? ::CreateEllipticRgnIndirect(inside) : ::CreateRectRgnIndirect(inside));
    ::SelectClipRgn(buffer, clip);
    if (m_picture.IsAttached())
    {
        const CRect whole(CPoint(), m_picture.GetSize());
        // A picture that cannot be drawn leaves the screen as it was.
        if (m_picture.DrawImage(buffer, m_windowRect, whole, SRCCOPY).Failed())
            return;
    }
    else
    {
        buffer.FillSolidRect(m_windowRect, ::GetSysColor(COLOR_WINDOW));
    }
    {
        const auto pen = buffer.SelectObject(dark);
        const auto brush = buffer.SelectObject(hub);
        DrawHub(buffer, m_centre);
    }
    {
        // Drawn after the hub, the needle lies on top of it.
        const auto pen = buffer.SelectObject(needle);
        buffer.MoveTo(m_centre);
        buffer.LineTo(m_needleEnd);
    }
    ::SelectClipRgn(buffer, nullptr);
    CClientDC screen(this);
    screen.BitBlt(m_windowRect, buffer, CPoint());
}
