#pragma once

#include "gdi/RowIterator.h"
#include "preview/overlay/ClearConstrainedPoints.h"

#include <vector>

/// A selection that the user draws on the image: a free-hand outline, a rectangle, a circle, a polygon or a line,
/// kept as points in image coordinates. It takes the mouse inside its valid rectangle (empty at first, so it takes
/// none), paints the figure in XOR, reports each finished figure with one change, and renders itself as a mask for
/// the effect.
class VELA_CONTROLS_API CClearSelection : public CClearConstrainedPoints
{
public:
    enum ESelectionType
    {
        kSinglePoint = 0, ///< set by the host; a 1 x 1 mask
        kFreeHand = 1,    ///< press, drag and release; the mask is the outline filled
        kRectangle = 2,   ///< from corner to corner; the mask is the box
        kCircle = 3,      ///< centre and a point on it; no mask
        kPolygon = 4,     ///< a vertex per release, a double click finishes, the right button takes one back
        kNone = 5,        ///< a press clears
        kLine = 6,        ///< a click brings the previous line back; Shift snaps to steps of 45 degrees
    };

    CClearSelection(CClearContainer* container, ESelectionType type);
    ~CClearSelection() override;

    /// With `clear` the figure goes and the whole overlay is repainted.
    void SetSelectionType(ESelectionType type, bool clear);
    ESelectionType GetSelectionType() const { return m_type; }
    void SetValidRect(const CRect& rect) { SetStartPtRect(rect); }
    /// A cursor of the language library; supersedes a system cursor.
    void SetCursor(UINT id);
    /// A system cursor, by name or id; the text is borrowed and must stay valid.
    void SetCursor(const wchar_t* name);
    /// An inactive selection still claims the mouse, but ignores it.
    void Activate(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    void Clear();

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    /// Copies as many as fit; the number copied.
    int GetPoints(POINT* out, int max) const;
    /// An index at or above the count appends; a negative one is ignored.
    void ReplacePoint(CPoint point, int index);
    /// Which point of a line Shift moves.
    void SetPoint(int index) { m_editState = index + kFirstPointState; }
    void SetButtonUp() { m_snapCountdown = kSnapPaints; }
    /// The selection as a 255-on-0 grey image at the box's place; false when there is nothing to render.
    bool GetSelectionIterator(CRowIterator& out);

    CPoint GetStartPoint() override;
    CPoint GetEndPoint() override;
    void OnPaint(CPaintDC& dc) override;
    void ProcessMouseMessage(UINT message, UINT flags, CPoint point) override;
    bool HitTest(CPoint point, HCURSOR* cursor) override;
    CRect GetBoundingRect() override;

protected:
    virtual void ClearSelection();
    virtual void StartMove(CPoint point) { m_moveAnchor = point; }
    /// Moves the point at the index by the step from the last move; an index outside the list is ignored.
    virtual void MoveSelection(int index, CPoint point);
    virtual void MoveSelection(CPoint point);
    virtual void StopMove() { m_moveAnchor = CPoint(); }

private:
    static constexpr int kNewLineState = 1;
    static constexpr int kFirstPointState = 2;
    static constexpr int kSecondPointState = 3;
    static constexpr int kSnapPaints = 2;

    /// The mouse's way of taking a point, by the type.
    void TakePoint(CPoint point);
    void AddPoint(CPoint point, bool skipRepeat);
    void PutPoint(CPoint point, size_t index);
    void RebuildBox();
    void GrowBox(CPoint point);
    // A message of the mouse for a figure that is drawn from a press to its release, and for a polygon, which takes
    // a vertex at each release and ends on a double click. True when the figure is to be repainted.
    bool ProcessFigureMessage(UINT message, CPoint point);
    bool ProcessPolygonMessage(UINT message, CPoint point);
    /// The right button takes back the polygon's last vertex; the figure ends with none left.
    void RemoveLastVertex();
    void Press(CPoint point);
    void Release(CPoint point);
    /// A press and release without a move: the line there was comes back.
    void ReleaseLine(CPoint point);
    void Finish();
    void TakeCapture();
    /// The points joined, closed once finished; a polygon being drawn runs on to the pointer.
    void DrawOutline(CDC& dc, int scale) const;
    /// Snaps the stored line for a paint with Shift held.
    void SnapLine();
    int CircleRadius() const;
    void FillRegionMask(CRowIteratorBands& mask) const;
    HCURSOR ChosenCursor() const;

    bool m_shiftHeld = false;
    int m_editState = kNewLineState;
    int m_snapCountdown = 0;
    bool m_adding = true;
    bool m_active = true;
    // The line at the press, where it was pressed and where released.
    CPoint m_lineStart;
    CPoint m_lineEnd;
    CPoint m_pressPoint;
    CPoint m_releasePoint;
    ESelectionType m_type;
    bool m_cursorByName = false;
    const wchar_t* m_cursorName = nullptr;
    UINT m_cursorId = 0;
    // The polygon's rubber band.
    CPoint m_previousPointer;
    CPoint m_pointer;
    std::vector<CPoint> m_points;
    /// Right and bottom are the largest coordinates of the points, not one beyond.
    CRect m_box;
    bool m_inProgress = false;
    CPoint m_moveAnchor;
};

/// A control without knobs that claims every mouse message, shows a cursor of the host's choice and reports the
/// point where the left button is released, as its start point.
class VELA_CONTROLS_API CEmptyContainerPoints : public CClearConstrainedPoints
{
public:
    CEmptyContainerPoints(CClearContainer* container, UINT cursorId);

    /// Stored; this control takes the mouse everywhere.
    void SetValidRect(const CRect& rect) { SetStartPtRect(rect); }
    bool HitTest(CPoint point, HCURSOR* cursor) override;
    void ProcessMouseMessage(UINT message, UINT flags, CPoint point) override;

private:
    UINT m_cursorId;
};
