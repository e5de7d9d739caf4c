#include "panels/dialogs/TaskPanelDlg.h"

#include "frame/RegisteredMessages.h"
#include "framework/DeviceContext.h"
#include "framework/FrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTaskPanelDlg, CDialog)

namespace
{
constexpr DWORD kScrollBarStyle = WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN;

/// True for the class names whose labels take the panel's background.
bool TakesPanelBackground(const CWnd& child)
{
    wchar_t name[16] = {};
    ::GetClassNameW(child, name, static_cast<int>(std::size(name)));
    return std::wstring_view(name) == L"Static" || std::wstring_view(name) == L"Button";
}

/// The scroll position that keeps the content's share when the range changes, and never shows room below it.
int RescaledPosition(const SCROLLINFO& old, bool oldRead, bool reset, int contentHeight, int clientHeight)
{
    const bool taller = contentHeight > clientHeight;
    int position = 0;
    if (oldRead && old.nMax != 0 && !reset && taller)
        position = static_cast<int>(static_cast<long long>(old.nPos) * contentHeight / old.nMax);
    if (taller && contentHeight - position < clientHeight)
        position = contentHeight - clientHeight;
    return position;
}
} // namespace

BEGIN_MESSAGE_MAP(CTaskPanelDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_SYSCOLORCHANGE()
    // The skin asks with it whether the dialog paints its own background; the panel does.
    ON_REGISTERED_MESSAGE(kDisableSkinBackgroundMessage, &CTaskPanelDlg::OnDisableSkinBackground)
END_MESSAGE_MAP()

CTaskPanelDlg::CTaskPanelDlg()
{
    Initialize();
}

CTaskPanelDlg::CTaskPanelDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
    Initialize();
}

void CTaskPanelDlg::Initialize()
{
    m_scrollPosition = 0;
    m_contentSize = CSize(0, 0);
    m_scrollingEnabled = false;
    m_ownScrollBar = true;
    UpdateColors();
}

void CTaskPanelDlg::UpdateColors()
{
    // The bar keeps the colours for when it is made.
    m_scrollBar.SetBackgroundColor(XUIGetColor(SkinColour::kTaskPanelScrollTrack),
                                   XUIGetColor(SkinColour::kTaskPanelScrollArrows));
}

void CTaskPanelDlg::EnableScrollbars(bool enable)
{
    m_scrollingEnabled = enable;
    if (!m_ownScrollBar || !m_scrollBar.m_hWnd)
        return;
    m_scrollBar.EnableWindow(enable);
    m_scrollBar.ShowWindow(enable ? SW_SHOW : SW_HIDE);
}

int CTaskPanelDlg::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1)
        return -1;
    if (!m_ownScrollBar)
        return 0;
    if (!m_scrollBar.Create(kScrollBarStyle, CRect(), this, kScrollBarId))
        return -1;
    m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL);
    info.nPage = 1;
    m_scrollBar.SetScrollInfo(&info, TRUE);
    return 0;
}

BOOL CTaskPanelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_scrollingEnabled)
        ModifyStyle(0, WS_VSCROLL);
    m_contentSize = GetWindowRect().Size();
    return TRUE;
}

void CTaskPanelDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    UpdateScrollbars(false, cy > m_contentSize.cy);
}

void CTaskPanelDlg::HideScrollBar()
{
    m_scrollBar.EnableWindow(FALSE);
    m_scrollBar.ShowWindow(SW_HIDE);
}

bool CTaskPanelDlg::IsOwnBarShown() const
{
    return m_ownScrollBar && m_scrollBar.m_hWnd && m_scrollBar.IsWindowVisible();
}

void CTaskPanelDlg::UpdateScrollbars(bool hide, bool reset)
{
    if (!m_ownScrollBar || !m_scrollingEnabled || !m_scrollBar.m_hWnd)
        return;
    if (hide || m_contentSize == CSize(0, 0))
    {
        HideScrollBar();
        return;
    }
    const CRect client = GetClientRect();
    SCROLLINFO old = MakeScrollInfo(SIF_ALL);
    const bool oldRead = m_scrollBar.GetScrollInfo(&old);
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    info.nMax = m_contentSize.cy;
    info.nPage = static_cast<UINT>(std::max(0, client.Height()));
    info.nPos = RescaledPosition(old, oldRead, reset, m_contentSize.cy, client.Height());
    const int position = info.nPos;
    m_scrollBar.SetScrollInfo(&info, TRUE);
    MoveContentTo(position);

    if (client.Height() >= m_contentSize.cy)
    {
        HideScrollBar();
        return;
    }
    m_scrollBar.EnableWindow(TRUE);
    m_scrollBar.ShowWindow(SW_SHOW);
    m_scrollBar.SetWindowPos(nullptr, client.right - kScrollBarWidth, 0, kScrollBarWidth, client.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTaskPanelDlg::MoveContentTo(int position)
{
    const int by = m_scrollPosition - position;
    m_scrollPosition = position;
    if (by == 0)
        return;
    if (IsWindowVisible())
    {
        CRect area = GetClientRect();
        area.right -= kScrollBarWidth;
        const int range = m_contentSize.cy;
        area.InflateRect(0, range);
        ::ScrollWindowEx(m_hWnd, 0, by, area, area, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        return;
    }
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
    {
        if (child->m_hWnd == m_scrollBar.m_hWnd)
            continue;
        const CRect place = child->GetRectInParent();
        child->SetWindowPos(nullptr, place.left, place.top + by, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CTaskPanelDlg::OnVScroll(UINT code, UINT position, CWnd* bar)
{
    Default();
    if (!bar || bar->m_hWnd != m_scrollBar.m_hWnd)
        return;
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    m_scrollBar.GetScrollInfo(&info);
    const int page = static_cast<int>(info.nPage);
    const int largest = info.nMax - info.nMin - page;
    int wanted = info.nPos;
    switch (code)
    {
    case SB_LINEUP:
        wanted -= kLineStep;
        break;
    case SB_LINEDOWN:
        wanted += kLineStep;
        break;
    case SB_PAGEUP:
        wanted -= page;
        break;
    case SB_PAGEDOWN:
        wanted += page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        wanted = static_cast<int>(position);
        break;
    case SB_TOP:
        wanted = 0;
        break;
    case SB_BOTTOM:
        wanted = largest;
        break;
    default:
        return;
    }
    wanted = std::clamp(wanted, info.nMin, std::max(info.nMin, largest));
    m_scrollBar.SetScrollPos(wanted, TRUE);
    MoveContentTo(wanted);
    UpdateWindow();
}

BOOL CTaskPanelDlg::OnMouseWheel(UINT, short delta, CPoint)
{
    if (m_ownScrollBar && m_scrollBar.m_hWnd)
    {
        // The bar keeps the position within its limits, and the content follows it.
        m_scrollBar.SetScrollPos(m_scrollBar.GetScrollPos() - delta, TRUE);
        UpdateScrollbars(false, false);
    }
    return TRUE;
}

void CTaskPanelDlg::OnMouseMove(UINT flags, CPoint point)
{
    CWnd* owner = GetOwner();
    if (owner && owner != this && ::IsWindow(*owner))
        owner->SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
}

BOOL CTaskPanelDlg::OnEraseBkgnd(CDC* dc)
{
    CRect area = GetClientRect();
    if (IsOwnBarShown())
        area.right -= kScrollBarWidth;
    ::FillRect(*dc, area, CXUIVisualManager::GetInstance()->GetDlgBackgroundBrush(this, dc));
    return TRUE;
}

HBRUSH CTaskPanelDlg::OnCtlColor(CDC* dc, CWnd* child, UINT kind)
{
    if (kind != CTLCOLOR_STATIC || !child || !TakesPanelBackground(*child))
        return CDialog::OnCtlColor(dc, child, kind);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(XUIGetColor(COLOR_BTNTEXT));
    // So that a patterned background lines up across the labels.
    const CPoint at = child->GetRectInParent().TopLeft();
    ::SetBrushOrgEx(*dc, -at.x, -at.y, nullptr);
    return CXUIVisualManager::GetInstance()->GetDlgBackgroundBrush(this, dc);
}

void CTaskPanelDlg::OnSysColorChange()
{
    UpdateColors();
    Default();
}

BOOL CTaskPanelDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == IDOK || id == IDCANCEL)
        return FALSE;
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CTaskPanelDlg::PreTranslateMessage(MSG* message)
{
    // The editor's main frame first, so that its accelerators work while a panel has the focus.
    CWnd* main = AfxGetMainWnd();
    if (main && main != this && main->IsKindOf(RUNTIME_CLASS(CMDIFrameWndEx)) && main->PreTranslateMessage(message))
        return TRUE;
    return CDialog::PreTranslateMessage(message);
}
