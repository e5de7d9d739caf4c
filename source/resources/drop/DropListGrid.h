#pragma once

#include "framework/ComPtr.h"
#include "gridviews/grid/GridView.h"
#include "host/Context.h"

// The queries that a drop-list grid sends its query window. wParam is the cell's index unless stated.

/// Nonzero when the cell holds an entry.
constexpr UINT WM_GRID_VALID = 0x8316;
/// lParam: a CSize* with the picture area's size, which the answer may change. Answers a const CRowIterator* that
/// the query window keeps, or 0.
constexpr UINT WM_GRID_DIB = 0x8317;
/// Answers a wchar_t array made with new[], which the grid frees, or 0.
constexpr UINT WM_GRID_LABEL = 0x8318;
/// lParam: a CString* for the tip. Nonzero when a tip was written.
constexpr UINT WM_GRID_TOOLTIP = 0x8319;
/// wParam and lParam 0. Answers the number of cells.
constexpr UINT WM_GRID_COUNT = 0x831A;
/// lParam: the CSize* of WM_GRID_DIB. Answers the entry's purchase state.
constexpr UINT WM_GRID_DETAILS = 0x831B;

/// The purchase state for which a cell shows the badge.
constexpr LRESULT kPurchasableContent = 1;

/// A grid that owns no data: a query window answers for each cell whether it holds an entry, and its picture,
/// label, tip and purchase state. Pictures are centred and shrunk to fit, on white; the label goes under them.
class VELA_CONTROLS_API CDropListGrid : public CGridView
{
public:
    CDropListGrid();
    ~CDropListGrid() override;

    /// The window that answers the queries; borrowed. Not the window's parent.
    void SetParent(CWnd* queries) { m_queries = queries; }
    CWnd* GetQueryWindow() const { return m_queries; }
    /// Labels are translated by the context's translation service.
    void SetExecutionContext(ICommandExecutionContext* context) { m_context = context; }
    /// Asks for purchase states and draws the badge. There is no way back.
    void SetPremiumContainer() { m_premium = true; }
    /// Stretches every picture over the whole picture area.
    void SetResizeCell(bool resize) { m_resizeCell = resize; }
    /// In the skinned layout, the skin's alternative background.
    void SetSkinnedLayoutWithBG(bool alternative) { m_skinnedBackground = alternative; }
    /// The horizontal DT_ flags of the labels.
    void SetTextAlignment(UINT alignment) { m_textAlignment = alignment; }

    /// The height of a line of the parent's font, measured once.
    int GetTextHeight();

    void DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool focused, bool withLabel) override;
    void DrawBackground(CDC& dc, const CRect& rect) override;
    CString GetCellLabel(int index) const override;
    CString GetCellTooltip(int index) const override;
    int GetNumCells() const override;
    CPoint GetTooltipLocation(const CRect& cell, const CPoint& mouse) const override;
    bool IsValidCell(CPoint cell) const override;

    /// Draws the label at the bottom of the rectangle and answers its height; 0 without a label.
    virtual int DrawLabel(CDC& dc, CPoint cell, const CRect& rect, bool selected);

private:
    /// Measured once and kept, also for a font that changes later.
    int MeasuredTextHeight() const;
    LRESULT Ask(UINT query, WPARAM wParam, LPARAM lParam = 0) const;
    COLORREF BackgroundColour() const;
    void DrawPicture(CDC& dc, CPoint cell, const CRect& area, const CRect& cellRect);
    void DrawBadge(CDC& dc, const CRect& cellRect) const;
    void Translate(CString& label) const;

    CWnd* m_queries = nullptr;
    bool m_resizeCell = false;
    UINT m_textAlignment = DT_CENTER;
    mutable int m_textHeight = 0;
    CComPtr<ICommandExecutionContext> m_context;
    bool m_skinnedBackground = false;
    bool m_premium = false;
};
