// Folding the preview area away and back, the dialog's two minimum sizes and the placement that it stores.
#include "host/ParameterIds.h"
#include "numedit/field/QNumEdit.h"
#include "preview/PreviewIds.h"
#include "preview/caption/NonclientHandler.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/PreviewState.h"

#include <vector>

namespace
{
constexpr DWORD kSizingStyles = WS_THICKFRAME | WS_MAXIMIZEBOX;

/// The controls that show and hide with the previews, those of the frame that exist. The effect box and the preview
/// layout are not among them: they stay where the user can reach them.
std::vector<CWnd*> PreviewControls(CWnd& dialog, CWnd* zoomField, CWnd& selectionOnly)
{
    std::vector<CWnd*> controls;
    for (int id : {IDC_EFFECT_ORIGINAL_PANE, IDC_EFFECT_ZOOM_LABEL, IDC_EFFECT_ZOOM_UNIT, IDC_EFFECT_EFFECT_PANE,
                   IDC_EFFECT_LOCATOR, IDC_EFFECT_BEST_FIT, IDC_EFFECT_ZOOM_100, IDC_EFFECT_ORIGINAL_LABEL,
                   IDC_EFFECT_EFFECT_LABEL, IDC_EFFECT_PREVIEWS_RULE})
        if (CWnd* control = dialog.GetDlgItem(id))
            controls.push_back(control);
    // Before the zoom field is made, its placeholder stands for it.
    if (zoomField && zoomField->GetSafeHwnd())
        controls.push_back(zoomField);
    else if (CWnd* placeholder = dialog.GetDlgItem(IDC_EFFECT_ZOOM_PERCENT))
        controls.push_back(placeholder);
    if (selectionOnly.GetSafeHwnd())
        controls.push_back(&selectionOnly);
    return controls;
}

/// The rectangle grown or shrunk about its centre to a size.
CRect AboutCentre(const CRect& rect, CSize size)
{
    const int dx = (size.cx - rect.Width()) / 2;
    const int dy = (size.cy - rect.Height()) / 2;
    return CRect(rect.left - dx, rect.top - dy, rect.left - dx + size.cx, rect.top - dy + size.cy);
}
} // namespace

CPoint CDlgWithZoomPreview::GetMinSize() const
{
    CRect window, client;
    window = GetWindowRect();
    client = GetClientRect();
    return CPoint(m_ptMinimumSize.x + window.Width() - client.Width(),
                  m_ptMinimumSize.y + window.Height() - client.Height());
}

CPoint CDlgWithZoomPreview::GetMinSizeWOPreviews() const
{
    CSize frame;
    if (IsEnableScrollDialog())
    {
        CRect empty;
        ::AdjustWindowRectEx(&empty, static_cast<DWORD>(GetStyle()), FALSE, static_cast<DWORD>(GetExStyle()));
        frame = empty.Size();
    }
    else
    {
        CRect window, client;
        window = GetWindowRect();
        client = GetClientRect();
        frame = window.Size() - client.Size();
        // The folded window is never maximised: it takes the caption of a restored one.
        if (m_pNcHandler)
            frame.cy -= m_pNcHandler->MaximisedCaptionInset();
    }
    return CPoint(m_ptMinimumSizeWOPreviews.x + frame.cx, m_ptMinimumSizeWOPreviews.y + frame.cy);
}

bool CDlgWithZoomPreview::DuckIfNecessary(CRect& window) const
{
    const HMONITOR monitor = ::MonitorFromRect(&window, MONITOR_DEFAULTTONULL);
    if (!monitor)
        return false;
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(monitor, &info);
    const CRect work = info.rcWork;
    const CRect caption(window.left, window.top, window.right, window.top + ::GetSystemMetrics(SM_CYCAPTION));
    CRect meets;
    if (meets.IntersectRect(&caption, &work))
    {
        if (window.bottom > work.bottom)
            window.OffsetRect(0, work.bottom - window.bottom);
        if (window.top < work.top)
            window.top = work.top;
        return false;
    }
    bool moved = false;
    if (window.top < info.rcMonitor.top)
    {
        window.OffsetRect(0, info.rcMonitor.top - window.top);
        moved = true;
    }
    if (window.bottom > work.bottom)
        window.bottom = work.bottom;
    return moved;
}

bool CDlgWithZoomPreview::CanShrink(CRect& caption) const
{
    if (!GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE))
        return false;
    auto* self = const_cast<CDlgWithZoomPreview*>(this);
    if (ReadStateBool(self->DialogState(), dialog_state::kPreviewsVisible).value_or(true))
        return false;
    caption.OffsetRect(0, GetMinSize().y - GetMinSizeWOPreviews().y);
    return true;
}

BOOL CDlgWithZoomPreview::GetAdjustedWindowPlacement(WINDOWPLACEMENT* placement) const
{
    placement->length = sizeof(*placement);
    const BOOL result = ::GetWindowPlacement(m_hWnd, placement);
    const CRect window = GetWindowRect();
    placement->rcNormalPosition = window;
    return result;
}

void CDlgWithZoomPreview::FoldPreviewBand(bool fold)
{
    CWnd* toggle = GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE);
    CWnd* defaults = GetDlgItem(IDC_EFFECT_DEFAULTS);
    if (!toggle || !defaults || fold == !m_foldedControls.empty())
        return;
    if (!fold)
    {
        // Each control goes back to where it was, whatever a layout did meanwhile: the window has its size back.
        for (const SFoldedControl& control : m_foldedControls)
            if (::IsWindow(control.window))
            {
                ::MoveWindow(control.window, control.unfolded.left, control.unfolded.top, control.unfolded.Width(),
                             control.unfolded.Height(), TRUE);
                if (control.hidden)
                    ::ShowWindow(control.window, SW_SHOW);
            }
        m_foldedControls.clear();
        return;
    }
    constexpr int kGap = 5;
    const int bandStart = toggle->GetRectInParent().bottom + kGap;
    const int bandEnd = defaults->GetRectInParent().top;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        const CRect rect = CWnd::FromHandle(child)->GetRectInParent();
        if (rect.top >= bandEnd)
        {
            m_foldedControls.push_back({child, rect, false});
            ::MoveWindow(child, rect.left, rect.top - (bandEnd - bandStart), rect.Width(), rect.Height(), TRUE);
        }
        else if (rect.top >= bandStart && ::IsWindowVisible(child))
        {
            // The preview controls are hidden already; whatever else shares their band folds away with them.
            m_foldedControls.push_back({child, rect, true});
            ::ShowWindow(child, SW_HIDE);
        }
    }
}

void CDlgWithZoomPreview::SavePlacementBeforeHiding(const CRect& window)
{
    m_wpBeforeHiding.length = sizeof(m_wpBeforeHiding);
    GetWindowPlacement(&m_wpBeforeHiding);
    // A maximised window keeps the rectangle that it is restored to; any other keeps the one it has.
    if (m_wpBeforeHiding.showCmd != SW_SHOWMAXIMIZED)
        m_wpBeforeHiding.rcNormalPosition = window;
}

bool CDlgWithZoomPreview::ShowsMaximisedAgain() const
{
    // Maximised while the previews were hidden, the window stays so as they show.
    return m_wpBeforeHiding.showCmd == SW_SHOWMAXIMIZED || IsZoomed();
}

void CDlgWithZoomPreview::UnfoldMaximised()
{
    // The window first takes its restored rectangle, which the content covers again, and is then maximised from it.
    m_wpBeforeHiding.showCmd = SW_SHOWNORMAL;
    if (IsEnableScrollDialog())
    {
        CRect content = m_wpBeforeHiding.rcNormalPosition;
        SetOriWindowRect(&content);
    }
    SetWindowPlacement(&m_wpBeforeHiding);
    ShowWindow(SW_SHOWMAXIMIZED);
}

void CDlgWithZoomPreview::OnPreviewsVisible()
{
    UpdateData(TRUE);
    CWnd* original = GetDlgItem(IDC_EFFECT_ORIGINAL_PANE);
    CWnd* effect = GetDlgItem(IDC_EFFECT_EFFECT_PANE);
    const bool wereHidden = effect && !effect->IsWindowVisible() && (!original || !original->IsWindowVisible());
    if (GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE))
        m_bPreviewsVisible = ::IsDlgButtonChecked(m_hWnd, IDC_EFFECT_PREVIEWS_VISIBLE) == BST_CHECKED;
    if (m_bPreviewsVisible)
        ShowPreviewsAboutCentre(wereHidden);
    else
        HidePreviewsAboutCentre();
    EraseAllOnce();
}

void CDlgWithZoomPreview::OnPreviewsVisibleDblClick()
{
    if (!GetDlgItem(IDC_EFFECT_PREVIEWS_VISIBLE))
        return;
    const int check = ::IsDlgButtonChecked(m_hWnd, IDC_EFFECT_PREVIEWS_VISIBLE);
    m_bPreviewsVisible = check != BST_CHECKED;
    // Measured with the frame that the window has now.
    const CPoint folded = GetMinSizeWOPreviews();
    if (m_bPreviewsVisible)
        ShowPreviewsInPlace(CSize(folded.x, folded.y));
    else
        HidePreviewsInPlace(CSize(folded.x, folded.y));
    ::CheckDlgButton(m_hWnd, IDC_EFFECT_PREVIEWS_VISIBLE, check);
    EraseAllOnce();
}

void CDlgWithZoomPreview::ShowPreviewsAboutCentre(bool wereHidden)
{
    EndAsyncProof();
    m_bEraseAllOnce = true;
    AddSizingFrame();
    // The controls that folding moved go back first, so that the size that follows lays them out.
    FoldPreviewBand(false);
    if (ShowsMaximisedAgain())
        UnfoldMaximised();
    else if (wereHidden)
    {
        CRect window = AboutCentre(PreviewsContentRect(), SizeWithPreviews());
        if (!IsEnableScrollDialog())
            DuckIfNecessary(window);
        SetOriWindowRect(&window);
        MoveWindow(window, TRUE);
    }
    m_bEraseAllOnce = true;
    ShowPreviewControls(true);
}

void CDlgWithZoomPreview::HidePreviewsAboutCentre()
{
    HidePreviewControls(PreviewsContentRect());
    const CPoint minimum = GetMinSizeWOPreviews();
    const CRect window = AboutCentre(PreviewsContentRect(), CSize(minimum.x, minimum.y));
    ModifyStyle(WS_MAXIMIZE | kSizingStyles, 0);
    m_bAsyncProof = m_pProcessingJob && m_bAutoProof;
    m_bPreviewTimerStopped = m_bAsyncProof;
    if (m_bAsyncProof)
        PreviewOriginalImage();
    SetOriWindowRect(&window);
    MoveWindow(window, TRUE);
    ApplyFoldedPlacement(window);
}

void CDlgWithZoomPreview::ShowPreviewsInPlace(CSize folded)
{
    AddSizingFrame();
    FoldPreviewBand(false);
    if (ShowsMaximisedAgain())
        UnfoldMaximised();
    else
    {
        const CSize target = SizeWithPreviews();
        CRect window = PreviewsContentRect();
        // The preview controls keep their place on the screen: the window grows left and up around them.
        window.OffsetRect(-(target.cx - folded.cx) / 2, -(target.cy - folded.cy));
        window = CRect(window.TopLeft(), target);
        DuckIfNecessary(window);
        SetOriWindowRect(&window);
        MoveWindow(window, TRUE);
    }
    ShowPreviewControls(true);
}

void CDlgWithZoomPreview::HidePreviewsInPlace(CSize folded)
{
    const CRect before = GetWindowRect();
    HidePreviewControls(before);
    CRect window(before.TopLeft(), folded);
    ModifyStyle(kSizingStyles, 0);
    // The bottom edge and the horizontal centre stay where they were, and so the controls beside the previews do.
    // A command without previews keeps the top-left corner.
    if (!m_bCommandWithoutPreview)
        window.OffsetRect((before.Width() - folded.cx) / 2, before.Height() - folded.cy);
    MoveWindow(window, TRUE);
    ApplyFoldedPlacement(window);
}

void CDlgWithZoomPreview::ShowPreviewControls(bool show)
{
    // A pane that the layout leaves out stays hidden when the previews come back, as the layout hid it: shown, its
    // empty box would stand beside the pane that the layout keeps. The layout shows and hides the panes only in a
    // frame that has both.
    const CWnd* original = GetDlgItem(IDC_EFFECT_ORIGINAL_PANE);
    const CWnd* effect = GetDlgItem(IDC_EFFECT_EFFECT_PANE);
    const bool laidOut = original && effect;
    for (CWnd* control : PreviewControls(*this, m_pZoomEdit.get(), m_btnSelectionOnly))
    {
        bool shown = show;
        if (laidOut && control == original)
            shown = shown && m_bShowOriginal;
        else if (laidOut && control == effect)
            shown = shown && m_bShowEffect;
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}

void CDlgWithZoomPreview::HidePreviewControls(const CRect& window)
{
    SavePlacementBeforeHiding(window);
    ShowPreviewControls(false);
    FoldPreviewBand(true);
    if (!CommandHasFeature(m_pCommand, command_feature::kKeepsPreviewsVisible))
        m_bLayoutPending = true;
}

CRect CDlgWithZoomPreview::PreviewsContentRect() const
{
    CRect window;
    if (IsEnableScrollDialog())
        GetOriWindowRect(&window);
    else
        window = GetWindowRect();
    return window;
}

CSize CDlgWithZoomPreview::SizeWithPreviews() const
{
    const CRect saved = m_wpBeforeHiding.rcNormalPosition;
    const CPoint minimum = GetMinSize();
    return saved.IsRectEmpty() ? CSize(minimum.x, minimum.y) : saved.Size();
}

void CDlgWithZoomPreview::AddSizingFrame()
{
    if (!m_bKeepFrameStyle)
        ModifyStyle(0, kSizingStyles);
}

void CDlgWithZoomPreview::ApplyFoldedPlacement(const CRect& window)
{
    if (!IsWindowVisible())
        return;
    WINDOWPLACEMENT placement = m_wpBeforeHiding;
    placement.flags = 0;
    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = window;
    SetWindowPlacement(&placement);
}

void CDlgWithZoomPreview::EndAsyncProof()
{
    m_bAsyncProof = false;
    m_bPreviewTimerStopped = FALSE;
    if (!m_pProcessingJob)
        return;
    StopProofTimer();
    DeleteOrigPreviewData(1);
    StartProofTimer(0);
    EndJobProcessing();
    OnAutoproof();
}

void CDlgWithZoomPreview::EraseAllOnce()
{
    m_bEraseAllOnce = true;
    // The controls that moved or appeared lie over what the panes painted, and a group box clears nothing of its
    // inside: the whole client is erased, and the controls paint again over it.
    if (m_hWnd)
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
