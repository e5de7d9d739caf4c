/*
 * Wraps the system's slider and tool-tip messages. A tool is known by a pair of window and id, so
 * adding, updating and removing one must build the same pair; the two AddTool forms build it
 * differently.
 */
#include "framework/CommonControls.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

void CSliderCtrl::SetRange(int low, int high, BOOL redraw)
{
    Ask(TBM_SETRANGEMIN, redraw, low);
    Ask(TBM_SETRANGEMAX, redraw, high);
}

CRect CSliderCtrl::GetThumbRect() const
{
    CRect rect;
    Ask(TBM_GETTHUMBRECT, 0, &rect);
    return rect;
}

CRect CSliderCtrl::GetChannelRect() const
{
    CRect rect;
    Ask(TBM_GETCHANNELRECT, 0, &rect);
    return rect;
}

BOOL CToolTipCtrl::Create(CWnd* owner, DWORD style)
{
    if (!CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, CRect(), owner, 0))
        return FALSE;
    SetOwner(owner);
    return TRUE;
}

bool CToolTipCtrl::AddTool(const CWnd* window, const wchar_t* text, const RECT& area, UINT_PTR id)
{
    TOOLINFO tool{};
    // The V2 size leaves out the trailing reserved field, so version 5 of the common controls
    // accepts the structure as well as version 6.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = HandleOf(window);
    tool.uId = id;
    tool.rect = area;
    tool.lpszText = const_cast<wchar_t*>(text);
    return Ask(TTM_ADDTOOL, 0, &tool);
}

void CToolTipCtrl::DelTool(const CWnd* window, UINT_PTR id)
{
    TOOLINFO tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = HandleOf(window);
    tool.uId = id;
    Ask(TTM_DELTOOL, 0, &tool);
}

bool CToolTipCtrl::AskAboutTool(UINT message, const CWnd* window, const wchar_t* text)
{
    TOOLINFO tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // The id is the window's own handle and the owner is its parent, which is why the parent
    // receives the requests for callback text.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = ::GetParent(HandleOf(window));
    tool.uId = reinterpret_cast<UINT_PTR>(HandleOf(window));
    tool.lpszText = const_cast<wchar_t*>(text);
    return Ask(message, 0, &tool);
}
