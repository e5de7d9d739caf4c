#pragma once

#include "controls/tips/ToolTipWnd.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"
#include "gridviews/grid/GridGeometry.h"
#include "gridviews/grid/MultiSelectHelper.h"
#include "uia/ListServer.h"

#include <memory>

/// From a grid to its owner; wParam is one of the codes of GridNotify.
constexpr UINT WM_GRIDVIEW_NOTIFY = WM_APP + 1;
/// From a skinned grid to its parent, which shows the scroll bar for it: the grid may have scrolled.
constexpr UINT WM_UPDATE_NEW_SCROLL = WM_USER + 1000;

/// The codes of WM_GRIDVIEW_NOTIFY, and what its lParam is.
namespace GridNotify
{
constexpr UINT_PTR kSelectedByMouse = 1; ///< the active index; sent when the button is released
constexpr UINT_PTR kDrag = 2;            ///< the index under the mouse, or -1
constexpr UINT_PTR kSelectedByKey = 3;   ///< the active index
constexpr UINT_PTR kFocusLost = 4;       ///< the CWnd* that gains the focus, or null
constexpr UINT_PTR kUnusedKey = 5;       ///< the virtual key
constexpr UINT_PTR kRightClick = 6;      ///< a CPoint* in the owner's client coordinates, valid during the call
} // namespace GridNotify

/// The codes of the WM_COMMAND that a grid sends its owner.
namespace GridCommand
{
constexpr UINT kClick = 0;
constexpr UINT kDoubleClick = 5;
} // namespace GridCommand

/// A grid of equal cells that scrolls by whole cells and keeps a selection. A cell is a point (column, row), and its
/// index counts in reading order. The content is a derived class's, which overrides DrawCell, GetNumCells and
/// IsValidCell, and GetCellLabel and GetCellTooltip for type-ahead, screen readers and tips.
///
/// The owner is sent WM_GRIDVIEW_NOTIFY and WM_COMMAND, and may delete the grid while it handles them.
class VELA_CONTROLS_API CGridView : public CWnd, public CMultiSelectHelper, public CUiaBaseWinListServer
{
public:
    /// Which scroll bars GetGridClientRect takes to be shown.
    enum EScrollAssumption
    {
        ScrollBarsAsShown = 0,
        NoScrollBar = 1,
        VerticalScrollBar = 2,
        HorizontalScrollBar = 3
    };

    CGridView();
    ~CGridView() override;

    /// Takes the place of the parent's placeholder with that id. The parent is the owner.
    BOOL Create(int id, CWnd* parent);
    /// Makes a hidden, bordered pop-up of no size, for a drop-down list.
    BOOL CreatePopup(int id, CWnd* owner);

    /// Sets the counts and the number of items that can be selected, negative for every cell, and lays the grid out.
    void SetCellCount(int columns, int rows, int count);

    // These take effect at the next layout: SetCellCount, RecalcSize or a change of size.

    /// At least 1 by 1, or -1 by -1 for none yet. Automatic layout stretches the cells from this size.
    void SetCellSize(int cx, int cy);
    /// With automatic layout the items wrap into as many columns (vertical) or rows as fit.
    void SetAutoLayout(bool automatic, bool vertical, bool oneColumn);
    void SetBorderSize(int cx, int cy) { m_border = CSize(cx, cy); }
    /// A skinned grid has the skin's colours, and neither scroll bars nor room for its border.
    void SetSkinnedLayout(bool skinned) { m_skinned = skinned; }

    /// Has SetCellSize recalculate the window's frame.
    void SetIntegralHeight(bool integral) { m_integralHeight = integral; }
    /// Has the selection follow the mouse, unreported. Returns the previous setting.
    bool SetHotTracking(bool hotTracking) { return std::exchange(m_hotTracking, hotTracking); }
    void AllowNoneSelected(bool allow) { AllowMultiSelect(IsMultiSelect(), allow); }

    CSize GetCellSize() const { return m_geometry.cellSize; }
    /// The room for the cells inside the border.
    CRect GetGridClientRect(EScrollAssumption assumption) const;

    CPoint GetCurSelPoint() const { return CellFromIndex(GetActiveIndex()); }
    /// Selects and shows the cell, or the nearest one in the grid, unreported. False when that is not valid.
    bool SetCurSelPoint(CPoint cell);
    /// Presses an item as the mouse would, with focus and capture. The next release of the left button reports it.
    void SetSelection(int index);

    virtual void RecalcSize();

protected:
    // Points are in client coordinates. A press has been applied to the selection when these are called.
    virtual void OnLeftButtonDown(CPoint) {}
    virtual void OnLeftButtonUp(CPoint point);
    virtual void OnLeftButtonDblClk(CPoint point);
    virtual void OnRightButtonDown(CPoint) {}
    virtual void OnRightButtonUp(CPoint point);
    virtual void OnMouseDrag(CPoint from, CPoint to);

    /// Called for invalid cells too. The rectangle has been filled by DrawBackground.
    virtual void DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool focused, bool withCaption);
    virtual void DrawBorder(CDC& dc, const CRect& rect);
    virtual void DrawBackground(CDC& dc, const CRect& rect);
    virtual void Draw(CDC& dc, const CRect& client, const CRect& update);

public:
    /// Also asked for the cells after the last item.
    virtual CString GetCellLabel(int /*index*/) const { return {}; }
    virtual CString GetCellTooltip(int /*index*/) const { return {}; }
    /// The number of items, which may leave the last row partly empty.
    virtual int GetNumCells() const { return 0; }
    /// Where the tip goes, in client coordinates.
    virtual CPoint GetTooltipLocation(const CRect& /*cellRect*/, const CPoint& mouse) const { return mouse; }
    /// Only a valid cell can be pressed, hot-tracked or made current.
    virtual bool IsValidCell(CPoint /*cell*/) const { return true; }

    /// Call after the counts or labels change. Renews what screen readers see, if it no longer matches.
    virtual bool UiaRecreateItemListEx();
    virtual CRect UiaGetCellRect(int index);

    void InvalidateItem(int index) override;
    void MakeSelItemVisible(int index) override;
    void ChangeSelNotification(bool immediate) override;
    HWND UiaGetHwnd() override { return m_hWnd; }

protected:
    /// The palette is selected while the grid paints. An owned one is deleted with the grid or when it is replaced.
    void SetPalette(CPalette* palette, bool own);
    CPalette* GetPalette() const { return m_palette; }
    /// The size of a window that shows that many columns and rows.
    CSize CalcIntegralSize(int columns, int rows) const;

    CPoint CellFromIndex(int index) const { return m_geometry.CellFromIndex(index); }
    /// -1 outside the grid.
    int CellIndex(CPoint cell) const { return m_geometry.CellIndex(cell); }
    CRect CellPointToClientRect(CPoint cell) const { return CellRectToClientRect(CRect(cell, CSize(1, 1))); }
    CPoint ClientPointToCellPoint(CPoint point) const { return m_geometry.CellAt(point); }
    bool IsVisibleCell(CPoint cell) const { return m_geometry.IsInView(cell); }

    void HideToolTip(bool keepRect);
    void UpdateNewScrollbar();

    BOOL fnCreateItemList() override;
    bool UiaCanSelectMultiple() const override { return IsMultiSelect(); }
    bool UiaIsSelectionRequired() const override { return !IsNoneAllowed(); }
    bool UiaIsItemSelected(int index) const override { return IsSelectedIndex(index); }
    int UiaGetActiveItem() const override { return GetActiveIndex(); }
    bool UiaSelectItem(int index, enUiaSelType change) override;
    bool UiaInvokeItem(int index) override;

    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnNcCalcSize(BOOL validRects, NCCALCSIZE_PARAMS* parameters);
    afx_msg LRESULT OnNcHitTest(CPoint point) { return CWnd::OnNcHitTest(point); }
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSizing(UINT side, RECT* rect);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_BUTTON; }
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg void OnChar(UINT character, UINT repeats, UINT flags);
    afx_msg void OnHScroll(UINT code, UINT thumb, CWnd* bar);
    afx_msg void OnVScroll(UINT code, UINT thumb, CWnd* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The drop-down list drives its grid from outside.
    friend class CDropListCtrl;
    friend class CDropListGrid;

    // Layout and painting
    void CalcLayout();
    CSize FlowScrollBarRoom() const;
    CSize MinimumWindowSize() const;
    CRect CellRect() const { return m_geometry.AllCells(); }
    CRect CellRectToClientRect(const CRect& cells) const { return m_geometry.PixelsOf(cells); }
    CRect ClientRectToCellRect(const CRect& rect) const { return m_geometry.CellsIn(rect); }
    CRect VisibleCellRect() const { return ClientRectToCellRect(m_geometry.area); }
    void ClampCellPoint(CPoint& cell) const { cell = m_geometry.NearestCell(cell); }
    CPoint LastValidCell() const;
    bool HasBorder() const { return m_border.cx != 0 && m_border.cy != 0; }
    void InvalidateCell(CPoint cell);

    // Scrolling
    void UpdateScroll();
    void UpdateScrollBar(int bar, int count, int maxOrigin, int origin);
    UINT WholeThumbPosition(int bar, UINT thumb, const CWnd* sender) const;
    static int TranslateScrollBar(UINT code, UINT thumb, int minimum, int current, int maximum, int page);
    bool ScrollTo(CPoint origin);
    void SetCellOrigin(CPoint origin);
    void MoveCellOrigin(int dx, int dy) { SetCellOrigin(m_geometry.origin + CSize(dx, dy)); }
    bool MakeCellVisible(CPoint cell);

    // Moving the current cell. Each reports with WM_GRIDVIEW_NOTIFY and the code given.
    void SetCurrentCell(UINT_PTR code, CPoint cell);
    void MoveCurrentCell(UINT_PTR code, int dx, int dy) { SetCurrentCell(code, GetCurSelPoint() + CSize(dx, dy)); }
    /// In reading order, to the last valid cell on the way. A move that would leave the grid does nothing.
    void MoveCurrentCellForward(UINT_PTR code, int count) { StepCurrentCell(code, count, 1); }
    void MoveCurrentCellBackward(UINT_PTR code, int count) { StepCurrentCell(code, count, -1); }
    void StepCurrentCell(UINT_PTR code, int count, int step);

    // Input
    int ValidItemAt(CPoint point) const;
    int NextItemStartingWith(wchar_t initial) const;
    void TakeFocus();
    void TakeFocusAndCapture();
    void BeginTracking(CPoint point);
    void EndTracking();
    void HotTrack(CPoint point);

    // Telling the owner. False when that was the end of this window.
    bool NotifyParent(UINT_PTR code, INT64 value);
    bool SendCommand(UINT code);
    bool SendToOwner(UINT message, WPARAM wParam, LPARAM lParam);
    bool ReportPendingSelection();

    // The tip and the timer
    void TrackToolTip(CPoint point);
    void ShowToolTipAt(CPoint mouse);
    /// Marks a drag. The grid itself does not scroll on the timer's ticks.
    void BeginAutoscroll();
    void EndAutoscroll();
    bool IsInAutoscroll() const { return m_autoscrollTimer.IsRunning(); }

    SGridGeometry m_geometry;
    CSize m_border{2, 2};
    bool m_skinned = false;
    bool m_autoLayout = false;
    bool m_oneColumn = false;
    bool m_verticalFlow = true;
    bool m_integralHeight = false;
    CPalette* m_palette = nullptr;
    std::unique_ptr<CPalette> m_ownedPalette;

    int m_id = 0;
    HWND m_owner = nullptr;
    bool m_tracking = false;         ///< from a left press until its release
    bool m_selectionPending = false; ///< a press changed the selection, and its release will report that
    bool m_hotTracking = false;
    CPoint m_lastHotPoint{-100, -100};

    // These two are the same timer: starting one sets the other's period, and stopping one stops both.
    static constexpr UINT_PTR kTimer = 1;
    CWindowTimer m_autoscrollTimer{kTimer};
    CWindowTimer m_tipTimer{kTimer};
    int m_tipTicks = 0;
    CRect m_tipRect; ///< the mouse is at rest while it stays in here
    CToolTipWnd m_tip;
};
