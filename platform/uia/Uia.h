// UI Automation for controls. A control derives from a server base (SimpleServer.h, ListServer.h), which makes the
// COM providers when a client first asks. Calls arrive on the window's thread, which must be a COM apartment.
#pragma once

#include "framework/Api.h"

class CUiaProvider;

enum enUiaCtrlType
{
    UiaCtrlType_List = 0,
    UiaCtrlType_ListItem = 1
};

enum enUiaSelType
{
    UiaSelType_Select = 0, ///< the item becomes the whole selection
    UiaSelType_Add = 1,
    UiaSelType_Remove = 2
};

/// What UiaOnGetObject returns for a WM_GETOBJECT that is not UI Automation's.
constexpr LRESULT kUiaNotHandled = -1;

/// Whether there are clients to serve: one listens for events, or has asked for a control that still exists.
VELA_PLATFORM_API BOOL UiaIsEnabled();

/// A server's hold on its provider. Clients may keep the provider for longer; it then tells them that its element
/// is no longer available.
class VELA_PLATFORM_API CUiaLink
{
public:
    CUiaLink() = default;
    CUiaLink(const CUiaLink&) = delete;
    CUiaLink& operator=(const CUiaLink&) = delete;
    ~CUiaLink() { Disconnect(); }

    void Disconnect() { Reset(nullptr); }

    /// The server's provider, made on first use and again when the server has a new window.
    template <class Provider, class Server>
    Provider& Get(Server& server, HWND window)
    {
        if (!Serves(window))
            Reset(new Provider(server, window));
        return static_cast<Provider&>(*m_provider);
    }

private:
    bool Serves(HWND window) const;
    void Reset(CUiaProvider* provider);

    CUiaProvider* m_provider = nullptr;
};
