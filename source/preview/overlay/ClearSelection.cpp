/*
 * Builds a selection figure from mouse messages, paints it and turns some figures into an 8-bit
 * mask. ProcessMouseMessage limits the pointer to the start rectangle and hands it to the polygon
 * or the figure handler; new points enter through TakePoint, and Finish ends the gesture and
 * reports it. The points share one bounding box, m_box, whose right and bottom edges lie on the
 * outermost points, and both the repaint area and the mask are taken from it. Code that changes
 * points must therefore keep the box in step.
 */
#include "preview/overlay/ClearSelection.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/Numbers.h"
#include "framework/Module.h"
#include "preview/overlay/ClearContainer.h"
#include "preview/overlay/OverlayGeometry.h"
#include "services/Language.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr BYTE kSelected = 255;
/// A press and release of a line nearer than this is a click.
constexpr int kClickDistance = 11;
/// What a move grows the box by, for a line and for a single point.
constexpr int kLineMoveMargin = 10;
constexpr int kPointMoveMargin = 180;

// Returns null for id 0 and for a cursor that no module holds. The local resources object is not
// read, but it has to stay in scope through both the lookup and the load.
HCURSOR LanguageCursor(UINT id)
{
    if (id == 0)
        return nullptr;
    const CTeskResourceManager resources(kControlsModule);
    const wchar_t* name = MAKEINTRESOURCE(id);
    HINSTANCE module = AfxFindResourceHandle(name, RT_CURSOR);
    return module ? ::LoadCursor(module, name) : nullptr;
}

// The high bit of the key state means down, which makes the value negative; the low bit is just
// the toggle.
bool IsShiftDown()
{
    return ::GetKeyState(VK_SHIFT) < 0;
}
} // namespace

CClearSelection::CClearSelection(CClearContainer* container, ESelectionType type)
    : CClearConstrainedPoints(container), m_type(type)
{
}

CClearSelection::~CClearSelection()
{
    ClearSelection();
}

// With clear false the stored points stay and are read in the new type's way: the first two points
// of a free-hand outline become the corners of a rectangle. No update is requested then.
void CClearSelection::SetSelectionType(ESelectionType type, bool clear)
{
    m_type = type;
    if (!clear)
        return;
    ClearSelection();
    if (CClearContainer* container = GetParent())
        container->ForceUpdate(this, true, true);
}

void CClearSelection::SetCursor(UINT id)
{
    m_cursorByName = false;
    m_cursorId = id;
}

void CClearSelection::SetCursor(const wchar_t* name)
{
    m_cursorByName = true;
    m_cursorName = name;
}

void CClearSelection::Clear()
{
    ClearSelection();
    if (CClearContainer* container = GetParent())
        container->ForceUpdate(nullptr, true, false);
}

// Returns the number copied, which can be less than the figure holds: 7 points with a max of 4
// give the first 4. A null buffer or a max of 0 or less gives 0.
int CClearSelection::GetPoints(POINT* out, int max) const
{
    if (!out || max <= 0)
        return 0;
    const int count = std::min(max, GetPointCount());
    std::copy_n(m_points.begin(), count, out);
    return count;
}

// ---- The points and their box --------------------------------------------------------------------------------------

void CClearSelection::ClearSelection()
{
    m_points.clear();
    m_box.SetRectEmpty();
}

// The point must already be in the list: a size of 1 marks it as the first, and the box starts on
// it. Growing from the empty box instead would stretch it to the origin. Points (3,4) and (10,8)
// give the box 3, 4, 10, 8, so a lone point has a box without width or height.
void CClearSelection::GrowBox(CPoint point)
{
    if (m_points.size() == 1)
    {
        m_box = CRect(point, point);
        return;
    }
    m_box = CRect(std::min(m_box.left, point.x), std::min(m_box.top, point.y), std::max(m_box.right, point.x),
                  std::max(m_box.bottom, point.y));
}

void CClearSelection::RebuildBox()
{
    m_box.SetRectEmpty();
    if (m_points.empty())
        return;
    // Starts from a real point, since the minimum with an emptied box's zeros would pull the box
    // to the origin.
    m_box = CRect(m_points.front(), m_points.front());
    for (const CPoint& point : m_points)
    {
        m_box = CRect(std::min(m_box.left, point.x), std::min(m_box.top, point.y), std::max(m_box.right, point.x),
                      std::max(m_box.bottom, point.y));
    }
}

// A repeat is compared with the last point alone, so an outline may return to an earlier place. It
// keeps a resting pointer, or a double click on the newest vertex, from adding the same point
// twice.
void CClearSelection::AddPoint(CPoint point, bool skipRepeat)
{
    if (skipRepeat && !m_points.empty() && m_points.back() == point)
        return;
    m_points.push_back(point);
    GrowBox(point);
}

// An index past the end appends, wherever it points: index 1 in an empty list lands at 0.
void CClearSelection::PutPoint(CPoint point, size_t index)
{
    if (index >= m_points.size())
    {
        AddPoint(point, false);
        return;
    }
    const CPoint old = std::exchange(m_points[index], point);
    // Only a point on the box's edge can shrink it; any other can only grow it.
    const bool onEdge = old.x == m_box.left || old.x == m_box.right || old.y == m_box.top || old.y == m_box.bottom;
    if (onEdge)
        RebuildBox();
    else
        GrowBox(point);
}

void CClearSelection::ReplacePoint(CPoint point, int index)
{
    if (index < 0)
        return;
    // Remembers which end is being edited; index 0 gives kFirstPointState. Release and SnapLine
    // read it to choose the end that moves.
    m_editState = index + kFirstPointState;
    PutPoint(point, static_cast<size_t>(index));
}

void CClearSelection::TakePoint(CPoint point)
{
    switch (m_type)
    {
    case kSinglePoint:
        PutPoint(point, 0);
        break;
    case kFreeHand:
    case kPolygon:
        AddPoint(point, true);
        break;
    case kRectangle:
    case kCircle:
    case kLine:
        // The first point stays as the anchor and later ones overwrite the second. A press at
        // (10,10) followed by moves to (20,15) and (40,30) leaves (10,10) and (40,30).
        PutPoint(point, m_points.empty() ? 0 : 1);
        break;
    default:
        break;
    }
}

// Moves by the difference from the last pointer place and then advances the anchor, so that steps
// don't add up twice. An anchor of (50,50) and a pointer at (53,48) shift every point by (3,-2).
void CClearSelection::MoveSelection(CPoint point)
{
    const CSize step = point - m_moveAnchor;
    if (step == CSize())
        return;
    m_moveAnchor = point;
    for (CPoint& each : m_points)
        each += step;
    if (m_type == kLine)
        m_box.InflateRect(kLineMoveMargin, kLineMoveMargin);
    m_box.OffsetRect(step);
}

// Uses the same anchor as the move of the whole figure. An index out of range changes neither the
// point nor the anchor.
void CClearSelection::MoveSelection(int index, CPoint point)
{
    if (index < 0 || index >= GetPointCount())
        return;
    const CSize step = point - m_moveAnchor;
    if (step == CSize())
        return;
    m_moveAnchor = point;
    m_points[index] += step;
    m_box.InflateRect(kPointMoveMargin, kPointMoveMargin);
    m_box.OffsetRect(step);
}

CPoint CClearSelection::GetStartPoint()
{
    if (m_points.empty())
        return CPoint();
    if (m_type == kRectangle || m_type == kCircle || m_type == kLine || m_points.size() == 1)
        return m_points.front();
    // A free-hand outline or polygon of several points reports its box's corner, which need not be
    // one of the points: (5,9) and (2,12) give (2,9).
    return m_box.TopLeft();
}

CPoint CClearSelection::GetEndPoint()
{
    if (m_points.empty())
        return CPoint();
    if (m_type == kRectangle || m_type == kCircle || m_type == kLine)
        return m_points.size() > 1 ? m_points[1] : m_points.front();
    // A free-hand outline ends where the pointer last was, although its start is a corner of the
    // box.
    if (m_type == kFreeHand || m_points.size() == 1)
        return m_points.back();
    return m_box.BottomRight();
}

// ---- Mouse ---------------------------------------------------------------------------------------------------------

void CClearSelection::TakeCapture()
{
    if (CClearContainer* container = GetParent())
    {
        container->SetCaptureControl(this);
        container->SetFocus();
    }
    // Set even without a container: moves and releases are ignored until this flag is on.
    m_inProgress = true;
}

void CClearSelection::Finish()
{
    if (CClearContainer* container = GetParent())
        container->EndCaptureControl();
    // Cleared before the notification, so that a host reading the control from its handler finds a
    // finished figure, with the outline closed and the polygon's pointer out of the bounds.
    m_inProgress = false;
    SendChangeNotify();
}

void CClearSelection::Press(CPoint point)
{
    // Requested before the points change, while the bounds still cover the old figure.
    RepaintOwnArea();
    TakeCapture();
    if (m_type == kLine)
    {
        // The old line is saved before ClearSelection drops it; ReleaseLine puts it back if the
        // press proves to be a click.
        m_lineStart = GetStartPoint();
        m_lineEnd = GetEndPoint();
        m_pressPoint = point;
        m_editState = kNewLineState;
    }
    // When not adding, the press picks up the existing figure, so its points must survive.
    if (!m_adding)
    {
        StartMove(point);
        return;
    }
    ClearSelection();
    TakePoint(point);
}

void CClearSelection::ReleaseLine(CPoint point)
{
    m_releasePoint = point;
    // Measures from press to release, not along the line. A release 7 pixels right and 7 down is
    // about 9.9 away and counts as a click; 8 and 8 is about 11.3 and keeps the new line.
    if (TruncateToInt(PointDistance(m_pressPoint, m_releasePoint)) < kClickDistance)
    {
        ClearSelection();
        TakePoint(m_lineStart);
        TakePoint(m_lineEnd);
    }
}

void CClearSelection::Release(CPoint point)
{
    if (!m_adding)
    {
        StopMove();
        Finish();
        return;
    }
    m_shiftHeld = IsShiftDown();
    // With Shift held on a line the raw pointer is not taken, as it would undo the snapping.
    if (m_type != kLine || !m_shiftHeld)
    {
        TakePoint(point);
    }
    else if (m_editState == kFirstPointState)
    {
        TakePoint(m_points.front());
    }
    else if ((m_editState == kNewLineState || m_editState == kSecondPointState) && m_points.size() > 1)
    {
        // The snapped line of the last paint stands. A press without a move has no second point to keep.
        TakePoint(m_points[1]);
    }
    // Comes after the end point is stored, because a click replaces both points with the saved
    // ones.
    if (m_type == kLine)
        ReleaseLine(point);
    Finish();
}

void CClearSelection::ProcessMouseMessage(UINT message, UINT, CPoint point)
{
    if (!m_active)
        return;
    // Nothing can start outside the rectangle, but a gesture under way goes on at the nearest
    // allowed place. Dropping those messages would leave a figure unfinished when the button is
    // released outside.
    if (!GetStartPtRect().PtInRect(point))
    {
        if (!m_inProgress)
            return;
        point = PullIntoRect(point, GetStartPtRect());
    }
    // The handlers return true when the figure may look different, and the repaint here covers its
    // new area.
    if (m_type == kPolygon ? ProcessPolygonMessage(message, point) : ProcessFigureMessage(message, point))
        RepaintOwnArea();
}

bool CClearSelection::ProcessFigureMessage(UINT message, CPoint point)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
        // A single point is not drawn with the mouse: its press starts no gesture.
        if (m_type == kSinglePoint)
            return false;
        Press(point);
        return true;
    case WM_MOUSEMOVE:
        if (!m_inProgress)
            return false;
        // Covers the figure's old place; returning true has the caller cover the new one.
        RepaintOwnArea();
        if (m_adding)
            TakePoint(point);
        else
            MoveSelection(point);
        return true;
    case WM_LBUTTONUP:
        if (!m_inProgress)
            return false;
        Release(point);
        return true;
    default:
        return false;
    }
}

// A polygon grows by clicks, not by a drag. The first button release starts it, each release adds
// a vertex, a double click ends it and a right click takes back the last vertex. Between clicks a
// move shifts just the loose end that DrawOutline draws to m_pointer.
bool CClearSelection::ProcessPolygonMessage(UINT message, CPoint point)
{
    switch (message)
    {
    case WM_MOUSEMOVE:
        if (!m_inProgress)
            return false;
        // The previous place is kept so that the bounds span both the old and the new loose
        // stroke; otherwise the old one would stay on screen.
        m_previousPointer = std::exchange(m_pointer, point);
        return true;
    case WM_LBUTTONUP:
        if (!m_inProgress)
        {
            // Both places start at the click, so that a pointer left from an earlier polygon
            // doesn't stretch the bounds.
            m_pointer = m_previousPointer = point;
            TakeCapture();
        }
        TakePoint(point);
        return true;
    case WM_LBUTTONDBLCLK:
        if (!m_inProgress)
            return false;
        if (m_adding)
            TakePoint(point);
        else
            StopMove();
        Finish();
        return true;
    case WM_RBUTTONDOWN:
        if (!m_inProgress)
            return false;
        RemoveLastVertex();
        return true;
    default:
        return false;
    }
}

// Repaints first, while the bounds still include the vertex. Taking back the last remaining vertex
// ends the gesture, and the host is notified of an empty selection.
void CClearSelection::RemoveLastVertex()
{
    RepaintOwnArea();
    if (!m_points.empty())
    {
        m_points.pop_back();
        RebuildBox();
    }
    if (m_points.empty())
        Finish();
}

// The whole start rectangle counts as a hit, not just the figure, so that a new one can begin
// anywhere in it. The cursor pointer may be null.
bool CClearSelection::HitTest(CPoint point, HCURSOR* cursor)
{
    if (!GetStartPtRect().PtInRect(point))
        return false;
    if (cursor)
        *cursor = m_adding ? ChosenCursor() : ::LoadCursor(nullptr, IDC_SIZEALL);
    return true;
}

// A name is looked up among the system's cursors, an id among the module's resources. With neither
// set the result is null.
HCURSOR CClearSelection::ChosenCursor() const
{
    if (m_cursorByName)
        return m_cursorName ? ::LoadCursor(nullptr, m_cursorName) : nullptr;
    return m_cursorId ? LanguageCursor(m_cursorId) : nullptr;
}

// ---- Bounds and painting -------------------------------------------------------------------------------------------

int CClearSelection::CircleRadius() const
{
    // Needs two points, which the callers check. The radius is the larger offset, not the
    // distance: centre (50,50) and second point (80,60) give 30.
    const CSize d = m_points[1] - m_points[0];
    return std::max(std::abs(d.cx), std::abs(d.cy));
}

CRect CClearSelection::GetBoundingRect()
{
    // The box spans just the centre and the second point, so the circle's bounds are built from
    // the radius. Centre (50,50) with radius 30 gives 19 to 81 on both axes.
    if (m_type == kCircle && m_points.size() >= 2)
    {
        const int r = CircleRadius() + 1;
        return CRect(m_points[0].x - r, m_points[0].y - r, m_points[0].x + r, m_points[0].y + r);
    }
    CRect bounds = m_box;
    if (m_type == kPolygon && m_inProgress)
    {
        for (const CPoint& pointer : {m_pointer, m_previousPointer})
        {
            bounds = CRect(std::min(bounds.left, pointer.x), std::min(bounds.top, pointer.y),
                           std::max(bounds.right, pointer.x), std::max(bounds.bottom, pointer.y));
        }
        ++bounds.right;
        ++bounds.bottom;
    }
    // The box's edges lie on the points, while a rectangle excludes its right and bottom edges;
    // one more pixel takes those points in.
    ++bounds.right;
    ++bounds.bottom;
    return bounds;
}

// Snaps the end being edited, with the other as the pivot. A new line snaps its second end. An
// edited end is snapped from its stored place for the first m_snapCountdown paints, and after that
// from m_moveAnchor. Needs two points.
void CClearSelection::SnapLine()
{
    CPoint& first = m_points[0];
    CPoint& second = m_points[1];
    if (m_editState == kNewLineState)
    {
        second = SnapToEighths(second, first);
    }
    else if (m_editState == kSecondPointState)
    {
        if (m_snapCountdown > 0)
        {
            second = SnapToEighths(second, first);
            --m_snapCountdown;
        }
        else
        {
            second = SnapToEighths(m_moveAnchor, first);
        }
    }
    else if (m_snapCountdown > 0)
    {
        first = SnapToEighths(first, second);
        --m_snapCountdown;
    }
    else
    {
        first = SnapToEighths(m_moveAnchor, second);
    }
}

void CClearSelection::OnPaint(CPaintDC& dc)
{
    if (m_points.empty())
        return;
    const CPen pen(PS_SOLID, 0, kOverlayInk);
    const auto pen_ = dc.SelectObject(pen);
    const auto brush = dc.SelectStockObject(NULL_BRUSH);
    // At least 1, as all the figures divide by it.
    const int scale = std::max(GetDrawScale(), 1);
    const auto drawn = [scale](CPoint point) { return CPoint(point.x / scale, point.y / scale); };
    const bool two = m_points.size() >= 2;
    switch (m_type)
    {
    case kRectangle:
        if (two)
            dc.Rectangle(CRect(drawn(m_points[0]), drawn(m_points[1])));
        break;
    case kCircle:
        if (two)
        {
            const int r = CircleRadius();
            const CPoint centre = m_points[0];
            ::Ellipse(dc, (centre.x - r) / scale, (centre.y - r) / scale, (centre.x + r) / scale,
                      (centre.y + r) / scale);
        }
        break;
    case kLine:
        if (two)
        {
            // With Shift held the paint itself snaps the stored line, which the release then keeps.
            m_shiftHeld = IsShiftDown();
            if (m_shiftHeld)
                SnapLine();
            dc.MoveTo(drawn(m_points[0]));
            dc.LineTo(drawn(m_points[1]));
        }
        break;
    case kFreeHand:
    case kPolygon:
        DrawOutline(dc, scale);
        break;
    default:
        break;
    }
}

void CClearSelection::DrawOutline(CDC& dc, int scale) const
{
    std::vector<POINT> outline;
    outline.reserve(m_points.size() + 1);
    for (const CPoint& point : m_points)
        outline.push_back(CPoint(point.x / scale, point.y / scale));
    // A finished outline closes to its first point, so the list must not be empty; OnPaint sees to
    // that. An unfinished polygon runs on to the pointer, and an unfinished free-hand outline
    // stays open.
    if (!m_inProgress)
        outline.push_back(outline.front());
    else if (m_type == kPolygon)
        outline.push_back(CPoint(m_pointer.x / scale, m_pointer.y / scale));
    // Only the strokes that meet the clip are drawn, in unbroken runs, so that a long outline costs little to touch
    // up. The runs go to the system in one call, which draws the pixels where strokes cross as it would for the
    // whole outline; each run leaves out its last pixel as the whole line would.
    CRect clip = dc.GetClipBox();
    clip.InflateRect(1, 1);
    std::vector<DWORD> runs;
    std::vector<POINT> points;
    points.reserve(outline.size());
    size_t runStart = 0;
    // A run from runStart to end has one point more than strokes; one without strokes is dropped.
    // With 6 points and the stroke from 2 to 3 outside the clip, the runs are points 0 to 2 and 3
    // to 5.
    const auto endRun = [&](size_t end) {
        if (end > runStart)
        {
            points.insert(points.end(), outline.begin() + runStart, outline.begin() + end + 1);
            runs.push_back(static_cast<DWORD>(end - runStart + 1));
        }
    };
    for (size_t i = 0; i + 1 < outline.size(); ++i)
    {
        CRect stroke = SpannedRect(outline[i], outline[i + 1]);
        // A level or upright stroke spans a rectangle without height or width, which would
        // intersect nothing; the extra pixel keeps it.
        ++stroke.right;
        ++stroke.bottom;
        if (CRect common; !common.IntersectRect(&stroke, &clip))
        {
            endRun(i);
            runStart = i + 1;
        }
    }
    endRun(outline.size() - 1);
    if (!runs.empty())
        ::PolyPolyline(dc, points.data(), runs.data(), static_cast<DWORD>(runs.size()));
}

// ---- The mask ------------------------------------------------------------------------------------------------------

void CClearSelection::FillRegionMask(CRowIteratorBands& mask) const
{
    // The alternate fill rule leaves out areas that the outline encloses twice. If the region
    // can't be made, the mask stays as it came.
    CRgn region;
    if (!region.CreatePolygonRgn(m_points.data(), static_cast<int>(m_points.size()), ALTERNATE))
        return;
    // The region's own rectangles are exactly the points inside it: fill their spans rather than test each pixel.
    const DWORD size = ::GetRegionData(region, 0, nullptr);
    std::vector<BYTE> bytes(size);
    auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
    if (size == 0 || !::GetRegionData(region, size, data))
        return;
    const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
    for (DWORD i = 0; i < data->rdh.nCount; ++i)
    {
        CRect span;
        // The mask is as large as the box, so spans are cut to it before any row is written.
        if (!span.IntersectRect(&rects[i], &m_box))
            continue;
        for (int y = span.top; y < span.bottom; ++y)
        {
            // Rows and bytes count from the box's corner. With the box at (100,200), a span
            // starting at (110,205) begins at byte 10 of row 5.
            const CRowLock row(mask, y - m_box.top);
            if (BYTE* bytesOfRow = row.BytePtr(span.left - m_box.left))
                std::memset(bytesOfRow, kSelected, span.Width());
        }
    }
}

// Returns false without points, when the bitmap can't be created, and for circles and polygons
// whose box has an area. The mask is created at the origin and then shifted to the box's place in
// the image.
bool CClearSelection::GetSelectionIterator(CRowIterator& out)
{
    if (m_points.empty())
        return false;
    CColorRef selected;
    selected.SetGrey(kSelected);
    // A lone point has a box without area, for which no bitmap could be sized; one selected pixel
    // stands for it.
    if (m_box.IsRectEmpty())
    {
        if (out.Create(1, 1, EQPixelFormat::Grey8, &selected).Failed())
            return false;
        out.OffsetRect(m_box.left, m_box.top);
        return true;
    }
    switch (m_type)
    {
    case kFreeHand:
        // Created without the fill colour, unlike the rectangle's mask, because FillRegionMask
        // marks just the inside of the outline.
        if (out.Create(m_box.Width(), m_box.Height(), EQPixelFormat::Grey8).Failed())
            return false;
        FillRegionMask(out);
        break;
    case kRectangle:
    case kLine:
        if (out.Create(m_box.Width(), m_box.Height(), EQPixelFormat::Grey8, &selected).Failed())
            return false;
        break;
    default:
        return false;
    }
    out.OffsetRect(m_box.left, m_box.top);
    return true;
}

// ---- CEmptyContainerPoints -----------------------------------------------------------------------------------------

CEmptyContainerPoints::CEmptyContainerPoints(CClearContainer* container, UINT cursorId)
    : CClearConstrainedPoints(container), m_cursorId(cursorId)
{
    // Nothing is to be seen of this control: the knob serves to hold the clicked point.
    SetConnectorStyle(kConnectorNone);
    GetStartKnob()->SetVisibility(kKnobHidden);
}

// Hits everywhere, so the cursor applies to any place the container asks about.
bool CEmptyContainerPoints::HitTest(CPoint, HCURSOR* cursor)
{
    if (cursor)
        *cursor = LanguageCursor(m_cursorId);
    return true;
}

void CEmptyContainerPoints::ProcessMouseMessage(UINT message, UINT, CPoint point)
{
    if (message != WM_LBUTTONUP)
        return;
    // The knob moves before the notification, so that the host can read the clicked point from it.
    // A release is enough; no press is tracked.
    GetStartKnob()->SetPoint(point);
    SendChangeNotify();
}
