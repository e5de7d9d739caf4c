// The overlay of on-canvas controls over one of the panes: which pane it lies on, the choice of the on-screen-control
// menu, and keeping its zoom, origin and size in step with the view. The overlay draws in XOR over what the dialog
// paints, so it is drawn again wherever the dialog has just painted under it, and never anywhere else.
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/MenuCaption.h"
#include "preview/dialog/PreviewState.h"
#include "preview/overlay/ClearContainer.h"

#include <cmath>

namespace
{
/// The overlay's window id in the dialog.
constexpr int kOverlayId = 100;
/// The longest text of a menu item that the button takes over.
constexpr int kMenuTextLength = 260;

/// A view one pixel across would give the overlay no room to place a knob.
LONG AtLeastTwo(LONG side)
{
    return side == 1 ? 2 : side;
}
} // namespace

void CDlgWithZoomPreview::FitOverlayToView()
{
    const double zoom = m_Zoom.GetZoom();
    if (!m_pClearContainer || !m_pClearContainer->GetSafeHwnd() || !(zoom > 0))
        return;
    m_pClearContainer->SetWindowZoom(zoom);
    // The image point under the pane's top left; when the whole image shows, the image is centred in the pane.
    const LONG seenWide = static_cast<LONG>(std::ceil(m_nVisibleWidth / zoom));
    const LONG seenHigh = static_cast<LONG>(std::ceil(m_nVisibleHeight / zoom));
    const CPoint origin(
        m_rcEffect.Width() >= m_nCurrentImageWidth ? (m_nImageWidth - seenWide) / 2 : m_rcCurrentBounds.left,
        m_rcOriginal.Height() >= m_nCurrentImageHeight ? (m_nImageHeight - seenHigh) / 2 : m_rcCurrentBounds.top);
    m_pClearContainer->SetWindowOrigin(origin);
    m_pClearContainer->SetWindowSize(CSize(AtLeastTwo(m_nCurrentImageWidth), AtLeastTwo(m_nCurrentImageHeight)));
}

void CDlgWithZoomPreview::SetOverlayOrigin()
{
    const double zoom = m_Zoom.GetZoom();
    if (!m_pClearContainer || !(zoom > 0))
        return;
    const CPoint origin(
        m_rcEffect.Width() >= m_nCurrentImageWidth ? static_cast<LONG>((m_rcEffectPane.left - m_rcEffect.left) / zoom)
                                                   : m_rcCurrentBounds.left,
        m_rcOriginal.Height() >= m_nCurrentImageHeight ? static_cast<LONG>((m_rcEffectPane.top - m_rcEffect.top) / zoom)
                                                       : m_rcCurrentBounds.top);
    m_pClearContainer->SetWindowOrigin(origin);
}

void CDlgWithZoomPreview::RepaintOverlayOver(CDC& painted)
{
    if (!m_pClearContainer || !m_pClearContainer->GetSafeHwnd())
        return;
    // Exactly the region that the paint reached: its bounding box would also take in parts that were not painted
    // again, where the figures would be inverted a second time, that is wiped out.
    TUniqueHandle<HGDIOBJ, ::DeleteObject> region(::CreateRectRgn(0, 0, 0, 0));
    auto* reached = static_cast<HRGN>(region.get());
    if (::GetRandomRgn(painted, reached, SYSRGN) != 1)
    {
        CRect box = painted.GetClipBox();
        ClientToScreen(&box);
        ::SetRectRgn(reached, box.left, box.top, box.right, box.bottom);
    }
    const CRect overlay = m_pClearContainer->GetWindowRect();
    ::OffsetRgn(reached, -overlay.left, -overlay.top);
    ::InvalidateRgn(m_pClearContainer->m_hWnd, reached, FALSE);
    m_pClearContainer->UpdateWindow();
}

CClearContainer* CDlgWithZoomPreview::InitClearContainer()
{
    if (m_pClearContainer)
        return m_pClearContainer;
    const int buddy = IsSkinned() ? IDC_EFFECT_EFFECT_PANE : IDC_EFFECT_ORIGINAL_PANE;
    m_pClearContainer = new CClearContainer();
    m_pClearContainer->Buddy(buddy, kOverlayId, this);
    SetOverlayOrigin();
    if (IsSkinned())
    {
        TakeOnscreenControlChoice(ID_ONSCREEN_CONTROL_EFFECT);
        ApplyPreviewMode(m_nPreviewMode);
        OnCheckOnscreenControl();
    }
    else
        FitOverlayToView();
    return m_pClearContainer;
}

CClearContainer* CDlgWithZoomPreview::SetClearContainer(CClearContainer* container)
{
    if (container != m_pClearContainer)
        delete m_pClearContainer;
    m_pClearContainer = container;
    if (!container)
        return nullptr;
    constexpr int kTemplateSheet = 12061;
    const int buddy = m_nDialogID == kTemplateSheet ? IDC_EFFECT_EFFECT_PANE : IDC_EFFECT_ORIGINAL_PANE;
    if (!container->GetSafeHwnd())
        container->Buddy(buddy, kOverlayId, this);
    if (IsSkinned())
    {
        TakeOnscreenControlChoice(ID_ONSCREEN_CONTROL_ORIGINAL);
        ApplyPreviewMode(m_nPreviewMode);
        OnCheckOnscreenControl();
    }
    return container;
}

void CDlgWithZoomPreview::TakeOnscreenControlChoice(UINT fallback)
{
    const int stored = ReadStateInt(DialogState(), dialog_state::kOnscreenControlCommand).value_or(0);
    m_btnOnscreenControl.m_nMenuResult =
        stored >= ID_ONSCREEN_CONTROL_OFF && stored <= ID_ONSCREEN_CONTROL_EFFECT ? stored : static_cast<int>(fallback);
}

void CDlgWithZoomPreview::OnCheckOnscreenControl()
{
    const auto chosen = static_cast<UINT>(m_btnOnscreenControl.m_nMenuResult);
    if (!chosen)
        return;
    if (HMENU choices = m_btnOnscreenControl.m_hMenu)
    {
        ::CheckMenuRadioItem(choices, ID_ONSCREEN_CONTROL_OFF, ID_ONSCREEN_CONTROL_EFFECT, chosen, MF_BYCOMMAND);
        wchar_t text[kMenuTextLength] = {};
        // The button shows the choice, and still answers to its own mnemonic.
        if (::GetMenuStringW(choices, chosen, text, kMenuTextLength, MF_BYCOMMAND) > 0)
            SetDlgItemText(IDC_EFFECT_ONSCREEN_CONTROL, CaptionWithMnemonic(text, m_chOnscreenControlKey));
    }
    m_bPaintControls = chosen != ID_ONSCREEN_CONTROL_OFF;
    if (m_pClearContainer)
        m_pClearContainer->SetPaintControls(m_bPaintControls);
    OnChkOperateOn(chosen);
}

void CDlgWithZoomPreview::OnChkOperateOn(UINT menuCommand)
{
    if (!IsSkinned())
        return;
    m_bOverlayOnOriginal = false;
    if (menuCommand != ID_ONSCREEN_CONTROL_OFF)
    {
        m_bOverlayOnOriginal = menuCommand == ID_ONSCREEN_CONTROL_ORIGINAL;
        CWnd* pane = GetDlgItem(m_bOverlayOnOriginal ? IDC_EFFECT_ORIGINAL_PANE : IDC_EFFECT_EFFECT_PANE);
        if (m_pClearContainer && pane && m_pClearContainer->UpdateBuddy(pane) != pane)
            FitOverlayToView();
    }
    Invalidate(TRUE);
}

void CDlgWithZoomPreview::FollowPreviewModeWithOverlay()
{
    if (m_pClearContainer)
        m_pClearContainer->UpdatePosition();
    if (!IsSkinned())
        return;
    // With the effect alone there is no original pane to lie on.
    const bool effectOnly = m_nPreviewMode == static_cast<int>(EPreviewMode::EffectOnly);
    if (m_btnOnscreenControl.m_hMenu)
        ::EnableMenuItem(m_btnOnscreenControl.m_hMenu, ID_ONSCREEN_CONTROL_ORIGINAL,
                         MF_BYCOMMAND | (effectOnly ? MF_DISABLED | MF_GRAYED : MF_ENABLED));
    if (!effectOnly || m_btnOnscreenControl.m_nMenuResult != ID_ONSCREEN_CONTROL_ORIGINAL)
        return;
    m_btnOnscreenControl.m_nMenuResult = ID_ONSCREEN_CONTROL_EFFECT;
    OnCheckOnscreenControl();
}
