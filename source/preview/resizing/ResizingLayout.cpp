// The layout of the resizable effect dialog: where its controls start, how it grows to fit its pane, and where
// everything goes after each change of size.
#include "preview/resizing/ResizingDlgWithZoomPreview.h"

#include "framework/Scope.h"
#include "host/ParameterIds.h"
#include "preview/PreviewIds.h"
#include "preview/child/PreviewChild.h"
#include "preview/dialog/PreviewState.h"
#include "preview/overlay/ClearContainer.h"

#include <algorithm>
#include <initializer_list>

namespace
{
/// The frames whose controls are recorded and laid out; the compact frame keeps its controls where they are.
constexpr int kLaidOutFrames[] = {IDD_EFFECT_PLAIN,       IDD_EFFECT_BELOW,  IDD_EFFECT_BELOW_MAXIMISED,
                                  IDD_EFFECT_BELOW_APPLY, IDD_EFFECT_BESIDE, IDD_EFFECT_BESIDE_APPLY,
                                  IDD_EFFECT_SHEET,       IDD_EFFECT_SKINNED};

/// What is recorded, in three lists; in the skinned frame each record takes that frame's refit variant.
constexpr int kRecordedFirst[] = {IDC_EFFECT_PRESETS,     IDC_EFFECT_SAVE_PRESET,      IDC_EFFECT_DELETE_PRESET,
                                  IDC_EFFECT_RANDOMIZE,   IDC_EFFECT_ORIGINAL_PANE,    IDC_EFFECT_HIDE_MASK,
                                  IDC_EFFECT_EFFECT_PANE, IDC_EFFECT_PREVIEWS_VISIBLE, IDC_EFFECT_AUTO_PROOF,
                                  IDC_EFFECT_DEFAULTS,    IDC_EFFECT_PANE_AREA};
constexpr int kRecordedRefitted[] = {IDOK,
                                     IDCANCEL,
                                     IDC_EFFECT_ZOOM_LABEL,
                                     IDC_EFFECT_ZOOM_PERCENT,
                                     IDC_EFFECT_BEST_FIT,
                                     IDC_EFFECT_ZOOM_100,
                                     IDC_EFFECT_ZOOM_UNIT,
                                     IDC_EFFECT_LOCATOR,
                                     IDC_EFFECT_SELECTION_ONLY};
/// At the start; once the dialog has grown, the preview row and the original pane's label are no longer recorded and
/// stay where they are.
constexpr int kRecordedAtStart[] = {IDC_EFFECT_HELP,           IDC_EFFECT_RESET,
                                    IDC_EFFECT_APPLY,          IDC_EFFECT_USE_WIZARD,
                                    IDC_EFFECT_ORIGINAL_LABEL, IDC_EFFECT_EFFECT_LABEL,
                                    IDC_EFFECT_PRESETS_LABEL,  IDC_EFFECT_PREVIEW_MODE,
                                    IDC_EFFECT_PREVIEW_CHECK,  IDC_EFFECT_ONSCREEN_CONTROL,
                                    IDC_EFFECT_LAYOUT_RULE,    IDC_EFFECT_ZOOM_RULE,
                                    IDC_EFFECT_PREVIEWS_RULE};
constexpr int kRecordedAfterGrowth[] = {IDC_EFFECT_HELP,       IDC_EFFECT_RESET,        IDC_EFFECT_APPLY,
                                        IDC_EFFECT_USE_WIZARD, IDC_EFFECT_EFFECT_LABEL, IDC_EFFECT_PRESETS_LABEL,
                                        IDC_EFFECT_ZOOM_RULE,  IDC_EFFECT_PREVIEWS_RULE};
constexpr int kRefitVariantSkinned = 1;

/// The skinned frame's pane area is at least this wide.
constexpr int kMinimumSkinnedPaneArea = 309;

/// The groups that the layout moves as a whole, in the order they are placed.
constexpr int kGroupedControls[] = {IDC_EFFECT_AUTO_PROOF,
                                    IDC_EFFECT_LOCATOR,
                                    IDC_EFFECT_ZOOM_PERCENT,
                                    IDC_EFFECT_HIDE_MASK,
                                    IDC_EFFECT_ZOOM_LABEL,
                                    IDC_EFFECT_ZOOM_UNIT,
                                    IDC_EFFECT_BEST_FIT,
                                    IDC_EFFECT_ZOOM_100,
                                    IDC_EFFECT_ZOOM_RULE,
                                    IDC_EFFECT_PREVIEW_CHECK,
                                    IDC_EFFECT_ONSCREEN_CONTROL,
                                    IDC_EFFECT_LAYOUT_RULE,
                                    IDC_EFFECT_PREVIEW_MODE,
                                    IDC_EFFECT_PRESETS_LABEL,
                                    IDC_EFFECT_PRESETS,
                                    IDC_EFFECT_SAVE_PRESET,
                                    IDC_EFFECT_DELETE_PRESET,
                                    IDC_EFFECT_DEFAULTS,
                                    IDC_EFFECT_RANDOMIZE,
                                    IDOK,
                                    IDCANCEL,
                                    IDC_EFFECT_HELP,
                                    IDC_EFFECT_RESET,
                                    IDC_EFFECT_APPLY,
                                    IDC_EFFECT_USE_WIZARD,
                                    IDC_EFFECT_SELECTION_ONLY};

/// The controls that StretchToFitChild moves with the zoom row, and with the presets.
constexpr int kStretchedWithZoom[] = {IDC_EFFECT_LOCATOR,    IDC_EFFECT_ZOOM_PERCENT, IDC_EFFECT_HIDE_MASK,
                                      IDC_EFFECT_ZOOM_LABEL, IDC_EFFECT_ZOOM_UNIT,    IDC_EFFECT_SELECTION_ONLY,
                                      IDC_EFFECT_BEST_FIT,   IDC_EFFECT_ZOOM_100,     IDC_EFFECT_ZOOM_RULE};
constexpr int kStretchedWithPresets[] = {IDC_EFFECT_PRESETS_LABEL, IDC_EFFECT_PRESETS,  IDC_EFFECT_SAVE_PRESET,
                                         IDC_EFFECT_DELETE_PRESET, IDC_EFFECT_DEFAULTS, IDC_EFFECT_RANDOMIZE};
constexpr int kButtonRow[] = {
    IDOK, IDCANCEL, IDC_EFFECT_HELP, IDC_EFFECT_RESET, IDC_EFFECT_APPLY, IDC_EFFECT_USE_WIZARD};

/// What the host's relayout moves by its growth beyond the placeholder, and by half of it across.
constexpr int kRelayoutGrownWithPane[] = {IDC_EFFECT_ZOOM_LABEL,     IDC_EFFECT_ZOOM_PERCENT, IDC_EFFECT_BEST_FIT,
                                          IDC_EFFECT_ZOOM_100,       IDC_EFFECT_ZOOM_UNIT,    IDC_EFFECT_LOCATOR,
                                          IDC_EFFECT_SELECTION_ONLY, IDC_EFFECT_ZOOM_RULE};
constexpr int kRelayoutMovedFully[] = {IDC_EFFECT_LOCATOR,   IDC_EFFECT_ZOOM_PERCENT, IDC_EFFECT_ZOOM_UNIT,
                                       IDC_EFFECT_HIDE_MASK, IDC_EFFECT_ZOOM_LABEL,   IDC_EFFECT_BEST_FIT,
                                       IDC_EFFECT_ZOOM_100,  IDC_EFFECT_ZOOM_RULE,    IDC_EFFECT_PRESETS_LABEL,
                                       IDC_EFFECT_PRESETS,   IDC_EFFECT_SAVE_PRESET,  IDC_EFFECT_DELETE_PRESET,
                                       IDC_EFFECT_DEFAULTS,  IDC_EFFECT_RANDOMIZE};
constexpr int kRelayoutMovedHalf[] = {IDOK,
                                      IDCANCEL,
                                      IDC_EFFECT_HELP,
                                      IDC_EFFECT_RESET,
                                      IDC_EFFECT_APPLY,
                                      IDC_EFFECT_USE_WIZARD,
                                      IDC_EFFECT_SELECTION_ONLY};
/// The controls that a change of height moves down, with their recorded rectangles.
constexpr int kMovedByHeight[] = {IDOK, IDCANCEL, IDC_EFFECT_HELP, IDC_EFFECT_RESET, IDC_EFFECT_APPLY};

template <typename Range>
bool Contains(const Range& range, int value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

CRect RectInParent(const CWnd* control)
{
    return control ? control->GetRectInParent() : CRect();
}

/// Moves a control from where it is now.
void OffsetControl(CWnd& dialog, int id, CSize offset, BOOL repaint = TRUE)
{
    if (CWnd* control = dialog.GetDlgItem(id); control && (offset.cx || offset.cy))
        control->MoveWindow(control->GetRectInParent() + offset, repaint);
}

void ShiftControl(CWnd& dialog, int id, const SEdgeShift& shift, BOOL repaint = TRUE)
{
    if (CWnd* control = dialog.GetDlgItem(id))
        control->MoveWindow(Shifted(control->GetRectInParent(), shift), repaint);
}
} // namespace

// Moving to the recorded rectangles

BOOL CResizingDlgWithZoomPreview::MoveDlgItem(int id, CSize offset, BOOL repaint)
{
    CWnd* control = GetDlgItem(id);
    CRect recorded;
    if (!control || !GetInitialRect(id, recorded))
        return FALSE;
    control->MoveWindow(recorded + offset, repaint);
    return TRUE;
}

void CResizingDlgWithZoomPreview::RecordInitialRects()
{
    if (!Contains(kLaidOutFrames, m_nDialogID))
        return;
    RecordRects(kRecordedAtStart);
    if (m_nDialogID != IDD_EFFECT_SKINNED)
        return;
    CRect area, original, effect;
    if (!GetInitialRect(IDC_EFFECT_PANE_AREA, area))
        return;
    GetInitialRect(IDC_EFFECT_ORIGINAL_PANE, original);
    GetInitialRect(IDC_EFFECT_EFFECT_PANE, effect);
    const SWidenedArea widened = WidenPaneArea(area, original, effect, kMinimumSkinnedPaneArea);
    if (!widened.narrowing)
        return;
    UpdateInitialRect(IDC_EFFECT_PANE_AREA, widened.area);
    UpdateInitialRect(IDC_EFFECT_EFFECT_PANE, widened.effect);
    UpdateInitialRect(IDC_EFFECT_ORIGINAL_PANE, widened.original);
    for (int id : {IDOK, IDCANCEL})
        OffsetInitialRect(id, CSize(-widened.narrowing, 0));
    CRect presets;
    if (GetInitialRect(IDC_EFFECT_PRESETS, presets))
    {
        presets.left -= widened.narrowing;
        UpdateInitialRect(IDC_EFFECT_PRESETS, presets);
    }
}

template <size_t N>
void CResizingDlgWithZoomPreview::RecordRects(const int (&last)[N])
{
    const bool skinned = m_nDialogID == IDD_EFFECT_SKINNED;
    const int variant = skinned ? kRefitVariantSkinned : 0;
    const auto record = [&](int id) {
        // At a high dpi the record refits the skinned frame's OK and Cancel, and nothing of its rows; the other
        // frames keep where their controls are.
        if (SaveInitialRect(id, variant) && !skinned)
            UpdateInitialRect(id, GetDlgItem(id)->GetRectInParent());
    };
    for (int id : kRecordedFirst)
        record(id);
    for (int id : kRecordedRefitted)
        record(id);
    for (int id : last)
        record(id);
}

SLayoutCase CResizingDlgWithZoomPreview::LayoutCase() const
{
    return {.flags = m_nLayout,
            .skinned = m_nDialogID == IDD_EFFECT_SKINNED,
            .mode = m_nPreviewMode,
            .showOriginal = m_bShowOriginal != FALSE,
            .bothPanes = !m_bSinglePreview};
}

// Fitting the dialog to its pane

void CResizingDlgWithZoomPreview::StretchDialog()
{
    if (m_nDialogID == IDD_EFFECT_SKINNED)
        m_bLayoutLocked = false;
    else
        StretchToFitChild();
    CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA);
    m_rcChild = RectInParent(placeholder);
    CWnd* pane = m_pChild && m_pChild->GetSafeHwnd() ? m_pChild : nullptr;
    // Without a placeholder the pane keeps the place it joined the dialog at.
    if (pane && placeholder)
        pane->MoveWindow(m_rcChild, TRUE);
    if (pane && (m_nLayout & layout_flag::kPaneUnderneath))
    {
        pane->SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        pane->ModifyStyle(0, WS_CLIPSIBLINGS);
    }
    CComPtr<IParameterRepository> parameters;
    m_pCommand->GetParameterRepository(&parameters, false);
    const CComPtr<IParameterRepository> state = SubRepositoryOf(parameters, dialog_state::kRepository);
    const bool previewsVisible = ReadStateBool(state, dialog_state::kPreviewsVisible).value_or(true);
    if (previewsVisible && !m_bCommandWithoutPreview)
    {
        if (!WasPlaced())
            SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(m_sizeInitialClient.cx, m_sizeInitialClient.cy));
    }
    else
        SendMessage(WM_COMMAND, IDC_EFFECT_PREVIEWS_VISIBLE);
}

void CResizingDlgWithZoomPreview::StretchToFitChild()
{
    CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA);
    if (!m_pChild || !m_pChild->GetSafeHwnd() || !placeholder)
        return;
    const bool beside = (m_nLayout & layout_flag::kPaneBeside) != 0;
    const CSize paneSize = m_pChild->GetWindowRect().Size();
    const SStretch stretch = StretchForPane(paneSize, placeholder->GetWindowRect().Size(), beside);
    if (stretch.area != SEdgeShift())
    {
        // The pane goes onto its placeholder after this, and every layout puts it there again.
        ShiftControl(*this, IDC_EFFECT_PANE_AREA, stretch.area);
        if (CRect recorded; GetInitialRect(IDC_EFFECT_PANE_AREA, recorded))
            UpdateInitialRect(IDC_EFFECT_PANE_AREA, Shifted(recorded, stretch.area));
    }
    const CSize diff = stretch.grow;
    if (diff == CSize())
        return;

    m_ptMinimumSize += diff;
    m_sizeInitialClient = m_sizeInitialClient + diff;
    GrowWindowToMinimum();
    StretchFrameControls(diff);
    if (beside)
        m_ptMinimumSizeWOPreviews =
            CPoint(std::max<int>(m_ptMinimumSizeWOPreviews.x, paneSize.cx), m_ptMinimumSizeWOPreviews.y + paneSize.cy);
    else
        m_ptMinimumSizeWOPreviews += diff;
    CRect area = placeholder->GetRectInParent();
    area.right += diff.cx;
    area.bottom += diff.cy;
    if (m_nLayout & layout_flag::kPaneUnderneath)
        area.right = GetClientRect().right;
    placeholder->MoveWindow(area, TRUE);
    // The pane goes onto its placeholder in StretchDialog, right after this.
    for (int id : kButtonRow)
    {
        // With the wizard button the row keeps to the right corner, the wizard to the left one.
        const CSize offset = !m_bShowUserDefineButton      ? CSize(diff.cx / 2, diff.cy)
                             : id == IDC_EFFECT_USE_WIZARD ? CSize(0, diff.cy)
                                                           : diff;
        OffsetControl(*this, id, offset);
    }
    EmptyIdRectMap();
    RecordRects(kRecordedAfterGrowth);
}

void CResizingDlgWithZoomPreview::GrowWindowToMinimum()
{
    // Locked while the window grows; open afterwards, for good.
    m_bLayoutLocked = true;
    const CRect window = GetWindowRect();
    const bool roomy = window.Width() > m_ptMinimumSize.x && window.Height() > m_ptMinimumSize.y &&
                       (!(m_nLayout & layout_flag::kPaneUnderneath) || IsZoomed());
    if (!roomy)
    {
        CRect grown(window.TopLeft(), CSize(m_ptMinimumSize.x, m_ptMinimumSize.y));
        if (CWnd* parent = GetParent(); parent && (GetStyle() & WS_CHILD))
            parent->ScreenToClient(&grown);
        SetOriWindowRect(&grown);
        MoveWindow(grown, TRUE);
        if (HasScrollBar())
        {
            // The screen cannot hold the grown dialog: it scrolls its content, at a size of its own.
            ModifyStyle(WS_MAXIMIZE | WS_THICKFRAME | WS_MAXIMIZEBOX, 0);
            m_bKeepFrameStyle = true;
            CRect nudged = grown;
            nudged.InflateRect(1, 1);
            MoveWindow(nudged, TRUE);
            MoveWindow(grown, TRUE);
            m_bLayoutLocked = false;
            return;
        }
    }
    // The window shows the whole content, grown to it or larger already, as one that opens maximised is: nothing
    // scrolls, and the layout follows the window's own size, not the size that scrolling measured as it opened.
    EnableScrollDialog(FALSE);
    m_bLayoutLocked = false;
}

void CResizingDlgWithZoomPreview::StretchFrameControls(CSize diff)
{
    const bool beside = (m_nLayout & layout_flag::kPaneBeside) != 0;
    OffsetControl(*this, IDC_EFFECT_AUTO_PROOF, CSize(diff.cx, 0));
    if (!beside && !((m_nLayout & layout_flag::kPaneBelow) && diff.cx))
        return;
    if (beside)
    {
        for (int id : {IDC_EFFECT_ORIGINAL_PANE, IDC_EFFECT_EFFECT_PANE})
            ShiftControl(*this, id, {diff.cx, 0, diff.cx, diff.cy});
        for (int id : {IDC_EFFECT_ORIGINAL_LABEL, IDC_EFFECT_EFFECT_LABEL})
            OffsetControl(*this, id, CSize(diff.cx, 0));
    }
    else
    {
        ShiftControl(*this, IDC_EFFECT_ORIGINAL_PANE, {0, 0, m_bSinglePreview ? diff.cx : diff.cx / 2, 0});
        ShiftControl(*this, IDC_EFFECT_EFFECT_PANE, {m_bShowOriginal ? diff.cx / 2 : 0, 0, diff.cx, 0});
        ShiftControl(*this, IDC_EFFECT_EFFECT_LABEL, EffectLabelShift(diff));
    }
    GetPreviewRect(GetDlgItem(IDC_EFFECT_ORIGINAL_PANE), m_rcOriginalPane);
    GetPreviewRect(GetDlgItem(IDC_EFFECT_EFFECT_PANE), m_rcEffectPane);
    for (int id : kStretchedWithZoom)
        OffsetControl(*this, id, beside ? diff : CSize(diff.cx / 2, 0));
    for (int id : kStretchedWithPresets)
        OffsetControl(*this, id, beside ? diff : CSize(diff.cx, 0));
}

// The layout passes

void CResizingDlgWithZoomPreview::AdjustChildPosWithSize()
{
    CRect reference = GetClientRect();
    if (IsEnableScrollDialog())
    {
        // While the dialog scrolls, its content keeps the size that scrolling covers.
        CRect content;
        GetOriWindowRect(&content);
        reference = CRect(CPoint(), content.Size() - (GetWindowRect().Size() - GetClientRect().Size()));
    }
    const CSize d = reference.Size() - m_sizeInitialClient;
    if (m_bLayoutPending)
    {
        LayOut(ELayoutPass::Relayout, d, reference);
        m_bLayoutPending = false;
    }
    if (m_bLayoutLocked)
        return;
    if (m_bInSizeMove)
        m_bPreviewSuspended = true;
    if (m_sizeInitialClient.cx > 0)
        LayOut(ELayoutPass::Ordinary, d, reference);
    ZoomIntoMovedPanes();
    SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
    Invalidate();
}

void CResizingDlgWithZoomPreview::ZoomIntoMovedPanes()
{
    if (!GetDlgItem(IDC_EFFECT_ZOOM_PERCENT) || !m_bPreviewsVisible)
        return;
    const bool container = m_pClearContainer && m_pClearContainer->GetSafeHwnd();
    if (container)
        m_pClearContainer->ShowWindow(SW_HIDE);
    ChangeZoom(false);
    // A render shows the overlay again when it completes; where none follows, it shows again now.
    if (container && !RenderFollowsLayout())
        m_pClearContainer->ShowWindow(SW_SHOW);
}

bool CResizingDlgWithZoomPreview::RenderFollowsLayout() const
{
    // The same tests as the render itself: a preview to render, not suspended, and no whole-view render kept.
    return m_pPreview && m_bPreviewReady && !m_bPreviewSuspended && !m_itView.IsAttached();
}

void CResizingDlgWithZoomPreview::LayOut(ELayoutPass pass, CSize d, const CRect& reference)
{
    const bool wasAtFit = m_Zoom.GetZoom() == m_Zoom.GetFitZoom();
    const SLayoutCase layout = LayoutCase();
    PlacePanes(pass, layout, d);
    ShiftRecorded(IDC_EFFECT_EFFECT_LABEL, EffectLabelShift(d));
    // The rule under the compact frame's previews stays under them, across the width.
    ShiftRecorded(IDC_EFFECT_PREVIEWS_RULE, {0, d.cy, d.cx, d.cy});
    for (int id : kGroupedControls)
    {
        ELayoutGroup group;
        if (!LayoutGroupOf(id, group))
            continue;
        if (const std::optional<CSize> offset = GroupOffset(id, group, pass, layout, d))
            MoveDlgItem(id, *offset, TRUE);
    }
    PlacePaneArea(pass, layout, d, reference);
    FollowBestFit(wasAtFit);
}

void CResizingDlgWithZoomPreview::ShiftRecorded(int id, const SEdgeShift& shift)
{
    CWnd* control = GetDlgItem(id);
    CRect recorded;
    if (control && GetInitialRect(id, recorded))
        control->MoveWindow(Shifted(recorded, shift), TRUE);
}

void CResizingDlgWithZoomPreview::PlacePanes(ELayoutPass pass, const SLayoutCase& layout, CSize d)
{
    CWnd* original = GetDlgItem(IDC_EFFECT_ORIGINAL_PANE);
    CWnd* effect = GetDlgItem(IDC_EFFECT_EFFECT_PANE);
    CRect originalRecorded, effectRecorded;
    const bool originalLaidOut = original && GetInitialRect(IDC_EFFECT_ORIGINAL_PANE, originalRecorded);
    const bool effectLaidOut = effect && GetInitialRect(IDC_EFFECT_EFFECT_PANE, effectRecorded);
    if (originalLaidOut)
    {
        const int toEffectRight = effectLaidOut ? effectRecorded.right - originalRecorded.right : 0;
        if (const std::optional<SEdgeShift> shift =
                OriginalPaneShift(pass, layout, d, originalRecorded.Size(), toEffectRight))
        {
            original->MoveWindow(Shifted(originalRecorded, *shift), TRUE);
            GetPreviewRect(original, m_rcOriginalPane);
            if (m_pClearContainer)
                m_pClearContainer->UpdatePosition();
            m_rcEffectPane = m_rcOriginalPane;
        }
    }
    if (effectLaidOut)
    {
        const int toOriginalLeft = originalLaidOut ? originalRecorded.left - effectRecorded.left : 0;
        effect->MoveWindow(
            Shifted(effectRecorded, EffectPaneShift(pass, layout, d, effectRecorded.Size(), toOriginalLeft)), TRUE);
        GetPreviewRect(effect, m_rcEffectPane);
        if (m_pClearContainer && (layout.skinned || !original))
            m_pClearContainer->UpdatePosition();
    }
}

void CResizingDlgWithZoomPreview::PlacePaneArea(ELayoutPass pass, const SLayoutCase& layout, CSize d,
                                                const CRect& reference)
{
    const bool beside = (layout.flags & layout_flag::kPaneBeside) != 0;
    CWnd* pane = m_pChild && m_pChild->GetSafeHwnd() && GetDlgItem(IDC_EFFECT_PANE_AREA) ? m_pChild : nullptr;
    if (pass == ELayoutPass::Ordinary && beside)
    {
        CRect area;
        if (CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA);
            placeholder && GetInitialRect(IDC_EFFECT_PANE_AREA, area))
        {
            if (layout.skinned)
                area.OffsetRect(d.cx, 0);
            area.bottom += d.cy;
            if (layout.flags & layout_flag::kPaneUnderneath)
                area.right = area.left + reference.Width();
            placeholder->MoveWindow(area, TRUE);
            m_rcChild = area;
        }
        if (pane)
            pane->MoveWindow(m_rcChild, TRUE);
        return;
    }
    const CSize offset(d.cx / 2, d.cy);
    MoveDlgItem(IDC_EFFECT_PANE_AREA, offset, TRUE);
    if (pane)
        pane->MoveWindow(m_rcChild + offset, TRUE);
}

void CResizingDlgWithZoomPreview::FollowBestFit(bool wasAtFit)
{
    if (m_nDialogID == IDD_EFFECT_SKINNED || !wasAtFit || m_Zoom.GetFitZoom() == 0)
        return;
    const double fit = RecalculateBestZoom();
    if (fit > 0)
        m_Zoom.SetZoom(fit);
}

// The host's relayout

void CResizingDlgWithZoomPreview::RecalcLayout(CSize delta, BOOL repaint)
{
    const bool wasAtFit = m_Zoom.GetZoom() == m_Zoom.GetFitZoom();
    GrowForPaneOutgrowingArea();
    const SLayoutCase layout = LayoutCase();
    const CSize half(delta.cx / 2, delta.cy);
    MoveDlgItem(IDC_EFFECT_AUTO_PROOF, CSize(delta.cx, 0), repaint);
    CRect recorded;
    if (CWnd* original = GetDlgItem(IDC_EFFECT_ORIGINAL_PANE);
        original && GetInitialRect(IDC_EFFECT_ORIGINAL_PANE, recorded))
    {
        original->MoveWindow(Shifted(recorded, {0, 0, delta.cx / 2, delta.cy}), repaint);
        GetPreviewRect(original, m_rcOriginalPane);
        m_rcEffectPane = m_rcOriginalPane;
    }
    if (CWnd* effect = GetDlgItem(IDC_EFFECT_EFFECT_PANE); effect && GetInitialRect(IDC_EFFECT_EFFECT_PANE, recorded))
    {
        const int left = layout.showOriginal ? delta.cx / 2 : delta.cx;
        effect->MoveWindow(Shifted(recorded, {left, 0, delta.cx, delta.cy}), repaint);
        GetPreviewRect(effect, m_rcEffectPane);
    }
    if (m_pClearContainer)
        m_pClearContainer->UpdatePosition();
    ShiftRecorded(IDC_EFFECT_EFFECT_LABEL, EffectLabelShift(delta));
    for (int id : kRelayoutMovedFully)
        MoveDlgItem(id, delta, repaint);
    for (int id : kRelayoutMovedHalf)
        MoveDlgItem(id, half, repaint);
    if (CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA);
        placeholder && GetInitialRect(IDC_EFFECT_PANE_AREA, recorded))
    {
        m_rcChild = Shifted(recorded, {0, 0, delta.cx, delta.cy});
        placeholder->MoveWindow(m_rcChild, repaint);
        if (m_pChild && m_pChild->GetSafeHwnd())
            m_pChild->MoveWindow(m_rcChild, repaint);
    }
    FollowBestFit(wasAtFit);
    EmptyIdRectMap();
    RecordRects(kRecordedAfterGrowth);
    m_ptMinimumSize += delta;
    m_sizeInitialClient = m_sizeInitialClient + delta;

    const CRect window = GetWindowRect();
    const CSize size = RelayoutWindowSize(window.Size(), delta, m_rcRestored.Size(), m_ptMinimumSize, IsZoomed());
    CRect target(window.TopLeft(), size);
    if (CWnd* parent = GetParent(); parent && (GetStyle() & WS_CHILD))
        parent->ScreenToClient(&target);
    // The controls stand where the new size wants them, recorded for it: from here on every size lays them out. The
    // content that a scrolling dialog lays out grows with the window, or the next layout would take the growth back;
    // once the window shows all of it, nothing scrolls and the layout follows the window's own size.
    m_bLayoutLocked = true;
    if (IsEnableScrollDialog())
        SetOriWindowRect(&target);
    MoveWindow(target, repaint);
    if (IsEnableScrollDialog() && !HasScrollBar())
        EnableScrollDialog(FALSE);
    m_bLayoutLocked = false;
    // The size above laid nothing out under the lock: the picture follows the moved panes here.
    ZoomIntoMovedPanes();
}

void CResizingDlgWithZoomPreview::GrowForPaneOutgrowingArea()
{
    CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA);
    if (!m_pChild || !m_pChild->GetSafeHwnd() || !placeholder)
        return;
    const CSize paneSize = m_pChild->GetClientRect().Size();
    const CSize areaSize = placeholder->GetClientRect().Size();
    if (paneSize.cx <= areaSize.cx || areaSize.cx <= 0 || areaSize.cy <= 0)
        return;
    const CSize extra = paneSize - areaSize;
    {
        const TScopedValue locked(m_bLayoutLocked, true);
        const CRect window = GetWindowRect();
        SetWindowPos(nullptr, 0, 0, window.Width() + extra.cx, window.Height() + extra.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const CRect grown = GetWindowRect();
    m_ptMinimumSize = CPoint(grown.Width(), grown.Height());
    m_sizeInitialClient = m_sizeInitialClient + extra;
    const double scaleX = static_cast<double>(paneSize.cx) / areaSize.cx;
    const double scaleY = static_cast<double>(paneSize.cy) / areaSize.cy;
    CRect recorded;
    for (int id : {IDC_EFFECT_PANE_AREA, IDC_EFFECT_EFFECT_PANE})
        if (GetInitialRect(id, recorded))
            UpdateInitialRect(id, ScaledRect(recorded, scaleX, scaleY));
    for (int id : kRelayoutGrownWithPane)
        OffsetInitialRect(id, extra);
    for (int id : {IDOK, IDCANCEL, static_cast<int>(IDC_EFFECT_HELP), static_cast<int>(IDC_EFFECT_APPLY)})
        OffsetInitialRect(id, CSize(extra.cx / 2, extra.cy));
}

void CResizingDlgWithZoomPreview::AdjustHeight(int delta)
{
    if (!delta || !m_bAllowResizeDialog)
        return;
    CRect window;
    {
        const TScopedValue sizeOnly(m_bSizeWindowOnly, true);
        m_ptMinimumSize.y += delta;
        m_ptMinimumSizeWOPreviews.y += delta;
        window = GetWindowRect();
        window.OffsetRect(0, -delta / 2);
        window.bottom += delta;
        DuckIfNecessary(window);
        m_sizeInitialClient.cy += delta;
        MoveControlsDownBy(delta);
        // The recorded rectangles move too, so that the size that follows keeps them below the grown pane.
        for (int id : kMovedByHeight)
            OffsetInitialRect(id, CSize(0, delta));
        GrowRecordedPaneArea(delta);
        m_rcChild.bottom += delta;
        // Onto the placeholder where the layout has put it, which m_rcChild is only before the layout's offset.
        if (CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA); placeholder && m_pChild && m_pChild->GetSafeHwnd())
            m_pChild->MoveWindow(placeholder->GetRectInParent(), TRUE);
        m_wpBeforeHiding.rcNormalPosition.bottom += delta;
    }
    if (CWnd* parent = GetParent(); parent && (GetStyle() & WS_CHILD))
        parent->ScreenToClient(&window);
    MoveWindow(window, FALSE);
}

void CResizingDlgWithZoomPreview::MoveControlsDownBy(int delta)
{
    for (int id : kMovedByHeight)
        OffsetControl(*this, id, CSize(0, delta));
    if (CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA))
    {
        CRect area = placeholder->GetRectInParent();
        area.bottom += delta;
        placeholder->MoveWindow(area, TRUE);
    }
}

void CResizingDlgWithZoomPreview::GrowRecordedPaneArea(int delta)
{
    CRect area;
    if (GetInitialRect(IDC_EFFECT_PANE_AREA, area))
    {
        area.bottom += delta;
        UpdateInitialRect(IDC_EFFECT_PANE_AREA, area);
    }
}

void CResizingDlgWithZoomPreview::AdjustMaximizedLayout(int delta)
{
    if (!delta || !m_bAllowResizeDialog)
        return;
    const CSize d = GetClientRect().Size() - m_sizeInitialClient;
    const bool wasAtFit = m_Zoom.GetZoom() == m_Zoom.GetFitZoom();
    m_sizeInitialClient.cy += delta;
    m_ptMinimumSize.y += delta;
    m_ptMinimumSizeWOPreviews.y += delta;
    m_rcRestored.bottom += delta;
    if (m_sizeInitialClient.cx > 0)
        LayOutForTallerPaneArea(d, delta, wasAtFit);
    if (CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA); placeholder && m_pChild && m_pChild->GetSafeHwnd())
        m_pChild->MoveWindow(placeholder->GetRectInParent(), TRUE);
    m_rcChild.bottom += delta;
    RestoreToTallerRectangle(delta);
    m_bSizeWindowOnly = false;
    if (GetDlgItem(IDC_EFFECT_ZOOM_PERCENT) && m_bPreviewsVisible)
        ChangeZoom(true);
    SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
    Invalidate();
}

void CResizingDlgWithZoomPreview::LayOutForTallerPaneArea(CSize d, int delta, bool wasAtFit)
{
    // The panes as in the re-layout pass, less the height that the pane's area takes.
    const CSize panes(d.cx, d.cy - delta);
    PlacePanes(ELayoutPass::Relayout, LayoutCase(), panes);
    ShiftRecorded(IDC_EFFECT_EFFECT_LABEL, EffectLabelShift(panes));
    for (int id : kStretchedWithZoom)
        if (id != IDC_EFFECT_SELECTION_ONLY)
            MoveDlgItem(id, CSize(d.cx / 2, d.cy - delta), TRUE);
    for (int id : kStretchedWithPresets)
        MoveDlgItem(id, CSize(0, d.cy - delta), TRUE);
    for (int id : kRelayoutMovedHalf)
        MoveDlgItem(id, CSize(d.cx / 2, d.cy), TRUE);
    for (int id : kMovedByHeight)
        OffsetInitialRect(id, CSize(0, delta));
    GrowRecordedPaneArea(delta);
    if (CWnd* placeholder = GetDlgItem(IDC_EFFECT_PANE_AREA))
    {
        CRect area = placeholder->GetRectInParent();
        area.top -= delta;
        placeholder->MoveWindow(area, TRUE);
    }
    FollowBestFit(wasAtFit);
}

void CResizingDlgWithZoomPreview::RestoreToTallerRectangle(int delta)
{
    // A placement that was never taken (the previews were never hidden) would give the window an empty normal
    // rectangle and move its maximised place: start from the window's own.
    if (m_wpBeforeHiding.length == 0)
    {
        m_wpBeforeHiding.length = sizeof(m_wpBeforeHiding);
        GetWindowPlacement(&m_wpBeforeHiding);
    }
    m_wpBeforeHiding.rcNormalPosition.bottom += delta;
    m_wpBeforeHiding.showCmd = SW_SHOWNA;
    CRect normal = m_wpBeforeHiding.rcNormalPosition;
    DuckIfNecessary(normal);
    m_wpBeforeHiding.rcNormalPosition = normal;
    m_wpBeforeHiding.length = sizeof(m_wpBeforeHiding);
    // The placement keeps the rectangle that a restore goes back to; the maximised window itself stays.
    const CRect maximised = GetWindowRect();
    const bool zoomed = IsZoomed() != FALSE;
    SetWindowPlacement(&m_wpBeforeHiding);
    if (zoomed && GetWindowRect() != maximised)
        SetWindowPos(nullptr, maximised.left, maximised.top, maximised.Width(), maximised.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}
