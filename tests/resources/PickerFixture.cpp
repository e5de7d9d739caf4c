/*
 * Sets up a picker window over a collection of real files and reads back what it shows and what it
 * tells its parent. The constructor prepares two folders of one file type, AddFiles fills them,
 * and ShowPicker wires the picker to its collection and categories and starts it. Files are best
 * added before ShowPicker, which does not update the collection itself.
 */
#include "tests/resources/PickerFixture.h"

#include "resources/drop/DropListGrid.h"

PickerTest::PickerTest()
{
    locations->AddFolder(kBrushFiles, folders.Folder(L"Flowers"), L"Flowers");
    locations->AddFolder(kBrushFiles, folders.Folder(L"Trees"), L"Trees");
    collection.m_fileLocations = locations.p;
    collection.AddFileType(kBrushFiles);
    collection.AddExtension(L"brush");
}

PickerTest::~PickerTest()
{
    // A test that never showed the picker has no window to destroy.
    if (window.m_hWnd)
        window.DestroyWindow();
}

void PickerTest::AddFiles(std::initializer_list<const wchar_t*> paths)
{
    for (const wchar_t* path : paths)
        folders.AddFile(path);
    collection.UpdateList(nullptr);
}

TPickerWindow<CComboBox>& PickerTest::ShowPicker(bool translated, bool withManagerButton)
{
    window.Create(parent, CRect(10, 10, 410, 310), withManagerButton);
    // The collection, categories and context are set before Init, which starts the picker with
    // them.
    window.picker.m_pCollection = shownCollection ? shownCollection : &collection;
    window.picker.m_pCategoryMgr = &categories;
    if (translated)
        window.picker.m_pContext = context->Context();
    window.Init();
    user.Settle();
    // Drops what the start itself told the parent, so that a test hears only its own actions.
    TakeHeard();
    return window;
}

std::vector<CString> PickerTest::Cells() const
{
    std::vector<CString> cells;
    for (const int entry : window.picker.GetEntries().Values())
        cells.push_back(entry == PickerEntry::kImmediate    ? CString(L"*")
                        : CPickerEntries::IsDownload(entry) ? CString(L"#")
                                                            : window.picker.GetLocalizedLabel(entry));
    return cells;
}

std::string PickerTest::TakeHeard()
{
    user.Settle();
    return parent.TakeNotifications(TPickerWindow<CComboBox>::kNotifyId);
}

int PickerTest::IndexOf(const wchar_t* label)
{
    // Counts real indices from 0, so the immediate and download entries are never found here.
    for (int index = 0; collection.IsValidIndex(index); ++index)
        if (window.picker.GetLocalizedLabel(index) == label)
            return index;
    return -1;
}
