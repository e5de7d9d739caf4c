#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"

#include <array>

/// A levels slider: a black, a grey and a white handle on one track, or only a black and a white one. The user drags
/// them, and they cannot pass each other. Handles are counted from the left, so without grey the white one is 1.
///
/// Sends its parent WM_COMMAND with kHandleMoved for every mouse move of a drag, and at its end.
class VELA_CONTROLS_API CSliderBGW : public CWnd
{
    DECLARE_DYNAMIC(CSliderBGW)

public:
    static constexpr UINT kHandleMoved = 1;
    static constexpr int kNoHandle = -1;

    /// Takes the place of the parent's child with that id. False when there is none.
    bool Create(CWnd* parent, int id, bool grey);

    /// Takes the position as it is: the ranges and the other handles limit only the user.
    void SetPos(int index, int position, bool redraw);
    /// -1 for an index outside 0 to 2.
    int GetPos(int index) const;
    void SetRange(int minimum, int maximum, bool redraw);
    /// The positions between which handle 1 can be dragged.
    void SetGreyRange(int minimum, int maximum, bool redraw);

    /// The handle that is being dragged, or kNoHandle.
    int GetDragIndex() const { return m_dragIndex; }
    /// The handle that was pressed last, or kNoHandle.
    int GetLastIndex() const { return m_lastIndex; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* window);

    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kMostHandles = 3;

    int TrackLength() const;
    int LtoX(int position) const;
    /// For an x on the track.
    int XtoL(int x) const;
    /// The nearest place to x that the dragged handle may take.
    int ClampX(int x) const;
    CPoint CentreOf(int index) const { return {m_x[index], m_size.cy / 2}; }
    /// Encloses a handle as it is drawn.
    CRect GetRect(int index) const;
    void SyncX(bool redraw);
    void MoveDraggedHandle(int x);
    void DrawHandle(CDC& dc, int index, COLORREF fill) const;

    std::array<int, kMostHandles> m_positions{0, 128, 255};
    /// Kept beside the positions, so that a dragged handle stays under the mouse between two positions.
    std::array<int, kMostHandles> m_x{};
    int m_handleCount = kMostHandles;
    CSize m_size{100, 0};
    int m_dragIndex = kNoHandle;
    int m_lastIndex = kNoHandle;
    int m_minimum = 0;
    int m_maximum = 255;
    int m_greyMinimum = 0;
    int m_greyMaximum = 255;
};
