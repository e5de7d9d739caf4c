#include "controls/editors/EditBrowseChildren.h"

#include "frame/KeyDelivery.h"
#include "framework/MessageMap.h"

BEGIN_MESSAGE_MAP(CEditInEditBrowse, CEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CInPlaceBitmapButton, CButtonWithBitmap)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void FrameWindow(const CWnd& window, HBRUSH brush)
{
    CWindowDC(&window).FrameRect(CRect(CPoint(), window.GetWindowRect().Size()), brush);
}

void CEditBrowseExit::LeaveBy(WPARAM key)
{
    const CWnd* editor = m_child.GetParent();
    if (key == VK_TAB)
    {
        editor->PostMessage(WM_INPLACE_MOVE_FOCUS, ::GetKeyState(VK_SHIFT) >= 0);
        return;
    }
    m_accept = key == VK_RETURN;
    editor->GetParent()->SetFocus();
}

void CEditBrowseExit::ReportLostFocus(const CWnd* next)
{
    // A key decides only the exit that it caused: an editor that stays can be entered again.
    const bool accept = std::exchange(m_accept, m_acceptByDefault);
    m_child.GetParent()->PostMessage(WM_INPLACE_EDIT_LOST_FOCUS, accept, reinterpret_cast<LPARAM>(HandleOf(next)));
}

int CEditInEditBrowse::OnCreate(CREATESTRUCT* creation)
{
    if (CEdit::OnCreate(creation) == -1)
        return -1;
    SetFont(GetParent()->GetFont());
    return 0;
}

BOOL CEditInEditBrowse::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && CEditBrowseExit::IsExitKey(message->wParam))
        return DeliverAtOnce(*message);
    return CEdit::PreTranslateMessage(message);
}

void CEditInEditBrowse::OnChar(UINT character, UINT repeats, UINT flags)
{
    if (CEditBrowseExit::IsExitKey(character))
        m_exit.LeaveBy(character);
    else
        CEdit::OnChar(character, repeats, flags);
}

void CEditInEditBrowse::OnKillFocus(CWnd* next)
{
    m_exit.ReportLostFocus(next);
    CEdit::OnKillFocus(next);
}

void CEditInEditBrowse::OnPaint()
{
    Default();
    OnNcPaint();
}

void CEditInEditBrowse::OnNcPaint()
{
    FrameWindow(*this, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

BOOL CInPlaceBitmapButton::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || !CEditBrowseExit::IsExitKey(message->wParam))
        return CButtonWithBitmap::PreTranslateMessage(message);
    m_exit.LeaveBy(message->wParam);
    return TRUE;
}

void CInPlaceBitmapButton::OnKillFocus(CWnd* next)
{
    m_exit.ReportLostFocus(next);
    CButtonWithBitmap::OnKillFocus(next);
}
