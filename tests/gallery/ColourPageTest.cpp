// What a person tries first on the colour page: the colour dialog, from the button and back to the editor's colour.
#include "colour/ColourIds.h"
#include "colour/dialog/ColorDropper.h"
#include "colour/dialog/NewColorDlg.h"
#include "framework/DeviceContext.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/drawing/ColourIds.h"
#include "tests/gallery/GalleryPageTest.h"

namespace
{
// Opens the colour dialog from the page, changes its colour by typing or with the eyedropper, and
// checks what comes back through the value text and the last log line. The dialog counts as open
// while CNewColorDlg::pActive is set, so the tests check that pointer before they use it and again
// after the closing key.
class ColourPageTest : public CGalleryPageTest
{
protected:
    ColourPageTest() : CGalleryPageTest(L"colour") {}
};

TEST_F(ColourPageTest, TheDialogStartsFromTheEditorsColourAndHandsItsColourBackOnOkOnly)
{
    const COLORREF start = RGB(47, 111, 208);
    EXPECT_EQ(Item(IDC_COLOUR_VALUE).GetWindowText(), L"red 47, green 111, blue 208");
    // Cancelling comes first: it must leave the editor's colour alone, so the second pass can
    // expect the same start. After OK the colour is the typed one, C0 FF EE in hex being 192, 255,
    // 238.
    for (const bool ok : {false, true})
    {
        SCOPED_TRACE(ok);
        TakeLog();
        user.Click(Item(IDC_COLOUR_OPEN_DIALOG));
        ASSERT_NE(CNewColorDlg::pActive, nullptr);
        CNewColorDlg& dialog = *CNewColorDlg::pActive;
        EXPECT_EQ(dialog.GetColor(), start);
        // The typed text goes to the focused control, so the hex field needs the focus first.
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_COLOUR_DIALOG_HEX));
        user.Type(L"{Ctrl+A}#C0FFEE");
        user.Type(ok ? L"{Enter}" : L"{Esc}");
        EXPECT_EQ(CNewColorDlg::pActive, nullptr);
        EXPECT_EQ(Item(IDC_COLOUR_VALUE).GetWindowText(),
                  ok ? L"red 192, green 255, blue 238" : L"red 47, green 111, blue 208");
        const std::vector<CString> log = TakeLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), ok ? L"Colour dialog: red 192, green 255, blue 238" : L"Colour dialog: cancelled");
    }
}

TEST_F(ColourPageTest, TheEditorsEyedropperPicksIntoTheOpenDialogOnly)
{
    user.Click(Item(IDC_COLOUR_EYEDROPPER));
    CWnd* eyedropper = CWnd::FromHandle(::FindWindowW(nullptr, L"Eyedropper"));
    ASSERT_NE(eyedropper, nullptr);
    // The middle of column 1, row 2 of its 12 by 5 cells.
    const CSize size(eyedropper->GetClientRect().Width() / 12, eyedropper->GetClientRect().Height() / 5);
    // One and a half cells across and two and a half down, counted from zero: with cells of 20 by
    // 20 pixels that is the point 30, 50.
    const CPoint onCell(size.cx * 3 / 2, size.cy * 5 / 2);
    // The window must have painted before its pixel is read as the expected colour.
    user.Settle();
    const COLORREF cell = ::GetPixel(CClientDC(eyedropper), onCell.x, onCell.y);
    ASSERT_NE(cell, CLR_INVALID);
    user.Click(*eyedropper, onCell);
    EXPECT_EQ(TakeLog().back(), L"Eyedropper: nothing takes the colour now; open the colour dialog first");

    user.Click(Item(IDC_COLOUR_OPEN_DIALOG));
    ASSERT_NE(CNewColorDlg::pActive, nullptr);
    CNewColorDlg& dialog = *CNewColorDlg::pActive;
    // A dialog may cover it, on a small screen: brought to the top, as a user would.
    ::SetWindowPos(*eyedropper, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (const EButton button : {EButton::Left, EButton::Right})
    {
        // Black is set again before each button, so that the left button's pick cannot pass for
        // the right one's.
        dialog.SetCurrentColor(RGB(0, 0, 0));
        user.Click(*eyedropper, onCell, button);
        EXPECT_EQ(dialog.GetColor(), cell);
    }
    // The clicks went to the eyedropper, so the dialog is brought forward for Enter to reach it.
    dialog.SetForegroundWindow();
    user.Type(L"{Enter}");
    ASSERT_EQ(CNewColorDlg::pActive, nullptr);
    EXPECT_EQ(TakeLog().back(), L"Colour dialog: " + CString::Formatted(L"red %d, green %d, blue %d", GetRValue(cell),
                                                                        GetGValue(cell), GetBValue(cell)));
    // Once the dialog has ended, picks reach nothing.
    user.Click(*eyedropper, onCell);
    EXPECT_FALSE(CColorDropper::IsActive());
}
} // namespace
