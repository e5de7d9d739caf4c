#include "EditorWindow.h"

#include "framework/MessageMap.h"

namespace
{
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
} // namespace

BEGIN_MESSAGE_MAP(CEditorWindow, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_ACTIVATE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

bool CEditorWindow::Open(const wchar_t* title)
{
    // Where the system places a new window; the size follows from the panel, which OnCreate makes.
    if (!Create(nullptr, title, kStyle, CRect(CW_USEDEFAULT, 0, CW_USEDEFAULT, 0)))
        return false;
    // The frame around a client area as large as the panel, which the template sizes in dialog units.
    CRect outer(CPoint(), m_panel.GetWindowRect().Size());
    ::AdjustWindowRectEx(&outer, kStyle, /*menu=*/FALSE, static_cast<DWORD>(GetExStyle()));
    SetWindowPos(nullptr, CRect(CPoint(), outer.Size()), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
    return true;
}

int CEditorWindow::OnCreate(CREATESTRUCT* creation)
{
    if (CFrameWnd::OnCreate(creation) == -1 || !m_panel.Create(this))
        return -1;
    m_panel.ShowWindow(SW_SHOW);
    return 0;
}

void CEditorWindow::OnActivate(UINT state, CWnd* other, BOOL minimised)
{
    if (state == WA_INACTIVE)
    {
        const HWND focus = ::GetFocus();
        m_lastFocus = ::IsChild(m_panel.m_hWnd, focus) ? focus : nullptr;
    }
    CFrameWnd::OnActivate(state, other, minimised);
}

// A frame takes the focus when it is activated, but it has nothing to type into: its panel's controls have.
void CEditorWindow::OnSetFocus(CWnd*)
{
    if (::IsWindow(m_lastFocus))
        ::SetFocus(m_lastFocus);
    else if (const HWND first = ::GetNextDlgTabItem(m_panel.m_hWnd, nullptr, /*previous=*/FALSE))
        ::SetFocus(first);
}
