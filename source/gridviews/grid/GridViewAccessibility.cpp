// The grid as a list for UI Automation.
#include "gridviews/grid/GridView.h"

#include "framework/Scope.h"
#include "gridviews/grid/UiaGridItem.h"

#include <new>

namespace
{
// A null name matches nothing, not even an empty label.
bool IsGridItemNamed(const CUiaBaseWinlessListItemServer* item, const CString& label)
{
    if (!dynamic_cast<const CUiaGridItem*>(item))
        return false;
    const TUniqueHandle<BSTR, ::SysFreeString> name(item->UiaGetNameW());
    return name && label == name.get();
}
} // namespace

void CUiaGridItem::UiaGetItemRect(RECT* rect)
{
    // The rectangle is worked out from the grid's present layout at each request, so items need no
    // update after scrolling. Without a grid as parent, `rect` is left untouched.
    if (auto* grid = dynamic_cast<CGridView*>(UiaGetParentListCtrl()); grid && rect)
        *rect = grid->UiaGetCellRect(UiaGetItemId());
}

LRESULT CGridView::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = UiaOnGetObject(wParam, lParam, UiaCtrlType_List, this);
    return result >= 0 ? result : Default();
}

CRect CGridView::UiaGetCellRect(int index)
{
    return CellPointToClientRect(CellFromIndex(index));
}

BOOL CGridView::fnCreateItemList()
{
    // Cells after the last item get an entry too, which keeps the list as long as the CellCount
    // that UiaRecreateItemListEx compares it with.
    for (int index = 0; index < m_geometry.CellCount(); ++index)
    {
        std::unique_ptr<CUiaGridItem> item(new (std::nothrow) CUiaGridItem);
        if (!item)
            return FALSE;
        item->UiaSetParentListCtrl(this);
        item->UiaSetItemNameW(GetCellLabel(index));
        item->UiaSetItemId(index);
        item->UiaSetOwnership(TRUE);
        UiaAddItemIntoList(item.release(), UiaCtrlType_ListItem, nullptr);
    }
    return TRUE;
}

bool CGridView::UiaRecreateItemListEx()
{
    if (!UiaIsEnabled())
        return true;
    // The names are compared only if the lengths agree, and the first difference ends the loop. A
    // list that still matches is kept, and clients are told nothing.
    bool matches = UiaGetCount() == m_geometry.CellCount();
    for (int index = 0; matches && index < UiaGetCount(); ++index)
        matches = IsGridItemNamed(UiaGetItemAt(index), GetCellLabel(index));
    return matches || UiaRecreateItemList(/*tellClients=*/TRUE);
}

bool CGridView::UiaSelectItem(int index, enUiaSelType change)
{
    if (!IsValidIndex(index) || !IsValidCell(CellFromIndex(index)))
        return false;
    if (change == UiaSelType_Select)
        SetCurSel(index);
    else
    {
        const bool add = change == UiaSelType_Add;
        // An item already in the wanted state counts as success, without a notification. Past this
        // point the toggle below can only go the way that was asked for.
        if (IsSelectedIndex(index) == add)
            return true;
        // Tests the count as it would be afterwards: with one item selected, adding makes 2 and
        // needs multiple selection, while removing makes 0 and needs an empty selection to be
        // allowed.
        const int count = GetSelCount() + (add ? 1 : -1);
        if ((count > 1 && !IsMultiSelect()) || (count == 0 && !IsNoneAllowed()))
            return false;
        NewSelPoint(index, /*extend=*/false, /*toggle=*/true);
    }
    ChangeSelNotification(/*immediate=*/true);
    return true;
}

/// Invoking is a double click.
bool CGridView::UiaInvokeItem(int index)
{
    // Set up before selecting, because the owner may delete the grid while it handles the
    // notification. Once the window is gone, no member may be touched, and the selection still
    // counts as done.
    const CWindowWatch watch(*this);
    if (!UiaSelectItem(index, UiaSelType_Select))
        return false;
    if (!watch.IsGone())
        OnLeftButtonDblClk(UiaGetCellRect(index).CenterPoint());
    return true;
}
