#pragma once

#include "controls/tips/ToolTipWnd.h"
#include "framework/Controls.h"
#include "framework/Scope.h"

/// Posted by a colour swatch to its parent when a cell is clicked: wParam is the swatch's window, lParam the cell's
/// COLORREF.
constexpr UINT WM_USER_COLOR_CHANGED = 0x4EA;
/// Sent to a colour cell: 1 when it is editable, else 0.
constexpr UINT WM_COLOR_RADIO_ACCEPTS = 0x4EB;
/// Posted to a colour cell with a COLORREF in wParam; only an editable cell takes it. The result is 0.
constexpr UINT WM_COLOR_RADIO_SETCOLOR = 0x4EC;

/// One cell of a colour swatch: a push-like radio button filled with its colour, which it paints itself (a button
/// given a picture for each colour keeps GDI objects of its own under Wine). It shows the colour's values in a
/// tip after a hover, and a drag with the right button hands its colour to the editable cell under the release.
class CColorRadio : public CButton
{
public:
    /// Until the first SetColor.
    static constexpr COLORREF kNoColour = 0xFFFFFFFF;

    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_colour; }
    void SetEditable(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    /// The colour's three values, in the notation and number base that the user prefers. A preference that the host
    /// fails to give raises CQException, which leaves the hover's handler.
    static CString GetTipText(COLORREF colour);
    /// The tip shows after the mouse has rested on the cell, until it leaves or the cell loses the focus.
    bool IsTipShown() const;

protected:
    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg LRESULT OnStateChange(WPARAM, LPARAM);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg LRESULT OnSetColorMessage(WPARAM colour, LPARAM);
    afx_msg LRESULT OnAccepts(WPARAM, LPARAM);

private:
    static constexpr UINT_PTR kHoverTimer = 1;

    void StopHoverTimer();
    /// The tip's text; the hover ends when it cannot be made.
    CString TipTextOrStop();
    /// Runs until the right button's release, a lost capture or focus, the window's end or WM_QUIT. False when the
    /// window is gone.
    bool DragColour();

    COLORREF m_colour = kNoColour;
    bool m_editable = false;
    CWindowTimer m_hoverTimer{kHoverTimer};
    CToolTipWnd m_tip;

    DECLARE_MESSAGE_MAP()
};

/// The editable cell of this process at a screen point, or null.
CColorRadio* EditableRadioAt(CPoint screenPoint);

/// How a drag of a colour with the right button ended.
enum class EColourDragEnd
{
    Ended,        ///< by the right button's release, a lost capture or WM_QUIT
    LeftReleased, ///< without handing the colour on
    WindowGone,   ///< the source's object may be deleted too: touch nothing
};

/// Whether a release of the left button during a colour drag ends it.
enum class ELeftRelease
{
    Ignored,
    EndsTheDrag,
};

/// Holds the capture for a drag with the right button, showing whether the cell under the cursor takes a colour,
/// and posts the colour to that cell on the release. It also ends on a lost capture, the window's end and WM_QUIT,
/// and, when asked, on the left button's release.
EColourDragEnd DragColourToCell(CWnd& source, COLORREF colour, ELeftRelease leftRelease);
