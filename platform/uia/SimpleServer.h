#pragma once

#include "uia/Uia.h"

#include <oleauto.h>

class CObject;

/// What a window that is a single element tells its provider.
class IUiaWinSimpleServer
{
public:
    virtual HWND UiaGetHwnd() = 0;
    /// Whether the element has the value pattern, which makes it an edit box to clients.
    virtual BOOL UiaEnableValue() = 0;
    /// The caller frees the string.
    virtual BSTR UiaGetValueW() = 0;
    virtual BOOL UiaSetValueW(const wchar_t* value) = 0;
    /// Does what a client asked for, given as text. FALSE refuses.
    virtual BOOL UiaRunInternalCommandW(const wchar_t* command) = 0;
    virtual ~IUiaWinSimpleServer() = default;
    /// Whether the element has the invoke pattern: it does something when clicked.
    virtual BOOL UiaEnableInvoke() = 0;
    /// Does what a click would, for a client. FALSE refuses.
    virtual BOOL UiaInvoke() = 0;
};

/// The base of a control that is a single element. It supplies UiaGetHwnd and passes on WM_GETOBJECT:
///
///     const LRESULT result = UiaOnGetObject(wParam, lParam, this);
///     return result >= 0 ? result : CWnd::OnGetObject(wParam, lParam);
class VELA_PLATFORM_API CUiaBaseWinSimpleServer : public IUiaWinSimpleServer
{
public:
    BOOL UiaEnableValue() override { return FALSE; }
    /// The window's text.
    BSTR UiaGetValueW() override;
    /// Runs the value as an internal command.
    BOOL UiaSetValueW(const wchar_t* value) override;
    BOOL UiaRunInternalCommandW(const wchar_t*) override { return FALSE; }
    BOOL UiaEnableInvoke() override { return FALSE; }
    BOOL UiaInvoke() override { return FALSE; }

    /// Answers WM_GETOBJECT; negative when the message is not for UI Automation.
    LRESULT UiaOnGetObject(WPARAM wParam, LPARAM lParam, CObject* control);
    /// Tells clients of the command that would repeat what the user just did: the element's new value.
    BOOL UiaIssueInternalCommandW(const wchar_t* command);
    /// Tells clients that the element was invoked, as the user's click just did.
    BOOL UiaEvent_Invoke();

private:
    CUiaLink m_link;
};
