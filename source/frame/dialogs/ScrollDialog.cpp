#include "frame/dialogs/ScrollDialog.h"

#include "framework/DialogTemplate.h"
#include "framework/MessageMap.h"

#include <algorithm>
#include <type_traits>

namespace
{
constexpr int kPixelsPerStep = 4;

/// Where a scroll bar's request leads. A page is the whole range.
int RequestedPosition(UINT code, int thumb, int position, int range)
{
    switch (code)
    {
    case SB_LINEUP:
        return position - 1;
    case SB_LINEDOWN:
        return position + 1;
    case SB_PAGEUP:
    case SB_TOP:
        return 0;
    case SB_PAGEDOWN:
    case SB_BOTTOM:
        return range;
    case SB_THUMBTRACK:
        return thumb;
    default:
        return position;
    }
}

CRect RequestedRect(const CWnd& window, const WINDOWPOS& change)
{
    const CRect present = window.GetWindowRect();
    return CRect(change.flags & SWP_NOMOVE ? present.TopLeft() : CPoint(change.x, change.y),
                 change.flags & SWP_NOSIZE ? present.Size() : CSize(change.cx, change.cy));
}

void KeepInWorkArea(const CWnd& window, WINDOWPOS& change)
{
    // The system puts these outside the work area on purpose.
    if (window.GetStyle() & (WS_MAXIMIZE | WS_MINIMIZE))
        return;
    const CRect requested = RequestedRect(window, change);
    const CRect workArea = GetWorkAreaNear(requested);
    // A child's position is not on the screen, but in its parent.
    if (requested.top < workArea.top && !(window.GetStyle() & WS_CHILD))
    {
        change.flags &= ~SWP_NOMOVE;
        change.x = requested.left;
        change.y = workArea.top;
    }
    if (requested.Height() > workArea.Height())
    {
        change.flags &= ~SWP_NOSIZE;
        change.cx = requested.Width() + ::GetSystemMetrics(SM_CXVSCROLL); // so that the bar covers no content
        change.cy = workArea.Height();
    }
}
} // namespace

BOOL UnadjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle)
{
    RECT frame{};
    if (!::AdjustWindowRectEx(&frame, style, menu, exStyle))
        return FALSE;
    *rect = {rect->left - frame.left, rect->top - frame.top, rect->right - frame.right, rect->bottom - frame.bottom};
    return TRUE;
}

BEGIN_TEMPLATE_MESSAGE_MAP(CScrollDialog, T, T)
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

template <class T>
CScrollDialog<T>::CScrollDialog(UINT templateId, CWnd* parent, BOOL scrolling)
    : T(templateId, parent), m_scrolling(scrolling)
{
}

template <class T>
void CScrollDialog<T>::EnableScrollDialog(BOOL scrolling)
{
    m_scrolling = scrolling;
}

template <class T>
BOOL CScrollDialog<T>::IsEnableScrollDialog() const
{
    return m_scrolling;
}

template <class T>
BOOL CScrollDialog<T>::HasScrollBar() const
{
    return m_range > 0;
}

template <class T>
BOOL CScrollDialog<T>::OnInitDialog()
{
    if (!m_scrolling)
        return TRUE;
    m_range = m_position = 0;
    T::OnInitDialog();
    m_content = this->GetClientRect().Size();
    if constexpr (std::is_base_of_v<VPositionedDlg, T>)
    {
        // A resizable window is not created taller than the screen, and its restored place is no taller than the
        // work area, so a dialog of its own that is designed taller than that is as tall as its template says.
        if (!this->m_placementOff && IsDesignedTallerThanTheScreen())
            m_content.cy = std::max<int>(m_content.cy, DesignedClientHeight());
    }
    m_initialisedWindow = this->m_hWnd;
    // A restored place may need the bar at once, though it will see no WM_SIZE.
    ResetScrollBar();
    return TRUE;
}

template <class T>
bool CScrollDialog<T>::IsDesignedTallerThanTheScreen() const
{
    const CRect window = this->GetWindowRect();
    const int frame = window.Height() - this->GetClientRect().Height();
    return DesignedClientHeight() + frame > GetWorkAreaNear(window).Height();
}

template <class T>
int CScrollDialog<T>::DesignedClientHeight() const
{
    const DLGTEMPLATE* designed = this->FindTemplate();
    if (!designed)
        return 0;
    CRect client(CPoint(), CDialogTemplate(designed).GetRect().Size());
    ::MapDialogRect(this->m_hWnd, &client);
    return client.Height();
}

template <class T>
void CScrollDialog<T>::SetOriWindowRect(const RECT* window)
{
    m_savedStyle = this->GetStyle();
    m_savedExStyle = this->GetExStyle();
    CRect client = *window;
    UnadjustWindowRectEx(&client, m_savedStyle, /*menu=*/FALSE, m_savedExStyle);
    m_content = client.Size();
}

template <class T>
void CScrollDialog<T>::GetOriWindowRect(RECT* window) const
{
    CRect whole(CPoint(), m_content);
    ::AdjustWindowRectEx(&whole, m_savedStyle, /*menu=*/FALSE, m_savedExStyle);
    *window = CRect(this->GetWindowRect().TopLeft(), whole.Size());
}

template <class T>
void CScrollDialog<T>::FitToWorkArea(WINDOWPOS& change) const
{
    if (IsInCharge())
        KeepInWorkArea(*this, change);
}

template <class T>
void CScrollDialog<T>::OnWindowPosChanging(WINDOWPOS* change)
{
    T::OnWindowPosChanging(change);
    // Showing counts, because a dialog whose placement was restored is not moved again before the user sees it.
    if (!(change->flags & SWP_NOMOVE) || !(change->flags & SWP_NOSIZE) || (change->flags & SWP_SHOWWINDOW))
        FitToWorkArea(*change);
}

template <class T>
void CScrollDialog<T>::OnSize(UINT type, int width, int height)
{
    T::OnSize(type, width, height);
    if (IsInCharge())
        ResetScrollBar();
}

template <class T>
void CScrollDialog<T>::ResetScrollBar()
{
    ScrollTo(0);
    m_range = std::max<int>((m_content.cy - this->GetClientRect().Height()) / kPixelsPerStep, 0);
    this->SetScrollRange(SB_VERT, 0, m_range, /*redraw=*/FALSE);
    this->SetScrollPos(SB_VERT, m_position);
}

template <class T>
void CScrollDialog<T>::OnVScroll(UINT code, UINT thumb, CWnd* bar)
{
    // A slider or spin button on the dialog sends this message too.
    if (m_scrolling && !bar)
        ScrollTo(std::clamp(RequestedPosition(code, static_cast<int>(thumb), m_position, m_range), 0, m_range));
    T::OnVScroll(code, thumb, bar);
}

template <class T>
void CScrollDialog<T>::ScrollTo(int position)
{
    if (position == m_position)
        return;
    this->ScrollWindow(0, (std::exchange(m_position, position) - position) * kPixelsPerStep);
    this->SetScrollPos(SB_VERT, position);
}

BEGIN_TEMPLATE_MESSAGE_MAP(CAutoResizeDialog, T, CScrollDialog<T>)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

template <class T>
CAutoResizeDialog<T>::CAutoResizeDialog(UINT templateId, CWnd* parent)
    : CScrollDialog<T>(templateId, parent, /*scrolling=*/TRUE)
{
}

template <class T>
BOOL CAutoResizeDialog<T>::OnInitDialog()
{
    return CScrollDialog<T>::OnInitDialog();
}

template <class T>
void CAutoResizeDialog<T>::OnWindowPosChanging(WINDOWPOS* change)
{
    T::OnWindowPosChanging(change);
    if (!this->IsWindowVisible() && (change->flags & SWP_SHOWWINDOW))
        this->FitToWorkArea(*change);
}

template class CScrollDialog<CDialogChild>;
template class CScrollDialog<CPositionedDialogRepository>;
template class CScrollDialog<CMFCPropertySheet>;
template class CAutoResizeDialog<CPositionedDialogRepository>;
template class CAutoResizeDialog<CMFCPropertySheet>;
