/*
 * Sorts the messages that a parent window gets from its controls and gives them readable names.
 * The meaning of the two parameters depends on the message: for WM_COMMAND the id and code share
 * wParam and lParam is the sender's window, for scrolling lParam is the control's window, and for
 * WM_NOTIFY it points to a header. That header is read anew at each call, so the methods must run
 * while the sender's structure still exists.
 */
#include "gallery/host/Notifications.h"

#include <commctrl.h>

namespace
{
constexpr UINT kFirstRegisteredMessage = 0xC000;
constexpr int kLongestName = 256;

struct SCommandName
{
    // Codes repeat between classes: CBN_SELCHANGE and LBN_SELCHANGE are both 1, so the class must
    // decide.
    const wchar_t* senderClass; ///< null for any
    UINT code;
    const wchar_t* name;
};

// The # operator takes the argument unexpanded, so the text is the constant's name and not its
// number.
#define NAMED(code) code, L## #code
constexpr SCommandName kCommandNames[] = {
    {nullptr, NAMED(EN_SETFOCUS)},
    {nullptr, NAMED(EN_KILLFOCUS)},
    {nullptr, NAMED(EN_CHANGE)},
    {nullptr, NAMED(EN_UPDATE)},
    {WC_COMBOBOX, NAMED(CBN_SELCHANGE)},
    {WC_COMBOBOX, NAMED(CBN_SETFOCUS)},
    {WC_COMBOBOX, NAMED(CBN_KILLFOCUS)},
    {WC_COMBOBOX, NAMED(CBN_EDITCHANGE)},
    {WC_COMBOBOX, NAMED(CBN_EDITUPDATE)},
    {WC_COMBOBOX, NAMED(CBN_DROPDOWN)},
    {WC_COMBOBOX, NAMED(CBN_CLOSEUP)},
    {WC_COMBOBOX, NAMED(CBN_SELENDOK)},
    {WC_COMBOBOX, NAMED(CBN_SELENDCANCEL)},
    {WC_LISTBOX, NAMED(LBN_SELCHANGE)},
    {WC_LISTBOX, NAMED(LBN_DBLCLK)},
    {WC_LISTBOX, NAMED(LBN_SETFOCUS)},
    {WC_LISTBOX, NAMED(LBN_KILLFOCUS)},
};
#undef NAMED

CString CommandName(HWND sender, UINT code)
{
    if (code == BN_CLICKED && (::SendMessage(sender, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
        return L"BN_CLICKED";
    wchar_t senderClass[kLongestName] = L"";
    ::GetClassName(sender, senderClass, kLongestName);
    for (const SCommandName& known : kCommandNames)
    {
        if (known.code == code && (!known.senderClass || ::lstrcmpi(known.senderClass, senderClass) == 0))
            return known.name;
    }
    return CString::Formatted(L"WM_COMMAND(%u)", code);
}

bool IsChatter(UINT code)
{
    // Codes count down from zero as unsigned numbers, so a group's last code is its smallest:
    // TTN_LAST is -549, TTN_FIRST -520.
    return code == static_cast<UINT>(NM_CUSTOMDRAW) || code == static_cast<UINT>(NM_RELEASEDCAPTURE) ||
           code == static_cast<UINT>(NM_SETCURSOR) || code == static_cast<UINT>(NM_NCHITTEST) ||
           code == static_cast<UINT>(NM_TOOLTIPSCREATED) || code == LVN_HOTTRACK ||
           code == static_cast<UINT>(BCN_HOTITEMCHANGE) || (code >= TTN_LAST && code <= TTN_FIRST);
}

const NMHDR& Header(LPARAM lParam)
{
    return *reinterpret_cast<const NMHDR*>(lParam);
}
} // namespace

bool SNotification::IsFromControl() const
{
    if (message == WM_NOTIFY)
        return !IsChatter(Header(lParam).code);
    // Dialogs themselves use WM_USER to DM_REPOSITION, which is WM_USER + 2; private messages
    // count from the next.
    return message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL || message > DM_REPOSITION;
}

int SNotification::SenderId() const
{
    switch (message)
    {
    case WM_COMMAND:
        return LOWORD(wParam);
    case WM_NOTIFY:
        return static_cast<int>(Header(lParam).idFrom);
    case WM_HSCROLL:
    case WM_VSCROLL:
        return ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
    default:
        return 0;
    }
}

CString SNotification::Name() const
{
    switch (message)
    {
    case WM_COMMAND:
        // A wParam of 0x03000007 is id 7 and code 0x0300, EN_CHANGE.
        return CommandName(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    case WM_NOTIFY:
        return CString::Formatted(L"WM_NOTIFY(%d)", Header(lParam).code);
    case WM_HSCROLL:
        return CString::Formatted(L"WM_HSCROLL(%u)", LOWORD(wParam));
    case WM_VSCROLL:
        return CString::Formatted(L"WM_VSCROLL(%u)", LOWORD(wParam));
    default:
        // Registered messages and clipboard formats share one table of names.
        wchar_t name[kLongestName];
        if (message >= kFirstRegisteredMessage && ::GetClipboardFormatName(message, name, kLongestName))
            return name;
        return CString::Formatted(L"0x%X", message);
    }
}
