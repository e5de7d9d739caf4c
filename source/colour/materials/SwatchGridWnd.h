#pragma once

#include "colour/materials/MaterialDragDrop.h"
#include "colour/materials/SwatchGridLayout.h"
#include "colour/materials/SwatchMouse.h"
#include "controls/buttons/TeskBitmapButton.h"
#include "controls/tips/FlexibleToolTipContainer.h"
#include "framework/MessageMap.h"
#include "host/SwatchGrid.h"

/// Posted to the parent (wParam 0, lParam the grid's handle) when the focus leaves the grid and its buttons.
constexpr UINT WM_SWATCHGRID_FOCUS_LOST = 0x80A5;

/// The host's material swatches as square cells in rows, in one of three sizes, scrolled two rows at a time by a
/// button above and one below, the arrow keys and the wheel. The host owns the swatches through VSwatchGridHost,
/// which must be set before Create and outlive the grid; it also decides what a click, a double click and a dropped
/// material do. With dragging on, materials dragged from a material window drop onto it.
///
/// Invariant once laid out: the first visible swatch starts a row and lies at most at the start of the last row.
class VELA_CONTROLS_API CSwatchGridWnd : public CWnd
{
    DECLARE_DYNAMIC(CSwatchGridWnd)

public:
    static constexpr UINT kUpButtonId = 101;
    static constexpr UINT kDownButtonId = 102;
    /// The drop index that stands for after the last swatch.
    static constexpr int kDropAfterLast = 100000;

    /// With buttons hidden, the buttons are made invisible and the swatches take the whole client area.
    explicit CSwatchGridWnd(int buttonsHidden = 0, int bandHeight = 12);
    ~CSwatchGridWnd() override;

    /// 0 when the window cannot be made, else 1.
    int Create(CWnd* parent, CRect rectangle, UINT id, bool dragEnabled);
    void SetDataSource(VSwatchGridHost* source) { m_source = source; }
    /// Lays the cells out anew and scrolls to the top.
    void SetViewType(ESwatchView view);
    ESwatchView GetViewType() const { return m_view; }
    /// After the host's swatches or selection changed: keeps the first visible swatch valid and the selection in view.
    void UpdateState();
    void Scroll(int delta);
    void DisableColorMatching(bool disable) { m_colourMatching = !disable; }
    /// False forgets the cell chosen for a drop.
    void SetDragState(bool dragging);
    /// While a material hovers over the grid.
    void OnSwatchDragOver(CPoint point);
    /// Hands the material to the host, with the insertion index of the cell chosen for the drop, or -1 for none.
    void OnSwatchDrop(IQGLMaterial* material, CPoint point);

    int GetFirstVisible() const { return m_firstVisible; }
    const SSwatchGridLayout& GetLayout() const { return m_layout; }

protected:
    /// The swatch under a client point, or -1.
    int GetIdxFromPt(const CPoint& point) const;
    /// A visible cell's rectangle from the cell origin, where cell 0 lies at (0, 0) to the cell size; the cells are
    /// painted one pixel inside the swatch area. Cell kDropAfterLast stands for the cell of the last swatch.
    void GetSwatchRect(int cell, CRect& out) const;
    bool BottomSwatchesVisible() const;
    void UpdateButtons();
    /// When a press leaves its swatch with dragging on; swatches are not dragged out of the grid.
    void ExecuteLocalDragDrop(int) {}

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;

    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg LRESULT OnMouseEnter(WPARAM, LPARAM);
    afx_msg void OnMouseLeave() {}
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnSysColorChange();

private:
    static constexpr UINT_PTR kTipDelayTimer = 500;
    static constexpr UINT_PTR kTipTrackTimer = 550;

    int SwatchCount() const;
    int SelectedSwatch() const;
    void CreateButton(CTeskBitmapButton& button, UINT id, const CRect& band);
    void ColourButtons();
    void PlaceButtons();
    /// The swatch area and the two bands, from the client rectangle.
    void MeasureArea();
    void PressSwatch(int index);
    void StopTip();
    void TrackHoverAndLeave();
    void ClickButton(UINT id);
    void ShowTipOfHoveredSwatch();
    void FollowTip();
    void LoseFocusTo(HWND next);

    CTeskBitmapButton m_upButton;
    CTeskBitmapButton m_downButton;
    VSwatchGridHost* m_source = nullptr;
    SSwatchGridLayout m_layout;
    int m_firstVisible = 0;
    int m_dropIndex = -1;
    bool m_pressed = false;
    HCURSOR m_cursor = nullptr;
    STipTimers m_tipTimers{kTipDelayTimer, kTipTrackTimer};
    int m_hoverIndex = -1;
    bool m_dragEnabled = true;
    CMatDropTarget m_dropTarget;
    bool m_colourMatching = true;
    CFlexibleToolTipContainer m_tip;
    ESwatchView m_view = ESwatchView::Small;
    int m_buttonsHidden;
    int m_bandHeight;

    DECLARE_MESSAGE_MAP()
};
