/*
 * Builds the grid window and its two scroll buttons, paints the swatches that the host supplies
 * and turns buttons, keys and wheel into scrolling. Size and view changes run through SetViewType,
 * which rebuilds m_layout, and UpdateState, which corrects m_firstVisible and then enables or
 * disables the buttons. Painting and hit testing both add m_firstVisible to a cell number to get
 * the swatch index, so they agree on what lies where. The enabled state of the buttons also
 * decides whether the arrow keys and the wheel may scroll.
 */
#include "colour/materials/SwatchGridWnd.h"

#include "colour/ColourIds.h"
#include "framework/DeviceContext.h"
#include "framework/WinApp.h"
#include "gdi/QDeviceContext.h"
#include "gdi/canvas/QDC.h"
#include "xui/Colours.h"

IMPLEMENT_DYNAMIC(CSwatchGridWnd, CWnd)

namespace
{
constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE;
// BS_NOTIFY makes the buttons send BN_KILLFOCUS, on which OnCommand relies to notice the focus
// leaving the grid.
constexpr DWORD kButtonStyle = WS_CHILD | WS_TABSTOP | BS_NOTIFY | BS_BITMAP | BS_OWNERDRAW;
/// The selected swatch's ring.
constexpr COLORREF kSelectionRing = RGB(255, 255, 255);
constexpr int kSelectionRingWidth = 2;
/// The buttons scroll by this many rows.
constexpr int kRowsPerStep = 2;
} // namespace

BEGIN_MESSAGE_MAP(CSwatchGridWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_MOUSEHOVER, &CSwatchGridWnd::OnMouseEnter)
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CSwatchGridWnd::CSwatchGridWnd(int buttonsHidden, int bandHeight)
    : m_cursor(CWinApp::LoadCursor(IDC_COLOUR_PICK)), m_buttonsHidden(buttonsHidden), m_bandHeight(bandHeight)
{
}

CSwatchGridWnd::~CSwatchGridWnd()
{
    // The window is destroyed here, while the object is still a whole CSwatchGridWnd, so that
    // OnDestroy can run with its members alive.
    m_tip.Destroy();
    m_dropTarget.Revoke();
    DestroyWindow();
}

int CSwatchGridWnd::Create(CWnd* parent, CRect rectangle, UINT id, bool dragEnabled)
{
    if (!CWnd::Create(nullptr, L"", kGridStyle, rectangle, parent, id))
        return 0;
    // The tips wait for the shared tool tip's delays.
    EnableToolTips(TRUE);
    m_dragEnabled = dragEnabled;
    if (m_dragEnabled)
        m_dropTarget.Register(this);
    // The area must be measured before SetViewType below, which takes it over from m_layout. A
    // WM_SIZE that arrives during creation finds no buttons yet, so the first full layout is made
    // at the end of this method.
    MeasureArea();
    ColourButtons();
    CreateButton(m_upButton, kUpButtonId, CRect(0, 0, rectangle.Width(), m_bandHeight));
    const CRect client = GetClientRect();
    CreateButton(m_downButton, kDownButtonId, CRect(0, client.bottom - m_bandHeight, client.right, client.bottom));
    SetViewType(ESwatchView::Medium);
    return 1;
}

void CSwatchGridWnd::OnDestroy()
{
    // A grid that is made again registers again.
    m_dropTarget.Revoke();
    CWnd::OnDestroy();
}

void CSwatchGridWnd::ColourButtons()
{
    const COLORREF face = XUIGetColor(SkinColour::kSwatchGridBackground);
    const COLORREF window = XUIGetColor(SkinColour::kSwatchGridButtonWindow);
    for (CTeskBitmapButton* button : {&m_upButton, &m_downButton})
        button->SetColor(face, face, face, face, face, window);
}

void CSwatchGridWnd::CreateButton(CTeskBitmapButton& button, UINT id, const CRect& band)
{
    // Hidden buttons are created all the same: OnSize waits for their handles, and the keys and
    // the wheel ask whether they are enabled.
    button.Create(L"", kButtonStyle | (m_buttonsHidden ? 0 : WS_VISIBLE), band, this, id);
    button.SetBitmap(id == kUpButtonId ? IDB_SWATCH_GRID_UP : IDB_SWATCH_GRID_DOWN);
    // Disabled until UpdateButtons knows whether there is anything to scroll to.
    button.EnableWindow(FALSE);
    button.SetFlatStyle(FALSE);
    button.SetSmallStyle(TRUE);
}

void CSwatchGridWnd::MeasureArea()
{
    m_layout.area = GetClientRect();
    // The band comes off both top and bottom: a client height of 124 with bands of 12 leaves 100
    // for the swatches.
    if (!m_buttonsHidden)
        m_layout.area.DeflateRect(0, m_bandHeight);
}

void CSwatchGridWnd::PlaceButtons()
{
    const CRect client = GetClientRect();
    constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    m_upButton.SetWindowPos(nullptr, CRect(0, 0, client.right, m_bandHeight), flags);
    m_downButton.SetWindowPos(nullptr, CRect(0, client.bottom - m_bandHeight, client.right, client.bottom), flags);
}

void CSwatchGridWnd::OnSize(UINT type, int width, int height)
{
    CWnd::OnSize(type, width, height);
    MeasureArea();
    const bool complete = m_upButton.GetSafeHwnd() && m_downButton.GetSafeHwnd();
    if (complete && !m_buttonsHidden)
        PlaceButtons();
    // Laying out anew starts from the top, so a resize loses the scroll position, except that
    // UpdateState brings the selection back into view.
    if (complete)
        SetViewType(m_view);
}

void CSwatchGridWnd::SetViewType(ESwatchView view)
{
    m_view = view;
    m_layout = SSwatchGridLayout::Make(m_layout.area, SwatchCellSize(view));
    // The drop index is a cell number of the old layout and would name another place in the new
    // one.
    m_dropIndex = -1;
    m_firstVisible = 0;
    UpdateState();
    if (GetSafeHwnd())
        Invalidate();
}

int CSwatchGridWnd::SwatchCount() const
{
    // A count of 0 without a host keeps GetIdxFromPt at -1 and the loop in OnPaint empty; code
    // behind those checks uses m_source without testing it.
    return m_source ? m_source->GetSwatchCount() : 0;
}

int CSwatchGridWnd::SelectedSwatch() const
{
    return m_source ? m_source->GetSelectedSwatch() : -1;
}

void CSwatchGridWnd::UpdateState()
{
    // The position is corrected first, because the button states are worked out from it.
    m_firstVisible = CSwatchScroll::KeptInView(m_firstVisible, SwatchCount(), SelectedSwatch(), m_layout);
    UpdateButtons();
}

bool CSwatchGridWnd::BottomSwatchesVisible() const
{
    return CSwatchScroll::BottomVisible(m_firstVisible, SwatchCount(), m_layout);
}

void CSwatchGridWnd::UpdateButtons()
{
    if (m_downButton.GetSafeHwnd())
        m_downButton.EnableWindow(CSwatchScroll::CanScrollDown(m_firstVisible, SwatchCount(), m_layout));
    if (m_upButton.GetSafeHwnd())
        m_upButton.EnableWindow(CSwatchScroll::CanScrollUp(m_firstVisible));
}

void CSwatchGridWnd::Scroll(int delta)
{
    // The delta counts swatches, not rows. ClickButton passes two whole rows, so even the halved
    // step past the end is one whole row and the first visible swatch still starts a row.
    m_firstVisible = CSwatchScroll::Scrolled(m_firstVisible, delta, SwatchCount(), m_layout.columns);
    UpdateButtons();
    Invalidate();
}

void CSwatchGridWnd::SetDragState(bool dragging)
{
    if (dragging)
        return;
    m_dropIndex = -1;
    Invalidate();
}

void CSwatchGridWnd::OnSwatchDragOver(CPoint) {}

void CSwatchGridWnd::OnSwatchDrop(IQGLMaterial* material, CPoint)
{
    // Nothing chooses a cell while a material hovers, so most drops name no place.
    const int insertAt = m_dropIndex == -1 || m_dropIndex == kDropAfterLast ? -1 : m_dropIndex + m_firstVisible;
    m_dropIndex = -1;
    if (m_source)
        m_source->DropMaterial(material, insertAt);
}

int CSwatchGridWnd::GetIdxFromPt(const CPoint& point) const
{
    const int cell = m_layout.CellAt(point);
    const int index = cell < 0 ? -1 : cell + m_firstVisible;
    // The last row may have cells without a swatch: with 20 swatches and the first visible at 12,
    // cell 9 gives 21 and so -1.
    return index >= 0 && index < SwatchCount() ? index : -1;
}

void CSwatchGridWnd::GetSwatchRect(int cell, CRect& out) const
{
    if (cell == kDropAfterLast)
        cell = std::min(SwatchCount() - m_firstVisible - 1, m_layout.CellCount() - 1);
    out = m_layout.CellFromOrigin(cell);
}

void CSwatchGridWnd::OnPaint()
{
    CPaintDC dc(this);
    const int count = SwatchCount();
    // OnEraseBkgnd erases nothing, so the background between and after the cells comes from this
    // fill.
    dc.FillSolidRect(m_layout.area, XUIGetColor(SkinColour::kSwatchGridBackground));
    CQDC canvas;
    CQDeviceContext device(dc);
    const COLORREF frame = XUIGetColor(SkinColour::kSwatchGridCellFrame);
    const int selected = SelectedSwatch();
    std::optional<CRect> selection;
    for (int cell = 0; cell < m_layout.CellCount() && cell + m_firstVisible < count; ++cell)
    {
        CRect place = m_layout.CellRect(cell);
        if (place.Width() < 1 || place.Height() < 1)
            continue;
        const int index = cell + m_firstVisible;
        CRect framed = place;
        framed.InflateRect(1, 1);
        // The frame is a filled square one pixel larger on each side; the swatch drawn over it
        // leaves only the border showing.
        dc.FillSolidRect(framed, frame);
        // When the canvas cannot take the size, the cell stays a plain square in the frame colour,
        // without a ring even if it is selected.
        if (canvas.SetDeviceSize(place.Width(), place.Height()) != kTeskSuccess)
            continue;
        canvas.SetDeviceOrigin(place.left, place.top);
        m_source->DrawSwatch(index, &canvas, &place);
        device.DrawImage(canvas.GetCanvasImage(), &place, 0, 0, m_colourMatching, true);
        if (index == selected)
            selection = place;
    }
    if (!selection)
        return;
    const CPen ring(PS_SOLID, kSelectionRingWidth, kSelectionRing);
    const auto pen = dc.SelectObject(ring);
    const auto brush = dc.SelectStockObject(HOLLOW_BRUSH);
    // Rectangle leaves out its right and bottom edges. For a cell from 1 to 15, passing 16 puts
    // the right edge on 15, the frame line.
    dc.Rectangle(CRect(selection->left, selection->top, selection->right + 1, selection->bottom + 1));
}

void CSwatchGridWnd::ClickButton(UINT id)
{
    // With 6 columns, one click moves by 12 swatches.
    Scroll((id == kDownButtonId ? kRowsPerStep : -kRowsPerStep) * m_layout.columns);
}

BOOL CSwatchGridWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED)
    {
        ClickButton(LOWORD(wParam));
        return TRUE;
    }
    if (code == BN_KILLFOCUS)
    {
        const HWND focus = ::GetFocus();
        // No window has the focus, as when a scroll disables the button that held it. The grid
        // takes it, so the arrow keys go on working.
        if (!focus)
            SetFocus();
        else if (!::IsChild(m_hWnd, focus))
            LoseFocusTo(focus);
        else
            return CWnd::OnCommand(wParam, lParam);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CSwatchGridWnd::PreTranslateMessage(MSG* message)
{
    // Tab stays the dialog's, or the focus could never leave the grid's buttons by the keyboard.
    const bool isTab = message->message == WM_KEYDOWN && message->wParam == VK_TAB;
    if ((message->message != WM_KEYDOWN && message->message != WM_MOUSEWHEEL) || isTab)
        return CWnd::PreTranslateMessage(message);
    // Keys and wheel turns meant for a button reach the grid this way, so scrolling works with the
    // focus on either. Returning TRUE keeps the message from being dispatched a second time.
    SendMessage(message->message, message->wParam, message->lParam);
    return TRUE;
}

void CSwatchGridWnd::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    CWnd::OnKeyDown(key, repeats, flags);
    // There is no range check here: a disabled button means that nothing is left in that
    // direction.
    if (key == VK_UP && m_upButton.IsWindowEnabled())
        ClickButton(kUpButtonId);
    else if (key == VK_DOWN && m_downButton.IsWindowEnabled())
        ClickButton(kDownButtonId);
}

BOOL CSwatchGridWnd::OnMouseWheel(UINT, short delta, CPoint)
{
    // Only the sign of delta counts, so each wheel message scrolls one step, however far the wheel
    // turned.
    if (delta > 0 && m_upButton.IsWindowEnabled())
        ClickButton(kUpButtonId);
    else if (delta < 0 && m_downButton.IsWindowEnabled())
        ClickButton(kDownButtonId);
    return TRUE;
}

void CSwatchGridWnd::LoseFocusTo(HWND next)
{
    // Moves between the grid and its buttons are not reported. A null window counts as leaving.
    if (next && (next == m_hWnd || ::IsChild(m_hWnd, next)))
        return;
    // Posted, not sent, so the parent handles it after the current focus change has been dealt
    // with.
    GetParent()->PostMessage(WM_SWATCHGRID_FOCUS_LOST, 0, reinterpret_cast<LPARAM>(m_hWnd));
}

void CSwatchGridWnd::OnKillFocus(CWnd* next)
{
    CWnd::OnKillFocus(next);
    StopTip();
    LoseFocusTo(HandleOf(next));
}

void CSwatchGridWnd::OnSysColorChange()
{
    // The buttons keep the colours they were given, so these are read and set again.
    ColourButtons();
    m_upButton.SetBitmap(IDB_SWATCH_GRID_UP);
    m_downButton.SetBitmap(IDB_SWATCH_GRID_DOWN);
    CWnd::OnSysColorChange();
}
