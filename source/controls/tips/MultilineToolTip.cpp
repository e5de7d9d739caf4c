#include "controls/tips/MultilineToolTip.h"

#include "controls/tips/CursorTip.h"
#include "controls/tips/TipSupport.h"
#include "framework/MessageMap.h"

#include <algorithm>

namespace
{
constexpr UINT kLeaveCheckPeriodMs = 100;

CString JoinLinesIntoParagraphs(std::wstring_view text)
{
    constexpr std::wstring_view kBreaks = L"\r\n";
    CString joined;
    for (size_t run = text.find_first_of(kBreaks); run != text.npos; run = text.find_first_of(kBreaks))
    {
        const size_t next = std::min(text.find_first_not_of(kBreaks, run), text.size());
        joined += CString(text.substr(0, run)) + (next - run > 1 ? L"\r\n\r\n" : L" ");
        text.remove_prefix(next);
    }
    return joined + CString(text);
}
} // namespace

const UINT CMultilineToolTip::m_uTimerID = 1;
const int CMultilineToolTip::m_nMarginThickness = 2;
const DWORD CMultilineToolTip::m_dwDefaultWidth = 50;

BEGIN_MESSAGE_MAP(CMultilineToolTip, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CMultilineToolTip::Create(CWnd* owner)
{
    m_owner = HandleOf(owner);
    if (!CreateTextTipWindow(*this, L"MultiLineToolTip", owner))
        return FALSE;
    // It starts visible but without size. Created with WS_VISIBLE, it would take the keyboard from its owner.
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CMultilineToolTip::SetText(UINT id, const CString& text, bool measure)
{
    StripReturns(m_texts[id] = text, id, measure);
}

const CString& CMultilineToolTip::GetText(UINT id) const
{
    static CString answer;
    const auto found = m_texts.find(id);
    return answer = found != m_texts.end() ? found->second : CString();
}

DWORD CMultilineToolTip::GetWidth(UINT id) const
{
    const auto found = m_widths.find(id);
    return found != m_widths.end() ? found->second : m_dwDefaultWidth;
}

void CMultilineToolTip::ShowTip(UINT id)
{
    CollapseSharedToolTip(SWP_NOMOVE);
    if (!IsTipAvailable(id))
        return;
    m_currentText = m_texts.at(id);
    m_currentId = id;
    CalcTipRect();
    // The system's owner is a top-level window, so the two differ when ours is a page of a dialog.
    for (const HWND container : {::GetParent(m_hWnd), m_owner})
    {
        if (const HWND control = ::GetDlgItem(container, static_cast<int>(id)))
            ::GetWindowRect(control, m_controlRect);
    }

    m_leaveTimer.Start(m_hWnd, kLeaveCheckPeriodMs);
    if (!m_leaveTimer.IsRunning())
        return;
    SetWindowPos(HWND_TOPMOST, m_windowRect, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void CMultilineToolTip::HideTip()
{
    m_leaveTimer.Stop();
    HideBehindOwner(*this, m_owner);
    m_currentId = 0;
}

void CMultilineToolTip::CalcTipRect()
{
    CWindowDC dc(this);
    const CSelection font = dc.SelectObject(GetSharedTipFont());
    CRect text(0, 0, static_cast<int>(GetWidth(m_currentId)), 0);
    dc.DrawText(m_currentText, text, DT_CALCRECT | DT_WORDBREAK);

    m_windowRect = PlaceTextTip(GetCursorOnScreen(), text.Size(), m_nMarginThickness);
    m_textRect = CRect(m_windowRect.TopLeft() + TextInset(m_nMarginThickness), text.Size());
}

CString& CMultilineToolTip::StripReturns(CString& text, UINT id, bool measure)
{
    if (!measure)
        return text = JoinLinesIntoParagraphs(text.View());
    CRect extent;
    CClientDC(this).DrawText(text, extent, DT_CALCRECT);
    SetWidth(id, extent.Width());
    return text;
}

BOOL CMultilineToolTip::OnEraseBkgnd(CDC* dc)
{
    FillTipBackground(*dc);
    return TRUE;
}

void CMultilineToolTip::OnPaint()
{
    CPaintDC dc(this);
    const CTipTextStyle style(dc, GetSharedTipFont());
    CRect rect = m_textRect;
    ScreenToClient(&rect);
    dc.DrawText(m_currentText, rect, DT_WORDBREAK);
}

void CMultilineToolTip::OnTimer(UINT_PTR timer)
{
    if (timer == m_uTimerID && !m_controlRect.PtInRect(GetCursorOnScreen()))
        HideTip();
    CWnd::OnTimer(timer);
}
