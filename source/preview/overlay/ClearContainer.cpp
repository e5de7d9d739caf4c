/*
 * Runs a child window without a background that draws draggable controls over an image window and
 * routes the mouse to them. Init or Buddy creates it; the background window then supplies the size
 * and origin which, with the zoom, turn client pixels into image coordinates and back. Mouse
 * messages pass through OnMouseMessage to a control or to the background. Repaints go through
 * ForceUpdate, which can invalidate the parent too, because figures drawn in XOR need a fresh
 * picture beneath them. The owner is told of buttons by a synchronous message and may destroy the
 * window during it, so handlers check before going on.
 */
#include "preview/overlay/ClearContainer.h"

#include "frame/helpers/Numbers.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "preview/overlay/ClearConstrainedPoints.h"
#include "preview/overlay/OverlayGeometry.h"
#include "resources/drop/TeskDropButton.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CClearContainer, CWnd)

BEGIN_MESSAGE_MAP(CClearContainer, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_ERASEBKGND()
    ON_WM_CAPTURECHANGED()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace
{
constexpr WPARAM kButtonPressed = 1;
constexpr WPARAM kButtonReleased = 0;

// Gives the window's client area in the parent's client coordinates, so borders and the place on
// the screen drop out.
CRect ClientRectIn(const CWnd& window, const CWnd& parent)
{
    CRect rect = window.GetClientRect();
    window.MapWindowPoints(&parent, &rect);
    return rect;
}

CRect Inflated(CRect rect, int by)
{
    rect.InflateRect(by, by);
    return rect;
}
} // namespace

CClearContainer::~CClearContainer()
{
    // A control that is told of the capture's end while the window goes must not be one that is gone.
    m_captureControl = nullptr;
    // The list is emptied before the first delete, so a control whose destructor calls ForceUpdate
    // for itself is no longer found there.
    for (CClearConstrainedPoints* control : std::exchange(m_controls, {}))
        delete control;
    // The controls go first, while the window they were made on still exists.
    if (GetSafeHwnd())
        DestroyWindow();
}

// The new window becomes a child of m_parent, so Init and Buddy must set that member before they
// call this.
bool CClearContainer::CreateOver(const CRect& rect, int id)
{
    // No CS_HREDRAW or CS_VREDRAW: a new size must not repaint the figures, which are inverted onto the picture
    // that the parent painted and would vanish when drawn over themselves. The cursor is set over each control.
    const CString windowClass = AfxRegisterWndClass(CS_DBLCLKS);
    return Create(windowClass, L"", WS_CHILD | WS_VISIBLE, rect, m_parent, id);
}

bool CClearContainer::Init(int id, CWnd* parent)
{
    CWnd* placeholder = parent ? parent->GetDlgItem(id) : nullptr;
    if (!placeholder)
        return false;
    m_parent = parent;
    const CRect rect = ClientRectIn(*placeholder, *parent);
    // The sibling above has to be looked up while the placeholder still exists. The placeholder
    // then goes before the creation, which leaves its id free for the new window.
    const HWND before = ::GetWindow(*placeholder, GW_HWNDPREV);
    ::DestroyWindow(*placeholder);
    if (!CreateOver(rect, id))
        return false;
    // SetWindowPos puts a window below the one it is given, so the former upper neighbour restores
    // the place. Without such a neighbour the placeholder was on top, hence HWND_TOP.
    SetWindowPos(before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

bool CClearContainer::Buddy(HWND buddy, int id, CWnd* parent)
{
    CWnd* window = buddy ? CWnd::FromHandle(buddy) : nullptr;
    if (!window || !parent)
        return false;
    m_parent = parent;
    const CRect rect = ClientRectIn(*window, *parent);
    m_positionRect = Inflated(rect, 1);
    if (!CreateOver(rect, id))
        return false;
    SetWindowPos(buddy, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetBackgroundWindow(window);
    return true;
}

bool CClearContainer::Buddy(int buddyId, int id, CWnd* parent)
{
    CWnd* buddy = parent ? parent->GetDlgItem(buddyId) : nullptr;
    return buddy && Buddy(buddy->GetSafeHwnd(), id, parent);
}

// A null background, or one without a window, gives an empty size, with which PaintControls draws
// nothing. The zoom goes through SetWindowZoom, so the controls are updated and the overlay
// repainted only if it was not 1 before. A caller that wants another zoom or origin sets it after
// this call.
void CClearContainer::SetBackgroundWindow(CWnd* background)
{
    m_background = background;
    const CRect client = background && background->GetSafeHwnd() ? background->GetClientRect() : CRect();
    m_origin = client.TopLeft();
    m_windowSize = client.Size();
    SetWindowZoom(1.0);
}

// Passing the present background returns that same window and keeps zoom and origin. For another
// one, SetBackgroundWindow must run before UpdatePosition, which reads m_background; zoom and
// origin start afresh.
CWnd* CClearContainer::UpdateBuddy(CWnd* window)
{
    if (!window || !m_background)
        return nullptr;
    if (window == m_background)
        return window;
    CWnd* former = m_background;
    SetBackgroundWindow(window);
    UpdatePosition();
    return former;
}

// Besides moving the window this renews m_positionRect, from which the areas to repaint in the
// parent are worked out, so it has to follow each move of the background.
bool CClearContainer::UpdatePosition()
{
    if (!m_background || !m_parent || !GetSafeHwnd())
        return false;
    const CRect rect = ClientRectIn(*m_background, *m_parent);
    m_positionRect = Inflated(rect, 1);
    return SetWindowPos(nullptr, rect, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The test !(zoom > 0) also turns away NaN, which a test for zoom <= 0 would let through.
void CClearContainer::SetWindowZoom(double zoom)
{
    // A zoom of 0 would map every point to infinity; a view that has no size yet keeps the last one.
    if (zoom == m_zoom || !(zoom > 0))
        return;
    m_zoom = zoom;
    ForceUpdate(nullptr, true, false);
    for (CClearConstrainedPoints* control : m_controls)
    {
        control->Update();
        // The remembered hit was found with the old mapping and may no longer lie under the
        // pointer.
        control->SetLastHitEntity(kHitNothing);
    }
}

// ---- Controls ----------------------------------------------------------------------------------------------------

bool CClearContainer::Add(CClearConstrainedPoints* control)
{
    if (!control)
        return false;
    m_controls.push_back(control);
    return true;
}

bool CClearContainer::Delete(int index)
{
    if (index < 0 || index >= Count())
        return false;
    CClearConstrainedPoints* control = m_controls[index];
    // A drag of that control ends with it, so that neither the mouse nor the capture's loss reaches it.
    if (control == m_captureControl)
        EndCaptureControl();
    // Off the list before the delete, so that a ForceUpdate from the destructor does not find a
    // control that is half gone.
    m_controls.erase(m_controls.begin() + index);
    delete control;
    return true;
}

CClearConstrainedPoints* CClearContainer::Get(int index) const
{
    return index >= 0 && index < Count() ? m_controls[index] : nullptr;
}

// ---- Coordinates -------------------------------------------------------------------------------------------------

void CClearContainer::ApplyZoom(long* value, int inverse) const
{
    // Rounding makes the way there and back inexact: image 3 at zoom 0.5 gives 1.5, stored as
    // client 2, which turns back into image 4. The double version keeps the fraction.
    if (value)
        *value = RoundToNearestInt(inverse ? *value / m_zoom : *value * m_zoom);
}

void CClearContainer::ApplyZoom(double* value, int inverse) const
{
    if (value)
        *value = inverse ? *value / m_zoom : *value * m_zoom;
}

// The origin is in image units, so it is subtracted before the scaling. With origin 100,50 and
// zoom 2, image point 110,60 lies 10,10 from the origin and lands on client 20,20.
CPoint CClearContainer::BackgroundToClient(CPoint point) const
{
    CPoint client = point - CSize(m_origin.x, m_origin.y);
    ApplyZoom(&client.x, 0);
    ApplyZoom(&client.y, 0);
    return client;
}

// The same steps in reverse: client 20,20 divided by zoom 2 is 10,10, and adding origin 100,50
// gives 110,60.
CPoint CClearContainer::ClientToBackground(CPoint point) const
{
    ApplyZoom(&point.y, 1);
    ApplyZoom(&point.x, 1);
    return point + CSize(m_origin.x, m_origin.y);
}

// Both corners are converted on their own, so the edges agree with the point version, while the
// width can differ from the zoomed width by rounding.
CRect CClearContainer::BackgroundToClient(const CRect& rect) const
{
    return CRect(BackgroundToClient(rect.TopLeft()), BackgroundToClient(rect.BottomRight()));
}

CRect CClearContainer::ClientToBackground(const CRect& rect) const
{
    return CRect(ClientToBackground(rect.TopLeft()), ClientToBackground(rect.BottomRight()));
}

// Truncates instead of rounding, so an image pixel that is only partly shown does not count: 101
// client pixels at zoom 2 give 50.
CRect CClearContainer::ClientPositionToBackGround() const
{
    return CRect(0, 0, TruncateToInt(m_windowSize.cx / m_zoom), TruncateToInt(m_windowSize.cy / m_zoom));
}

// ---- Capture and repainting ----------------------------------------------------------------------------------------

void CClearContainer::SetCaptureControl(CClearConstrainedPoints* control)
{
    m_captureControl = control;
    SetCapture();
}

// Flag and control are cleared before ReleaseCapture, because that call sends WM_CAPTURECHANGED at
// once: OnCaptureChanged then finds no control to tell of a loss and leaves the cursor alone. The
// owner still hears a release from it.
void CClearContainer::EndCaptureControl()
{
    if (m_mouseGiven)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        m_mouseGiven = false;
    }
    m_captureControl = nullptr;
    if (HasCapture())
        ::ReleaseCapture();
}

void CClearContainer::ForceUpdate(CClearConstrainedPoints* control, bool parentToo, bool whole)
{
    if (!GetSafeHwnd())
        return;
    if (!control)
    {
        if (parentToo && m_parent && m_parent->GetSafeHwnd())
            m_parent->InvalidateRect(&m_positionRect, FALSE);
        Invalidate(TRUE);
        return;
    }
    // A control that is not on the list is ignored, such as one not yet added or one that Delete
    // has taken out.
    if (std::find(m_controls.begin(), m_controls.end(), control) == m_controls.end())
        return;
    // The bounds are rounded on the way to client pixels; the two extra pixels at the right and
    // bottom leave room for that.
    CRect area = BackgroundToClient(control->GetBoundingRect());
    area.right += 2;
    area.bottom += 2;
    // Larger than the background, to which InvalidateClientArea cuts it down. Halving the limits
    // keeps the width within an int: 1073741823 + 1073741824 is exactly INT_MAX.
    if (whole)
        area = CRect(INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2);
    InvalidateClientArea(area, parentToo);
}

void CClearContainer::InvalidateClientArea(CRect area, bool parentToo)
{
    // The own client area is the limit only while there is no background; otherwise it is the
    // background's whole window rectangle, borders included.
    CRect background = GetClientRect();
    if (m_background && m_background->GetSafeHwnd())
    {
        background = m_background->GetWindowRect();
        ScreenToClient(&background);
    }
    area = area & background;
    if (area.IsRectEmpty())
        return;
    InvalidateRect(&area, FALSE);
    // A container made by Init knows no place in the parent.
    if (parentToo && m_parent && m_parent->GetSafeHwnd() && !m_positionRect.IsRectEmpty())
    {
        // The position rectangle is a pixel larger on every side than the window: its inside starts a pixel in.
        // Offset by its own corner, the parent would restore the picture a pixel up and left of the figure, and the
        // figure's right and bottom edge would stay inverted on the screen after it moved.
        area.OffsetRect(m_positionRect.TopLeft() + CSize(1, 1));
        m_parent->InvalidateRect(&area, FALSE);
    }
}

// ---- Painting ------------------------------------------------------------------------------------------------------

BOOL CClearContainer::OnEraseBkgnd(CDC*)
{
    // A fill would cover the picture that the figures are to be inverted onto.
    return FALSE;
}

void CClearContainer::OnPaint()
{
    // Made even when the controls are not drawn: it validates the update region, without which
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (m_paintControls)
        PaintControls(dc);
}

void CClearContainer::PaintControls(CDC& dc)
{
    // Read before the mapping changes, so that it is in client pixels like the areas compared with
    // it below.
    const CRect clip = dc.GetClipBox();
    const CSavedDC saved(dc);
    ::SetROP2(dc, R2_XORPEN);
    // A client size of 800 by 600 at zoom 2 shows 400 by 300 image pixels. With a draw scale of 1
    // these are the logical extents, so one unit covers two pixels and controls can draw in image
    // coordinates.
    double width = m_windowSize.cx;
    double height = m_windowSize.cy;
    ApplyZoom(&width, 1);
    ApplyZoom(&height, 1);
    m_drawScale = OverlayDrawScale(TruncateToInt(width), TruncateToInt(height));
    const int scaledWidth = RoundToNearestInt(width / m_drawScale);
    const int scaledHeight = RoundToNearestInt(height / m_drawScale);
    // An empty window size ends here, since GDI cannot map an extent of 0.
    if (scaledWidth == 0 || scaledHeight == 0)
        return;
    // In MM_ISOTROPIC the window extent must be set before the viewport extent, which GDI adjusts
    // to keep both axes equal. The window origin puts the image point m_origin at client 0,0.
    if (m_applyZoom)
    {
        ::SetMapMode(dc, MM_ISOTROPIC);
        ::SetWindowOrgEx(dc, RoundToNearestInt(static_cast<double>(m_origin.x) / m_drawScale),
                         RoundToNearestInt(static_cast<double>(m_origin.y) / m_drawScale), nullptr);
        ::SetWindowExtEx(dc, scaledWidth, scaledHeight, nullptr);
        ::SetViewportOrgEx(dc, 0, 0, nullptr);
        ::SetViewportExtEx(dc, m_windowSize.cx, m_windowSize.cy, nullptr);
    }
    // Callers must pass a CPaintDC, as OnPaint does.
    auto& paintDC = static_cast<CPaintDC&>(dc);
    for (CClearConstrainedPoints* control : m_controls)
    {
        CRect area = BackgroundToClient(control->GetBoundingRect());
        // An empty rectangle intersects nothing, so a flat figure would never be painted. One of
        // 10,10,50,10 becomes 10,10,51,11.
        if (area.Width() == 0 || area.Height() == 0)
        {
            ++area.right;
            ++area.bottom;
        }
        CRect common;
        if (common.IntersectRect(&area, &clip))
        {
            // Handed over before each paint, because it must be the scale that the extents above
            // were divided by.
            control->SetDrawScale(m_drawScale);
            control->OnPaint(paintDC);
        }
    }
}

// ---- Mouse ---------------------------------------------------------------------------------------------------------

void CClearContainer::SendButton(WPARAM pressed)
{
    if (!GetSafeHwnd())
        return;
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_CLEARCONTROL_BUTTON, pressed);
}

// Where controls overlap, the one added first wins. HitTest can record its result in the control,
// so a search changes the controls it asks, while those after the winner keep their earlier
// result.
CClearConstrainedPoints* CClearContainer::ControlAt(CPoint imagePoint, HCURSOR* cursor) const
{
    for (CClearConstrainedPoints* control : m_controls)
    {
        if (control->HitTest(imagePoint, cursor))
            return control;
    }
    return nullptr;
}

void CClearContainer::OnMouseMessage(UINT message, UINT flags, CPoint point)
{
    const CPoint imagePoint = ClientToBackground(point);
    // With a capture no hit test is made, so a drag goes on when the pointer leaves the figure.
    CClearConstrainedPoints* control = m_captureControl ? m_captureControl : ControlAt(imagePoint, nullptr);
    if (control)
    {
        // Set before the call: the control may end the capture while it handles the message, and
        // EndCaptureControl must then find the flag to restore the arrow and clear it.
        m_mouseGiven = true;
        control->OnMouseMessage(message, flags, imagePoint);
        return;
    }
    // The point goes on unconverted, as the overlay lies over the background's client area and
    // both share their client coordinates.
    if (m_background && m_background->GetSafeHwnd())
        m_background->SendMessage(message, flags, MAKELPARAM(point.x, point.y));
}

void CClearContainer::OnMouseMove(UINT flags, CPoint point)
{
    OnMouseMessage(WM_MOUSEMOVE, flags, point);
}

void CClearContainer::OnLButtonDown(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    SendButton(kButtonPressed);
    if (!watch.IsGone())
        OnMouseMessage(WM_LBUTTONDOWN, flags, point);
}

void CClearContainer::OnLButtonUp(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    SendButton(kButtonReleased);
    if (!watch.IsGone())
        OnMouseMessage(WM_LBUTTONUP, flags, point);
}

// Windows sends this in place of the second press, so over a whole double click the owner hears 1,
// 0, 0, 0.
void CClearContainer::OnLButtonDblClk(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    SendButton(kButtonReleased);
    if (!watch.IsGone())
        OnMouseMessage(WM_LBUTTONDBLCLK, flags, point);
}

void CClearContainer::OnRButtonDown(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    SendButton(kButtonPressed);
    if (!watch.IsGone())
        OnMouseMessage(WM_RBUTTONDOWN, flags, point);
}

void CClearContainer::OnRButtonUp(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    SendButton(kButtonReleased);
    if (!watch.IsGone())
        OnMouseMessage(WM_RBUTTONUP, flags, point);
}

void CClearContainer::OnCaptureChanged(CWnd*)
{
    // Taken out before the call, so the control is told once even if CaptureLost leads back here.
    if (CClearConstrainedPoints* control = std::exchange(m_captureControl, nullptr))
        control->CaptureLost();
    const CWindowWatch watch(*this);
    // Sent for a capture given up by ReleaseCapture too. If a control ends its drag on the
    // button's release, the owner hears 0 twice, from the button handler and from here.
    SendButton(kButtonReleased);
    if (watch.IsGone())
        return;
    if (m_mouseGiven)
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    m_mouseGiven = false;
    Default();
}

BOOL CClearContainer::OnSetCursor(CWnd*, UINT, UINT)
{
    const CPoint imagePoint = ClientToBackground(GetCursorPosition());
    const wchar_t* standard = IDC_ARROW;
    HCURSOR cursor = nullptr;
    // A cursor that the control supplies in its hit test takes precedence; a hit without one shows
    // the size-all cursor.
    if (m_captureControl)
        standard = IDC_SIZEALL;
    else if (ControlAt(imagePoint, &cursor))
        standard = IDC_SIZEALL;
    ::SetCursor(cursor ? cursor : ::LoadCursor(nullptr, standard));
    // TRUE ends the processing, so the default handling does not set another cursor.
    return TRUE;
}

// Keeps the bare pointer; nothing is repainted.
void CTeskDropButton::SetClearContainer(CClearContainer* container)
{
    m_clearContainer = container;
}
