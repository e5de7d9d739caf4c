#include "frame/helpers/OwnerChain.h"

bool IsWindowInOwnerChain(HWND target, HWND start)
{
    const HWND desktop = ::GetDesktopWindow();
    for (HWND window = start; window && window != desktop;)
    {
        if (window == target)
            return true;
        const HWND owner = ::GetWindow(window, GW_OWNER);
        window = owner ? owner : ::GetParent(window);
    }
    return false;
}
