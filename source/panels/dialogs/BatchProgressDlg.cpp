/*
 * Drives the window that accompanies a running batch. SetProcessSize resets the bars, counters and
 * buttons, the host then reports steps, files, messages and job results as they come, and
 * BatchDone fills the bars and swaps Abort for OK. Aborting only raises a flag for the host to
 * poll, so the window stays up until OK or the host closes it. Log lines are kept both in the list
 * box and in m_logLines, and saving uses the second while their counts agree. OnSize computes the
 * layout from a table of rows, and showing or hiding the log changes the window's height, which
 * OnSizing then holds.
 */
#include "panels/dialogs/BatchProgressDlg.h"

#include "frame/TeskResourceManager.h"
#include "frame/Trace.h"
#include "frame/services/HostServices.h"
#include "framework/DataExchange.h"
#include "framework/DeviceContext.h"
#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "framework/WinApp.h"
#include "panels/dialogs/AppDialogIds.h"
#include "xui/Metrics.h"
#include "xui/overlays/OverlayIds.h"

#include <algorithm>
#include <vector>

namespace
{
// The layout, in pixels at 96 dpi: the margins are not scaled, the rows are.
constexpr int kMargin = 5;
constexpr int kRowHeight = 15;
constexpr int kButtonRowFromBottom = 30;
constexpr int kLogGapAboveButtons = 8;
/// The log keeps room for this many times its lines each time it fills, so that adding a line costs the same however
/// long the log is.
constexpr int kLogRoomGrowth = 2;
constexpr int kFirstRowTop = 8;
// Serves both as the first height without the log and as the least height with it; both are
// heights of the whole window, frame included.
constexpr int kCollapsedHeight = 300;
/// Where each button stands, from the middle of the dialog.
constexpr int kOkFromMiddle = -140;
// These offsets lead to the buttons' left edges: with a client width of 400 at 96 dpi, the three
// buttons start at 60, 160 and 260.
constexpr int kAbortFromMiddle = -40;
constexpr int kSaveLogFromMiddle = 60;

/// The rows from the top, each with the gap above it (the first's is its top).
struct SRow
{
    int id;
    int gapAbove;
};
// OnSize adds the gaps up, so at 96 dpi the rows start at 8, 33, 53, 78, 98 and 123. A gap runs
// from top to top and includes the 15 pixels of the row above: a gap of 20 leaves 5 clear.
constexpr SRow kRows[] = {
    {IDC_BATCH_JOB_REPORT, kFirstRowTop}, {IDC_BATCH_FILE_COUNT, 25}, {IDC_BATCH_FILE, 20},
    {IDC_BATCH_OVERALL_LABEL, 25},        {IDC_BATCH_OVERALL, 20},    {IDC_BATCH_SHOW_LOG, 25},
};
constexpr int kLogGapAbove = 20;

// Windows stores this low byte first, so the file begins with the bytes FF FE, the mark of
// little-endian UTF-16.
constexpr wchar_t kByteOrderMark = 0xFEFF;
constexpr wchar_t kLineEnd[] = {L'\r', L'\n'};
} // namespace

BEGIN_MESSAGE_MAP(CBatchProgressDlg, CDialog)
    ON_BN_CLICKED(IDC_BATCH_SAVE_LOG, &CBatchProgressDlg::OnSavelog)
    ON_BN_CLICKED(IDC_BATCH_OK, &CBatchProgressDlg::OnStatusok)
    ON_BN_CLICKED(IDC_BATCH_ABORT, &CBatchProgressDlg::OnAbort)
    ON_BN_CLICKED(IDC_BATCH_SHOW_LOG, &CBatchProgressDlg::OnShowBatchProgress)
    ON_WM_SIZE()
    ON_WM_SIZING()
END_MESSAGE_MAP()

CBatchProgressDlg::CBatchProgressDlg(CWnd* parent)
    : CDialog(IDD_BATCH_PROGRESS, parent), m_collapsedHeight(XUIScale(kCollapsedHeight))
{
    const CTeskResourceManager resources(kControlsModule);
    InitModalIndirect(FindTemplate());
    AcquireTaskbarProgress(m_taskbar);
}

void CBatchProgressDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // The batch methods test m_hWnd before they touch a bar, so they may be called before the bars
    // are attached here.
    DDX_Control(exchange, IDC_BATCH_OVERALL, m_overall);
    DDX_Control(exchange, IDC_BATCH_FILE, m_file);
}

BOOL CBatchProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (GetDlgItem(IDC_BATCH_SHOW_LOG))
        m_showLog.SubclassDlgItem(IDC_BATCH_SHOW_LOG, this);
    // Set last, because OnSize ignores sizes that arrive before the controls are attached.
    m_initialised = true;
    return TRUE;
}

// The batch

ITaskbarProgress* CBatchProgressDlg::Taskbar(HWND& mainWindow) const
{
    const CWnd* main = AfxGetMainWnd();
    // Filled in even when the result is null; callers use the window only together with a service
    // that is not null.
    mainWindow = main ? main->GetSafeHwnd() : nullptr;
    return m_taskbarProgress && mainWindow ? m_taskbar.p : nullptr;
}

void CBatchProgressDlg::EnableButton(int id, bool enable)
{
    if (CWnd* button = GetDlgItem(id))
        button->EnableWindow(enable);
}

void CBatchProgressDlg::MakeDefault(int id)
{
    // Changing the default id alone is not enough, since a push button with the focus takes Enter
    // for itself. The focus may also still be on a button that the caller has just disabled.
    SetDefID(id);
    if (CWnd* button = GetDlgItem(id))
        GotoDlgCtrl(button);
}

void CBatchProgressDlg::ShowFileCount()
{
    SetDlgItemText(IDC_BATCH_FILE_COUNT, CString::Formatted(m_strFileCountFormat, m_currentFile, m_totalFiles));
}

void CBatchProgressDlg::SetProcessSize(int files, int stepsPerFile)
{
    HWND main = nullptr;
    if (ITaskbarProgress* taskbar = Taskbar(main))
        taskbar->EndProgress(main, 0);
    // Of these three buttons only Abort works while the batch runs; BatchDone turns this round.
    EnableButton(IDC_BATCH_SAVE_LOG, false);
    EnableButton(IDC_BATCH_OK, false);
    EnableButton(IDC_BATCH_ABORT, true);
    MakeDefault(IDC_BATCH_ABORT);
    // 32-bit ranges, so that a batch of more than 65535 files or steps still shows its progress.
    for (auto [bar, upper] : {std::pair{&m_overall, files}, std::pair{&m_file, stepsPerFile}})
    {
        if (!bar->m_hWnd)
            continue;
        bar->SetRange32(0, upper);
        bar->SetPos(0);
        bar->SetStep(1);
    }
    m_totalFiles = files;
    // The number is that of the file in progress, counted from 1, so the first file shows before
    // NextFile is ever called.
    m_currentFile = 1;
    ShowFileCount();
    // With neither flag set, this zeroes both counters and shows the report again.
    UpdateJobReport(false, false);
}

void CBatchProgressDlg::StepFile()
{
    if (m_file.m_hWnd)
        m_file.StepIt();
}

// To be called after each file, the last one included. With 3 files the calls take the number to
// 2, 3 and 4; at 4 the count text stays at file 3 and the taskbar button gets its overlay icon
// instead.
void CBatchProgressDlg::NextFile()
{
    ++m_currentFile;
    HWND main = nullptr;
    ITaskbarProgress* taskbar = Taskbar(main);
    if (m_currentFile <= m_totalFiles)
        ShowFileCount();
    else if (taskbar)
    {
        // Past the last file: the button is marked as done.
        const CTeskResourceManager resources(kSkinModule);
        // LoadIconW returns a shared icon, so there is nothing to destroy here.
        if (HICON done = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_BATCH_DONE)))
            taskbar->SetOverlayIcon(main, done, nullptr);
    }
    if (taskbar)
        taskbar->SetProgress(main, static_cast<ULONGLONG>(m_currentFile), static_cast<ULONGLONG>(m_totalFiles));
    if (m_file.m_hWnd)
        m_file.SetPos(0);
    if (m_overall.m_hWnd)
        m_overall.StepIt();
}

void CBatchProgressDlg::AddMessage(const CString& line)
{
    CListBox* list = static_cast<CListBox*>(GetDlgItem(IDC_BATCH_LOG));
    if (!list)
    {
        RTRACE(kTraceError, L"CBatchProgressDlg::AddMessage").Trace(L"The pListBox pointer is NULL.\n");
        return;
    }
    // Measuring needs a device context, so it is done only for a line with more characters than
    // the longest one so far.
    if (line.GetLength() > m_longestMessage.GetLength())
    {
        m_longestMessage = line;
        CClientDC dc(list);
        // A new device context has the system font selected; without the list's own font the width
        // would not match what the list draws.
        const CSelection font = dc.SelectObject(list->GetFont());
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, line, line.GetLength(), &extent);
        // A list box does not work out its scrolling width from its items, so a line wider than
        // the box could not be scrolled into view without this.
        if (list->GetClientRect().Width() < extent.cx)
            list->SendMessage(LB_SETHORIZONTALEXTENT, extent.cx);
    }
    const auto count = static_cast<int>(list->SendMessage(LB_GETCOUNT));
    if (count >= m_logRoom)
    {
        // The room goes to 2 for an empty list, and then to 4, 8 and 16 when the count reaches 2,
        // 4 and 8. LB_INITSTORAGE takes the number of items still to come, hence the subtraction.
        m_logRoom = std::max(count, 1) * kLogRoomGrowth;
        list->SendMessage(LB_INITSTORAGE, static_cast<WPARAM>(m_logRoom - count), 0);
    }
    // LB_ERR and LB_ERRSPACE are negative, so a line that the list refused is not kept either.
    // That keeps the two counts equal, which WriteLog checks before it trusts m_logLines.
    if (list->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.GetString())) >= 0)
        m_logLines.push_back(line);
}

void CBatchProgressDlg::UpdateJobReport(bool first, bool second)
{
    if (first && second)
    {
        RTRACE(kTraceError, L"CBatchProgressDlg::UpdateJobReport")
            .Trace(L"Incorrect using this function, the parameters cannot be both true! \n");
        return;
    }
    if (!first && !second)
        m_firstCount = m_secondCount = 0;
    // Counted before the format is checked, so jobs reported while the format is empty still show
    // up once it is set. Two calls with first and one with second give 2 and 1.
    m_firstCount += first ? 1 : 0;
    m_secondCount += second ? 1 : 0;
    if (m_strJobReportFormat.IsEmpty())
    {
        RTRACE(kTraceError, L"CBatchProgressDlg::UpdateJobReport")
            .Trace(L"Incorrect output string format, this could not be empty \n");
        return;
    }
    SetDlgItemText(IDC_BATCH_JOB_REPORT, CString::Formatted(m_strJobReportFormat, m_firstCount, m_secondCount));
}

// Ends the batch on screen; a non-zero wait keeps the call here until the user is finished with
// the window.
void CBatchProgressDlg::BatchDone(int wait)
{
    for (CProgressCtrl* bar : {&m_overall, &m_file})
    {
        if (!bar->m_hWnd)
            continue;
        int lower = 0, upper = 0;
        bar->GetRange(lower, upper);
        // The bar is filled however many steps were reported: one that stands at 3 of 10 goes to
        // 10.
        bar->SetPos(upper);
    }
    EnableButton(IDC_BATCH_SAVE_LOG, true);
    EnableButton(IDC_BATCH_ABORT, false);
    EnableButton(IDC_BATCH_OK, true);
    MakeDefault(IDC_BATCH_OK);
    if (wait)
    {
        // Messages are still handled in this loop, so the log can be read and saved; EndDialog in
        // OnStatusok ends it. The bars stay full.
        RunModalLoop(MLF_SHOWONIDLE);
        return;
    }
    for (CProgressCtrl* bar : {&m_overall, &m_file})
    {
        if (!bar->m_hWnd)
            continue;
        int lower = 0, upper = 0;
        bar->GetRange(lower, upper);
        // Without a wait the bars are emptied again.
        bar->SetPos(lower);
    }
}

// The user's buttons

void CBatchProgressDlg::SavePosition()
{
    // Without a registry or a window nothing is written. The edges stored below are screen
    // coordinates.
    if (!m_pRegistry || !m_hWnd)
        return;
    const CRect place = GetWindowRect();
    m_pRegistry->SetInt(kPlacementSection, L"ProgL", place.left);
    m_pRegistry->SetInt(kPlacementSection, L"ProgR", place.right);
    m_pRegistry->SetInt(kPlacementSection, L"ProgT", place.top);
    m_pRegistry->SetInt(kPlacementSection, L"ProgB", place.bottom);
    m_pRegistry->SetInt(kPlacementSection, L"ShowBatchProgress", m_logShown ? 1 : 0);
}

void CBatchProgressDlg::OnStatusok()
{
    HWND main = nullptr;
    if (ITaskbarProgress* taskbar = Taskbar(main))
    {
        // Takes off the icon that NextFile set after the last file, and then ends the progress on
        // the taskbar button.
        taskbar->SetOverlayIcon(main, nullptr, nullptr);
        taskbar->EndProgress(main, 0);
    }
    // Done before EndDialog, while the window whose place is stored still exists.
    SavePosition();
    m_done = true;
    EndDialog(IDOK);
}

void CBatchProgressDlg::OnAbort()
{
    SavePosition();
    // The dialog neither closes nor stops the batch itself; the host has to read BatchCancelled
    // between its steps.
    m_cancelled = true;
}

// Escape and the close box arrive here. The base method is not called, as it would end the dialog
// while the host is still working through the files.
void CBatchProgressDlg::OnCancel()
{
    OnAbort();
}

// Handles the standard IDOK command, which is not the OK button of this dialog: that has an id of
// its own and goes to OnStatusok. Leaving out the base call keeps the window open.
void CBatchProgressDlg::OnOK()
{
    SavePosition();
}

void CBatchProgressDlg::OnShowBatchProgress()
{
    if (GetDlgItem(IDC_BATCH_SHOW_LOG))
        ShowBatchProgress(SendDlgItemMessage(IDC_BATCH_SHOW_LOG, BM_GETCHECK) == BST_CHECKED);
}

void CBatchProgressDlg::OnSavelog()
{
    const CString filter = LoadControlsString(IDS_BATCH_LOG_FILTER);
    CFileDialog chooser(FALSE, L"log", L"", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP, filter, this);
    chooser.SetHelpID(IDH_BATCH_SAVE_LOG);
    // The structure holds only the pointer, so m_logFolder must stay unchanged until DoModal
    // returns. Null leaves the choice of folder to the system.
    chooser.m_ofn.lpstrInitialDir = m_logFolder.IsEmpty() ? nullptr : m_logFolder.GetString();
    if (chooser.DoModal() == IDOK)
        SaveLogTo(chooser.GetPathName());
}

bool CBatchProgressDlg::SaveLogTo(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
    {
        AfxMessageBox(LoadControlsString(IDS_BATCH_LOG_ERROR), MB_OK);
        return false;
    }
    // For C:\Logs\a.log this keeps C:\Logs. A path without a backslash makes ReverseFind return
    // -1, which becomes an empty folder.
    m_logFolder = path.Left(std::max(0, path.ReverseFind(L'\\')));
    // Written in blocks of a fixed size, so that a long log needs no copy of itself; a block that fails is reported.
    CLogWriter writer(file);
    // WriteLog reports nothing itself; the writer remembers a failure and Finish tells of it.
    WriteLog(writer);
    if (!writer.Finish())
    {
        AfxMessageBox(LoadControlsString(IDS_BATCH_LOG_ERROR), MB_OK);
        return false;
    }
    return true;
}

void CBatchProgressDlg::WriteLog(CLogWriter& writer) const
{
    writer.Append(&kByteOrderMark, 1);
    const int count = static_cast<int>(SendDlgItemMessage(IDC_BATCH_LOG, LB_GETCOUNT));
    // Equal counts mean that the lines came through AddMessage, so the copies can be written
    // without asking the list for each.
    if (count == static_cast<int>(m_logLines.size()))
    {
        for (const CString& line : m_logLines)
        {
            writer.Append(line.GetString(), static_cast<size_t>(line.GetLength()));
            writer.Append(kLineEnd, std::size(kLineEnd));
        }
        return;
    }
    // Lines that reached the list otherwise are read from it.
    std::vector<wchar_t> line;
    for (int index = 0; index < count; ++index)
    {
        // An index that the list cannot answer gives -1, which becomes 0 and is written as an
        // empty line. The buffer is longer than the text because LB_GETTEXT adds a terminating
        // null.
        const int length = std::max(0, static_cast<int>(SendDlgItemMessage(IDC_BATCH_LOG, LB_GETTEXTLEN, index)));
        line.assign(static_cast<size_t>(length) + 3, L'\0');
        SendDlgItemMessage(IDC_BATCH_LOG, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()));
        writer.Append(line.data(), static_cast<size_t>(length));
        writer.Append(kLineEnd, std::size(kLineEnd));
    }
}

CBatchProgressDlg::CLogWriter::CLogWriter(CFile& file) : m_file(file)
{
    // Append never goes past this size, so the block is allocated once and its inserts do not move
    // it.
    m_block.reserve(kBlockCharacters);
}

// Splits text over blocks where needed: with 262140 characters held and 10 to add, 4 fill the
// block, which is written, and 6 start the next.
void CBatchProgressDlg::CLogWriter::Append(const wchar_t* text, size_t length)
{
    while (length > 0)
    {
        const size_t taken = std::min(length, kBlockCharacters - m_block.size());
        m_block.insert(m_block.end(), text, text + taken);
        text += taken;
        length -= taken;
        if (m_block.size() == kBlockCharacters)
            WriteBlock();
    }
}

// Must follow the last Append, since nothing else writes a block that is only partly filled.
bool CBatchProgressDlg::CLogWriter::Finish()
{
    WriteBlock();
    return !m_failed;
}

void CBatchProgressDlg::CLogWriter::WriteBlock()
{
    if (!m_failed && !m_block.empty() &&
        !m_file.Write(m_block.data(), static_cast<UINT>(m_block.size() * sizeof(wchar_t))))
        m_failed = true;
    // Cleared after a failure too: if the block stayed full, Append would take 0 characters at a
    // time and never end.
    m_block.clear();
}

// The layout

void CBatchProgressDlg::SetBatchProgress(bool show)
{
    m_logShown = show;
    if (GetDlgItem(IDC_BATCH_SHOW_LOG))
        SendDlgItemMessage(IDC_BATCH_SHOW_LOG, BM_SETCHECK, show ? BST_CHECKED : BST_UNCHECKED);
}

void CBatchProgressDlg::ShowBatchProgress(bool show)
{
    SetBatchProgress(show);
    CalculateLayout(true);
}

void CBatchProgressDlg::CalculateLayout(bool resize)
{
    CWnd* list = GetDlgItem(IDC_BATCH_LOG);
    if (!list)
    {
        RTRACE(kTraceError, L"CBatchProgressDlg::CalculateLayout")
            .Trace(L"Batch progress list box is missing, there must be something wrong \n");
        return;
    }
    const CRect window = GetWindowRect();
    // Read before the window is resized. A hidden list is not moved by OnSize and so keeps its
    // height, which lets showing it give back what hiding it took: a window of 500 with a list of
    // 150 goes to 350 and back to 500.
    const int change = resize ? list->GetWindowRect().Height() : 0;
    constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    list->EnableWindow(m_logShown);
    list->ShowWindow(m_logShown ? SW_SHOW : SW_HIDE);
    if (m_logShown)
    {
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + change, kKeepPlace);
        return;
    }
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - change, kKeepPlace);
    // OnSizing holds the window at this height until the log shows again.
    m_collapsedHeight = window.Height() - change;
}

void CBatchProgressDlg::OnSizing(UINT edge, RECT* rect)
{
    CDialog::OnSizing(edge, rect);
    // The edge opposite the dragged one must stay still, so the corrections below move the dragged
    // side. With the right edge at 800 and the left one dragged to 500, the width of 300 is too
    // small and the left edge goes to 430.
    const bool fromLeft = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    const bool fromTop = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    const auto setWidth = [&](int width) {
        if (fromLeft)
            rect->left = rect->right - width;
        else
            rect->right = rect->left + width;
    };
    const auto setHeight = [&](int height) {
        if (fromTop)
            rect->top = rect->bottom - height;
        else
            rect->bottom = rect->top + height;
    };
    if (rect->right - rect->left < kNarrowest)
        setWidth(kNarrowest);
    // Without the log there is nothing to stretch, so the height is fixed; with it the height only
    // has a lower limit.
    if (!m_logShown)
        setHeight(m_collapsedHeight);
    else if (rect->bottom - rect->top < XUIScale(kCollapsedHeight))
        setHeight(XUIScale(kCollapsedHeight));
}

void CBatchProgressDlg::Place(int id, int x, int y, int width, int height)
{
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBatchProgressDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_initialised)
        return;
    const CRect client = GetClientRect();
    const int middle = cx / 2;
    const int buttonsTop = client.bottom - XUIScale(kButtonRowFromBottom);
    for (auto [id, fromMiddle] : {std::pair{IDC_BATCH_OK, kOkFromMiddle}, std::pair{IDC_BATCH_ABORT, kAbortFromMiddle},
                                  std::pair{IDC_BATCH_SAVE_LOG, kSaveLogFromMiddle}})
    {
        if (CWnd* button = GetDlgItem(id))
        {
            // The rectangle is in screen coordinates, but only its size is used: the buttons keep
            // their size and just move.
            const CSize size = button->GetWindowRect().Size();
            Place(id, middle + XUIScale(fromMiddle), buttonsTop, size.cx, size.cy);
        }
    }
    const int left = client.left + kMargin;
    const int width = cx - 2 * kMargin;
    int y = 0;
    for (const SRow& row : kRows)
    {
        y += XUIScale(row.gapAbove);
        Place(row.id, left, y, width, XUIScale(kRowHeight));
    }
    if (m_logShown)
    {
        y += XUIScale(kLogGapAbove);
        // The log takes what is left between the rows and the buttons. In a client area 500 high
        // at 96 dpi the buttons start at 470 and the log at 143, which makes it 470 - 8 - 143 =
        // 319 high.
        Place(IDC_BATCH_LOG, left, y, width, buttonsTop - XUIScale(kLogGapAboveButtons) - y);
    }
    Invalidate(TRUE);
}
