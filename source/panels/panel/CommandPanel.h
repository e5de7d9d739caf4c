#pragma once

#include "framework/ComBSTR.h"
#include "framework/ComPtr.h"
#include "framework/Wnd.h"
#include "panels/tabs/OutlookTab.h"

#include <memory>
#include <utility>
#include <vector>

class CFrameWnd;
class CMsgCenter;
class CMsgCenterTab;
class CPage;
class CSeparator;
class CXCachedImage;
struct ICommandExecutionContext;
struct IMessagingSystem;
struct ITlxVela;

/// The editor's side command panel. Its non-client area holds a stack of tabs: those up to the active one in a band
/// above the client area, the others in a band below. The client area shows the current page, a scrolling column of
/// command buttons, section headers and embedded host windows, or in its place an external host window. The message
/// centre stands below the panel in the same parent, and the two share the height that the parent gives the panel.
///
/// The host builds all content: tabs (CreateNewTab), pages (CreateNewPage and CPage's own), the message centre, and
/// hands in its execution context, whose events 76 and 77 bring back a tab's own page and make it forget its last
/// command. The panel owns its pages, its tab list, the message centre and its images; the external page stays the
/// host's. A derived class hooks in through the five virtual operations, which keep this order.
///
/// Everything is drawn by the skin's command panel operations into two off-screen images, one for the client area and
/// one for the window, that are copied to the screen and rendered again only when stale.
class VELA_CONTROLS_API CCommandPanel : public CWnd
{
    DECLARE_DYNCREATE(CCommandPanel)

public:
    CCommandPanel();
    ~CCommandPanel() override;

    /// Fills a page before it is shown: the base shows the page with that id. Without `force` a page that is shown
    /// already stays as it is.
    virtual void LoadPage(const CString& pageId, bool force);
    virtual bool IsButtonEnabled(CPageElement* element);
    /// Runs what the element's command type stands for. `byUser` is true for a click in the client area.
    virtual void ButtonPressed(CPageElement* element, bool byUser);
    /// After the active tab changed.
    virtual void OnActiveTabChanged() {}
    /// The host's idle update: enables each button of the current page as IsButtonEnabled says.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);

    /// Heads the tab list with the navigation bar, once. Until then both areas show the window colour.
    void Initialize();
    COutlookTab* CreateNewTab(CComBSTR title);
    /// With `beforeLast` the tab goes before the last entry, where the message centre's tab stands; in an empty list
    /// it is appended.
    COutlookTab* CreateNewTab(CComBSTR title, TABENUM kind, bool beforeLast);
    CPage* CreateNewPage(CComBSTR name);
    CMsgCenter* CreateMessageCenter(CString title, IMessagingSystem* messaging, ITlxVela* tlx, bool showMinButton);
    void InitMessageCenter(IMessagingSystem* messaging, ITlxVela* tlx);
    CMsgCenter* GetMessageCenter() const { return m_msgCenter; }
    /// Registers for the host's events 76 and 77 through the context's event sink, after ending the registrations
    /// with the earlier context. Null only ends them. When the earlier sink refuses to end one, the other is ended all
    /// the same, the refused one is kept for the next try, and the failure goes to the caller.
    void SetExecutionContext(ICommandExecutionContext* context);
    static void EventCallback(ICommandExecutionContext* context, int event, void* user);

    /// Shows the first page.
    void LoadHomePage();
    void SetActiveTab(int number);
    COutlookTab* GetActiveTab();
    /// -1 when no tab is active.
    int GetActiveTabNumber();
    /// The number of tabs before it; of all tabs when it is not in the list.
    int GetTabIndex(COutlookTab* tab);
    COutlookTab* FindTab(CComBSTR commandName);
    COutlookTab* FindTab(TABENUM kind);
    CPage* FindPage(CComBSTR name);
    CPage* FindPageByID(const CString& id);
    /// Makes a command button the active tab's last command, or with a tab makes the active tab forget its own.
    void AddToHistory(CPageElement* element);
    void SetPageHelpText(CString text);
    /// Shows a host window over the client area in place of a page, until the next LoadPage.
    void SetExternalPage(CWnd* window);
    void ToggleMsgCenter();
    bool IsMsgCenterOpen();
    void ShowMsgArchive();
    void SetMsgCenterMinButton(bool show);
    /// Draws the tab stack again, and has the frame measured again when its bands changed height.
    void InvalidateNCArea();

    /// What tests and the host read of the layout.
    CPage* GetCurrentPage() const { return m_currentPage; }
    int GetTopBand() const { return m_topBand; }
    int GetBottomBand() const { return m_bottomBand; }
    const std::vector<CPageElement*>& GetTabList() const { return m_tabs; }

protected:
    void InternalSetActiveTab(int number, bool load);
    void InternalSetActiveTab(COutlookTab* tab);
    void UpdateScrollbars(CPage* page, int position);
    void DrawNCArea(CDC* dc, bool measure);
    void ResizeForEmbeddedWindow(CWnd* window);

    BOOL PreCreateWindow(CREATESTRUCT& creation) override;

    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnNCMouseLeave(WPARAM, LPARAM);
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcMouseMoveMessage(WPARAM hitTest, LPARAM point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    afx_msg LRESULT OnNcLButtonDblClkMessage(WPARAM hitTest, LPARAM point);
    afx_msg void OnWindowPosChanging(WINDOWPOS* position);
    DECLARE_MESSAGE_MAP()

private:
    /// The entry of the tab list that is the tab of that number, or null.
    COutlookTab* TabAt(int number);
    /// The message centre's entry of the tab list, or null.
    CMsgCenterTab* MsgCenterEntry();
    /// The topmost hit entry of the tab list at a window-relative point, or the first highlighted one.
    CPageElement* HitTabList(CPoint point);
    CPageElement* HighlightedInTabList();
    /// Measures the current page on the client image, or on a temporary one before the first paint.
    void MeasurePage(CPage& page);
    /// Whether the element still stands on one of the panel's pages.
    bool IsOnAnyPage(const CPageElement* element) const;
    void PressTab(COutlookTab* tab);
    void FlipSection(CSeparator* header);
    void ClearStaleTabTexts(int keep);
    void EndEventRegistrations();
    void PressInTabStack(CPoint screenPoint, UINT captionMessage);
    /// The window and client rectangles relative to the window's top-left corner, and that corner on the screen.
    CPoint NonClientRects(CRect& window, CRect& client) const;
    /// Places and draws the entries of the band above the client area; the index of the first entry below it.
    size_t LayOutTopBand(bool measure);
    /// Places and draws the entries from `first` on in the band that ends at the window's bottom.
    void LayOutBottomBand(size_t first, int windowBottom, bool measure);
    void MarkClientStale(const RECT* rect);

    std::vector<CPage*> m_pages;
    std::vector<CPageElement*> m_tabs;
    CMsgCenter* m_msgCenter = nullptr;
    CMsgCenterTab* m_msgCenterTab = nullptr;
    int m_topBand = 0;
    int m_bottomBand = 0;
    /// The bands that the client area was last fitted between.
    std::pair<int, int> m_frameBands{0, 0};
    CWnd* m_externalPage = nullptr;
    CPage* m_currentPage = nullptr;
    bool m_initialized = false;
    bool m_trackingMouse = false;
    std::unique_ptr<CXCachedImage> m_clientImage;
    std::unique_ptr<CXCachedImage> m_nonClientImage;
    bool m_nonClientStale = true;
    bool m_clientStale = true;
    int m_eventCookies[2] = {0, 0};
    CComPtr<ICommandExecutionContext> m_context;
};
