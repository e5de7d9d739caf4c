#pragma once

#include "containers/ContainerTypes.h"
#include "containers/scroll/LineTable.h"
#include "controls/tips/DibToolTip.h"
#include "frame/Api.h"
#include "framework/CommonControls.h"
#include "framework/Wnd.h"
#include "uia/ListServer.h"
#include "xui/Colours.h"
#include "xui/ScrollBar.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class CHostedControl;
class CRowIterator;

/// Makes a hosted control of type 8, 9 or 10 for a container, at a rectangle in line coordinates.
using PFN_CONTROL_FACTORY = CHostedControl* (*)(CScrollContainer* container, CRect& rect);

/// Holds the container's data-source id, which the owner and the file-drop tree view may set; 0 by default.
class _priClassContainerDataSourceID
{
public:
    virtual ~_priClassContainerDataSourceID() = default;

    UINT_PTR m_nDataSourceID = 0;
};

/// The skinned scroll bars' control ids.
constexpr UINT kContainerVScrollId = 10000;
constexpr UINT kContainerHScrollId = 10001;
/// The skinned bars' thickness: the vertical bar's width, the horizontal bar's height.
constexpr int kContainerBarSize = 14;

/// A child window that shows a vertical list of lines, each with up to 16 window-less hosted controls. The owner
/// defines up to ten control sets (rows of SControlDef) and the tabs before the first line, then calls ShowTab once.
/// Each line has its height, a 64-bit memento of the owner's that every notification hands back, a shown flag and a
/// selected flag. Only the controls of the current tab exist on screen.
///
/// Everything is sent to the notify window, the parent given to Create, with SendMessage: WM_CONTAINER_CHANGE,
/// _CLICK and _KEY with a static SContainerNotify record valid during the call, the scroll and bar messages, and
/// WM_CONTAINER_IMAGE_QUERY for an image tip. The notify window may delete lines, the control that notified among
/// them, and the container itself while it handles them.
///
/// Coordinates: content coordinates have x from the content's left edge and y from the top of line 0; client
/// coordinates are content coordinates less (GetHPosition, GetVPosition); line coordinates, those of every control
/// rectangle, have y from the top of the line. The vertical scroll position counts default line heights, the
/// horizontal one pixels.
///
/// The virtual operations keep this order: CTreeViewContainer replaces them, and the container calls them all
/// through the virtual table.
class VELA_CONTROLS_API CScrollContainer : public CWnd,
                                           public _priClassContainerDataSourceID,
                                           public CUiaBaseWinListServer
{
    DECLARE_DYNCREATE(CScrollContainer)

public:
    CScrollContainer();
    ~CScrollContainer() override;

    // Own virtual operations, in the order of the table.

    /// InsertLine at the end.
    virtual int AddLine(std::uint64_t memento, int set);
    /// Inserts a line of the set before line pos, or at the end for -1 or the line count. The new index, or -1
    /// with nothing changed: no tab, an empty set, a set outside 0 to 9, a type 8 to 10 without factory, a control
    /// that cannot be made, a position outside -1 to the count.
    virtual int InsertLine(std::uint64_t memento, int pos, int set);
    virtual bool DeleteLine(int line);
    /// The first line with the memento.
    virtual bool DeleteByMemento(std::uint64_t memento);
    /// Releases a capture that a control held. Leaves the scroll bars to the owner.
    virtual void DeleteAll();
    /// Moves line from before the line at index to (before the move), or to the end for the count.
    virtual bool MoveLine(int from, int to);
    /// Calls nest: false locks, true unlocks; at the last unlock the bars, tips and picture are brought up to date.
    virtual void EnableUpdating(bool enable);
    /// Bar 1 is the vertical bar, 0 the horizontal one. Sends no scroll notification.
    virtual bool ScrollTo(int pos, int bar);
    /// The content width, 1 + the largest right edge on the current tab, is stored through width unless null.
    virtual bool IsHScrollNeeded(bool vertShown, int* width) const;
    /// Refreshes the tops of the line table from entry from on, while caching is on.
    virtual void UpdateCachedData(int from);
    virtual void EnableCaching(bool enable);
    /// Rebuilds the tips when both sizes are non-zero. The bars wait for the owner.
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void UpdateColors();
    /// Draws every line that meets the clip rectangle, with its controls, into the context.
    virtual void Draw(CDC* dc, CRect& clip);
    virtual void ClearAllToolTips();
    /// Registers the tools of the visible lines anew. Always true.
    virtual bool RebuildToolTips();
    virtual bool CreateLineTips(int line);
    virtual bool GetTipText(int line, int position, CString& text, bool& withImage, int& id) const;
    /// The mouse handlers offer the message to the controls (RouteMouseMessage) first; a derived view may take it
    /// before them. The point is in client coordinates.
    virtual void ProcessMouseMove(UINT flags, CPoint point);
    virtual void ProcessLButtonDown(UINT flags, CPoint point);
    virtual void ProcessLButtonUp(UINT flags, CPoint point);
    virtual void ProcessLButtonDblClk(UINT flags, CPoint point);
    virtual void ProcessRButtonDown(UINT flags, CPoint point);
    virtual void ProcessRButtonUp(UINT flags, CPoint point);
    virtual void ProcessRButtonDblClk(UINT flags, CPoint point);
    /// Brings the UI Automation items in line with the lines, rebuilding them only when they differ.
    virtual bool UiaRecreateItemListEx();
    /// The name of a line's item.
    virtual void UiaGetItemText(int line, CString& text);

    // CWnd and the list provider.

    BOOL PreTranslateMessage(MSG* message) override;
    HWND UiaGetHwnd() override { return m_hWnd; }

    // Creation

    /// Takes the place of the parent's dialog item with that id; the parent becomes the notify window. Without
    /// image tips no image-tip window is made.
    bool Create(int id, CWnd* parent, bool imageTips);

    // Tabs and control sets

    /// Tabs are numbered from 1 and added in order.
    bool AddTab(int n);
    /// Always false.
    bool RemoveTab(int n);
    /// The current tab is 0, matching no control, until this is called.
    bool ShowTab(int n);
    int GetTabCount() const { return m_nTabCount; }
    int GetCurrentTab() const { return m_nCurrentTab; }
    /// Only while there is no line, within the tabs, a set of 0 to 9 with fewer than 16 definitions.
    bool AddControl(int tab, int id, CRect rect, EControlType type, int set, bool rightAlign);
    /// Always false.
    bool RemoveControl(int set, int id);
    /// Registers the factory for type 8, 9 or 10; other types are ignored.
    void DefineControl(PFN_CONTROL_FACTORY factory, EControlType type);
    bool ChangeControlRect(int id, CRect rect, int set);
    bool SetContainsControl(int set, int id) const;
    /// Gives the line new controls made for another set. False, with nothing changed, for an unknown line or a set
    /// whose controls cannot all be made.
    bool ChangeControlSet(int line, int set);
    /// The definitions of a set; empty outside 0 to 9.
    std::span<const SControlDef> GetControlDefs(int set) const;

    // Lines

    bool ShowLine(int line, bool show);
    bool EnableLine(int line, bool enable);
    bool SetLineHeight(int line, int height, bool notify);
    bool SetLineBlockHeight(int first, int count, int height, bool notify);
    /// Existing lines keep their heights. At least 1 is used as the scroll unit.
    void SetDefaultLineHeight(int height) { m_nDefaultLineHeight = height; }
    int GetDefaultLineHeight() const { return m_nDefaultLineHeight; }
    void SetIconSpace(int space) { m_nIconSpace = space; }
    /// The stored space, or the default line height - 2 when none is set.
    int GetIconSpace() const { return m_nIconSpace >= 0 ? m_nIconSpace : m_nDefaultLineHeight - 2; }
    void SetThumbnailSize(int size) { m_nThumbnailSize = size; }
    int GetThumbnailSize() const { return m_nThumbnailSize; }

    // The line table

    /// Null outside the lines.
    SLineInfo* GetLine(int line) const;
    int GetLineCount() const { return m_Lines.GetCount(); }
    /// -1 outside the lines.
    int GetLineHeight(int line) const;
    /// The top of the line; the total height for line >= the count; 0 for line < 1.
    int SumLineHeights(int line) const;
    bool IsCaching() const { return m_bCaching; }
    bool IsUpdateLocked() const { return m_nUpdateLock > 0; }
    /// The model behind the lines, for derived views.
    const CLineTable& GetLineTable() const { return m_Lines; }

    // Look-ups

    /// The control of the first definition with the id.
    CHostedControl* GetControl(int line, int id) const;
    CHostedControl* LookupControl(SLineInfo* line, int id) const;
    bool IDFromControl(CHostedControl* control, int& line, int& id) const;
    /// All bits set for an unknown line.
    std::uint64_t MementoFromLine(int line) const;
    int LineFromMemento(std::uint64_t memento) const;

    // Selection

    bool SelectNode(int line, bool select, bool notify);
    void ClearSelection(bool notify);
    /// Clears the selection, then selects the line; -1 leaves nothing selected.
    bool SetCurrentNode(int line, bool notify);
    int GetCurrentNode() const;
    int GetSelectedNodeCount() const;
    /// Writes up to max indexes and returns the number of all selected lines.
    int GetSelectedNodes(int* out, int max) const;

    // Painting and colours

    /// Double-buffered painting of one context over its clip box. The monitor and rectangle are not used.
    static BOOL CALLBACK PaintByMonitor(HMONITOR monitor, HDC hdc, RECT* rect, LPARAM container, DWORD colour);
    /// A system colour, or the skin's with visual-manager colours on.
    COLORREF GetColor(int id) const;
    /// Controls made from now on receive the switch.
    void SetUseVisualManagerColors(bool use) { m_bUseVMColors = use; }
    bool GetUseVisualManagerColors() const { return m_bUseVMColors; }
    void SetLineStyle(ELineStyle style) { m_eLineStyle = style; }
    ELineStyle GetLineStyle() const { return m_eLineStyle; }
    void SetLineFlat(bool flat) { m_eLineStyle = flat ? kLineFlat : kLineRaised; }
    bool IsLineFlat() const { return m_eLineStyle == kLineFlat; }
    /// The notify window's font, the base of every text that a control draws.
    CFont* GetPaintFont() const;

    // Geometry

    /// The full-width line in client coordinates.
    CRect GetLineRect(int line) const;
    bool GetControlRect(int line, int id, CRect& rect) const;
    bool GetControlRect(CHostedControl* control, CRect& rect) const;
    /// The client position of the origin of the control's line; (-1, -1) for a control of another container.
    CPoint GetLineStart(CHostedControl* control) const;
    /// Where the control is drawn, hit and given its tip, in client coordinates (mirrored when right-aligned);
    /// empty for a control of another container.
    CRect GetDrawnControlRect(const CHostedControl* control) const;
    /// The visible part of the content, in content coordinates.
    void GetVisibleRect(CRect& rect) const;
    int GetFirstVisibleLine() const;
    int GetLastVisibleLine() const;
    void GetVisibleRange(int& first, int& last) const;
    bool IsControlVisible(CHostedControl* control) const;
    void InvalidateLine(int line);
    void InvalidateFrom(int line);

    // Scroll bars and positions

    /// Sets the skinned bars' ranges and pages and shows or hides them, telling the owner of each change. With
    /// both bars shown, each stops short of the corner that they share: laid over the whole edge, the bar shown
    /// later would cover the other's arrow. So a needed bar is placed on every update, and disabled, not hidden,
    /// while the lines do not fill the view.
    void UpdateScrollBars();
    bool IsVScrollNeeded(bool horzShown, int* total) const;
    /// Bar 0 is the horizontal one, 1 the vertical one.
    void SetScrollBarOption(int bar, EScrollBarOptions option, bool update);
    EScrollBarOptions GetScrollBarOption(int bar) const;
    bool HasHScroll() const { return m_bHasHScroll; }
    bool HasVScroll() const { return m_bHasVScroll; }
    void HasHScroll(bool has) { m_bHasHScroll = has; }
    void HasVScroll(bool has) { m_bHasVScroll = has; }
    /// The content's offsets in pixels. The window's own bars stay hidden, and hold the skinned bars' information:
    /// GetScrollPos and GetScrollInfo of the container give the positions in the bars' units.
    int GetHPosition() const { return m_nHPos; }
    int GetVPosition() const { return m_nVPos; }
    void SetHPosition(int position) { m_nHPos = position; }
    void SetVPosition(int position) { m_nVPos = position; }
    /// With true, UpdateScrollBars only sends WM_CONTAINER_KEY with the container and 0.
    void SetParentHandlesScrollUpdates(bool parentHandles) { m_bParentHandlesScroll = parentHandles; }
    bool SetFirstVisibleLine(int line);
    bool CenterLine(int line);
    bool IsVScrollBarVisible() const { return m_wndVScroll.GetSafeHwnd() && m_wndVScroll.IsWindowVisible(); }
    bool IsHScrollBarVisible() const { return m_wndHScroll.GetSafeHwnd() && m_wndHScroll.IsWindowVisible(); }

    // Routing

    bool RouteMouseMessage(UINT msg, UINT flags, CPoint point);
    bool RouteKeyboardMessage(UINT msg, UINT nChar, UINT nRepCnt, UINT nFlags);
    bool RouteMouseWheelMessage(UINT flags, CPoint point, short delta);
    CHostedControl* ControlFromPoint(CPoint point, bool skipEmptyStatics) const;
    CHostedControl* ControlFromScreenPoint(CPoint& point, bool skipEmptyStatics) const;
    bool IDFromPoint(CPoint point, int& line, int& id) const;
    bool IDFromScreenPoint(CPoint& point, int& line, int& id) const;
    /// Every mouse message goes to the control until it calls ReleaseCapture.
    void SetCapture(CHostedControl* control);
    /// Forgets the holder first, whichever control is passed, then releases the mouse.
    void ReleaseCapture(CHostedControl* control);
    CHostedControl* GetCaptureControl() const { return m_pCaptureControl; }
    /// Returns the previous setting.
    bool IgnoreMsgDuringProcessing(bool ignore);

    // Focus

    /// The control takes the container's keyboard focus, and the container the window focus. The control is not
    /// told; the previous one is.
    void SetFocus(CHostedControl* control);
    using CWnd::SetFocus;
    CHostedControl* GetFocusControl() const { return m_pFocusControl; }
    bool HasFocusInside() const { return m_bHasFocus; }

    // Drop-list commands

    /// A control that received the commands before hears ContainerCommand::kReleased.
    void CaptureCommandMessage(CHostedControl* control);
    void ReleaseCommandMessage() { m_pCommandControl = nullptr; }

    // Tool tips

    /// Shows the image tip under the cursor, sized for its caption. A wide caption is the system's to shorten, and has
    /// one line's room even when it is empty.
    void DisplayDibTip(const CString& text, const CRowIterator& image, bool wideCaption = false);
    /// How long a tip stays (TTDT_AUTOPOP).
    void SetToolTipDelayTime(int ms);
    /// The delay before a tip shows (TTDT_INITIAL).
    void SetToolTipTime(int ms);
    CToolTipCtrl& GetToolTipCtrl() { return m_wndToolTip; }

    // Notifications

    void ChangeNotify(CHostedControl* control, int value, unsigned int data);
    /// A control passes -1 as line: the container finds it from the control.
    void ClickNotify(CHostedControl* control, int code, unsigned int data, int line);
    void KeyNotify(CHostedControl* control, int code, unsigned int data, int line);

    CWnd* GetNotifyWnd() const { return m_pNotifyWnd; }

    /// The background of line styles 0 and 1; a skin colour id by default.
    int m_nBackColorId = kDefaultBackColorId;

    static constexpr int kDefaultBackColorId = SkinColour::kContainerBackground;

protected:
    /// Passes over the WM_SIZEs that the window's own bars cause while they take the skinned bars' ranges.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Painting and scrolling
    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSysColorChange();
    afx_msg void OnVScroll(UINT code, UINT pos, CWnd* bar);
    afx_msg void OnHScroll(UINT code, UINT pos, CWnd* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    // Input and focus
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnMButtonDown(UINT flags, CPoint point);
    afx_msg void OnMButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCaptureChanged(CWnd* window);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnCommandRange(UINT id);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The list provider
    BOOL fnCreateItemList() override;
    bool UiaCanSelectMultiple() const override { return true; }
    bool UiaIsSelectionRequired() const override { return false; }
    bool UiaIsItemSelected(int index) const override;
    int UiaGetActiveItem() const override { return GetCurrentNode(); }
    bool UiaSelectItem(int index, enUiaSelType change) override;
    bool UiaInvokeItem(int /*index*/) override { return false; }

    void DrawLineDecoration(CDC& dc, const CRect& line, bool selected) const;
    void DrawLineControls(CDC& dc, const SLineInfo& line) const;
    /// The index of the control's line in this container; -1 for a control of another.
    int LineOfControl(const CHostedControl* control) const;
    /// The controls of a line, at their definitions' positions.
    using ControlRow = std::array<CHostedControl*, kMaxControlsPerSet>;
    /// Makes the control of a definition; null when none can be made.
    CHostedControl* CreateControl(const SControlDef& def);
    /// Makes the controls of every definition of the set. False, with none left, when one cannot be made or memory
    /// runs out; other exceptions pass through, with none left either.
    bool CreateControls(int set, ControlRow& made);
    /// Puts the controls into the line's slots, telling each its line and the colour switch.
    void AttachControls(SLineInfo& line, const ControlRow& made);
    /// Whether every definition of the set can be made.
    bool CanCreateSet(int set) const;
    /// Deletes a control, or only marks it while it processes a message. Clears the routing members that point
    /// at it, and releases a capture that it holds.
    void DestroyControl(CHostedControl* control);
    /// The scroll unit: the default line height, at least 1.
    int ScrollUnit() const;
    void ScrollVertically(UINT code);
    void FillNotify(SContainerNotify& record, CHostedControl* control, int line, unsigned int data) const;
    void SendNotify(UINT message, SContainerNotify& record, CHostedControl* control, int line, unsigned int data,
                    LPARAM lParam);
    /// Runs a call into a control with its processing flag set, and deletes the control afterwards when its line
    /// went away meanwhile. False when the control or the container is gone after the call: touch neither then.
    bool CallControl(CHostedControl* control, const std::function<void()>& call);
    /// CallControl, then forgets the last clicked control.
    void CallAndForgetClick(CHostedControl* target, const std::function<void()>& call);
    /// A button-up: the control that took it, while it lives, is the one a double click may count on.
    void CallAndRememberClick(CHostedControl* target, const std::function<void()>& call);
    void TellKillFocus(CHostedControl* control);
    /// A client point in the control's line coordinates.
    CPoint ToLineCoordinates(CHostedControl* control, CPoint point) const;
    void PressLeft(CHostedControl* target, UINT flags, CPoint at);
    /// The line under a client y; -1 for none. A line's first pixel row is not part of it.
    int LineAtClientY(int y) const;
    bool IsApplicationInForeground() const;
    void CreateImageTip();
    /// Lines came or went: the UI Automation items follow, now or at the end of the update lock.
    void ItemsChanged();

    /// Keeps a skinned bar's scroll information, and the window's own bar, hidden, holding the same.
    void MirrorBarInfo(bool vertical, const SCROLLINFO& info);
    void SetBarInfo(CSKScrollBar& bar, const SCROLLINFO& info, bool redraw);
    void ShowBar(CSKScrollBar& bar, const CRect& place, bool enable);
    void HideBar(CSKScrollBar& bar);
    /// Hands a mouse message to the control at a point in its line's coordinates; false for a message it does not take.
    bool DeliverMouseMessage(CHostedControl* target, UINT msg, UINT flags, CPoint at);
    /// False when the owner destroyed the container in its answer.
    bool SendBarShown(bool vertical, bool shown);
    /// Which bars the content needs, by the options, and its width and height.
    struct SBarsNeeded
    {
        bool horizontal = false;
        bool vertical = false;
        int contentWidth = 0;
        int contentHeight = 0;
    };
    SBarsNeeded BarsNeeded() const;
    /// Give a bar its range and page and show or hide it. *backTo is the position that it must move back to, as its
    /// range no longer holds the present one, else -1. False when the owner destroyed the container meanwhile.
    bool UpdateVerticalBar(const SBarsNeeded& needed, const CRect& client, int height, int unit, int* backTo);
    bool UpdateHorizontalBar(const SBarsNeeded& needed, const CRect& client, int width, int* backTo);
    /// Scrolls to the position of a bar, in its units (lines of `unit` pixels for the vertical one), and tells the
    /// owner. False when it destroyed the container.
    bool ScrollBarBackTo(bool vertical, int position, int unit);
    /// The client area less the skinned bars that show.
    CRect GetScrollArea() const;
    /// Scrolls to a vertical position, held to the bar's range, and keeps the view where the bar stopped.
    void ScrollToLinePosition(int position);
    void ScrollByKey(UINT key);
    /// The scroll handlers of both directions.
    void ScrollAlong(bool vertical, UINT code, UINT pos);
    /// Heights changed from a line on: the table follows, and unless locked the bars, tips and picture.
    void HeightsChanged(int from);

    COLORREF m_crWindow = 0;
    COLORREF m_crBackground = 0;
    CSKScrollBar m_wndVScroll;
    CSKScrollBar m_wndHScroll;
    int m_nIconSpace = -1;
    SControlDef m_ControlDefs[kControlSetCount][kMaxControlsPerSet];
    int m_nControlCount[kControlSetCount] = {};
    /// The lines in display order, and the table of their tops and heights.
    CLineTable m_Lines;
    int m_nDefaultLineHeight;
    int m_nThumbnailSize = 0;
    PFN_CONTROL_FACTORY m_pfnControlFactory[3] = {};
    std::vector<int> m_ToolIds;
    bool m_bCaching = true;
    bool m_bParentHandlesScroll = false;
    int m_nUpdateLock = 0;
    ELineStyle m_eLineStyle = kLineRaised;
    int m_nTabCount = 0;
    int m_nCurrentTab = 0;
    int m_nVPos = 0;
    int m_nHPos = 0;
    int m_nWheelDelta = 0;
    bool m_bScrollNotify = true;
    EScrollBarOptions m_eVScrollOption = kScrollBarAutomatic;
    EScrollBarOptions m_eHScrollOption = kScrollBarAutomatic;
    bool m_bHasHScroll = false;
    bool m_bHasVScroll = false;
    bool m_bImageTips = true;
    bool m_bUseVMColors = false;
    bool m_bHasFocus = false;
    bool m_bTrackingLeave = false;
    CHostedControl* m_pFocusControl = nullptr;
    CHostedControl* m_pCaptureControl = nullptr;
    CHostedControl* m_pCommandControl = nullptr;
    CHostedControl* m_pHoverControl = nullptr;
    /// Only compared: it may point at a deleted control.
    CHostedControl* m_pLastClicked = nullptr;
    bool m_bIgnoreDuringProcessing = false;
    CWnd* m_pNotifyWnd = nullptr;
    CToolTipCtrl m_wndToolTip;
    CDibToolTip m_wndDibTip;
    int m_nSavedAutoPop = 0;
    bool m_bItemsStale = false;
    /// The skinned bars' scroll information as last set or read, which the window's own bars, hidden, hold too.
    SCROLLINFO m_VScrollInfo = MakeScrollInfo(0);
    SCROLLINFO m_HScrollInfo = MakeScrollInfo(0);
    /// The window's own bars are taking a new range, which shows them for the moment.
    bool m_bMirroringBars = false;

    DECLARE_MESSAGE_MAP()
};
