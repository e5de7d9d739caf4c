#include "uia/ListServer.h"

#include "uia/ListProviders.h"

CUiaBaseWinListServer::~CUiaBaseWinListServer()
{
    UiaDeleteItemList();
}

LRESULT CUiaBaseWinListServer::UiaOnGetObject(WPARAM wParam, LPARAM lParam, enUiaCtrlType type, CObject*)
{
    if (!CUiaProvider::IsAskedFor(lParam))
        return kUiaNotHandled;
    m_type = type;
    return UiaProvider().AnswerGetObject(wParam, lParam);
}

CUiaBaseWinlessListItemServer* CUiaBaseWinListServer::UiaGetItemAt(int index) const
{
    return index >= 0 && index < UiaGetCount() ? m_items[index] : nullptr;
}

void CUiaBaseWinListServer::UiaAddItemIntoList(CUiaBaseWinlessListItemServer* item, enUiaCtrlType type, CObject*)
{
    item->m_type = type;
    m_items.push_back(item);
}

bool CUiaBaseWinListServer::UiaRecreateItemList(BOOL tellClients)
{
    UiaDeleteItemList();
    m_itemsCreated = true;
    const bool created = fnCreateItemList();
    if (tellClients && UiaGetHwnd())
        UiaSystem().raiseStructureChanged(&UiaProvider(), kUiaChildrenInvalidated, nullptr, 0);
    return created;
}

bool CUiaBaseWinListServer::UiaEvent_SelectEx(int index, enUiaSelType change)
{
    CUiaItemProvider* item = UiaGetHwnd() ? UiaProvider().Item(index) : nullptr;
    return item && item->RaiseSelectionEvent(change);
}

CUiaListProvider& CUiaBaseWinListServer::UiaProvider()
{
    return m_link.Get<CUiaListProvider>(*this, UiaGetHwnd());
}

void CUiaBaseWinListServer::UiaDeleteItemList()
{
    for (CUiaBaseWinlessListItemServer* item : std::exchange(m_items, {}))
    {
        item->m_link.Disconnect();
        if (item->m_ownedByList)
            delete item;
    }
}

void CUiaBaseWinListServer::UiaCreateItemsOnce()
{
    if (!m_itemsCreated)
        UiaRecreateItemList(/*tellClients=*/FALSE);
}
