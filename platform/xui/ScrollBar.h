#pragma once

#include "framework/Scope.h"
#include "framework/Wnd.h"

/// Scroll information to be filled or asked for: its size set, the mask given, all else 0.
inline SCROLLINFO MakeScrollInfo(UINT mask)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
    return info;
}

/// Where the parts of a scroll bar lie, for painting and hit testing alike. It knows no window.
struct VELA_PLATFORM_API SScrollBarLayout
{
    enum class EPart
    {
        None,
        LineUp,
        LineDown,
        PageUp,
        PageDown,
        Thumb
    };

    /// The bar's client rectangle, its direction and its information; no thumb without room or range.
    SScrollBarLayout(const CRect& client, bool vertical, const SCROLLINFO& info);

    EPart HitTest(CPoint point) const;
    /// The position that puts the thumb's start at a place along the track.
    int PositionAt(int along) const;
    /// The length of a rectangle in the bar's direction, and a point's place along it.
    int Along(CPoint point) const { return vertical ? point.y : point.x; }

    bool vertical;
    CRect lineUp, lineDown, track, thumb;
    int minimum, limit; ///< the positions that the thumb can take
};

/// A scroll bar in the skin's colours, made as a child with a control id. It keeps its information as the system's
/// scroll bar does (the page at most the range plus one, the position within minimum to maximum - page + 1) and
/// sends WM_VSCROLL or WM_HSCROLL to its parent, with its handle as lParam: a line or page step while an arrow or
/// the track is held (again and again), SB_THUMBTRACK while the thumb is dragged, SB_THUMBPOSITION when it is let
/// go, and SB_ENDSCROLL when the mouse is released. The parent sets the position it accepts.
class VELA_PLATFORM_API CSKScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CSKScrollBar)

public:
    CSKScrollBar();

    /// SBS_VERT or SBS_HORZ in the style decides the direction.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    /// The mask of the structure says what is asked for.
    BOOL GetScrollInfo(SCROLLINFO* info) const;
    /// The mask of the structure says what is set. Returns the position now held.
    int SetScrollInfo(const SCROLLINFO* info, BOOL redraw = TRUE);
    int GetScrollPos() const { return m_info.nPos; }
    /// Returns the previous position.
    int SetScrollPos(int position, BOOL redraw = TRUE);
    void GetScrollRange(int* minimum, int* maximum) const;
    void SetScrollRange(int minimum, int maximum, BOOL redraw = TRUE);
    /// The largest position: maximum - page + 1, or the maximum without a page.
    int GetScrollLimit() const;
    /// ESB_ENABLE_BOTH, ESB_DISABLE_BOTH, ESB_DISABLE_LTUP or ESB_DISABLE_RTDN.
    BOOL EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH);
    /// The colour of the track; CLR_NONE gives the skin's.
    void SetBackgroundColor(COLORREF colour);
    /// The colours of the track and of the boxes behind the arrows; CLR_NONE gives the skin's.
    void SetBackgroundColor(COLORREF track, COLORREF arrows);
    COLORREF GetBackgroundColor() const { return m_background; }
    COLORREF GetArrowBackgroundColor() const { return m_arrowBackground; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* window);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnEnable(BOOL enable);

    DECLARE_MESSAGE_MAP()

private:
    using EPart = SScrollBarLayout::EPart;

    SScrollBarLayout Layout() const;
    bool IsVertical() const { return (GetStyle() & SBS_VERT) != 0; }
    bool IsPartEnabled(EPart part) const;
    /// Tells the parent; false when that was the end of this window.
    bool Send(UINT code, int position = 0);
    /// Sends the step of the held part while the pointer is on it.
    bool StepHeldPart();
    void EndPress(bool tellParent);
    void Normalise();

    SCROLLINFO m_info;
    COLORREF m_background = CLR_NONE;
    COLORREF m_arrowBackground = CLR_NONE;
    UINT m_disabledArrows = ESB_ENABLE_BOTH;
    EPart m_held = EPart::None;
    CPoint m_pointer;
    int m_grip = 0; ///< where along the thumb it was taken
    CWindowTimer m_repeat;
};
