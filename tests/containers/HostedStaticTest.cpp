/*
 * Checks where a hosted static is drawn and hit, and which of its text, bitmap and picture it
 * shows. Most tests paint flat colours and measure the bounds of a colour in the container; the
 * text test draws on a bitmap of its own and looks for changed pixels. The last test registers an
 * owner drawn type whose picture comes from a command processor.
 */
#include "containers/hosted/HostedStatic.h"
#include "framework/DeviceContext.h"
#include "gallery/pictures/hosted/HostedPictureIds.h"
#include "host/Commands.h"
#include "tests/containers/HostedFixture.h"

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);

using HostedStaticTest = CHostedFixture;

CBitmap SolidBitmap(CSize size, COLORREF colour)
{
    CBitmap bitmap;
    bitmap.CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
    CBitmapDC(bitmap).FillSolidRect(CRect(CPoint(), size), colour);
    return bitmap;
}

TEST_F(HostedStaticTest, ARightAlignedStaticKeepsItsDistanceFromTheRightEdge)
{
    CBitmap red = SolidBitmap({40, 10}, kRed);
    // The container is 300 wide and the rectangle's edges are counted from the right: 300 - 48 =
    // 252 and 300 - 8 = 292.
    auto& label = AddLineWith<CHostedStatic>(kControlStatic, CRect(8, 4, 48, 14), /*rightAlign=*/true);
    label.SetBitmapPtr(&red);
    container.Invalidate();
    EXPECT_EQ(BoundsOf(container, kRed), CRect(252, 4, 292, 14));
    EXPECT_EQ(container.ControlFromPoint(CPoint(260, 8), false), &label) << "it is hit where it is drawn";
    EXPECT_EQ(container.ControlFromPoint(CPoint(20, 8), false), nullptr);
    // The label only borrows the bitmap, which is a local and dies before the fixture's container,
    // so the pointer is taken back here.
    label.SetBitmapPtr(nullptr);
}

TEST_F(HostedStaticTest, AStaticShowsItsPictureBeforeItsBitmapBeforeItsText)
{
    CBitmap red = SolidBitmap({10, 10}, kRed);
    auto& label = AddLineWith<CHostedStatic>(kControlStatic, CRect(4, 2, 14, 12));
    EXPECT_TRUE(label.IsEmpty());
    label.SetText(L"Layer");
    EXPECT_FALSE(label.IsEmpty());
    // Setting a bitmap clears the text. Setting a text later does not displace a borrowed bitmap,
    // but it does drop one the label loaded itself.
    label.SetBitmapPtr(&red);
    EXPECT_EQ(label.GetText(), L"");
    label.SetText(L"Kept");
    container.Invalidate();
    EXPECT_EQ(BoundsOf(container, kRed), CRect(4, 2, 14, 12)) << "a borrowed bitmap stays in place of the text";

    EXPECT_TRUE(label.SetBitmapID(IDB_HOSTED_BUTTON_ON));
    EXPECT_NE(label.GetBitmapPtr(), &red);
    EXPECT_EQ(CBitmapDC(red).GetPixel(0, 0), kRed) << "the caller's bitmap is left alone";
    label.SetText(L"Text");
    EXPECT_EQ(label.GetBitmapPtr(), nullptr) << "an owned bitmap goes with a text";

    EXPECT_FALSE(label.LoadToolbarImage(::GetModuleHandleW(nullptr), 999));
    EXPECT_FALSE(label.IsEmpty()) << "an empty picture still takes the place of the text";
}

TEST_F(HostedStaticTest, TextKeepsClearOfTheRightEdge)
{
    // The rectangle runs to 400, past the 300 wide client area, so the limit that counts is the
    // client's edge: ink may reach 300 - 14 = 286.
    auto& label = AddLineWith<CHostedStatic>(kControlStatic, CRect(200, 0, 400, kLineHeight));
    label.SetText(L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    const CSize client = container.GetClientRect().Size();
    CBitmap sheet;
    sheet.CreateBitmap(client.cx, client.cy, 1, 32, nullptr);
    CBitmapDC dc(sheet);
    dc.FillSolidRect(CRect(CPoint(), client), RGB(1, 2, 3));
    label.Draw(&dc, false);
    int inkRight = 0;
    for (int x = 0; x < client.cx; ++x)
        for (int y = 0; y < kLineHeight; ++y)
            if (dc.GetPixel(x, y) != RGB(1, 2, 3))
                inkRight = x + 1;
    EXPECT_GT(inkRight, 250);
    EXPECT_LE(inkRight, client.cx - 14);
}

class CPictureSource : public VCmdProcessor
{
public:
    CPictureSource() { picture.LoadImageW(::GetModuleHandleW(nullptr), IDB_HOSTED_BUTTON_ON); }
    CXToolbarImage* GetCmdCacheImage(const wchar_t* name, int) override
    {
        asked = name;
        return asked == L"open" ? &picture : nullptr;
    }

    CXToolbarImage picture;
    CString asked;
};

TEST_F(HostedStaticTest, AnOwnerDrawnStaticShowsTheCommandsPictureAndTakesNoClicks)
{
    // The container must know the custom type before a line can be made with it.
    container.DefineControl(
        [](CScrollContainer* owner, CRect& rect) -> CHostedControl* { return new COwnerDrawHostedStatic(owner, rect); },
        kControlCustom1);
    auto& picture = AddLineWith<COwnerDrawHostedStatic>(kControlCustom1, CRect(4, 2, 30, 22));
    CPictureSource source;
    picture.SetCmdCacheBmp(L"open", &source);
    container.Invalidate();
    const CRect drawn = BoundsOf(container, RGB(0x2F, 0x6F, 0xD0));
    // The picture keeps its own 16 by 16 pixels and is not stretched to the 26 by 20 rectangle.
    EXPECT_EQ(drawn.Size(), CSize(16, 16));
    EXPECT_EQ(source.asked, L"open");
    bool reached = false;
    onHeard = [&](UINT, const SContainerNotify& record, LPARAM) { reached |= record.pControl == &picture; };
    user.Click(container, CPoint(10, 10));
    EXPECT_FALSE(reached) << "clicks reach no control";
}
} // namespace
