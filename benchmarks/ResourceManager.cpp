#include "benchmarks/Benchmark.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SampleResources.h"
#include "resources/collections/FileCollection.h"
#include "resources/manager/ManagerIds.h"
#include "resources/manager/ResourceMgrPage.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace
{
using TManager = CResourceMgrResourcePageT<CResourceSelectHelperT<CComboBox>>;

constexpr int kFewFiles = 500;
constexpr int kManyFiles = 5000;
constexpr auto kBrushFiles = static_cast<EFileLocationsType>(4);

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

/// The manager page shown over a folder, as a picker makes it for the direct delete.
class CManagerStage
{
public:
    CManagerStage(const wchar_t* name, int count) : m_files(name, count)
    {
        m_locations->AddFolder(kBrushFiles, m_files.Folder(), L"Brushes");
        m_collection.m_fileLocations = m_locations.p;
        m_collection.AddFileType(kBrushFiles);
        m_collection.AddExtension(L"brush");
        m_collection.UpdateList(nullptr);
        m_context->presetsFolder = L"C:\\Presets";
        m_page.m_pCollection = &m_collection;
        m_page.m_pCategoryMgr = &m_categories;
        m_page.m_picker.m_pCollection = &m_collection;
        m_page.m_picker.m_pCategoryMgr = &m_categories;
        m_page.m_picker.m_pContext = m_context->Context();
        if (!m_page.Create(IDD_RESOURCE_MANAGER, nullptr) || m_page.m_picker.GetCount() != count)
            throw std::runtime_error("the manager page does not list its folder");
        m_page.ShowWindow(SW_SHOWNOACTIVATE);
        PumpMessages();
    }
    ~CManagerStage() { m_page.DestroyWindow(); }

    /// Ctrl+A, then Ctrl+Space takes the active item out of the selection: each a selection change of every item.
    void SelectAllThenOneLess()
    {
        CDropListGrid& grid = m_page.m_picker.GetGrid();
        const int count = m_page.m_picker.GetCount();
        HoldControl(true);
        grid.SendMessage(WM_KEYDOWN, 'A');
        if (grid.GetSelCount() != count)
            throw std::runtime_error("Ctrl+A did not select every item");
        grid.SendMessage(WM_KEYDOWN, VK_SPACE);
        HoldControl(false);
        if (grid.GetSelCount() != count - 1 || !::IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_MANAGER_DELETE)))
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
    CComPtr<CSampleFileLocations> m_locations = new CSampleFileLocations;
    CComPtr<CSampleContext> m_context = new CSampleContext;
    CSampleCategoryMgr m_categories{kResourceBrushes};
    CResourceCollectionFromFiles m_collection;
    TManager m_page;
};

SComparison SelectAllManyAgainstFew()
{
    CManagerStage many(L"VelaBenchManagerMany", kManyFiles), few(L"VelaBenchManagerFew", kFewFiles);
    return Compare([&] { many.SelectAllThenOneLess(); }, [&] { few.SelectAllThenOneLess(); });
}

const SBenchmark kSelectAll("resources/manager-select-all, 5,000 items against 500", 12, SelectAllManyAgainstFew);
} // namespace
