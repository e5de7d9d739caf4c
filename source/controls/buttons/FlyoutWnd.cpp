#include "controls/buttons/FlyoutWnd.h"

#include "framework/MessageMap.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CFlyoutWnd, CWnd)
    ON_WM_SHOWWINDOW()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONUP()
    ON_WM_KILLFOCUS()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_FLYOUT_FOCUS_LOST, &CFlyoutWnd::OnKillFocusNotify)
END_MESSAGE_MAP()

namespace
{
constexpr int kBorder = 1;
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_NOTIFY | BS_PUSHLIKE | BS_BITMAP | BS_OWNERDRAW;
} // namespace

CFlyoutWnd::CFlyoutWnd() = default;
CFlyoutWnd::~CFlyoutWnd() = default;

BOOL CFlyoutWnd::Create(CWnd* flyoutButton, CSize size, bool horizontal)
{
    m_flyoutButton = HandleOf(flyoutButton);
    m_cellSize = size + kCellMargin;
    m_horizontal = horizontal;
    const CString windowClass = AfxRegisterWndClass(CS_SAVEBITS | CS_GLOBALCLASS | CS_DBLCLKS);
    if (!CreateEx(WS_EX_TOOLWINDOW, windowClass, nullptr, WS_POPUP, CRect(), flyoutButton, 0))
        return FALSE;
    EnableToolTips();
    m_toolTip.Create(this, TTS_ALWAYSTIP);
    m_toolTip.Activate(TRUE);
    return TRUE;
}

void CFlyoutWnd::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    delete this;
}

CRect CFlyoutWnd::CellRect(int index) const
{
    const CSize offset = m_horizontal ? CSize(index * m_cellSize.cx, 0) : CSize(0, index * m_cellSize.cy);
    return CRect(CPoint(kBorder, kBorder) + offset, m_cellSize);
}

void CFlyoutWnd::AddItem(SFlyoutItem* item)
{
    const CRect cell = CellRect(ItemCount());
    CTeskBitmapButton& button = *m_buttons.emplace_back(std::make_unique<CTeskBitmapButton>());
    button.Create(L"", kButtonStyle, cell, this, 0);
    button.SetSmallStyle(TRUE);
    button.SetBitmap(item->pictureId);
    button.EnableWindow(item->enabled);
    m_toolTip.AddTool(&button, item->toolTip);
    SetWindowPos(nullptr, 0, 0, cell.right + kBorder, cell.bottom + kBorder,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFlyoutWnd::SetSelectedItem(int index)
{
    // An index outside the items keeps the stored one, and leaves no button checked.
    const bool inRange = index >= 0 && index < ItemCount();
    if (inRange)
        m_selected = index;
    for (int i = 0; i < ItemCount(); ++i)
        m_buttons[i]->SetCheck(inRange && i == index);
}

void CFlyoutWnd::OnShowWindow(BOOL show, UINT status)
{
    CWnd::OnShowWindow(show, status);
    CRect covered;
    if (!show || !::GetWindowRect(m_flyoutButton, &covered))
        return;
    const CSize origin = covered.TopLeft() - CellRect(std::max(m_selected, 0)).TopLeft();
    SetWindowPos(nullptr, origin.cx, origin.cy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The press that opened the flyout is to end here, and not as a click on an item.
    SetCapture();
    FocusSelectedButton();
}

void CFlyoutWnd::OnLButtonUp(UINT flags, CPoint point)
{
    CWnd::OnLButtonUp(flags, point);
    if (!HasCapture())
        return;
    ::ReleaseCapture();
    FocusSelectedButton();
}

void CFlyoutWnd::FocusSelectedButton()
{
    const auto firstEnabled = std::ranges::find_if(m_buttons, &CTeskBitmapButton::IsEnabled);
    const auto button = m_selected == kNoItem ? firstEnabled : m_buttons.begin() + m_selected;
    if (button != m_buttons.end())
        (*button)->SetFocus();
}

BOOL CFlyoutWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CWnd::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == BN_KILLFOCUS)
        PostMessage(WM_FLYOUT_FOCUS_LOST);
    else if (HIWORD(wParam) == BN_CLICKED)
    {
        const auto clicked = std::ranges::find(m_buttons, reinterpret_cast<HWND>(lParam), &CWnd::m_hWnd);
        if (clicked != m_buttons.end())
            m_selected = static_cast<int>(clicked - m_buttons.begin());
        CloseWindow(/*accept=*/true);
    }
    return TRUE;
}

void CFlyoutWnd::OnKillFocus(CWnd* next)
{
    CWnd::OnKillFocus(next);
    if (!IsChild(next))
        CloseWindow(/*accept=*/false);
}

LRESULT CFlyoutWnd::OnKillFocusNotify(WPARAM, LPARAM)
{
    if (!IsChild(GetFocus()))
        CloseWindow(/*accept=*/false);
    return 0;
}

void CFlyoutWnd::OnClose()
{
    // The default would destroy the window without telling the flyout button, which would then never open it again.
    CloseWindow(/*accept=*/false);
}

void CFlyoutWnd::CloseWindow(bool accept)
{
    // Destroying the windows moves the focus, which would close the flyout a second time.
    if (std::exchange(m_closing, true))
        return;
    if (!m_buttons.empty() && m_flyoutButton)
        ::PostMessage(m_flyoutButton, WM_FLYOUT_ITEM_CHANGE, 0, accept ? m_selected : kNoItem);
    m_selected = kNoItem;
    for (const auto& button : std::exchange(m_buttons, {}))
    {
        m_toolTip.DelTool(button.get());
        button->DestroyWindow();
    }
    DestroyWindow();
}

BOOL CFlyoutWnd::PreTranslateMessage(MSG* message)
{
    m_toolTip.RelayEvent(message);
    return CWnd::PreTranslateMessage(message);
}

void CFlyoutWnd::OnPaint()
{
    CPaintDC dc(this);
    DrawFrame(dc);
}

void CFlyoutWnd::OnNcPaint()
{
    CWindowDC dc(this);
    DrawFrame(dc);
}

void CFlyoutWnd::DrawFrame(CDC& dc) const
{
    dc.Draw3dRect(CRect(CPoint(), GetWindowRect().Size()), ::GetSysColor(COLOR_3DHIGHLIGHT),
                  ::GetSysColor(COLOR_3DSHADOW));
}
