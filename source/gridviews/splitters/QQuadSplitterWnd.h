#pragma once

#include "gridviews/splitters/SplitterBase.h"

#include <array>
#include <optional>

// From a four-pane splitter to its parent. wParam is the bottom edge of the horizontal bar or the right edge of the
// vertical one, and lParam the splitter's handle.
constexpr UINT WM_QUADSPLITTER_HMOVED = WM_APP + 0x65;
constexpr UINT WM_QUADSPLITTER_VMOVED = WM_APP + 0x66;

enum class EQuadPane
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

/// Lays four borrowed windows out two by two, with two bars that the user drags one at a time. The parent is sent
/// WM_QUADSPLITTER_HMOVED and WM_QUADSPLITTER_VMOVED. When the splitter is resized, the bottom row keeps its height.
///
/// Call Create, SetPanes, SetMinMaxInfo and LoadSettings, in this order.
class VELA_CONTROLS_API CQQuadSplitterWnd : public CSplitterBase
{
    DECLARE_DYNAMIC(CQQuadSplitterWnd)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    /// The panes become the splitter's children, with their former parent as their owner.
    void SetPanes(CWnd* topLeft, CWnd* topRight, CWnd* bottomLeft, CWnd* bottomRight);

    /// Each may be kNoPaneLimit. They bind only the user's drags, and of two panes on one side the larger counts.
    void SetMinMaxInfo(EQuadPane pane, int minWidth, int maxWidth, int minHeight, int maxHeight);
    /// Track sizes for the parent's WM_GETMINMAXINFO, with the bottom left pane as large as it is. Always TRUE.
    BOOL GetMinMaxInfo(int& minWidth, int& maxWidth, int& minHeight, int& maxHeight) const;

    /// The bars, in client coordinates.
    void SetSettings(CRect verticalBar, CRect horizontalBar);
    CRect GetVertSettings() const { return m_verticalBar; }
    CRect GetHorzSettings() const { return m_horizontalBar; }
    /// With nothing stored the bars are centred. The parent is told where they are.
    void LoadSettings(const CString& section, const CString& prefix);
    void SaveSettings(const CString& section, const CString& prefix) const;

    void MovePanes();
    /// Takes the dragged bar, or else the horizontal one, to the mouse, whatever the arguments.
    void DrawDraggingBar(CPoint, EDragFlag);

    // The points are on the screen. The crossing belongs to neither bar.
    BOOL IsCursorOverVSplitter(const CPoint& point) const { return BarAtPoint(InClient(point)) == ESplitAxis::X; }
    BOOL IsCursorOverHSplitter(const CPoint& point) const { return BarAtPoint(InClient(point)) == ESplitAxis::Y; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* window);

    DECLARE_MESSAGE_MAP()

private:
    static constexpr size_t kPaneCount = 4;
    /// The two panes on one side of a bar.
    using Side = std::array<EQuadPane, 2>;

    static Side Before(ESplitAxis axis);
    static Side After(ESplitAxis axis);
    CWnd* Pane(EQuadPane pane) const { return m_panes[static_cast<size_t>(pane)]; }
    SSizeLimits LimitsOf(const Side& side, ESplitAxis axis) const;
    /// The edges of both bars that place the panes.
    CRect Crossing() const;
    std::array<CRect, kPaneCount> Quadrants() const;
    std::optional<ESplitAxis> BarAtPoint(CPoint point) const;
    void ReportPosition(ESplitAxis axis) const;

    std::optional<ESplitAxis> m_dragged;
    std::array<CWnd*, kPaneCount> m_panes{};
    std::array<SPaneLimits, kPaneCount> m_limits;
    CRect m_verticalBar;
    CRect m_horizontalBar;
};
