/*
 * Runs the pop-up slider as a nested, modal drag. Run shows the window, which brings it the focus;
 * OnSetFocus then enters the drag loop, where DragTo turns pointer positions into values and hands
 * them to the field. When the loop ends, ReturnFocus gives the focus to the field, and the
 * resulting OnKillFocus destroys the window. Calls into the field can destroy the slider or the
 * field itself, so the code checks a CWindowWatch before it goes on using either.
 */
#include "numedit/field/QneSlider.h"

#include "frame/DragLoop.h"
#include "frame/helpers/Shapes.h"
#include "framework/MessageMap.h"
#include "numedit/field/QNumEdit.h"
#include "numedit/field/QneButton.h"
#include "numedit/field/QneEdit.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

#include <optional>

namespace
{
// A frame window keeps its floating windows in step with this message.
constexpr UINT kFloatStatus = 0x036D;
constexpr WPARAM kFloatShow = 0x01;
constexpr WPARAM kFloatHide = 0x02;
constexpr WPARAM kFloatActivate = 0x04;
constexpr WPARAM kFloatDeactivate = 0x08;
constexpr WPARAM kFloatEnable = 0x10;
constexpr WPARAM kFloatDisable = 0x20;
constexpr WPARAM kFloatAsksSyncActive = 0x40;
/// The style with which a floating window asks its frame to go on looking active.
constexpr DWORD kSyncActiveStyle = 0x0100;

/// From the track outward: top and left, then bottom and right.
constexpr std::pair<int, int> kFrameRings[kQneSliderInset] = {
    {COLOR_3DFACE, COLOR_3DFACE}, {COLOR_3DHIGHLIGHT, COLOR_3DSHADOW}, {COLOR_3DFACE, COLOR_3DDKSHADOW}};
} // namespace

BEGIN_MESSAGE_MAP(CQneSlider, CWnd)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_MESSAGE(kFloatStatus, &CQneSlider::OnFloatStatus)
END_MESSAGE_MAP()

CQneSlider::CQneSlider(CQNumEdit& field, VQnePainter* painter)
    : m_field(field), m_painter(painter), m_value(field.GetDValue())
{
}

void CQneSlider::Run(const CRect& rect)
{
    if (!CreateEx(0, WC_STATIC, L"", WS_POPUP | kSyncActiveStyle, rect, m_field.GetEditControl(), 0))
        return;
    SetOwner(m_field.GetButtonControl());
    ::ReleaseCapture();
    // Showing the pop-up activates it, so the whole drag happens inside this call. Members must
    // not be used after it, as the slider may no longer exist.
    ShowWindow(SW_SHOW);
}

CRect CQneSlider::Track() const
{
    return Deflated(GetClientRect(), kQneSliderInset);
}

void CQneSlider::DragTo(CPoint point)
{
    const CRect track = Track();
    const SQneScale scale = m_field.Scale();
    const bool horizontal = !m_painter || m_painter->IsHorizontal();
    // A vertical track has its minimum at the bottom: the lowest row, at track.bottom - 1, is
    // offset 0.
    const double exact = horizontal ? scale.ValueAt(point.x - track.left, track.Width())
                                    : scale.ValueAt(track.bottom - point.y - 1, track.Height());
    // A linear scale goes on past the track's ends, so the value is constrained before it is
    // rounded.
    const double value = m_field.RoundedForDrag(m_field.m_model.Constrain(exact));
    // Several pixels can round to one value; the field hears of a move just when the value
    // changes. The new value is stored before the call, so that a repaint during it is up to date.
    if (std::exchange(m_value, value) == value)
        return;
    const CWindowWatch watch(*this);
    m_field.DragMeterTo(value);
    if (!watch.IsGone())
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQneSlider::Drag()
{
    // The system reports a move when a window opens or the pointer is placed. It would round the value to a pixel.
    std::optional<CPoint> resting = GetCursorPosition();
    const auto follow = [&](CPoint at) {
        if (resting == at)
            return;
        // Once the pointer has really moved, its first position counts like the others, and the
        // user can drag back to it.
        resting.reset();
        DragTo(at);
    };
    // The handle is copied because m_hWnd does not outlast the window.
    const auto filter = [this, window = m_hWnd](const MSG& message) {
        if (message.hwnd != window)
            return EDragVerdict::Usual;
        if (message.message != WM_LBUTTONDOWN)
            return message.message == WM_CLOSE ? EDragVerdict::Stop : EDragVerdict::Usual;
        // A press skips the resting test above, so a click without any movement still sets the
        // value.
        DragTo(CPoint(message.lParam));
        return EDragVerdict::Swallow;
    };
    // If the window went away during the loop, this object may be gone too, and must not be
    // touched.
    if (RunDragLoop(*this, follow, filter) != EDragEnd::WindowGone)
        ReturnFocus();
}

void CQneSlider::ReturnFocus()
{
    // SetFocus makes this slider lose the focus and destroy its window, so the field is reached
    // through a local reference from here on.
    CQNumEdit& field = m_field;
    const CWindowWatch watch(field);
    field.m_focusReturning = true;
    field.SetFocus();
    // Asks about the object, not the window: a field that lost just its window still needs the
    // flag cleared.
    if (!watch.IsObjectDeleted())
        field.m_focusReturning = false;
}

void CQneSlider::OnSetFocus(CWnd* previous)
{
    Default();
    const CWindowWatch watch(*this);
    // The order matters: the report can destroy this window, so the watch is read after it.
    if (m_field.m_hWnd && m_field.ReportFocus(EN_SETFOCUS, previous) && !watch.IsGone())
        Drag();
}

void CQneSlider::OnKillFocus(CWnd* next)
{
    Default();
    const CWindowWatch watch(*this);
    if (m_field.m_hWnd && m_field.ReportFocus(EN_KILLFOCUS, next) && !watch.IsGone())
        DestroyWindow();
}

void CQneSlider::OnPaint()
{
    CClientDC dc(this);
    CRect rect = Track();
    const bool skinned = m_field.IsSkinned();
    const SQneValueModel& model = m_field.m_model;
    if (m_painter)
        m_painter->PaintSlider(&dc, rect, model.Scaled(m_field.Scale().LinearEquivalent(m_value)),
                               model.Scaled(model.maximum), model.Scaled(model.minimum));
    else
        dc.FillSolidRect(rect, SkinOrSystemColour(skinned, COLOR_3DFACE));
    for (const auto& [topLeft, bottomRight] : kFrameRings)
    {
        // Track took off one pixel a side for each ring, so the last ring ends at the client edge.
        rect.InflateRect(1, 1);
        dc.Draw3dRect(rect, SkinOrSystemColour(skinned, topLeft), SkinOrSystemColour(skinned, bottomRight));
    }
    ::ValidateRect(m_hWnd, nullptr);
}

LRESULT CQneSlider::OnFloatStatus(WPARAM status, LPARAM)
{
    // Handle and style are read before the calls below, which can run other code and destroy the
    // window; no member is read after them.
    const HWND window = m_hWnd;
    const bool inStep = GetStyle() & kSyncActiveStyle;
    if (status & (kFloatShow | kFloatHide))
        ::ShowWindow(window, status & kFloatShow ? SW_SHOWNA : SW_HIDE);
    if (status & (kFloatEnable | kFloatDisable))
        ::EnableWindow(window, (status & kFloatEnable) != 0);
    if (inStep && (status & (kFloatActivate | kFloatDeactivate)))
        ::SendMessage(window, WM_NCACTIVATE, (status & kFloatActivate) != 0, 0);
    return inStep && (status & kFloatAsksSyncActive);
}
