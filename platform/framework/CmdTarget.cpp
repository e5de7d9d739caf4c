/*
 * Finds a message's handler by searching the maps from the most derived class towards its bases;
 * the first matching entry decides, even if its invoker declines.
 */
#include "framework/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

bool CCmdTarget::Dispatch(SMessageCall& call)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->base)
    {
        for (const AFX_MSGMAP_ENTRY& entry : map->entries)
        {
            if (entry.message == call.message && entry.code == call.code && call.id >= entry.firstId &&
                call.id <= entry.lastId)
                return entry.invoke(*this, call);
        }
    }
    return false;
}
