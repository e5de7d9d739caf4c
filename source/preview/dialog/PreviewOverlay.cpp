// The overlay of on-canvas controls over one of the panes: which pane it lies on, the choice of the on-screen-control
// menu, and keeping its zoom, origin and size in step with the view. The overlay draws in XOR over what the dialog
// paints, so it is drawn again wherever the dialog has just painted under it, and never anywhere else.
#include "framework/Module.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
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

/// The menu of the preview-mode and on-screen-control buttons, from the language library.
HMENU LoadPreviewMenu()
{
    return ::LoadMenuW(AfxFindResourceHandle(MAKEINTRESOURCEW(IDM_EFFECT_PREVIEW), RT_MENU),
                       MAKEINTRESOURCEW(IDM_EFFECT_PREVIEW));
}
constexpr int kOnscreenControlSubMenu = 1;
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

void CDlgWithZoomPreview::RepaintOverlayOver(const CRect& painted)
{
    if (!m_pClearContainer || !m_pClearContainer->GetSafeHwnd() || painted.IsRectEmpty())
        return;
    CRect overlay = m_pClearContainer->GetWindowRect();
    ScreenToClient(&overlay);
    CRect area;
    if (!area.IntersectRect(&overlay, &painted))
        return;
    area.OffsetRect(-overlay.left, -overlay.top);
    m_pClearContainer->InvalidateRect(&area, FALSE);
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
    m_nOnscreenControlResult = stored >= ID_ONSCREEN_CONTROL_OFF && stored <= ID_ONSCREEN_CONTROL_EFFECT
                                   ? static_cast<UINT>(stored)
                                   : fallback;
}

void CDlgWithZoomPreview::OnOnscreenControlClick()
{
    CWnd* button = GetDlgItem(IDC_EFFECT_ONSCREEN_CONTROL);
    CMenu menu;
    menu.m_hMenu = LoadPreviewMenu();
    HMENU choices = menu.m_hMenu ? ::GetSubMenu(menu, kOnscreenControlSubMenu) : nullptr;
    if (!button || !choices)
        return;
    ::CheckMenuRadioItem(choices, ID_ONSCREEN_CONTROL_OFF, ID_ONSCREEN_CONTROL_EFFECT,
                         m_nOnscreenControlResult ? m_nOnscreenControlResult : ID_ONSCREEN_CONTROL_EFFECT,
                         MF_BYCOMMAND);
    // With the effect alone there is no original pane to lie on.
    if (m_nPreviewMode == static_cast<int>(EPreviewMode::EffectOnly))
        ::EnableMenuItem(choices, ID_ONSCREEN_CONTROL_ORIGINAL, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
    const CRect at = button->GetWindowRect();
    const UINT chosen = ::TrackPopupMenu(choices, TPM_RETURNCMD, at.left, at.bottom, 0, m_hWnd, nullptr);
    if (chosen == 0)
        return; // closed without a choice
    m_nOnscreenControlResult = chosen;
    OnCheckOnscreenControl();
}

void CDlgWithZoomPreview::OnCheckOnscreenControl()
{
    if (!m_nOnscreenControlResult)
        return;
    CMenu menu;
    menu.m_hMenu = LoadPreviewMenu();
    if (HMENU choices = menu.m_hMenu ? ::GetSubMenu(menu, kOnscreenControlSubMenu) : nullptr)
    {
        wchar_t text[kMenuTextLength] = {};
        if (::GetMenuStringW(choices, m_nOnscreenControlResult, text, kMenuTextLength, MF_BYCOMMAND) > 0)
            SetDlgItemText(IDC_EFFECT_ONSCREEN_CONTROL, text);
    }
    m_bPaintControls = m_nOnscreenControlResult != ID_ONSCREEN_CONTROL_OFF;
    if (m_pClearContainer)
        m_pClearContainer->SetPaintControls(m_bPaintControls);
    OnChkOperateOn(m_nOnscreenControlResult);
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
    if (!IsSkinned() || m_nPreviewMode != static_cast<int>(EPreviewMode::EffectOnly) ||
        m_nOnscreenControlResult != ID_ONSCREEN_CONTROL_ORIGINAL)
        return;
    m_nOnscreenControlResult = ID_ONSCREEN_CONTROL_EFFECT;
    OnCheckOnscreenControl();
}
