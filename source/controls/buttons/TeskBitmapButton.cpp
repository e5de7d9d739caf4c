// The bitmap button's window, state and input.
#include "controls/buttons/TeskBitmapButton.h"

#include "controls/buttons/Superclass.h"
#include "frame/Trace.h"
#include "frame/helpers/Screen.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"

IMPLEMENT_DYNAMIC(CTeskBitmapButton, CButton)

BEGIN_MESSAGE_MAP(CTeskBitmapButton, CButton)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SIZE()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

namespace
{
constexpr const wchar_t* kWindowClass = L"TeskBitmapButton";
constexpr UINT_PTR kHoverTimer = 787;
constexpr UINT kHoverPeriodMs = 55;

struct SHoverState
{
    bool operator==(const SHoverState&) const = default;

    bool hovered = false;
    bool mouseDown = false;
};

/// What a hover timer saw last. There is one mouse, so one for all buttons.
SHoverState g_lastHoverState;
} // namespace

CTeskBitmapButton::CTeskBitmapButton() : m_hoverTimer(kHoverTimer)
{
    ReadSystemColours();
    sm_rgbBlack = kBlack;
}

CTeskBitmapButton::~CTeskBitmapButton()
{
    StopTrackingHover();
}

BOOL CTeskBitmapButton::PreCreateWindow(CREATESTRUCT& creation)
{
    if (!RegisterSingleClickClass(kWindowClass, WC_BUTTON))
    {
        RTRACE().Trace(L"  CTeskBitmapButton::PreCreateWindow failed, last error: %d\n", ::GetLastError());
        throw CResourceException();
    }
    creation.lpszClass = kWindowClass;
    return CButton::PreCreateWindow(creation);
}

bool CTeskBitmapButton::IsRadio() const
{
    const DWORD type = GetStyle() & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

int CTeskBitmapButton::GetCheck() const
{
    return IsRadio() ? (GetState() & (BST_CHECKED | BST_PUSHED)) != 0 : m_check;
}

void CTeskBitmapButton::SetCheck(int check)
{
    if (IsRadio())
        CButton::SetCheck(check);
    if ((GetStyle() & BS_PUSHLIKE) && std::exchange(m_check, check) != check)
        RedrawWindow();
}

void CTeskBitmapButton::ToggleCheck()
{
    SetCheck(IsRadio() || !m_check);
}

void CTeskBitmapButton::OnLButtonDown(UINT flags, CPoint point)
{
    m_mouseDown = true;
    CButton::OnLButtonDown(flags, point);
}

void CTeskBitmapButton::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_mouseDown && CRect(CPoint(), m_clientSize).PtInRect(point))
        ToggleCheck();
    m_mouseDown = false;
    // This sends the click, for which the parent may delete us.
    CButton::OnLButtonUp(flags, point);
}

void CTeskBitmapButton::OnMouseMove(UINT flags, CPoint point)
{
    if (m_flat)
    {
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (!m_hoverTimer.IsRunning())
            m_hoverTimer.Start(m_hWnd, kHoverPeriodMs);
    }
    CButton::OnMouseMove(flags, point);
}

void CTeskBitmapButton::OnTimer(UINT_PTR id)
{
    m_hovered = GetWindowRect().PtInRect(GetCursorOnScreen());
    m_mouseDown = m_mouseDown && ::GetKeyState(VK_LBUTTON) < 0;

    const SHoverState state{m_hovered, m_mouseDown};
    const bool isLeft = state == SHoverState();
    if (std::exchange(g_lastHoverState, state) != state || isLeft)
        Invalidate(/*erase=*/FALSE);
    if (isLeft)
        StopTrackingHover();
    CButton::OnTimer(id);
}

void CTeskBitmapButton::StopTrackingHover()
{
    // Or the next button under the mouse would see no change, and not rise.
    if (m_hoverTimer.IsRunning())
        g_lastHoverState = {};
    m_hoverTimer.Stop();
}

void CTeskBitmapButton::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    const HWND parent = ::GetParent(m_hWnd);
    CButton::OnKeyDown(key, repeats, flags);
    if (parent)
        ::SendMessage(parent, WM_KEYDOWN, key, repeats);
}

void CTeskBitmapButton::OnKeyUp(UINT key, UINT repeats, UINT flags)
{
    if (key == VK_SPACE)
        ToggleCheck();
    CButton::OnKeyUp(key, repeats, flags);
}

void CTeskBitmapButton::OnSize(UINT type, int width, int height)
{
    CButton::OnSize(type, width, height);
    m_clientSize = CSize(width, height);
}

void CTeskBitmapButton::OnSysColorChange()
{
    CButton::OnSysColorChange();
    ReadSystemColours();
    CreateDisplayBitmaps();
    RedrawWindow();
}

void CTeskBitmapButton::OnEnable(BOOL enabled)
{
    CButton::OnEnable(enabled);
    RedrawWindow();
}

// With BS_NOTIFY the default handling tells the parent, which may delete us; so it comes last in the next two.

void CTeskBitmapButton::OnSetFocus(CWnd* previous)
{
    Invalidate();
    CButton::OnSetFocus(previous);
}

void CTeskBitmapButton::OnKillFocus(CWnd* next)
{
    Invalidate();
    CButton::OnKillFocus(next);
}

void CTeskBitmapButton::OnDestroy()
{
    CButton::OnDestroy();
    StopTrackingHover();
}
