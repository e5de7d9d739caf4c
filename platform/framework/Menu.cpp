#include "framework/Menu.h"

#include "framework/Wnd.h"

bool CMenu::CreatePopupMenu()
{
    DestroyMenu();
    m_hMenu = ::CreatePopupMenu();
    return m_hMenu != nullptr;
}

bool CMenu::DestroyMenu()
{
    // A menu that Windows destroyed along with its window is no longer a menu.
    const HMENU menu = std::exchange(m_hMenu, nullptr);
    return menu && ::IsMenu(menu) && ::DestroyMenu(menu);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* exclude) const
{
    if (!exclude)
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, HandleOf(owner), nullptr);
    TPMPARAMS avoid{sizeof avoid, *exclude};
    return ::TrackPopupMenuEx(m_hMenu, flags, x, y, HandleOf(owner), &avoid);
}
