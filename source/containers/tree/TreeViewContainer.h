#pragma once

#include "containers/scroll/ScrollContainer.h"
#include "containers/tree/NodeIcons.h"
#include "containers/tree/TreeNodes.h"
#include "framework/Controls.h"
#include "framework/Scope.h"

#include <cstdint>
#include <optional>

class CLayerToolBar;
class CTreeViewContainer;

/// Enter and Escape in the tree's rename box become a command to the tree; the wheel goes on to the tree.
class CSignaledEdit : public CEdit
{
public:
    bool IsEnterPressed() const { return m_bEnter; }
    bool IsEscapePressed() const { return m_bEscape; }

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

private:
    bool m_bEnter = false;
    bool m_bEscape = false;

    DECLARE_MESSAGE_MAP()
};

/// A drop position of a node drag: before or after the drop node, or none (-1); the node count is after the last.
struct SDropInfo
{
    int nNode = -1;
    EDropArea eArea = EDropArea::Before;
    int nSourceNode = -1;
};

/// wParam of WM_TREE_REORDER; valid during the call only.
struct STreeReorderNotify
{
    CTreeViewContainer* pContainer = nullptr;
    int nFromNode = -1;
    std::uint64_t nFromMemento = 0;
    int nCount = 0; ///< the dragged node and its descendants
    int nToNode = -1;
    std::uint64_t nToMemento = 0; ///< all bits set for a drop after the last node
    EDropArea eArea = EDropArea::Before;
};

/// wParam of WM_TREE_DROP_TARGET_QUERY; valid during the call only.
struct STreeDropTargetQuery
{
    CTreeViewContainer* pContainer = nullptr;
    int nDragNode = -1;
    std::uint64_t nDragMemento = 0;
    int nDragCount = 0;
    bool bDrop = false; ///< false while moving, true at the release
    CWnd* pTargetWnd = nullptr;
    CPoint ptScreen;
    UINT nKeyFlags = 0;
    int nState = 0;         ///< 0 on each query; the receiver may set it
    bool bHadState = false; ///< the previous query of this drag left a state other than 0
};

/// The expanded flags of all nodes, made by GetNodeExpansionStates; the caller frees pStates with delete[] and the
/// record with delete.
struct SNodeExpansionState
{
    int nCount = 0;
    BYTE* pStates = nullptr;
};

/// A scroll container whose every line carries one node of a tree: a text, a level that indents the line's
/// controls, an icon, an expanded flag, display flags, a background colour and a tip. Descendants of a node are the
/// nodes after it with a greater level; collapsing a node gives their lines the height 0.
///
/// Besides the container's notifications it sends its notify window WM_TREE_UPDATING around expansion changes,
/// WM_TREE_SELECT_QUERY before every selection that the mouse makes (non-zero vetoes), WM_CONTAINER_CLICK with
/// the codes 4, 6, 5 and 2 for nodes, and the drag messages WM_TREE_DROP_QUERY, WM_TREE_DROP_TARGET_QUERY,
/// WM_TREE_REORDER and WM_TREE_DROP_ON_TARGET. Any of them may change or delete the tree.
///
/// Nodes are made only through AddNode and InsertNode; the container's AddLine and InsertLine are hidden here.
class VELA_CONTROLS_API CTreeViewContainer : public CScrollContainer
{
    DECLARE_DYNCREATE(CTreeViewContainer)

public:
    /// What GetNodeCount counts.
    enum ECountNodes
    {
        kAllNodes = 0,
        kShownTopLevelNodes = 1,
        /// The nodes under no collapsed ancestor.
        kExpandedNodes = 2,
        kNodeAndDescendants = 3,
    };

    enum ECursorType
    {
        kCursorArrow = 0,
        kCursorDropInside = 1,
        kCursorDropOutside = 2,
        kCursorNoDrop = 3,
    };

    /// The rename box's control id, and the command code of its Enter and Escape.
    static constexpr int kEditId = 17583;
    static constexpr UINT kEditSignal = 0x400;
    static constexpr int kEditLimit = 80;
    /// The tool id of a node's own tip, beside those of its controls 0 to 15.
    static constexpr int kNodeTipPosition = 17;
    static constexpr UINT_PTR kAutoscrollTimer = 218;

    explicit CTreeViewContainer(bool multiSelect = false);
    ~CTreeViewContainer() override;

    // Own virtual operations, after the container's.

    /// Whether a drop at the position changes the order.
    virtual bool IsReorderNeeded(const SDropInfo& info);
    /// Where a level's text and controls start: level × 16 + 15, plus the icon space with icons.
    virtual int IndentationFromLevel(int level) const;

    // Overrides of the container.

    bool DeleteLine(int node) override;
    void DeleteAll() override;
    bool MoveLine(int from, int to) override;
    bool ScrollTo(int pos, int bar) override;
    bool IsHScrollNeeded(bool vertShown, int* contentWidth) const override;
    void UpdateCachedData(int from) override;
    void OnSize(UINT type, int cx, int cy) override;
    void UpdateColors() override;
    void Draw(CDC* dc, CRect& clip) override;
    bool CreateLineTips(int line) override;
    bool GetTipText(int line, int control, CString& text, bool& image, int& id) const override;
    void ProcessMouseMove(UINT flags, CPoint point) override;
    void ProcessLButtonDown(UINT flags, CPoint point) override;
    void ProcessLButtonUp(UINT flags, CPoint point) override;
    void ProcessLButtonDblClk(UINT flags, CPoint point) override;
    void ProcessRButtonDown(UINT flags, CPoint point) override;
    void ProcessRButtonUp(UINT flags, CPoint point) override;
    void UiaGetItemText(int index, CString& text) override;

    /// Lines come only with nodes: both always return -1.
    int AddLine(int) { return -1; }
    int InsertLine(int, int) { return -1; }

    // Nodes

    int AddNode(std::uint64_t memento, const CString& text, int level, int iconID, DWORD colour, int controlSet);
    /// Before the node at position, or at the end for -1 or the count. The new index, or -1 with nothing changed:
    /// a level outside 0 to 255, a set outside 0 to 9 or one that cannot be made, a position that is no node.
    int InsertNode(std::uint64_t memento, const CString& text, int level, int iconID, int position, DWORD colour,
                   int controlSet);
    /// Mask bits, applied in this order: 1 text, 8 level (refused outside 0 to 255), 32 shifts the controls by the
    /// level's indentation, 2 memento, 4 icon, 16 colour. With 8 or 32 a set outside 0 to 9 is refused.
    bool UpdateNode(int node, unsigned short mask, std::uint64_t memento, const CString& text, int level, int iconID,
                    DWORD colour, int controlSet);
    /// The same, with the second text, which the node then shows.
    bool UpdateNodeW(int node, unsigned short mask, std::uint64_t memento, const CString& text, int level, int iconID,
                     DWORD colour, int controlSet);
    bool UpdateNodeByMemento(std::uint64_t memento, unsigned short mask, const CString& text, int level, int iconID,
                             DWORD colour, int controlSet);
    bool UpdateNodeText(int node, const CString& text, int controlSet);
    bool UpdateNodeTextByMemento(std::uint64_t memento, const CString& text, int controlSet);
    /// Null outside the nodes.
    SNodeInfo* GetNode(int index) const { return m_Nodes.Get(index); }
    int GetNodeCount(ECountNodes kind, int node) const;
    /// False for an unknown node.
    bool IsEnabled(int node) const;
    void EnableNode(int node, bool enable);
    void SetNodeDisplayFlags(int node, int flags);
    void SetDisplayFlagsByMemento(std::uint64_t memento, int flags);
    /// -1 for an unknown node, one of level 0 and the first node; the node itself when no node before it has a
    /// smaller level.
    int GetParentNode(int node) const { return m_Nodes.GetParentNode(node); }
    bool HasChildren(int node) const { return GetNodeCount(kNodeAndDescendants, node) > 1; }
    /// From the line on, the first whose height is not 0; the count when there is none; index when it is no line.
    int FindNextExpandedNode(int index) const;

    // Expansion

    bool ExpandNode(int node, bool notify);
    bool ContractNode(int node, bool notify);
    /// False for an unknown node.
    bool IsNodeExpanded(int node) const;
    bool IsNodeExpandedByMemento(std::uint64_t memento) const;
    bool GetNodeExpansionStates(SNodeExpansionState*& states);
    bool SetNodeExpansionStates(SNodeExpansionState* states);

    // Layout settings, read when nodes are inserted or their levels updated, and by painting.

    /// The first definition of the set that stands right of the text. The previous value; -1 for a set outside 0
    /// to 9, with nothing changed.
    int SetNodePlacement(int index, int controlSet);
    void SetTextSlotAdjustment(int n) { m_nTextSlotAdjustment = n; }
    void SetNodeIconRect(const CRect& rect) { m_rcNodeIcon = rect; }
    void EnableEllipsis(bool enable) { m_bEllipsis = enable; }
    void EnableIcons(bool enable) { m_bIcons = enable; }
    void EnableLabels(bool enable) { m_bLabels = enable; }
    void CalcTextWidth(SNodeInfo* node, CDC* dc);
    /// Where the line's text slot ends, in client x: before the first visible control right of the text.
    int GetNodeRightEdge(SLineInfo* line) const;

    // Tips

    bool SetNodeToolTip(int node, CString tip, bool image);
    bool SetNodeToolTipW(int node, CString tip, bool image);
    bool GetTipTextW(int line, int control, CString& text, bool& image, int& id) const;
    void DisplayDibTipW(const CString& text, const CRowIterator& image);

    // Selection by the mouse

    /// The node whose text slot holds the client point, or -1; rect receives that slot in content coordinates.
    int NodeFromPoint(CPoint point, CRect* rect) const;
    /// The node with children whose expander box holds the client point, or -1.
    int ExpanderFromPoint(CPoint point) const;

    // Renaming

    /// Runs an edit box over the node's text until Enter, Escape, a click elsewhere, scrolling or focus loss. True
    /// when the node got a new text, which is also in text.
    bool EditNodeText(int node, CString& text);
    bool EditNodeTextByMemento(std::uint64_t memento, CString& text);
    /// Ends a running edit without a change.
    void AbortTextEdit();
    bool IsEditing() const { return m_bEditing; }

    // Dragging

    void AllowDrags(bool allow) { m_bAllowDrags = allow; }
    bool IsDragging() const { return m_bDragging; }
    /// A window of the editor on which a release sends WM_TREE_DROP_ON_TARGET; borrowed.
    void SetToolbarPtr(CLayerToolBar* toolbar) { m_pToolbar = toolbar; }
    /// A cursor resource (a name, or an integer id made a pointer) for a drop inside the tree, or on another window.
    void SetDropCursorResID(const wchar_t* id) { m_pszDropCursor = id; }
    void SetExternalDropCursorResID(const wchar_t* id) { m_pszExternalDropCursor = id; }
    void SetDropCursor(ECursorType type);
    /// Makes the drag cursor from an image; nothing without one.
    void CreateCursorFromRowIter(CRowIterator* image, DWORD transparent, DWORD hotX, DWORD hotY);
    /// The two masks of a cursor made from the bitmap, both of its size and compatible with the screen: a pixel of
    /// the transparent colour is white in the AND mask and black in the XOR mask, any other pixel black in the AND
    /// mask and itself in the XOR mask. The caller owns both; both are null when the bitmap cannot be read.
    static void GetMaskBitmaps(HBITMAP source, DWORD transparent, HBITMAP& andMask, HBITMAP& xorMask);
    /// The drop position under a screen point; writes only nNode and eArea.
    void GetNearestDropNode(CPoint screenPoint, SDropInfo& info) const;
    void ReorderNotify(int from, std::uint64_t fromMemento, int to, std::uint64_t toMemento, int count, EDropArea area);
    const SDropInfo& GetDropInfo() const { return m_DropInfo; }
    HCURSOR GetDragCursor() const { return m_hDragCursor.get(); }

    /// Dotted connector lines are drawn.
    bool m_bShowConnectors = false;

protected:
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnHScroll(UINT code, UINT pos, CWnd* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CWnd* bar);
    afx_msg void OnEditKillFocus();
    afx_msg void OnEditUpdate();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    /// The drag loop; ProcessMouseMove starts it.
    void StartDragPump();

    // Painting, shared with the history list.
    void DrawConnector(CDC* dc, CPoint centre, int level, const bool* hasLaterSibling, bool firstShown);
    bool LineToDotted(CDC* dc, CPoint to, unsigned long colour);
    void DrawExpandControl(CDC* dc, CRect box, bool expanded);
    void DrawNodeIcon(CDC* dc, CPoint centre, int iconID, unsigned long colour, bool connectors);
    void DrawPreviewShadow(CDC* dc, CRect& rect);
    void DrawDropIndicator(CDC* dc, int x, int y);
    /// What painting a line needs of the walk down the lines.
    struct SPaintWalk
    {
        bool singleRoot = false;
        bool thumbnails = false;
        int x0 = 0;
        bool hasChildren = false;
        const bool* hasLaterSibling = nullptr;
        bool firstShown = false;
    };
    void DrawLine(CDC* dc, int i, const CRect& row, const SPaintWalk& walk);
    /// The node's icon beside its expander box, on its cell of the line's colour when there are no thumbnails.
    void DrawLineIcon(CDC& dc, const SNodeInfo& node, const CRect& box, const CRect& row, COLORREF lineColour,
                      bool connectors, bool thumbnails);
    /// The line's controls left of, in and right of its text slot, its thumbnail and its text, on a line whose top
    /// is given.
    void DrawLineContent(CDC* dc, int i, CRect text, int top, bool thumbnails);
    /// The line's background and frame in the thumbnail styles; returns the colour that its icon is drawn on.
    COLORREF FillThumbnailLine(CDC& dc, const SNodeInfo& node, const SLineInfo& line, const CRect& row,
                               const CRect& frame, int textLeft, COLORREF lineColour);
    /// The line's frame in the styles without thumbnails.
    void DrawLineFrame(CDC& dc, const CRect& frame);
    /// The thumbnail that the notify window gives for the line, framed, at the left of the line's text.
    void DrawLineThumbnail(CDC* dc, int i, const SLineInfo& line, CPoint topLeft);
    /// The edit box over the node's text, in client coordinates, held to the area left of the bar.
    CRect EditBoxOf(int node, const SNodeInfo& edited) const;
    /// The drop position's mark, when it is at the line or after the last.
    void DrawDropIndicatorAt(CDC* dc, int i, const CRect& row, int x0);
    /// The node's expander box and its centre, in client coordinates, for a line whose top is given.
    CRect ExpanderBoxAt(const SNodeInfo& node, int lineTop) const;
    /// The flags of the painting walk for the line: whether it has children, and hasLaterSibling for its level.
    bool WalkSiblings(int line, bool* hasLaterSibling) const;
    /// The node's font: the notify window's with the display flags' italic and weight. Null without one.
    CFont CreateNodeFont(const SNodeInfo& node) const;
    /// Draws the node's text in its font and the colour, one pixel in from the rectangle's left; opaque on the
    /// background when one is given, else transparent.
    void DrawNodeText(CDC& dc, const SNodeInfo& node, CRect text, COLORREF colour,
                      std::optional<COLORREF> background = std::nullopt) const;
    void DrawControlsOf(CDC* dc, const SLineInfo& line, int first, int last, bool highlighted,
                        CRect* textRect = nullptr);
    /// Both repaint a drop position's lines: the node's and the one before.
    void InvalidateDropPosition(int node);

    /// The set's definitions of a line that stand before `position`, held to those there are.
    int DefinitionCountBefore(const SLineInfo& line, int position) const;
    int TextStartOf(int controlSet) const;
    CRect ExpanderRectFor(int level) const;
    bool ApplyUpdate(int node, unsigned short mask, std::uint64_t memento, const CString& text, int level, int iconID,
                     DWORD colour, int controlSet, bool wide);
    void MeasureText(SNodeInfo& node);
    /// The text hit rectangle of a node, in content coordinates.
    CRect TextHitRect(int node) const;
    int TipLeftInset() const;
    /// Sends WM_TREE_SELECT_QUERY: true when the node may be selected.
    bool MaySelect(int node);
    void SendNodeClick(int node, int code, UINT flags);
    void SelectRange(int first, int last, UINT flags);
    /// A left press on no node: disarms the drag, and on an expander opens or closes its node.
    void PressBesideNodes(CPoint point);
    /// A left press on a node without Shift or Ctrl of a multiple selection: the anchor, and the node made current.
    void SelectOnPress(int node);
    /// A left press with Shift or Ctrl of a multiple selection. False when the press is reported already, as a
    /// range is, or the tree or the node went.
    bool ExtendSelectionOnPress(int node, UINT flags);
    void EndEdit() { m_bEditing = false; }

    // The drag loop's steps.
    struct SDragState;
    void DragMove(SDragState& drag, UINT flags, CPoint screen);
    void DragTick(SDragState& drag, CPoint screen);
    void DragRelease(SDragState& drag, UINT flags, CPoint screen);
    /// The release over the tree while a drop position is shown: the reorder that the owner allows. False when the
    /// tree went meanwhile.
    bool DropInTree(const SDragState& drag, CPoint screen);
    /// Moves the dragged node and its descendants to the drop position and makes the node current, unless the owner
    /// vetoes it. False when the tree went meanwhile.
    bool MoveDraggedLines(int count, const SDropInfo& position);
    /// The drop position under a point on the screen, with the dragged node as its source.
    SDropInfo DropPositionAt(CPoint screen) const;
    /// Sends WM_TREE_DROP_QUERY; 0, no drop, without a notify window.
    LRESULT QueryDrop(SDropInfo& position);
    void ShowDropPosition(const SDropInfo& position);
    /// Over the tree itself: the drop position under the point, as the owner's answer shows it in the cursor.
    void ShowDropPositionUnder(CPoint screen);
    void ClearDropPosition();
    /// Disarms the press and forgets the drag; touches no window.
    void EndDragState();
    /// Whether an expansion stops after the owner's answer: the tree is deleted, or it lost its window, in which case
    /// the expansion's update lock is given back.
    bool StopsAfterAnswer(const CWindowWatch& watch);
    LRESULT QueryDropTarget(SDragState& drag, CWnd* target, CPoint screen, UINT flags, bool drop);
    void ScrollOneLine(bool up);
    /// The vertical position in lines, as the bar has it, and the largest it can take.
    int ScrollPosition() const;
    int ScrollLimit() const;
    void StopAutoscroll(SDragState& drag);

    COLORREF m_crThumbFrameSelected = 0;
    COLORREF m_crThumbFrame = 0;
    COLORREF m_crSelectedBack = 0;
    COLORREF m_crUnselectedBack = 0;
    COLORREF m_crLineWindow = 0;
    COLORREF m_crLineFace = 0;
    /// The nodes in line order: node i belongs to line i.
    CTreeNodes m_Nodes;
    bool m_bSelectOnDrag = true;
    bool m_bNoInternalDrop = false;
    bool m_bMultiSelect;
    int m_nAnchor = -1;
    bool m_bSelectState = true;
    bool m_bLButtonOnNode = false;
    bool m_bRButtonOnNode = false;
    int m_nPressedNode = -1;
    int m_nLastClickedNode = -1;
    int m_nNodePlacement[kControlSetCount] = {};
    bool m_bEditing = false;
    bool m_bEditAborted = false;
    bool m_bAllowDrags = true;
    bool m_bDragging = false;
    CPoint m_ptDragStart{-1, -1};
    int m_nDragNode = -1;
    SDropInfo m_DropInfo;
    const wchar_t* m_pszDropCursor = nullptr;
    const wchar_t* m_pszExternalDropCursor = nullptr;
    bool m_bEllipsis = true;
    bool m_bLabels = true;
    bool m_bIcons = true;
    CRect m_rcNodeIcon;
    int m_nTextSlotAdjustment = 0;
    CLayerToolBar* m_pToolbar = nullptr;
    CUniqueIcon m_hDragCursor;
    bool m_bDragShadow = false;
    /// The rename box while an edit runs.
    CSignaledEdit* m_pEdit = nullptr;
    /// Loaded once, not at every painting.
    CNodeIconCache m_Icons;

    DECLARE_MESSAGE_MAP()
};
