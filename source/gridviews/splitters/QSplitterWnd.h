#pragma once

#include "gridviews/splitters/SplitterBase.h"

#include <array>

/// From a splitter to its parent. wParam is the bar's right edge, or its bottom one when the panes are stacked, and
/// lParam the splitter's handle.
constexpr UINT WM_SPLITTER_MOVED = WM_APP + 0x64;

/// Lays two borrowed windows out on either side of a bar that the user drags. Side by side, the second pane can be
/// hidden, or closed down to its least width and restored. The parent is sent WM_SPLITTER_MOVED.
///
/// Call Create, SetPanes, SetMinMaxInfo, EnableRightPane and LoadSettings, in this order. A pane is named by 0 for
/// the first and any other number for the second.
class VELA_CONTROLS_API CQSplitterWnd : public CSplitterBase
{
    DECLARE_DYNAMIC(CQSplitterWnd)

public:
    static constexpr int kSideBySide = 0;
    /// As is every other value.
    static constexpr int kStacked = 1;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, int orientation);
    /// The panes become the splitter's children, with their former parent as their owner.
    void SetPanes(CWnd* first, CWnd* second);

    /// A new splitter shows only its first pane. Before the bar has a place, the change waits for the next layout.
    void EnableRightPane(BOOL enable);
    BOOL IsRightPaneEnabled() const { return m_secondEnabled; }
    /// The zone in the middle of the bar that closes and restores the second pane.
    void DisplayShortcut(bool display);
    /// Follows the bar only while the shortcut is displayed.
    BOOL IsClosed() const { return m_closed; }
    BOOL Dragging() const { return m_dragging; }

    /// A change of orientation puts the bar at that fraction of the width or height.
    void SetOrientation(int orientation, double fraction);
    int GetOrientation() const { return m_orientation; }
    /// After Create, and before the bar is placed.
    void SetHalfBarSize(int size) { m_halfBarSize = size; }

    /// Each may be kNoPaneLimit.
    void SetMinMaxInfo(int pane, int minWidth, int maxWidth, int minHeight, int maxHeight);
    void SetMinWidth(int pane, int width) { m_limits[pane != 0].width.minimum = width; }
    int GetMinWidth(int pane) const { return m_limits[pane != 0].width.minimum; }
    /// Track sizes for the parent's WM_GETMINMAXINFO, with the first pane as wide as it is. Always TRUE.
    BOOL GetMinMaxInfo(int& minWidth, int& maxWidth, int& minHeight, int& maxHeight) const;

    /// The bar, in client coordinates.
    CRect GetSettings() const { return m_bar; }
    void SetSettings(CRect bar);
    /// With nothing stored, a bar that has not been placed yet is centred. The parent is told where it is.
    void LoadSettings(const CString& section, const CString& prefix);
    void SaveSettings(const CString& section, const CString& prefix) const;

    /// Whether a change of size repaints the panes. Returns the previous setting.
    bool UpdateOnSize(bool update) { return std::exchange(m_updateOnSize, update); }
    /// Keeps the bar clear of the panes' least sizes, and fits the panes to it.
    void MovePanes(bool repaint);
    /// Takes the bar to the mouse, whatever the arguments. True when that resized the first pane.
    bool DrawDraggingBar(CPoint, EDragFlag);

    // The points are on the screen.
    BOOL IsCursorOverSplitter(const CPoint& point) const { return m_bar.PtInRect(InClient(point)); }
    BOOL IsCursorOverShortcut(const CPoint& point) const { return m_shortcut.PtInRect(InClient(point)); }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* window);

    DECLARE_MESSAGE_MAP()

private:
    ESplitAxis Axis() const { return m_orientation == kSideBySide ? ESplitAxis::X : ESplitAxis::Y; }
    bool IsOnShortcut(CPoint point) const { return m_displayShortcut && m_shortcut.PtInRect(point); }
    /// The bar where it leaves the second pane its least size.
    CRect LastBar(ESplitAxis axis) const;
    CRect ClosedBar() const { return LastBar(ESplitAxis::X); }
    void FitBar();
    std::array<CRect, 2> PaneRects() const;
    bool IsPaneAt(const CWnd& pane, const CRect& rect) const;
    void ShowChangedOption();
    void CloseOrRestore();

    int m_orientation = kSideBySide;
    bool m_dragging = false;
    bool m_closed = false;
    bool m_secondEnabled = false;
    CWnd* m_first = nullptr;
    CWnd* m_second = nullptr;
    std::array<SPaneLimits, 2> m_limits;
    CRect m_bar;
    CRect m_shortcut;
    HCURSOR m_hand = ::LoadCursor(nullptr, IDC_HAND);
    bool m_displayShortcut = false;
    bool m_shortcutPressed = false; ///< and the press has not become a drag
    int m_restorePosition = 0;      ///< of the bar's left edge
    CPoint m_pressPoint;
    bool m_updateOnSize = true;
};
