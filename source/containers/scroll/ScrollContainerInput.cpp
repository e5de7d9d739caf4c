// Mouse, keys, focus, capture and menu commands, routed to the hosted controls.
#include "containers/hosted/HostedControl.h"
#include "containers/hosted/HostedControlKinds.h"
#include "containers/scroll/ScrollContainer.h"
#include "framework/WinApp.h"

#include <ranges>

namespace
{
/// A control that answers this to WM_GETDLGCODE wants no keys, and loses the container's focus.
constexpr UINT kDlgCodeStatic = DLGC_STATIC;

/// Keeps a control alive for a whole routing step, through every call that may delete its line: meanwhile
/// DestroyControl only marks it, and the pin deletes it at the end of the step, unless an outer step still holds it.
class CControlPin
{
public:
    explicit CControlPin(CHostedControl* control) : m_control(control), m_nested(control && control->GetProcFlag())
    {
        if (control)
            control->SetProcFlag(true);
    }
    ~CControlPin()
    {
        if (!m_control)
            return;
        if (!m_control->GetDelFlag())
        {
            if (!m_nested)
                m_control->SetProcFlag(false);
        }
        else if (!m_nested)
            delete m_control;
    }
    CControlPin(const CControlPin&) = delete;
    CControlPin& operator=(const CControlPin&) = delete;

    /// Whether the control's line went away: it is deleted, or about to be, and must not be kept or called.
    bool IsGone() const { return m_control && m_control->GetDelFlag(); }

private:
    CHostedControl* m_control;
    bool m_nested;
};
} // namespace

// Calling into a control

bool CScrollContainer::CallControl(CHostedControl* control, const std::function<void()>& call)
{
    // The owner may delete the control's line, or the container, while the control notifies: the control is
    // then only marked, and deleted once its handler has returned.
    const CWindowWatch watch(*this);
    {
        const CControlPin pin(control);
        call();
        if (pin.IsGone())
            return false;
    }
    return !watch.IsObjectDeleted();
}

void CScrollContainer::TellKillFocus(CHostedControl* control)
{
    if (control)
        CallControl(control, [control] { control->KillFocus(); });
}

CPoint CScrollContainer::ToLineCoordinates(CHostedControl* control, CPoint point) const
{
    const CPoint start = GetLineStart(control);
    // A right-aligned control is drawn mirrored, from the right edge: it hears points as if it stood at its own
    // rectangle, so that a click lands where the user sees it.
    const int x = control->IsRightAlign() ? point.x - GetDrawnControlRect(control).left + control->GetControlRect().left
                                          : point.x - start.x;
    return {x, point.y - start.y};
}

// Mouse

void CScrollContainer::OnMouseMove(UINT flags, CPoint point)
{
    ProcessMouseMove(flags, point);
}

void CScrollContainer::OnLButtonDown(UINT flags, CPoint point)
{
    ProcessLButtonDown(flags, point);
}

void CScrollContainer::OnLButtonUp(UINT flags, CPoint point)
{
    ProcessLButtonUp(flags, point);
}

void CScrollContainer::OnLButtonDblClk(UINT flags, CPoint point)
{
    ProcessLButtonDblClk(flags, point);
}

void CScrollContainer::OnRButtonDown(UINT flags, CPoint point)
{
    ProcessRButtonDown(flags, point);
}

void CScrollContainer::OnRButtonUp(UINT flags, CPoint point)
{
    ProcessRButtonUp(flags, point);
}

void CScrollContainer::OnRButtonDblClk(UINT flags, CPoint point)
{
    ProcessRButtonDblClk(flags, point);
}

void CScrollContainer::OnMButtonDown(UINT flags, CPoint point)
{
    if (!RouteMouseMessage(WM_MBUTTONDOWN, flags, point))
        Default();
}

void CScrollContainer::OnMButtonUp(UINT flags, CPoint point)
{
    if (!RouteMouseMessage(WM_MBUTTONUP, flags, point))
        Default();
}

void CScrollContainer::ProcessMouseMove(UINT flags, CPoint point)
{
    if (!m_bTrackingLeave)
    {
        TrackMouseLeave();
        m_bTrackingLeave = true;
        if (IsApplicationInForeground())
            m_wndToolTip.ModifyStyle(0, TTS_ALWAYSTIP);
    }
    if (!RouteMouseMessage(WM_MOUSEMOVE, flags, point))
        Default();
}

void CScrollContainer::ProcessLButtonDown(UINT flags, CPoint point)
{
    const CWindowWatch watch(*this);
    if (RouteMouseMessage(WM_LBUTTONDOWN, flags, point) || watch.IsObjectDeleted())
        return;
    TellKillFocus(std::exchange(m_pFocusControl, nullptr));
    if (watch.IsObjectDeleted())
        return;
    m_bHasFocus = true;
    CWnd::SetFocus();
    Default();
}

void CScrollContainer::ProcessLButtonUp(UINT flags, CPoint point)
{
    if (!RouteMouseMessage(WM_LBUTTONUP, flags, point))
        Default();
}

void CScrollContainer::ProcessLButtonDblClk(UINT flags, CPoint point)
{
    if (!RouteMouseMessage(WM_LBUTTONDBLCLK, flags, point))
        Default();
}

void CScrollContainer::ProcessRButtonDown(UINT flags, CPoint point)
{
    if (!RouteMouseMessage(WM_RBUTTONDOWN, flags, point))
        Default();
}

void CScrollContainer::ProcessRButtonUp(UINT flags, CPoint point)
{
    if (!RouteMouseMessage(WM_RBUTTONUP, flags, point))
        Default();
}

void CScrollContainer::ProcessRButtonDblClk(UINT flags, CPoint point)
{
    if (!RouteMouseMessage(WM_RBUTTONDBLCLK, flags, point))
        Default();
}

void CScrollContainer::OnMouseLeave()
{
    if (CHostedControl* hover = std::exchange(m_pHoverControl, nullptr))
    {
        const CWindowWatch watch(*this);
        CallControl(hover, [hover] { hover->OnMouseLeave(); });
        if (watch.IsObjectDeleted())
            return;
    }
    m_wndToolTip.ModifyStyle(TTS_ALWAYSTIP, 0);
    m_bTrackingLeave = false;
}

bool CScrollContainer::IsApplicationInForeground() const
{
    const HWND main = HandleOf(AfxGetMainWnd());
    const HWND foreground = ::GetForegroundWindow();
    return main && (foreground == main || ::GetAncestor(foreground, GA_ROOTOWNER) == main);
}

CHostedControl* CScrollContainer::ControlFromPoint(CPoint point, bool skipEmptyStatics) const
{
    const int line = LineAtClientY(point.y);
    if (line < 0)
        return nullptr;
    const SLineInfo& info = *GetLine(line);
    if (!info.bShown)
        return nullptr;
    const auto defs = GetControlDefs(info.nControlSet);
    for (size_t i = 0; i < defs.size(); ++i)
    {
        CHostedControl* control = info.pControls[i];
        if (!control || defs[i].nTab != m_nCurrentTab || !control->IsVisible() ||
            !GetDrawnControlRect(control).PtInRect(point))
            continue;
        if (skipEmptyStatics && defs[i].eType == kControlStatic && IsEmptyHostedStatic(control))
            return nullptr;
        return control;
    }
    return nullptr;
}

CHostedControl* CScrollContainer::ControlFromScreenPoint(CPoint& point, bool skipEmptyStatics) const
{
    ScreenToClient(&point);
    return ControlFromPoint(point, skipEmptyStatics);
}

bool CScrollContainer::IDFromPoint(CPoint point, int& line, int& id) const
{
    line = id = -1;
    line = LineAtClientY(point.y);
    if (line < 0)
        return false;
    const SLineInfo& info = *GetLine(line);
    const auto defs = GetControlDefs(info.nControlSet);
    for (size_t i = 0; i < defs.size(); ++i)
        if (info.pControls[i] && GetDrawnControlRect(info.pControls[i]).PtInRect(point))
        {
            id = defs[i].nID;
            return true;
        }
    return false;
}

bool CScrollContainer::IDFromScreenPoint(CPoint& point, int& line, int& id) const
{
    ScreenToClient(&point);
    return IDFromPoint(point, line, id);
}

int CScrollContainer::LineAtClientY(int y) const
{
    const int content = y + m_nVPos;
    if (m_bCaching)
        return m_Lines.LineAtY(content);
    // The table's tops wait for caching; the lines' own heights tell where they are now.
    int top = 0;
    for (const auto& line : m_Lines)
    {
        if (top < content && content < top + line->nHeight)
            return line->nIndex;
        top += line->nHeight;
    }
    return -1;
}

bool CScrollContainer::DeliverMouseMessage(CHostedControl* target, UINT msg, UINT flags, CPoint at)
{
    switch (msg)
    {
    case WM_MOUSEMOVE:
        CallControl(target, [&] { target->OnMouseMove(flags, at); });
        break;
    case WM_LBUTTONDOWN:
        PressLeft(target, flags, at);
        break;
    case WM_LBUTTONUP:
        CallAndRememberClick(target, [&] { target->OnLButtonUp(flags, at); });
        break;
    case WM_LBUTTONDBLCLK:
        CallAndForgetClick(target, [&] { target->OnLButtonDblClk(flags, at); });
        break;
    case WM_RBUTTONDOWN:
        CallAndForgetClick(target, [&] { target->OnRButtonDown(flags, at); });
        break;
    case WM_RBUTTONUP:
        CallAndRememberClick(target, [&] { target->OnRButtonUp(flags, at); });
        break;
    case WM_RBUTTONDBLCLK:
        CallAndForgetClick(target, [&] { target->OnRButtonDblClk(flags, at); });
        break;
    case WM_MBUTTONDOWN:
        CallAndForgetClick(target, [&] { target->OnMButtonDown(flags, at); });
        break;
    case WM_MBUTTONUP:
        CallControl(target, [&] { target->OnMButtonUp(flags, at); });
        break;
    default:
        return false;
    }
    return true;
}

bool CScrollContainer::RouteMouseMessage(UINT msg, UINT flags, CPoint point)
{
    CHostedControl* target = m_pCaptureControl;
    if (!target)
    {
        target = ControlFromPoint(point, /*skipEmptyStatics=*/true);
        if (target && target->NoMsgProcessing())
            target = nullptr;
    }
    // Read before the pin marks the target as processing.
    const bool busy = target && target->GetProcFlag();
    const CControlPin pin(target);
    if (target != m_pHoverControl && m_pHoverControl)
    {
        CHostedControl* left = std::exchange(m_pHoverControl, nullptr);
        const CWindowWatch watch(*this);
        CallControl(left, [left] { left->OnMouseLeave(); });
        if (watch.IsObjectDeleted())
            return true;
        if (pin.IsGone())
            target = nullptr;
    }
    m_pHoverControl = target;

    // A double click counts only on the control that took the preceding button-up.
    if (msg == WM_LBUTTONDBLCLK && target != m_pLastClicked)
        msg = WM_LBUTTONDOWN;
    else if (msg == WM_RBUTTONDBLCLK && target != m_pLastClicked)
        msg = WM_RBUTTONDOWN;

    if (m_bIgnoreDuringProcessing && msg == WM_LBUTTONDOWN && busy)
        return true;
    if (!target || busy)
        return false;

    return DeliverMouseMessage(target, msg, flags, ToLineCoordinates(target, point));
}

void CScrollContainer::CallAndForgetClick(CHostedControl* target, const std::function<void()>& call)
{
    const CWindowWatch watch(*this);
    CallControl(target, call);
    if (!watch.IsObjectDeleted())
        m_pLastClicked = nullptr;
}

void CScrollContainer::CallAndRememberClick(CHostedControl* target, const std::function<void()>& call)
{
    const CWindowWatch watch(*this);
    const bool alive = CallControl(target, call);
    if (!watch.IsObjectDeleted())
        m_pLastClicked = alive ? target : nullptr;
}

void CScrollContainer::PressLeft(CHostedControl* target, UINT flags, CPoint at)
{
    // The old control's focus loss and the window focus both reach the owner, which may delete the target's line.
    const CControlPin pin(target);
    const CWindowWatch watch(*this);
    if (m_pFocusControl && m_pFocusControl != target)
        TellKillFocus(m_pFocusControl);
    if (watch.IsObjectDeleted() || pin.IsGone())
        return;
    if (!(target == m_pFocusControl && m_bHasFocus) && target->GetRouteFocus())
    {
        if (!CallControl(target, [target] { target->SetFocus(); }))
            return;
        m_pFocusControl = target;
        m_bHasFocus = true;
        CWnd::SetFocus();
        if (watch.IsObjectDeleted() || pin.IsGone())
            return;
    }
    CallAndForgetClick(target, [&] { target->OnLButtonDown(flags, at); });
}

// Capture

void CScrollContainer::SetCapture(CHostedControl* control)
{
    m_pCaptureControl = control;
    CWnd::SetCapture();
}

void CScrollContainer::ReleaseCapture(CHostedControl*)
{
    m_pCaptureControl = nullptr;
    // Only the container's own capture: by the time a control gives the mouse back, another window may hold it,
    // and releasing that would end the other window's drag.
    if (HasCapture())
        ::ReleaseCapture();
}

void CScrollContainer::OnCaptureChanged(CWnd*)
{
    if (CHostedControl* holder = std::exchange(m_pCaptureControl, nullptr))
    {
        const CWindowWatch watch(*this);
        CallControl(holder, [holder] { holder->CaptureLost(); });
        if (watch.IsObjectDeleted())
            return;
    }
    Default();
}

bool CScrollContainer::IgnoreMsgDuringProcessing(bool ignore)
{
    return std::exchange(m_bIgnoreDuringProcessing, ignore);
}

// Keys and focus

UINT CScrollContainer::OnGetDlgCode()
{
    if (!m_pFocusControl)
        return DLGC_WANTARROWS;
    UINT code = 0;
    CHostedControl* focus = m_pFocusControl;
    if (!CallControl(focus, [&] { code = focus->OnGetDlgCode(); }))
        return DLGC_WANTARROWS;
    if (code != kDlgCodeStatic)
        return code;
    m_pFocusControl = nullptr;
    TellKillFocus(focus);
    return DLGC_WANTARROWS;
}

bool CScrollContainer::RouteKeyboardMessage(UINT msg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CHostedControl* focus = m_pFocusControl;
    if (!focus)
        return false;
    if (!IsControlVisible(focus))
    {
        m_pFocusControl = nullptr;
        TellKillFocus(focus);
        return false;
    }
    CallControl(focus, [&] {
        if (msg == WM_KEYDOWN)
            focus->OnKeyDown(nChar, nRepCnt, nFlags);
        else if (msg == WM_KEYUP)
            focus->OnKeyUp(nChar, nRepCnt, nFlags);
        else if (msg == WM_CHAR)
            focus->OnChar(nChar, nRepCnt, nFlags);
    });
    return true;
}

bool CScrollContainer::RouteMouseWheelMessage(UINT flags, CPoint point, short delta)
{
    CHostedControl* focus = m_pFocusControl;
    if (!focus || !IsControlVisible(focus))
        return false;
    const CPoint at = ToLineCoordinates(focus, point);
    bool taken = false;
    CallControl(focus, [&] { taken = focus->OnMouseWheel(flags, delta, at); });
    return taken;
}

void CScrollContainer::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!RouteKeyboardMessage(WM_KEYDOWN, nChar, nRepCnt, nFlags))
        ScrollByKey(nChar);
}

void CScrollContainer::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!RouteKeyboardMessage(WM_KEYUP, nChar, nRepCnt, nFlags))
        Default();
}

void CScrollContainer::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!RouteKeyboardMessage(WM_CHAR, nChar, nRepCnt, nFlags))
        Default();
}

void CScrollContainer::OnSetFocus(CWnd* previous)
{
    if (HandleOf(previous) != m_hWnd)
        m_bHasFocus = true;
    CHostedControl* focus = m_pFocusControl;
    if (!focus)
        return;
    if (IsControlVisible(focus))
        CallControl(focus, [focus] { focus->SetFocus(); });
    else
        m_pFocusControl = nullptr;
}

void CScrollContainer::OnKillFocus(CWnd*)
{
    const CWindowWatch watch(*this);
    Default();
    if (watch.IsObjectDeleted())
        return;
    m_bHasFocus = false;
    // It stays remembered, so that it gets the focus back with the container.
    TellKillFocus(m_pFocusControl);
}

void CScrollContainer::SetFocus(CHostedControl* control)
{
    // The old control's focus loss may delete the given control's line.
    const CControlPin pin(control);
    const CWindowWatch watch(*this);
    TellKillFocus(m_pFocusControl);
    if (watch.IsObjectDeleted())
        return;
    m_pFocusControl = pin.IsGone() ? nullptr : control;
    // The control's answer to the focus may destroy the container.
    CWnd::SetFocus();
    if (watch.IsObjectDeleted())
        return;
    m_bHasFocus = true;
}

// Menu commands

void CScrollContainer::CaptureCommandMessage(CHostedControl* control)
{
    // The previous receiver's answer may delete the given control's line.
    const CControlPin pin(control);
    if (CHostedControl* previous = m_pCommandControl)
    {
        const CWindowWatch watch(*this);
        CallControl(previous, [previous] { previous->HandleCommand(ContainerCommand::kReleased); });
        if (watch.IsObjectDeleted())
            return;
    }
    m_pCommandControl = pin.IsGone() ? nullptr : control;
}

void CScrollContainer::OnCommandRange(UINT id)
{
    if (CHostedControl* receiver = m_pCommandControl)
        CallControl(receiver, [receiver, id] { receiver->HandleCommand(id); });
}

// Notifications

void CScrollContainer::FillNotify(SContainerNotify& record, CHostedControl* control, int line, unsigned int data) const
{
    record = {};
    record.pContainer = const_cast<CScrollContainer*>(this);
    record.nData = data;
    if (control)
    {
        record.pControl = control;
        IDFromControl(control, record.nLine, record.nID);
        const auto defs = GetControlDefs(GetLine(record.nLine) ? GetLine(record.nLine)->nControlSet : -1);
        const auto def = std::ranges::find(defs, record.nID, &SControlDef::nID);
        record.eType = def == defs.end() ? kControlNone : def->eType;
    }
    else
        record.nLine = line;
    record.nMemento = MementoFromLine(record.nLine);
}

void CScrollContainer::SendNotify(UINT message, SContainerNotify& record, CHostedControl* control, int line,
                                  unsigned int data, LPARAM lParam)
{
    // A control whose line went away while it notified is in no line, and says nothing more.
    if (control && (control->GetDelFlag() || LineOfControl(control) < 0))
        return;
    FillNotify(record, control, line, data);
    if (m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(message, reinterpret_cast<WPARAM>(&record), lParam);
}

void CScrollContainer::ChangeNotify(CHostedControl* control, int value, unsigned int data)
{
    static SContainerNotify record;
    SendNotify(WM_CONTAINER_CHANGE, record, control, value, data, value);
}

void CScrollContainer::ClickNotify(CHostedControl* control, int code, unsigned int data, int line)
{
    static SContainerNotify record;
    SendNotify(WM_CONTAINER_CLICK, record, control, line, data, code);
}

void CScrollContainer::KeyNotify(CHostedControl* control, int code, unsigned int data, int line)
{
    static SContainerNotify record;
    SendNotify(WM_CONTAINER_KEY, record, control, line, data, code);
}
