// The editor's in-product messaging: its messaging system, the callbacks it makes, and the product data that the
// message archive shows.
#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"

#include <cstddef>

/// A message as the messaging system hands it to a callback; only the system that made it can read it.
struct IXMLDOMNode;
/// Travels with the messaging system; the library only keeps it.
struct ITlxVela;
/// The editor's branding; the library only names it.
class VVelaBranding;

/// How a pushed message asks to be shown; the values are the messaging system's.
enum eIPM_PUSH_DISPLAY_TYPE : int
{
};

/// The base of every callback object of the messaging system.
struct ITlxCallback
{
protected:
    ~ITlxCallback() = default;
};

/// What the messaging system calls on the object that holds its view of the current messages. Texts are wide strings.
struct IMessageCallback : ITlxCallback
{
    /// A link of a message asks for a command. True when the callback takes it.
    virtual bool OnCommandInvoked(const wchar_t* command, const wchar_t* argument, const wchar_t* text,
                                  HWND window) = 0;
    virtual bool OnOnlineFeatureChanged() = 0;
    /// A message arrived or changed.
    virtual void OnMessageChanged(IXMLDOMNode* message) = 0;
    virtual bool OnInvokeMessageArchive(HWND window) = 0;
    virtual bool OnInvokeMessagePreferences(HWND window) = 0;
    virtual bool OnPushMessageToBeDisplayed(const wchar_t* id, eIPM_PUSH_DISPLAY_TYPE type, long width, long height,
                                            bool modal, HWND window) = 0;
    virtual void OnCloseWindow(const wchar_t* text) = 0;

protected:
    ~IMessageCallback() = default;
};

/// The editor's messaging system. It owns the messages, their storage and the view windows it creates; the holder of
/// a view ends it with WM_CLOSE. A read fills `buffer` with a terminated text of at most `*size` characters and is
/// true on success. The system keeps one callback, which null detaches.
struct IMessagingSystem
{
    virtual HWND CreateMessageCenterView(RECT* rect, HWND parent) = 0;
    virtual HWND CreateArchiveView(RECT* rect, HWND parent, int reserved) = 0;
    virtual HWND CreateMessageView(RECT* rect, HWND parent, const wchar_t* messageId, int reserved) = 0;
    virtual void SetCallback(IMessageCallback* callback) = 0;
    /// The path of the icon that stands for an important message, in 512 characters.
    virtual void GetIconPath(wchar_t* buffer, size_t size) = 0;
    virtual bool GetMessageElementAttribute(const wchar_t* messageId, const wchar_t* element, const wchar_t* attribute,
                                            wchar_t* buffer, size_t* size) = 0;
    virtual bool GetMessageAttribute(const wchar_t* messageId, const wchar_t* attribute, wchar_t* buffer,
                                     size_t* size) = 0;
    virtual bool GetNodeAttribute(IXMLDOMNode* message, const wchar_t* attribute, wchar_t* buffer, size_t* size) = 0;
    virtual int GetMessageCount(const wchar_t* category, int reserved) = 0;
    /// The id of the message at that index of the category.
    virtual bool GetMessageId(const wchar_t* category, int index, wchar_t* buffer, size_t* size, int reserved) = 0;
    /// Told on every toggle of the message centre.
    virtual void SetMessageCenterOpen(bool open) = 0;
    virtual void OnArchiveClosed() = 0;
    /// Before the message centre lets go of the system.
    virtual void OnMessageCenterClosed() = 0;

protected:
    ~IMessagingSystem() = default;
};

/// What the editor is: its edition and its name.
struct IProductInfo : IUnknown
{
    virtual int GetEdition() = 0;
    virtual CString GetProductName() = 0;
};
VELA_INTERFACE_ID(IProductInfo, 0x7D21E0A9, 0x4C3B, 0x4F86, 0x9A, 0x15, 0xB2, 0x6E, 0x08, 0xD4, 0x73, 0xC1)
