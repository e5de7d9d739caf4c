#pragma once

#include "framework/String.h"
#include "uia/Uia.h"

#include <oleauto.h>

#include <vector>

class CObject;
class CUiaBaseWinListServer;
class CUiaItemProvider;
class CUiaListProvider;

/// An item of a list, which has no window of its own.
class VELA_PLATFORM_API CUiaBaseWinlessListItemServer
{
public:
    /// Whether the item has the invoke pattern.
    virtual BOOL UiaEnableInvoke() { return FALSE; }
    virtual ~CUiaBaseWinlessListItemServer() = default;
    /// In the client coordinates of the list's window.
    virtual void UiaGetItemRect(RECT* rect) = 0;

    void UiaSetParentListCtrl(CUiaBaseWinListServer* list) { m_list = list; }
    CUiaBaseWinListServer* UiaGetParentListCtrl() const { return m_list; }
    void UiaSetItemNameW(const wchar_t* name) { m_name = name; }
    /// The caller frees the string with SysFreeString.
    BSTR UiaGetNameW() const { return ::SysAllocString(m_name); }
    /// The id is the item's position in its list.
    void UiaSetItemId(int id) { m_id = id; }
    int UiaGetItemId() const { return m_id; }
    /// With TRUE the list deletes the item. Otherwise the item must outlive its place there.
    void UiaSetOwnership(BOOL ownedByList) { m_ownedByList = ownedByList; }

private:
    friend class CUiaBaseWinListServer;
    friend class CUiaItemProvider;
    friend class CUiaListProvider;

    CUiaBaseWinListServer* m_list = nullptr;
    CString m_name;
    int m_id = 0;
    enUiaCtrlType m_type = UiaCtrlType_ListItem;
    bool m_ownedByList = false;
    CUiaLink m_link;
};

/// The base of a control that clients see as a list. Its items are made when a client first needs them, so they
/// cost nothing without one. The selection stays the control's own, and is asked for each time.
class VELA_PLATFORM_API CUiaBaseWinListServer
{
public:
    virtual HWND UiaGetHwnd() = 0;
    virtual ~CUiaBaseWinListServer();

    /// Answers WM_GETOBJECT; negative when the message is not for UI Automation.
    LRESULT UiaOnGetObject(WPARAM wParam, LPARAM lParam, enUiaCtrlType type, CObject* control);

    /// The items made so far.
    int UiaGetCount() const { return static_cast<int>(m_items.size()); }
    /// Null outside the list.
    CUiaBaseWinlessListItemServer* UiaGetItemAt(int index) const;
    void UiaAddItemIntoList(CUiaBaseWinlessListItemServer* item, enUiaCtrlType type, CObject* control);
    /// Deletes the items and makes them again. False when fnCreateItemList fails.
    bool UiaRecreateItemList(BOOL tellClients);
    /// Tells clients that an item joins or leaves the selection. False without such an item.
    bool UiaEvent_SelectEx(int index, enUiaSelType change);

protected:
    /// Adds every item with UiaAddItemIntoList.
    virtual BOOL fnCreateItemList() = 0;

    virtual bool UiaCanSelectMultiple() const = 0;
    virtual bool UiaIsSelectionRequired() const = 0;
    virtual bool UiaIsItemSelected(int index) const = 0;
    /// The item that has the focus whenever the window has it.
    virtual int UiaGetActiveItem() const = 0;
    /// These two act for a client as the user would. False refuses.
    virtual bool UiaSelectItem(int index, enUiaSelType change) = 0;
    virtual bool UiaInvokeItem(int index) = 0;

    /// Deletes the items, for a list that has lost all its lines; they are made again when a client asks.
    void UiaDeleteItemList();

private:
    friend class CUiaItemProvider;
    friend class CUiaListProvider;

    CUiaListProvider& UiaProvider();
    void UiaCreateItemsOnce();

    std::vector<CUiaBaseWinlessListItemServer*> m_items;
    enUiaCtrlType m_type = UiaCtrlType_List;
    bool m_itemsCreated = false;
    CUiaLink m_link;
};
