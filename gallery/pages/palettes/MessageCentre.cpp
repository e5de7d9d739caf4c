/*
 * Shows a command panel with a message centre, fed by a sample messaging system, along with
 * balloons and an update window opened from buttons. The constructor fills the messaging system
 * before any window exists; OnInitDialog then creates a pane, puts the panel in it and has Build
 * add the tabs, pages and message centre. Later posts go through Post, which first makes sure that
 * the messaging system has a callback. Popups are remembered by window handle, so that the
 * destructor can close those still open while the messaging system is alive.
 */
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "gallery/GalleryIds.h"
#include "gallery/Page.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SampleMessaging.h"
#include "gallery/pages/palettes/MessageCentreIds.h"
#include "panels/elements/Page.h"
#include "panels/elements/PageButton.h"
#include "panels/msgcenter/MessageBalloon.h"
#include "panels/msgcenter/UpdateMessageWindow.h"
#include "panels/panel/CommandPanel.h"

#include <vector>

namespace
{
constexpr UINT kBalloonSeconds = 5;
constexpr UINT kMessagesBalloonSeconds = 8;
constexpr UINT kCharsPerLine = 40;
constexpr CSize kMessagesBalloonView(190, 150);
constexpr COLORREF kBalloonInk = RGB(0x3B, 0x43, 0x50);
constexpr COLORREF kBalloonFace = RGB(0xDC, 0xE9, 0xFB);
// Lies outside what RGB() can produce, since that leaves the top byte zero, so it cannot be
// mistaken for a real colour.
constexpr DWORD kSystemColour = 0xFFFFFFFF;
// The lowest priority that Post treats as important: 8 passes the test, 7 and kOrdinary do not.
constexpr int kImportant = 8;
constexpr int kOrdinary = 3;

/// The editor's side pane: the command panel fills it, and shares its height with the message centre below it.
class CSidePane : public CWnd
{
public:
    // The pane does not own the panel. Until this is called, resizing the pane moves nothing.
    void SetPanel(CCommandPanel* panel) { m_panel = panel; }

protected:
    // Gives the panel the pane's whole client area. The checks matter because creating the pane
    // already sends WM_SIZE, before there is a panel to size.
    afx_msg void OnSize(UINT, int cx, int cy)
    {
        if (m_panel && m_panel->GetSafeHwnd())
            m_panel->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    DECLARE_MESSAGE_MAP()

private:
    CCommandPanel* m_panel = nullptr;
};

BEGIN_MESSAGE_MAP(CSidePane, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CMessageCentrePage : public CGalleryPage
{
public:
    // Needs no window: the messages wait in m_messaging until Build hands it to the panel.
    CMessageCentrePage() : CGalleryPage(L"PAGE_MESSAGE_CENTRE")
    {
        m_product->name = L"Sample Editor";
        m_context->productInfo = m_product.p;
        m_messaging.Post(SSampleMessage::News(L"welcome", L"Welcome",
                                              L"New messages from the editor's makers appear here.", kOrdinary));
        SSampleMessage help =
            SSampleMessage::News(L"help", L"Getting help", L"Click here to open the help.", kOrdinary);
        // A message with a command acts when clicked; the argument includes its own quotation
        // marks.
        help.command = L"opendoc";
        help.argument = L"\"help\"";
        m_messaging.Post(help);
        SSampleMessage february = SSampleMessage::Update(L"update-2014-02", L"February update", L"2014-02-15", 190, 90);
        february.body = L"The February update brings faster filters.";
        m_messaging.Post(february);
        SSampleMessage march = SSampleMessage::Update(L"update-2014-03", L"March update", L"2014-03-01", 190, 90);
        march.body = L"The March update brings new brushes and a darker skin.";
        m_messaging.Post(march);
    }

    ~CMessageCentrePage() override
    {
        // What the page showed must not outlive its messaging system.
        for (const HWND popup : m_popups)
            if (CWnd* window = CWnd::FromHandlePermanent(popup))
                window->DestroyWindow();
    }

    /// The centre with an important message, a balloon beside its button, and the update window.
    void PoseForScreenshot() override
    {
        OnPostImportant();
        OnBalloon();
        OnUpdate();
    }

private:
    // The page tells what its buttons did in its own words.
    CString Describe(const SNotification&) const override { return {}; }

    // The base class goes first here. The pane then takes over the placeholder's rectangle and ID,
    // so the placeholder must be measured and destroyed before the pane is created.
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        CWnd* placeholder = GetDlgItem(IDC_MESSAGE_CENTRE_PANE);
        const CRect place = placeholder->GetRectInParent();
        placeholder->DestroyWindow();
        m_pane.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place, this, IDC_MESSAGE_CENTRE_PANE);
        // The panel is a child of the pane, so its rectangle starts at 0, 0 and not at the place
        // in the dialog.
        m_panel.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(CPoint(0, 0), place.Size()), &m_pane,
                       IDC_MESSAGE_CENTRE_PANEL);
        // From here on, a resize of the pane reaches the panel.
        m_pane.SetPanel(&m_panel);
        Build();
        // Matches showMinButton in Build; the check box and the panel must start out alike.
        CheckDlgButton(IDC_MESSAGE_CENTRE_TOGGLE_BUTTON, BST_CHECKED);
        // Windows sends no WM_SIZE when the size stays the same. Growing the pane by one pixel and
        // shrinking it again, say from 400 to 401 and back to 400, makes OnSize run and the panel
        // lay out what Build added.
        m_pane.SetWindowPos(nullptr, 0, 0, place.Width(), place.Height() + 1, SWP_NOMOVE | SWP_NOZORDER);
        m_pane.SetWindowPos(nullptr, 0, 0, place.Width(), place.Height(), SWP_NOMOVE | SWP_NOZORDER);
        m_panel.SetActiveTab(0);
        return TRUE;
    }

    void Build()
    {
        m_panel.Initialize();
        const wchar_t* tabs[] = {L"Adjust", L"Share"};
        for (int t = 0; t < 2; ++t)
        {
            COutlookTab* tab = m_panel.CreateNewTab(CComBSTR(tabs[t]));
            tab->SetCommandName(tabs[t], kPanelTab);
            CPage* page = m_panel.CreateNewPage(CComBSTR(tabs[t]));
            page->SetPageId(tabs[t]);
            // Pages find their tab by its index in order of creation: 0 is Adjust and 1 is Share.
            page->SetParentTab(t);
            // Starts again for both pages, so their buttons are numbered 0 to 2.
            int order = 0;
            for (const wchar_t* command : {L"Levels", L"Curves", L"Sharpen"})
                page->CreateNewPageButton(CComBSTR(command), order++);
        }
        // As the panel's contract has it: the message centre first, then the context, which the centre then gets.
        m_panel.CreateMessageCenter(L"Messages", &m_messaging, nullptr, /*showMinButton=*/true);
        m_panel.SetExecutionContext(m_context->Context());
        m_panel.InitMessageCenter(&m_messaging, nullptr);
    }

    /// A balloon's end leaves the messaging system without a callback: the editor gives it back to the centre.
    void ReattachMessageCentre()
    {
        // A callback that is still attached is left alone; the centre is initialised again just
        // when there is none.
        if (!m_messaging.GetCallback())
            m_panel.InitMessageCenter(&m_messaging, nullptr);
    }

    // The centre is attached before the message is posted, so that it hears of it and the icon
    // state logged at the end is up to date.
    void Post(int priority)
    {
        ReattachMessageCentre();
        // Counting up keeps the IDs distinct: posted-1, posted-2 and so on.
        ++m_posted;
        const bool important = priority >= kImportant;
        // The texts name priorities 8 and 3 outright, so they hold just for kImportant and
        // kOrdinary, the two values the handlers pass. Changing either constant means changing its
        // text.
        m_messaging.Post(SSampleMessage::News(CString::Formatted(L"posted-%d", m_posted),
                                              important ? L"Important: your trial ends soon" : L"Tip of the day",
                                              important ? L"Priority 8: the tab shows the important-message icon."
                                                        : L"Priority 3: the tab shows no icon.",
                                              priority));
        // A missing tab counts as one without an icon.
        Log(CString::Formatted(L"A message of priority %d posted; the tab %s the icon", priority,
                               MsgCenterTab() && MsgCenterTab()->HasIcon() ? L"shows" : L"does not show"));
    }

    /// The message centre's tab, the last entry of the panel's tab stack.
    COutlookTab* MsgCenterTab() const
    {
        // Goes by the entry's command type and not by its position; the cast relies on that type
        // being used for COutlookTab entries alone. Returns null when the panel has no message
        // centre, which callers must check.
        for (CPageElement* entry : m_panel.GetTabList())
            if (entry->GetCommandType() == kPanelMsgCenterTab)
                return static_cast<COutlookTab*>(entry);
        return nullptr;
    }

    /// The screen point at the right edge of a button's middle, where a balloon points.
    CPoint AnchorBeside(UINT id) const
    {
        // In screen coordinates, as balloons are placed on the screen: a button from 100 to 124
        // gives a height of 112.
        CRect button = GetDlgItem(id)->GetWindowRect();
        return CPoint(button.right, button.top + button.Height() / 2);
    }

    // Takes the result of CMessageBalloon::Show, which may be null. The handle is stored and not
    // the pointer, because a balloon can close by itself and leave a pointer dangling.
    void Track(CMessageBalloon* balloon)
    {
        if (!balloon)
        {
            Log(L"The balloon could not be shown");
            return;
        }
        m_popups.push_back(balloon->GetSafeHwnd());
    }

    afx_msg void OnPost() { Post(kOrdinary); }
    afx_msg void OnPostImportant() { Post(kImportant); }

    // Applies the state of the check box instead of flipping a flag, so the panel cannot drift
    // from what the box shows.
    afx_msg void OnToggleButton()
    {
        const bool show = IsDlgButtonChecked(IDC_MESSAGE_CENTRE_TOGGLE_BUTTON) == BST_CHECKED;
        m_panel.SetMsgCenterMinButton(show);
        Log(show ? L"The toggle button is shown" : L"The toggle button is hidden, and the centre open");
    }

    // Passes 0 where OnCommandBalloon passes a command ID, so this balloon has no command to run.
    afx_msg void OnBalloon()
    {
        Track(CMessageBalloon::Show(AnchorBeside(IDC_MESSAGE_CENTRE_BALLOON), L"Saved",
                                    L"Your picture was saved. This note closes by itself in a few seconds.",
                                    kBalloonSeconds, 0, /*above=*/1, kCharsPerLine, kBalloonInk, kBalloonFace));
    }

    afx_msg void OnCommandBalloon()
    {
        Track(CMessageBalloon::Show(AnchorBeside(IDC_MESSAGE_CENTRE_COMMAND_BALLOON), L"New brushes",
                                    L"Click this note to have the editor run its command.", kBalloonSeconds,
                                    ID_GALLERY_HOST_COMMAND, /*above=*/0, kCharsPerLine, kBalloonInk, kBalloonFace));
    }

    // Unlike the two text balloons, this one works on the page's context and messaging system,
    // which is why it must not outlive them. After it ends, the next Post reattaches the centre if
    // need be.
    afx_msg void OnMessagesBalloon()
    {
        Track(CMessageBalloon::Show(AnchorBeside(IDC_MESSAGE_CENTRE_MESSAGES_BALLOON), L"Messages",
                                    m_context->Context(), &m_messaging, kMessagesBalloonView, kMessagesBalloonSeconds,
                                    0, /*above=*/1, kSystemColour, kSystemColour));
    }

    afx_msg void OnDialog()
    {
        // Modal: the handler returns when the box is closed, while messages for other windows are
        // still dispatched. A balloon must be opened beforehand to see it wait.
        AfxMessageBox(L"A balloon waits while this dialog is open.", MB_OK | MB_ICONINFORMATION);
    }

    afx_msg void OnUpdate()
    {
        // The static m_pThis is read below only after Show has succeeded, as there may be no
        // window otherwise.
        if (!CUpdateMessageWindow::Show(&m_messaging))
        {
            Log(L"No update message is left to show");
            return;
        }
        m_popups.push_back(CUpdateMessageWindow::m_pThis->GetSafeHwnd());
        Log(L"The update window shows " + CUpdateMessageWindow::m_pThis->GetMessageId());
    }

    // Members are destroyed in reverse order, so the panel and the pane go before the context and
    // the messaging system that the panel was given.
    CSampleMessagingSystem m_messaging;
    CComPtr<CSampleProductInfo> m_product{new CSampleProductInfo};
    CComPtr<CSampleContext> m_context{new CSampleContext};
    CSidePane m_pane;
    CCommandPanel m_panel;
    /// The balloons and update windows that the page showed, which may have ended since.
    std::vector<HWND> m_popups;
    int m_posted = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMessageCentrePage, CGalleryPage)
    ON_BN_CLICKED(IDC_MESSAGE_CENTRE_POST, &CMessageCentrePage::OnPost)
    ON_BN_CLICKED(IDC_MESSAGE_CENTRE_IMPORTANT, &CMessageCentrePage::OnPostImportant)
    ON_BN_CLICKED(IDC_MESSAGE_CENTRE_TOGGLE_BUTTON, &CMessageCentrePage::OnToggleButton)
    ON_BN_CLICKED(IDC_MESSAGE_CENTRE_BALLOON, &CMessageCentrePage::OnBalloon)
    ON_BN_CLICKED(IDC_MESSAGE_CENTRE_COMMAND_BALLOON, &CMessageCentrePage::OnCommandBalloon)
    ON_BN_CLICKED(IDC_MESSAGE_CENTRE_MESSAGES_BALLOON, &CMessageCentrePage::OnMessagesBalloon)
    ON_BN_CLICKED(IDC_MESSAGE_CENTRE_DIALOG, &CMessageCentrePage::OnDialog)
    ON_BN_CLICKED(IDC_MESSAGE_CENTRE_UPDATE, &CMessageCentrePage::OnUpdate)
END_MESSAGE_MAP()

const TPageEntry<CMessageCentrePage> kEntry(
    {EPageGroup::Palettes, L"message-centre", L"Message centre",
     L"The message centre and its tab below a CCommandPanel, the archive, CMessageBalloon and CUpdateMessageWindow, "
     L"fed by the sample editor's messaging system."});
} // namespace
