#include "framework/bars/BasePane.h"

#include "framework/MessageMap.h"
#include "framework/VisualManager.h"
#include "framework/bars/PaneFrameWnd.h"

IMPLEMENT_DYNAMIC(CBasePane, CWnd)

BEGIN_MESSAGE_MAP(CBasePane, CWnd)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

namespace
{
/// What a docked pane's rule leaves of its window.
CRect WithoutRule(CRect window, DWORD alignment)
{
    const auto facing = [&](DWORD edge) { return (alignment & edge) ? 1 : 0; };
    window.DeflateRect(facing(CBRS_ALIGN_RIGHT), facing(CBRS_ALIGN_BOTTOM), facing(CBRS_ALIGN_LEFT),
                       facing(CBRS_ALIGN_TOP));
    return window;
}
} // namespace

CBasePane::CBasePane() = default;

CBasePane::~CBasePane()
{
    CBasePane::DestroyWindow();
}

BOOL CBasePane::Create(CWnd* parent, DWORD paneStyle, UINT id)
{
    m_paneStyle = paneStyle;
    SetOwner(parent);
    // As a control parent, so that a dialog around it can find its way on from a control inside.
    if (!CreateEx(WS_EX_CONTROLPARENT, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                  CRect(), parent, id))
        return FALSE;
    SetFont(parent->GetFont());
    EnableToolTips((paneStyle & CBRS_TOOLTIPS) != 0);
    return TRUE;
}

BOOL CBasePane::DestroyWindow()
{
    return IsFloating() ? m_miniFrame->DestroyWindow() : CWnd::DestroyWindow();
}

CPaneFrameWnd* CBasePane::GetParentMiniFrame() const
{
    return m_miniFrame && m_miniFrame->m_hWnd ? m_miniFrame.get() : nullptr;
}

void CBasePane::DockPane(CWnd* parent, DWORD alignment, CPoint topLeft)
{
    SetParent(parent);
    m_miniFrame.reset();
    SetAlignment(alignment);
    const CSize rule = -WithoutRule(CRect(), alignment).Size();
    const CSize size = CalcSize((alignment & CBRS_ORIENT_VERT) != 0) + rule;
    SetWindowPos(HWND_TOP, CRect(topLeft, size), SWP_NOACTIVATE | SWP_FRAMECHANGED);
    AdjustLayout();
}

void CBasePane::FloatPane(CPoint topLeft, int width)
{
    if (!IsFloating())
    {
        m_miniFrame = std::make_unique<CPaneFrameWnd>(*this);
        if (!m_miniFrame->Create())
            return;
        SetAlignment(CBRS_ALIGN_TOP);
        SetParent(m_miniFrame.get());
    }
    m_miniFrame->Place(topLeft, width);
    m_miniFrame->ShowWindow(SW_SHOWNOACTIVATE);
}

void CBasePane::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* sizes)
{
    if (!IsFloating())
        sizes->rgrc[0] = WithoutRule(sizes->rgrc[0], GetCurrentAlignment());
}

void CBasePane::OnNcPaint()
{
    if (IsFloating())
        return;
    CWindowDC dc(this);
    const CRect window(CPoint(), GetWindowRect().Size());
    const CSavedDC saved(dc);
    dc.ExcludeClipRect(WithoutRule(window, GetCurrentAlignment()));
    CMFCVisualManager::GetInstance()->OnDrawPaneBorder(&dc, window);
}
