#include "tests/panels/PanelFixture.h"

#include "frame/TeskResourceManager.h"
#include "framework/DeviceContext.h"
#include "framework/Module.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SampleMessaging.h"
#include "panels/msgcenter/MsgCenter.h"
#include "panels/msgcenter/MsgCenterIds.h"
#include "xui/Metrics.h"

#include <optional>

namespace
{
constexpr int kOpenHeight = 207;
constexpr int kClosedHeight = 10;
constexpr int kPanelAndCentre = 460;
constexpr int kPanelWidth = 220;
constexpr const wchar_t* kSection = L"Workspace";
constexpr const wchar_t* kEntry = L"MessageCenterOpen";

/// The picture as it looks on white, pixel by pixel.
std::vector<COLORREF> Rendered(const CXToolbarImage& image)
{
    const CSize size = image.GetSize();
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
    ::ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = ::SelectObject(memory, bitmap);
    const RECT all{0, 0, size.cx, size.cy};
    ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    CDC dc(memory);
    image.DrawImage(&dc, 0, 0);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            pixels.push_back(::GetPixel(memory, x, y));
    ::SelectObject(memory, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    return pixels;
}

/// Whether the button shows the language library's picture of that id.
bool ShowsPicture(CIconButton& button, UINT id)
{
    CXToolbarImage expected;
    {
        const CTeskResourceManager resources(kControlsModule);
        expected.LoadImageW(AfxFindResourceHandle(MAKEINTRESOURCE(id), L"PNG"), id);
    }
    EXPECT_FALSE(expected.IsEmpty()) << "picture " << id << " is missing";
    return button.GetIcon() && Rendered(*button.GetIcon()) == Rendered(expected);
}

/// Outlives the panel, whose message centre tells it of its end.
struct SMessagingFixture
{
    CSampleMessagingSystem messaging;
    /// A messaging system that the host hands in later.
    CSampleMessagingSystem other;
};

/// A main window that writes down the system commands it is sent and carries out none of them.
class CSystemCommandRecorder : public CWnd
{
public:
    std::vector<std::pair<WPARAM, LPARAM>> heard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_SYSCOMMAND)
            return CWnd::WindowProc(message, wParam, lParam);
        heard.emplace_back(wParam, lParam);
        return 0;
    }
};

class MsgCenterTest : public SMessagingFixture, public CPanelTest
{
protected:
    /// One active tab with a page, then the message centre; the parent gives the panel its height.
    CMsgCenter& Build(bool minButton = true)
    {
        AddTab(L"A");
        AddButton(AddPage(L"A", 0), L"a");
        CMsgCenter* centre = panel.CreateMessageCenter(L"Messages", &messaging, nullptr, minButton);
        panel.SetWindowPos(nullptr, 0, 0, XUIScale(kPanelWidth), kPanelAndCentre, SWP_NOZORDER);
        panel.SetActiveTab(0);
        user.Settle();
        return *centre;
    }

    CMsgCenterTab& Tab() { return *static_cast<CMsgCenterTab*>(panel.GetTabList().back()); }
    int PanelHeight() const { return panel.GetWindowRect().Height(); }
    int CentreHeight() const { return panel.GetMessageCenter()->GetWindowRect().Height(); }

    /// Clicks an element of the tab stack, whose rectangle is window-relative.
    void ClickInTabStack(CPageElement& element)
    {
        const CPoint centre = element.GetRect().CenterPoint();
        const CRect window = panel.GetWindowRect();
        user.MoveToScreen(CPoint(window.left + centre.x, window.top + centre.y));
        user.Press();
        user.Release();
        user.Settle();
    }
};

TEST_F(MsgCenterTest, TheProfileOpensOrClosesTheCentreAndTheToggleShowsWhichItIs)
{
    const struct
    {
        std::optional<int> stored;
        bool open;
    } cases[] = {{std::nullopt, true}, {0, false}, {1, true}, {5, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored.value_or(-1));
        if (c.stored)
            app.WriteProfileInt(kSection, kEntry, *c.stored);
        auto* tab = new CMsgCenterTab;
        EXPECT_EQ(tab->IsOpen(), c.open);
        EXPECT_TRUE(ShowsPicture(tab->GetToggleButton(), c.open ? IDB_MSG_CENTER_OPEN : IDB_MSG_CENTER_CLOSED));
        tab->ToggleOpen();
        EXPECT_TRUE(ShowsPicture(tab->GetToggleButton(), c.open ? IDB_MSG_CENTER_CLOSED : IDB_MSG_CENTER_OPEN));
        // Without the toggle button the centre is open, and its picture says so.
        tab->SetMinButton(false);
        EXPECT_TRUE(tab->IsOpen());
        EXPECT_TRUE(ShowsPicture(tab->GetToggleButton(), IDB_MSG_CENTER_OPEN));
        tab->Delete();
    }
}

TEST_F(MsgCenterTest, TheToggleButtonSplitsTheHeightAgainAndKeepsTheSum)
{
    Build();
    EXPECT_EQ(CentreHeight(), kOpenHeight);
    EXPECT_EQ(PanelHeight() + CentreHeight(), kPanelAndCentre);
    ClickInTabStack(Tab().GetToggleButton());
    EXPECT_FALSE(panel.IsMsgCenterOpen());
    EXPECT_EQ(CentreHeight(), kClosedHeight);
    EXPECT_EQ(PanelHeight(), kPanelAndCentre - kClosedHeight);
    EXPECT_EQ(panel.GetMessageCenter()->GetWindowRect().top, panel.GetWindowRect().bottom);
    ClickInTabStack(Tab().GetToggleButton());
    EXPECT_EQ(CentreHeight(), kOpenHeight);
    EXPECT_EQ(messaging.toldOpen, (std::vector<bool>{false, true}));
}

TEST_F(MsgCenterTest, TheCentresButtonsTakeTheClicksOverTheTabThatTheyStandOn)
{
    // A second tab stands in the bottom band, right above the centre's tab, whose buttons lie over its last rows.
    AddTab(L"B");
    Build();
    ASSERT_GT(panel.GetTabList()[2]->GetRect().bottom, Tab().GetToggleButton().GetRect().top);
    ClickInTabStack(Tab().GetToggleButton());
    EXPECT_FALSE(panel.IsMsgCenterOpen());
    EXPECT_EQ(panel.GetActiveTabNumber(), 0);
}

TEST_F(MsgCenterTest, AHostsTabOfTheCentresCommandTypeIsNotTakenForTheCentre)
{
    // The host gives its tabs their command types, and may give one the message centre's.
    AddTab(L"Own").SetCommandName(L"Own", kPanelMsgCenterTab);
    Build();
    EXPECT_TRUE(panel.IsMsgCenterOpen());
    panel.ToggleMsgCenter();
    user.Settle();
    EXPECT_FALSE(Tab().IsOpen());
    EXPECT_FALSE(panel.IsMsgCenterOpen());
    EXPECT_EQ(CentreHeight(), kClosedHeight);
}

TEST_F(MsgCenterTest, ANewMessagingSystemTakesTheTabAndTheEarlierOneIsLetGo)
{
    Build();
    panel.InitMessageCenter(&other, nullptr);
    EXPECT_EQ(other.GetCallback(), static_cast<IMessageCallback*>(&Tab()));
    EXPECT_EQ(messaging.GetCallback(), nullptr);
    EXPECT_EQ(messaging.centresClosed, 1);
    // The same system again, as after a balloon took it for a while, changes nothing else.
    panel.InitMessageCenter(&other, nullptr);
    EXPECT_EQ(other.centresClosed, 0);
    panel.InitMessageCenter(&messaging, nullptr);
    EXPECT_EQ(other.GetCallback(), nullptr);
    EXPECT_EQ(other.centresClosed, 1);
    EXPECT_EQ(messaging.GetCallback(), static_cast<IMessageCallback*>(&Tab()));
}

TEST_F(MsgCenterTest, TheTabRendersAgainOnlyWhenItsSizeChanged)
{
    CXCachedImage target;
    {
        CClientDC screen(&parent);
        ASSERT_TRUE(target.Create(&screen, 300, 100));
    }
    CMsgCenterTab tab;
    tab.SetMaxWidth(200);
    tab.Draw(&target, /*measure=*/true);
    const struct
    {
        int width;
        bool rendered;
    } steps[] = {{200, true}, {200, false}, {180, true}, {180, false}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(testing::Message() << step.width << (step.rendered ? " rendered" : " copied"));
        skin.Take();
        tab.SetMaxWidth(step.width);
        tab.Draw(&target, /*measure=*/false);
        EXPECT_EQ(skin.Take().find("centre(open)") != std::string::npos, step.rendered);
    }
}

TEST_F(MsgCenterTest, HidingTheToggleButtonOpensAClosedCentreAtOnce)
{
    app.WriteProfileInt(kSection, kEntry, 0);
    Build();
    EXPECT_EQ(CentreHeight(), kClosedHeight);
    const CPoint toggle = Tab().GetToggleButton().GetRect().CenterPoint();
    panel.SetMsgCenterMinButton(false);
    user.Settle();
    EXPECT_TRUE(panel.IsMsgCenterOpen());
    EXPECT_EQ(CentreHeight(), kOpenHeight);
    EXPECT_EQ(PanelHeight() + CentreHeight(), kPanelAndCentre);
    // The hidden button takes no clicks where it stood.
    EXPECT_EQ(Tab().HitTest(toggle), nullptr);
}

TEST_F(MsgCenterTest, TheOpenStateIsStoredAtTheEndOnlyWhileTheToggleButtonIsShown)
{
    const struct
    {
        bool minButton;
        int stored;
    } cases[] = {{true, 0}, {false, 7}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.minButton);
        app.WriteProfileInt(kSection, kEntry, 7);
        {
            CCommandPanel other;
            other.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 200, 400), &parent, 0x600);
            other.Initialize();
            other.CreateMessageCenter(L"Messages", &messaging, nullptr, c.minButton);
            other.ToggleMsgCenter();
            EXPECT_EQ(messaging.GetCallback() != nullptr, true);
        }
        EXPECT_EQ(static_cast<int>(app.GetProfileInt(kSection, kEntry, -1)), c.stored);
        EXPECT_EQ(messaging.GetCallback(), nullptr);
    }
    EXPECT_EQ(messaging.centresClosed, 2);
}

TEST_F(MsgCenterTest, AnImportantMessagePutsTheIconOnTheTabAndALesserOneTakesItOff)
{
    Build();
    const struct
    {
        int priority;
        bool icon;
    } steps[] = {{8, true}, {9, true}, {7, false}, {3, false}, {10, true}};
    int posted = 0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.priority);
        messaging.Post(SSampleMessage::News(CString::Formatted(L"m%d", ++posted), L"t", L"b", step.priority));
        EXPECT_EQ(Tab().HasIcon(), step.icon);
    }
    // A message that the system cannot read changes nothing.
    SSampleMessage stranger;
    Tab().OnMessageChanged(reinterpret_cast<IXMLDOMNode*>(&stranger));
    EXPECT_TRUE(Tab().HasIcon());
}

TEST_F(MsgCenterTest, AnIconThatDoesNotLoadIsNoIconAndTheNextImportantMessageTriesAgain)
{
    Build();
    const CString picture = messaging.iconPath;
    messaging.iconPath = picture + L".missing";
    messaging.Post(SSampleMessage::News(L"first", L"t", L"b", 8));
    EXPECT_FALSE(Tab().HasIcon());
    messaging.iconPath = picture;
    messaging.Post(SSampleMessage::News(L"second", L"t", L"b", 9));
    EXPECT_TRUE(Tab().HasIcon());
}

TEST(DocumentCommandTest, OnlyOpendocNamingAboutOrHelpInQuotesIsTaken)
{
    const struct
    {
        const wchar_t* command;
        const wchar_t* argument;
        bool taken;
    } cases[] = {
        {L"opendoc", L"\"help\"", true},
        {L"opendoc", L"file=\"about\" more", true},
        {L"opendoc", L"'help'", true},
        {L"opendoc", L"help", false},
        {L"opendoc", L"\"Help\"", false},
        {L"opendoc", L"\"help", false},
        {L"opendoc", L"\"other\" 'help'", false},
        {L"OpenDoc", L"\"help\"", false},
        {L"openurl", L"\"help\"", false},
        {nullptr, nullptr, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.command ? CString(c.command).ToUtf8() : "null") << ' '
                                        << (c.argument ? CString(c.argument).ToUtf8() : "null"));
        EXPECT_EQ(IsDocumentCommand(c.command, c.argument), c.taken);
    }
}

TEST_F(MsgCenterTest, TheArchiveFitsTheEditionAndNamesTheProduct)
{
    CComPtr<CSampleProductInfo> product(new CSampleProductInfo);
    product->name = L"Vistrel";
    CComPtr<CSampleContext> withProduct(new CSampleContext);
    withProduct->productInfo = product.p;
    CComPtr<CSampleContext> withoutServices(new CSampleContext);
    withoutServices->hasServices = false;
    const struct
    {
        ICommandExecutionContext* context;
        int edition;
        int height;
        const wchar_t* caption;
    } cases[] = {
        {withProduct->Context(), 1, 493, L"Vistrel message archive"},
        {withProduct->Context(), 2, 225, L"Vistrel message archive"},
        {withoutServices->Context(), 2, 493, L"%ProductName message archive"},
        // A panel that made its centre before it had a context hands the archive none.
        {nullptr, 2, 493, L"%ProductName message archive"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.caption).ToUtf8() + " " + std::to_string(c.height));
        product->edition = c.edition;
        CDlgMsgArchive archive(c.context, &messaging, &parent);
        user.Start([&] { archive.DoModal(); });
        ASSERT_TRUE(archive.GetSafeHwnd());
        EXPECT_EQ(archive.GetClientRect().Size(), CSize(516, c.height));
        EXPECT_EQ(archive.GetWindowText(), c.caption);
        ASSERT_TRUE(archive.GetView());
        EXPECT_EQ(CWnd::FromHandle(archive.GetView())->GetRectInParent(), archive.GetClientRect());
        archive.SendMessage(WM_COMMAND, IDCANCEL);
        user.Settle();
        EXPECT_EQ(messaging.OpenViews(), 0U);
    }
    EXPECT_EQ(messaging.archivesClosed, 4);
    // Without a messaging system there is no view, and nothing to tell.
    CDlgMsgArchive bare(nullptr, nullptr, &parent);
    user.Start([&] { bare.DoModal(); });
    EXPECT_EQ(bare.GetView(), nullptr);
    bare.SendMessage(WM_COMMAND, IDCANCEL);
    user.Settle();
    EXPECT_EQ(messaging.archivesClosed, 4);
}

TEST_F(MsgCenterTest, TheArchiveButtonAndTheViewsLinkOpenTheArchive)
{
    Build();
    ClickInTabStack(Tab().GetArchiveButton());
    ASSERT_TRUE(user.IsInNestedLoop());
    EXPECT_EQ(messaging.OpenViews(), 2U);
    ::SendMessage(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
    user.Settle();
    EXPECT_FALSE(user.IsInNestedLoop());
    // The view's own link asks the tab, its callback, for the archive.
    CWnd* view = CWnd::FromHandle(panel.GetMessageCenter()->GetView());
    const CRect client = view->GetClientRect();
    user.Click(*view, CPoint(client.right - 10, client.bottom - 8));
    ASSERT_TRUE(user.IsInNestedLoop());
    ::SendMessage(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
    user.Settle();
    EXPECT_EQ(messaging.archivesClosed, 2);
    EXPECT_EQ(messaging.OpenViews(), 1U);
}

TEST_F(MsgCenterTest, TheWindowKeepsOneViewAndRendersItsFrameAgainOnlyWhenItsSizeChanged)
{
    CMsgCenter& centre = Build();
    const HWND first = centre.GetView();
    ASSERT_TRUE(first);
    // The column grows with the screen's scale; both sides move in by the same whole number of pixels.
    EXPECT_NEAR(centre.GetClientRect().Width(), XUIScale(190), 1);
    // In a panel narrower than the column, the view takes the window's width and no more.
    panel.SetWindowPos(nullptr, 0, 0, XUIScale(150), kPanelAndCentre, SWP_NOZORDER | SWP_NOMOVE);
    user.Settle();
    EXPECT_EQ(centre.GetClientRect().Width(), XUIScale(150));
    panel.SetWindowPos(nullptr, 0, 0, XUIScale(kPanelWidth), kPanelAndCentre, SWP_NOZORDER | SWP_NOMOVE);
    user.Settle();
    EXPECT_EQ(CWnd::FromHandle(first)->GetRectInParent(), centre.GetClientRect());
    centre.SetMessagingSystem(&messaging);
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_EQ(messaging.OpenViews(), 1U);
    centre.SetMessagingSystem(nullptr);
    EXPECT_EQ(messaging.OpenViews(), 1U);

    skin.Take();
    centre.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_EQ(skin.Take().find("frame"), std::string::npos);
    centre.SetWindowPos(nullptr, 0, 0, 260, 150, SWP_NOMOVE | SWP_NOZORDER);
    centre.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_NE(skin.Take().find("frame(260x150)"), std::string::npos);
    EXPECT_EQ(CWnd::FromHandle(centre.GetView())->GetRectInParent(), centre.GetClientRect());
}

TEST_F(MsgCenterTest, APressOnTheSizeGripAsksTheMainWindowToSizeFromThatCorner)
{
    CMsgCenter& centre = Build();
    CSystemCommandRecorder main;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), L"", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    app.m_pMainWnd = &main;
    const CRect window = centre.GetWindowRect();
    const LPARAM at = MAKELPARAM(window.left + 3, window.bottom - 3);
    centre.SendMessage(WM_NCLBUTTONDOWN, HTBOTTOMLEFT, at);
    // A press elsewhere in the frame is the window's own.
    centre.SendMessage(WM_NCLBUTTONDOWN, HTNOWHERE, at);
    app.m_pMainWnd = &parent;
    main.DestroyWindow();
    EXPECT_EQ(main.heard, (std::vector<std::pair<WPARAM, LPARAM>>{{SC_SIZE + WMSZ_BOTTOMLEFT, at}}));
}

TEST_F(MsgCenterTest, TheSizeGripSizesTheMainWindowUnlessItIsMaximised)
{
    CMsgCenter& centre = Build();
    const auto hit = [&] {
        const CRect window = centre.GetWindowRect();
        return centre.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.left + 3, window.bottom - 3));
    };
    EXPECT_EQ(hit(), HTBOTTOMLEFT);
    parent.ShowWindow(SW_MAXIMIZE);
    EXPECT_NE(hit(), HTBOTTOMLEFT);
    parent.ShowWindow(SW_RESTORE);
}
} // namespace
