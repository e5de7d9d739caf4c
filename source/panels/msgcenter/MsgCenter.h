// The message centre below the command panel: its window, its tab in the panel's tab stack and its archive dialog.
#pragma once

#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "host/Messaging.h"
#include "panels/tabs/OutlookTab.h"

class CCommandPanel;
struct ICommandExecutionContext;

/// The window below the command panel, a sibling of the panel, that holds the messaging system's view of the current
/// messages in a column 190 pixels wide at 96 dpi, and wider in proportion at a larger scale. Its frame is the skin's
/// and has a size grip at the bottom-left corner that sizes the main window. The view is the messaging system's; the
/// window ends it with WM_CLOSE.
class VELA_CONTROLS_API CMsgCenter : public CStatic
{
public:
    CMsgCenter();
    ~CMsgCenter() override;

    /// Shows that system's view of the current messages, closing the earlier view. Null changes nothing.
    virtual void SetMessagingSystem(IMessagingSystem* messaging);
    virtual void UpdateMessagingSystem(IMessagingSystem* messaging);

    HWND GetView() const { return m_view; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void CloseView();

    std::unique_ptr<CXCachedImage> m_frameImage;
    HWND m_view = nullptr;
};

/// The last entry of the tab stack: opens and closes the message centre (the toggle button, while shown) and shows
/// its archive (the archive button); an icon stands on it while an important message is pending. It is the
/// messaging system's callback, and keeps the open state from one run of the host to the next in the profile,
/// "Workspace", "MessageCenterOpen". The pointers that Init hands in are borrowed.
class CMsgCenterTab : public COutlookTab, public IMessageCallback
{
public:
    CMsgCenterTab();
    ~CMsgCenterTab() override;

    void Draw(CXCachedImage* image, bool measure) override;
    CPageElement* HitTest(CPoint point) override;
    CPageElement* GetHighlighted() override;
    /// Shows or hides the toggle button. A tab without it keeps the centre open.
    virtual void SetMinButton(bool show);
    /// Becomes the messaging system's callback when there is one; an earlier, other system is let go first.
    virtual void Init(ICommandExecutionContext* context, IMessagingSystem* messaging, ITlxVela* tlx,
                      CCommandPanel* panel);

    virtual void ToggleOpen();
    virtual bool IsOpen() const;
    /// Runs the archive dialog modally; nothing without a messaging system.
    virtual void ShowArchive();

    // IMessageCallback
    bool OnCommandInvoked(const wchar_t* command, const wchar_t* argument, const wchar_t* text, HWND window) override;
    bool OnOnlineFeatureChanged() override { return true; }
    /// A message of priority 8 or more puts the messaging system's icon on the tab, a lower one takes it off.
    void OnMessageChanged(IXMLDOMNode* message) override;
    bool OnInvokeMessageArchive(HWND window) override;
    bool OnInvokeMessagePreferences(HWND) override { return false; }
    bool OnPushMessageToBeDisplayed(const wchar_t*, eIPM_PUSH_DISPLAY_TYPE, long, long, bool, HWND) override
    {
        return false;
    }
    void OnCloseWindow(const wchar_t*) override {}

    bool HasMinButton() const { return m_minButtonShown; }
    CIconButton& GetToggleButton() { return m_toggleButton; }
    CIconButton& GetArchiveButton() { return m_archiveButton; }

private:
    void ShowOpenState();
    void RedrawPanelFrame();
    /// Tells the messaging system that the centre lets it go, and detaches from it while the tab is its callback.
    void LetGoOfMessaging();

    bool m_open = true;
    bool m_minButtonShown = false;
    CIconButton m_toggleButton;
    ICommandExecutionContext* m_context = nullptr;
    IMessagingSystem* m_messaging = nullptr;
    ITlxVela* m_tlx = nullptr;
    CIconButton m_archiveButton;
    CCommandPanel* m_panel = nullptr;
};

/// The messaging system's archive in a modal dialog, sized for the product's edition, with "%ProductName" of its
/// caption replaced by the product's name. The context and the messaging system are borrowed; either may be null.
class VELA_CONTROLS_API CDlgMsgArchive : public CDialog
{
public:
    CDlgMsgArchive(ICommandExecutionContext* context, IMessagingSystem* messaging, CWnd* parent);

    HWND GetView() const { return m_view; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    ICommandExecutionContext* m_context;
    IMessagingSystem* m_messaging;
    HWND m_view = nullptr;
};

/// Whether a message's link asks for a document that the callback takes: the command "opendoc" with an argument
/// that names "about" or "help" in double quotes, or else in single quotes.
bool IsDocumentCommand(const wchar_t* command, const wchar_t* argument);

/// Makes the callback the messaging system's, and remembers it as the one that the library gave last.
void AttachMessageCallback(IMessagingSystem* messaging, IMessageCallback* callback);
/// Detaches the callback, but only while it is the one that the library gave that system last: a newer holder of
/// the system keeps its own.
void DetachMessageCallback(IMessagingSystem* messaging, IMessageCallback* callback);
