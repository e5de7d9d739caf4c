#include "controls/tips/TipSupport.h"

#include "frame/helpers/Fonts.h"
#include "framework/CommonControls.h"

#include <algorithm>

namespace
{
constexpr CSize kDistanceFromPoint(8, 8);
}

CToolTipCtrl* GetSharedToolTipCtrl()
{
    return AfxGetSharedToolTip();
}

HFONT GetSharedTipFont()
{
    const CToolTipCtrl* shared = GetSharedToolTipCtrl();
    const auto font = shared ? reinterpret_cast<HFONT>(shared->SendMessage(WM_GETFONT)) : nullptr;
    return font ? font : GetStockGuiFont();
}

void CollapseSharedToolTip(UINT flags)
{
    if (CToolTipCtrl* shared = GetSharedToolTipCtrl(); HandleOf(shared))
        shared->SetWindowPos(nullptr, CRect(), SWP_NOZORDER | SWP_NOACTIVATE | flags);
}

void FillTipBackground(CDC& dc)
{
    dc.FillRect(dc.GetClipBox(), ::GetSysColorBrush(COLOR_INFOBK));
}

CTipTextStyle::CTipTextStyle(CDC& dc, HFONT font, COLORREF colour) : m_saved(dc), m_font(dc, font)
{
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
}

bool CreateTextTipWindow(CWnd& tip, const wchar_t* title, CWnd* owner)
{
    return tip.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(CS_SAVEBITS | CS_GLOBALCLASS), title,
                        WS_POPUP | WS_BORDER, CRect(), owner, 0);
}

void HideBehindOwner(CWnd& tip, HWND owner)
{
    // Taking a window out of the top-most band takes its owner along, so the tip of a top-most window stays there.
    const HWND root = ::GetAncestor(owner, GA_ROOT);
    const bool ownerIsTopMost = ::GetWindowLong(root, GWL_EXSTYLE) & WS_EX_TOPMOST;
    tip.SetWindowPos(ownerIsTopMost ? root : HWND_NOTOPMOST, CRect(),
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

CSize TextInset(int margin)
{
    return {::GetSystemMetrics(SM_CXBORDER) + margin, ::GetSystemMetrics(SM_CYBORDER) + margin};
}

CRect PlaceTextTip(CPoint point, CSize text, int margin)
{
    const CSize inset = TextInset(margin);
    CRect rect(point + kDistanceFromPoint, text + inset + inset);
    rect.OffsetRect(std::min<int>(0, ::GetSystemMetrics(SM_CXVIRTUALSCREEN) - rect.right),
                    std::min<int>(0, ::GetSystemMetrics(SM_CYVIRTUALSCREEN) - rect.bottom));
    return rect;
}
