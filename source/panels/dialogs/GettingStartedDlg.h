#pragma once

#include "frame/Api.h"
#include "framework/DHtmlDialog.h"
#include "framework/Gdi.h"
#include "framework/Scope.h"
#include "xui/XMFCDarkButton.h"
#include "xui/XUICheckBoxButton.h"

#include <vector>

/// Posted to the main window for a help link of a page. lParam is a buffer of kHelpTopicLength wide characters,
/// made with new[], that holds the topic; the receiver frees it with delete[].
#define WM_SHOW_HELP_TOPIC (WM_USER + 0x164)

/// One feature page: its file, the registry value that remembers "do not show again", and its neighbours.
struct SGettingStartedData
{
    CString strPage;
    CString strRegistryName;
    CString strBackPage;
    CString strNextPage;
};

/// The table of feature pages.
class VELA_CONTROLS_API CGettingStartedBase
{
public:
    /// The run-once value of a page of the table, matched exactly; empty for any other.
    static CString GetRegistryName(const CString& page);

protected:
    static const std::vector<SGettingStartedData>& GetPages();
    /// The first row whose page occurs in the URL.
    BOOL FindPageInfo(const CString& url, SGettingStartedData& out) const;

private:
    static void InitPages();

    static std::vector<SGettingStartedData> m_aPage;
};

/// Introduces the application's features in local HTML pages, with a "do not show again" box that each page
/// remembers under the current user's product key. Help links of the pages go to the main window as
/// WM_SHOW_HELP_TOPIC; the page stays.
class VELA_CONTROLS_API CGettingStartedDlg : public CDHtmlDialog, public CGettingStartedBase
{
public:
    static constexpr int kHelpTopicLength = 260;
    /// Under HKEY_CURRENT_USER. The key is never made here: the application's installer makes it.
    static CString RunOnceKeyPath();

    explicit CGettingStartedDlg(CWnd* parent = nullptr);

    /// Before DoModal: the page to show first, a file of the table.
    void SetInitialPageName(const wchar_t* page) { m_initialPage = page; }
    /// Before DoModal: the pages' folder.
    void SetNavigationContentPath(const wchar_t* path);
    CString GetNavigationContentPath() const { return m_contentPath; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnBeforeNavigate(IDispatch* browser, const wchar_t* url) override;
    void OnNavigateComplete(IDispatch* browser, const wchar_t* url) override;
    void _OnBeforeNavigate2(IDispatch* browser, VARIANT* url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                            VARIANT* headers, BOOL* cancel) override;
    /// The pages show no context menu.
    HRESULT ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override { return S_OK; }

    void NavigateTo(const wchar_t* page);
    void OnBack();
    void OnNext();

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnNavigateVtlBrightstackPage() { NavigateTo(L"Brightstack.html"); }
    afx_msg void OnNavigateVtlMergewellPage() { NavigateTo(L"Mergewell.html"); }
    afx_msg void OnNavigateVtlGlidecutPage() { NavigateTo(L"Glidecut.html"); }
    afx_msg void OnNavigateVtlFacetrawl() { NavigateTo(L"Facetrawl.html"); }
    afx_msg void OnNavigateVtlImportGeoData() { NavigateTo(L"Locorium.html"); }
    afx_msg void OnNavigateVtlQuickmood() { NavigateTo(L"Quickmoods.html"); }
    afx_msg void OnNavigateVtlJourneylet() { NavigateTo(L"Journeylet.html"); }
    afx_msg void OnNavigateVtlRawsoloPhoto() { NavigateTo(L"RawsoloPhoto.html"); }
    afx_msg void OnClose() { OnOK(); }
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR id);

    DECLARE_MESSAGE_MAP()

private:
    /// The nearest ancestor that shows, to centre over; null without one.
    CWnd* GetCenterWindow() const;
    int FooterHeight() const;
    /// The page buttons, in a row between the check box and the close button.
    void PlacePageButtons(int footerTop, int footerHeight, int left, int right);

    static constexpr UINT_PTR kRaiseTimer = 1;

    CSize m_minTrackSize;
    CString m_contentPath;
    CString m_initialPage = L"Facetrawl.html";
    CBrush m_background;
    COLORREF m_footerShade = CLR_INVALID;
    COLORREF m_footerBackground = CLR_INVALID;
    CWindowTimer m_timer{kRaiseTimer};
    CXUICheckBoxButton m_doNotShow;
    CXMFCDarkButton m_close;
};
