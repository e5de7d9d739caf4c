/*
 * Registers a gallery page that runs pretend jobs under CStatusControlPopup. Each button calls
 * RunJob, which sets up a popup and passes its status control to Filter; Filter reports progress
 * until its time is up or it is told to stop. The work runs inside the button's handler, which
 * returns only when the job has ended.
 */
#include "frame/dialogs/StatusControlPopup.h"
#include "framework/WinApp.h"
#include "gallery/Page.h"
#include "gallery/pages/dialogs/DialogsIds.h"

namespace
{
/// Stands for a filter that takes its time over an image. It knows the status block, and nothing of windows.
bool Filter(DWORD durationMs, CStatusControl* status)
{
    constexpr DWORD kBandMs = 10;
    // The range is the duration in milliseconds, so elapsed time serves directly as progress.
    status->SetRange(static_cast<int>(durationMs));
    const DWORD start = ::GetTickCount();
    // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to
    // 0x00000010 it gives 32. A duration of 0 skips the loop and counts as finished.
    for (DWORD done = 0; done < durationMs; done = ::GetTickCount() - start)
    {
        status->SetStatusText(done < durationMs / 2 ? L"Measuring the noise..." : L"Smoothing the shadows...");
        // A nonzero result is the request to stop. It is seen once per pass, so a cancel waits for
        // about one sleep.
        if (status->SetProgress(static_cast<int>(done)))
            return false;
        ::Sleep(kBandMs);
    }
    return true;
}

void RunJob(const wchar_t* name, DWORD durationMs, bool canCancel)
{
    CStatusControlPopup popup(AfxGetMainWnd());
    popup.SetTitle(name);
    popup.SetDelay(/*seconds=*/0.5, /*threshold=*/25);
    if (!canCancel)
    {
        popup.HideCancel();
        popup.OverrideStatusText(L"Reading the brushes folder...");
    }
    const bool finished = Filter(durationMs, popup.GetStatusControl());
    // Read while the popup is still in scope. A null m_hWnd means that there is no popup window at
    // the end of the job.
    Log(CString::Formatted(L"%s: %s, %s", name, finished ? L"finished" : L"cancelled",
                           popup.m_hWnd ? L"with the popup" : L"without a popup"));
}

class CProgressPage : public CGalleryPage
{
public:
    CProgressPage() : CGalleryPage(L"PAGE_PROGRESS") {}

private:
    void PoseForScreenshot() override
    {
        m_posed = std::make_unique<CStatusControlPopup>(AfxGetMainWnd());
        m_posed->SetTitle(L"Reduce Noise");
        // Turned off before the first status arrives, as no job runs here that could outlast a
        // delay.
        m_posed->EnableDelay(false);
        m_posed->GetStatusControl()->SetStatusText(L"Smoothing the shadows...");
        m_posed->GetStatusControl()->SetProgress(62);
    }

    CString Describe(const SNotification&) const override { return {}; }

    afx_msg void OnLong() { RunJob(L"Reduce Noise", 5000, /*canCancel=*/true); }
    // 300 ms is shorter than the half second that RunJob sets as the delay.
    afx_msg void OnShort() { RunJob(L"Sharpen", 300, /*canCancel=*/true); }
    afx_msg void OnUnstoppable() { RunJob(L"Update Brushes", 2500, /*canCancel=*/false); }

    std::unique_ptr<CStatusControlPopup> m_posed;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgressPage, CGalleryPage)
    ON_BN_CLICKED(IDC_JOB_LONG, &CProgressPage::OnLong)
    ON_BN_CLICKED(IDC_JOB_SHORT, &CProgressPage::OnShort)
    ON_BN_CLICKED(IDC_JOB_UNSTOPPABLE, &CProgressPage::OnUnstoppable)
END_MESSAGE_MAP()

const TPageEntry<CProgressPage> kEntry(
    {EPageGroup::Dialogs, L"progress-popup", L"Progress popup",
     L"CStatusControlPopup appears only for work that turns out to be slow, and lets the user stop it."});
} // namespace
