// What a person tries first on the colour page: the colour dialog, from the button to the ring.
#include "colour/ColourIds.h"
#include "colour/dialog/ColorCtrl.h"
#include "colour/dialog/NewColorDlg.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/drawing/ColourIds.h"
#include "tests/gallery/GalleryLog.h"
#include "tests/support/ControlTest.h"

namespace
{
class ColourPageTest : public testing::Test
{
protected:
    ColourPageTest()
    {
        EXPECT_TRUE(gallery.Open(L"colour"));
        user.Settle();
    }

    CWnd& PageItem(int id) const { return *gallery.GetPage()->GetDlgItem(id); }
    std::vector<CString> TakeLog() { return TakeLogLines(*gallery.GetDlgItem(IDC_LOG), m_logRead); }

    CLeftoverCheck leftovers;
    CTestApp app;
    CSampleHost host;
    CUser user;
    CGalleryWindow gallery{/*keepSettings=*/false};

private:
    int m_logRead = 0;
};

TEST_F(ColourPageTest, TheDialogStartsFromTheRingAndHandsItsColourBackOnOkOnly)
{
    auto& ring = dynamic_cast<CColorCtrl&>(PageItem(IDC_COLOUR_RING));
    const COLORREF start = ring.GetColor();
    for (const bool ok : {false, true})
    {
        SCOPED_TRACE(ok);
        TakeLog();
        user.Click(PageItem(IDC_COLOUR_OPEN_DIALOG));
        ASSERT_NE(CNewColorDlg::pActive, nullptr);
        CNewColorDlg& dialog = *CNewColorDlg::pActive;
        EXPECT_EQ(dialog.GetColor(), start);
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_COLOUR_DIALOG_HEX));
        user.Type(L"{Ctrl+A}#C0FFEE");
        user.Type(ok ? L"{Enter}" : L"{Esc}");
        EXPECT_EQ(CNewColorDlg::pActive, nullptr);
        EXPECT_EQ(ring.GetColor(), ok ? RGB(0xC0, 0xFF, 0xEE) : start);
        const std::vector<CString> log = TakeLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), ok ? L"Colour dialog: red 192, green 255, blue 238" : L"Colour dialog: cancelled");
    }
}
} // namespace
