#pragma once

#include "framework/Api.h"

#include <windows.h>

#include <utility>

class CWnd;

/// An owned pop-up menu. It is destroyed with this object unless it was destroyed before.
class VELA_PLATFORM_API CMenu
{
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() { DestroyMenu(); }

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    /// Destroys a menu that this object held first.
    bool CreatePopupMenu();
    bool DestroyMenu();
    bool AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text) { return ::AppendMenuW(m_hMenu, flags, id, text); }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    /// The item of that command (or of that position, with byPosition) is drawn bold, as the one Enter picks.
    bool SetMenuDefaultItem(UINT item, bool byPosition = false)
    {
        return ::SetMenuDefaultItem(m_hMenu, item, byPosition);
    }
    /// Shows the menu until the user picks or dismisses it. A pick arrives as WM_COMMAND to the owner, unless
    /// TPM_RETURNCMD asks for it as the result.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* exclude = nullptr) const;

    HMENU m_hMenu = nullptr;
};
