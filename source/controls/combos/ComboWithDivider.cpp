#include "controls/combos/ComboWithDivider.h"

#include "framework/MessageMap.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CComboWithDivider, CComboBox)
END_MESSAGE_MAP()

namespace
{
constexpr int kSelectionField = -1;
constexpr int kFieldPadding = 2;
constexpr int kDividerThickness = 3; ///< two lines and their gap; every row has room for it

void DrawDivider(CDC& dc, const CRect& row)
{
    for (const int y : {row.bottom - kDividerThickness, row.bottom - 1})
        dc.DrawLines({{row.left, y}, {row.right, y}}, ::GetSysColor(COLOR_3DSHADOW));
}
} // namespace

BOOL CComboWithDivider::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!CComboBox::SubclassDlgItem(id, parent))
        return FALSE;
    Initialize();
    return TRUE;
}

void CComboWithDivider::Initialize()
{
    m_hasStrings = GetStyle() & CBS_HASSTRINGS;
    for (const int index : {kSelectionField, 0})
    {
        MEASUREITEMSTRUCT item{};
        item.itemID = index;
        MeasureItem(&item);
        SetItemHeight(index, static_cast<int>(item.itemHeight));
    }
    SetDivider(GetCount() - 1);
}

void CComboWithDivider::SetDivider(int index)
{
    m_divider = std::min(index, GetCount() - 1);
}

/// Within the list, also when the host has since deleted items of the head.
int CComboWithDivider::TailStart() const
{
    return std::clamp(m_divider + 1, 0, GetCount());
}

CString CComboWithDivider::GetItemText(int index)
{
    if (m_hasStrings)
        return GetLBText(index);
    const DWORD_PTR data = GetItemData(index);
    return data == static_cast<DWORD_PTR>(CB_ERR) ? nullptr : reinterpret_cast<const wchar_t*>(data);
}

int CComboWithDivider::AddStringSorted(const wchar_t* text)
{
    int first = TailStart();
    for (int last = GetCount() - 1; first <= last;)
    {
        const int middle = first + (last - first) / 2;
        if (SortsBefore(text, middle))
            last = middle - 1;
        else
            first = middle + 1;
    }
    return InsertString(first, text);
}

bool CComboWithDivider::SortsBefore(const wchar_t* text, int index)
{
    const CString other = CComboWithDivider::GetItemText(index);
    COMPAREITEMSTRUCT items{.CtlType = ODT_COMBOBOX,
                            .CtlID = static_cast<UINT>(GetDlgCtrlID()),
                            .hwndItem = m_hWnd,
                            .itemID1 = static_cast<UINT>(-1),
                            .itemData1 = reinterpret_cast<ULONG_PTR>(text),
                            .itemID2 = static_cast<UINT>(index),
                            .itemData2 = reinterpret_cast<ULONG_PTR>(other.GetString()),
                            .dwLocaleId = LOCALE_USER_DEFAULT};
    return CompareItem(&items) < 0;
}

int CComboWithDivider::CompareItem(COMPAREITEMSTRUCT* items)
{
    const int order = ::CompareString(LOCALE_USER_DEFAULT, 0, reinterpret_cast<const wchar_t*>(items->itemData1), -1,
                                      reinterpret_cast<const wchar_t*>(items->itemData2), -1);
    return order == 0 ? 0 : order - CSTR_EQUAL;
}

void CComboWithDivider::ResetDynamicContent()
{
    for (int index = GetCount() - 1, first = TailStart(); index >= first; --index)
        DeleteString(index);
}

void CComboWithDivider::MeasureItem(MEASUREITEMSTRUCT* item)
{
    const int index = static_cast<int>(item->itemID);
    const CString text = GetItemText(index);
    const CClientDC dc(this);
    const auto font = dc.SelectObject(GetFont());
    const CSize extent = dc.GetTextExtent(text.IsEmpty() ? CString(L"Mg") : text);
    item->itemWidth = extent.cx + 2 * ::GetSystemMetrics(SM_CXEDGE);
    item->itemHeight = extent.cy + (index == kSelectionField ? kFieldPadding : kDividerThickness);
}

void CComboWithDivider::DrawItem(DRAWITEMSTRUCT* item)
{
    if (!item->hDC)
        return;
    CDC dc(item->hDC);
    const bool whole = item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT);
    if (whole)
        DrawContent(dc, *item);
    // A focus rectangle inverts, so a change of focus alone draws it both to show and to remove it.
    if (whole ? item->itemState & ODS_FOCUS : item->itemAction & ODA_FOCUS)
        dc.DrawFocusRect(item->rcItem);
}

void CComboWithDivider::DrawContent(CDC& dc, const DRAWITEMSTRUCT& item)
{
    const CSavedDC saved(dc);
    const bool selected = item.itemState & ODS_SELECTED;
    const bool inField = item.itemState & ODS_COMBOBOXEDIT;
    const int index = static_cast<int>(item.itemID);
    CRect area = item.rcItem;
    dc.FillSolidRect(area, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (index < 0)
        return;
    if (!inField && index == m_divider && index != GetCount() - 1)
        DrawDivider(dc, area);

    area.left += ::GetSystemMetrics(SM_CXEDGE);
    dc.SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(GetItemText(index), &area, DT_SINGLELINE | DT_NOPREFIX | (inField ? DT_VCENTER : DT_TOP));
}
