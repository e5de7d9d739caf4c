#include "framework/OccManager.h"

namespace
{
COccManager* g_manager = nullptr;
}

COccManager::~COccManager()
{
    if (g_manager == this)
        g_manager = nullptr;
}

void AfxEnableControlContainer(COccManager* manager)
{
    g_manager = manager;
}

COccManager* AfxGetOccManager()
{
    return g_manager;
}
