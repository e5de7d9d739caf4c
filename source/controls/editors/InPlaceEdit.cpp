#include "controls/editors/InPlaceEdit.h"

#include "frame/KeyDelivery.h"
#include "framework/MessageMap.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_MOUSEWHEEL, &CInPlaceEdit::OnWheel)
END_MESSAGE_MAP()

int CInPlaceEdit::OnCreate(CREATESTRUCT* creation)
{
    if (CEdit::OnCreate(creation) == -1)
        return -1;
    SetFont(GetParent()->GetFont());
    // The slack that the editor grows by has no room for margins.
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SetWindowText(m_initialText);
    SetSel(0, -1);
    SetFocus();
    return 0;
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* message)
{
    const WPARAM key = message->wParam;
    if (message->message == WM_KEYDOWN &&
        (key == VK_RETURN || key == VK_DELETE || key == VK_ESCAPE || ::GetKeyState(VK_CONTROL) < 0))
        return DeliverAtOnce(*message);
    return CEdit::PreTranslateMessage(message);
}

void CInPlaceEdit::OnChar(UINT character, UINT repeats, UINT flags)
{
    if (character == VK_ESCAPE || character == VK_RETURN)
    {
        m_cancelled = character == VK_ESCAPE;
        GetParent()->SetFocus();
        return;
    }
    const CWindowWatch watch(*this);
    CEdit::OnChar(character, repeats, flags);
    if (!watch.IsGone())
        WidenToFitText();
}

void CInPlaceEdit::WidenToFitText()
{
    constexpr int kSlack = 5;
    const CWnd* list = GetParent();
    const CClientDC dc(this);
    const auto font = dc.SelectObject(list->GetFont());
    const LONG needed = dc.GetTextExtent(GetWindowText()).cx + kSlack;
    if (needed <= GetClientRect().Width())
        return;
    CRect rect = GetRectInParent();
    rect.right = std::min(rect.left + needed, list->GetClientRect().right);
    MoveWindow(rect);
    if (rect.Width() == needed)
        ScrollBackToStart();
}

/// The character was typed while the editor was too narrow, and pushed the start of the text out of view.
void CInPlaceEdit::ScrollBackToStart()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    SetSel(0, 0);
    SetSel(start, end);
}

/// The wheel is the list's, but not every system's edit field passes it on.
LRESULT CInPlaceEdit::OnWheel(WPARAM turn, LPARAM point)
{
    return GetParent()->SendMessage(WM_MOUSEWHEEL, turn, point);
}

void CInPlaceEdit::OnKillFocus(CWnd* next)
{
    const CWindowWatch watch(*this);
    CEdit::OnKillFocus(next);
    // An editor that was told to end while it had the focus loses that once more as it is destroyed.
    if (watch.IsGone() || std::exchange(m_ended, true))
        return;
    ReportEnd();
    if (!watch.IsGone())
        DestroyWindow();
}

void CInPlaceEdit::ReportEnd()
{
    const HWND list = ::GetParent(m_hWnd);
    CString text = GetWindowText();
    NMLVDISPINFO end{};
    end.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID()), LVN_ENDLABELEDIT};
    end.item.mask = LVIF_TEXT;
    end.item.iItem = m_row;
    end.item.iSubItem = m_column;
    end.item.cchTextMax = text.GetLength();
    end.item.pszText = m_cancelled ? nullptr : text.GetBuffer(text.GetLength());
    ::SendMessage(::GetParent(list), WM_NOTIFY, ::GetDlgCtrlID(list), reinterpret_cast<LPARAM>(&end));
}
