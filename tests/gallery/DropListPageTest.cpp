// What a person tries first on the page of the drop list.
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/grids/DropListIds.h"
#include "tests/gallery/GalleryPageTest.h"

namespace
{
// Drives the drop list by mouse and keys and checks the label of the chosen colour against the
// page's log. The test is one sequence: each step starts from the colour that the step before it
// left, and each TakeLog clears the way for the next comparison.
class DropListPageTest : public CGalleryPageTest
{
protected:
    DropListPageTest() : CGalleryPageTest(L"drop-list") { dropList = &Item(IDC_DROP_LIST); }

    CString Choice() const { return Item(IDC_DROP_LIST_CHOICE).GetWindowText(); }

    CWnd* dropList = nullptr;
};

TEST_F(DropListPageTest, TheArrowsMoveInTheOpenListEscapeRestoresAndALetterChoosesOnTheClosedOne)
{
    ASSERT_NE(dropList, nullptr);
    EXPECT_EQ(Choice(), L"Chosen: Teal");
    user.Click(*dropList);
    user.Type(L"{Down}{Right}{Esc}");
    EXPECT_EQ(Choice(), L"Chosen: Teal");
    EXPECT_EQ(TakeLog(), (std::vector<CString>{L"CBN_DROPDOWN", L"CBN_SELENDCANCEL: back to Teal"}));

    // Escape has closed the list but left the focus on it, so the letter reaches it without
    // another click.
    user.Type(L"c");
    EXPECT_EQ(Choice(), L"Chosen: Coral");
    EXPECT_EQ(TakeLog(), (std::vector<CString>{L"CBN_SELCHANGE: Coral", L"CBN_SELENDOK: Coral"}));

    user.Click(*dropList);
    user.Type(L"{Up}{Enter}"); // a row up in two columns
    EXPECT_EQ(Choice(), L"Chosen: Sand");
    EXPECT_EQ(TakeLog(), (std::vector<CString>{L"CBN_DROPDOWN", L"CBN_SELCHANGE: Sand", L"CBN_SELENDOK: Sand"}));
}
} // namespace
