/*
 * Swaps a dialog's placeholder control for a page view and turns the view's callbacks into
 * overridable navigation events. A navigation goes through RaiseBeforeNavigate2 and
 * _OnBeforeNavigate2 to OnBeforeNavigate, and the cancel flag comes back from _OnBeforeNavigate2.
 * OnInitDialog connects the callbacks and OnDestroy disconnects them; Navigate does nothing until
 * the view has a window.
 */
#include "framework/DHtmlDialog.h"

#include "framework/Menu.h"
#include "framework/MessageMap.h"

#include <windowsx.h>

IMPLEMENT_DYNAMIC(CDHtmlDialog, CDialog)

namespace
{
/// The command of the page view's own menu.
constexpr UINT kReloadCommand = 1;
} // namespace

BEGIN_MESSAGE_MAP(CDHtmlDialog, CDialog)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_CONTEXTMENU, &CDHtmlDialog::OnContextMenu)
END_MESSAGE_MAP()

CDHtmlDialog::CDHtmlDialog(UINT templateId, UINT, CWnd* parent) : CDialog(templateId, parent) {}

void CDHtmlDialog::GetHostInfo(DOCHOSTUIINFO* info) const
{
    if (!info)
        return;
    info->cbSize = sizeof *info;
    info->dwFlags = m_hostFlags;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
}

BOOL CDHtmlDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The view takes the placeholder's place in the layout and the tab order.
    CRect place;
    HWND after = HWND_TOP;
    if (CWnd* placeholder = GetDlgItem(kBrowserId))
    {
        place = placeholder->GetRectInParent();
        // Read before the placeholder is destroyed. Null means that it was the first child, so the
        // view then goes to the top.
        after = ::GetWindow(*placeholder, GW_HWNDPREV);
        placeholder->DestroyWindow();
    }
    m_view.onBeforeNavigate = [this](const CString& url) { return RaiseBeforeNavigate2(url); };
    m_view.onNavigateComplete = [this](const CString& url) { OnNavigateComplete(nullptr, url); };
    if (m_view.Create(place, this, kBrowserId))
        ::SetWindowPos(m_view, after ? after : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CDHtmlDialog::Navigate(const wchar_t* url)
{
    if (m_view.m_hWnd && url)
        m_view.Navigate(url);
}

bool CDHtmlDialog::RaiseBeforeNavigate2(const CString& url)
{
    VARIANT address{}, none{};
    address.vt = VT_BSTR;
    // The variant owns this copy of the URL until VariantClear frees it, after the handlers have
    // run.
    address.bstrVal = ::SysAllocString(url);
    BOOL cancel = FALSE;
    _OnBeforeNavigate2(nullptr, &address, &none, &none, &none, &none, &cancel);
    ::VariantClear(&address);
    return cancel != FALSE;
}

void CDHtmlDialog::_OnBeforeNavigate2(IDispatch* browser, VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*,
                                      BOOL* cancel)
{
    // Cleared before OnBeforeNavigate runs, so an override that calls this base version must set
    // cancel after the call, not before.
    if (cancel)
        *cancel = FALSE;
    OnBeforeNavigate(browser, url && url->vt == VT_BSTR ? url->bstrVal : L"");
}

void CDHtmlDialog::OnBeforeNavigate(IDispatch*, const wchar_t*) {}

void CDHtmlDialog::OnNavigateComplete(IDispatch*, const wchar_t*) {}

HRESULT CDHtmlDialog::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*)
{
    return S_FALSE;
}

LRESULT CDHtmlDialog::OnContextMenu(WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<HWND>(wParam) != m_view.m_hWnd)
        return Default();
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (ShowContextMenu(CONTEXT_MENU_DEFAULT, &point, nullptr, nullptr) == S_OK)
        return 0;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kReloadCommand, L"&Reload");
    // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed,
    // instead of sending WM_COMMAND.
    if (menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this) == kReloadCommand)
        m_view.Navigate(m_view.GetLocationURL());
    return 0;
}

void CDHtmlDialog::OnDestroy()
{
    // Both callbacks capture this dialog, so they are dropped before the base class handles the
    // destruction.
    m_view.onBeforeNavigate = nullptr;
    m_view.onNavigateComplete = nullptr;
    CDialog::OnDestroy();
}
