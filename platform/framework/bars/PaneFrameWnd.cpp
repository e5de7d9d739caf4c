#include "framework/bars/PaneFrameWnd.h"

#include "framework/MessageMap.h"
#include "framework/VisualManager.h"
#include "framework/WinApp.h"
#include "framework/bars/BasePane.h"

IMPLEMENT_DYNAMIC(CPaneFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CPaneFrameWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SIZING, &CPaneFrameWnd::OnSizing)
    ON_WM_GETMINMAXINFO()
    ON_WM_NCHITTEST()
    ON_WM_LBUTTONDOWN()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kFrameStyle = WS_POPUP | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_TOOLWINDOW;
constexpr int kSignSize = 9;
constexpr int kTitleInset = 4;

/// Rows of a down arrow, each one pixel narrower on both sides than the one above, from a top row of `width` pixels
/// at `topLeft` down to a tip of one pixel, or of two when the width is even.
void DrawArrowRows(CDC& dc, CPoint topLeft, int width, COLORREF colour)
{
    for (int row = 0; 2 * row < width; ++row)
        dc.DrawLines({{topLeft.x + row, topLeft.y + row}, {topLeft.x + width - row, topLeft.y + row}}, colour);
}

int RowsOfArrow(int width)
{
    return (width + 1) / 2;
}
} // namespace

CSize CMenuImages::Size()
{
    const int side = ::MulDiv(kSignSize, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX), USER_DEFAULT_SCREEN_DPI);
    return {side, side};
}

void CMenuImages::DrawArrowDown(CDC& dc, CPoint centre, COLORREF colour, int rows)
{
    if (rows <= 0)
        rows = Size().cy / 2;
    DrawArrowRows(dc, centre - CSize(rows - 1, rows / 2), 2 * rows - 1, colour);
}

void CMenuImages::Draw(CDC* dc, IMAGES_IDS id, const CPoint& at, IMAGE_STATE state)
{
    static constexpr COLORREF kInks[] = {RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255),
                                         RGB(0, 0, 0)};
    if (!dc || (id != IdArrowDown && id != IdArrowDownLarge) || state < ImageBlack || state > ImageBlack2)
        return;
    const CSize size = Size();
    // The large arrow's top row spans the square, the small one's leaves a pixel on each side. The square's side
    // follows the screen and may be even, which a pointed tip of one pixel could not span symmetrically.
    const int width = id == IdArrowDownLarge ? size.cx : size.cx - 2;
    const CPoint topLeft = at + CSize((size.cx - width) / 2, size.cy / 2 - RowsOfArrow(width) / 2);
    DrawArrowRows(*dc, topLeft, width, kInks[state]);
}

CSize CMFCCaptionButton::GetSize()
{
    const CSize room =
        CMFCVisualManager::GetInstance()->GetCaptionButtonExtraBorder() + CSize(m_nButtonMargin, m_nButtonMargin);
    return CMenuImages::Size() + room + room;
}

BOOL CPaneFrameWnd::Create()
{
    return CreateEx(kFrameExStyle, nullptr, m_pane.GetWindowText(), kFrameStyle, CRect(),
                    FromHandle(AfxGetPopupOwner(m_pane.GetOwner())), 0);
}

CSize CPaneFrameWnd::Surround() const
{
    CRect frame(0, 0, 0, CMFCCaptionButton::GetSize().cy);
    ::AdjustWindowRectEx(frame, kFrameStyle, /*menu=*/FALSE, kFrameExStyle);
    return frame.Size();
}

void CPaneFrameWnd::Place(CPoint topLeft, int paneWidth)
{
    SetWindowPos(nullptr, CRect(topLeft, m_pane.StretchPane(paneWidth) + Surround()), SWP_NOZORDER | SWP_NOACTIVATE);
}

CRect CPaneFrameWnd::CaptionRect() const
{
    return {0, 0, GetClientRect().right, CMFCCaptionButton::GetSize().cy};
}

void CPaneFrameWnd::AddButton(UINT hit)
{
    m_button.emplace(hit);
    InvalidateRect(CaptionRect());
}

void CPaneFrameWnd::RemoveButton(UINT hit)
{
    if (FindButton(hit))
        m_button.reset();
    InvalidateRect(CaptionRect());
}

const CMFCCaptionButton* CPaneFrameWnd::FindButton(UINT hit) const
{
    return m_button && m_button->GetHit() == hit ? &*m_button : nullptr;
}

CRect CPaneFrameWnd::GetButtonRect() const
{
    const CSize size = CMFCCaptionButton::GetSize();
    return m_button ? CRect(CPoint(CaptionRect().right - size.cx, 0), size) : CRect();
}

void CPaneFrameWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect title = CaptionRect();
    const COLORREF ink = CMFCVisualManager::GetInstance()->OnFillMiniFrameCaption(&dc, title);
    if (m_button)
        CMenuImages::DrawArrowDown(dc, GetButtonRect().CenterPoint(), ink);
    title.DeflateRect(kTitleInset, 0, GetButtonRect().Width(), 0);
    const auto font = dc.SelectObject(m_pane.GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ink);
    dc.DrawText(GetWindowText(), title, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CPaneFrameWnd::OnSize(UINT, int width, int height)
{
    if (!IsChild(&m_pane))
        return;
    m_pane.SetWindowPos(nullptr, CRect(0, CaptionRect().bottom, width, height),
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    m_pane.AdjustLayout();
}

LRESULT CPaneFrameWnd::OnSizing(WPARAM edge, LPARAM rect)
{
    RECT& frame = *reinterpret_cast<RECT*>(rect);
    const CSize size = m_pane.StretchPane(frame.right - frame.left - Surround().cx) + Surround();
    frame = CRect(CPoint(edge == WMSZ_LEFT ? frame.right - size.cx : frame.left, frame.top), size);
    return TRUE;
}

void CPaneFrameWnd::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    CSize smallest;
    m_pane.GetMinSize(smallest);
    limits->ptMinTrackSize = CPoint(smallest + Surround());
}

LRESULT CPaneFrameWnd::OnNcHitTest(CPoint point)
{
    const LRESULT hit = Default();
    ScreenToClient(&point);
    if (hit == HTCLIENT)
        return GetButtonRect().PtInRect(point) ? HTCLIENT : HTCAPTION;
    // The height follows from the width.
    if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT)
        return HTLEFT;
    return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT ? HTRIGHT : HTCAPTION;
}

void CPaneFrameWnd::OnLButtonDown(UINT, CPoint point)
{
    // Posted, because the owner may well dock the pane, which is the end of this frame.
    if (const CWnd* owner = m_pane.GetOwner(); owner && GetButtonRect().PtInRect(point))
        owner->PostMessage(WM_COMMAND, m_pane.GetDlgCtrlID());
}
