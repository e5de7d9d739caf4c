#pragma once

#include "frame/Api.h"
#include "framework/ComPtr.h"
#include "framework/CommonControls.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "host/Registry.h"
#include "host/TaskbarProgress.h"

#include <vector>

class CFile;

/// Shows a batch of files going through a command, as the host runs it: two progress bars, a file count, a job
/// report and a log that can be shown and saved. The host drives it and asks it whether the user aborted; at the end
/// it either waits for the user's OK or lets the host close it. The main window's taskbar button follows the overall
/// progress, and the placement is written to the host's registry.
class VELA_CONTROLS_API CBatchProgressDlg : public CDialog
{
public:
    /// Where the placement is written, and its values.
    static constexpr const wchar_t* kPlacementSection = L"CmdFile\\BatchProcess";
    /// The narrowest the window may be made, in pixels.
    static constexpr int kNarrowest = 370;

    explicit CBatchProgressDlg(CWnd* parent = nullptr);

    /// Receives the placement; without one it is not saved.
    CComPtr<IRegistry> m_pRegistry;
    /// Filled with the current file's number and the number of files.
    CString m_strFileCountFormat;
    /// Filled with the two counters of the job report.
    CString m_strJobReportFormat;

    void SetInitialLogDir(const CString& folder) { m_logFolder = folder; }
    CString GetLogDir() const { return m_logFolder; }
    /// Whether the taskbar button follows the progress; it does unless told otherwise.
    void ShowBatchProgressDlg(bool show) { m_taskbarProgress = show; }
    /// Records whether the log shows, and ticks its check box; the layout stays.
    void SetBatchProgress(bool show);
    /// Shows or hides the log, and grows or shrinks the window by its height.
    void ShowBatchProgress(bool show);
    void CalculateLayout(bool resize);

    /// Starts a batch of so many files, with so many steps each.
    void SetProcessSize(int files, int stepsPerFile);
    void StepFile();
    void NextFile();
    void AddMessage(const CString& line);
    /// Counts one of the two kinds of job, or with neither, starts the counts again.
    void UpdateJobReport(bool first, bool second);
    bool BatchCancelled() const { return m_cancelled; }
    /// Ends the batch. With a wait, returns once the user has pressed OK.
    void BatchDone(int wait);
    bool DlgDone() const { return m_done; }

    /// Saves the log as the save button does once a file is chosen: UTF-16 with a byte-order mark, every line ended
    /// by CR LF. The file's folder becomes the next one offered. A file that cannot be written is told in a message
    /// box; the result is then false.
    bool SaveLogTo(const CString& path);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnSavelog();
    afx_msg void OnStatusok();
    afx_msg void OnAbort();
    afx_msg void OnShowBatchProgress();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSizing(UINT edge, RECT* rect);

    DECLARE_MESSAGE_MAP()

private:
    void SavePosition();
    void ShowFileCount();
    /// The taskbar service while the button follows the progress and there is a main window to show it on.
    ITaskbarProgress* Taskbar(HWND& mainWindow) const;
    /// Gathers text into blocks of a fixed size and writes each when it is full; after a failed write it writes no
    /// more.
    class CLogWriter
    {
    public:
        explicit CLogWriter(CFile& file);
        void Append(const wchar_t* text, size_t length);
        /// Writes what is left; false when any write failed.
        bool Finish();

    private:
        static constexpr size_t kBlockCharacters = 256 * 1024;
        void WriteBlock();

        CFile& m_file;
        std::vector<wchar_t> m_block;
        bool m_failed = false;
    };
    /// The log as the file holds it: a byte-order mark, then each line with its end.
    void WriteLog(CLogWriter& writer) const;
    void EnableButton(int id, bool enable);
    /// Makes a button the default one and gives it the focus.
    void MakeDefault(int id);
    /// Moves a control, if the template has it.
    void Place(int id, int x, int y, int width, int height);

    CProgressCtrl m_overall;
    CProgressCtrl m_file;
    CButton m_showLog;
    int m_totalFiles = 0;
    int m_currentFile = 0;
    bool m_cancelled = false;
    bool m_done = false;
    bool m_initialised = false;
    bool m_logShown = false;
    bool m_taskbarProgress = true;
    CString m_logFolder;
    CString m_longestMessage;
    /// The lines that the log has room for.
    int m_logRoom = 0;
    /// The log's lines as they were added, so that saving need not ask the list for each.
    std::vector<CString> m_logLines;
    int m_collapsedHeight;
    int m_firstCount = 0;
    int m_secondCount = 0;
    CComPtr<ITaskbarProgress> m_taskbar;
};
