/*
 * Drives a modeless progress window through its public calls and reads the results back from its
 * controls, the taskbar, the registry and a saved log. The fixture sets the text formats and the
 * registry before it creates the window, and each test begins with counts and bars untouched.
 * SetProcessSize comes before the file steps, since it gives both bars their ranges. BatchDone
 * ends a run, and its argument decides whether it waits for the user.
 */
#include "panels/dialogs/BatchProgressDlg.h"

#include "framework/File.h"
#include "panels/dialogs/AppDialogIds.h"
#include "tests/support/ControlTest.h"

#include <vector>

namespace
{
class BatchProgressDlgTest : public CControlTest
{
protected:
    BatchProgressDlgTest()
    {
        // The first number is the current file and the second the total: SetProcessSize(3, 10)
        // shows "File 1 of 3".
        dialog.m_strFileCountFormat = L"File %d of %d";
        dialog.m_strJobReportFormat = L"%d done, %d skipped";
        dialog.m_pRegistry = host.Registry();
        dialog.Create(IDD_BATCH_PROGRESS, &parent);
        dialog.ShowWindow(SW_SHOW);
        user.Settle();
    }
    // The window has no modal loop to end it, so it is destroyed here, before the dialog member
    // goes.
    ~BatchProgressDlgTest() override { dialog.DestroyWindow(); }

    CString Text(int id) const { return dialog.GetDlgItemText(id); }
    int Position(int id) const { return static_cast<int>(dialog.SendDlgItemMessage(id, PBM_GETPOS)); }
    int Height() const { return dialog.GetWindowRect().Height(); }

    CBatchProgressDlg dialog{&parent};
};

TEST_F(BatchProgressDlgTest, TheFilesCountUpAndThePastTheEndStepMarksTheTaskbar)
{
    ASSERT_TRUE(dialog.m_hWnd);
    dialog.SetProcessSize(3, 10);
    EXPECT_EQ(Text(IDC_BATCH_FILE_COUNT), L"File 1 of 3");
    EXPECT_FALSE(dialog.GetDlgItem(IDC_BATCH_OK)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(IDC_BATCH_ABORT)->IsWindowEnabled());
    // Two steps put the file bar at 2 of 10, so the zero expected after NextFile shows a real
    // reset.
    dialog.StepFile();
    dialog.StepFile();
    EXPECT_EQ(Position(IDC_BATCH_FILE), 2);

    // Three files take three calls: the first two move to files 2 and 3, and the third goes past
    // the end. The text then stays at 3 of 3. The overlay is checked before each call, so it may
    // appear with the third and no sooner.
    const wchar_t* const shown[] = {L"File 2 of 3", L"File 3 of 3", L"File 3 of 3"};
    for (const wchar_t* text : shown)
    {
        EXPECT_FALSE(host.Taskbar().ShowsOverlay());
        dialog.NextFile();
        EXPECT_EQ(Text(IDC_BATCH_FILE_COUNT), text);
        EXPECT_EQ(Position(IDC_BATCH_FILE), 0);
    }
    EXPECT_TRUE(host.Taskbar().ShowsOverlay()) << "past the last file";
    // The taskbar works with file number 4 of 3, which gives 400 / 3 = 133 in whole numbers. The
    // overall bar stops at its upper limit of 3.
    EXPECT_EQ(host.Taskbar().ShownPercentage(), 4 * 100 / 3);
    EXPECT_EQ(Position(IDC_BATCH_OVERALL), 3);

    dialog.BatchDone(0);
    EXPECT_TRUE(dialog.GetDlgItem(IDC_BATCH_OK)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_BATCH_ABORT)->IsWindowEnabled());
    EXPECT_EQ(Position(IDC_BATCH_OVERALL), 0) << "without a wait the bars go back";
}

TEST_F(BatchProgressDlgTest, BarsOfMoreThanSixtyFiveThousandStepsDoNotWrap)
{
    ASSERT_TRUE(dialog.m_hWnd);
    // Both sizes exceed 65535, the most that a 16-bit half of a message parameter holds. Cut to 16
    // bits, 70000 would become 4464 and 100000 would become 34464.
    dialog.SetProcessSize(70000, 100000);
    PBRANGE range{};
    // With a PBRANGE to fill, the control reports both limits in full 32-bit numbers.
    dialog.SendDlgItemMessage(IDC_BATCH_OVERALL, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iHigh, 70000);
    dialog.SendDlgItemMessage(IDC_BATCH_FILE, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iHigh, 100000);
}

TEST_F(BatchProgressDlgTest, TheJobReportCountsAndStartsAgain)
{
    ASSERT_TRUE(dialog.m_hWnd);
    dialog.UpdateJobReport(true, false);
    dialog.UpdateJobReport(true, false);
    dialog.UpdateJobReport(false, true);
    EXPECT_EQ(Text(IDC_BATCH_JOB_REPORT), L"2 done, 1 skipped");
    // A job cannot be both done and skipped, so this pair of flags changes neither count. The pair
    // below, with both flags false, sets the counts back to zero.
    dialog.UpdateJobReport(true, true);
    EXPECT_EQ(Text(IDC_BATCH_JOB_REPORT), L"2 done, 1 skipped") << "refused";
    dialog.UpdateJobReport(false, false);
    EXPECT_EQ(Text(IDC_BATCH_JOB_REPORT), L"0 done, 0 skipped");
}

TEST_F(BatchProgressDlgTest, AbortAndEscapeOnlyRaiseTheFlagAndOkEndsTheWait)
{
    ASSERT_TRUE(dialog.m_hWnd);
    dialog.SetProcessSize(2, 1);
    // Escape must leave the window up, because the running batch reads the flag and ends in its
    // own time.
    user.Type(L"{Esc}");
    EXPECT_TRUE(dialog.BatchCancelled());
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(host.Registry()->GetInt(CBatchProgressDlg::kPlacementSection, L"ProgL", -1), dialog.GetWindowRect().left)
        << "the placement is saved";

    bool waited = false;
    // BatchDone(1) does not return until OK is clicked, so it runs through user.Start and the test
    // can go on to make that click. The flag is set after the return, which tells waiting from
    // finished.
    user.Start([&] {
        dialog.BatchDone(1);
        waited = true;
    });
    EXPECT_FALSE(waited) << "waits for OK";
    user.Click(*dialog.GetDlgItem(IDC_BATCH_OK));
    EXPECT_TRUE(waited);
    EXPECT_TRUE(dialog.DlgDone());
}

TEST_F(BatchProgressDlgTest, ShowingTheLogGrowsTheWindowEachTimeAndHiddenItsHeightIsFixed)
{
    ASSERT_TRUE(dialog.m_hWnd);
    dialog.ShowBatchProgress(false);
    const int collapsed = Height();
    const auto listHeight = [&] { return dialog.GetDlgItem(IDC_BATCH_LOG)->GetWindowRect().Height(); };
    const int list = listHeight();
    dialog.ShowBatchProgress(true);
    EXPECT_EQ(Height(), collapsed + list);
    // Showing the log may lay the list out at another height, so it is measured again. The second
    // growth adds this new height and not the one from before the first showing.
    const int grown = Height(), laidOut = listHeight();
    dialog.ShowBatchProgress(true);
    EXPECT_EQ(Height(), grown + laidOut) << "each call grows it by the list's height, as hosts expect";
    EXPECT_TRUE(dialog.GetDlgItem(IDC_BATCH_LOG)->IsWindowVisible());

    dialog.ShowBatchProgress(false);
    CRect tracked = dialog.GetWindowRect();
    // WM_SIZING hands over the proposed rectangle for the dialog to correct. The proposal is too
    // narrow and 200 pixels too tall: the width must come back as the minimum, and the height as
    // it was.
    tracked.right = tracked.left + 100;
    tracked.bottom += 200;
    dialog.SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&tracked));
    EXPECT_EQ(tracked.Width(), int{CBatchProgressDlg::kNarrowest});
    EXPECT_EQ(tracked.Height(), Height()) << "the height stays while the log is hidden";
}

TEST_F(BatchProgressDlgTest, TheLogIsWrittenAsUtf16LinesAndItsFolderIsKept)
{
    ASSERT_TRUE(dialog.m_hWnd);
    dialog.AddMessage(L"a");
    dialog.AddMessage(L"bc");
    const CString path = L"C:\\windows\\temp\\batch-log-test.log";
    ASSERT_TRUE(dialog.SaveLogTo(path));
    EXPECT_EQ(dialog.GetLogDir(), L"C:\\windows\\temp") << "the next save starts in its folder, without a backslash";
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    // The room exceeds the 16 bytes expected, so surplus output would be read too and fail the
    // comparison. Those bytes are 2 for the byte order mark, 2 and 4 for "a" and its line end, and
    // 4 and 4 for "bc" and its own.
    std::vector<unsigned char> bytes(64);
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    file.Close();
    ::DeleteFileW(path);
    EXPECT_EQ(bytes,
              (std::vector<unsigned char>{0xFF, 0xFE, 'a', 0, 0x0D, 0, 0x0A, 0, 'b', 0, 'c', 0, 0x0D, 0, 0x0A, 0}));
    // The folder does not exist, so the save fails with one message box, and the folder of the
    // last good save is kept.
    EXPECT_FALSE(dialog.SaveLogTo(L"C:\\windows\\temp\\no such folder\\run.log"));
    ASSERT_EQ(app.messageBoxes.size(), 1U) << "the user is told";
    EXPECT_EQ(dialog.GetLogDir(), L"C:\\windows\\temp");
}

TEST_F(BatchProgressDlgTest, ALogLongerThanOneWriteIsSavedWhole)
{
    ASSERT_TRUE(dialog.m_hWnd);
    // Long lines, so that blocks end inside them: more text than a block holds, a few times over.
    constexpr int kLengths[] = {300000, 170000, 1, 420000};
    // The byte order mark is one UTF-16 unit at the start of the file. With it, the four lines,
    // their number prefixes and their line ends make 890018 characters.
    std::wstring expected(1, L'\xFEFF');
    for (int index = 0; index < static_cast<int>(std::size(kLengths)); ++index)
    {
        // Each line has its own number and letter, so a lost, repeated or swapped block changes
        // the text and not just its length.
        const CString line =
            CString::Formatted(L"%d ", index) + CString(static_cast<wchar_t>(L'a' + index), kLengths[index]);
        dialog.AddMessage(line);
        expected += line.GetString();
        expected += L"\r\n";
    }
    const CString path = L"C:\\windows\\temp\\batch-log-long.log";
    ASSERT_TRUE(dialog.SaveLogTo(path));
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    // The 16 spare characters let a file that is too long show up as a mismatch. Read counts
    // bytes, hence the division.
    std::wstring saved(expected.size() + 16, L'\0');
    saved.resize(file.Read(saved.data(), static_cast<UINT>(saved.size() * sizeof(wchar_t))) / sizeof(wchar_t));
    file.Close();
    ::DeleteFileW(path);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings; the two
    // lengths are reported instead.
    EXPECT_TRUE(saved == expected) << "saved " << saved.size() << " characters of " << expected.size();
}
} // namespace
