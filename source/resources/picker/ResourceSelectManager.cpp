// The picker's ways into the resource manager page: its manager button, which runs the page, and the host's request
// to delete the current entry through it.
#include "resources/manager/ManagerIds.h"
#include "resources/manager/ResourceMgrPage.h"
#include "resources/picker/ResourceSelectHelper.h"

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::PrepareManagerPage(CManagerPage& page, const CString& label)
{
    page.m_pCollection = m_pCollection;
    page.m_pCategoryMgr = m_pCategoryMgr;
    page.m_picker = *this;
    page.m_picker.m_pContext = m_pContext;
    page.m_picker.BuildResourceList();
    page.m_picker.SetCurSel(label);
    page.SetRegistryFromContext(m_pContext);
    page.m_picker.SetSortNumberPresetAtTail(m_bNumberedPresetsAtTail);
    if constexpr (kHostHeldCategories)
        page.m_picker.SetComboBox(GetComboBox());
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnManagerButton()
{
    if (!m_pCollection)
        return;
    CString label = GetCurSelName();
    // The page manages resources only: it lists no immediate entry.
    const bool usedImmediate = m_pCollection->UsesImmediate();
    m_pCollection->SetUsesImmediate(false);
    if (usedImmediate)
        BuildResourceList();
    {
        CManagerPage page;
        PrepareManagerPage(page, label);
        if (m_bDownloadEntries)
            page.m_picker.SetPremiumContainer(static_cast<EResourceTypes>(-1));
        const bool accepted = page.DoModal() == IDOK;
        if constexpr (!kHostHeldCategories)
            if (accepted)
                TakeOverManagerState(page.m_picker, label);
    }
    if (m_pCollection->UsesImmediate() != usedImmediate)
        m_pCollection->SetUsesImmediate(usedImmediate);
    // The page's renames, moves and deletes stay after Cancel too, and they re-index the collection.
    BuildResourceList();
    ResetIcons(false);
    RefreshHover();
    SetCurSel(label);
    if constexpr (kHostHeldCategories)
        if (m_entries.IsEmpty())
            SendNotification(PickerNotify::kListEmptied);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::TakeOverManagerState(const CResourceSelectHelperT& page, CString& label)
{
    // The page's window is gone, so its picker's current entry is only the one it last read from the grid, which need
    // not be what the user chose; the grid's selection still holds that, and one selected entry is taken even when
    // the focus mark rests on another.
    const CDropListGrid& grid = page.m_grid;
    if (grid.GetSelCount() == 1)
    {
        auto position = grid.GetFirstSelectedItemPosition();
        label = GetLocalizedLabel(page.m_entries.At(grid.GetNextSelectedItem(position)));
    }
    if (page.GetCurView() != GetCurView())
        SetCurView(page.GetCurView());
    if (page.m_strCategory != m_strCategory)
        m_strCategory = page.m_strCategory;
    RefreshCategoryDropdown();
    RefreshCategory();
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnDeleteRequest()
{
    const int entry = GetCurSel();
    if (!m_pCollection || entry < 0 || CPickerEntries::IsPseudo(entry))
        return;
    {
        CManagerPage page;
        PrepareManagerPage(page, GetCurSelName());
        if (!page.Create(IDD_RESOURCE_MANAGER, m_pParent))
            return;
        // The entry's own cell: another resource may have its label, and the immediate entry shifts no cell here.
        page.m_picker.SelectEntry(entry);
        page.OnDeleteResources();
        page.DestroyWindow();
    }
    if constexpr (kHostHeldCategories)
        if (CAbstractComboBox* box = GetComboBox())
            box->SetCurSel(0);
    // The page re-indexed the collection that this list still names.
    BuildResourceList();
    ResetIcons(false);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::RefreshHover()
{
    CPoint cursor;
    if (!m_grid.m_hWnd || !::GetCursorPos(&cursor))
        return;
    m_grid.ScreenToClient(&cursor);
    m_grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
}

template class CResourceSelectHelperT<CComboBox>;
template class CResourceSelectHelperT<CAbstractComboBox>;
