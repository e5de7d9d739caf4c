// The system's side of UI Automation: what the compiler's headers lack, and the functions, which have no import
// library.
#pragma once

#include "framework/Api.h"
#include "framework/ComPtr.h"

// MinGW's uiautomationcoreapi.h is not valid C++, so uiautomation.h cannot be included.
#include <uiautomationclient.h>

/// The object id of a WM_GETOBJECT from UI Automation.
constexpr LONG kUiaRootObjectId = -25;
/// Starts a runtime id that is unique only within its window.
constexpr int kUiaAppendRuntimeId = 3;

constexpr CONTROLTYPEID kUiaEditControl = 50004;
constexpr CONTROLTYPEID kUiaListItemControl = 50007;
constexpr CONTROLTYPEID kUiaListControl = 50008;

constexpr EVENTID kUiaInvokedEvent = 20009;
constexpr EVENTID kUiaAddedToSelectionEvent = 20010;
constexpr EVENTID kUiaRemovedFromSelectionEvent = 20011;
constexpr EVENTID kUiaSelectedEvent = 20012;

constexpr int kUiaChildrenInvalidated = 2;

constexpr auto kUiaElementNotEnabled = static_cast<HRESULT>(0x80040200);
constexpr auto kUiaElementNotAvailable = static_cast<HRESULT>(0x80040201);
constexpr auto kUiaInvalidOperation = static_cast<HRESULT>(0x80131509);

#ifndef __IValueProvider_INTERFACE_DEFINED__
struct IValueProvider : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE SetValue(const wchar_t* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};
VELA_INTERFACE_ID(IValueProvider, 0xc7935180, 0x6fb3, 0x4201, 0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a)

struct IInvokeProvider : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
VELA_INTERFACE_ID(IInvokeProvider, 0x54fcb24b, 0xe18e, 0x47a2, 0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2)

struct ISelectionProvider : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** items) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL* multiple) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL* required) = 0;
};
VELA_INTERFACE_ID(ISelectionProvider, 0xfb8b03af, 0x3bdf, 0x48d4, 0xbd, 0x36, 0x1a, 0x65, 0x79, 0x3b, 0xe1, 0x68)

struct ISelectionItemProvider : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* selected) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** list) = 0;
};
VELA_INTERFACE_ID(ISelectionItemProvider, 0x2acad808, 0xb2d4, 0x452d, 0xa4, 0x07, 0x91, 0xff, 0x1a, 0xd1, 0x67, 0xb2)
#endif

/// The functions of uiautomationcore.dll. One that the system lacks does nothing and returns 0.
struct SUiaSystem
{
    BOOL(WINAPI* clientsAreListening)();
    LRESULT(WINAPI* returnRawElementProvider)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
    HRESULT(WINAPI* hostProviderFromHwnd)(HWND, IRawElementProviderSimple**);
    HRESULT(WINAPI* raiseEvent)(IRawElementProviderSimple*, EVENTID);
    HRESULT(WINAPI* raisePropertyChanged)(IRawElementProviderSimple*, PROPERTYID, VARIANT from, VARIANT to);
    HRESULT(WINAPI* raiseStructureChanged)(IRawElementProviderSimple*, int change, int* runtimeId, int length);
};

/// Loads the library on first use. A test replaces entries to play the client.
VELA_PLATFORM_API SUiaSystem& UiaSystem();
