#pragma once

#include "framework/Controls.h"

/// Scroll information to be filled or asked for: its size set, the mask given, all else 0.
inline SCROLLINFO MakeScrollInfo(UINT mask)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
    return info;
}

/// A scroll bar in the skin's colours, made as a child with a control id. It keeps its information as the system's
/// scroll bar does (the page at most the range plus one, the position within minimum to maximum - page + 1) and
/// sends WM_VSCROLL or WM_HSCROLL to its parent, with its handle as lParam.
class VELA_PLATFORM_API CSKScrollBar : public CSystemControl
{
    DECLARE_DYNAMIC(CSKScrollBar)

public:
    /// SBS_VERT or SBS_HORZ in the style decides the direction.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    /// The mask of the structure says what is asked for.
    BOOL GetScrollInfo(SCROLLINFO* info) const;
    /// The mask of the structure says what is set. Returns the position now held.
    int SetScrollInfo(const SCROLLINFO* info, BOOL redraw = TRUE);
    int GetScrollPos() const;
    int SetScrollPos(int position, BOOL redraw = TRUE);
    void GetScrollRange(int* minimum, int* maximum) const;
    void SetScrollRange(int minimum, int maximum, BOOL redraw = TRUE);
    /// The largest position: maximum - page + 1, or the maximum without a page.
    int GetScrollLimit() const;
    /// ESB_ENABLE_BOTH, ESB_DISABLE_BOTH, ESB_DISABLE_LTUP or ESB_DISABLE_RTDN.
    BOOL EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH);
    /// The colour behind the track; CLR_NONE gives the skin's.
    void SetBackgroundColor(COLORREF colour);
    COLORREF GetBackgroundColor() const { return m_background; }

private:
    COLORREF m_background = CLR_NONE;
};
