#include "framework/bars/StatusBar.h"

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)
IMPLEMENT_DYNAMIC(CMFCStatusBar, CWnd)

BOOL CStatusBarPanes::Create(CWnd* parent, DWORD style, UINT id)
{
    return CWnd::Create(STATUSCLASSNAME, L"", style, CRect(), parent, id);
}

BOOL CStatusBarPanes::SetPaneText(int pane, const wchar_t* text, BOOL update)
{
    const bool set = Ask(SB_SETTEXT, pane, text ? text : L"");
    if (set && update)
        UpdateWindow();
    return set;
}

CString CStatusBarPanes::GetPaneText(int pane) const
{
    return GetItemString(SB_GETTEXTLENGTH, SB_GETTEXT, pane);
}
