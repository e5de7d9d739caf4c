/*
 * Times the resource picker with many presets against the same picker with few. Preset files are
 * made in a temporary folder, translated names are put into a sample context, and a collection
 * lists them for the picker. One benchmark builds, fills, paints and destroys a picker window in
 * every round, so its cost may grow with the number of presets. The other keeps two pickers open
 * and repaints grids that show equally many cells, so there the number of presets should hardly
 * matter.
 */
#include "benchmarks/Benchmark.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SamplePickerWindow.h"
#include "gallery/host/SampleResources.h"
#include "resources/collections/PresetCollection.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace
{
constexpr int kManyPresets = 5000;
constexpr int kFewPresets = 1000;
constexpr int kSmallCollection = 200;
constexpr int kPaintsPerRound = 10;
/// About ten columns and ten rows of small thumbnails with their labels.
constexpr CSize kPaintWindow(392, 580);
constexpr CSize kOpenWindow(300, 400);
// A floor for the paint benchmark: with fewer cells in view, a round would no longer be about
// painting a full grid.
constexpr int kFewestVisibleCells = 90;
constexpr int kNotifyId = 1;

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

// Padded to five digits, so that sorting by text gives the order of the numbers. The translations
// are looked up by this same name, so the files and the map must both use it.
CString PresetName(int index)
{
    return CString::Formatted(L"Preset %05d", index);
}

/// A folder of empty preset files, which ends with the object.
class CPresetFolder
{
public:
    explicit CPresetFolder(int presets)
    {
        // The process id keeps two runs apart, and the count keeps the two folders of one
        // benchmark apart. Two folders of the same count in one process would share a directory,
        // and the first to go would empty the other.
        m_root = std::filesystem::temp_directory_path() /
                 std::filesystem::path(
                     CString::Formatted(L"VelaBench-presets-%u-%d", ::GetCurrentProcessId(), presets).GetString());
        std::filesystem::create_directories(m_root);
        // The stream is a temporary: it creates the file and closes it at once, with nothing
        // written.
        for (int index = 0; index < presets; ++index)
            std::ofstream(m_root / std::filesystem::path((PresetName(index) + L".preset").GetString()));
    }
    CPresetFolder(const CPresetFolder&) = delete;
    CPresetFolder& operator=(const CPresetFolder&) = delete;
    ~CPresetFolder()
    {
        // Takes the error instead of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    CString Path() const { return CString(m_root.wstring().c_str()) + L"\\"; }

private:
    std::filesystem::path m_root;
};

/// A command's presets whose names the editor translates, in the reverse of their files' order, so that the picker
/// sorts every one of them.
class CTranslatedPresets
{
public:
    // The folder is filled in the initialiser list, so the files exist before UpdateList below
    // looks for them. With 5,000 presets, file 00000 becomes "Vorgabe 05000" and file 04999
    // becomes "Vorgabe 00001".
    explicit CTranslatedPresets(int presets) : m_folder(presets)
    {
        for (int index = 0; index < presets; ++index)
            context->translations[PresetName(index)] = CString::Formatted(L"Vorgabe %05d", presets - index);
        command = new CSamplePresetCommand(L"preset", m_folder.Path(), L"Built in");
        collection.m_pCommand = command.p;
        collection.m_pContext = context->Context();
        collection.SetDefaultString(L"Default");
        // Comes last, as the list is built from the command, the context with its translations,
        // and the default string set above.
        collection.UpdateList(nullptr);
    }

    CComPtr<CSampleContext> context = new CSampleContext;
    CComPtr<CSamplePresetCommand> command;
    CResourceCollectionPresetWithStrings collection;

private:
    CPresetFolder m_folder;
};

/// A visible window for one of two contestants.
class CStage : public CWnd
{
public:
    // The place, 0 or 1, is multiplied by the width, so that the two windows stand side by side
    // and neither hides the other from painting.
    CStage(int place, CSize size)
    {
        CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place * size.cx, 0), size), nullptr, 0);
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)));
    }
};

using CPickerWindow = TSamplePickerWindow<CResourceSelectHelperT<CComboBox>>;

/// Opens a picker on the presets and paints it once, as a drop-down does when it first shows.
void OpenAndPaint(CStage& stage, CTranslatedPresets& presets, int expected)
{
    // A new window in every round, so that each pays for the whole opening. Only the collection is
    // kept from one round to the next.
    CPickerWindow window;
    window.Create(stage, stage.GetClientRect(), stage, kNotifyId);
    window.picker.m_pCollection = &presets.collection;
    window.picker.m_pContext = presets.context->Context();
    window.picker.UseTextViews();
    window.picker.OnInitDialog();
    // The first translated name in sorted order, which belongs to the last file.
    window.picker.SetCurSel(CString(L"Vorgabe 00001"));
    window.UpdateWindow();
    Require(window.picker.GetCount() == expected, "presets are missing");
    window.DestroyWindow();
}

SComparison OpenManyAgainstFew()
{
    // The lists hold 5,001 and 1,001 entries, about five to one, against a bound of 6. The folders
    // are made here, outside the timing.
    CTranslatedPresets many(kManyPresets), few(kFewPresets);
    CStage manyStage(0, kOpenWindow), fewStage(1, kOpenWindow);
    // The default entry leads the presets.
    return Compare([&] { OpenAndPaint(manyStage, many, kManyPresets + 1); },
                   [&] { OpenAndPaint(fewStage, few, kFewPresets + 1); }, 5);
}

/// A picker of small thumbnails with labels that shows exactly kVisibleCells cells.
class CPaintedPicker
{
public:
    CPaintedPicker(int place, int presets) : m_presets(presets), m_stage(place, kPaintWindow)
    {
        window.Create(m_stage, m_stage.GetClientRect(), m_stage, kNotifyId);
        window.picker.m_pCollection = &m_presets.collection;
        window.picker.m_pContext = m_presets.context->Context();
        window.picker.UseThumbnailViews(nullptr, nullptr, /*smallLabels=*/true);
        window.picker.SetCurView(kResourceViewSmall);
        window.picker.OnInitDialog();
        PumpMessages();
        // The cell size and client area are read only after the pending messages are handled, when
        // the grid has been laid out.
        CDropListGrid& grid = window.picker.GetGrid();
        const CSize cell = grid.GetCellSize();
        const CRect client = grid.GetGridClientRect(CGridView::ScrollBarsAsShown);
        // Whole cells only, as both divisions round down: a client area of 392 by 580 with cells
        // of 39 by 58 gives 10 * 10 = 100.
        visibleCells = (client.Width() / cell.cx) * (client.Height() / cell.cy);
        Require(visibleCells >= kFewestVisibleCells, "the grid shows too few cells");
    }

    void Paint()
    {
        for (int paint = 0; paint < kPaintsPerRound; ++paint)
        {
            // Each invalidation is painted before the next, as several in a row would merge into a
            // single paint.
            window.picker.GetGrid().Invalidate(FALSE);
            window.picker.GetGrid().UpdateWindow();
        }
    }

private:
    CTranslatedPresets m_presets;
    CStage m_stage;

public:
    // Declared after the presets and the stage, so that it is destroyed first: its picker points
    // at the collection, and its window sits on the stage.
    CPickerWindow window;
    int visibleCells = 0;
};

SComparison PaintManyAgainstSmall()
{
    CPaintedPicker many(0, kManyPresets), small(1, kSmallCollection);
    // With equal cells in view, the ratio shows what the presets out of view cost and not a
    // difference in what is drawn.
    Require(many.visibleCells == small.visibleCells, "the two show different numbers of cells");
    return Compare([&] { many.Paint(); }, [&] { small.Paint(); });
}

const SBenchmark kOpen("resources/picker-open-5000-translated-presets-against-1000", 6, OpenManyAgainstFew);
const SBenchmark kPaint("resources/picker-paint-100-cells-of-5000-against-200", 1.5, PaintManyAgainstSmall);
} // namespace
