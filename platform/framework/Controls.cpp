/*
 * Fetches the texts of list items, hands owner-draw messages to virtual methods and sets edit
 * selections.
 */
#include "framework/Controls.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CString CSystemControl::GetItemString(UINT lengthMessage, UINT textMessage, int index) const
{
    CString text;
    // LB_ERR and CB_ERR are -1, so a bad index fails this test just as an empty text does, and no
    // buffer is requested.
    if (const int length = Ask(lengthMessage, index); length > 0)
    {
        Ask(textMessage, index, text.GetBuffer(length));
        text.ReleaseBuffer();
    }
    return text;
}

BOOL COwnerDrawControl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMPAREITEM:
        *result = CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
        return TRUE;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
}

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    Ask(EM_SETSEL, start, end);
    // EM_SETSEL does not scroll, so the caret is brought into sight separately unless the caller
    // declines.
    if (!noScroll)
        Ask(EM_SCROLLCARET);
}
