// Tool tips of the controls and the image tip.
#include "containers/hosted/HostedControl.h"
#include "containers/scroll/ScrollContainer.h"
#include "framework/DeviceContext.h"
#include "gdi/RowIterator.h"

#include <algorithm>

namespace
{
/// Tool ids: (line + 1) * 100 + the control's position.
constexpr int kToolIdLineStep = 100;
/// The characters of a tip's text that the notification's buffer takes, before its end.
constexpr int kMaxTipCharacters = 79;
/// How long an image tip stays, and how far below the cursor it opens.
constexpr int kImageTipAutoPopMs = 32767;
constexpr int kImageTipCursorGap = 19;
constexpr int kImageTipAboveGap = 4;

int ToolId(int line, int position)
{
    return (line + 1) * kToolIdLineStep + position;
}
} // namespace

void CScrollContainer::ClearAllToolTips()
{
    if (m_wndToolTip.GetSafeHwnd())
        for (int id : m_ToolIds)
            m_wndToolTip.DelTool(this, id);
    m_ToolIds.clear();
}

bool CScrollContainer::RebuildToolTips()
{
    if (GetLineCount() == 0)
        return true;
    int first = 0, last = 0;
    GetVisibleRange(first, last);
    ClearAllToolTips();
    for (int line = first; line <= last; ++line)
        CreateLineTips(line);
    return true;
}

bool CScrollContainer::CreateLineTips(int line)
{
    const SLineInfo* info = GetLine(line);
    if (!info)
        return false;
    if (!info->bShown || info->nHeight == 0 || !m_wndToolTip.GetSafeHwnd())
        return true;
    const int bottom = SumLineHeights(line) - m_nVPos + info->nHeight;
    const auto defs = GetControlDefs(info->nControlSet);
    for (size_t i = 0; i < defs.size(); ++i)
    {
        CHostedControl* control = info->pControls[i];
        if (!control || defs[i].nTab != m_nCurrentTab || !control->IsVisible())
            continue;
        CRect area = GetDrawnControlRect(control);
        area.bottom = std::min<int>(area.bottom, bottom);
        const int id = ToolId(line, static_cast<int>(i));
        m_wndToolTip.AddTool(this, LPSTR_TEXTCALLBACK, area, id);
        m_ToolIds.push_back(id);
    }
    return true;
}

bool CScrollContainer::GetTipText(int line, int position, CString& text, bool& withImage, int& id) const
{
    const SLineInfo* info = GetLine(line);
    if (!info || position < 0 || position >= m_nControlCount[info->nControlSet] || !info->pControls[position])
        return false;
    info->pControls[position]->GetToolTip(text, withImage);
    id = m_ControlDefs[info->nControlSet][position].nID;
    return true;
}

BOOL CScrollContainer::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!m_wndToolTip.GetSafeHwnd() || header->hwndFrom != m_wndToolTip.GetSafeHwnd())
        return CWnd::OnNotify(wParam, lParam, result);
    const int line = static_cast<int>(header->idFrom) / kToolIdLineStep - 1;
    const int position = static_cast<int>(header->idFrom) % kToolIdLineStep;
    CString text;
    bool withImage = false;
    int id = -1;
    switch (header->code)
    {
    case TTN_GETDISPINFOW:
    {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        GetTipText(line, position, text, withImage, id);
        if (withImage && text.IsEmpty())
            text = L" "; // so that the tip still opens, and the image shows
        const int length = std::min(text.GetLength(), kMaxTipCharacters);
        std::copy_n(static_cast<const wchar_t*>(text), length, info->szText);
        info->szText[length] = L'\0';
        info->lpszText = info->szText;
        *result = TRUE;
        return TRUE;
    }
    case TTN_SHOW:
    {
        GetTipText(line, position, text, withImage, id);
        m_nSavedAutoPop = m_wndToolTip.GetDelayTime(TTDT_AUTOPOP);
        if (withImage && m_pNotifyWnd)
        {
            const auto* image = reinterpret_cast<const CRowIterator*>(m_pNotifyWnd->SendMessage(
                WM_CONTAINER_IMAGE_QUERY, reinterpret_cast<WPARAM>(this), MakeContainerParam(line, id)));
            if (image && image->IsAttached() && m_bImageTips)
                DisplayDibTip(text, *image);
        }
        *result = FALSE;
        return TRUE;
    }
    case TTN_POP:
        if (m_bImageTips && m_wndDibTip.GetSafeHwnd())
            m_wndDibTip.ShowWindow(SW_HIDE);
        m_wndToolTip.SetDelayTime(TTDT_AUTOPOP, m_nSavedAutoPop);
        return CWnd::OnNotify(wParam, lParam, result);
    default:
        return CWnd::OnNotify(wParam, lParam, result);
    }
}

BOOL CScrollContainer::PreTranslateMessage(MSG* message)
{
    if (m_wndToolTip.GetSafeHwnd())
        m_wndToolTip.RelayEvent(message);
    return CWnd::PreTranslateMessage(message);
}

void CScrollContainer::DisplayDibTip(const CString& text, const CRowIterator& image, bool wideCaption)
{
    if (!m_wndDibTip.GetSafeHwnd())
        return;
    // Only the image tip is to be seen.
    m_wndToolTip.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_nSavedAutoPop = m_wndToolTip.GetDelayTime(TTDT_AUTOPOP);
    m_wndToolTip.SetDelayTime(TTDT_AUTOPOP, kImageTipAutoPopMs);
    m_wndDibTip.SetDIB(image);
    if (wideCaption)
        m_wndDibTip.SetStringW(text);
    else
        m_wndDibTip.SetString(text);
    CRect size;
    {
        CClientDC dc(&m_wndDibTip);
        size = m_wndDibTip.GetTipSize(&dc);
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CPoint at(cursor.x, cursor.y + kImageTipCursorGap);
    const CRect work = GetWorkAreaNear(CRect(cursor, CSize(1, 1)));
    if (at.x + size.Width() > work.right)
        at.x = work.right - size.Width();
    if (at.y + size.Height() > work.bottom)
        at.y = cursor.y - kImageTipAboveGap - size.Height();
    m_wndDibTip.ModifyStyleEx(0, WS_EX_TOPMOST);
    m_wndDibTip.SetWindowPos(HWND_TOPMOST, at.x, at.y, size.Width(), size.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    m_wndDibTip.InvalidateRect(nullptr, TRUE);
}

void CScrollContainer::SetToolTipDelayTime(int ms)
{
    m_wndToolTip.SetDelayTime(TTDT_AUTOPOP, ms);
}

void CScrollContainer::SetToolTipTime(int ms)
{
    m_wndToolTip.SetDelayTime(TTDT_INITIAL, ms);
}
