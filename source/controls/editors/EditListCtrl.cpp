#include "controls/editors/EditListCtrl.h"

#include "controls/editors/InPlaceEdit.h"
#include "framework/MessageMap.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CEditListCtrl, CListCtrl)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, &CEditListCtrl::OnEndLabelEdit)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace
{
constexpr int kNoRow = -1;
constexpr int kNarrowestEditable = 5;
constexpr int kEditorIndent = 4;
constexpr int kEditorOverhang = 1;
} // namespace

CRect CEditListCtrl::CellRect(int row, int column) const
{
    CRect cell = GetItemRect(row, LVIR_BOUNDS);
    for (int before = 0; before < column; ++before)
        cell.left += GetColumnWidth(before);
    cell.right = cell.left + GetColumnWidth(column);
    return cell;
}

int CEditListCtrl::HitTestEx(CPoint& point, int* column) const
{
    *column = 0;
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return HitTest(point);

    // The row below the last whole one may show in part.
    const int last = std::min(GetTopIndex() + GetCountPerPage(), GetItemCount() - 1);
    for (int row = GetTopIndex(); row <= last; ++row)
    {
        if (!GetItemRect(row, LVIR_BOUNDS).PtInRect(point))
            continue;
        for (int candidate = 0, count = GetColumnCount(); candidate < count; ++candidate)
        {
            if (point.x <= CellRect(row, candidate).right)
            {
                *column = candidate;
                return row;
            }
        }
    }
    return kNoRow;
}

void CEditListCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    CListCtrl::OnLButtonDown(flags, point);
    if (watch.IsGone())
        return;
    int column = 0;
    const int row = HitTestEx(point, &column);
    if (row == kNoRow)
        return;
    if (column == 0 || !m_editableRows || !m_editableRows[row])
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    else if (const CEdit* editor = EditSubLabel(row, column))
        m_editor = *editor;
}

CEdit* CEditListCtrl::EditSubLabel(int row, int column)
{
    if (!EnsureVisible(row, /*partialIsEnough=*/TRUE) || column >= GetColumnCount() ||
        GetColumnWidth(column) < kNarrowestEditable)
        return nullptr;

    const LONG rightEdge = GetClientRect().right;
    if (const int left = CellRect(row, column).left; left < 0 || left > rightEdge)
        Scroll(CSize(left, 0));
    CRect rect = CellRect(row, column);
    rect.left += kEditorIndent;
    rect.right = std::min(rect.right + kEditorOverhang, rightEdge);

    auto* editor = new CInPlaceEdit(row, column, GetItemText(row, column));
    const DWORD style = WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | EditAlignment(column);
    return editor->Create(style, rect, this, CInPlaceEdit::kId) ? editor : nullptr;
}

DWORD CEditListCtrl::EditAlignment(int column) const
{
    LVCOLUMN description{};
    description.mask = LVCF_FMT;
    GetColumn(column, &description);
    switch (description.fmt & LVCFMT_JUSTIFYMASK)
    {
    case LVCFMT_LEFT:
        return ES_LEFT;
    case LVCFMT_RIGHT:
        return ES_RIGHT;
    default:
        return ES_CENTER;
    }
}

void CEditListCtrl::OnEndLabelEdit(NMHDR* header, LRESULT* result)
{
    m_editor = nullptr;
    *result = 0;
    if (const LVITEM& cell = reinterpret_cast<const NMLVDISPINFO*>(header)->item; cell.pszText)
        SetItemText(cell.iItem, cell.iSubItem, cell.pszText);
}

void CEditListCtrl::OnHScroll(UINT, UINT, CWnd*)
{
    TakeFocusAndScroll();
}

void CEditListCtrl::OnVScroll(UINT, UINT, CWnd*)
{
    TakeFocusAndScroll();
}

void CEditListCtrl::TakeFocusAndScroll()
{
    if (!HasFocus())
        SetFocus();
    Default();
}

BOOL CEditListCtrl::OnMouseWheel(UINT, short, CPoint)
{
    if (m_editor)
        ::SendMessage(m_editor, WM_KILLFOCUS, 0, 0);
    return static_cast<BOOL>(Default());
}
