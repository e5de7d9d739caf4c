#include "gallery/Page.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SamplePickerWindow.h"
#include "gallery/host/SampleResourceCache.h"
#include "gallery/host/SampleResources.h"
#include "gallery/pages/grids/ResourcePickerIds.h"
#include "resources/collections/CacheCollection.h"
#include "resources/picker/ResourceCombo.h"

#include <filesystem>
#include <fstream>

namespace
{
constexpr int kPickNotification = 1;

/// A label as a collection hands it to the picker, which deletes it with delete[].
wchar_t* NewPickerLabel(const wchar_t* text)
{
    const size_t length = wcslen(text) + 1;
    auto* copy = new wchar_t[length];
    std::copy_n(text, length, copy);
    return copy;
}

/// The patterns that the page's folders hold, each folder a category of its own.
constexpr struct
{
    const wchar_t* folder;
    const wchar_t* files[5];
} kFolders[] = {
    {L"Nature", {L"Bark", L"Leaves", L"Moss", L"Pebbles", L"Sand"}},
    {L"Stone", {L"Granite", L"Marble", L"Slate", L"Tiles", L"Brick"}},
};

/// The patterns of the cache behind the editor's current pattern, which the immediate entry stands for, as an
/// editor's options bar lists them. The current pattern is the first of the cache.
class CCurrentPatternCollection : public CResourceCollectionFromCache
{
public:
    static constexpr int kCurrent = PickerEntry::kImmediate;

    void SetUsesImmediate(bool uses) override { m_usesImmediate = uses; }
    bool UsesImmediate() override { return m_usesImmediate; }
    bool IsValidIndex(int index) override
    {
        return index == kCurrent ? m_usesImmediate : CResourceCollectionFromCache::IsValidIndex(index);
    }
    wchar_t* GetLabel(int index) override
    {
        return index == kCurrent ? NewPickerLabel(L"Current pattern") : CResourceCollectionFromCache::GetLabel(index);
    }
    const CRowIterator* GetDib(int index, CSize* size) override
    {
        return CResourceCollectionFromCache::GetDib(index == kCurrent ? 0 : index, size);
    }
    bool GetTooltip(int index, CString* tip) override
    {
        if (index != kCurrent)
            return CResourceCollectionFromCache::GetTooltip(index, tip);
        if (tip)
            *tip = L"The pattern in use";
        return true;
    }

private:
    bool m_usesImmediate = true;
};

/// A folder of the page's own in the temporary folder, made afresh when the page opens.
std::filesystem::path PatternsRoot()
{
    return std::filesystem::temp_directory_path() / L"VelaGallery" / L"Patterns";
}

/// The page embeds a picker, as an editor's palette does, over the patterns of the sample resource cache.
class CResourcePickerPage : public CGalleryPage
{
public:
    CResourcePickerPage() : CGalleryPage(L"PAGE_RESOURCE_PICKER") {}

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        MakeFolders();
        m_collection.m_cacheSource = &m_cache;
        m_collection.UpdateList(this);
        m_currentAndPatterns.m_cacheSource = &m_cache;
        m_currentAndPatterns.UpdateList(this);

        CWnd* area = GetDlgItem(IDC_RESOURCE_PICKER_AREA);
        const CRect place = area->GetRectInParent();
        area->ShowWindow(SW_HIDE);
        m_picker.Create(*this, place, *this, kPickNotification);
        auto& picker = m_picker.picker;
        picker.m_pCollection = &m_collection;
        picker.m_pCategoryMgr = &m_categories;
        picker.m_pContext = m_context->Context();
        picker.UseThumbnailViews(nullptr, nullptr, /*smallLabels=*/false);
        picker.SetCurView(kResourceViewLarge);
        picker.SetPremiumContainer(kResourcePatterns);
        picker.OnInitDialog();

        m_combo.SetResourceCollection(&m_currentAndPatterns);
        m_combo.SetCategoryManager(&m_categories);
        m_combo.SetExecutionContext(m_context->Context());
        m_combo.SubclassDlgItem(IDC_RESOURCE_COMBO, this);
        m_combo.SetCurSel(m_combo.m_dropdown.GetResourceIndex(0));
        return TRUE;
    }

    void MakeFolders()
    {
        for (const auto& folder : kFolders)
        {
            const std::filesystem::path path = PatternsRoot() / folder.folder;
            std::filesystem::create_directories(path);
            for (const wchar_t* file : folder.files)
                std::ofstream(path / (std::wstring(file) + L".pat"));
            m_cache.AddFolder(CString(path.wstring().c_str()) + L"\\", folder.folder);
        }
    }

    void PoseForScreenshot() override { m_combo.ToggleDialog(); }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == kPickNotification)
            SetDlgItemText(IDC_RESOURCE_PICKER_CHOICE, L"Chosen: " + m_picker.picker.GetCurSelName());
        return CGalleryPage::OnCommand(wParam, lParam);
    }

    CString Describe(const SNotification& n) const override
    {
        if (n.message == WM_COMMAND && LOWORD(n.wParam) == IDC_RESOURCE_COMBO && HIWORD(n.wParam) == CBN_SELENDOK)
            return L"Combo box: " + m_combo.GetCaption();
        if (n.message != WM_COMMAND || LOWORD(n.wParam) != kPickNotification)
            return {};
        switch (HIWORD(n.wParam))
        {
        case PickerNotify::kPicked:
            return L"Picked: " + m_picker.picker.GetCurSelName();
        case PickerNotify::kDoubleClicked:
            return L"Double-clicked: " + m_picker.picker.GetCurSelName();
        case PickerNotify::kCategoryChanged:
            return L"Category: " +
                   (m_picker.picker.GetCategory().IsEmpty() ? CString(L"all") : m_picker.picker.GetCategory());
        case PickerNotify::kViewChanged:
            return L"View changed";
        default:
            return {};
        }
    }

    CSampleResourceCache m_cache;
    CResourceCollectionFromCache m_collection;
    CCurrentPatternCollection m_currentAndPatterns;
    CSampleCategoryMgr m_categories{kResourcePatterns};
    CComPtr<CSampleContext> m_context = new CSampleContext;
    TSamplePickerWindow<CResourceSelectHelperT<CComboBox>> m_picker;
    CComboForResources m_combo;
};

const TPageEntry<CResourcePickerPage> kEntry(
    {EPageGroup::Grids, L"resource-picker", L"Resource picker",
     L"A picker of patterns in a window of the page: choose a category, switch views with the button, click a cell. "
     L"The grey tile stands for content to download. The combo box opens the text drop-down, whose first entry stands "
     L"for the pattern in use; step it with the arrows and the wheel."});
} // namespace
