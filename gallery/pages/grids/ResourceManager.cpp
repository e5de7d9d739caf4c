#include "gallery/Page.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SamplePickerWindow.h"
#include "gallery/host/SampleResources.h"
#include "gallery/pages/grids/ResourceManagerIds.h"
#include "resources/collections/FileCollection.h"
#include "resources/picker/ResourceSelectHelper.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace
{
constexpr int kPickNotification = 1;

/// The window of the page's picker, which tells the page when the manager that its button opened has ended. The
/// manager is the picker's: a host opens it with the picker's button.
class CBrushPickerWindow : public TSamplePickerWindow<CResourceSelectHelperT<CComboBox>>
{
public:
    std::function<void()> onManagerClosed;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = TSamplePickerWindow::WindowProc(message, wParam, lParam);
        if (message == WM_COMMAND && LOWORD(wParam) == kManagerButtonId && onManagerClosed)
            onManagerClosed();
        return result;
    }
};

constexpr auto kBrushFiles = static_cast<EFileLocationsType>(4);
constexpr const wchar_t* kBuiltIn[] = {L"Charcoal", L"Chalk", L"Ink"};
constexpr const wchar_t* kUsers[] = {L"Chalk", L"Soft Round", L"Splatter", L"Dry Edge"};

/// The editor's brushes and the user's, in folders of the gallery's own that start afresh with the page.
class CResourceManagerPage : public CGalleryPage
{
public:
    CResourceManagerPage() : CGalleryPage(L"PAGE_RESOURCE_MANAGER") {}
    ~CResourceManagerPage() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

private:
    BOOL OnInitDialog() override
    {
        MakeFolders();
        m_locations->AddFolder(kBrushFiles, Folder(L"Brushes"), L"Built in");
        m_locations->AddFolder(kBrushFiles, Folder(L"Brushes2"), L"Mine");
        m_collection.m_fileLocations = m_locations.p;
        m_collection.AddFileType(kBrushFiles);
        m_collection.AddExtension(L"brush");
        m_collection.AllowDuplicates(true);
        m_collection.UpdateList(nullptr);
        m_context->presetsFolder = Folder(L"Brushes");
        ShowFiles();
        const BOOL result = CGalleryPage::OnInitDialog();
        MakePicker();
        return result;
    }

    /// A picker of the same brushes, as an editor's palette shows them, whose manager button opens the manager.
    void MakePicker()
    {
        CWnd* area = GetDlgItem(IDC_RESOURCE_MANAGER_PICKER);
        const CRect place = area->GetRectInParent();
        area->ShowWindow(SW_HIDE);
        m_picker.Create(*this, place, *this, kPickNotification, /*withManagerButton=*/true);
        auto& picker = m_picker.picker;
        picker.m_pCollection = &m_collection;
        picker.m_pCategoryMgr = &m_categories;
        picker.m_pContext = m_context->Context();
        picker.UseThumbnailViews(nullptr, nullptr, /*smallLabels=*/true);
        picker.OnInitDialog();
        m_picker.onManagerClosed = [this] { OnManagerClosed(); };
    }

    /// The page's own button presses the picker's, as the user would.
    void PressManagerButton(bool wait)
    {
        const WPARAM command = MAKEWPARAM(CBrushPickerWindow::kManagerButtonId, BN_CLICKED);
        const auto button = reinterpret_cast<LPARAM>(m_picker.GetDlgItem(CBrushPickerWindow::kManagerButtonId)->m_hWnd);
        if (wait)
            m_picker.SendMessage(WM_COMMAND, command, button);
        else
            m_picker.PostMessage(WM_COMMAND, command, button);
    }

    /// OK gives the picker the manager's single selection, Cancel leaves it its own; the files changed either way.
    void OnManagerClosed()
    {
        const CString shown = m_picker.picker.GetCurSelName();
        Log(L"The manager closed; the picker shows " + (shown.IsEmpty() ? CString(L"no brush") : shown) + L".");
        ShowFiles();
    }

    CString Describe(const SNotification& n) const override
    {
        if (n.message != WM_COMMAND || LOWORD(n.wParam) != kPickNotification)
            return {};
        return HIWORD(n.wParam) == PickerNotify::kPicked ? L"Picked: " + m_picker.picker.GetCurSelName() : CString();
    }

    /// The manager runs modally, so the pose only asks for it: the picture is taken while it is open.
    void PoseForScreenshot() override { PressManagerButton(/*wait=*/false); }

    void OnOpen() { PressManagerButton(/*wait=*/true); }

    void MakeFolders()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
        const auto make = [&](const wchar_t* folder, const auto& names) {
            std::filesystem::create_directories(m_root / folder);
            for (const wchar_t* name : names)
                std::ofstream(m_root / folder / (std::wstring(name) + L".brush"));
        };
        make(L"Brushes", kBuiltIn);
        make(L"Brushes2", kUsers);
    }
    CString Folder(const wchar_t* name) const { return CString((m_root / name).c_str()) + L"\\"; }

    /// What is on the disk, so that a change in the manager shows here too.
    void ShowFiles()
    {
        CString text = L"On the disk:";
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root, ignored))
            if (entry.is_regular_file())
                text += CString(L"\n    ") + entry.path().lexically_relative(m_root).c_str();
        SetDlgItemText(IDC_RESOURCE_MANAGER_FILES, text);
    }

    std::filesystem::path m_root = std::filesystem::temp_directory_path() / L"VelaGalleryBrushes";
    CComPtr<CSampleFileLocations> m_locations = new CSampleFileLocations;
    CComPtr<CSampleContext> m_context = new CSampleContext;
    CSampleCategoryMgr m_categories{kResourceBrushes};
    CResourceCollectionFromFiles m_collection;
    CBrushPickerWindow m_picker;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CResourceManagerPage, CGalleryPage)
    ON_BN_CLICKED(IDC_RESOURCE_MANAGER_OPEN, &CResourceManagerPage::OnOpen)
END_MESSAGE_MAP()

const TPageEntry<CResourceManagerPage> kEntry(
    {EPageGroup::Grids, L"resource-manager", L"Resource manager",
     L"The modal manager of a picker's resources over real files: rename, delete, copy, move and assign categories. "
     L"The editor's own brushes cannot be deleted, moved or renamed; the user's beside them can."});
} // namespace
