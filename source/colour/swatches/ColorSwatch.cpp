/*
 * Fills one child window with push-like radio buttons and reports the colour of the one clicked.
 * Create derives the cell size from the grid set earlier and makes the cells row by row with
 * consecutive ids, so an id and an array index differ by a constant. SetColor and OnCommand reach
 * a cell through GetRadio, which refuses a bad index and answers null until the cells exist. A
 * click arrives in OnCommand, which posts the colour, so the parent handles it after the click has
 * been processed.
 */
#include "colour/swatches/ColorSwatch.h"

#include "frame/Placeholder.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

namespace
{
/// The id of a swatch made without a placeholder.
constexpr UINT kNoPlaceholderId = 101;
constexpr DWORD kSwatchStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
constexpr DWORD kCellStyle = WS_CHILD | WS_VISIBLE | BS_PUSHLIKE | BS_BITMAP | BS_AUTORADIOBUTTON;
} // namespace

BEGIN_MESSAGE_MAP(CColorSwatch, CWnd)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CColorSwatch::Create(CWnd* parent, UINT id, const RECT& rect)
{
    const CRect area(rect);
    m_size = area.Size();
    // Whole-pixel division: 100 pixels over 8 columns give cells 12 wide, and the last 4 pixels
    // stay uncovered.
    m_cell = CSize(m_size.cx / m_columns, m_size.cy / m_rows);
    if (!CreateEx(WS_EX_CONTROLPARENT, nullptr, L"", kSwatchStyle, area, parent, id))
        return FALSE;
    m_cells = std::make_unique<CColorRadio[]>(static_cast<size_t>(CellCount()));
    BOOL created = FALSE;
    for (int i = 0; i < CellCount(); ++i)
    {
        // With 8 columns, index 10 lands in column 2 of row 1.
        const CPoint corner((i % m_columns) * m_cell.cx, (i / m_columns) * m_cell.cy);
        // Only the first cell starts a group, so dialog keyboard navigation treats the cells as
        // one radio group.
        const DWORD style = kCellStyle | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
        created = m_cells[i].Create(L"", style, CRect(corner, m_cell), this, kFirstCellId + i);
    }
    ::CheckRadioButton(m_hWnd, kFirstCellId, kFirstCellId + CellCount() - 1, kFirstCellId);
    return created;
}

BOOL CColorSwatch::CreateFromPlaceholder(CWnd* parent, HWND placeholder)
{
    // The id has to be read before Remove destroys the placeholder.
    const UINT id = placeholder ? ::GetDlgCtrlID(placeholder) : kNoPlaceholderId;
    const auto place = placeholder ? SPlaceholder::Remove(parent, id) : std::nullopt;
    if (!Create(parent, id, place ? place->rect : CRect()))
        return FALSE;
    if (place)
        place->GiveZOrderTo(*this);
    return TRUE;
}

void CColorSwatch::SetGrid(int columns, int rows)
{
    if (columns < 1 || rows < 1)
        return;
    m_columns = columns;
    m_rows = rows;
    m_cell = CSize(m_size.cx / columns, m_size.cy / rows);
}

void CColorSwatch::SetColor(int column, int row, COLORREF colour)
{
    if (column >= 0 && column < m_columns && row >= 0 && row < m_rows)
        SetColor(column + row * m_columns, colour);
}

void CColorSwatch::SetColor(int index, COLORREF colour)
{
    CColorRadio* cell = GetRadio(index);
    if (!cell)
        return;
    cell->SetColor(colour);
    if (m_hWnd)
        Invalidate(FALSE);
}

int CColorSwatch::CheckedCell() const
{
    for (int i = 0; i < CellCount(); ++i)
        if (m_cells[i].GetCheck() == BST_CHECKED)
            return i;
    // With nothing checked the first cell stands in, so AddCustomColor still has a cell to fill.
    return 0;
}

void CColorSwatch::AddCustomColor(COLORREF colour)
{
    if (!m_cells)
        return;
    const int checked = CheckedCell();
    SetColor(checked, colour);
    const int next = (checked + 1) % CellCount();
    ::CheckRadioButton(m_hWnd, kFirstCellId, kFirstCellId + CellCount() - 1, kFirstCellId + next);
}

void CColorSwatch::GetColors(COLORREF* out, int count) const
{
    if (!m_cells)
        return;
    for (int i = 0; i < std::min(count, CellCount()); ++i)
        out[i] = m_cells[i].GetColor();
}

CColorRadio* CColorSwatch::GetRadio(int index) const
{
    return m_cells && index >= 0 && index < CellCount() ? &m_cells[index] : nullptr;
}

BOOL CColorSwatch::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Signed arithmetic makes ids below 512 negative, which GetRadio rejects; id 515 gives index
    // 3.
    const int index = static_cast<int>(LOWORD(wParam)) - static_cast<int>(kFirstCellId);
    if (const CColorRadio* cell = GetRadio(index))
        GetParent()->PostMessage(WM_USER_COLOR_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), cell->GetColor());
    return CWnd::OnCommand(wParam, lParam);
}

void CColorSwatch::OnDestroy()
{
    for (int i = 0; m_cells && i < CellCount(); ++i)
        m_cells[i].DestroyWindow();
    CWnd::OnDestroy();
}

void CColorSwatch::OnPaint()
{
    // Nothing is drawn here, but the paint context validates the window; without it Windows would
    // keep sending WM_PAINT.
    const CPaintDC validated(this);
}
