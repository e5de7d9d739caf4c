// The list providers are tested through the grid, in tests/gridviews.
#include "uia/SimpleServer.h"

#include "framework/MessageMap.h"
#include "tests/support/ControlTest.h"
#include "tests/support/UiaClient.h"

namespace
{
// An edit window that is its own provider. WM_GETOBJECT goes to UiaOnGetObject, and a text that a
// client sets comes back through UiaRunInternalCommandW, which stores it in capitals, so a test
// can see that it took this way.
class CUpperCaseEdit : public CWnd, public CUiaBaseWinSimpleServer
{
public:
    explicit CUpperCaseEdit(CWnd& parent) { Create(WC_EDIT, L"DUSK", WS_VISIBLE, CRect(10, 10, 110, 30), &parent, 1); }

private:
    HWND UiaGetHwnd() override { return m_hWnd; }
    BOOL UiaEnableValue() override { return TRUE; }
    BOOL UiaRunInternalCommandW(const wchar_t* command) override
    {
        SetWindowText(CString(command).MakeUpper());
        return TRUE;
    }
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam) { return UiaOnGetObject(wParam, lParam, this); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CUpperCaseEdit, CWnd)
    ON_MESSAGE(WM_GETOBJECT, &CUpperCaseEdit::OnGetObject)
END_MESSAGE_MAP()

using UiaSimpleServerTest = CControlTest;

TEST_F(UiaSimpleServerTest, ClientReadsAndSetsTheValueWhileTheUserCould)
{
    CUiaClient client;
    // On the heap, so that the window can go while the client still holds its value pattern.
    auto edit = std::make_unique<CUpperCaseEdit>(parent);
    const auto element = client.ElementOf(*edit);
    ASSERT_TRUE(element);
    EXPECT_EQ(client.Property(element, UIA_ControlTypePropertyId), "50004");
    EXPECT_FALSE(client.Pattern<IUnknown>(element, UIA_InvokePatternId));
    const auto value = client.Pattern<IValueProvider>(element, UIA_ValuePatternId);
    ASSERT_TRUE(value);

    EXPECT_EQ(value->SetValue(L"dawn"), S_OK);
    // Only reports a value: the event says "typed", but the edit's text is still DAWN, as the read
    // further down shows.
    edit->UiaIssueInternalCommandW(L"typed");
    EXPECT_EQ(client.TakeEvents(), "value(DAWN) value(typed)");

    edit->SendMessage(EM_SETREADONLY, TRUE);
    EXPECT_EQ(value->SetValue(L"noon"), kUiaInvalidOperation);
    // The edit is still read-only here, so being disabled is what counts first.
    edit->EnableWindow(FALSE);
    EXPECT_EQ(value->SetValue(L"noon"), kUiaElementNotEnabled);
    BSTR text = nullptr;
    EXPECT_EQ(value->get_Value(&text), S_OK);
    EXPECT_STREQ(text, L"DAWN");
    ::SysFreeString(text);

    // The pattern outlives its window and must answer with an error instead of reaching for it. No
    // event since the last TakeEvents also means that the refused values raised none.
    edit.reset();
    EXPECT_EQ(value->get_Value(&text), kUiaElementNotAvailable);
    EXPECT_EQ(client.TakeEvents(), "");
}

TEST_F(UiaSimpleServerTest, TheSystemTakesTheProviderAndOtherRequestsAreLeftAlone)
{
    {
        CUpperCaseEdit edit(parent);
        EXPECT_LT(edit.SendMessage(WM_GETOBJECT, 0, OBJID_CLIENT), 0);
        EXPECT_FALSE(UiaIsEnabled());
        EXPECT_GT(edit.SendMessage(WM_GETOBJECT, 0, kUiaRootObjectId), 0);
        EXPECT_TRUE(UiaIsEnabled());
    }
    // Asked after the block, because the provider's end with its window is what turns this off
    // again.
    EXPECT_FALSE(UiaIsEnabled());
}
} // namespace
