#pragma once

#include "framework/Object.h"

#include <span>

class CCmdTarget;

/// A message on its way through a message map.
struct SMessageCall
{
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT code = 0; ///< of a command or notification
    UINT id = 0;   ///< of its sender
    LRESULT result = 0;
};

struct AFX_MSGMAP_ENTRY
{
    /// Calls the handler. False leaves the message unhandled.
    using Invoker = bool (*)(CCmdTarget&, SMessageCall&);

    UINT message;
    UINT code;
    UINT firstId;
    UINT lastId;
    Invoker invoke;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* base;
    std::span<const AFX_MSGMAP_ENTRY> entries;
};

/// Added to a message that a parent hands back to the control that caused it.
constexpr UINT WM_REFLECT_BASE = 0x10000;
/// All the WM_CTLCOLOR... messages, as message maps see them.
constexpr UINT kFoldedCtlColor = 0x0019;

/// An object with a message map. The macros that fill the map are in MessageMap.h.
class VELA_PLATFORM_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    /// Offers a command or notification to this object, and to those that it passes such messages on to.
    virtual bool OnCmdMsg(SMessageCall& call) { return Dispatch(call); }

protected:
    static const AFX_MSGMAP* GetThisMessageMap() { return nullptr; }
    virtual const AFX_MSGMAP* GetMessageMap() const { return nullptr; }

    /// Calls the most derived class's handler, which may delete this object. False when there is none or it declined.
    bool Dispatch(SMessageCall& call);
};

#define afx_msg

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;
