// A window that shows a resource picker as a drop-down does, over a file collection of real folders.
#pragma once

#include "gallery/host/SampleContext.h"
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

/// A child of the test parent that holds the picker's controls and hands it every message it handles, as the
/// drop-down does.
template <class CategoryType>
class TPickerWindow : public CWnd
{
public:
    static constexpr int kGridId = 100;
    static constexpr int kCategoryId = 101;
    static constexpr int kViewButtonId = 102;
    static constexpr int kNotifyId = 55;

    /// The controls are made as a template would make them; the picker then takes them over.
    void Create(CWnd& parent, const CRect& place);
    /// A child combo box, as a host window may have for the mirror of its categories.
    void AddComboBox(int id);
    /// A Cancel button, as the manager page has.
    void AddCancelButton();
    void Init() { picker.OnInitDialog(); }

    TTestPicker<CategoryType> picker;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class PickerTest : public CControlTest
{
protected:
    static constexpr auto kBrushFiles = static_cast<EFileLocationsType>(4);

    PickerTest();
    ~PickerTest() override;

    /// Files of one extension, each named in the folder given: L"Flowers\\Rose.brush".
    void AddFiles(std::initializer_list<const wchar_t*> paths);
    /// The picker over the collection, with the context when `translated`, shown in its window.
    TPickerWindow<CComboBox>& ShowPicker(bool translated = true);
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
    TPickerWindow<CComboBox> window;
};
