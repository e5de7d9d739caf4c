// The lines as a list for UI Automation.
#include "containers/scroll/ScrollContainer.h"
#include "containers/scroll/UiaScrollLine.h"

#include <oleauto.h>

#include <memory>
#include <new>

void CUiaScrollLine::UiaGetItemRect(RECT* rect)
{
    if (!rect)
        return;
    if (auto* container = dynamic_cast<CScrollContainer*>(UiaGetParentListCtrl()))
        *rect = container->GetLineRect(UiaGetItemId());
}

LRESULT CScrollContainer::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    const LRESULT answer = UiaOnGetObject(wParam, lParam, UiaCtrlType_List, this);
    return answer >= 0 ? answer : Default();
}

BOOL CScrollContainer::fnCreateItemList()
{
    for (int line = 0; line < GetLineCount(); ++line)
    {
        auto* item = new (std::nothrow) CUiaScrollLine;
        if (!item)
            return FALSE;
        CString name;
        UiaGetItemText(line, name);
        item->UiaSetParentListCtrl(this);
        item->UiaSetItemNameW(name);
        item->UiaSetItemId(line);
        item->UiaSetOwnership(TRUE);
        UiaAddItemIntoList(item, UiaCtrlType_ListItem, nullptr);
    }
    return TRUE;
}

void CScrollContainer::UiaGetItemText(int, CString& text)
{
    text = L"CScrollContainer";
}

bool CScrollContainer::UiaRecreateItemListEx()
{
    if (!::UiaIsEnabled())
        return true;
    if (GetLineCount() != UiaGetCount())
        return UiaRecreateItemList(TRUE);
    for (int line = 0; line < GetLineCount(); ++line)
    {
        auto* item = dynamic_cast<CUiaScrollLine*>(UiaGetItemAt(line));
        if (!item)
            return UiaRecreateItemList(TRUE);
        CString expected;
        UiaGetItemText(line, expected);
        const BSTR name = item->UiaGetNameW();
        const bool same = name && expected == name;
        ::SysFreeString(name);
        if (!same)
            return UiaRecreateItemList(TRUE);
    }
    return true;
}

bool CScrollContainer::UiaIsItemSelected(int index) const
{
    const SLineInfo* line = GetLine(index);
    return line && line->bSelected;
}

bool CScrollContainer::UiaSelectItem(int index, enUiaSelType change)
{
    if (!GetLine(index))
        return false;
    switch (change)
    {
    case UiaSelType_Select:
        return SetCurrentNode(index, /*notify=*/true);
    case UiaSelType_Add:
        return SelectNode(index, true, /*notify=*/true);
    case UiaSelType_Remove:
        return SelectNode(index, false, /*notify=*/true);
    }
    return false;
}
