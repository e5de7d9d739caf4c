/*
 * Checks the skin by what it draws: its colours and font, its pictures, the gradients, greys and
 * arrows, and the look of skinned windows. Drawing goes to a CSheet, a white bitmap in memory, and
 * the tests then read single pixels or the bounds of what is no longer white. The window tests
 * build on CControlTest's parent window and ask the one shared CXUIVisualManager which windows it
 * has skinned. A window is skinned along with a parent or dialog that is, so some tests first show
 * that nothing happens without it.
 */
#include "framework/DrawingManager.h"
#include "framework/GdiPlus.h"
#include "framework/Module.h"
#include "tests/support/ControlTest.h"
#include "tests/xui/SkinTestIds.h"
#include "xui/Colours.h"
#include "xui/DrawUtil.h"
#include "xui/Metrics.h"
#include "xui/Pictures.h"
#include "xui/SkinnedWindows.h"
#include "xui/VisualManager.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
using namespace SkinColour;

constexpr COLORREF kWhite = RGB(255, 255, 255);
// The dark colour expected of the splitter's arrow and of the text in skinned dialogs and combo
// boxes.
constexpr COLORREF kInk = RGB(0x3B, 0x43, 0x50);

/// The ratio by which accessibility guidelines judge text.
double Contrast(COLORREF a, COLORREF b)
{
    // Undoes the screen's gamma, since light adds up only in linear values.
    const auto linear = [](int channel) { return std::pow((channel / 255.0 + 0.055) / 1.055, 2.4); };
    const auto light = [&](COLORREF c) {
        return 0.2126 * linear(GetRValue(c)) + 0.7152 * linear(GetGValue(c)) + 0.0722 * linear(GetBValue(c)) + 0.05;
    };
    // The lighter one is always on top, so the order of the arguments does not matter: equal
    // colours give 1, white and black about 20.7. The 0.05 in each term keeps the divisor well
    // above zero.
    return std::max(light(a), light(b)) / std::min(light(a), light(b));
}

/// A white bitmap to draw on.
class CSheet
{
public:
    explicit CSheet(CSize size) : m_bitmap(BitmapOf(size)), dc(m_bitmap)
    {
        dc.FillSolidRect(CRect(CPoint(), size), kWhite);
    }

    /// The smallest rectangle around the pixels that pass a test.
    CRect Bounds(const std::function<bool(COLORREF)>& wanted) const
    {
        // Starts empty, and a union with an empty rectangle is the other one, so no match gives an
        // empty result. Right and bottom are exclusive: the single pixel (2, 0) gives (2, 0, 3,
        // 1).
        CRect bounds;
        const CSize size = m_bitmap.GetSize();
        for (int i = 0; i < size.cx * size.cy; ++i)
        {
            if (wanted(dc.GetPixel(i % size.cx, i / size.cx)))
                bounds = bounds | CRect(CPoint(i % size.cx, i / size.cx), CSize(1, 1));
        }
        return bounds;
    }
    // Something drawn in pure white does not count as painted.
    CRect Painted() const
    {
        return Bounds([](COLORREF colour) { return colour != kWhite; });
    }

private:
    static CBitmap BitmapOf(CSize size)
    {
        // 32 bits a pixel whatever the display has, so that colours read back exactly. The content
        // is undefined until the constructor fills it.
        CBitmap bitmap;
        bitmap.CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
        return bitmap;
    }

    // Must stay declared before dc: members are built in this order, and dc is made from the
    // bitmap. It is also destroyed after dc, when nothing has it selected any more.
    CBitmap m_bitmap;

public:
    CBitmapDC dc;
};

/// As 0xAARRGGBB.
std::vector<DWORD> PixelsIn(HBITMAP owned)
{
    // Takes the handle over, so callers must not use or delete it afterwards.
    CPngImage picture;
    picture.Attach(owned);
    std::vector<DWORD> pixels;
    for (const RGBQUAD pixel : picture.GetPixels())
        pixels.push_back(std::bit_cast<DWORD>(pixel));
    return pixels;
}

TEST(SkinColours, WhatIsDrawnStandsOutFromItsBackground)
{
    // Text needs more contrast than marks such as arrows, bars and disabled labels. For a gradient
    // both its ends are listed as grounds, so a new colour pair belongs here with each ground it
    // can stand on.
    constexpr double kText = 4.5;
    constexpr double kMark = 3;
    const struct
    {
        int ink;
        std::vector<int> grounds;
        double least;
    } cases[] = {
        {COLOR_BTNTEXT, {COLOR_BTNFACE, COLOR_3DLIGHT}, kText},
        {COLOR_WINDOWTEXT, {COLOR_WINDOW, kFieldBackground, kGridBackground}, kText},
        {COLOR_HIGHLIGHTTEXT, {COLOR_HIGHLIGHT}, kText},
        {COLOR_INFOTEXT, {COLOR_INFOBK}, kText},
        {kTipText, {kTipTopStart, kTipTopEnd, kTipMiddleStart, kTipMiddleEnd, kTipBottomStart, kTipBottomEnd}, kText},
        {kFieldText, {kFieldBackground}, kText},
        {kFieldButtonArrow, {kFieldButtonTop, kFieldButtonBottom}, kText},
        {kDisabledText, {COLOR_BTNFACE}, kMark},
        {kMeterFilled, {kMeterEmpty}, kMark},
        {kMeterOutOfRange, {kMeterEmpty}, kMark},
        {kHistogramScale, {COLOR_BTNFACE}, kMark},
        {COLOR_WINDOWTEXT, {kContainerBackground, kTreeUnselectedBack, kHistoryBackground}, kText},
        // A selected node's text has the highlight's text colour.
        {COLOR_HIGHLIGHTTEXT, {kTreeSelectedBack, kTreeSelectedTextBack}, kText},
        {kTreeExpanderArrow, {kTreeUnselectedBack, kContainerBackground}, kMark},
        {kDropIndicator, {kTreeUnselectedBack, kHistoryBackground, kContainerBackground}, kMark},
        {kDropListText, {kDropListFaceStart, kDropListFaceEnd}, kText},
        {kDropListPressedText, {kDropListPressedFaceStart, kDropListPressedFaceEnd}, kText},
        {kDisabledText, {kDropListDisabledFaceStart, kDropListDisabledFaceEnd}, kMark},
        {COLOR_BTNTEXT, {kScrollBarArrowBack}, kText},
        {COLOR_3DDKSHADOW, {kScrollBarTrack}, kMark},
    };
    for (const auto& c : cases)
    {
        for (const int ground : c.grounds)
            EXPECT_GE(Contrast(XUIGetColor(c.ink), CXVisualColorManager::GetInstance()->GetColor(ground)), c.least)
                << c.ink << " on " << ground;
    }
    // Numbers without a colour, below, between and above the known ones, give one light grey.
    for (const int unknown : {-1, 25, 1883, 100'000})
        EXPECT_EQ(XUIGetColor(unknown), RGB(0xF5, 0xF5, 0xF5)) << unknown;
}

TEST(SkinFont, IsInstalledAndNotASubstitute)
{
    // GDI+ must be running before a FontFamily is made. It says whether the font is there, where a
    // GDI font would quietly be replaced by a similar one.
    AfxStartGdiPlus();
    EXPECT_TRUE(Gdiplus::FontFamily(GetFontNameXUI()).IsAvailable());
}

TEST(SkinPictures, LoadStraightOrPremultipliedAndMapped)
{
    CPngImage straight;
    ASSERT_TRUE(straight.Load(IDB_QUARTERS));
    EXPECT_EQ(straight.GetSize(), CSize(2, 2));
    // Red, half clear blue, fully clear green and grey, with the colours not yet scaled by their
    // alpha. Detach gives up the bitmap, which PixelsIn then owns.
    EXPECT_EQ(PixelsIn(straight.Detach()), (std::vector<DWORD>{0xFFFF0000, 0x800000FF, 0x0000FF00, 0xFFC0C0C0}));

    const COLORMAP map[] = {{RGB(192, 192, 192), RGB(1, 2, 3)}};
    // Premultiplied, the blue becomes 255 * 128 / 255 = 0x80 and the clear green becomes 0. The
    // map has turned the grey 192 into (1, 2, 3).
    EXPECT_EQ(PixelsIn(WICUtility::LoadPNG(nullptr, IDB_QUARTERS, map, 1)),
              (std::vector<DWORD>{0xFFFF0000, 0x80000080, 0, 0xFF010203}));
}

TEST(SkinPictures, AMissingOrDamagedOneLeavesNothing)
{
    // A number that no resource has, a picture with its end missing, and a good number in a module
    // without it. 999 must stay unused for this.
    const std::pair<HINSTANCE, UINT> cases[] = {
        {nullptr, 999}, {nullptr, IDB_CUT_SHORT}, {AfxGetPlatformHandle(), IDB_QUARTERS}};
    for (const auto& [module, id] : cases)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(WICUtility::LoadPNG(module, id), nullptr);
        CXToolbarImage image;
        // A good picture comes first, to show that a failed load also drops what the image held
        // before.
        ASSERT_TRUE(image.LoadPNG(nullptr, IDB_QUARTERS));
        EXPECT_FALSE(image.LoadPNG(module, id));
        CSheet sheet({2, 2});
        EXPECT_FALSE(image.DrawImage(&sheet.dc, 0, 0));
    }
}

TEST(SkinPictures, BlendOverTheBackgroundAndGoGreyWhenDisabled)
{
    CXToolbarImage image;
    ASSERT_TRUE(image.LoadPNG(AfxGetInstanceHandle(), IDB_QUARTERS));
    // Room for two copies of the 2 by 2 picture, at x = 1 and x = 4, with white around them.
    CSheet sheet({6, 3});
    image.DrawImage(&sheet.dc, 1, 1);
    image.DrawImage(&sheet.dc, 4, 1, /*disabled=*/true);
    EXPECT_EQ(sheet.dc.GetPixel(1, 1), RGB(255, 0, 0));
    // Blue with alpha 128 lets 127 of the white through in red and green.
    EXPECT_EQ(sheet.dc.GetPixel(2, 1), RGB(127, 127, 255));
    EXPECT_EQ(sheet.dc.GetPixel(1, 2), kWhite);
    EXPECT_EQ(sheet.dc.GetPixel(4, 1), RGB(178, 178, 178));
    // The clear pixel stays clear when the picture is drawn disabled; it does not turn into a grey
    // one.
    EXPECT_EQ(sheet.dc.GetPixel(4, 2), kWhite);
}

TEST(SkinPictures, FallBackToABitmapWithAClearColourAndDrawAsSmallIcons)
{
    // The grey last pixel tells the cases apart. In the bitmap it is the clear colour, so the
    // white sheet shows through if that is asked for; the PNG has its own alpha, and there the
    // grey stays in spite of the flag.
    const struct
    {
        UINT id;
        bool useTransparent;
        COLORREF lastPixel;
    } cases[] = {
        {IDB_QUARTERS_BITMAP, true, kWhite},
        {IDB_QUARTERS_BITMAP, false, RGB(192, 192, 192)},
        {IDB_QUARTERS, true, RGB(192, 192, 192)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        CXToolbarImage image;
        ASSERT_EQ(image.LoadImageW(nullptr, c.id, c.useTransparent), 1);
        CSheet sheet({20, 20});
        EXPECT_TRUE(image.DrawImage(&sheet.dc, 0, 0));
        EXPECT_EQ(sheet.dc.GetPixel(0, 0), RGB(255, 0, 0));
        EXPECT_EQ(sheet.dc.GetPixel(1, 1), c.lastPixel);

        // A small icon is 16 pixels square, centred in a rectangle or placed at a point.
        CSheet centred({20, 20});
        EXPECT_TRUE(image.Draw16Image(&centred.dc, CRect(0, 0, 20, 20)));
        // The 2 by 2 picture is stretched to 16, and (20 - 16) / 2 = 2 is left on each side.
        EXPECT_EQ(centred.Painted(), CRect(2, 2, 18, 18));
        EXPECT_EQ(centred.dc.GetPixel(2, 2), RGB(255, 0, 0));
        CSheet placed({20, 20});
        EXPECT_TRUE(image.Draw16Image(&placed.dc, 1, 1, /*disabled=*/true));
        EXPECT_EQ(placed.Painted(), CRect(1, 1, 17, 17));
    }
    CXToolbarImage image;
    EXPECT_EQ(image.LoadImageW(nullptr, 999, true), 0);
    // After the failed load the image is empty, and drawing it reports false.
    CSheet sheet({20, 20});
    EXPECT_FALSE(image.Draw16Image(&sheet.dc, 0, 0));
}

TEST(DrawingManager, GrayRectTurnsColoursGreyAndSparesTheClearOne)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    CSheet sheet({4, 1});
    sheet.dc.SetPixel(0, 0, kRed);
    sheet.dc.SetPixel(1, 0, kBlue);
    sheet.dc.SetPixel(2, 0, kRed);
    CDrawingManager drawing(sheet.dc);
    // With 0 the grey is used as it is: about 0.30 of the red gives 76, about 0.11 of the blue
    // gives 28. The third pixel lies outside the rectangle and stays red.
    EXPECT_TRUE(drawing.GrayRect(CRect(0, 0, 2, 1), 0));
    EXPECT_EQ(sheet.dc.GetPixel(0, 0), RGB(76, 76, 76));
    EXPECT_EQ(sheet.dc.GetPixel(1, 0), RGB(28, 28, 28));
    EXPECT_EQ(sheet.dc.GetPixel(2, 0), kRed);

    // With 50 the grey is mixed half and half with the disabled colour, here white: (28 + 255) / 2
    // rounds to 142 and (76 + 255) / 2 to 166. The first of these pixels was grey already, which
    // its own grey leaves as it was.
    EXPECT_TRUE(drawing.GrayRect(CRect(1, 0, 4, 1), 50, /*transparent=*/kWhite, /*disabled=*/kWhite));
    EXPECT_EQ(sheet.dc.GetPixel(1, 0), RGB(142, 142, 142));
    EXPECT_EQ(sheet.dc.GetPixel(2, 0), RGB(166, 166, 166));
    EXPECT_EQ(sheet.dc.GetPixel(3, 0), kWhite);
    // An empty rectangle is refused.
    EXPECT_FALSE(drawing.GrayRect(CRect(2, 0, 2, 1)));
}

TEST(DrawingManager, GradientsAndLinesReachBothEnds)
{
    constexpr COLORREF kStart = RGB(0, 100, 200);
    constexpr COLORREF kFinish = RGB(200, 100, 0);
    CSheet sheet({5, 5});
    CDrawingManager drawing(sheet.dc);
    drawing.DrawLine(1, 2, 3, 2, kStart);
    // The end point is drawn too: x from 1 to 3 makes an exclusive right edge of 4.
    EXPECT_EQ(sheet.Painted(), CRect(1, 2, 4, 3));

    drawing.FillGradient(CRect(1, 1, 4, 4), kStart, kFinish, /*horizontalBands=*/TRUE);
    EXPECT_EQ(sheet.Painted(), CRect(1, 1, 4, 4));
    // Horizontal bands run from the bottom up, so the start colour is in the last row. Of three
    // rows the outer two have the exact colours and the middle one their mean.
    EXPECT_EQ(sheet.dc.GetPixel(3, 3), kStart);
    EXPECT_EQ(sheet.dc.GetPixel(3, 2), RGB(100, 100, 100));
    EXPECT_EQ(sheet.dc.GetPixel(1, 1), kFinish);
    drawing.FillGradient(CRect(1, 1, 4, 4), kStart, kFinish, /*horizontalBands=*/FALSE);
    EXPECT_EQ(sheet.dc.GetPixel(1, 1), kStart);
    EXPECT_EQ(sheet.dc.GetPixel(3, 3), kFinish);

    // The percentage is the share of the first colour: red is 0 * 0.25 + 200 * 0.75 = 150.
    EXPECT_EQ(CDrawingManager::PixelAlpha(kStart, kFinish, 25), RGB(150, 100, 50));
}

TEST(SkinnedSplitter, StaysInItsRectangleAndPointsTheWayAClickGoes)
{
    CXUIVisualManager& skin = *CXUIVisualManager::GetInstance();
    // An upright bar, a lying one, and one of 1 by 3 pixels that has hardly room for any arrow.
    // Equal bounds mean that the whole bar was reached and nothing beyond it.
    for (const CRect& bar : {CRect(3, 2, 10, 44), CRect(2, 3, 44, 10), CRect(5, 5, 6, 8)})
    {
        SCOPED_TRACE(bar);
        CSheet sheet({50, 50});
        CMFCVisualManager::GetInstance()->OnDrawPaneDivider(&sheet.dc, nullptr, bar, TRUE);
        EXPECT_EQ(sheet.Painted(), bar);
        skin.OnDrawSplitterShortcut(&sheet.dc, bar, FALSE, /*closed=*/FALSE);
        EXPECT_EQ(sheet.Painted(), bar);
    }
    for (const bool closed : {false, true})
    {
        CSheet sheet({9, 42});
        skin.OnDrawSplitterShortcut(&sheet.dc, CRect(0, 0, 9, 42), FALSE, closed);
        const CRect arrow = sheet.Bounds([](COLORREF colour) { return colour == kInk; });
        // The base spans the arrow's full height and so fills a corner of its bounds, while the
        // tip lies halfway down. Ink in the top left corner therefore means an arrow to the right,
        // as for the open state; closed turns it round.
        EXPECT_EQ(sheet.dc.GetPixel(arrow.left, arrow.top) == kInk, !closed) << "the arrow's base is on the left";
        EXPECT_EQ(sheet.dc.GetPixel(arrow.right - 1, arrow.top) == kInk, closed);
    }
}

class SkinnedWindowTest : public CControlTest
{
protected:
    /// The text colour that a window gives a control, and its brush.
    static std::pair<COLORREF, HBRUSH> ColoursFor(CWnd& window, UINT message, HWND control)
    {
        // Only lends a device context. The window sets the text colour on it while handling the
        // message, so the colour is read after SendMessage; the brush stays the window's and is
        // not deleted here.
        CSheet sheet({1, 1});
        const LRESULT brush = window.SendMessage(message, reinterpret_cast<WPARAM>(sheet.dc.GetSafeHdc()),
                                                 reinterpret_cast<LPARAM>(control));
        return {::GetTextColor(sheet.dc), reinterpret_cast<HBRUSH>(brush)};
    }

    CXUIVisualManager& skin = *CXUIVisualManager::GetInstance();
};

TEST_F(SkinnedWindowTest, ADialogSkinsWhatIsInItButKeepsABackgroundOfItsOwn)
{
    CXUICtrlContainer dialog(IDD_SKINNED, &parent);
    ASSERT_TRUE(dialog.Create(IDD_SKINNED, &parent));
    const HWND label = *dialog.GetDlgItem(IDC_LABEL);
    EXPECT_TRUE(skin.IsWindowSkinned(dialog));
    EXPECT_TRUE(skin.IsWindowSkinned(label));
    // The skin goes from the dialog down to its controls, not up to the window that owns it.
    EXPECT_FALSE(skin.IsWindowSkinned(parent));
    EXPECT_FALSE(skin.IsWindowSkinned(nullptr));
    EXPECT_EQ(ColoursFor(dialog, WM_CTLCOLORSTATIC, label), std::pair(kInk, skin.GetDialogBrush()));
    EXPECT_EQ(ColoursFor(dialog, WM_CTLCOLORDLG, dialog).second, skin.GetDialogBrush());

    // A colour set on the dialog itself wins over the skin's brush.
    dialog.SetBackgroundColor(RGB(10, 200, 30));
    EXPECT_EQ(PixelAt(dialog, {100, 60}), RGB(10, 200, 30));

    dialog.DestroyWindow();
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(SkinnedWindowTest, AComboBoxHasTheSkinsColoursInAPlainDialog)
{
    CXUIComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 150, 120), &parent, 1));
    COMBOBOXINFO parts{};
    // GetComboBoxInfo fails unless the size is filled in.
    parts.cbSize = sizeof parts;
    ASSERT_TRUE(::GetComboBoxInfo(combo, &parts));
    // The edit and the list inside ask the combo box for their colours, not the dialog, which is
    // why an unskinned parent makes no difference.
    EXPECT_EQ(ColoursFor(combo, WM_CTLCOLOREDIT, parts.hwndItem), std::pair(kInk, skin.GetFieldBrush()));
    EXPECT_EQ(ColoursFor(combo, WM_CTLCOLORLISTBOX, parts.hwndList), std::pair(kInk, skin.GetFieldBrush()));
}

TEST_F(SkinnedWindowTest, ARebarIsDrawnOnlyWhenSkinned)
{
    // Registers the rebar's window class, without which the control could not be created.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_COOL_CLASSES};
    ::InitCommonControlsEx(&classes);
    CWnd& rebar = parent.AddControl(REBARCLASSNAME, 1, CRect(0, 0, 200, 30), CCS_NODIVIDER | CCS_NOPARENTALIGN);
    wchar_t caption[] = L"Brush";
    REBARBANDINFO band{};
    band.cbSize = sizeof band;
    // The caption gives OnPaintReBar something to write, and the child with its height gives the
    // band some room.
    band.fMask = RBBIM_TEXT | RBBIM_CHILD | RBBIM_CHILDSIZE;
    band.lpText = caption;
    band.hwndChild = parent.AddPlaceholder(2, CRect());
    band.cyMinChild = 24;
    ASSERT_TRUE(rebar.SendMessage(RB_INSERTBAND, 0, reinterpret_cast<LPARAM>(&band)));
    const CRect client = rebar.GetClientRect();
    CSheet sheet(client.Size());

    // The parent is not skinned yet: the calls must decline and leave the sheet white.
    EXPECT_FALSE(skin.OnEraseReBarBackground(&sheet.dc, &rebar));
    skin.OnReBarBackgroundDone(&sheet.dc, &rebar);
    EXPECT_FALSE(skin.OnPaintReBar(&sheet.dc, &rebar));
    EXPECT_EQ(sheet.Painted(), CRect());

    // Skinning the parent is enough, as the rebar is its child.
    skin.SkinWindow(parent);
    EXPECT_TRUE(skin.OnEraseReBarBackground(&sheet.dc, &rebar));
    skin.OnReBarBackgroundDone(&sheet.dc, &rebar);
    EXPECT_EQ(sheet.Painted(), client);
    EXPECT_EQ(sheet.dc.GetPixel(client.right - 1, client.bottom - 1), XUIGetColor(COLOR_BTNSHADOW));
    // The background and the edge are lighter than this. The check before OnPaintReBar shows that,
    // so what is found after it is the caption.
    const auto isText = [](COLORREF colour) { return GetGValue(colour) < 100; };
    EXPECT_TRUE(sheet.Bounds(isText).IsRectEmpty());
    EXPECT_TRUE(skin.OnPaintReBar(&sheet.dc, &rebar));
    EXPECT_FALSE(sheet.Bounds(isText).IsRectEmpty());
}

TEST_F(SkinnedWindowTest, AControlCanShowItsParentsBackground)
{
    CXUICtrlContainer dialog(IDD_SKINNED, &parent);
    ASSERT_TRUE(dialog.Create(IDD_SKINNED, &parent));
    dialog.SetBackgroundColor(RGB(10, 200, 30));
    CWnd* label = dialog.GetDlgItem(IDC_LABEL);
    // The label's size follows the dialog's font; the room to its right and below shows any painting beyond it.
    CSheet sheet(label->GetClientRect().Size() + CSize(20, 20));
    EXPECT_TRUE(AFX_GLOBAL_DATA::DrawParentBackground(label, &sheet.dc));
    // Starts at the sheet's corner and ends with the label, although the dialog's background goes
    // on.
    EXPECT_EQ(sheet.Painted(), label->GetClientRect());
    EXPECT_EQ(sheet.dc.GetPixel(0, 0), RGB(10, 200, 30));
}
} // namespace

namespace
{
TEST(DrawUtilTest, ArrowsFillTheirBoxPointingTheirWay)
{
    constexpr COLORREF kArrow = RGB(0, 0, 255);
    const CRect box(10, 10, 22, 22);
    // The exact colour only, so pixels blended at an edge do not count.
    const auto blue = [](COLORREF colour) { return colour == kArrow; };
    {
        CSheet sheet({32, 32});
        CGraphics graphics(sheet.dc);
        CGDIPlusDrawUtil::DrawArrowDown(graphics, box, kArrow);
        // GDI+ may hold drawing back, and the pixels are read through GDI, so it has to be
        // finished first.
        graphics.Flush(Gdiplus::FlushIntentionSync);
        const CRect painted = sheet.Bounds(blue);
        EXPECT_EQ((painted & box), painted);
        // About twice as wide as high, with a little play for rounding: at the full width of 12
        // the height may be 7 at most.
        EXPECT_GT(painted.Width(), 2 * painted.Height() - 3) << painted;
        // Wide at the top, a point at the bottom.
        EXPECT_EQ(sheet.dc.GetPixel(box.left + 1, painted.top), kArrow);
        EXPECT_NE(sheet.dc.GetPixel(box.left + 1, painted.bottom - 1), kArrow);
    }
    {
        CSheet sheet({32, 32});
        CGraphics graphics(sheet.dc);
        CGDIPlusDrawUtil::DrawArrowRight(graphics, box, kArrow);
        graphics.Flush(Gdiplus::FlushIntentionSync);
        const CRect painted = sheet.Bounds(blue);
        EXPECT_EQ((painted & box), painted);
        // The same shape turned to the side, so height and width change places.
        EXPECT_GT(painted.Height(), 2 * painted.Width() - 3) << painted;
        EXPECT_EQ(sheet.dc.GetPixel(painted.left, box.top + 1), kArrow);
        EXPECT_NE(sheet.dc.GetPixel(painted.right - 1, box.top + 1), kArrow);
    }
}
} // namespace
