#pragma once

#include "framework/Dialog.h"
#include "framework/html/HtmlPageView.h"

#include <mshtmhst.h>
#include <oaidl.h>

/// A dialog that shows local HTML pages in its child 102, which the template holds as a placeholder. The pages are
/// shown by the platform's own page view, which reads the same files as a browser control would and raises the
/// same BeforeNavigate2 event for every navigation, links included, so that the dialog can cancel it.
class VELA_PLATFORM_API CDHtmlDialog : public CDialog
{
    DECLARE_DYNAMIC(CDHtmlDialog)

public:
    /// The browser's child id.
    static constexpr UINT kBrowserId = 102;

    /// A template without an HTML resource: the pages are files.
    explicit CDHtmlDialog(UINT templateId, UINT htmlResourceId = 0, CWnd* parent = nullptr);

    /// A file's path or a file:/// URL.
    void Navigate(const wchar_t* url);
    CString GetCurrentUrl() const { return m_view.GetLocationURL(); }
    CHtmlPageView& GetView() { return m_view; }

    /// The flags that the page host gives the browser (DOCHOSTUIFLAG_...).
    void GetHostInfo(DOCHOSTUIINFO* info) const;
    void SetHostFlags(DWORD flags) { m_hostFlags = flags; }

    BOOL OnInitDialog() override;

protected:
    virtual void OnBeforeNavigate(IDispatch* browser, const wchar_t* url);
    virtual void OnNavigateComplete(IDispatch* browser, const wchar_t* url);
    /// The browser's BeforeNavigate2 event. It passes the URL to OnBeforeNavigate and lets the navigation go on;
    /// a dialog that overrides it may set `cancel`.
    virtual void _OnBeforeNavigate2(IDispatch* browser, VARIANT* url, VARIANT* flags, VARIANT* targetFrame,
                                    VARIANT* postData, VARIANT* headers, BOOL* cancel);
    /// Asked before the browser shows its context menu: S_OK shows none.
    virtual HRESULT ShowContextMenu(DWORD id, POINT* point, IUnknown* target, IDispatch* element);

    afx_msg void OnDestroy();
    afx_msg LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    bool RaiseBeforeNavigate2(const CString& url);

    CHtmlPageView m_view;
    DWORD m_hostFlags = 0;
};
