#include "numedit/field/QneButton.h"

#include "frame/helpers/Hover.h"
#include "frame/helpers/Screen.h"
#include "framework/DrawingManager.h"
#include "framework/MessageMap.h"
#include "numedit/field/QNumEdit.h"
#include "numedit/field/QneEdit.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

namespace
{
constexpr int kArrowReach = 2;

void DrawArrow(CDC& dc, CPoint corner, COLORREF colour)
{
    for (int row = 0; row <= kArrowReach; ++row)
        dc.FillSolidRect(CRect(row, row, 2 * kArrowReach + 1 - row, row + 1) + corner, colour);
}

void DrawClassicFace(CDC& dc, CRect rect, bool pushed)
{
    const auto bevel = [&](int light, int dark) {
        dc.Draw3dRect(rect, ::GetSysColor(pushed ? dark : light), ::GetSysColor(pushed ? light : dark));
        rect.DeflateRect(1, 1);
    };
    dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
    bevel(COLOR_3DHIGHLIGHT, COLOR_3DDKSHADOW);
    bevel(COLOR_3DLIGHT, COLOR_3DSHADOW);
}
} // namespace

IMPLEMENT_DYNCREATE(CQneButton, CMFCButton)
IMPLEMENT_DYNCREATE(CQneButtonEx, CQneButton)

BEGIN_MESSAGE_MAP(CQneButton, CMFCButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CQneButton::DrawItem(DRAWITEMSTRUCT* item)
{
    CDC dc(item->hDC);
    const CSavedDC saved(dc);
    if (CXUIVisualManager::GetInstance()->IsWindowSkinned(m_hWnd))
    {
        CRect rect = item->rcItem;
        dc.FillSolidRect(rect, XUIGetColor(IsRestyled() ? SkinColour::kFieldButtonTop : COLOR_WINDOW));
        rect.DeflateRect(1, 1);
        dc.IntersectClipRect(rect);
    }
    const EFaceState idle = item->itemState & ODS_DISABLED ? kDisabled : kNormal;
    DrawButtonFace(dc, m_hot ? kHot : m_pushed ? kPushed : idle, &item->rcItem);
}

void CQneButton::DrawButtonFace(HDC target, int state, const RECT* rect)
{
    using namespace SkinColour;
    CDC dc(target);
    const CRect face = *rect;
    if (IsRestyled())
        CDrawingManager(dc).FillGradient(face, XUIGetColor(kFieldButtonBottom), XUIGetColor(kFieldButtonTop));
    else
        DrawClassicFace(dc, face, state == kPushed);

    const CPoint corner(face.Width() / 2 - kArrowReach, face.Height() / 2 - kArrowReach);
    const CPoint shifted = corner + CSize(1, 1);
    if (state == kDisabled)
        DrawArrow(dc, shifted, SkinOrSystemColour(IsRestyled(), COLOR_3DHIGHLIGHT));
    const int classicInk = state == kDisabled ? COLOR_BTNSHADOW : COLOR_BTNTEXT;
    DrawArrow(dc, state == kPushed ? shifted : corner,
              IsRestyled() ? XUIGetColor(kFieldButtonArrow) : ::GetSysColor(classicInk));
}

void CQneButton::SetHot(bool hot)
{
    if (hot)
        FollowMouseOver(*this);
    else
        StopFollowingMouse(*this);
    if (std::exchange(m_hot, hot) != hot)
        Invalidate();
}

void CQneButton::SetPushed(bool pushed)
{
    m_pushed = pushed;
    SetState(pushed);
    RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQneButton::OnMouseMove(UINT, CPoint point)
{
    if (CQNumEdit::WinXPThemeEnabled())
        SetHot(GetClientRect().PtInRect(point));
    Default();
}

void CQneButton::OnMouseLeave()
{
    if (m_hot && IsMouseGone(*this))
        SetHot(false);
    Default();
}

void CQneButton::OnCaptureChanged(CWnd* gaining)
{
    // Another window took the mouse, so no move will tell us that it has left.
    if (gaining != this && m_hot)
        SetHot(false);
    Default();
}

/// Takes the pointer along when the slider has to be moved onto the screen.
CRect CQneButton::PlaceSlider(CQNumEdit& field, CPoint press) const
{
    const CPoint pointer = GetCursorOnScreen();
    CRect rect = SQneSliderPlacement{.scale = field.Scale(),
                                     .value = field.GetDValue(),
                                     .horizontal = !m_painter || m_painter->IsHorizontal(),
                                     .sliderWidth = field.GetSliderWidth(),
                                     .meterHeight = field.GetMeterHeight(),
                                     .button = GetWindowRect(),
                                     .press = press,
                                     .workArea = GetWorkAreaAt(pointer).Size()}
                     .Rect();
    if (const CPoint shift = FitRectToMonitorWorkArea(rect, pointer); shift != CPoint())
        ::SetCursorPos(pointer.x + shift.x, pointer.y + shift.y);
    return rect;
}

void CQneButton::OnLButtonDown(UINT, CPoint point)
{
    const CWindowWatch watch(*this);
    SetHot(false);
    // With the focus in the field beforehand, the dialog gives it back to the field, not to some other control.
    CQNumEdit* field = CQNumEdit::Of(*this);
    if (!field || m_slider || !field->FocusEdit())
        return;

    SetPushed(true);
    m_slider = std::make_unique<CQneSlider>(*field, m_painter);
    m_slider->Run(PlaceSlider(*field, point));
    if (watch.IsObjectDeleted())
        return;
    m_slider->DestroyWindow();
    if (watch.IsObjectDeleted())
        return;
    m_slider.reset();
    SetPushed(false);
    if (watch.IsGone())
        return;
    field->GetEditControl()->SetSel(0, -1);
    field->FocusEdit();
}

void CQneButton::OnDestroy()
{
    // The slider is not our child, so it would stay. Without the capture its drag ends.
    if (m_slider && m_slider->HasCapture())
        ::ReleaseCapture();
    Default();
}

void CQneButton::OnSetFocus(CWnd* previous)
{
    CQNumEdit::HandlePartFocus(*this, EN_SETFOCUS, previous);
}

void CQneButton::OnKillFocus(CWnd* next)
{
    CQNumEdit::HandlePartFocus(*this, EN_KILLFOCUS, next);
}
