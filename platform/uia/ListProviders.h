// The COM objects behind a list server and its items. Private to this folder.
#pragma once

#include "framework/Geometry.h"
#include "uia/ListServer.h"
#include "uia/Provider.h"

class CUiaListProvider final
    : public TUiaProvider<IRawElementProviderFragment, IRawElementProviderFragmentRoot, ISelectionProvider>
{
public:
    CUiaListProvider(CUiaBaseWinListServer& list, HWND window) : TUiaProvider(window, EKind::Window), m_list(list) {}

    /// Null outside the list.
    CUiaItemProvider* Item(int index);

    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment** found) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* bounds) override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override;
    HRESULT STDMETHODCALLTYPE SetFocus() override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override;

    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                       IRawElementProviderFragment** found) override;
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** focused) override;

    HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** items) override;
    HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL* multiple) override;
    HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL* required) override;

private:
    bool Offers(PATTERNID pattern) override { return pattern == UIA_SelectionPatternId; }
    VARIANT Property(PROPERTYID property) override;
    int ItemCount();

    CUiaBaseWinListServer& m_list;
};

class CUiaItemProvider final : public TUiaProvider<IRawElementProviderFragment, ISelectionItemProvider, IInvokeProvider>
{
public:
    CUiaItemProvider(CUiaBaseWinlessListItemServer& item, HWND window)
        : TUiaProvider(window, EKind::PartOfWindow), m_item(item)
    {
    }

    bool RaiseSelectionEvent(enUiaSelType change);

    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment** found) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* bounds) override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override;
    HRESULT STDMETHODCALLTYPE SetFocus() override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override;

    HRESULT STDMETHODCALLTYPE Select() override { return ChangeSelection(UiaSelType_Select); }
    HRESULT STDMETHODCALLTYPE AddToSelection() override { return ChangeSelection(UiaSelType_Add); }
    HRESULT STDMETHODCALLTYPE RemoveFromSelection() override { return ChangeSelection(UiaSelType_Remove); }
    HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* selected) override;
    HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** list) override;

    HRESULT STDMETHODCALLTYPE Invoke() override;

private:
    bool Offers(PATTERNID pattern) override;
    VARIANT Property(PROPERTYID property) override;
    HRESULT ChangeSelection(enUiaSelType change);
    /// On the screen; empty when the item is scrolled out of view or its window is hidden.
    CRect VisibleRect() const;
    CUiaBaseWinListServer& List() const { return *m_item.m_list; }

    CUiaBaseWinlessListItemServer& m_item;
};
