#include "controls/buttons/TeskBitmapButton.h"

#include "framework/DeviceContext.h"
#include "tests/controls/buttons/PictureTest.h"
#include "xui/Colours.h"

namespace
{
constexpr COLORREF kLight = RGB(1, 1, 1);
constexpr COLORREF kHighlight = RGB(2, 2, 2);
constexpr COLORREF kShadow = RGB(3, 3, 3);
constexpr COLORREF kDarkShadow = RGB(4, 4, 4);
constexpr COLORREF kFace = RGB(5, 5, 5);
constexpr COLORREF kWindow = RGB(6, 6, 6);

using Colours = std::vector<COLORREF>;

class COpenButton : public CTeskBitmapButton
{
public:
    using CTeskBitmapButton::GetClrFace;
    using CTeskBitmapButton::MapTo3dColors;
};

class BitmapButtonTest : public CPictureTest
{
protected:
    /// 32 pixels square, so that the picture's square lies from (12, 12) to (20, 20).
    void Show(DWORD style = 0, bool flat = true, bool isSmall = false)
    {
        button.DestroyWindow();
        button.Create(L"", WS_VISIBLE | BS_OWNERDRAW | style, CRect(40, 40, 72, 72), &parent, kId);
        button.SetColor(kLight, kHighlight, kShadow, kDarkShadow, kFace, kWindow);
        button.SetFlatStyle(flat);
        button.SetSmallStyle(isSmall);
        ASSERT_TRUE(button.SetBitmap(IDB_RED_SQUARE));
    }

    /// From the left: the outer and the inner line, then the inner and the outer one.
    Colours Frame()
    {
        const Colours row = PixelsOf(button, CRect(0, 16, 32, 17));
        return {row[0], row[1], row[30], row[31]};
    }

    bool FrameBecomes(const Colours& expected)
    {
        return user.WaitUntil([&] { return Frame() == expected; });
    }

    const Colours noFrame{kFace, kFace, kFace, kFace};
    const Colours raised{kHighlight, kFace, kFace, kShadow};
    const Colours sunken{kShadow, kFace, kFace, kHighlight};
    COpenButton button;
};

TEST_F(BitmapButtonTest, AFlatButtonRisesUnderTheMouseAndSinksWhilePressed)
{
    Show();
    EXPECT_EQ(Frame(), noFrame);
    EXPECT_EQ(BoundsOf(button, kRed), CRect(12, 12, 20, 20));

    user.MoveTo(button);
    EXPECT_TRUE(FrameBecomes(raised));
    user.Press();
    EXPECT_EQ(Frame(), sunken);
    EXPECT_EQ(BoundsOf(button, kRed), CRect(13, 13, 21, 21));
    user.Release();
    EXPECT_TRUE(FrameBecomes(raised));
    EXPECT_EQ(button.GetCheck(), 0);

    user.MoveTo(parent);
    EXPECT_TRUE(FrameBecomes(noFrame));
}

TEST_F(BitmapButtonTest, AButtonRisesAfterAnotherEndedUnderTheMouse)
{
    {
        CTeskBitmapButton other;
        other.Create(L"", WS_VISIBLE | BS_OWNERDRAW, CRect(100, 40, 132, 72), &parent, kId + 1);
        user.MoveTo(other);
        other.SendMessage(WM_TIMER);
    }
    Show();
    user.MoveTo(button);
    EXPECT_TRUE(FrameBecomes(raised));
}

TEST_F(BitmapButtonTest, AFramedButtonHasOneOrTwoLinesAndAFocusRectangleInsideThem)
{
    const struct
    {
        bool isSmall;
        Colours up;
        Colours down;
        int focusInset;
    } cases[] = {
        {false, {kHighlight, kFace, kShadow, kBlack}, {kShadow, kBlack, kLight, kHighlight}, 3},
        {true, raised, sunken, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.isSmall);
        Show(0, /*flat=*/false, c.isSmall);
        EXPECT_EQ(Frame(), c.up);
        button.SetState(TRUE);
        EXPECT_EQ(Frame(), c.down);
        EXPECT_EQ(BoundsOf(button, kRed), CRect(13, 13, 21, 21));
        button.SetState(FALSE);

        const CRect focusLine(8, c.focusInset, 12, c.focusInset + 1);
        button.SetFocus();
        EXPECT_NE(PixelsOf(button, focusLine), noFrame);
        ::SetFocus(nullptr);
        EXPECT_EQ(PixelsOf(button, focusLine), noFrame);
    }
}

TEST_F(BitmapButtonTest, APushLikeButtonTogglesOnEachCompleteClickAndOnSpace)
{
    Show(BS_PUSHLIKE);
    const struct
    {
        const char* name;
        std::function<void()> action;
        int check;
        const char* heard;
    } steps[] = {
        {"click", [&] { user.Click(button); }, 1, "BN_CLICKED"},
        {"release outside", [&] { user.Drag(button, CPoint(5, 5), CPoint(50, 5)); }, 1, ""},
        {"double click", [&] { user.DoubleClick(button); }, 1, "BN_CLICKED BN_CLICKED"},
        {"space", [&] { user.Type(L" "); }, 0, "BN_CLICKED"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.action();
        EXPECT_EQ(button.GetCheck(), step.check);
        EXPECT_EQ(parent.TakeNotifications(), step.heard);
        user.MoveTo(parent);
        EXPECT_TRUE(FrameBecomes(step.check ? sunken : noFrame));
    }
}

TEST_F(BitmapButtonTest, ARadioButtonStaysChecked)
{
    button.Create(L"", WS_VISIBLE | BS_RADIOBUTTON, CRect(40, 40, 72, 72), &parent, kId);
    EXPECT_EQ(button.GetCheck(), 0);
    user.Click(button);
    user.Click(button);
    EXPECT_EQ(button.GetCheck(), 1);
}

TEST_F(BitmapButtonTest, ADisabledButtonShowsOnlyTheEmbossedOutline)
{
    Show();
    button.EnableWindow(FALSE);
    EXPECT_EQ(PixelsOf(button, CRect(10, 15, 21, 16)),
              (Colours{kFace, kShadow, kFace, kFace, kFace, kFace, kFace, kFace, kFace, kHighlight, kFace}));
    EXPECT_EQ(PixelAt(button, CPoint(15, 11)), kShadow);
    EXPECT_EQ(PixelAt(button, CPoint(15, 19)), kHighlight);
    button.EnableWindow();
    EXPECT_EQ(BoundsOf(button, kRed), CRect(12, 12, 20, 20));
}

TEST_F(BitmapButtonTest, PicturesComeFromBitmapsPngsOrTheHost)
{
    Show();
    EXPECT_EQ(PixelsOf(button, CRect(11, 22, 17, 23)),
              (Colours{kFace, kWindow, kHighlight, kShadow, ::GetSysColor(COLOR_BTNTEXT), RGB(0xA0, 0xA0, 0xA0)}));

    EXPECT_TRUE(button.SetBitmap(IDB_BOTH_SQUARES));
    EXPECT_FALSE(button.SetBitmap(0u));
    CBitmap own;
    EXPECT_FALSE(button.SetBitmap(&own));
    EXPECT_EQ(BoundsOf(button, kBlue), CRect(12, 12, 20, 20));
    EXPECT_EQ(PixelAt(button, CPoint(9, 9)), kFace) << "where the PNG is transparent";

    own.LoadBitmap(IDB_RED_SQUARE);
    EXPECT_TRUE(button.MapTo3dColors(&own));
    EXPECT_TRUE(button.SetBitmap(&own));
    EXPECT_EQ(own.m_hObject, nullptr);
    EXPECT_EQ(PixelsOf(button, CRect(11, 22, 15, 23)), (Colours{kFace, kHighlight, RGB(0xDF, 0xDF, 0xDF), kShadow}));

    EXPECT_FALSE(button.SetBitmap(IDB_NO_SQUARE));
    EXPECT_EQ(BoundsOf(button, kRed), CRect());
}

TEST_F(BitmapButtonTest, AnOwnColourBeatsTheSkinsWhichBeatsTheSystems)
{
    EXPECT_EQ(button.GetClrFace(), ::GetSysColor(COLOR_3DFACE));
    button.SetUseVisualManagerColors(true);
    EXPECT_EQ(button.GetClrFace(), XUIGetColor(COLOR_3DFACE));
    button.SetColor(CLR_INVALID, CLR_INVALID, CLR_INVALID, CLR_INVALID, kFace, CLR_INVALID);
    EXPECT_EQ(button.GetClrFace(), kFace);
}
} // namespace
