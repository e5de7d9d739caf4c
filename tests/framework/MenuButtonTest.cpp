#include "framework/MFCMenuButton.h"
#include "framework/Menu.h"
#include "framework/MessageMap.h"
#include "tests/support/ControlTest.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr UINT kButtonId = 1;
constexpr UINT kRed = 101;
constexpr UINT kGreen = 102;
constexpr UINT kBlue = 103;

/// A window with a menu button in it, which writes down the button's result at each click that it hears.
class CMenuOwner : public CWnd
{
public:
    explicit CMenuOwner(CWnd& parent)
    {
        CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 0);
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kRed, L"&Red");
        menu.AppendMenu(MF_STRING, kGreen, L"&Green");
        menu.AppendMenu(MF_STRING, kBlue, L"&Blue");
        button.Create(L"Colour", WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 130, 40), this, kButtonId);
        button.m_hMenu = menu;
    }

    CMenu menu;
    CMFCMenuButton button;
    std::vector<int> heard;

protected:
    void OnButton() { heard.push_back(button.m_nMenuResult); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CWnd)
    ON_BN_CLICKED(kButtonId, &CMenuOwner::OnButton)
END_MESSAGE_MAP()

using MenuButtonTest = CControlTest;

TEST_F(MenuButtonTest, APickFromTheMenuBecomesTheResultAndOnlyThenIsTheParentTold)
{
    CMenuOwner owner(parent);
    CMFCMenuButton& button = owner.button;
    const COLORREF raised = PixelAt(button, CPoint(40, 0));
    const struct
    {
        const wchar_t* keys;
        std::vector<int> heard;
    } cases[] = {
        {L"g", {kGreen}},
        {L"{Esc}", {}}, // closed without a pick: the result stays
        {L"{Down}{Down}{Down}{Enter}", {kBlue}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.heard));
        owner.heard.clear();
        user.Click(button);
        // The button stays pressed while its menu is open.
        EXPECT_NE(PixelAt(button, CPoint(40, 0)), raised);
        user.Type(c.keys);
        EXPECT_EQ(owner.heard, c.heard);
    }
    EXPECT_EQ(button.m_nMenuResult, static_cast<int>(kBlue));
    EXPECT_EQ(PixelAt(button, CPoint(40, 0)), raised);

    // Space opens the menu too.
    owner.heard.clear();
    button.SetFocus();
    user.Type(L" r");
    EXPECT_EQ(owner.heard, std::vector<int>{kRed});

    // Without a menu it is a plain button.
    owner.heard.clear();
    button.m_hMenu = nullptr;
    user.Click(button);
    EXPECT_EQ(owner.heard, std::vector<int>{kRed});
}

TEST_F(MenuButtonTest, TheArrowIsDrawnAtTheRightEndInTheCaptionsColour)
{
    constexpr COLORREF kInk = RGB(200, 20, 40);
    CMenuOwner owner(parent);
    CMFCMenuButton& button = owner.button;
    button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
    button.SetTextColor(kInk);
    button.SetWindowText(L"");
    const CRect arrow = BoundsOf(button, kInk);
    ASSERT_FALSE(arrow.IsRectEmpty());
    const CRect client = button.GetClientRect();
    EXPECT_GT(arrow.left, client.Width() * 3 / 4);
    EXPECT_GT(arrow.Width(), arrow.Height()); // pointing down: wider than high
    // A disabled button greys it.
    button.EnableWindow(FALSE);
    EXPECT_TRUE(BoundsOf(button, kInk).IsRectEmpty());
    EXPECT_EQ(BoundsOf(button, ::GetSysColor(COLOR_GRAYTEXT)), arrow);
}
} // namespace
