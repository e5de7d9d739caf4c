/*
 * Chooses between a fresh layout and the cached one whenever a size is requested, and has the bar
 * claim horizontal orientation while the cached one is kept. CalcSize sets the reporting flag,
 * which outlasts the call and steers both orientation getters. The non-client handlers suspend
 * that claim while they run.
 */
#include "controls/bars/TeskToolBar.h"

#include "framework/MessageMap.h"
#include "framework/Scope.h"
#include "framework/bars/PaneFrameWnd.h"

BEGIN_MESSAGE_MAP(CTeskToolBar, CMFCToolBar)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

CTeskToolBar::CTeskToolBar() : m_widthForCaptionButton(2 * CMFCCaptionButton::GetSize().cx) {}

DWORD CTeskToolBar::GetCurrentAlignment() const
{
    return PosesAsHorizontal() ? CBRS_ORIENT_HORZ : CMFCToolBar::GetCurrentAlignment();
}

DWORD CTeskToolBar::GetPaneStyle() const
{
    const DWORD style = CMFCToolBar::GetPaneStyle();
    return PosesAsHorizontal() ? (style & ~CBRS_ORIENT_VERT) | CBRS_ORIENT_HORZ : style;
}

void CTeskToolBar::GetMinSize(CSize& size) const
{
    size = GetButtonSize();
}

CSize CTeskToolBar::CalcSize(BOOL)
{
    // With rows 22 high and columns 23 wide, a docked bar of 69 by 66 has three columns and keeps
    // its shape; a single row or column is laid out afresh.
    const bool keepsShape = !IsFloating() && m_columnCount != 1 && m_cachedSize.cy != GetRowHeight();
    ReportActual(!keepsShape);
    if (keepsShape)
    {
        if (m_cachedSize == CSize())
            m_cachedSize = GetClientRect().Size();
        return m_cachedSize;
    }
    m_cachedSize = CMFCToolBar::CalcSize(/*verticalDock=*/!IsHorizontal());
    m_columnCount = m_cachedSize.cx / GetColumnWidth();
    return m_cachedSize;
}

void CTeskToolBar::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes)
{
    // The border belongs on the side where the bar really is.
    const TScopedValue actual(m_reportActual, true);
    // Must run first: it reduces the rectangle to the client area, whose width is measured next.
    CMFCToolBar::OnNcCalcSize(calcValidRects, sizes);
    if (IsFloating() && (GetPaneStyle() & CBRS_TOOLTIPS))
        FitCaptionButton(CRect(sizes->rgrc[0]).Width());
}

void CTeskToolBar::OnNcPaint()
{
    const TScopedValue actual(m_reportActual, true);
    CMFCToolBar::OnNcPaint();
}

void CTeskToolBar::FitCaptionButton(int width)
{
    CPaneFrameWnd& frame = *GetParentMiniFrame();
    const bool hasButton = frame.FindButton(HTMAXBUTTON);
    // At exactly the limit nothing changes: if that is 40, 39 removes the button and 41 adds it.
    if (hasButton && width < m_widthForCaptionButton)
        frame.RemoveButton(HTMAXBUTTON);
    else if (!hasButton && width > m_widthForCaptionButton)
        frame.AddButton(HTMAXBUTTON);
}
