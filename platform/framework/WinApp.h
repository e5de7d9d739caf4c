#pragma once

#include "framework/CmdTarget.h"
#include "framework/String.h"

#include <exception>

class CWnd;

constexpr UINT ID_HELP = 57670;
/// A dialog's help topic is this plus its help id.
constexpr DWORD HID_BASE_RESOURCE = 0x20000;

/// The program: a host makes one, on its user-interface thread, before it uses a control.
class VELA_PLATFORM_API CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)

public:
    /// The name is borrowed.
    explicit CWinApp(const wchar_t* name);
    ~CWinApp() override;

    /// Pumps messages until WM_QUIT, and returns its exit code.
    int Run();
    /// Offers a queued message to its window and that window's parents. TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* message);

    /// Puts the profile under HKEY_CURRENT_USER\Software\<maker>\<name>. Until then it keeps nothing.
    void SetRegistryKey(const wchar_t* maker);
    UINT GetProfileInt(const wchar_t* section, const wchar_t* entry, int fallback) const;
    BOOL WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value);
    CString GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* fallback = nullptr) const;
    BOOL WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value);

    /// The help hook. The default has no help to show.
    virtual void WinHelp(DWORD_PTR /*topic*/, UINT /*command*/ = HELP_CONTEXT) {}
    /// Shows what AfxMessageBox is given.
    virtual int DoMessageBox(const wchar_t* text, UINT type);
    /// Reports an exception that left a message handler. The default shows its text.
    virtual void ProcessWndProcException(std::exception_ptr exception, const MSG& message);

    /// From the resource chain.
    static HCURSOR LoadCursor(UINT id);

    const wchar_t* m_pszAppName;
    /// Borrowed. A CFrameWnd that is the main window ends the program when it is destroyed.
    CWnd* m_pMainWnd = nullptr;

private:
    CString SectionKey(const wchar_t* section) const;

    CString m_profileKey;
};

/// Null when the host has made no application object.
VELA_PLATFORM_API CWinApp* AfxGetApp();
VELA_PLATFORM_API CWnd* AfxGetMainWnd();

VELA_PLATFORM_API int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);
VELA_PLATFORM_API int AfxMessageBox(UINT textId, UINT type = MB_OK);

/// The top-level window that owns a pop-up opened for `parent`; without one, the main window's last active pop-up.
VELA_PLATFORM_API HWND AfxGetPopupOwner(const CWnd* parent);

/// Pre-translates, translates and dispatches a message taken from the queue. False, doing nothing, for WM_QUIT.
VELA_PLATFORM_API bool AfxProcessMessage(MSG& message);
/// Idles until there is a message, also one that was sent and never reaches the queue.
VELA_PLATFORM_API void AfxWaitForMessage();
/// Hands an exception that must go no further to the application object. Without one, or when it fails, the
/// debugger is told with this line.
inline constexpr const char* kUnreportedExceptionLine =
    "An exception left a message handler and could not be reported.\n";
VELA_PLATFORM_API void AfxReportException(std::exception_ptr exception, const MSG& message) noexcept;
