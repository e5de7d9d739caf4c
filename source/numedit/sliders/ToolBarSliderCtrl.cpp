#include "numedit/sliders/ToolBarSliderCtrl.h"

#include "frame/helpers/Numbers.h"
#include "framework/MessageMap.h"
#include "framework/bars/BasePane.h"
#include "numedit/sliders/SliderCanvas.h"
#include "numedit/sliders/ToolBarSliderButton.h"
#include "uia/Uia.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

#include <cstdint>

BEGIN_MESSAGE_MAP(CToolBarSliderCtrl, CSliderCtrl)
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_ERASEBKGND()
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CToolBarSliderCtrl::OnCustomDraw)
END_MESSAGE_MAP()

namespace
{
constexpr int64_t kWheelStep = 7;
constexpr BYTE kDisabledAlpha = 75;
constexpr int kChannelGrowth = 2;
} // namespace

LRESULT CToolBarSliderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This is how UI Automation moves a track bar. The button's own TBM_SETPOS comes with the value already stored.
    if (message == TBM_SETPOS && static_cast<int>(lParam) != m_button.GetValue() && UiaIsEnabled())
    {
        const CWindowWatch watch(*this);
        m_button.SetValue(static_cast<int>(lParam), /*notify=*/TRUE);
        if (watch.IsGone())
            return 0;
    }
    return CSliderCtrl::WindowProc(message, wParam, lParam);
}

void CToolBarSliderCtrl::HandleInput(EReport report)
{
    const CWindowWatch watch(*this);
    const int before = GetPos();
    Default();
    if (!watch.IsGone() && (report == EReport::Always || (report == EReport::IfMoved && GetPos() != before)))
        m_button.SetValue(GetPos(), /*notify=*/TRUE);
}

void CToolBarSliderCtrl::OnMouseMove(UINT flags, CPoint)
{
    HandleInput((flags & MK_LBUTTON) ? EReport::IfMoved : EReport::Never);
}

void CToolBarSliderCtrl::OnKeyDown(UINT, UINT, UINT)
{
    HandleInput(EReport::IfMoved);
}

void CToolBarSliderCtrl::OnLButtonUp(UINT, CPoint)
{
    HandleInput(EReport::Always);
}

BOOL CToolBarSliderCtrl::OnMouseWheel(UINT, short delta, CPoint)
{
    int minimum = 0, maximum = 0;
    m_button.GetRange(minimum, maximum);
    const int64_t stepped = m_button.GetValue() + (delta > 0 ? kWheelStep : -kWheelStep);
    const auto value = static_cast<int>(LimitTo(stepped, minimum, maximum));
    if (value != m_button.GetValue())
        m_button.SetValue(value, /*notify=*/TRUE);
    return TRUE;
}

BOOL CToolBarSliderCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CToolBarSliderCtrl::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    const auto& item = *reinterpret_cast<NMCUSTOMDRAW*>(header);
    *result = item.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
    if (item.dwDrawStage != CDDS_ITEMPREPAINT || (item.dwItemSpec != TBCD_THUMB && item.dwItemSpec != TBCD_CHANNEL))
        return;
    if (CDC dc(item.hdc); item.dwItemSpec == TBCD_CHANNEL)
        DrawChannel(dc, item.rc);
    else
        DrawThumb(item);
    *result = CDRF_SKIPDEFAULT;
}

BYTE CToolBarSliderCtrl::Alpha() const
{
    return IsWindowEnabled() ? CSliderCanvas::kOpaque : kDisabledAlpha;
}

void CToolBarSliderCtrl::DrawThumb(const NMCUSTOMDRAW& item) const
{
    std::optional<COLORREF> fill;
    if (IsWindowEnabled())
        fill = XUIGetColor(IsThumbActive(item) ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    CSliderCanvas(item.hdc, IsVertical(), Alpha())
        .DrawThumb(item.rc, GetClientRect(), fill, XUIGetColor(COLOR_BTNSHADOW));
}

void CToolBarSliderCtrl::DrawChannel(CDC& dc, CRect rect) const
{
    if (auto* bar = dynamic_cast<CBasePane*>(GetParent()))
    {
        CRect barRect = bar->GetWindowRect();
        ScreenToClient(barRect);
        CXUIVisualManager::GetInstance()->OnFillBarBackground(&dc, bar, barRect, GetClientRect());
    }
    rect.InflateRect(0, kChannelGrowth);
    const COLORREF shadow = XUIGetColor(COLOR_BTNSHADOW);
    CSliderCanvas(dc, IsVertical(), Alpha())
        .DrawChannel(rect, shadow, XUIGetColor(COLOR_BTNHIGHLIGHT), shadow, /*taper=*/2 * kChannelGrowth);
}
