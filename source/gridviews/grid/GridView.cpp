// The grid's creation, settings and layout.
#include "gridviews/grid/GridView.h"

#include "frame/Placeholder.h"
#include "framework/MessageMap.h"
#include "framework/Scope.h"

#include <tuple>

namespace
{
/// One layout at a time, of whichever grid: laying out can cause size messages.
bool g_layingOut = false;

CSize SystemSize(int widthMetric, int heightMetric)
{
    return {::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric)};
}

/// The width of a vertical bar and the height of a horizontal one.
CSize ScrollBarThickness()
{
    return SystemSize(SM_CXVSCROLL, SM_CYHSCROLL);
}

CSize Twice(CSize size)
{
    return size + size;
}

/// Moves the dragged one of two edges until they are far enough apart.
void KeepApart(LONG& low, LONG& high, int distance, bool lowIsDragged)
{
    if (high - low >= distance)
        return;
    if (lowIsDragged)
        low = high - distance;
    else
        high = low + distance;
}
} // namespace

BEGIN_MESSAGE_MAP(CGridView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_SHOWWINDOW()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_GETOBJECT, &CGridView::OnGetObject)
END_MESSAGE_MAP()

CGridView::CGridView() = default;

CGridView::~CGridView()
{
    EndAutoscroll();
}

BOOL CGridView::Create(int id, CWnd* parent)
{
    const auto place = SPlaceholder::Remove(parent, id);
    if (!place)
        return FALSE;
    m_id = id;
    m_owner = HandleOf(parent);
    if (!place->Fill(*this, WS_VISIBLE | WS_TABSTOP))
        return FALSE;
    UpdateScroll();
    return TRUE;
}

BOOL CGridView::CreatePopup(int id, CWnd* owner)
{
    m_id = id;
    m_owner = HandleOf(owner);
    return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS | CS_GLOBALCLASS), L"", WS_POPUP | WS_BORDER, CRect(), owner, 0);
}

int CGridView::OnCreate(CREATESTRUCT*)
{
    if (!m_tip.Create(this))
        return -1;
    EnableToolTips(TRUE);
    return 0;
}

void CGridView::OnDestroy()
{
    // The object may be given a window again, which must not start in the middle of a drag.
    EndTracking();
    HideToolTip(/*keepRect=*/false);
    // To the system the tip belongs to our top-level window, so it would stay behind.
    m_tip.DestroyWindow();
    CWnd::OnDestroy();
}

void CGridView::SetCellCount(int columns, int rows, int count)
{
    m_geometry.counts = CSize(columns, rows);
    if (count < 0 && columns >= 0 && rows >= 0)
        count = m_geometry.CellCount();
    if (count < 0)
        return;
    SetSize(count);
    if (!m_hWnd)
        return;
    RecalcSize();
    Invalidate();
}

void CGridView::SetCellSize(int cx, int cy)
{
    m_geometry.cellSize = m_geometry.requestedCellSize = CSize(cx, cy);
    if (!m_integralHeight || !m_hWnd || cy < 1)
        return;
    const CRect rect = GetRectInParent();
    MoveWindow(CRect(rect.TopLeft(), rect.Size() - CSize(0, 1)), /*repaint=*/FALSE);
    MoveWindow(rect);
}

void CGridView::SetAutoLayout(bool automatic, bool vertical, bool oneColumn)
{
    m_autoLayout = automatic;
    m_verticalFlow = vertical;
    m_oneColumn = oneColumn;
}

void CGridView::SetPalette(CPalette* palette, bool own)
{
    // Being handed the same palette again must not delete it.
    if (palette == m_palette)
        std::ignore = m_ownedPalette.release();
    m_ownedPalette.reset(own ? palette : nullptr);
    m_palette = palette;
}

CRect CGridView::GetGridClientRect(EScrollAssumption assumption) const
{
    CRect rect = GetClientRect();
    if (assumption != ScrollBarsAsShown)
    {
        const CSize bars(m_skinned ? 0 : ScrollBarThickness().cx, ScrollBarThickness().cy);
        const DWORD style = GetStyle();
        rect.InflateRect(0, 0, style & WS_VSCROLL ? bars.cx : 0, style & WS_HSCROLL ? bars.cy : 0);
        if (assumption == VerticalScrollBar && rect.Width() != 0)
            rect.right -= bars.cx;
        if (assumption == HorizontalScrollBar && rect.Height() != 0)
            rect.bottom -= bars.cy;
    }
    if (!m_skinned)
        rect.DeflateRect(m_border.cx, m_border.cy);
    return rect;
}

CSize CGridView::CalcIntegralSize(int columns, int rows) const
{
    // The border counts once, not once for each side: the drop-down list's sizes rest on that.
    CSize size = CSize(GetCellSize().cx * columns, GetCellSize().cy * rows) + m_border;
    if (columns < m_geometry.counts.cx)
        size.cy += ScrollBarThickness().cy + 1;
    if (rows < m_geometry.counts.cy)
        size.cx += ScrollBarThickness().cx + 1;
    return GetStyle() & WS_BORDER ? size + Twice(SystemSize(SM_CXBORDER, SM_CYBORDER)) : size;
}

void CGridView::RecalcSize()
{
    CalcLayout();
    UpdateScroll();
}

/// What automatic layout keeps free for the scroll bar of its flow.
CSize CGridView::FlowScrollBarRoom() const
{
    return m_verticalFlow ? CSize(ScrollBarThickness().cx, 0) : CSize(0, ScrollBarThickness().cy);
}

void CGridView::CalcLayout()
{
    if (g_layingOut)
        return;
    const TScopedValue layingOut(g_layingOut, true);

    // The room for the bar is kept whether it shows or not, so that its coming and going never changes the layout.
    const bool keepsBarRoom = m_autoLayout && !m_skinned;
    const EScrollAssumption flowBar = m_verticalFlow ? VerticalScrollBar : HorizontalScrollBar;
    m_geometry.area = GetGridClientRect(keepsBarRoom ? flowBar : NoScrollBar);
    if (!m_geometry.CanLayOut())
        return;

    CSize fitting = m_geometry.FittingCells();
    if (m_oneColumn)
        fitting.cx = 1;
    SetSelColumns(fitting.cx);
    SetSelRows(fitting.cy);

    const SGridGeometry before = m_geometry;
    if (m_autoLayout)
        m_geometry.Reflow(fitting, m_verticalFlow, GetNumCells(), keepsBarRoom ? FlowScrollBarRoom() : CSize());
    m_geometry.LimitOrigin(fitting);
    if (m_geometry != before)
        Invalidate();
}

CPoint CGridView::LastValidCell() const
{
    int index = m_geometry.CellCount() - 1;
    while (index > 0 && !IsValidCell(CellFromIndex(index)))
        --index;
    return CellFromIndex(index);
}

void CGridView::OnNcCalcSize(BOOL validRects, NCCALCSIZE_PARAMS* parameters)
{
    if (m_skinned)
        ModifyStyle(WS_HSCROLL | WS_VSCROLL, 0);
    CWnd::OnNcCalcSize(validRects, parameters);
}

void CGridView::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (cx == 0 || cy == 0)
        return;
    CalcLayout();
    UpdateScroll();
}

/// Room for one cell.
CSize CGridView::MinimumWindowSize() const
{
    const CSize inside =
        m_geometry.requestedCellSize + Twice(m_border) + (m_autoLayout ? FlowScrollBarRoom() : CSize());
    if (GetStyle() & WS_THICKFRAME)
        return inside + Twice(SystemSize(SM_CXFRAME, SM_CYFRAME));
    return GetStyle() & WS_BORDER ? inside + Twice(SystemSize(SM_CXEDGE, SM_CYEDGE)) : inside;
}

void CGridView::OnSizing(UINT side, RECT* rect)
{
    CWnd::OnSizing(side, rect);
    const CSize minimum = MinimumWindowSize();
    KeepApart(rect->left, rect->right, minimum.cx,
              side == WMSZ_LEFT || side == WMSZ_TOPLEFT || side == WMSZ_BOTTOMLEFT);
    KeepApart(rect->top, rect->bottom, minimum.cy, side == WMSZ_TOP || side == WMSZ_TOPLEFT || side == WMSZ_TOPRIGHT);
}
