// Zooming and panning the preview: the zoom commands, the layout of the visible part, the host view's zoom and the
// pan drag. The arithmetic is the zoom model's; this file applies it to the dialog.
#include "frame/DragLoop.h"
#include "frame/Trace.h"
#include "frame/helpers/Screen.h"
#include "numedit/field/QNumEdit.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"

#include <cmath>

namespace
{
// The zoom model works in factors, where 1.0 is full size, while the edit field and the host view
// work in percent, so 2.5 in the model is 250 in the field.
constexpr double kPercent = 100.0;
} // namespace

// In split view the result is one rectangle from the effect pane's left edge, as wide as both
// panes together. A gap between the panes isn't counted: panes at 0..200 and 210..410 give 0..400.
CRect CDlgWithZoomPreview::GetPreviewDisplayRect() const
{
    switch (static_cast<EPreviewMode>(m_nPreviewMode))
    {
    case EPreviewMode::OriginalOnly:
        return m_rcOriginalPane;
    case EPreviewMode::SplitView:
        return CRect(m_rcEffectPane.left, m_rcEffectPane.top, m_rcEffectPane.right + m_rcOriginalPane.Width(),
                     m_rcEffectPane.bottom);
    default:
        return m_rcEffectPane;
    }
}

// The zoom commands first store the new factor in m_Zoom and then call this, which reads it back
// and brings the edit field, layout, tile, buttons and overlay into line with it.
void CDlgWithZoomPreview::ChangeZoom(bool update)
{
    const double zoom = m_Zoom.GetZoom();
    if (m_pZoomEdit && m_pZoomEdit->GetSafeHwnd())
        m_pZoomEdit->SetDValue(zoom * kPercent, true, false);

    SZoomLayoutInput input;
    input.zoom = zoom;
    input.image = CSize(m_nImageWidth, m_nImageHeight);
    input.centre = m_ptPreviewCenter;
    input.display = GetPreviewDisplayRect();
    input.effectPane = m_rcEffectPane;
    input.originalPane = m_rcOriginalPane;
    // Still the width from the last layout that succeeded, since m_nBoundsWidth is replaced only
    // after the check below.
    input.previousBoundsWidth = m_nBoundsWidth;
    input.mode = static_cast<EPreviewMode>(m_nPreviewMode);
    SZoomLayout layout;
    const bool laidOut = LayOutZoom(input, layout);
    // These four sizes are stored even when the layout fails; the bounds and the two picture
    // rectangles are not.
    m_nVisibleWidth = input.display.Width();
    m_nVisibleHeight = input.display.Height();
    m_nCurrentImageWidth = layout.zoomed.cx;
    m_nCurrentImageHeight = layout.zoomed.cy;
    // A zoom of 0, as the best fit of an empty pane gives, keeps the view as it was.
    if (!laidOut)
        return;
    m_rcCurrentBounds = layout.bounds;
    m_nBoundsWidth = layout.bounds.Width();
    m_nBoundsHeight = layout.bounds.Height();
    m_rcEffect = layout.effect;
    m_rcOriginal = layout.original;

    if (update && !m_bNoPreviewYet)
        GetResampledTile(false);
    else
    {
        // Without an immediate resample the tile of the earlier zoom is dropped, and the timer
        // takes over.
        m_itPreview.Detach();
        InvalidateRect(&m_rcEffectPane, FALSE);
        StartPreviewTimer(1);
    }

    // The locator is of use only while part of the picture is hidden. If the zoomed image is 500 x
    // 400 and the effect rectangle has that same size, the button is disabled.
    if (m_bHasLocator)
        EnableControl(IDC_EFFECT_LOCATOR, m_rcEffect.Size() != layout.zoomed);
    const auto markCurrent = [this](int id, bool current) {
        CWnd* button = GetDlgItem(id);
        if (!button)
            return;
        // The current zoom's button is disabled, and a disabled button that held the focus would leave the keys
        // with nowhere to go: the focus moves on to the next control first, never onto the button.
        if (current && ::GetFocus() == button->m_hWnd)
            SendMessage(WM_NEXTDLGCTL, 0, FALSE);
        button->EnableWindow(!current);
    };
    markCurrent(IDC_EFFECT_ZOOM_100, zoom == 1.0);
    // When the fit zoom is itself 1.0, both buttons are disabled together.
    markCurrent(IDC_EFFECT_BEST_FIT, zoom == m_Zoom.GetFitZoom());
    FitOverlayToView();
    InvalidatePanes();
    PostMessage(WM_PAINT);
}

void CDlgWithZoomPreview::InvalidatePanes()
{
    if (m_bShowEffect)
        InvalidateRect(&m_rcEffectPane, FALSE);
    if (m_bShowOriginal)
        InvalidateRect(&m_rcOriginalPane, FALSE);
}

void CDlgWithZoomPreview::FindBestZoom(bool update)
{
    // Works on a copy with its edges put in order, so a pane with left 300 and right 100 counts as
    // 200 wide, not -200. Only the effect pane is measured here, even in split view.
    CRect pane = m_rcEffectPane;
    ::SetRect(&pane, std::min(pane.left, pane.right), std::min(pane.top, pane.bottom), std::max(pane.left, pane.right),
              std::max(pane.top, pane.bottom));
    m_Zoom.SetZoom(m_Zoom.CalcFitZoom(CSize(m_rcImageBounds.Width(), m_rcImageBounds.Height()), pane.Size(),
                                      CZoomStandard::kMaxZoom));
    ChangeZoom(update);
}

// Only returns the factor: the caller has to store it with SetZoom and lay out again through
// ChangeZoom.
double CDlgWithZoomPreview::RecalculateBestZoom()
{
    return m_Zoom.CalcFitZoom(CSize(m_rcImageBounds.Width(), m_rcImageBounds.Height()), m_rcEffectPane.Size(),
                              CZoomStandard::kMaxZoom);
}

// Unlike FindBestZoom, this fits the image to the whole display rectangle of the current mode, so
// in split view the width of both panes counts.
void CDlgWithZoomPreview::OnBestFit()
{
    m_Zoom.SetZoom(m_Zoom.CalcFitZoom(CSize(m_rcImageBounds.Width(), m_rcImageBounds.Height()),
                                      GetPreviewDisplayRect().Size(), CZoomStandard::kMaxZoom));
    ChangeZoom(true);
}

void CDlgWithZoomPreview::On100Fit()
{
    m_Zoom.SetZoom(1.0);
    ChangeZoom(true);
}

void CDlgWithZoomPreview::OnZoomin()
{
    m_Zoom.ZoomIn(true);
    ChangeZoom(true);
}

void CDlgWithZoomPreview::OnZoomout()
{
    m_Zoom.ZoomOut(true);
    // Without a preview interface there is nobody to ask, and nothing to render.
    ChangeZoom(m_pPreview && m_pPreview->GetZoomOutUpdate());
}

void CDlgWithZoomPreview::OnUpdateZoomPercent()
{
    if (!m_pZoomEdit || !m_pZoomEdit->GetSafeHwnd())
        return;
    // ChangeZoom then writes the model's zoom back into the field.
    m_Zoom.SetZoom(m_pZoomEdit->GetDValue() / kPercent);
    ChangeZoom(true);
}

void CDlgWithZoomPreview::SetZoomLevel(double zoom)
{
    m_Zoom.SetZoom(zoom);
    ChangeZoom(true);
}

// A dialog at its fit zoom stays fitted to its own pane; at another zoom it takes over the host's.
// Either way the bounds are then moved towards the part the host shows.
void CDlgWithZoomPreview::GetParentZoom(bool update)
{
    try
    {
        CComPtr<IActiveView> active;
        m_pContext->GetActiveView(&active);
        CComPtr<IUnknown> object;
        if (active)
            active->GetViewObject(&object);
        const CComQIPtr<IViewZoom> view(object.p);
        // Having no active view ends here too, because querying a null object gives a null
        // interface.
        if (!view)
        {
            RTRACE(kTraceInfo, L"CDlgWithZoomPreview::GetParentZoom").Trace(L"No view available.\n");
            return;
        }
        if (m_Zoom.GetZoom() != m_Zoom.GetFitZoom())
            m_Zoom.SetZoom(view->GetZoomPercent() / kPercent);
        else
            m_Zoom.SetZoom(RecalculateBestZoom());
        ChangeZoom(update);
        CRect visible;
        view->GetVisibleRect(&visible);
        if (visible == m_rcCurrentBounds)
            return;
        // Aligns the low edges, or the high edges when the host's view reaches the image's far
        // side without starting at 0. With an image side of 1000 and bounds 100..500, a view of
        // 700..1000 gives 500, so the bounds become 600..1000. A view of 800..950 would give 700
        // and is cut to 500, which keeps the high edge inside the image.
        const auto step = [](int low, int high, int boundsLow, int boundsHigh, int imageSide) {
            int delta = high < imageSide || low == 0 ? low - boundsLow : high - boundsHigh;
            if (boundsHigh + delta > imageSide)
                delta = imageSide - boundsHigh;
            return delta;
        };
        const int dx =
            step(visible.left, visible.right, m_rcCurrentBounds.left, m_rcCurrentBounds.right, m_nImageWidth);
        const int dy =
            step(visible.top, visible.bottom, m_rcCurrentBounds.top, m_rcCurrentBounds.bottom, m_nImageHeight);
        m_rcCurrentBounds.OffsetRect(dx, dy);
        // The centre moves with the bounds, as the next ChangeZoom lays out around it.
        m_ptPreviewCenter += CSize(dx, dy);
        SetOverlayOrigin();
    }
    catch (const CQException&)
    {
        // The host's failure leaves the view as far as it got.
    }
}

void CDlgWithZoomPreview::MovePreview(CPoint offset, bool redraw)
{
    m_rcCurrentBounds =
        MoveBoundsInImage(m_rcCurrentBounds, CSize(offset.x, offset.y), CSize(m_nImageWidth, m_nImageHeight));
    SetOverlayOrigin();
    // Without redraw only the bounds and the overlay's origin change; the tile and the screen stay
    // as they are.
    if (!redraw)
        return;
    GetResampledTile(false);
    InvalidateRect(&m_rcEffect, FALSE);
    if (m_bShowOriginal)
        InvalidateRect(&m_rcOriginal, FALSE);
    UpdateWindow();
}

void CDlgWithZoomPreview::UpdatePreviewCenter()
{
    // Halves are truncated: bounds of 10..15 have their centre at 12.
    m_ptPreviewCenter = CPoint(m_rcCurrentBounds.left + m_rcCurrentBounds.Width() / 2,
                               m_rcCurrentBounds.top + m_rcCurrentBounds.Height() / 2);
}

void CDlgWithZoomPreview::OnLButtonDown(UINT flags, CPoint point)
{
    if (!m_rcEffectPane.PtInRect(point) && !m_rcOriginalPane.PtInRect(point))
    {
        Default();
        return;
    }
    RunPanDrag(flags, point);
}

void CDlgWithZoomPreview::RunPanDrag(UINT flags, CPoint point)
{
    m_bPreviewSuspended = true;
    m_bEraseAllOnce = true;
    // Each move is computed from these bounds and the press point, not from the previous move, so
    // rounding can't build up during a long drag.
    const CRect startBounds = m_rcCurrentBounds;
    CPoint last = point;
    const EDragEnd end = RunDragLoop(
        *this,
        [&](CPoint cursor) {
            last = cursor;
            m_rcCurrentBounds =
                PanBounds(startBounds, point, cursor, m_Zoom.GetZoom(), CSize(m_nImageWidth, m_nImageHeight));
            UpdatePreviewCenter();
            SetOverlayOrigin();
            InvalidatePanes();
            LButtonDown(flags, cursor);
            UpdateWindow();
        },
        StopOnOtherButtons);
    // Nothing below may run once the window is gone, since it resamples, repaints and posts to it.
    if (end == EDragEnd::WindowGone)
        return;
    // The check box decides whether the effect shows again, not what the drag found: without the box it does.
    m_bPreviewSuspended = SuspensionAskedByPreviewCheck();
    // The moves above only shift the bounds; the tile for the final place is requested once, here.
    GetResampledTile(false);
    InvalidatePanes();
    LButtonDown(flags, last);
    PostMessage(WM_PAINT);
}

BOOL CDlgWithZoomPreview::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (!m_bPreviewReady)
    {
        // An empty rectangle contains no point, so until the preview is ready the test below fails
        // and the base class picks the cursor.
        m_rcEffectPane.SetRectEmpty();
        m_rcOriginalPane.SetRectEmpty();
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    // The pan cursor is loaded only over a pane; if that fails, the base class still sets one.
    if ((m_rcEffectPane.PtInRect(cursor) || (m_bShowOriginal && m_rcOriginalPane.PtInRect(cursor))) &&
        ShowResourceCursor(IDC_EFFECT_PAN_CURSOR))
        return TRUE;
    return CScrollDialog<CDialogChild>::OnSetCursor(window, hitTest, message);
}
