#include "controls/statics/Hyperlink2.h"

#include "controls/statics/LinkCommand.h"
#include "framework/DeviceContext.h"
#include "framework/RegKey.h"
#include "tests/controls/buttons/PictureTest.h"
#include "tests/programs/RecordArguments.h"

#include <shellapi.h>

namespace
{
class COpenLink : public CHyperlink2
{
public:
    using CHyperlink2::GetRegKey;
    using CHyperlink2::ReportError;
};

/// The process sees a registry of classes of its own, in which only the scheme "vela-test" opens anything.
class HyperlinkTest : public CPictureTest
{
protected:
    HyperlinkTest()
    {
        HKEY classes = nullptr;
        ::RegCreateKey(HKEY_CURRENT_USER, L"Software\\Keltra\\Classes", &classes);
        ::RegOverridePredefKey(HKEY_CLASSES_ROOT, classes);
        ::RegCloseKey(classes);
        SetClassValue(L"vela-test\\shell\\open\\command", recorder + L" \"%1\"");
    }

    ~HyperlinkTest() override
    {
        link.DestroyWindow();
        ::RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    }

    static void SetClassValue(const wchar_t* key, const CString& value)
    {
        CRegKey::Create(HKEY_CLASSES_ROOT, key).WriteString(nullptr, value);
    }

    static void SetBrowser(const CString& command)
    {
        SetClassValue(L".htm", L"page");
        SetClassValue(L"page\\shell\\open\\command", command);
    }

    CString TakeRecord()
    {
        std::optional<CString> record;
        const auto read = [&] { return !!(record = CRegKey::Open(HKEY_CURRENT_USER, kRecordKey).ReadString(nullptr)); };
        EXPECT_TRUE(user.WaitUntil(read));
        ::RegDeleteKey(HKEY_CURRENT_USER, kRecordKey);
        return record.value_or(L"");
    }

    void Show(const wchar_t* text, DWORD style = 0)
    {
        link.DestroyWindow();
        link.SubclassWindow(parent.AddControl(WC_STATIC, kId, CRect(100, 100, 400, 160), style, text));
    }

    /// The underline has the text's colour unblended.
    bool Shows(COLORREF colour) { return !BoundsOf(link, colour).IsRectEmpty(); }

    void LeaveLink()
    {
        user.MoveTo(parent, CPoint(5, 5));
        user.MoveTo(parent, CPoint(6, 6));
    }

    const CString recorder = L"\"" + CSampleHost::ProgramFolder() + L"\\RecordArguments.exe\"";
    COpenLink link;
};

TEST_F(HyperlinkTest, ChangesColourUnderTheMouseOpensItsTargetAndTurnsVisited)
{
    Show(L"vela-test:masks");
    EXPECT_TRUE(Shows(RGB(0, 0, 238)));
    user.MoveTo(link);
    EXPECT_TRUE(Shows(::GetSysColor(COLOR_HIGHLIGHT)));
    LeaveLink();
    EXPECT_TRUE(Shows(RGB(0, 0, 238)));

    user.Click(link);
    EXPECT_EQ(TakeRecord(), L"[vela-test:masks]");
    LeaveLink();
    EXPECT_TRUE(Shows(RGB(85, 26, 139)));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(app.messageBoxes.empty());
}

TEST_F(HyperlinkTest, LetsGoOfTheMouseAtTheFirstMoveAwayAfterAClick)
{
    Show(L"vela-test:layers");
    user.Click(link);
    EXPECT_EQ(TakeRecord(), L"[vela-test:layers]");
    user.MoveTo(parent, CPoint(5, 5));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(link.OverLink());
}

TEST_F(HyperlinkTest, LosingTheMouseToAnotherWindowEndsTheHover)
{
    Show(L"Help");
    link.SetColours(kRed, kBlue);
    user.MoveTo(link);
    ASSERT_TRUE(link.OverLink());
    parent.SetCapture();
    LeaveLink();
    ::ReleaseCapture();
    EXPECT_TRUE(Shows(kRed));
}

TEST_F(HyperlinkTest, ClosesTheProgramOnlyAfterASuccessAndExplainsAFailure)
{
    CWnd mainWindow;
    mainWindow.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0);
    app.m_pMainWnd = &mainWindow;
    Show(L"C:\\missing.exe");
    link.CloseApp();
    link.SetVisited();
    user.Click(link);
    EXPECT_EQ(app.messageBoxes, std::vector<CString>{L"The link could not be opened.\nThe file was not found."});
    EXPECT_EQ(app.messageBoxTypes, std::vector<UINT>{MB_ICONEXCLAMATION});
    EXPECT_FALSE(link.GetVisited());
    EXPECT_TRUE(mainWindow.m_hWnd);

    link.ReportError(7);
    EXPECT_EQ(app.messageBoxes.back(), L"The link could not be opened.\nThe system reported error 7.");

    link.SetURL(L"vela-test:quit");
    user.Click(link);
    EXPECT_EQ(TakeRecord(), L"[vela-test:quit]");
    EXPECT_TRUE(user.WaitUntil([&] { return !mainWindow.m_hWnd; }));
}

TEST_F(HyperlinkTest, TheBrowserGetsWhatTheShellCannotOpenAsOneArgument)
{
    SetBrowser(recorder + L" --new-tab \"%1\" --dropped");
    const CString urls[] = {
        L"no-scheme:a b --evil",         L"no-scheme:a\" --evil \"b",        L"no-scheme:a\\\" --evil b\\",
        L"no-scheme:\u65E5\u672C\u8A9E", L"no-scheme:" + CString(L'x', 600),
    };
    for (const CString& url : urls)
    {
        ASSERT_TRUE(IsLaunchSuccess(link.GotoURL(url, SW_SHOW))) << url;
        EXPECT_EQ(TakeRecord(), L"[--new-tab][" + url + L"]");
    }
    EXPECT_FALSE(IsLaunchSuccess(link.GotoURL(L"--evil", SW_SHOW)));

    SetBrowser(L"C:\\missing.exe %1");
    EXPECT_EQ(reinterpret_cast<INT_PTR>(link.GotoURL(L"no-scheme:a", SW_SHOW)), SE_ERR_FNF);
}

TEST(LinkCommandTest, TheUrlTakesThePlaceholdersPlaceUnlessItCouldRunOrSteerAProgram)
{
    const struct
    {
        const wchar_t* command;
        const wchar_t* url;
        std::optional<CString> line;
    } cases[] = {
        {L"view %1 -x", L"a b", L"view  \"a b\""},
        {L"view -x", L"a", L"view -x \"a\""},
        {L"view \"--url=%1\"", L"a b", L"view \"--url=\" \"a b\""},
        {L"view %1", L"-a", {}},
        {L"view %1", L"/a", {}},
        {L" \"%1\" %*", L"a", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeLinkCommand(c.command, c.url), c.line) << c.command << ' ' << c.url;
}

TEST_F(HyperlinkTest, ARegistryTextThatIsTooLongIsRefusedAndTerminated)
{
    std::wstring text(MAX_PATH + 1, L'?');
    SetClassValue(L"long", CString(L'x', MAX_PATH));
    EXPECT_EQ(link.GetRegKey(HKEY_CLASSES_ROOT, L"long", text.data()), ERROR_MORE_DATA);
    EXPECT_EQ(text.front(), L'\0');
    EXPECT_EQ(text.back(), L'?');
}

TEST_F(HyperlinkTest, ShrinksToItsTextAsItsStyleAligns)
{
    Show(L"Help");
    const CSize text = [&] {
        const CClientDC dc(&link);
        const auto font = dc.SelectObject(link.GetFont());
        return dc.GetTextExtent(L"Help");
    }();
    const CSize margin((300 - text.cx) / 2, (60 - text.cy) / 2);
    const struct
    {
        DWORD style;
        CRect rect;
    } cases[] = {
        {SS_LEFT, CRect(CPoint(100, 100), text)},
        {SS_RIGHT, CRect(CPoint(400 - text.cx, 100), text)},
        {SS_CENTER | SS_CENTERIMAGE, CRect(CPoint(100, 100) + margin, CPoint(400, 160) - margin)},
    };
    for (const auto& c : cases)
    {
        link.SetAutoSize(FALSE);
        Show(L"Help", c.style);
        EXPECT_EQ(link.GetRectInParent(), CRect(100, 100, 400, 160));
        link.SetAutoSize(TRUE);
        link.SetURL(L"vela-test:help");
        EXPECT_EQ(link.GetRectInParent(), c.rect);
    }
}

TEST_F(HyperlinkTest, ShowsItsUrlWithoutATextAndUnderlinesAsAsked)
{
    const auto isUnderlined = [&] {
        LOGFONT description{};
        link.GetFont()->GetLogFont(&description);
        return description.lfUnderline != 0;
    };
    link.SetURL(L"vela-test:help");
    Show(L"");
    EXPECT_EQ(link.GetWindowText(), L"vela-test:help");
    EXPECT_TRUE(isUnderlined());

    EXPECT_TRUE(link.SetupFont(parent.GetFont()));
    EXPECT_FALSE(isUnderlined()) << "a given font is taken as it is";
    link.SetUnderline(TRUE);
    EXPECT_TRUE(isUnderlined());
}
} // namespace
