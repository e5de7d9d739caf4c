/*
 * Checks the pictures of CMFCButton by reading single pixels from the screen: greyed while
 * disabled, and matching the check state on a check box turned into a picture button. The helpers
 * make one-colour bitmaps, with alpha or in the screen's depth, so one pixel at the button's
 * centre tells which picture is drawn and how. Each change is followed by user.Settle before a
 * pixel is read, so that the button has repainted.
 */
#include "framework/DeviceContext.h"
#include "framework/MFCButton.h"
#include "tests/support/ControlTest.h"

namespace
{
using ButtonPictureTest = CControlTest;

constexpr COLORREF kInk = RGB(47, 111, 208);
constexpr CSize kSide(12, 12);

/// An opaque 32-bit picture of one colour, premultiplied as the buttons take it.
HBITMAP MakeAlphaPicture(COLORREF ink = kInk)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide.cx, -kSide.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    // The pixel memory belongs to the bitmap and lives as long as the handle that the caller
    // receives.
    const HBITMAP picture = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<RGBQUAD*>(bits);
    // A row takes 12 * 4 = 48 bytes and needs no padding, so one index runs through all 144
    // pixels. At alpha 255 a premultiplied colour equals the plain one.
    for (int i = 0; i < kSide.cx * kSide.cy; ++i)
        pixels[i] = {GetBValue(ink), GetGValue(ink), GetRValue(ink), 255};
    return picture;
}

/// A picture of the screen's depth, which has no alpha.
HBITMAP MakeDevicePicture(CWnd& window)
{
    CBitmap picture;
    // Made from the window's DC, because a bitmap compatible with a new memory DC would be
    // monochrome.
    picture.Attach(::CreateCompatibleBitmap(CClientDC(&window), kSide.cx, kSide.cy));
    CBitmapDC dc(picture);
    dc.FillSolidRect(CRect(CPoint(), kSide), kInk);
    // Detach gives the handle to the caller; otherwise it would be deleted with the local CBitmap.
    return picture.Detach();
}

bool IsGrey(COLORREF colour)
{
    return GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour);
}

TEST_F(ButtonPictureTest, ADisabledButtonShowsItsPictureGreyedAndEnabledAgainInColour)
{
    const struct
    {
        const char* kind;
        bool alpha;
    } cases[] = {{"alpha", true}, {"device", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        CMFCButton button;
        button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
        button.Create(L"", WS_VISIBLE, CRect(10, 10, 50, 40), &parent, 1);
        button.SetImage(c.alpha ? MakeAlphaPicture() : MakeDevicePicture(parent));
        // The client area is 40 by 30, so this is (20, 15), well inside a centred 12 by 12
        // picture.
        const CPoint middle = button.GetClientRect().CenterPoint();
        user.Settle();
        EXPECT_EQ(PixelAt(button, middle), kInk);

        button.EnableWindow(FALSE);
        user.Settle();
        const COLORREF disabled = PixelAt(button, middle);
        EXPECT_NE(disabled, kInk);
        EXPECT_TRUE(IsGrey(disabled)) << std::hex << disabled;
        if (c.alpha)
        {
            // Grey and faded into the face: lighter than the picture's own grey.
            const int luma = (77 * GetRValue(kInk) + 150 * GetGValue(kInk) + 29 * GetBValue(kInk)) / 256;
            // The luma of kInk is (3619 + 16650 + 6032) / 256 = 102. Red can stand for all three
            // channels because the colour was just found to be grey.
            EXPECT_GT(GetRValue(disabled), luma);
        }

        // The full colour must return, so greying may not change the stored picture.
        button.EnableWindow(TRUE);
        user.Settle();
        EXPECT_EQ(PixelAt(button, middle), kInk);
    }
}

TEST_F(ButtonPictureTest, ACheckBoxMadeIntoAPictureButtonKeepsItsStateAndShowsThePictureOfIt)
{
    constexpr COLORREF kOther = RGB(200, 40, 30);
    for (const UINT type : {BS_AUTOCHECKBOX, BS_CHECKBOX})
    {
        SCOPED_TRACE(type);
        CWnd& box =
            parent.AddControl(L"Button", 7, CRect(10, 10, 50, 40), WS_VISIBLE | WS_TABSTOP | type | BS_PUSHLIKE);
        // Set on the plain control before it is subclassed, so the button has to take over a state
        // it did not set itself.
        box.SendMessage(BM_SETCHECK, BST_CHECKED);
        CMFCButton button;
        button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
        ASSERT_TRUE(button.SubclassDlgItem(7, &parent));
        button.SetImage(MakeAlphaPicture());
        button.SetCheckedImage(MakeAlphaPicture(kOther));
        const CPoint middle = button.GetClientRect().CenterPoint();
        // The state the box had goes on, and its picture shows.
        EXPECT_EQ(button.SendMessage(BM_GETCHECK), BST_CHECKED);
        user.Settle();
        EXPECT_EQ(PixelAt(button, middle), kOther);
        user.Click(button);
        EXPECT_EQ(parent.TakeNotifications(), "BN_CLICKED");
        // BS_AUTOCHECKBOX flips its own state on a click, while BS_CHECKBOX only notifies its
        // parent and stays checked.
        const int after = type == BS_AUTOCHECKBOX ? BST_UNCHECKED : BST_CHECKED;
        EXPECT_EQ(button.SendMessage(BM_GETCHECK), after);
        user.Settle();
        EXPECT_EQ(PixelAt(button, middle), after == BST_CHECKED ? kOther : kInk);
        button.SendMessage(BM_SETCHECK, BST_UNCHECKED);
        user.Settle();
        EXPECT_EQ(PixelAt(button, middle), kInk);
        // The next pass makes another control with ID 7, and SubclassDlgItem must find that one.
        button.DestroyWindow();
    }
}
} // namespace
