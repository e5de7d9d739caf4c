#include "framework/MFCSpinButtonCtrl.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/VisualManager.h"

IMPLEMENT_DYNAMIC(CMFCSpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CMFCSpinButtonCtrl, CSpinButtonCtrl)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CRect CMFCSpinButtonCtrl::RectOf(EHalf half) const
{
    CRect rect = GetClientRect();
    (half == EHalf::Up ? rect.bottom : rect.top) = rect.Height() / 2;
    return rect;
}

CMFCSpinButtonCtrl::EHalf CMFCSpinButtonCtrl::HalfAt(CPoint point) const
{
    if (!GetClientRect().PtInRect(point))
        return EHalf::None;
    return RectOf(EHalf::Up).PtInRect(point) ? EHalf::Up : EHalf::Down;
}

void CMFCSpinButtonCtrl::SetState(EHalf hot, bool pressed)
{
    if (hot == m_hot && pressed == m_pressed)
        return;
    m_hot = hot;
    m_pressed = pressed;
    Invalidate(FALSE);
}

void CMFCSpinButtonCtrl::OnDraw(CDC* dc)
{
    using enum CMFCVisualManager::AFX_BUTTON_STATE;
    const bool enabled = IsWindowEnabled();
    for (const EHalf half : {EHalf::Up, EHalf::Down})
    {
        const auto state = !enabled || half != m_hot ? ButtonsIsRegular
                           : m_pressed               ? ButtonsIsPressed
                                                     : ButtonsIsHighlighted;
        CMFCVisualManager::GetInstance()->OnDrawSpinButton(dc, RectOf(half), half == EHalf::Up, state, enabled);
    }
}

void CMFCSpinButtonCtrl::OnPaint()
{
    CPaintDC screen(this);
    CMemDC buffer(screen, this);
    OnDraw(&buffer.GetDC());
}

void CMFCSpinButtonCtrl::OnLButtonDown(UINT, CPoint point)
{
    const CWindowWatch watch(*this);
    Default();
    // The control holds the capture for as long as it is pressed.
    if (!watch.IsGone())
        SetState(HalfAt(point), HasCapture());
}

void CMFCSpinButtonCtrl::OnMouseMove(UINT, CPoint point)
{
    SetState(HalfAt(point), m_pressed);
    TrackMouseLeave();
    Default();
}

void CMFCSpinButtonCtrl::OnMouseLeave()
{
    SetState(EHalf::None, m_pressed);
    Default();
}

void CMFCSpinButtonCtrl::OnCaptureChanged(CWnd*)
{
    SetState(m_hot, /*pressed=*/false);
    Default();
}
