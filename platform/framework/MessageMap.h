// Message maps. Each entry names the signature that its handler must have; any other does not compile.
//
//     BEGIN_MESSAGE_MAP(CGauge, CStatic)
//         ON_WM_PAINT()
//         ON_BN_CLICKED(IDC_RESET, &CGauge::OnReset)
//     END_MESSAGE_MAP()
#pragma once

#include "framework/DeviceContext.h"
#include "framework/Wnd.h"

#include <climits>
#include <type_traits>

/// A function for each handler signature, which unpacks the message for it. None touches the target after the call.
namespace unpack
{
template <class T, class Result, class... Args>
using Handler = Result (std::type_identity_t<T>::*)(Args...);

inline UINT Low(const SMessageCall& m)
{
    return LOWORD(m.wParam);
}

template <class Record>
Record* Pointer(const SMessageCall& m)
{
    return reinterpret_cast<Record*>(m.lParam);
}

inline CWnd* Window(UINT_PTR handle)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(handle));
}

/// CTLCOLOR_EDIT, CTLCOLOR_STATIC and so on.
inline UINT ColourKind()
{
    return CWnd::GetCurrentMessage()->message - WM_CTLCOLORMSGBOX;
}

template <class Result>
bool Answer(SMessageCall& m, Result result)
{
    if constexpr (std::is_pointer_v<Result>)
        m.result = reinterpret_cast<LRESULT>(result);
    else
        m.result = result;
    return true;
}

template <class T>
bool Plain(T& target, Handler<T, void> handler, SMessageCall&)
{
    (target.*handler)();
    return true;
}

template <class T>
bool Raw(T& target, Handler<T, LRESULT, WPARAM, LPARAM> handler, SMessageCall& m)
{
    return Answer(m, (target.*handler)(m.wParam, m.lParam));
}

template <class T>
bool Query(T& target, Handler<T, UINT> handler, SMessageCall& m)
{
    return Answer(m, (target.*handler)());
}

template <class T>
bool Flag(T& target, Handler<T, void, BOOL> handler, SMessageCall& m)
{
    (target.*handler)(static_cast<BOOL>(m.wParam));
    return true;
}

template <class T>
bool Create(T& target, Handler<T, int, CREATESTRUCT*> handler, SMessageCall& m)
{
    return Answer(m, (target.*handler)(Pointer<CREATESTRUCT>(m)));
}

template <class T>
bool Mouse(T& target, Handler<T, void, UINT, CPoint> handler, SMessageCall& m)
{
    (target.*handler)(Low(m), CPoint(m.lParam));
    return true;
}

template <class T>
bool Wheel(T& target, Handler<T, BOOL, UINT, short, CPoint> handler, SMessageCall& m)
{
    return Answer(m, (target.*handler)(Low(m), GET_WHEEL_DELTA_WPARAM(m.wParam), CPoint(m.lParam)));
}

template <class T>
bool HitTest(T& target, Handler<T, LRESULT, CPoint> handler, SMessageCall& m)
{
    return Answer(m, (target.*handler)(CPoint(m.lParam)));
}

template <class T>
bool Key(T& target, Handler<T, void, UINT, UINT, UINT> handler, SMessageCall& m)
{
    (target.*handler)(static_cast<UINT>(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
    return true;
}

template <class T>
bool Size(T& target, Handler<T, void, UINT, int, int> handler, SMessageCall& m)
{
    (target.*handler)(Low(m), LOWORD(m.lParam), HIWORD(m.lParam));
    return true;
}

template <class T>
bool Sizing(T& target, Handler<T, void, UINT, RECT*> handler, SMessageCall& m)
{
    (target.*handler)(Low(m), Pointer<RECT>(m));
    return Answer(m, TRUE);
}

template <class T>
bool Move(T& target, Handler<T, void, int, int> handler, SMessageCall& m)
{
    (target.*handler)(CPoint(m.lParam).x, CPoint(m.lParam).y);
    return true;
}

template <class T>
bool Timer(T& target, Handler<T, void, UINT_PTR> handler, SMessageCall& m)
{
    (target.*handler)(m.wParam);
    return true;
}

template <class T>
bool Focus(T& target, Handler<T, void, CWnd*> handler, SMessageCall& m)
{
    (target.*handler)(Window(m.wParam));
    return true;
}

template <class T>
bool Capture(T& target, Handler<T, void, CWnd*> handler, SMessageCall& m)
{
    (target.*handler)(Window(m.lParam));
    return true;
}

template <class T>
bool Activate(T& target, Handler<T, void, UINT, CWnd*, BOOL> handler, SMessageCall& m)
{
    (target.*handler)(Low(m), Window(m.lParam), HIWORD(m.wParam));
    return true;
}

template <class T>
bool Cursor(T& target, Handler<T, BOOL, CWnd*, UINT, UINT> handler, SMessageCall& m)
{
    return Answer(m, (target.*handler)(Window(m.wParam), static_cast<short>(m.lParam), HIWORD(m.lParam)));
}

template <class T>
bool MouseActivate(T& target, Handler<T, int, CWnd*, UINT, UINT> handler, SMessageCall& m)
{
    return Answer(m, (target.*handler)(Window(m.wParam), static_cast<short>(m.lParam), HIWORD(m.lParam)));
}

template <class T>
bool Show(T& target, Handler<T, void, BOOL, UINT> handler, SMessageCall& m)
{
    (target.*handler)(static_cast<BOOL>(m.wParam), static_cast<UINT>(m.lParam));
    return true;
}

template <class T>
bool Font(T& target, Handler<T, void, CFont*, BOOL> handler, SMessageCall& m)
{
    (target.*handler)(CFont::FromHandle(reinterpret_cast<HFONT>(m.wParam)), LOWORD(m.lParam));
    return true;
}

template <class T>
bool Setting(T& target, Handler<T, void, UINT, const wchar_t*> handler, SMessageCall& m)
{
    (target.*handler)(static_cast<UINT>(m.wParam), Pointer<const wchar_t>(m));
    return true;
}

template <class T>
bool SysCommand(T& target, Handler<T, void, UINT, LPARAM> handler, SMessageCall& m)
{
    (target.*handler)(static_cast<UINT>(m.wParam), m.lParam);
    return true;
}

template <class T>
bool CalcSize(T& target, Handler<T, void, BOOL, NCCALCSIZE_PARAMS*> handler, SMessageCall& m)
{
    (target.*handler)(static_cast<BOOL>(m.wParam), Pointer<NCCALCSIZE_PARAMS>(m));
    return true;
}

template <class T>
bool MinMax(T& target, Handler<T, void, MINMAXINFO*> handler, SMessageCall& m)
{
    (target.*handler)(Pointer<MINMAXINFO>(m));
    return true;
}

template <class T>
bool Position(T& target, Handler<T, void, WINDOWPOS*> handler, SMessageCall& m)
{
    (target.*handler)(Pointer<WINDOWPOS>(m));
    return true;
}

template <class T>
bool Help(T& target, Handler<T, BOOL, HELPINFO*> handler, SMessageCall& m)
{
    return Answer(m, (target.*handler)(Pointer<HELPINFO>(m)));
}

template <class T>
bool Scroll(T& target, Handler<T, void, UINT, UINT, CWnd*> handler, SMessageCall& m)
{
    (target.*handler)(Low(m), HIWORD(m.wParam), Window(m.lParam));
    return true;
}

template <class T>
bool ReflectedScroll(T& target, Handler<T, void, UINT, UINT> handler, SMessageCall& m)
{
    (target.*handler)(Low(m), HIWORD(m.wParam));
    return true;
}

template <class T>
bool DrawItem(T& target, Handler<T, void, int, DRAWITEMSTRUCT*> handler, SMessageCall& m)
{
    (target.*handler)(static_cast<int>(m.wParam), Pointer<DRAWITEMSTRUCT>(m));
    return true;
}

template <class T>
bool MeasureItem(T& target, Handler<T, void, int, MEASUREITEMSTRUCT*> handler, SMessageCall& m)
{
    (target.*handler)(static_cast<int>(m.wParam), Pointer<MEASUREITEMSTRUCT>(m));
    return true;
}

template <class T>
bool Erase(T& target, Handler<T, BOOL, CDC*> handler, SMessageCall& m)
{
    CDC dc(reinterpret_cast<HDC>(m.wParam));
    return Answer(m, (target.*handler)(&dc));
}

template <class T>
bool Colour(T& target, Handler<T, HBRUSH, CDC*, CWnd*, UINT> handler, SMessageCall& m)
{
    CDC dc(reinterpret_cast<HDC>(m.wParam));
    return Answer(m, (target.*handler)(&dc, Window(m.lParam), ColourKind()));
}

template <class T>
bool Ranged(T& target, Handler<T, void, UINT> handler, SMessageCall& m)
{
    (target.*handler)(m.id);
    return true;
}

template <class T>
bool Notify(T& target, Handler<T, void, NMHDR*, LRESULT*> handler, SMessageCall& m)
{
    (target.*handler)(Pointer<NMHDR>(m), &m.result);
    return true;
}

// The handlers of the remaining forms can decline, and the message then goes on.

template <class T>
bool ReflectedColour(T& target, Handler<T, HBRUSH, CDC*, UINT> handler, SMessageCall& m)
{
    CDC dc(reinterpret_cast<HDC>(m.wParam));
    return Answer(m, (target.*handler)(&dc, ColourKind())) && m.result != 0;
}

template <class T>
bool PlainEx(T& target, Handler<T, BOOL> handler, SMessageCall&)
{
    return (target.*handler)();
}

template <class T>
bool NotifyEx(T& target, Handler<T, BOOL, UINT, NMHDR*, LRESULT*> handler, SMessageCall& m)
{
    return (target.*handler)(m.id, Pointer<NMHDR>(m), &m.result);
}

template <class T>
bool ReflectedNotifyEx(T& target, Handler<T, BOOL, NMHDR*, LRESULT*> handler, SMessageCall& m)
{
    return (target.*handler)(Pointer<NMHDR>(m), &m.result);
}

} // namespace unpack

// clang-format off
#define AFX_BEGIN_MAP(Prefix, Class, Base)                                                                             \
    Prefix const AFX_MSGMAP* Class::GetMessageMap() const { return GetThisMessageMap(); }                              \
    Prefix const AFX_MSGMAP* Class::GetThisMessageMap()                                                                \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = Class;                                                                      \
        using BaseClass = Base;                                                                                        \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define BEGIN_MESSAGE_MAP(Class, Base) AFX_BEGIN_MAP(, Class, Base)
#define BEGIN_TEMPLATE_MESSAGE_MAP(Class, T, Base) AFX_BEGIN_MAP(template <class T>, Class<T>, Base)

// The closing entry only lets a map be empty.
#define END_MESSAGE_MAP()                                                                                              \
            {}};                                                                                                       \
        static const AFX_MSGMAP map{BaseClass::GetThisMessageMap(), {entries, std::size(entries) - 1}};                \
        return &map;                                                                                                   \
    }

#define AFX_ENTRY(message, code, firstId, lastId, Form, handler)                                                       \
    {static_cast<UINT>(message), static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId),       \
     [](CCmdTarget& target, SMessageCall& call) { return unpack::Form(static_cast<ThisClass&>(target), handler, call); }},
#define AFX_MESSAGE(message, Form, Name) AFX_ENTRY(message, 0, 0, 0, Form, &ThisClass::Name)
#define AFX_REFLECTED(message, code, Form, handler) AFX_ENTRY(WM_REFLECT_BASE + message, code, 0, UINT_MAX, Form, handler)

#define ON_MESSAGE(message, handler)                  AFX_ENTRY(message, 0, 0, 0, Raw, handler)
#define ON_REGISTERED_MESSAGE(variable, handler)      ON_MESSAGE(variable, handler)

#define ON_CONTROL(code, id, handler)                 AFX_ENTRY(WM_COMMAND, code, id, id, Plain, handler)
#define ON_CONTROL_RANGE(code, first, last, handler)  AFX_ENTRY(WM_COMMAND, code, first, last, Ranged, handler)
#define ON_COMMAND(id, handler)                       ON_CONTROL(0, id, handler)
#define ON_COMMAND_RANGE(first, last, handler)        ON_CONTROL_RANGE(0, first, last, handler)
#define ON_BN_CLICKED(id, handler)                    ON_CONTROL(BN_CLICKED, id, handler)
#define ON_EN_CHANGE(id, handler)                     ON_CONTROL(EN_CHANGE, id, handler)
#define ON_EN_UPDATE(id, handler)                     ON_CONTROL(EN_UPDATE, id, handler)
#define ON_EN_SETFOCUS(id, handler)                   ON_CONTROL(EN_SETFOCUS, id, handler)
#define ON_EN_KILLFOCUS(id, handler)                  ON_CONTROL(EN_KILLFOCUS, id, handler)
#define ON_CBN_SELCHANGE(id, handler)                 ON_CONTROL(CBN_SELCHANGE, id, handler)
#define ON_LBN_SELCHANGE(id, handler)                 ON_CONTROL(LBN_SELCHANGE, id, handler)
#define ON_NOTIFY(code, id, handler)                  AFX_ENTRY(WM_NOTIFY, code, id, id, Notify, handler)
#define ON_NOTIFY_EX_RANGE(code, first, last, handler) AFX_ENTRY(WM_NOTIFY, code, first, last, NotifyEx, handler)

// A control's own handlers for what it sends its parent. The parent hears no more of the message, unless the
// handler of an _EX form returns FALSE or CtlColor returns null.
#define ON_CONTROL_REFLECT(code, handler)             AFX_REFLECTED(WM_COMMAND, code, Plain, handler)
#define ON_CONTROL_REFLECT_EX(code, handler)          AFX_REFLECTED(WM_COMMAND, code, PlainEx, handler)
#define ON_NOTIFY_REFLECT(code, handler)              AFX_REFLECTED(WM_NOTIFY, code, Notify, handler)
#define ON_NOTIFY_REFLECT_EX(code, handler)           AFX_REFLECTED(WM_NOTIFY, code, ReflectedNotifyEx, handler)
#define ON_WM_CTLCOLOR_REFLECT()                      AFX_REFLECTED(kFoldedCtlColor, 0, ReflectedColour, &ThisClass::CtlColor)
#define ON_WM_HSCROLL_REFLECT()                       AFX_REFLECTED(WM_HSCROLL, 0, ReflectedScroll, &ThisClass::HScroll)
#define ON_WM_VSCROLL_REFLECT()                       AFX_REFLECTED(WM_VSCROLL, 0, ReflectedScroll, &ThisClass::VScroll)

#define ON_WM_ACTIVATE()           AFX_MESSAGE(WM_ACTIVATE, Activate, OnActivate)
#define ON_WM_CANCELMODE()         AFX_MESSAGE(WM_CANCELMODE, Plain, OnCancelMode)
#define ON_WM_CAPTURECHANGED()     AFX_MESSAGE(WM_CAPTURECHANGED, Capture, OnCaptureChanged)
#define ON_WM_CHAR()               AFX_MESSAGE(WM_CHAR, Key, OnChar)
#define ON_WM_CLOSE()              AFX_MESSAGE(WM_CLOSE, Plain, OnClose)
#define ON_WM_CREATE()             AFX_MESSAGE(WM_CREATE, Create, OnCreate)
#define ON_WM_CTLCOLOR()           AFX_MESSAGE(kFoldedCtlColor, Colour, OnCtlColor)
#define ON_WM_DESTROY()            AFX_MESSAGE(WM_DESTROY, Plain, OnDestroy)
#define ON_WM_DRAWITEM()           AFX_MESSAGE(WM_DRAWITEM, DrawItem, OnDrawItem)
#define ON_WM_ENABLE()             AFX_MESSAGE(WM_ENABLE, Flag, OnEnable)
#define ON_WM_ERASEBKGND()         AFX_MESSAGE(WM_ERASEBKGND, Erase, OnEraseBkgnd)
#define ON_WM_FONTCHANGE()         AFX_MESSAGE(WM_FONTCHANGE, Plain, OnFontChange)
#define ON_WM_GETDLGCODE()         AFX_MESSAGE(WM_GETDLGCODE, Query, OnGetDlgCode)
#define ON_WM_GETMINMAXINFO()      AFX_MESSAGE(WM_GETMINMAXINFO, MinMax, OnGetMinMaxInfo)
#define ON_WM_HELPINFO()           AFX_MESSAGE(WM_HELP, Help, OnHelpInfo)
#define ON_WM_HSCROLL()            AFX_MESSAGE(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_KEYDOWN()            AFX_MESSAGE(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP()              AFX_MESSAGE(WM_KEYUP, Key, OnKeyUp)
#define ON_WM_KILLFOCUS()          AFX_MESSAGE(WM_KILLFOCUS, Focus, OnKillFocus)
#define ON_WM_LBUTTONDBLCLK()      AFX_MESSAGE(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_LBUTTONDOWN()        AFX_MESSAGE(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP()          AFX_MESSAGE(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_MBUTTONDOWN()        AFX_MESSAGE(WM_MBUTTONDOWN, Mouse, OnMButtonDown)
#define ON_WM_MBUTTONUP()          AFX_MESSAGE(WM_MBUTTONUP, Mouse, OnMButtonUp)
#define ON_WM_MEASUREITEM()        AFX_MESSAGE(WM_MEASUREITEM, MeasureItem, OnMeasureItem)
#define ON_WM_MOUSEACTIVATE()      AFX_MESSAGE(WM_MOUSEACTIVATE, MouseActivate, OnMouseActivate)
#define ON_WM_MOUSELEAVE()         AFX_MESSAGE(WM_MOUSELEAVE, Plain, OnMouseLeave)
#define ON_WM_MOUSEMOVE()          AFX_MESSAGE(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_MOUSEWHEEL()         AFX_MESSAGE(WM_MOUSEWHEEL, Wheel, OnMouseWheel)
#define ON_WM_MOVE()               AFX_MESSAGE(WM_MOVE, Move, OnMove)
#define ON_WM_NCCALCSIZE()         AFX_MESSAGE(WM_NCCALCSIZE, CalcSize, OnNcCalcSize)
#define ON_WM_NCDESTROY()          AFX_MESSAGE(WM_NCDESTROY, Plain, OnNcDestroy)
#define ON_WM_NCHITTEST()          AFX_MESSAGE(WM_NCHITTEST, HitTest, OnNcHitTest)
#define ON_WM_NCLBUTTONDOWN()      AFX_MESSAGE(WM_NCLBUTTONDOWN, Mouse, OnNcLButtonDown)
#define ON_WM_NCPAINT()            AFX_MESSAGE(WM_NCPAINT, Plain, OnNcPaint)
#define ON_WM_PAINT()              AFX_MESSAGE(WM_PAINT, Plain, OnPaint)
#define ON_WM_RBUTTONDBLCLK()      AFX_MESSAGE(WM_RBUTTONDBLCLK, Mouse, OnRButtonDblClk)
#define ON_WM_RBUTTONDOWN()        AFX_MESSAGE(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP()          AFX_MESSAGE(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_SETCURSOR()          AFX_MESSAGE(WM_SETCURSOR, Cursor, OnSetCursor)
#define ON_WM_SETFOCUS()           AFX_MESSAGE(WM_SETFOCUS, Focus, OnSetFocus)
#define ON_WM_SETFONT()            AFX_MESSAGE(WM_SETFONT, Font, OnSetFont)
#define ON_WM_SETTINGCHANGE()      AFX_MESSAGE(WM_SETTINGCHANGE, Setting, OnSettingChange)
#define ON_WM_SHOWWINDOW()         AFX_MESSAGE(WM_SHOWWINDOW, Show, OnShowWindow)
#define ON_WM_SIZE()               AFX_MESSAGE(WM_SIZE, Size, OnSize)
#define ON_WM_SIZING()             AFX_MESSAGE(WM_SIZING, Sizing, OnSizing)
#define ON_WM_SYSCOLORCHANGE()     AFX_MESSAGE(WM_SYSCOLORCHANGE, Plain, OnSysColorChange)
#define ON_WM_SYSCOMMAND()         AFX_MESSAGE(WM_SYSCOMMAND, SysCommand, OnSysCommand)
#define ON_WM_TIMER()              AFX_MESSAGE(WM_TIMER, Timer, OnTimer)
#define ON_WM_VSCROLL()            AFX_MESSAGE(WM_VSCROLL, Scroll, OnVScroll)
#define ON_WM_WINDOWPOSCHANGED()   AFX_MESSAGE(WM_WINDOWPOSCHANGED, Position, OnWindowPosChanged)
#define ON_WM_WINDOWPOSCHANGING()  AFX_MESSAGE(WM_WINDOWPOSCHANGING, Position, OnWindowPosChanging)
// clang-format on
