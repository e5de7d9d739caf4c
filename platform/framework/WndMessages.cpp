// A message's way from the window procedure to a handler, back to a control, or to the default handling.
#include "framework/Wnd.h"

#include "framework/MessageMap.h"
#include "framework/ThreadState.h"
#include "framework/WinApp.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_MESSAGE(WM_COMPAREITEM, &CWnd::OnCompareItem)
    ON_MESSAGE(WM_DELETEITEM, &CWnd::OnDeleteItem)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace
{
/// The message in the terms that message maps are searched by.
SMessageCall MakeCall(UINT message, WPARAM wParam, LPARAM lParam)
{
    SMessageCall call{.message = message, .wParam = wParam, .lParam = lParam};
    if (message == WM_COMMAND)
    {
        // Menus and accelerators send no window, and both mean the plain command.
        call.code = lParam ? HIWORD(wParam) : 0;
        call.id = LOWORD(wParam);
    }
    else if (message == WM_NOTIFY)
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        call.code = header->code;
        call.id = static_cast<UINT>(::GetDlgCtrlID(header->hwndFrom));
    }
    else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        call.message = kFoldedCtlColor;
    return call;
}

/// Deals with the exception that is being handled, and returns the result of the message that it broke off.
LRESULT RecoverFromException(const MSG& message)
{
    if (std::exception_ptr* failure = ThreadState().dialogFailure)
    {
        if (!*failure)
            *failure = std::current_exception();
    }
    else
    {
        // Or the report's own message loop would paint, and fail, again.
        if (message.message == WM_PAINT)
            ::ValidateRect(message.hwnd, nullptr);
        AfxReportException(std::current_exception(), message);
    }
    return message.message == WM_CREATE ? -1 : 0;
}
} // namespace

LRESULT CALLBACK CWnd::RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SThreadState& thread = ThreadState();
    const auto found = thread.windows.find(window);
    if (found == thread.windows.end())
        return ::DefWindowProc(window, message, wParam, lParam);

    const MSG current{window, message, wParam, lParam, 0, {}};
    const TScopedValue handling(thread.currentMessage, &current);
    try
    {
        return found->second->WindowProc(message, wParam, lParam);
    }
    catch (...)
    {
        return RecoverFromException(current);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CWindowWatch watch(*this);
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result) || watch.IsGone())
        return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND)
    {
        *result = OnCommand(wParam, lParam);
        return *result != 0;
    }
    if (message == WM_NOTIFY)
        return lParam && OnNotify(wParam, lParam, result);

    SMessageCall call = MakeCall(message, wParam, lParam);
    const bool handled = Dispatch(call);
    *result = call.result;
    return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && ThreadState().exchangingData == m_hWnd)
        return TRUE;
    const CWindowWatch watch(*this);
    SMessageCall call = MakeCall(WM_COMMAND, wParam, lParam);
    CWnd* control = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
    if (control && control->OnChildNotify(WM_COMMAND, wParam, lParam, &call.result))
        return TRUE;
    return watch.IsGone() || OnCmdMsg(call);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const CWindowWatch watch(*this);
    SMessageCall call = MakeCall(WM_NOTIFY, wParam, lParam);
    CWnd* control = FromHandlePermanent(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom);
    if ((control && control->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) || watch.IsGone())
        return TRUE;
    const bool handled = OnCmdMsg(call);
    *result = call.result;
    return handled;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    SMessageCall call = MakeCall(message, wParam, lParam);
    call.message += WM_REFLECT_BASE;
    const bool handled = Dispatch(call);
    *result = call.result;
    return handled;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_originalProc ? ::CallWindowProc(m_originalProc, m_hWnd, message, wParam, lParam) : 0;
}

const MSG* CWnd::GetCurrentMessage()
{
    static const MSG none{};
    const MSG* current = ThreadState().currentMessage;
    return current ? current : &none;
}

LRESULT CWnd::Default()
{
    const MSG& current = *GetCurrentMessage();
    CWnd* window = FromHandlePermanent(current.hwnd);
    return window ? window->DefWindowProc(current.message, current.wParam, current.lParam) : 0;
}

bool CWnd::ReflectCurrentMessage(HWND control, LRESULT* result)
{
    const MSG& current = *GetCurrentMessage();
    CWnd* object = FromHandlePermanent(control);
    return object && object->OnChildNotify(current.message, current.wParam, current.lParam, result);
}

LRESULT CWnd::ReflectOrDefault(HWND control)
{
    LRESULT result = 0;
    return ReflectCurrentMessage(control, &result) ? result : Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* control, UINT)
{
    return reinterpret_cast<HBRUSH>(ReflectOrDefault(HandleOf(control)));
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT* item)
{
    ReflectOrDefault(item->CtlType == ODT_MENU ? nullptr : item->hwndItem);
}

void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT* item)
{
    // This message names the control only by id. One that a dialog template creates has no object yet.
    ReflectOrDefault(item->CtlType == ODT_MENU ? nullptr : ::GetDlgItem(m_hWnd, static_cast<int>(item->CtlID)));
}

LRESULT CWnd::OnCompareItem(WPARAM, LPARAM item)
{
    return ReflectOrDefault(reinterpret_cast<const COMPAREITEMSTRUCT*>(item)->hwndItem);
}

LRESULT CWnd::OnDeleteItem(WPARAM, LPARAM item)
{
    return ReflectOrDefault(reinterpret_cast<const DELETEITEMSTRUCT*>(item)->hwndItem);
}

void CWnd::OnHScroll(UINT, UINT, CWnd* bar)
{
    ReflectOrDefault(HandleOf(bar));
}

void CWnd::OnVScroll(UINT, UINT, CWnd* bar)
{
    ReflectOrDefault(HandleOf(bar));
}

bool CWnd::NotifyParent(UINT code) const
{
    const CWindowWatch watch(*this);
    if (const HWND parent = ::GetParent(m_hWnd))
        ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
    return !watch.IsGone();
}

int CWnd::RunModalLoop(DWORD flags)
{
    // What fails from here on is no part of an outer dialog's initialisation.
    const TScopedValue running(ThreadState().dialogFailure, nullptr);
    const CWindowWatch watch(*this);
    bool awaitsShowing = (flags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    m_modalResult = -1;
    m_continueModal = true;
    while (!watch.IsGone() && m_continueModal)
    {
        MSG message;
        if (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        {
            if (!AfxProcessMessage(message))
            {
                ::PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
        }
        else if (watch.IsGone() || !m_continueModal)
            break;
        else if (std::exchange(awaitsShowing, false))
            ShowWindow(IsZoomed() ? SW_SHOW : SW_SHOWNORMAL);
        else
            AfxWaitForMessage();
    }
    if (watch.IsObjectDeleted())
        return -1;
    m_continueModal = false;
    return m_modalResult;
}

void CWnd::EndModalLoop(int result)
{
    m_modalResult = result;
    if (std::exchange(m_continueModal, false))
        PostMessage(WM_NULL);
}
