#include "framework/KeyboardManager.h"

namespace
{
bool g_showAllAccelerators = false;
} // namespace

void CKeyboardManager::ShowAllAccelerators(BOOL show)
{
    g_showAllAccelerators = show != FALSE;
}

bool CKeyboardManager::IsShowAllAccelerators()
{
    return g_showAllAccelerators;
}
