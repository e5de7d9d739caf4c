// What a person tries first on the resource manager's page: the manager, from the page's button and the picker's.
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/host/SamplePickerWindow.h"
#include "gallery/pages/grids/ResourceManagerIds.h"
#include "resources/manager/ManagerIds.h"
#include "resources/picker/ResourceSelectHelper.h"
#include "tests/gallery/GalleryPageTest.h"

namespace
{
using CPickerWindow = TSamplePickerWindow<CResourceSelectHelperT<CComboBox>>;

class ResourceManagerGalleryPageTest : public CGalleryPageTest
{
protected:
    ResourceManagerGalleryPageTest() : CGalleryPageTest(L"resource-manager") {}

    /// The manager button of the picker on the page.
    CWnd& PickersManagerButton() const
    {
        // GetDlgItem looks only at direct children, and the button belongs to the picker, not to
        // the page. So the page's children are asked in turn, and the first that has such a button
        // wins.
        for (HWND child = ::GetWindow(*gallery.GetPage(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (const HWND button = ::GetDlgItem(child, CPickerWindow::kManagerButtonId))
                return *CWnd::FromHandle(button);
        ADD_FAILURE() << "the picker has no manager button";
        // ADD_FAILURE does not end the test, and a reference has to refer to something, so the
        // page stands in.
        return *gallery.GetPage();
    }
};

TEST_F(ResourceManagerGalleryPageTest, BothButtonsOpenThePickersManagerWhoseOkGivesThePickerItsSelection)
{
    // The rows run in order on one page and build on each other: Escape drops the first row's
    // {End}, so Chalk stays; OK then takes Splatter; Escape drops {Home}, so Splatter stays. In
    // another order the expected texts would differ.
    const struct
    {
        bool pageButton;
        const wchar_t* keysInGrid;
        bool ok; ///< else Escape, for the page has no Cancel button
        const wchar_t* heard;
    } cases[] = {
        {true, L"{End}", false, L"The manager closed; the picker shows Chalk."},
        {false, L"{End}", true, L"The manager closed; the picker shows Splatter."},
        {true, L"{Home}", false, L"The manager closed; the picker shows Splatter."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.keysInGrid).ToUtf8());
        TakeLog();
        user.Click(c.pageButton ? Item(IDC_RESOURCE_MANAGER_OPEN) : PickersManagerButton());
        // Has to end the test: without a manager the active window would be some other one, and
        // its grid below could be null.
        ASSERT_TRUE(user.IsInNestedLoop());
        CWnd& manager = *CWnd::FromHandle(::GetActiveWindow());
        EXPECT_EQ(manager.GetWindowText(), L"Manage Resources");
        // With TRUE as the last argument, the message takes the handle of the control to focus, so
        // that the keys go to the grid.
        manager.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(manager.GetDlgItem(IDC_MANAGER_GRID)->m_hWnd),
                            TRUE);
        user.Type(c.keysInGrid);
        if (c.ok)
            user.Click(*manager.GetDlgItem(IDOK));
        else
            user.Type(L"{Esc}");
        EXPECT_FALSE(user.IsInNestedLoop());
        EXPECT_EQ(TakeLog(), std::vector<CString>{c.heard});
    }
}
} // namespace
