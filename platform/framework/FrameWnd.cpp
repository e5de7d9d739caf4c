#include "framework/FrameWnd.h"

#include "framework/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BOOL CFrameWnd::Create(const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect, CWnd* owner,
                       DWORD exStyle)
{
    const CString name = className ? CString(className)
                                   : AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                                         ::GetSysColorBrush(COLOR_BTNFACE));
    return CreateEx(exStyle, name, title, style, rect, owner, 0);
}

void CFrameWnd::PostNcDestroy()
{
    if (AfxGetMainWnd() == this)
    {
        AfxGetApp()->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    delete this;
}

void CFrameWnd::RecalcLayout(BOOL notify)
{
    if (!notify || !GetSafeHwnd())
        return;
    const CRect client = GetClientRect();
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}
