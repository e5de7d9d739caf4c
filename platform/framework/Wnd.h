#pragma once

#include "framework/CmdTarget.h"
#include "framework/Gdi.h"
#include "framework/Geometry.h"
#include "framework/String.h"

#include <commctrl.h>

class CDC;
class CDataExchange;
class CToolTipCtrl;
class CWnd;

/// RunModalLoop shows a hidden window once its first messages are through.
constexpr DWORD MLF_SHOWONIDLE = 0x0004;

/// The handle of a window object that may be null.
inline HWND HandleOf(const CWnd* window);

/// Notices when a window is destroyed, or its object deleted, while other code runs. Put one on the stack before
/// telling a parent something or running a message loop, and ask it before touching the object again.
class VELA_PLATFORM_API CWindowWatch
{
public:
    explicit CWindowWatch(const CWnd& window);
    CWindowWatch(const CWindowWatch&) = delete;
    CWindowWatch& operator=(const CWindowWatch&) = delete;
    ~CWindowWatch();

    bool IsObjectDeleted() const { return m_window == nullptr; }
    /// The object is deleted, or no longer has the window that it had.
    bool IsGone() const;

private:
    friend class CWnd;

    const CWnd* m_window;
    HWND m_handle;
    CWindowWatch* m_next;
};

/// A window of the calling thread, and the object that handles its messages. The object destroys a window that it
/// outlives; calls on an object without a window do nothing. A handler may destroy the window and delete the object.
///
/// The CWnd* that a query returns for a window without an object of ours is a temporary wrapper. It stays valid
/// until the thread is idle with no handler running; keep the handle for longer than that.
class VELA_PLATFORM_API CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd() = default;
    ~CWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    static CWnd* FromHandle(HWND window);
    /// Null for a window without an object of ours.
    static CWnd* FromHandlePermanent(HWND window);

    // Creation and destruction

    /// Creates a child window. A null class is the framework's own: double clicks, an arrow and no background.
    BOOL Create(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* parameter = nullptr);
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    virtual BOOL DestroyWindow();

    // Relatives

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* parent) { return FromHandle(::SetParent(m_hWnd, HandleOf(parent))); }
    /// The window that is told of this one's doings: the parent unless set. Apart from the system's owner.
    CWnd* GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }
    void SetOwner(CWnd* owner) { m_hWndOwner = HandleOf(owner); }
    CWnd* GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    bool IsChild(const CWnd* window) const { return ::IsChild(m_hWnd, HandleOf(window)); }

    // Messages

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return m_hWnd ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0;
    }
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return m_hWnd && ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    /// Sends the parent WM_COMMAND with this window's id and handle. False when that was the end of this window.
    bool NotifyParent(UINT code) const;
    UINT_PTR SetTimer(UINT_PTR id, UINT periodMs) { return m_hWnd ? ::SetTimer(m_hWnd, id, periodMs, nullptr) : 0; }
    bool KillTimer(UINT_PTR id) { return m_hWnd && ::KillTimer(m_hWnd, id); }
    /// Asks for one WM_MOUSELEAVE.
    void TrackMouseLeave();
    /// Sees a queued message for this window or one inside it before it is dispatched. TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* message);
    /// The message whose handler is running.
    static const MSG* GetCurrentMessage();

    // Style, text and state

    DWORD GetStyle() const { return ::GetWindowLong(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return ::GetWindowLong(m_hWnd, GWL_EXSTYLE); }
    /// With SWP_ flags, such as SWP_FRAMECHANGED, a change is followed by SetWindowPos.
    bool ModifyStyle(DWORD remove, DWORD add, UINT flags = 0) { return ModifyLong(GWL_STYLE, remove, add, flags); }
    bool ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0) { return ModifyLong(GWL_EXSTYLE, remove, add, flags); }
    CString GetClassName() const;
    CString GetWindowText() const;
    void SetWindowText(const wchar_t* text) { ::SetWindowText(m_hWnd, text); }
    CFont* GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }
    /// The font is borrowed.
    void SetFont(const CFont* font, BOOL redraw = TRUE);
    bool ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    bool EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    bool IsWindowEnabled() const { return m_hWnd && ::IsWindowEnabled(m_hWnd); }
    bool IsZoomed() const { return ::IsZoomed(m_hWnd); }
    CWnd* SetFocus() { return m_hWnd ? FromHandle(::SetFocus(m_hWnd)) : nullptr; }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    CWnd* SetCapture() { return m_hWnd ? FromHandle(::SetCapture(m_hWnd)) : nullptr; }
    bool HasCapture() const { return m_hWnd && ::GetCapture() == m_hWnd; }
    bool SetForegroundWindow() { return m_hWnd && ::SetForegroundWindow(m_hWnd); }
    /// Brings the top window of this one's parents and owners to the foreground, unless the foreground window is
    /// this one or holds it. A floating pop-up calls it on a click so that its frame stays the active window.
    void ActivateTopParent();

    // Position

    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    /// The window rectangle in the parent's client coordinates, as MoveWindow takes it.
    CRect GetRectInParent() const;
    /// The mouse position in client coordinates.
    CPoint GetCursorPosition() const;
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    void ClientToScreen(RECT* rect) const { MapWindowPoints(nullptr, rect); }
    void ScreenToClient(RECT* rect) const;
    void MapWindowPoints(const CWnd* to, RECT* rect) const;
    void MoveWindow(const CRect& r, BOOL repaint = TRUE)
    {
        ::MoveWindow(m_hWnd, r.left, r.top, r.Width(), r.Height(), repaint);
    }
    bool SetWindowPos(HWND after, int x, int y, int width, int height, UINT flags)
    {
        return ::SetWindowPos(m_hWnd, after, x, y, width, height, flags);
    }
    bool SetWindowPos(HWND after, const CRect& r, UINT flags)
    {
        return SetWindowPos(after, r.left, r.top, r.Width(), r.Height(), flags);
    }
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    /// Centres a top-level window on its visible owner, else on the screen, and keeps it in the work area.
    void CenterWindow();

    // Painting and scrolling

    void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    void UpdateWindow();
    void RedrawWindow(const RECT* rect = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void ScrollWindow(int dx, int dy) { ::ScrollWindow(m_hWnd, dx, dy, nullptr, nullptr); }
    int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
    void SetScrollPos(int bar, int position, BOOL redraw = TRUE) { ::SetScrollPos(m_hWnd, bar, position, redraw); }
    void SetScrollRange(int bar, int low, int high, BOOL redraw = TRUE)
    {
        ::SetScrollRange(m_hWnd, bar, low, high, redraw);
    }

    // Child controls

    CString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const wchar_t* text) { ::SetDlgItemText(m_hWnd, id, text); }
    UINT GetDlgItemInt(int id, BOOL* valid = nullptr, BOOL isSigned = TRUE) const
    {
        return ::GetDlgItemInt(m_hWnd, id, valid, isSigned);
    }
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
    }
    /// Runs DoDataExchange, from the controls or to them. The controls' commands are swallowed meanwhile.
    /// FALSE when a value was refused, which the user has then been told, or when there is no window.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Tool tips

    /// Has the thread's shared tool tip, which this creates, show what OnToolHitTest finds under the mouse.
    BOOL EnableToolTips(BOOL enable = TRUE);
    /// A number for the tool at a client point, or -1. The default finds the child there, whose text the tool tip
    /// asks this window for with TTN_GETDISPINFO.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const;

    // Modal loop

    /// Pumps messages until EndModalLoop and returns its result; -1 when the window is destroyed first, or on
    /// WM_QUIT, which is posted again.
    int RunModalLoop(DWORD flags = 0);
    void EndModalLoop(int result);

    HWND m_hWnd = nullptr;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& creation);
    /// The object has just been given its window, by subclassing or before the first message of a creation.
    virtual void PreSubclassWindow() {}
    /// The window is gone, or could not be created. An object that owns itself deletes itself here.
    virtual void PostNcDestroy() {}
    virtual void DoDataExchange(CDataExchange*) {}

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// A message that this control sent its parent. TRUE keeps it from the parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Gives the current message, as it came, the window's original handling. Safe after the object is deleted.
    static LRESULT Default();
    /// Offers the current message to the OnChildNotify of a control that has an object. True when that took it.
    static bool ReflectCurrentMessage(HWND control, LRESULT* result);

    // Handlers that hand the message to the control that it is about, and else to Default.
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    afx_msg void OnDrawItem(int id, DRAWITEMSTRUCT* item);
    afx_msg void OnMeasureItem(int id, MEASUREITEMSTRUCT* item);
    afx_msg void OnHScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnNcDestroy();

    // The default handling under each handler's name. Their arguments only show the signature.
    afx_msg void OnActivate(UINT, CWnd*, BOOL) { Default(); }
    afx_msg void OnCancelMode() { Default(); }
    afx_msg void OnCaptureChanged(CWnd*) { Default(); }
    afx_msg void OnChar(UINT, UINT, UINT) { Default(); }
    afx_msg void OnClose() { Default(); }
    afx_msg int OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
    afx_msg void OnDestroy() { Default(); }
    afx_msg void OnEnable(BOOL) { Default(); }
    afx_msg BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    afx_msg void OnFontChange() { Default(); }
    afx_msg UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    afx_msg LRESULT OnGetObject(WPARAM, LPARAM) { return Default(); }
    afx_msg BOOL OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
    afx_msg void OnKeyUp(UINT, UINT, UINT) { Default(); }
    afx_msg void OnKillFocus(CWnd*) { Default(); }
    afx_msg void OnLButtonDblClk(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonUp(UINT, CPoint) { Default(); }
    afx_msg int OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
    afx_msg void OnMouseLeave() { Default(); }
    afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
    afx_msg BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    afx_msg void OnMove(int, int) { Default(); }
    afx_msg void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
    afx_msg LRESULT OnNcHitTest(CPoint) { return Default(); }
    afx_msg void OnNcLButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnNcPaint() { Default(); }
    afx_msg void OnPaint() { Default(); }
    afx_msg void OnRButtonDblClk(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonUp(UINT, CPoint) { Default(); }
    afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    afx_msg void OnSetFocus(CWnd*) { Default(); }
    afx_msg void OnSetFont(CFont*, BOOL) { Default(); }
    afx_msg void OnSettingChange(UINT, const wchar_t*) { Default(); }
    afx_msg void OnShowWindow(BOOL, UINT) { Default(); }
    afx_msg void OnSize(UINT, int, int) { Default(); }
    afx_msg void OnSizing(UINT, RECT*) { Default(); }
    afx_msg void OnSysColorChange() { Default(); }
    afx_msg void OnSysCommand(UINT, LPARAM) { Default(); }
    afx_msg void OnTimer(UINT_PTR) { Default(); }
    afx_msg void OnWindowPosChanged(WINDOWPOS*) { Default(); }
    afx_msg void OnWindowPosChanging(WINDOWPOS*) { Default(); }

    DECLARE_MESSAGE_MAP()

private:
    friend class CDialog;
    friend class CWindowCreation;
    friend class CWindowWatch;
    friend struct SThreadState;

    static LRESULT CALLBACK RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ReflectOrDefault(HWND control);
    afx_msg LRESULT OnCompareItem(WPARAM, LPARAM item);
    afx_msg LRESULT OnDeleteItem(WPARAM, LPARAM item);
    bool ModifyLong(int index, DWORD remove, DWORD add, UINT flags);
    void RelayToSharedToolTip(const MSG& message);

    HWND m_hWndOwner = nullptr;
    WNDPROC m_originalProc = nullptr;
    mutable CWindowWatch* m_watches = nullptr;
    int m_modalResult = -1;
    bool m_continueModal = false;
    bool m_toolTipsEnabled = false;
};

inline HWND HandleOf(const CWnd* window)
{
    return window ? window->m_hWnd : nullptr;
}

/// The name of a window class with these properties, registered on first use. Raises CResourceException.
VELA_PLATFORM_API CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                              HICON icon = nullptr);
/// Registers a class unless it is registered already.
VELA_PLATFORM_API BOOL AfxRegisterClass(const WNDCLASS* windowClass);

/// The calling thread's shared tool tip; null until a window has called EnableToolTips.
VELA_PLATFORM_API CToolTipCtrl* AfxGetSharedToolTip();

/// The work area of the monitor nearest to a screen rectangle.
VELA_PLATFORM_API CRect GetWorkAreaNear(const RECT& rect);
