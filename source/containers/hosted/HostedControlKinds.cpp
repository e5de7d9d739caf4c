#include "containers/hosted/HostedControlKinds.h"

#include "containers/hosted/HostedControl.h"

// The standard kinds join this table as their classes are written.
CHostedControl* CreateStandardHostedControl(CScrollContainer*, EControlType, CRect&, bool)
{
    return nullptr;
}

bool IsEmptyHostedStatic(CHostedControl*)
{
    return false;
}
