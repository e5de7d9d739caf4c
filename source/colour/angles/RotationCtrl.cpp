#include "colour/angles/RotationCtrl.h"

#include "colour/angles/AngleArithmetic.h"
#include "colour/angles/AngleDrawing.h"
#include "frame/Placeholder.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRotationCtrl, CWnd)

BEGIN_MESSAGE_MAP(CRotationCtrl, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_GETDLGCODE()
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

namespace
{
/// The needle stops this far inside the smaller half of the client area.
constexpr int kNeedleInset = 6;
constexpr int kLargestAngle = 360;
/// Wide enough to cover the jagged edge of the face's disc.
constexpr int kFaceBorderWidth = 3;
} // namespace

BOOL CRotationCtrl::Create(int id, CWnd* parent)
{
    const auto place = SPlaceholder::Remove(parent, id);
    // The window is made last among its siblings, where the system puts a new one.
    if (!place || !CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE, place->rect, parent, id))
        return FALSE;
    m_backBuffer = MakeBackBuffer(GetClientRect().Size());
    return TRUE;
}

void CRotationCtrl::SetAngle(int angle)
{
    m_angle = std::clamp(angle, 0, kLargestAngle);
    if (m_hWnd)
        Invalidate(FALSE);
}

CRotationCtrl::SLayout CRotationCtrl::Layout() const
{
    const CRect client = GetClientRect();
    const CPoint centre = client.CenterPoint();
    const int side = std::min(client.Width(), client.Height());
    const CRect face(centre.x - side / 2, centre.y - side / 2, centre.x - side / 2 + side, centre.y - side / 2 + side);
    return {centre, face, NeedleEnd(centre, m_angle, side / 2 - kNeedleInset)};
}

void CRotationCtrl::MouseChange(CPoint point)
{
    SetAngle(DialAngle(point - Layout().centre));
}

void CRotationCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (::GetCapture())
        return;
    SetCapture();
    SetFocus();
    MouseChange(point);
}

void CRotationCtrl::OnMouseMove(UINT, CPoint point)
{
    // A drag lasts as long as the capture: once another window takes it, moves and the release are no longer ours.
    if (!HasCapture())
        return;
    MouseChange(point);
    // The parent may end this window in its answer: the last thing to do.
    if (m_dragNotify)
        NotifyParent(kAngleChanged);
}

void CRotationCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (!HasCapture())
        return;
    MouseChange(point);
    ::ReleaseCapture();
    NotifyParent(kAngleChanged);
}

void CRotationCtrl::OnPaint()
{
    CPaintDC paint(this);
    Draw(paint);
}

BOOL CRotationCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

UINT CRotationCtrl::OnGetDlgCode()
{
    return DLGC_BUTTON;
}

LRESULT CRotationCtrl::OnNcHitTest(CPoint)
{
    return HTCLIENT;
}

void CRotationCtrl::Draw(CDC& dc) const
{
    if (!m_backBuffer.m_hObject)
        return;
    CBitmapDC buffer(m_backBuffer);
    const CRect client = GetClientRect();
    buffer.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
    const SLayout layout = Layout();

    const CFramePen needle(2, ::GetSysColor(COLOR_BTNTEXT));
    const CFramePen light(1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    const CFramePen faceBorder(kFaceBorderWidth, ::GetSysColor(COLOR_BTNFACE));
    const CFramePen dark(1, ::GetSysColor(COLOR_BTNSHADOW));
    const CBrush face(::GetSysColor(COLOR_BTNFACE));
    const CBrush hub(kBlack);
    {
        const auto pen = buffer.SelectObject(faceBorder);
        const auto brush = buffer.SelectObject(face);
        ::Ellipse(buffer, layout.face.left, layout.face.top, layout.face.right, layout.face.bottom);
    }
    {
        const auto pen = buffer.SelectObject(dark);
        const auto brush = buffer.SelectObject(hub);
        DrawHub(buffer, layout.centre);
    }
    {
        const auto pen = buffer.SelectObject(needle);
        buffer.MoveTo(layout.centre);
        buffer.LineTo(layout.needleEnd);
    }
    DrawRaisedRim(buffer, layout.face, light, dark);
    dc.BitBlt(client, buffer, CPoint());
}
