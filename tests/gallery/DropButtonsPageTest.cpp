// What a person tries on the page of the drop buttons.
#include "gallery/pages/grids/DropButtonsIds.h"
#include "resources/drop/TeskDropButton.h"
#include "tests/gallery/GalleryPageTest.h"

#include <cstring>

namespace
{
/// As much as a system edit box takes before it is given another limit.
constexpr int kLongestText = 30'000;

void PutOnClipboard(HWND owner, const CString& text)
{
    ASSERT_TRUE(::OpenClipboard(owner));
    const size_t size = (text.GetLength() + 1) * sizeof(wchar_t);
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(::GlobalLock(block), text.GetString(), size);
    ::GlobalUnlock(block);
    ::EmptyClipboard();
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
}

class DropButtonsPageTest : public CGalleryPageTest
{
protected:
    DropButtonsPageTest() : CGalleryPageTest(L"drop-buttons") {}
};

TEST_F(DropButtonsPageTest, AHugePasteIntoTheGridSpacingReturnsAndAPressOutsideStillCloses)
{
    auto* button = Find<CTeskDropButton>(IDC_DROP_BUTTONS_GRID);
    ASSERT_NE(button, nullptr);
    user.Click(*button);
    CTeskDropDialog* dialog = button->GetDropDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsWindowVisible());

    // A field that cut a paste down to its width would shorten it one character at a time, measuring the rest each
    // time: for this one, minutes.
    CWnd& spacing = *dialog->GetDlgItem(IDC_DROP_GRID_SPACING);
    user.Click(spacing);
    PutOnClipboard(*dialog, CString(L'9', kLongestText));
    user.Type(L"{Ctrl+V}");
    EXPECT_EQ(spacing.GetWindowText().GetLength(), kLongestText);

    user.Click(Item(IDC_DROP_BUTTONS_NOTE));
    EXPECT_FALSE(dialog->IsWindowVisible());
}
} // namespace
