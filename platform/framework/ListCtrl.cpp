#include "framework/ListCtrl.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace
{
LVITEM TextItem(int row, int column, const wchar_t* text)
{
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text);
    return item;
}
} // namespace

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width)
{
    LVCOLUMN description{};
    description.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    description.pszText = const_cast<wchar_t*>(heading);
    description.fmt = format;
    description.cx = width;
    return Ask(LVM_INSERTCOLUMN, column, &description);
}

int CListCtrl::GetColumnCount() const
{
    return Header_GetItemCount(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
}

int CListCtrl::InsertItem(int row, const wchar_t* text)
{
    const LVITEM item = TextItem(row, 0, text);
    return Ask(LVM_INSERTITEM, 0, &item);
}

CString CListCtrl::GetItemText(int row, int column) const
{
    // The list does not tell a text's length, so the buffer grows until there is room to spare.
    CString text;
    for (int room = MAX_PATH;; room *= 2)
    {
        LVITEM item = TextItem(row, column, text.GetBuffer(room));
        item.cchTextMax = room + 1;
        const int length = Ask(LVM_GETITEMTEXT, row, &item);
        text.ReleaseBuffer(length);
        if (length < room)
            return text;
    }
}

bool CListCtrl::SetItemText(int row, int column, const wchar_t* text)
{
    const LVITEM item = TextItem(row, column, text);
    return Ask(LVM_SETITEMTEXT, row, &item);
}

bool CListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    LVITEM item{};
    item.state = state;
    item.stateMask = mask;
    return Ask(LVM_SETITEMSTATE, row, &item);
}

CRect CListCtrl::GetItemRect(int row, int part) const
{
    CRect rect(part, 0, 0, 0);
    return Ask(LVM_GETITEMRECT, row, &rect) ? rect : CRect();
}

int CListCtrl::HitTest(CPoint point) const
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    return Ask(LVM_HITTEST, 0, &hit);
}
