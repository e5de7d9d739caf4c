#include "framework/DeviceContext.h"
#include "framework/WinApp.h"
#include "gallery/Page.h"
#include "gallery/host/SampleHost.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "gdi/Color.h"
#include "panels/dialogs/AppDialogIds.h"
#include "panels/dialogs/BatchProgressDlg.h"

#include <shlobj.h>

#include <algorithm>
#include <array>
#include <memory>

namespace
{
constexpr int kPictures = 12;
constexpr int kBandsPerPicture = 8;
/// The editor's command is slow: each band takes at least this long, so that the user can follow and abort.
constexpr DWORD kBandMilliseconds = 40;
/// Every fifth picture is too small for the command, and is skipped.
constexpr int kSkippedEvery = 5;

const std::array<const wchar_t*, 4> kNames = {L"Harbour", L"Meadow", L"Glacier", L"Orchard"};

/// Handles what is waiting, for the batch dialog's keys too, until the time has passed. False once the program is
/// asked to end; the request is passed on.
bool PumpFor(DWORD milliseconds, HWND dialog)
{
    const ULONGLONG end = ::GetTickCount64() + milliseconds;
    for (;;)
    {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            if (message.message == WM_QUIT)
            {
                ::PostQuitMessage(static_cast<int>(message.wParam));
                return false;
            }
            if (!::IsDialogMessageW(dialog, &message))
            {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return true;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

/// Luminance is a weighted sum of levels whose weights add up to this.
constexpr int kLuminancePerLevel = 100;
/// The sample pictures have 24 bits a pixel: blue, green, red.
constexpr int kBytesPerPixel = 3;
constexpr int kWhite = 255;

/// The sepia tone of a grey level: blue darkened, green a little and red lifted, each kept within a byte.
struct SSepia
{
    int bluePerWhite = 200;
    int greenPerWhite = 235;
    int greenLift = 10;
    int redLift = 30;

    RGBQUAD Of(int grey) const
    {
        return {static_cast<BYTE>(grey * bluePerWhite / kWhite),
                static_cast<BYTE>(std::min(kWhite, grey * greenPerWhite / kWhite + greenLift)),
                static_cast<BYTE>(std::min(kWhite, grey + redLift)), 0};
    }
};

/// Tones one band of rows of a 24-bit picture in sepia. Returns the sum of the grey values, for the log.
ULONGLONG ToneBand(CRowIterator& picture, int band)
{
    const int height = picture.GetHeight();
    const int top = height * band / kBandsPerPicture, bottom = height * (band + 1) / kBandsPerPicture;
    ULONGLONG sum = 0;
    for (int row = top; row < bottom; ++row)
    {
        const CRowLock lock(picture, row);
        BYTE* pixel = lock.BytePtr();
        if (!pixel)
            continue;
        for (int x = 0; x < picture.GetWidth(); ++x, pixel += kBytesPerPixel)
        {
            const int grey = ColorLuminance(RGB(pixel[2], pixel[1], pixel[0])) / kLuminancePerLevel;
            sum += static_cast<ULONGLONG>(grey);
            const RGBQUAD toned = SSepia{}.Of(grey);
            pixel[0] = toned.rgbBlue;
            pixel[1] = toned.rgbGreen;
            pixel[2] = toned.rgbRed;
        }
    }
    return sum;
}

/// Where the editor offers to save a log first.
CString DocumentsFolder()
{
    wchar_t folder[MAX_PATH] = {};
    return SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder)) ? folder : L"";
}

class CBatchPage : public CGalleryPage
{
public:
    CBatchPage() : CGalleryPage(L"PAGE_BATCH") {}

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        // The template marks where the last toned picture shows; the page paints it there itself.
        CWnd* place = GetDlgItem(IDC_BATCH_PICTURE);
        m_picturePlace = place->GetRectInParent();
        place->DestroyWindow();
        return TRUE;
    }

    CString Describe(const SNotification&) const override { return {}; }

    afx_msg void OnPaint()
    {
        CPaintDC paint(this);
        paint.Draw3dRect(m_picturePlace, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
        CRect inside = m_picturePlace;
        inside.DeflateRect(1, 1);
        if (m_shown.IsAttached())
            m_shown.DrawImage(paint, inside, CRect(CPoint(), m_shown.GetSize()));
    }

    /// Half-way through a batch, with its log shown.
    void PoseForScreenshot() override
    {
        m_posed = std::make_unique<CBatchProgressDlg>(this);
        if (!OpenBatch(*m_posed))
            return;
        m_posed->ShowBatchProgress(true);
        RunBatch(*m_posed, kPictures / 2, /*bandMilliseconds=*/0);
    }

    bool OpenBatch(CBatchProgressDlg& batch)
    {
        batch.m_strFileCountFormat = CString::FromResource(IDS_BATCH_FILE_COUNT);
        batch.m_strJobReportFormat = CString::FromResource(IDS_BATCH_JOB_REPORT);
        batch.m_pRegistry = CSampleHost::Current().Registry();
        batch.SetInitialLogDir(DocumentsFolder());
        if (!batch.Create(IDD_BATCH_PROGRESS, this))
            return false;
        // The template has room for the log; it starts folded away.
        batch.ShowBatchProgress(false);
        batch.ShowWindow(SW_SHOW);
        return true;
    }

    afx_msg void OnRun()
    {
        CBatchProgressDlg batch(this);
        if (!OpenBatch(batch))
            return;
        // As an editor does while a batch runs: its own window waits.
        CWnd* main = AfxGetMainWnd();
        main->EnableWindow(FALSE);
        const bool finished = RunBatch(batch, kPictures, kBandMilliseconds);
        // An aborted batch always waits, so that the user can read and save its log.
        if (finished && (IsDlgButtonChecked(IDC_BATCH_WAIT) || batch.BatchCancelled()))
            batch.BatchDone(1);
        else if (finished)
            batch.BatchDone(0);
        main->EnableWindow(TRUE);
        if (::IsWindow(batch))
            batch.DestroyWindow();
        Log(batch.BatchCancelled() ? L"The batch was aborted" : L"The batch ran to its end");
    }

    /// Tones the first so many pictures of the batch, handling messages for the given time after each band (none
    /// without a time). False when the program is asked to end before the batch has.
    bool RunBatch(CBatchProgressDlg& batch, int pictures, DWORD bandMilliseconds)
    {
        batch.SetProcessSize(kPictures, kBandsPerPicture);
        for (int index = 0; index < pictures && !batch.BatchCancelled(); ++index)
        {
            const CString name = CString::Formatted(L"%s %d", kNames[index % kNames.size()], index + 1);
            if ((index + 1) % kSkippedEvery == 0)
            {
                batch.AddMessage(name + L": skipped, the file is read-only");
                batch.UpdateJobReport(false, true);
                batch.NextFile();
                continue;
            }
            CRowIterator picture = MakeSamplePicture(320 + 40 * index, 240 + 20 * index);
            ULONGLONG sum = 0;
            for (int band = 0; band < kBandsPerPicture && !batch.BatchCancelled(); ++band)
            {
                sum += ToneBand(picture, band);
                batch.StepFile();
                if (bandMilliseconds && !PumpFor(bandMilliseconds, batch))
                    return false;
            }
            if (batch.BatchCancelled())
                break;
            const ULONGLONG pixels = static_cast<ULONGLONG>(picture.GetWidth()) * picture.GetHeight();
            batch.AddMessage(CString::Formatted(L"%s: toned %d x %d pixels, average grey %d", name.GetString(),
                                                picture.GetWidth(), picture.GetHeight(),
                                                static_cast<int>(sum / std::max<ULONGLONG>(pixels, 1))));
            batch.UpdateJobReport(true, false);
            batch.NextFile();
            m_shown = picture;
            InvalidateRect(&m_picturePlace, FALSE);
        }
        if (batch.BatchCancelled())
            batch.AddMessage(L"Aborted by the user");
        return true;
    }

    CRect m_picturePlace;
    CRowIterator m_shown;
    std::unique_ptr<CBatchProgressDlg> m_posed;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBatchPage, CGalleryPage)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_BATCH_RUN, &CBatchPage::OnRun)
END_MESSAGE_MAP()

const TPageEntry<CBatchPage> kEntry(
    {EPageGroup::Dialogs, L"batch", L"Batch progress",
     L"CBatchProgressDlg follows a batch of pictures: bars, counts, a log to show and save, and abort."});
} // namespace
