// A window that shows a resource picker as a drop-down does, over a file collection of real folders.
#pragma once

#include "gallery/host/SampleContext.h"
#include "gallery/host/SamplePickerWindow.h"
#include "gallery/host/SampleResources.h"
#include "resources/collections/FileCollection.h"
#include "resources/picker/ResourceSelectHelper.h"
#include "tests/resources/ResourceFolders.h"
#include "tests/support/ControlTest.h"

#include <initializer_list>

/// A file collection as a host derives one that lists the immediate entry ahead of its files.
class CImmediateFileCollection : public CResourceCollectionFromFiles
{
public:
    void SetUsesImmediate(bool uses) override { m_usesImmediate = uses; }
    bool UsesImmediate() override { return m_usesImmediate; }

private:
    bool m_usesImmediate = false;
};

/// The picker with what the tests reach of it.
template <class CategoryType>
class TTestPicker : public CResourceSelectHelperT<CategoryType>
{
public:
    using CResourceSelectHelperT<CategoryType>::SortPreset;
    using CResourceSelectHelperT<CategoryType>::GetLocalizedLabel;
};

/// The picker in a window of the sample editor, as a drop-down shows it.
template <class CategoryType>
class TPickerWindow : public TSamplePickerWindow<TTestPicker<CategoryType>>
{
public:
    static constexpr int kNotifyId = 55;

    void Create(CWnd& parent, const CRect& place, bool withManagerButton = false)
    {
        TSamplePickerWindow<TTestPicker<CategoryType>>::Create(parent, place, parent, kNotifyId, withManagerButton);
    }
    /// A child combo box, as a host window may have for the mirror of its categories.
    void AddComboBox(int id)
    {
        this->AddChild(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, CRect(170, 4, 270, 200), id);
    }
    /// A hidden Cancel button, as the manager page has.
    void AddCancelButton()
    {
        ::CreateWindowExW(0, WC_BUTTONW, L"Cancel", WS_CHILD, 0, 0, 10, 10, this->m_hWnd,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)), nullptr, nullptr);
    }
    void Init() { this->picker.OnInitDialog(); }
};

class PickerTest : public CControlTest
{
protected:
    static constexpr auto kBrushFiles = static_cast<EFileLocationsType>(4);

    PickerTest();
    ~PickerTest() override;

    /// Files of one extension, each named in the folder given: L"Flowers\\Rose.brush".
    void AddFiles(std::initializer_list<const wchar_t*> paths);
    /// The picker over the collection (or `shownCollection` when set), with the context when `translated`, shown in
    /// its window; with a manager button when `withManagerButton`.
    TPickerWindow<CComboBox>& ShowPicker(bool translated = true, bool withManagerButton = false);
    /// The labels of the shown cells, with "*" for the immediate entry and "#" for a download entry.
    std::vector<CString> Cells() const;
    /// What the picker told the parent since the last call.
    std::string TakeHeard();
    int IndexOf(const wchar_t* label);

    CResourceFolders folders;
    CComPtr<CSampleFileLocations> locations = new CSampleFileLocations;
    CComPtr<CSampleContext> context = new CSampleContext;
    CSampleCategoryMgr categories{kResourceBrushes};
    CImmediateFileCollection collection;
    VResourceCollection* shownCollection = nullptr;
    TPickerWindow<CComboBox> window;
};
