#include "benchmarks/Benchmark.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SamplePickerWindow.h"
#include "gallery/host/SampleResources.h"
#include "resources/collections/FileCollection.h"
#include "resources/manager/ManagerIds.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace
{
using CPickerWindow = TSamplePickerWindow<CResourceSelectHelperT<CComboBox>>;

constexpr int kFewFiles = 500;
constexpr int kManyFiles = 5000;
constexpr auto kBrushFiles = static_cast<EFileLocationsType>(4);
constexpr CSize kStageSize(300, 400);
constexpr int kNotifyId = 1;
constexpr UINT kPollMs = 10;

/// A folder of empty resource files that lasts as long as the object.
class CFilesOnDisk
{
public:
    CFilesOnDisk(const wchar_t* name, int count) : m_folder(std::filesystem::temp_directory_path() / name)
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        for (int index = 0; index < count; ++index)
            std::ofstream(m_folder / (L"Brush " + std::to_wstring(index) + L".brush"));
    }
    ~CFilesOnDisk()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CString Folder() const { return CString(m_folder.c_str()) + L"\\"; }

private:
    std::filesystem::path m_folder;
};

/// What runs once a manager page has shown, from inside its modal loop; the pages that are being acted on already.
std::map<UINT_PTR, const std::function<void(CWnd&)>*> g_waiting;
std::set<HWND> g_actedOn;

void CALLBACK ActOnShownManager(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND page = ::GetActiveWindow();
    if (!page || !::IsWindowVisible(page) || !::GetDlgItem(page, IDC_MANAGER_GRID) || g_actedOn.contains(page))
        return;
    ::KillTimer(nullptr, timer);
    const auto action = g_waiting.extract(timer).mapped();
    g_actedOn.insert(page);
    (*action)(*CWnd::FromHandle(page));
    g_actedOn.erase(page);
    ::PostMessage(page, WM_COMMAND, IDCANCEL, 0);
}

/// A picker over a folder in a window of its own, as an editor's palette shows one, with the button that opens the
/// manager page.
class CManagerStage
{
public:
    CManagerStage(const wchar_t* name, int place, int count) : m_files(name, count), m_count(count)
    {
        m_stage.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place * kStageSize.cx, 0), kStageSize),
                         nullptr, 0);
        m_stage.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)));
        m_locations->AddFolder(kBrushFiles, m_files.Folder(), L"Brushes");
        m_collection.m_fileLocations = m_locations.p;
        m_collection.AddFileType(kBrushFiles);
        m_collection.AddExtension(L"brush");
        m_collection.UpdateList(nullptr);
        m_context->presetsFolder = L"C:\\Presets";
        m_window.Create(m_stage, m_stage.GetClientRect(), m_stage, kNotifyId, /*withManagerButton=*/true);
        m_window.picker.m_pCollection = &m_collection;
        m_window.picker.m_pCategoryMgr = &m_categories;
        m_window.picker.m_pContext = m_context->Context();
        m_window.picker.UseTextViews();
        m_window.picker.OnInitDialog();
    }
    CManagerStage(const CManagerStage&) = delete;
    CManagerStage& operator=(const CManagerStage&) = delete;
    ~CManagerStage() { m_stage.DestroyWindow(); }

    /// Presses the picker's manager button, runs the action on the page once it shows, and cancels the page.
    /// What the action throws comes out of here, after the page has closed.
    void WhileManagerOpen(const std::function<void(CDropListGrid& grid)>& action)
    {
        bool ran = false;
        std::exception_ptr failure;
        // Nothing may be thrown through the system's dispatch of the timer.
        const std::function<void(CWnd&)> onPage = [&](CWnd& page) {
            ran = true;
            try
            {
                auto* grid =
                    dynamic_cast<CDropListGrid*>(CWnd::FromHandlePermanent(::GetDlgItem(page, IDC_MANAGER_GRID)));
                if (!grid || grid->GetNumCells() != m_count)
                    throw std::runtime_error("the manager page does not list its folder");
                m_page = page.m_hWnd;
                action(*grid);
            }
            catch (...)
            {
                failure = std::current_exception();
            }
        };
        const UINT_PTR timer = ::SetTimer(nullptr, 0, kPollMs, &ActOnShownManager);
        g_waiting[timer] = &onPage;
        const HWND button = ::GetDlgItem(m_window, CPickerWindow::kManagerButtonId);
        m_window.SendMessage(WM_COMMAND, MAKEWPARAM(CPickerWindow::kManagerButtonId, BN_CLICKED),
                             reinterpret_cast<LPARAM>(button));
        if (g_waiting.erase(timer))
            ::KillTimer(nullptr, timer);
        if (failure)
            std::rethrow_exception(failure);
        if (!ran)
            throw std::runtime_error("the manager page did not open");
    }

    /// Ctrl+A, then Ctrl+Space takes the active item out of the selection: each a selection change of every item.
    void SelectAllThenOneLess(CDropListGrid& grid) const
    {
        HoldControl(true);
        grid.SendMessage(WM_KEYDOWN, 'A');
        if (grid.GetSelCount() != m_count)
            throw std::runtime_error("Ctrl+A did not select every item");
        grid.SendMessage(WM_KEYDOWN, VK_SPACE);
        HoldControl(false);
        if (grid.GetSelCount() != m_count - 1 || !::IsWindowEnabled(::GetDlgItem(m_page, IDC_MANAGER_DELETE)))
            throw std::runtime_error("the selection change did not reach the buttons");
    }

private:
    static void HoldControl(bool down)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = down ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

    CFilesOnDisk m_files;
    const int m_count;
    CComPtr<CSampleFileLocations> m_locations = new CSampleFileLocations;
    CComPtr<CSampleContext> m_context = new CSampleContext;
    CSampleCategoryMgr m_categories{kResourceBrushes};
    CResourceCollectionFromFiles m_collection;
    CWnd m_stage;
    CPickerWindow m_window;
    HWND m_page = nullptr;
};

/// Both pages open at once, the second one's loop inside the first's, so that the two are timed in turns.
SComparison SelectAllManyAgainstFew()
{
    CManagerStage many(L"VelaBenchManagerMany", 0, kManyFiles), few(L"VelaBenchManagerFew", 1, kFewFiles);
    SComparison result{};
    many.WhileManagerOpen([&](CDropListGrid& manyGrid) {
        few.WhileManagerOpen([&](CDropListGrid& fewGrid) {
            result = Compare([&] { many.SelectAllThenOneLess(manyGrid); }, [&] { few.SelectAllThenOneLess(fewGrid); });
        });
    });
    return result;
}

const SBenchmark kSelectAll("resources/manager-select-all, 5,000 items against 500", 12, SelectAllManyAgainstFew);
} // namespace
