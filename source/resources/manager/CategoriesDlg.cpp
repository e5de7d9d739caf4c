/*
 * Shows one check line per category and moves a single edit control over the line being named. The
 * caller's counts become check states when the dialog opens, and the map's order becomes the order
 * of the first lines, on which CollectResult later relies. Typed text is held in m_strEditText
 * until EndEdit writes it to its line, when the editor loses the focus or the user presses Enter
 * or OK. OK then compares the lines with the counts and fills the result sets, or reopens the
 * editor on the first name it refuses.
 */
#include "resources/manager/CategoriesDlg.h"

#include "frame/TeskResourceManager.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/Scope.h"
#include "framework/WinApp.h"
#include "resources/ResourcesIds.h"
#include "resources/collections/ResourceCollection.h"
#include "resources/manager/ManagerIds.h"

#include <algorithm>
#include <utility>

namespace
{
/// The all-categories text when the language library has none.
constexpr const wchar_t* kAllCategoriesFallback = L"All";

int EdgeHeight()
{
    return ::GetSystemMetrics(SM_CYEDGE);
}
} // namespace

BEGIN_MESSAGE_MAP(CCheckListBoxCategories, CCheckListBox)
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CCheckListBoxCategories::OnKeyDown(UINT key, UINT, UINT)
{
    // The list keeps its own keyboard navigation; only Space is ours.
    if (key != VK_SPACE)
    {
        Default();
        return;
    }
    const int line = GetCurSel();
    if (line < 0 || !IsEnabled(line))
        return;
    // An indeterminate line is not kUnchecked, so the first Space clears it and the second checks
    // it; Space never brings the mixed state back.
    SetCheck(line,
             GetCheck(line) == CCategoriesDlg::kUnchecked ? CCategoriesDlg::kChecked : CCategoriesDlg::kUnchecked);
    if (CRect rect; GetItemRect(line, &rect))
        InvalidateRect(&rect, TRUE);
}

void CCheckListBoxCategories::OnVScroll(UINT, UINT, CWnd*)
{
    // The list has to scroll first, because the parent answers by reading the line's new rectangle
    // to move the editor.
    Default();
    NotifyParent(kListScrolled);
}

IMPLEMENT_DYNCREATE(CCategoriesDlg, CDialog)

BEGIN_MESSAGE_MAP(CCategoriesDlg, CDialog)
    ON_EN_CHANGE(IDC_CATEGORY_EDIT, &CCategoriesDlg::OnEditChange)
    ON_EN_SETFOCUS(IDC_CATEGORY_EDIT, &CCategoriesDlg::OnEditSetFocus)
    ON_EN_KILLFOCUS(IDC_CATEGORY_EDIT, &CCategoriesDlg::OnEditKillFocus)
    ON_BN_CLICKED(IDC_NEW_CATEGORY, &CCategoriesDlg::OnNewCategory)
    ON_CONTROL(CCheckListBoxCategories::kListScrolled, IDC_CATEGORY_LIST, &CCategoriesDlg::OnListScrolled)
END_MESSAGE_MAP()

CCategoriesDlg::CCategoriesDlg(CWnd* parent) : CDialog(IDD_CATEGORIES, parent) {}

// Each call with fromResource counts as one resource, even without names, and a name must occur
// only once per call. With two resources in A and one of them also in B, the counts become A 2 and
// B 1 against an m_nItemCount of 2.
void CCategoriesDlg::AddCategories(const CStringArray& names, bool fromResource)
{
    for (const CString& name : names)
    {
        const auto [entry, inserted] = m_mapCategoryCount.try_emplace(name, fromResource ? 1 : 0);
        if (!inserted && fromResource)
            ++entry->second;
    }
    if (fromResource)
        ++m_nItemCount;
}

void CCategoriesDlg::AddFixedCategory(const CString& name)
{
    m_setFixed.insert(name);
}

BOOL CCategoriesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Three states only while the lines are filled: the user can only check and uncheck.
    m_list.SetCheckStyle(BS_AUTO3STATE);
    SizeEditorAndLines();
    AddMapLines();
    m_list.SetCheckStyle(BS_AUTOCHECKBOX);
    // The dialog opens with a new line to name.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_NEW_CATEGORY, BN_CLICKED));
    return TRUE;
}

void CCategoriesDlg::SizeEditorAndLines()
{
    const int edge = EdgeHeight();
    CRect editor = m_edit.GetRectInParent();
    editor.bottom = editor.top + m_list.GetItemHeight(0) + 2 * edge;
    m_edit.MoveWindow(editor);
    const int lineHeight = editor.Height() - edge;
    m_list.SetItemHeight(0, lineHeight);
    // Editor and list are overlapping siblings; without this style the list would paint over the
    // editor.
    m_list.ModifyStyle(0, WS_CLIPSIBLINGS);
    // Only whole lines show, so that the editor never hangs over the list's bottom edge.
    CRect list = m_list.GetRectInParent();
    list.bottom -= m_list.GetClientRect().Height() % lineHeight;
    m_list.MoveWindow(list);
}

void CCategoriesDlg::AddMapLines()
{
    for (const auto& [name, count] : m_mapCategoryCount)
    {
        const int line = m_list.AddString(name);
        // Zero is tested first, so without resources, when m_nItemCount is 0 too, the lines start
        // unchecked. For three resources, counts of 0, 3 and 1 give unchecked, checked and
        // indeterminate.
        m_list.SetCheck(line, count == 0 ? kUnchecked : count == m_nItemCount ? kChecked : kIndeterminate);
        if (m_setFixed.contains(name))
            m_list.Enable(line, FALSE);
    }
}

void CCategoriesDlg::OnNewCategory()
{
    const int count = m_list.GetCount();
    const int line = count == 0 || !m_list.GetText(count - 1).IsEmpty() ? m_list.AddString(L"") : count - 1;
    m_list.SetCheck(line, kChecked);
    m_nEditItem = line;
    m_list.SetCurSel(line);
    StartEdit(/*scroll=*/true);
}

void CCategoriesDlg::StartEdit(bool scroll)
{
    const int line = m_list.GetCurSel();
    CRect rect;
    if (line < 0 || !m_list.GetItemRect(line, &rect))
        return;
    const CRect client = m_list.GetClientRect();
    if (rect.top < client.top || rect.bottom > client.bottom)
    {
        if (!scroll)
        {
            if (m_edit.IsWindowVisible())
                EndEdit();
            return;
        }
        const int lineHeight = std::max(1, m_list.GetItemHeight(0));
        const bool above = rect.top < client.top;
        const int distance = above ? client.top - rect.top : rect.bottom - client.bottom;
        // Rounds up to whole lines: 30 pixels out of view at a line height of 18 give 47 / 18 = 2
        // lines.
        const int lines = (distance + lineHeight - 1) / lineHeight;
        m_list.SetTopIndex(m_list.GetTopIndex() + (above ? -lines : lines));
        m_list.GetItemRect(line, &rect);
    }
    m_list.MapWindowPoints(this, &rect);
    const int editorHeight = m_edit.GetRectInParent().Height();
    const int top = rect.top - EdgeHeight();
    m_edit.MoveWindow(CRect(rect.left, top, rect.right, top + editorHeight));
    if (m_edit.IsWindowVisible())
        return;
    m_edit.ShowWindow(SW_SHOW);
    m_edit.EnableWindow(TRUE);
    m_edit.SetFocus();
    // Setting the text raises EN_CHANGE, so OnEditChange copies it to m_strEditText, and an edit
    // that ends without typing writes the same text back.
    m_edit.SetWindowText(m_list.GetText(line));
    m_edit.SetSel(0, -1);
}

void CCategoriesDlg::OnEditChange()
{
    // Refuse reopens the editor without setting m_nEditItem, so the current line becomes the
    // edited one here.
    if (m_nEditItem < 0)
        m_nEditItem = m_list.GetCurSel();
    m_strEditText = m_edit.GetWindowText();
}

void CCategoriesDlg::EndEdit()
{
    // Moving the focus below ends the edit again, through the editor's loss of the focus.
    if (m_ending)
        return;
    const TScopedValue ending(m_ending, true);
    if (m_nEditItem >= 0)
    {
        CString text = m_strEditText;
        text.TrimRight();
        text.TrimLeft();
        const int line = std::exchange(m_nEditItem, -1);
        m_strEditText.Empty();
        RenameItem(line, text);
    }
    if (m_edit.HasFocus())
        m_list.SetFocus();
    m_edit.ShowWindow(SW_HIDE);
    m_edit.EnableWindow(FALSE);
    const int last = m_list.GetCount() - 1;
    // An unnamed last line goes only while it is the current one. If it was the only line,
    // SetCurSel gets -1 and nothing stays selected.
    if (last >= 0 && m_list.GetCurSel() == last && m_list.GetText(last).IsEmpty())
    {
        m_list.DeleteString(last);
        m_list.SetCurSel(last - 1);
    }
}

// A list box has no call to change a line's text in place, so the new text is inserted at the
// index and the old line, now at index + 1, is deleted. If the insertion fails, the old line
// stays.
void CCategoriesDlg::RenameItem(int index, const CString& text)
{
    const int check = m_list.GetCheck(index);
    if (m_list.InsertString(index, text) >= 0)
    {
        m_list.DeleteString(index + 1);
        m_list.SetCheck(index, check);
    }
    m_list.SetCurSel(index);
}

void CCategoriesDlg::OnEditSetFocus()
{
    m_edit.ModifyStyle(0, WS_TABSTOP);
    m_list.ModifyStyle(WS_TABSTOP, 0);
}

void CCategoriesDlg::OnEditKillFocus()
{
    m_list.ModifyStyle(0, WS_TABSTOP);
    m_edit.ModifyStyle(WS_TABSTOP, 0);
    // A refusal's message box takes the focus for a moment; the editor stays over its line meanwhile.
    if (!m_refusing)
        EndEdit();
}

void CCategoriesDlg::OnListScrolled()
{
    if (m_edit.IsWindowVisible())
        StartEdit(/*scroll=*/false);
}

// Enter while a line is being named only ends the edit; the dialog closes on the next one.
void CCategoriesDlg::OnOK()
{
    if (m_edit.HasFocus())
        EndEdit();
    else
        CDialog::OnOK();
}

void CCategoriesDlg::OnCancel()
{
    if (!m_edit.HasFocus())
    {
        CDialog::OnCancel();
        return;
    }
    // Without an edited line EndEdit skips the rename, so the typed text is dropped.
    m_nEditItem = -1;
    m_strEditText.Empty();
    EndEdit();
}

void CCategoriesDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_CATEGORY_EDIT, m_edit);
    DDX_Control(exchange, IDC_CATEGORY_LIST, m_list);
    if (!exchange->m_bSaveAndValidate)
        return;
    EndEdit();
    if (const auto refusal = CollectResult())
        Refuse(exchange, refusal->first, refusal->second);
}

std::optional<std::pair<UINT, int>> CCategoriesDlg::CollectResult()
{
    m_setAdd.clear();
    m_setRemove.clear();
    m_setNew.clear();
    int line = 0;
    // A running index pairs the first lines with the map. With three resources and a count of 1, a
    // checked line goes to m_setAdd, an unchecked one to m_setRemove and an indeterminate one to
    // neither.
    for (const auto& [name, count] : m_mapCategoryCount)
    {
        const int check = m_list.GetCheck(line++);
        if (check == kUnchecked && count > 0)
            m_setRemove.insert(name);
        else if (check == kChecked && count != m_nItemCount)
            m_setAdd.insert(name);
    }
    for (const int lines = m_list.GetCount(); line < lines; ++line)
    {
        const CString name = m_list.GetText(line);
        if (name.IsEmpty())
            continue;
        if (m_mapCategoryCount.contains(name) || m_setAdd.contains(name) || m_setNew.contains(name))
            return std::pair(UINT{IDS_CATEGORY_EXISTS}, line);
        if (IsReserved(name))
            return std::pair(UINT{IDS_CATEGORY_RESERVED}, line);
        (m_list.GetCheck(line) == kChecked ? m_setAdd : m_setNew).insert(name);
    }
    return std::nullopt;
}

// The refused line is made current first, because StartEdit places the editor over the current
// line. Fail then breaks off the exchange, which keeps the dialog open.
void CCategoriesDlg::Refuse(CDataExchange* exchange, UINT message, int line)
{
    m_list.SetCurSel(line);
    StartEdit(/*scroll=*/true);
    exchange->PrepareEditCtrl(IDC_CATEGORY_EDIT);
    {
        const TScopedValue refusing(m_refusing, true);
        AfxMessageBox(message, MB_OK);
    }
    exchange->Fail();
}

bool CCategoriesDlg::IsReserved(const CString& name) const
{
    if (m_isReserved)
        return m_isReserved(name);
    CString all = LoadControlsString(IDS_ALL_CATEGORIES);
    if (all.IsEmpty())
        all = kAllCategoriesFallback;
    return name.CompareNoCase(all) == 0 || name.CompareNoCase(GetOpenImageCategory()) == 0;
}
