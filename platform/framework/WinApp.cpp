#include "framework/WinApp.h"

#include "framework/Exception.h"
#include "framework/Modality.h"
#include "framework/Module.h"
#include "framework/RegKey.h"
#include "framework/ThreadState.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace
{
CWinApp* g_application = nullptr;

bool WalkPreTranslateTree(MSG& message)
{
    for (HWND window = message.hwnd; window; window = ::GetParent(window))
    {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (!object)
            continue;
        // A message whose window has just been destroyed has nowhere to go.
        if (object->PreTranslateMessage(&message) || !::IsWindow(message.hwnd))
            return true;
    }
    return false;
}

int ShowMessageBox(const wchar_t* text, const wchar_t* caption, UINT type)
{
    if (!(type & MB_ICONMASK))
        type |= (type & MB_TYPEMASK) == MB_YESNO || (type & MB_TYPEMASK) == MB_YESNOCANCEL ? MB_ICONQUESTION
                                                                                           : MB_ICONEXCLAMATION;
    // The system disables only the owner itself.
    const HWND owner = AfxGetPopupOwner(nullptr);
    const CDisabledWindow disabledTop(TopOwnerOf(owner));
    return ::MessageBox(owner, text, caption, type);
}
} // namespace

CWinApp::CWinApp(const wchar_t* name) : m_pszAppName(name)
{
    g_application = this;
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_COOL_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&classes);
}

CWinApp::~CWinApp()
{
    if (g_application == this)
        g_application = nullptr;
}

int CWinApp::Run()
{
    for (MSG message;;)
    {
        if (!::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            AfxWaitForMessage();
        else if (!AfxProcessMessage(message))
            return static_cast<int>(message.wParam);
    }
}

BOOL CWinApp::PreTranslateMessage(MSG* message)
{
    return WalkPreTranslateTree(*message);
}

void CWinApp::SetRegistryKey(const wchar_t* maker)
{
    m_profileKey = CString::Formatted(L"Software\\%s\\%s\\", maker, m_pszAppName);
}

CString CWinApp::SectionKey(const wchar_t* section) const
{
    return m_profileKey + section;
}

UINT CWinApp::GetProfileInt(const wchar_t* section, const wchar_t* entry, int fallback) const
{
    if (m_profileKey.IsEmpty())
        return fallback;
    return CRegKey::Open(HKEY_CURRENT_USER, SectionKey(section)).ReadNumber(entry).value_or(fallback);
}

BOOL CWinApp::WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value)
{
    return !m_profileKey.IsEmpty() && CRegKey::Create(HKEY_CURRENT_USER, SectionKey(section)).WriteNumber(entry, value);
}

CString CWinApp::GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* fallback) const
{
    if (m_profileKey.IsEmpty())
        return fallback;
    return CRegKey::Open(HKEY_CURRENT_USER, SectionKey(section)).ReadString(entry).value_or(fallback);
}

BOOL CWinApp::WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value)
{
    return !m_profileKey.IsEmpty() && CRegKey::Create(HKEY_CURRENT_USER, SectionKey(section)).WriteString(entry, value);
}

int CWinApp::DoMessageBox(const wchar_t* text, UINT type)
{
    return ShowMessageBox(text, m_pszAppName, type);
}

void CWinApp::ProcessWndProcException(std::exception_ptr exception, const MSG&)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const CUserException&)
    {
    }
    catch (const std::exception& error)
    {
        AfxMessageBox(CString::FromUtf8(error.what()), MB_ICONERROR);
    }
    catch (...)
    {
        AfxMessageBox(L"An unknown error occurred.", MB_ICONERROR);
    }
}

HCURSOR CWinApp::LoadCursor(UINT id)
{
    return ::LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_CURSOR), MAKEINTRESOURCE(id));
}

CWinApp* AfxGetApp()
{
    return g_application;
}

CWnd* AfxGetMainWnd()
{
    return g_application ? g_application->m_pMainWnd : nullptr;
}

int AfxMessageBox(const wchar_t* text, UINT type)
{
    return g_application ? g_application->DoMessageBox(text, type) : ShowMessageBox(text, L"", type);
}

int AfxMessageBox(UINT textId, UINT type)
{
    return AfxMessageBox(CString::FromResource(textId), type);
}

HWND AfxGetPopupOwner(const CWnd* parent)
{
    if (const HWND given = HandleOf(parent))
        return ::GetAncestor(given, GA_ROOT);
    const HWND main = HandleOf(AfxGetMainWnd());
    if (!main)
        return ::GetActiveWindow();
    const HWND popup = ::GetLastActivePopup(main);
    return ::IsWindowVisible(popup) ? popup : main;
}

bool AfxProcessMessage(MSG& message)
{
    if (message.message == WM_QUIT)
        return false;
    try
    {
        if (g_application ? g_application->PreTranslateMessage(&message) : WalkPreTranslateTree(message))
            return true;
    }
    catch (...)
    {
        AfxReportException(std::current_exception(), message);
        return true;
    }
    ::TranslateMessage(&message);
    ::DispatchMessage(&message);
    return true;
}

void AfxWaitForMessage()
{
    ThreadState().DropTemporaries();
    ::MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void AfxReportException(std::exception_ptr exception, const MSG& message) noexcept
{
    try
    {
        if (g_application)
            return g_application->ProcessWndProcException(exception, message);
    }
    catch (...)
    {
    }
    ::OutputDebugStringA(kUnreportedExceptionLine);
}
