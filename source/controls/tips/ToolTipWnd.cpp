#include "controls/tips/ToolTipWnd.h"

#include "framework/MessageMap.h"

namespace
{
constexpr UINT kTextFormat = DT_VCENTER | DT_NOCLIP | DT_NOPREFIX;
}

const int CToolTipWnd::sm_kiMarginThickness = 2;

BEGIN_MESSAGE_MAP(CToolTipWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CToolTipWnd::Create(CWnd* owner)
{
    m_owner = HandleOf(owner);
    return CreateTextTipWindow(*this, L"MultiLine ToolTip Wnd", owner);
}

void CToolTipWnd::Init(CPoint point, const wchar_t* text)
{
    m_text = text;
    m_textRect.SetRectEmpty();
    CWindowDC dc(this);
    const CSelection font = dc.SelectObject(GetSharedTipFont());
    dc.DrawText(m_text, m_textRect, kTextFormat | DT_CALCRECT);

    m_windowRect = PlaceTextTip(point, m_textRect.Size(), sm_kiMarginThickness);
    m_textRect.OffsetRect(TextInset(sm_kiMarginThickness));
}

void CToolTipWnd::ShowTip()
{
    // Only placed and shown: showing it as a window would activate it, and take the keyboard from its owner.
    SetWindowPos(HWND_TOPMOST, m_windowRect, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // A tip that is already up would otherwise carry its old text to the new place.
    Invalidate();
}

void CToolTipWnd::HideTip()
{
    HideBehindOwner(*this, m_owner);
    m_text.Empty();
    m_windowRect.SetRectEmpty();
    m_textRect.SetRectEmpty();
}

BOOL CToolTipWnd::OnEraseBkgnd(CDC* dc)
{
    FillTipBackground(*dc);
    return TRUE;
}

void CToolTipWnd::OnPaint()
{
    CPaintDC dc(this);
    const CTipTextStyle style(dc, GetSharedTipFont());
    dc.DrawText(m_text, m_textRect, kTextFormat);
}
