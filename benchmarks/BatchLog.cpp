/*
 * Times a batch progress dialog's log in two ways: filling it with 100,000 lines beside 10,000,
 * and saving it beside a single write of the same bytes. Both go through CBatchWindow, which
 * creates the dialog with no parent, adds lines made by LineOf and destroys the window when it
 * goes out of scope. A lost line, a failed write or a file of the wrong size throws, so a wrong
 * result yields no timing.
 */
#include "benchmarks/Benchmark.h"
#include "framework/File.h"
#include "panels/dialogs/AppDialogIds.h"
#include "panels/dialogs/BatchProgressDlg.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace
{
constexpr int kManyLines = 100000;
constexpr int kFewLines = 10000;

// The text depends on the index alone, so the dialog's log and the peer's bytes can be built
// separately and still match. Index 300 gives "Picture 300" with average grey 44.
CString LineOf(int index)
{
    return CString::Formatted(L"Picture %d: toned 640 x 480 pixels, average grey %d", index, index % 256);
}

/// A batch dialog made for a run, without a window of the editor behind it.
class CBatchWindow
{
public:
    CBatchWindow()
    {
        if (!dialog.Create(IDD_BATCH_PROGRESS, nullptr))
            throw std::runtime_error("no batch dialog");
    }
    CBatchWindow(const CBatchWindow&) = delete;
    CBatchWindow& operator=(const CBatchWindow&) = delete;
    ~CBatchWindow() { dialog.DestroyWindow(); }

    void Fill(int lines)
    {
        for (int index = 0; index < lines; ++index)
            dialog.AddMessage(LineOf(index));
    }
    int Count() const { return static_cast<int>(dialog.SendDlgItemMessage(IDC_BATCH_LOG, LB_GETCOUNT)); }

    CBatchProgressDlg dialog;
};

/// Adding a line costs the same however long the log is: ten times the lines, at most twelve times the time.
SComparison AddManyAgainstFew()
{
    return Compare(
        [] {
            // The dialog is made inside the timing, so each round starts with an empty log; its
            // creation and destruction count on both sides.
            CBatchWindow batch;
            batch.Fill(kManyLines);
            if (batch.Count() != kManyLines)
                throw std::runtime_error("lines were lost");
        },
        [] {
            CBatchWindow batch;
            batch.Fill(kFewLines);
        },
        5);
}

/// Saving the log against writing the same bytes in one WriteFile.
SComparison SaveAgainstOneWrite()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const CString ours = (folder / L"vela-bench-batch.log").wstring().c_str();
    const CString peer = (folder / L"vela-bench-batch-peer.log").wstring().c_str();
    CBatchWindow batch;
    batch.Fill(kManyLines);
    // The braces make one element holding the UTF-16 byte order mark. The size check below passes
    // only if the saved log has room for it too.
    std::vector<wchar_t> bytes{0xFEFF};
    for (int index = 0; index < kManyLines; ++index)
    {
        const CString line = LineOf(index) + L"\r\n";
        bytes.insert(bytes.end(), line.GetString(), line.GetString() + line.GetLength());
    }
    const SComparison times = Compare(
        [&] {
            if (!batch.dialog.SaveLogTo(ours))
                throw std::runtime_error("the log was not saved");
        },
        [&] {
            CFile file;
            if (!file.Open(peer, CFile::modeCreate | CFile::modeWrite) ||
                !file.Write(bytes.data(), static_cast<UINT>(bytes.size() * sizeof(wchar_t))))
                throw std::runtime_error("the peer could not write");
        });
    // Both files now hold what the last round wrote. Only their lengths are compared, not their
    // contents.
    if (std::filesystem::file_size(ours.GetString()) != std::filesystem::file_size(peer.GetString()))
        throw std::runtime_error("the saved log differs from the bytes");
    std::filesystem::remove(ours.GetString());
    std::filesystem::remove(peer.GetString());
    return times;
}

// Ten times the lines leaves a fifth to spare under the bound of 12, while a cost growing with the
// length of the log would come near 100.
const SBenchmark kAdd("panels/batch-log-100000-lines", 12, AddManyAgainstFew);
const SBenchmark kSave("panels/batch-log-save", 2, SaveAgainstOneWrite);
} // namespace
