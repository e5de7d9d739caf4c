// The refresh of the effect pane and of the proof on the document: one window timer drives a preview-only timer
// and a proof timer, and the wait between renders follows how long the last one took.
#include "frame/Trace.h"
#include "frame/dialogs/StatusControlPopup.h"
#include "frame/helpers/Numbers.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/PreviewState.h"

#include <algorithm>
#include <climits>

namespace
{
/// The wait between renders, in milliseconds: a render's seconds times this, between a floor and the maximum.
constexpr double kDelayPerSecond = 1024;
constexpr int kUsualDelayFloor = 250;
// A slow effect starts with this delay and has it as its floor, so it waits 2048 ms even under the
// default maximum of 1024.
constexpr int kSlowDelay = 2048;
constexpr int kDefaultMaxDelay = 1024;
/// The progress popup shows after half a second, unless a quarter of the work is done by then.
constexpr double kPopupDelaySeconds = 0.5;
constexpr double kPopupThreshold = 25.0;
/// The host's one-shot timer in the skinned frame, which the dialog kills on arrival.
constexpr UINT_PTR kHostOneShotTimer = 43;

/// Where a picture with an alpha channel has visible pixels, from its top-left corner; the whole picture when it has
/// no alpha channel or no visible pixel.
CRect VisibleContent(const CRowIterator& image)
{
    const CRect whole(0, 0, image.GetWidth(), image.GetHeight());
    const CQPixelFormat format = image.GetPixelFormat();
    if (!format.IsAlphaChannelPresent())
        return whole;
    // The alpha sample comes last in each pixel.
    const int pixelBytes = format.GetBPP() / CHAR_BIT;
    const int alphaBytes = format.Is16Bit() ? 2 : 1;
    CRect found;
    bool any = false;
    for (int y = 0; y < whole.bottom; ++y)
    {
        // Points at the alpha of the row's first pixel: with 32 bits a pixel that is byte 4 - 1 =
        // 3, with 64 bits and 16-bit samples byte 8 - 2 = 6.
        const BYTE* alpha = image.GetRow(y) + pixelBytes - alphaBytes;
        for (int x = 0; x < whole.right; ++x, alpha += pixelBytes)
        {
            // A 16-bit sample is transparent only when both of its bytes are zero; for an 8-bit
            // one both tests read the same byte.
            if (alpha[0] == 0 && alpha[alphaBytes - 1] == 0)
                continue;
            // Rows are scanned downwards, so the first visible pixel settles the top edge and only
            // the other three grow. Right and bottom are exclusive: visible pixels at (3, 2) and
            // (7, 5) alone give (3, 2, 8, 6).
            if (!any)
                found = CRect(x, y, x + 1, y + 1);
            found.left = std::min<LONG>(found.left, x);
            found.right = std::max<LONG>(found.right, x + 1);
            found.bottom = y + 1;
            any = true;
        }
    }
    return any ? found : whole;
}

/// A progress popup of the dialog for one render or proof.
class CRenderPopup
{
public:
    // The popup lives as long as this object, so callers declare it inside their try block, and a
    // return or an exception takes it down as well.
    CRenderPopup(CWnd* dialog, UINT title) : m_popup(dialog)
    {
        m_popup.SetDelay(kPopupDelaySeconds, kPopupThreshold);
        m_popup.OverrideStatusText(IDS_EFFECT_PROGRESS_TEXT);
        m_popup.SetTitle(title);
    }
    CStatusControl* Status() { return m_popup.GetStatusControl(); }

private:
    CStatusControlPopup m_popup;
};
} // namespace

void CDlgWithZoomPreview::SetSlowEffect(bool slow, int maxDelay)
{
    m_bSlowEffect = slow;
    // The delay until a first render has been measured; PreviewTick then replaces it through
    // DelayAfterRender.
    m_nPreviewDelay = m_nProofDelay = slow ? kSlowDelay : 0;
    // Zero or a negative maximum keeps the one set earlier, and falls back to the default only
    // when there is none.
    if (maxDelay > 0)
        m_nMaxPreviewDelay = maxDelay;
    else if (m_nMaxPreviewDelay <= 0)
        m_nMaxPreviewDelay = kDefaultMaxDelay;
}

void CDlgWithZoomPreview::SetPreviewTimer(long milliseconds)
{
    // The field holds what SetTimer returned, so zero means that no timer runs and there is
    // nothing to kill.
    if (m_nPreviewTimer)
        KillTimer(kPreviewTimerId);
    m_nPreviewTimer = SetTimer(kPreviewTimerId, static_cast<UINT>(milliseconds));
}

void CDlgWithZoomPreview::InitializePreviewTimer()
{
    SetPreviewTimer(kPreviewTimerPeriodMs);
}

void CDlgWithZoomPreview::StartPreviewTimer(int pending)
{
    if (m_pPreview)
        StartPreviewOnlyTimer(pending);
    StartProofTimer(pending);
}

void CDlgWithZoomPreview::StartPreviewOnlyTimer(int pending)
{
    // During an asynchronous proof the clock restarts but PreviewTick stays stopped, since the
    // service does the work.
    m_bPreviewTimerStopped = m_bAsyncProof;
    // Zero leaves an earlier request standing; it does not cancel it.
    if (pending)
        m_bPreviewPending = TRUE;
    ResetPreviewOnlyTimer();
}

void CDlgWithZoomPreview::StartProofTimer(int pending)
{
    m_bProofTimerStopped = FALSE;
    ResetProofTimer();
    if (pending)
        m_bProofPending = TRUE;
}

void CDlgWithZoomPreview::StopPreviewTimer()
{
    if (m_pPreview)
        StopPreviewOnlyTimer();
    StopProofTimer();
}

void CDlgWithZoomPreview::ResetPreviewTimer()
{
    if (m_pPreview)
        ResetPreviewOnlyTimer();
    ResetProofTimer();
}

void CDlgWithZoomPreview::ResetPreviewOnlyTimer()
{
    // Only the start of the wait is moved. The window timer keeps its own period, and PreviewTick
    // compares the two.
    m_dwPreviewTimerStart = PreviewTicks();
}

void CDlgWithZoomPreview::ResetProofTimer()
{
    m_dwProofTimerStart = PreviewTicks();
}

TeskErrorCode CDlgWithZoomPreview::StopActiveTimers()
{
    // The timers count as suspended only if work was waiting, so that RestartActiveTimers does not
    // start a render nobody asked for.
    if (m_bPreviewPending || m_bProofPending)
    {
        StopPreviewTimer();
        m_bTimersSuspended = true;
    }
    return kTeskSuccess;
}

TeskErrorCode CDlgWithZoomPreview::RestartActiveTimers()
{
    if (m_bTimersSuspended)
    {
        // Resuming is treated as a change: the work is marked as pending again and waits a whole
        // delay.
        PreviewDataUpdated(true);
        m_bTimersSuspended = false;
    }
    return kTeskSuccess;
}

TeskErrorCode CDlgWithZoomPreview::ResetActiveTimers()
{
    if (m_bPreviewPending)
        ResetPreviewTimer();
    if (m_bProofPending)
        ResetProofTimer();
    return kTeskSuccess;
}

TeskErrorCode CDlgWithZoomPreview::PreviewDataUpdated(bool changed)
{
    // A change lets PreviewTick work again after an asynchronous proof had stopped it.
    if (changed)
        m_bPreviewTimerStopped = FALSE;
    RepositoryMatchesPreset();
    if (!changed)
        return kTeskSuccess;
    if (m_pPreview && (m_bPreviewsVisible || m_bForcePreviewUpdate || m_bAutoProof))
    {
        if (!m_bNoPendingPreviewOnUpdate)
            m_bPreviewPending = TRUE;
        // Both clocks restart, so that rendering waits a whole delay after the last change.
        ResetPreviewTimer();
    }
    // Outside the condition above on purpose of order: with the previews hidden the proof on the
    // document is still out of date and has to be made again.
    m_bDocumentProofed = FALSE;
    m_bProofPending = TRUE;
    ResetProofTimer();
    return kTeskSuccess;
}

void CDlgWithZoomPreview::OnTimer(UINT_PTR id)
{
    // A disabled dialog skips the tick but keeps its pending flags, so the work is done on a later
    // tick once it is enabled.
    if (m_pPreview && IsWindowEnabled())
    {
        if (IsSkinned() && id == kHostOneShotTimer)
            KillTimer(kHostOneShotTimer);
        if (id == kPreviewTimerId)
            PreviewTick();
    }
    Default();
}

int CDlgWithZoomPreview::DelayAfterRender(double seconds) const
{
    const int measured = RoundToNearestInt(seconds * kDelayPerSecond);
    // The floor is applied last and so wins over the maximum. With the usual floor and a maximum
    // of 1024, 0.1 s gives 102 and becomes 250, 0.3 s gives 307, and 3 s gives 3072 and becomes
    // 1024.
    return std::max(std::min(measured, m_nMaxPreviewDelay), m_bSlowEffect ? kSlowDelay : kUsualDelayFloor);
}

void CDlgWithZoomPreview::SwitchAutoProofOff()
{
    StopProofTimer();
    // The cast gives both entries one type for the list. A box that has no window in this frame is
    // skipped.
    for (CButton* box : {&m_chkAutoProof, static_cast<CButton*>(&m_chkAutoProofSkinned)})
        if (box->GetSafeHwnd())
            box->SetCheck(BST_UNCHECKED);
    m_bAutoProof = FALSE;
}

TeskErrorCode CDlgWithZoomPreview::PreviewTick()
{
    // This comes before the test for a stopped timer, because an asynchronous proof stops
    // rendering while the service still has to be polled. The three controls stay disabled until
    // the job is no longer busy.
    if (m_bAsyncProof && m_pProcessingJob && m_pProcessingJob->m_pService)
    {
        const bool idle = !m_pProcessingJob->m_pService->IsBusy(m_pProcessingJob->m_nJobID);
        for (int id : {IDOK, IDC_EFFECT_PREVIEWS_VISIBLE, IDC_EFFECT_AUTO_PROOF})
            EnableControl(id, idle);
    }
    if (m_bPreviewTimerStopped)
        return kTeskSuccess;
    // The unsigned difference survives the wrap of the tick count: from 0xFFFFFF00 to 0x00000100
    // it is 512 ms. More than the delay must have passed, and the preview clock holds back the
    // proof as well as the preview.
    if (static_cast<DWORD>(PreviewTicks() - m_dwPreviewTimerStart) <= static_cast<DWORD>(m_nPreviewDelay))
        return kTeskSuccess;

    TeskErrorCode result = kTeskSuccess;
    if (m_bAutoProof && m_bProofPending)
    {
        // Both timers are stopped for the length of the proof and started again only when it
        // succeeds, which also restarts their clocks from its end.
        StopPreviewOnlyTimer();
        StopProofTimer();
        const double start = PreviewSeconds();
        m_bNoPreviewYet = false;
        result = OnFullUpdate();
        if (result == kTeskSuccess)
        {
            // The pane is refreshed within the measured time, so the next delay covers proof and
            // preview together. When the preview is ready this also clears its pending flag, and
            // the render below is skipped.
            OnPreviewUpdate(false);
            const double elapsed = PreviewSeconds() - start;
            StartPreviewOnlyTimer(0);
            StartProofTimer(0);
            m_nPreviewDelay = m_nProofDelay = DelayAfterRender(elapsed);
        }
    }
    if (!m_bPreviewPending)
        return result;

    StopPreviewOnlyTimer();
    const double start = PreviewSeconds();
    m_bNoPreviewYet = false;
    result = OnPreviewUpdate(false);
    if (result == kTeskSuccess)
    {
        m_nPreviewDelay = DelayAfterRender(PreviewSeconds() - start);
        // OnPreviewUpdate returns success without clearing the flag when there is no preview to
        // draw, so it is cleared here too.
        m_bPreviewPending = FALSE;
        StartPreviewOnlyTimer(0);
    }
    else if (m_bAutoProof)
        SwitchAutoProofOff(); // a failing preview switches automatic proofing off
    return result;
}

TeskErrorCode CDlgWithZoomPreview::OnFullUpdate()
{
    return PreviewOriginalImage();
}

TeskErrorCode CDlgWithZoomPreview::OnPreviewUpdate(bool force)
{
    // A dialog that is not ready yet, or has no preview, counts as success, so that callers do not
    // take it for a failed render.
    if (!m_bPreviewReady || !m_bHasPreview)
        return kTeskSuccess;
    const TeskErrorCode result = GetResampledTile(force);
    if (m_bShowOriginal)
        InvalidateRect(&m_rcOriginal, FALSE);
    PostMessage(WM_PAINT);
    // Cleared after a failure too, so that a failing render is not repeated on each tick.
    m_bPreviewPending = FALSE;
    return result;
}

bool CDlgWithZoomPreview::IteratorContainsRect(const CRowIterator& image, const CRect& rect)
{
    if (!image.IsAttached())
        return false;
    const CRect covered = image.GetRect();
    // Shared edges count as contained, so a picture covers a rectangle equal to its own.
    return covered.left <= rect.left && covered.top <= rect.top && covered.right >= rect.right &&
           covered.bottom >= rect.bottom;
}

bool CDlgWithZoomPreview::IsCachedRenderValid(const CRect& area)
{
    // Without a rendered view the tile decides, and it has to cover the whole area.
    if (!m_itView.IsAttached())
        return IteratorContainsRect(m_itPreview, area);
    if (m_rcReviewCanvas == area && m_rcReviewDialog == m_rcEffect)
        return true;
    // A changed pane can still use the old view if the old canvas fits into both the old and the
    // new pane and covers the wanted area. A canvas of 200 by 100 passes when a pane of 300 by 200
    // becomes 250 by 150, but not when it becomes 180 wide.
    const bool valid = m_rcReviewDialog.Width() >= m_rcReviewCanvas.Width() &&
                       m_rcReviewDialog.Height() >= m_rcReviewCanvas.Height() &&
                       m_rcEffect.Width() >= m_rcReviewCanvas.Width() &&
                       m_rcEffect.Height() >= m_rcReviewCanvas.Height() && m_rcReviewCanvas.left <= area.left &&
                       m_rcReviewCanvas.top <= area.top && m_rcReviewCanvas.right >= area.right &&
                       m_rcReviewCanvas.bottom >= area.bottom;
    // Remembers the pane that was accepted, so that the next call compares against it. The
    // function therefore changes state and is more than a test.
    if (valid)
        m_rcReviewDialog = m_rcEffect;
    return valid;
}

bool CDlgWithZoomPreview::PaintedRepositoryIsChanged()
{
    // When there is nothing to compare, here or below, the answer is "changed": a needless render
    // is preferred to a stale picture.
    if (!m_pPaintedRepository)
        return true;
    CComPtr<IParameterRepository> now;
    if (GetParameterRepositoryForComparison(&now).Failed() || !now)
        return true;
    return !m_pPaintedRepository->IsEqual(now);
}

TeskErrorCode CDlgWithZoomPreview::GetResampledTile(bool force)
{
    if (!m_bPreviewReady || (!m_bPreviewsVisible && !m_bForcePreviewUpdate))
        return kTeskSuccess;
    CRect area = m_rcCurrentBounds;
    // The bounds are relative to the picture, while the render wants document coordinates: a left
    // edge of 10 in a picture that starts at 200 becomes 210.
    area.OffsetRect(m_rcImageBounds.left, m_rcImageBounds.top);
    TeskErrorCode code = kTeskSuccess;
    // Without a preview interface nothing is rendered; the pane is only repainted.
    if (!m_bPreviewSuspended && m_pPreview)
    {
        try
        {
            CRenderPopup popup(this, IDS_EFFECT_RENDERING);
            // Evaluated on its own line because it may record the new pane; inside the condition a
            // true force would skip it.
            const bool valid = IsCachedRenderValid(area);
            if (force || PaintedRepositoryIsChanged() || !valid)
            {
                // The settings are recorded before rendering, so that the next call compares with
                // those this picture was made from. The old pictures go at the same time, so none
                // outlives its settings.
                m_pPaintedRepository.Release();
                GetParameterRepositoryForComparison(&m_pPaintedRepository).Ignore();
                m_itPreview.Detach();
                m_itEffectMask.Detach();
                m_itView.Detach();
                m_scaledEffect.Forget();
                if (m_pPreview->IsWholeImage())
                {
                    // An area narrower than the pane is drawn in its own size from the pane's
                    // top-left corner: 200 by 150 in a pane 300 wide stays 200 by 150. Otherwise
                    // the whole pane is the destination.
                    CRect destination = m_rcEffect;
                    if (m_rcEffect.Width() > area.Width())
                        destination = CRect(m_rcEffect.TopLeft(), area.Size());
                    code =
                        m_pPreview->RenderView(m_pContext, popup.Status(), &area, &destination, &m_itView, 0, 0, 0, 1);
                    // IsCachedRenderValid judges the view by these two rectangles, so they have to
                    // be set together with it.
                    m_rcReviewCanvas = area;
                    m_rcReviewDialog = m_rcEffect;
                }
                else
                    code = m_pPreview->RenderTile(m_pContext, popup.Status(), &area, &m_itPreview, &m_itSelection,
                                                  &m_itEffectMask, m_bSampleMerged, m_bAutoProof != FALSE);
                if (code == kTeskAborted)
                    m_bPreviewPending = FALSE; // no retry until the next change
                // A tile from a failed render is dropped, so that it is not taken for a valid one
                // next time.
                if (code != kTeskSuccess)
                    m_itPreview.Detach();
                PreviewComplete();
            }
        }
        catch (const CQException& failure)
        {
            // A host failure becomes the return code, and the pane is still repainted below.
            code = failure.GetErrorCode();
        }
        catch (...)
        {
            AbandonAfterForeignFailure();
        }
    }
    InvalidateRect(&m_rcEffect, FALSE);
    return code;
}

TeskErrorCode CDlgWithZoomPreview::PreviewOriginalImage()
{
    // Without a preview interface the document is left alone.
    if (!m_pPreview)
        return kTeskSuccess;
    try
    {
        CRenderPopup popup(this, IDS_EFFECT_PROOFING);
        if (!m_pInvalidation)
            GetInvalidation(&m_pInvalidation);
        if (m_bAsyncProof && m_pProcessingJob && m_pProcessingJob->m_pService)
        {
            // Keeps PreviewTick from starting further proofs while the service works; its polling
            // of the job goes on.
            m_bPreviewTimerStopped = TRUE;
            IProcessingService* service = m_pProcessingJob->m_pService;
            bool failed = false;
            // A true answer ends the call with success and starts nothing. The failure flag is
            // looked at only after a false one.
            if (service->QueryJob(m_pProcessingJob->m_nJobID, m_pProcessingJob->m_strJobName, &failed))
                return kTeskSuccess;
            // Caught by this function's own handler, so a failed job switches automatic proofing
            // off like a failed direct proof.
            if (failed)
                throw CQException(kTeskMissingObject);
            if (m_pPreview->NeedsPreparation())
            {
                m_pCommand->PrepareProcessing(m_pContext);
                m_pPreview->EndPreparation();
            }
            // OK stays disabled until ProcessingCallback has applied the result or PreviewTick
            // finds the service idle.
            EnableControl(IDOK, false);
            // This only starts the job, so the document is not marked as proofed and the proof
            // stays pending.
            return service->StartProcessing(m_pCommand, m_pContext, &CDlgWithZoomPreview::ProcessingCallback,
                                            m_pProcessingJob, 0);
        }
        EnableControl(IDOK, true);
        m_pPreview->ApplyToDocument(m_pContext, true, popup.Status());
        // A failed redraw is only traced: the proof itself has been applied and counts as made.
        if (m_pInvalidation && m_pInvalidation->Invalidate().Failed())
            RTRACE(kTraceError, L"CDlgWithZoomPreview::PreviewOriginalImage").Trace(L"ProcessChanges failed\n");
        m_bDocumentProofed = TRUE;
        m_bProofPending = FALSE;
        return kTeskSuccess;
    }
    catch (const CQException& failure)
    {
        // Automatic proofing ends before the error is returned, otherwise the next ticks would run
        // into the same failure again.
        SwitchAutoProofOff();
        m_bPreviewPending = FALSE;
        m_itPreview.Destroy();
        InvalidateRect(&m_rcEffect, FALSE);
        return failure.GetErrorCode();
    }
    catch (...)
    {
        AbandonAfterForeignFailure();
    }
}

void CDlgWithZoomPreview::AbandonAfterForeignFailure()
{
    // A failure that is not the host's own status leaves nothing to trust: the dialog ends as cancelled, and the
    // failure goes on as an unexpected one.
    EndDialog(IDCANCEL);
    // Thrown from within the callers' catch blocks, it passes their sibling handlers by and leaves
    // the function, so no return is needed after the call.
    throw CQException(kTeskMissingObject);
}

int CDlgWithZoomPreview::DeleteOrigPreviewData(int invalidate)
{
    // Without a preview interface nothing was proofed, so there is nothing to remove.
    if (!m_pPreview)
        return 1;
    try
    {
        CRenderPopup popup(this, IDS_EFFECT_REMOVING_PROOF);
        // The false argument takes back what PreviewOriginalImage applied with true.
        m_pPreview->ApplyToDocument(m_pContext, false, popup.Status());
        if (invalidate)
        {
            if (!m_pInvalidation)
                GetInvalidation(&m_pInvalidation);
            if (m_pInvalidation && m_pInvalidation->Invalidate().Failed())
                RTRACE(kTraceError, L"CDlgWithZoomPreview::DeleteOrigPreviewData").Trace(L"ProcessChanges failed\n");
        }
        m_bDocumentProofed = FALSE;
        return 1;
    }
    catch (const CQException&)
    {
        // The document still counts as proofed, because the removal did not finish.
        return 0;
    }
}

void CDlgWithZoomPreview::ProcessingCallback(bool done, bool aborted, CObject* object)
{
    // The service hands back the job that the dialog gave it.
    auto* job = static_cast<CProcessingJob*>(object);
    // A job without its dialog has nobody left to tell.
    if (!job || !job->m_pDialog || !job->m_pDialog->m_bAsyncProof || aborted)
        return;
    // An unfinished job only has its area redrawn, so that partial results can show; nothing is
    // applied yet.
    if (!done)
    {
        if (const CComQIPtr<IInvalidation> invalidation{job->m_pInvalidationSource})
            invalidation->InvalidateArea(nullptr, nullptr, 0, 1, nullptr).Ignore();
        return;
    }
    // Only the editor's target takes the result into the document: without one the job is not applied, and the
    // service is told so when the proof ends.
    if (!job->m_pTarget)
        return;
    job->m_pTarget->FinishJob(nullptr, 0);
    job->m_pTarget->AfterJob();
    // Set only after both calls to the target have returned, so an exception from either leaves
    // the job marked as not applied.
    job->m_bApplied = true;
    job->m_pDialog->EnableControl(IDOK, true);
}

void CDlgWithZoomPreview::OnAutoproof()
{
    // The skinned frame's own box where it was made; otherwise the template's, which either frame may bind.
    const CButton& box =
        m_chkAutoProofSkinned.GetSafeHwnd() ? static_cast<const CButton&>(m_chkAutoProofSkinned) : m_chkAutoProof;
    // A frame with neither box has automatic proofing off.
    m_bAutoProof = box.GetSafeHwnd() && box.GetCheck() == BST_CHECKED;
    // The service is used only while the previews are hidden; with them visible the proof is made
    // directly.
    m_bAsyncProof = m_pProcessingJob && m_bAutoProof && !m_bPreviewsVisible;
    if (m_bAutoProof)
    {
        StopProofTimer();
        StopPreviewOnlyTimer();
        if (OnFullUpdate() == kTeskSuccess)
        {
            // The forced call renders anew whatever is cached. The update after it can reuse that
            // picture, and it repaints the dialog and clears the pending flag.
            GetResampledTile(true);
            OnPreviewUpdate(false);
            StartProofTimer(0);
        }
        else
            DeleteOrigPreviewData(1);
    }
    else
    {
        StopProofTimer();
        DeleteOrigPreviewData(1);
        StartProofTimer(0);
    }
    // Set last, because starting and stopping the timers above may have changed the flag.
    m_bPreviewTimerStopped = m_bAsyncProof;
    if (!m_bAsyncProof)
        EndJobProcessing();
}

void CDlgWithZoomPreview::OnFullprev()
{
    OnFullUpdate();
    if (::GetActiveWindow() != m_hWnd)
        ::SetActiveWindow(m_hWnd);
    if (::GetFocus() != m_hWnd)
        SetFocus();
}

TeskErrorCode CDlgWithZoomPreview::CreateMasterPreview()
{
    // Without a preview interface there is no source picture.
    if (!m_bPreviewReady || !m_pPreview)
        return kTeskSuccess;
    m_pPreview->GetSourceImage(m_pContext, &m_rcImageBounds, &m_itOriginal, &m_itSelection);
    m_pPreview->GetMasterPreview(&m_itMasterPreview);
    // GetSourceImage fills the selection in any case, so it is detached when the command reports
    // none.
    if (!m_pPreview->HasSelection())
        m_itSelection.Detach();
    m_itView.Detach();
    m_scaledOriginal.Forget();
    if (!m_bHasPreview)
        return kTeskSuccess;
    m_Zoom.SetZoom(1.0);
    m_nImageWidth = m_nCurrentImageWidth = m_itOriginal.GetWidth();
    m_nImageHeight = m_nCurrentImageHeight = m_itOriginal.GetHeight();
    MeasurePanes(/*effect=*/true);
    // A layer with transparent margins opens on what can be seen of it.
    CRect content = VisibleContent(m_itOriginal);
    if (HasShowSelectionOnly() && m_itSelection.IsAttached())
    {
        content = m_itSelection.GetRect();
        // The selection lies in document coordinates and is moved into those of the picture: a
        // left edge of 250 in a picture that starts at 200 becomes 50.
        content.OffsetRect(-m_rcImageBounds.left, -m_rcImageBounds.top);
    }
    // The command's own centre goes first. Otherwise it is the middle of the content: left 20 and
    // width 101 give 20 + 50 = 70.
    if (!m_pPreview->GetPreviewCenter(m_pContext, &m_ptPreviewCenter))
        m_ptPreviewCenter = CPoint(content.left + content.Width() / 2, content.top + content.Height() / 2);
    ChangeZoom(false);
    return kTeskSuccess;
}

void CDlgWithZoomPreview::ResetOriginalImage()
{
    if (!m_itView.IsAttached())
    {
        CreateMasterPreview();
        return;
    }
    SetOriginalImage();
    // Detached only now, because SetOriginalImage does nothing without an attached view.
    m_itView.Detach();
}

void CDlgWithZoomPreview::SetOriginalImage()
{
    if (!m_itView.IsAttached() || !m_pPreview)
        return;
    m_pPreview->GetSourceImage(m_pContext, &m_rcImageBounds, &m_itOriginal, &m_itSelection);
    m_scaledOriginal.Forget();
    const CRect image(CPoint(), m_rcImageBounds.Size());
    // The new source may be smaller than the old one, so the visible part is clipped to it. Unlike
    // CreateMasterPreview, this keeps the current position.
    m_rcCurrentBounds.IntersectRect(&m_rcCurrentBounds, &image);
    m_nImageWidth = m_nCurrentImageWidth = m_itOriginal.GetWidth();
    m_nImageHeight = m_nCurrentImageHeight = m_itOriginal.GetHeight();
    ChangeZoom(false);
}
