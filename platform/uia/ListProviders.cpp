#include "uia/ListProviders.h"

#include "framework/Wnd.h"

namespace
{
VARIANT ControlType(enUiaCtrlType type)
{
    return IntVariant(type == UiaCtrlType_List ? kUiaListControl : kUiaListItemControl);
}

/// `element` gives what SafeArrayPutElement takes for an index.
template <class Element>
SAFEARRAY* MakeArray(VARTYPE type, size_t size, Element element)
{
    SAFEARRAY* array = ::SafeArrayCreateVector(type, 0, static_cast<ULONG>(size));
    if (!array)
        throw std::bad_alloc();
    for (LONG i = 0; i < static_cast<LONG>(size); ++i)
        ::SafeArrayPutElement(array, &i, element(i));
    return array;
}

CRect RectOf(CUiaBaseWinlessListItemServer& item)
{
    CRect rect;
    item.UiaGetItemRect(&rect);
    return rect;
}
} // namespace

// The list. Its place in the tree, its id, bounds and focus are those of its window, which the system knows.

int CUiaListProvider::ItemCount()
{
    m_list.UiaCreateItemsOnce();
    return m_list.UiaGetCount();
}

CUiaItemProvider* CUiaListProvider::Item(int index)
{
    m_list.UiaCreateItemsOnce();
    CUiaBaseWinlessListItemServer* item = m_list.UiaGetItemAt(index);
    return item ? &item->m_link.Get<CUiaItemProvider>(*item, Window()) : nullptr;
}

VARIANT CUiaListProvider::Property(PROPERTYID property)
{
    return property == UIA_ControlTypePropertyId ? ControlType(m_list.m_type) : VARIANT{};
}

HRESULT CUiaListProvider::Navigate(NavigateDirection direction, IRawElementProviderFragment** found)
{
    return Answer(found, [&]() -> CUiaItemProvider* {
        if (direction == NavigateDirection_FirstChild)
            return WithReference(Item(0));
        return direction == NavigateDirection_LastChild ? WithReference(Item(ItemCount() - 1)) : nullptr;
    });
}

HRESULT CUiaListProvider::GetRuntimeId(SAFEARRAY** id)
{
    return Answer(id, [] { return nullptr; });
}

HRESULT CUiaListProvider::get_BoundingRectangle(UiaRect* bounds)
{
    return Answer(bounds, [] { return UiaRect{}; });
}

HRESULT CUiaListProvider::GetEmbeddedFragmentRoots(SAFEARRAY** roots)
{
    return Answer(roots, [] { return nullptr; });
}

HRESULT CUiaListProvider::SetFocus()
{
    return Act([] { return true; });
}

HRESULT CUiaListProvider::get_FragmentRoot(IRawElementProviderFragmentRoot** root)
{
    return Answer(root, [&] { return WithReference(this); });
}

HRESULT CUiaListProvider::ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** found)
{
    return Answer(found, [&]() -> CUiaItemProvider* {
        const CWnd& window = *CWnd::FromHandle(Window());
        CPoint point(static_cast<int>(x), static_cast<int>(y));
        window.ScreenToClient(&point);
        if (!window.GetClientRect().PtInRect(point))
            return nullptr;
        for (int i = 0, count = ItemCount(); i < count; ++i)
        {
            if (RectOf(*m_list.UiaGetItemAt(i)).PtInRect(point))
                return WithReference(Item(i));
        }
        return nullptr;
    });
}

HRESULT CUiaListProvider::GetFocus(IRawElementProviderFragment** focused)
{
    return Answer(focused, [&] { return WithReference(Item(m_list.UiaGetActiveItem())); });
}

HRESULT CUiaListProvider::GetSelection(SAFEARRAY** items)
{
    return Answer(items, [&] {
        std::vector<IRawElementProviderSimple*> selected;
        for (int i = 0, count = ItemCount(); i < count; ++i)
        {
            if (m_list.UiaIsItemSelected(i))
                selected.push_back(Item(i));
        }
        return MakeArray(VT_UNKNOWN, selected.size(), [&](LONG i) { return selected[i]; });
    });
}

HRESULT CUiaListProvider::get_CanSelectMultiple(BOOL* multiple)
{
    return Answer(multiple, [&] { return m_list.UiaCanSelectMultiple(); });
}

HRESULT CUiaListProvider::get_IsSelectionRequired(BOOL* required)
{
    return Answer(required, [&] { return m_list.UiaIsSelectionRequired(); });
}

// An item.

bool CUiaItemProvider::Offers(PATTERNID pattern)
{
    return pattern == UIA_SelectionItemPatternId || (pattern == UIA_InvokePatternId && m_item.UiaEnableInvoke());
}

VARIANT CUiaItemProvider::Property(PROPERTYID property)
{
    switch (property)
    {
    case UIA_ControlTypePropertyId:
        return ControlType(m_item.m_type);
    case UIA_NamePropertyId:
        return StringVariant(m_item.UiaGetNameW());
    case UIA_AutomationIdPropertyId:
        return StringVariant(::SysAllocString(CString::Formatted(L"%d", m_item.m_id)));
    case UIA_IsEnabledPropertyId:
    case UIA_IsKeyboardFocusablePropertyId:
        return BoolVariant(::IsWindowEnabled(Window()));
    case UIA_HasKeyboardFocusPropertyId:
        return BoolVariant(::GetFocus() == Window() && List().UiaGetActiveItem() == m_item.m_id);
    case UIA_IsOffscreenPropertyId:
        return BoolVariant(VisibleRect().IsRectEmpty());
    default:
        return {};
    }
}

CRect CUiaItemProvider::VisibleRect() const
{
    const CWnd& window = *CWnd::FromHandle(Window());
    CRect rect = RectOf(m_item) & window.GetClientRect();
    if (rect.IsRectEmpty() || !window.IsWindowVisible())
        return {};
    window.ClientToScreen(&rect);
    return rect;
}

HRESULT CUiaItemProvider::Navigate(NavigateDirection direction, IRawElementProviderFragment** found)
{
    return Answer(found, [&]() -> IRawElementProviderFragment* {
        CUiaListProvider& list = List().UiaProvider();
        switch (direction)
        {
        case NavigateDirection_Parent:
            return WithReference(&list);
        case NavigateDirection_NextSibling:
            return WithReference(list.Item(m_item.m_id + 1));
        case NavigateDirection_PreviousSibling:
            return WithReference(list.Item(m_item.m_id - 1));
        default:
            return nullptr;
        }
    });
}

HRESULT CUiaItemProvider::GetRuntimeId(SAFEARRAY** id)
{
    return Answer(id, [&] {
        int parts[] = {kUiaAppendRuntimeId, m_item.m_id};
        return MakeArray(VT_I4, std::size(parts), [&](LONG i) { return &parts[i]; });
    });
}

HRESULT CUiaItemProvider::get_BoundingRectangle(UiaRect* bounds)
{
    return Answer(bounds, [&] {
        const CRect rect = VisibleRect();
        return UiaRect{double(rect.left), double(rect.top), double(rect.Width()), double(rect.Height())};
    });
}

HRESULT CUiaItemProvider::GetEmbeddedFragmentRoots(SAFEARRAY** roots)
{
    return Answer(roots, [] { return nullptr; });
}

HRESULT CUiaItemProvider::SetFocus()
{
    // The system has given the window the focus. Within it, the focus follows the selection.
    return Act([&] { return List().UiaGetActiveItem() == m_item.m_id || SUCCEEDED(Select()); });
}

HRESULT CUiaItemProvider::get_FragmentRoot(IRawElementProviderFragmentRoot** root)
{
    return Answer(root, [&] { return WithReference(&List().UiaProvider()); });
}

bool CUiaItemProvider::RaiseSelectionEvent(enUiaSelType change)
{
    constexpr EVENTID kEventOfChange[] = {kUiaSelectedEvent, kUiaAddedToSelectionEvent, kUiaRemovedFromSelectionEvent};
    return SUCCEEDED(UiaSystem().raiseEvent(this, kEventOfChange[change]));
}

HRESULT CUiaItemProvider::ChangeSelection(enUiaSelType change)
{
    const HRESULT result = Act([&] { return List().UiaSelectItem(m_item.m_id, change); });
    if (SUCCEEDED(result))
        RaiseSelectionEvent(change);
    return result;
}

HRESULT CUiaItemProvider::get_IsSelected(BOOL* selected)
{
    return Answer(selected, [&] { return List().UiaIsItemSelected(m_item.m_id); });
}

HRESULT CUiaItemProvider::get_SelectionContainer(IRawElementProviderSimple** list)
{
    return Answer(list, [&] { return WithReference(&List().UiaProvider()); });
}

HRESULT CUiaItemProvider::Invoke()
{
    const HRESULT result = Act([&] { return m_item.UiaEnableInvoke() && List().UiaInvokeItem(m_item.m_id); });
    if (SUCCEEDED(result))
        UiaSystem().raiseEvent(this, kUiaInvokedEvent);
    return result;
}
