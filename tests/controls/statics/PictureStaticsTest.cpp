#include "controls/statics/StaticPng.h"
#include "controls/statics/TeskStaticBitmap.h"
#include "frame/TeskResourceManager.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "tests/controls/buttons/PictureTest.h"
#include "xui/Colours.h"
#include "xui/waiting/WaitingIds.h"

namespace
{
constexpr COLORREF kGreen = RGB(0, 160, 0);

class CGreenPanel : public CWnd
{
private:
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd* control, UINT)
    {
        // A transparent picture is to show what the panel has painted, and not this brush.
        return dynamic_cast<CStaticPng*>(control) ? static_cast<HBRUSH>(m_brush) : ::GetSysColorBrush(COLOR_3DFACE);
    }
    afx_msg BOOL OnEraseBkgnd(CDC* dc)
    {
        dc->FillRect(GetClientRect(), m_brush);
        return TRUE;
    }

    CBrush m_brush{kGreen};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGreenPanel, CWnd)
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class PictureStaticsTest : public CPictureTest
{
protected:
    PictureStaticsTest() { panel.Create(nullptr, L"", WS_VISIBLE, CRect(20, 20, 200, 200), &parent, kId); }

    void Show(CStatic& control) { control.Create(L"", WS_VISIBLE, CRect(10, 10, 50, 40), &panel); }

    CGreenPanel panel;
    CTeskStaticBitmap picture;
};

TEST_F(PictureStaticsTest, EachStyleHasItsPlaceAndItsBackground)
{
    const struct
    {
        bool flat;
        bool transparent;
        bool skinned;
        CRect square;
        COLORREF background;
    } cases[] = {
        {true, false, false, CRect(16, 11, 24, 19), ::GetSysColor(COLOR_3DFACE)},
        {true, false, true, CRect(16, 11, 24, 19), XUIGetColor(COLOR_3DFACE)},
        {true, true, false, CRect(16, 11, 24, 19), kGreen},
        {false, false, false, CRect(14, 9, 22, 17), ::GetSysColor(COLOR_3DFACE)},
    };
    Show(picture);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        picture.SetFlatStyle(c.flat);
        picture.SetTransparentBackground(c.transparent);
        picture.SetUseVisualManagerColors(c.skinned);
        EXPECT_TRUE(picture.SetBitmap(IDB_RED_SQUARE));
        EXPECT_EQ(BoundsOf(picture, kRed), c.square);
        EXPECT_EQ(PixelAt(picture, c.square.TopLeft() - CSize(1, 1)), c.background);
        EXPECT_EQ(PixelAt(picture, CPoint(36, 15)), c.flat ? c.background : ::GetSysColor(COLOR_3DDKSHADOW));
        picture.EnableWindow(FALSE);
        EXPECT_EQ(PixelAt(picture, c.square.TopLeft() - CSize(1, 1)), c.background) << "disabled";
        picture.EnableWindow();
    }
}

TEST_F(PictureStaticsTest, IsEmbossedWhileDisabled)
{
    Show(picture);
    picture.SetBitmap(IDB_BLUE_SQUARE);
    picture.EnableWindow(FALSE);
    EXPECT_EQ(BoundsOf(picture, ::GetSysColor(COLOR_3DSHADOW)), CRect(16, 11, 24, 19));
    EXPECT_EQ(BoundsOf(picture, ::GetSysColor(COLOR_3DHIGHLIGHT)), CRect(17, 12, 25, 20));
    EXPECT_EQ(PixelAt(picture, CPoint(18, 13)), ::GetSysColor(COLOR_3DHIGHLIGHT)) << "white is not ink";
    picture.EnableWindow();
    EXPECT_EQ(BoundsOf(picture, kBlue), CRect(16, 11, 24, 19));
}

TEST_F(PictureStaticsTest, APngWinsAndAMissingPictureLeavesNone)
{
    Show(picture);
    EXPECT_TRUE(picture.SetBitmap(IDB_BOTH_SQUARES));
    EXPECT_FALSE(picture.SetBitmap(0u));
    EXPECT_EQ(PixelAt(picture, CPoint(20, 15)), kBlue);
    EXPECT_FALSE(picture.SetBitmap(IDB_NO_SQUARE));
    EXPECT_EQ(PixelAt(picture, CPoint(20, 15)), kGreen);
}

TEST_F(PictureStaticsTest, KeepsItsPictureWhenTheSystemColoursChange)
{
    Show(picture);
    CBitmap own;
    own.LoadBitmap(IDB_RED_SQUARE);
    const std::function<BOOL()> setters[] = {
        [&] {
            const CTeskResourceManager resources(kSkinModule);
            return picture.SetBitmap(IDB_WAITING_1);
        },
        [&] { return picture.SetBitmap(&own); },
    };
    for (const auto& set : setters)
    {
        ASSERT_TRUE(set());
        const std::vector<COLORREF> before = PixelsOf(picture);
        picture.SendMessage(WM_SYSCOLORCHANGE);
        EXPECT_EQ(PixelsOf(picture), before);
    }
}

TEST_F(PictureStaticsTest, APngStaticBlendsOverTheParentsBrush)
{
    CStaticPng png;
    Show(png);
    png.SetImage(AfxGetInstanceHandle(), IDB_BLUE_SQUARE);
    EXPECT_EQ(BoundsOf(png, kBlue), CRect(4, 4, 12, 12));
    EXPECT_EQ(PixelAt(png, CPoint(1, 1)), kGreen);
    png.SetImage(AfxGetInstanceHandle(), IDB_NO_SQUARE);
    EXPECT_EQ(PixelAt(png, CPoint(8, 8)), kGreen);
}
} // namespace
