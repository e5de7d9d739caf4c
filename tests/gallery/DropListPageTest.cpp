// What a person tries first on the page of the drop list.
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/grids/DropListIds.h"
#include "tests/gallery/GalleryLog.h"
#include "tests/support/ControlTest.h"

namespace
{
class DropListPageTest : public testing::Test
{
protected:
    DropListPageTest()
    {
        EXPECT_TRUE(gallery.Open(L"drop-list"));
        user.Settle();
        dropList = gallery.GetPage()->GetDlgItem(IDC_DROP_LIST);
    }

    std::vector<CString> TakeLog() { return TakeLogLines(*gallery.GetDlgItem(IDC_LOG), m_logRead); }
    CString Choice() const { return gallery.GetPage()->GetDlgItem(IDC_DROP_LIST_CHOICE)->GetWindowText(); }

    CLeftoverCheck leftovers;
    CTestApp app;
    CSampleHost host;
    CUser user;
    CGalleryWindow gallery{/*keepSettings=*/false};
    CWnd* dropList = nullptr;

private:
    int m_logRead = 0;
};

TEST_F(DropListPageTest, TheArrowsMoveInTheOpenListEscapeRestoresAndALetterChoosesOnTheClosedOne)
{
    ASSERT_NE(dropList, nullptr);
    EXPECT_EQ(Choice(), L"Chosen: Teal");
    user.Click(*dropList);
    user.Type(L"{Down}{Right}{Esc}");
    EXPECT_EQ(Choice(), L"Chosen: Teal");
    EXPECT_EQ(TakeLog(), (std::vector<CString>{L"CBN_DROPDOWN", L"CBN_SELENDCANCEL: back to Teal"}));

    user.Type(L"c");
    EXPECT_EQ(Choice(), L"Chosen: Coral");
    EXPECT_EQ(TakeLog(), (std::vector<CString>{L"CBN_SELCHANGE: Coral", L"CBN_SELENDOK: Coral"}));

    user.Click(*dropList);
    user.Type(L"{Up}{Enter}"); // a row up in two columns
    EXPECT_EQ(Choice(), L"Chosen: Sand");
    EXPECT_EQ(TakeLog(), (std::vector<CString>{L"CBN_DROPDOWN", L"CBN_SELCHANGE: Sand", L"CBN_SELENDOK: Sand"}));
}
} // namespace
