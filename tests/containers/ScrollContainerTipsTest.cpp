/*
 * Plays the part of the tool tip control towards the container: the helpers build TTN_
 * notifications and send them as WM_NOTIFY, and the tests read back texts, tool counts, delays and
 * the preview window. Header gives AskText and Show one id formula, so both address the same tool
 * for the same line and position. The last test watches the container through a UI Automation
 * client instead, and empties the client's event record between steps so that a check sees just
 * the events of its own step.
 */
#include "gdi/RowIterator.h"
#include "tests/containers/ContainerTest.h"
#include "tests/support/UiaClient.h"

namespace
{
class ScrollContainerTipsTest : public CContainerTest
{
protected:
    /// What the tool tip would be told for the tool of a line's control position.
    std::wstring AskText(int line, int position)
    {
        NMTTDISPINFOW info{};
        info.hdr = Header(TTN_GETDISPINFOW, line, position);
        container->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
        return info.lpszText ? info.lpszText : L"<none>";
    }

    void Show(int line, int position)
    {
        NMHDR header = Header(TTN_SHOW, line, position);
        container->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }

    NMHDR Header(UINT code, int line, int position)
    {
        NMHDR header{};
        header.hwndFrom = container->GetToolTipCtrl().GetSafeHwnd();
        header.idFrom = (line + 1) * 100 + position;
        header.code = code;
        return header;
    }
};

TEST_F(ScrollContainerTipsTest, ToolsCoverTheControlsOfTheVisibleLines)
{
    CreateContainer();
    AddLines(30);
    // Five lines of two controls show, and the line that the bottom cuts.
    EXPECT_EQ(container->GetToolTipCtrl().GetToolCount(), 10);
    container->ShowLine(1, false);
    EXPECT_EQ(container->GetToolTipCtrl().GetToolCount(), 8);
    container->SendMessage(WM_VSCROLL, SB_BOTTOM);
    container->SendMessage(WM_VSCROLL, SB_ENDSCROLL);
    EXPECT_EQ(container->GetToolTipCtrl().GetToolCount(), 10);
    container->EnableUpdating(false);
    EXPECT_EQ(container->GetToolTipCtrl().GetToolCount(), 0);
    container->EnableUpdating(true);
    EXPECT_EQ(container->GetToolTipCtrl().GetToolCount(), 10);
}

TEST_F(ScrollContainerTipsTest, TipTextsStopAt79Characters)
{
    CreateContainer();
    AddLines(2);
    // NMTTDISPINFOW holds 80 characters in its own buffer, which leaves 79 beside the closing
    // zero. Probe counts controls from 1 and AskText counts positions from 0, so probe 2 is
    // position 1.
    Probe(1, 2).SetToolTip(CString(std::wstring(100, L'x').c_str()), false);
    EXPECT_EQ(AskText(1, 1), std::wstring(79, L'x'));
    Probe(0, 1).SetToolTip(CString(L"Opacity"), false);
    EXPECT_EQ(AskText(0, 0), L"Opacity");
    EXPECT_EQ(AskText(0, 1), L"");
    Probe(0, 2).SetToolTip(CString(), /*withImage=*/true);
    EXPECT_EQ(AskText(0, 1), L" ") << "an image tip opens without a text";
}

TEST_F(ScrollContainerTipsTest, AnImageTipAsksTheOwnerForItsPicture)
{
    CreateContainer();
    AddLines(3);
    Probe(2, 2).SetToolTip(CString(L"Layer"), /*withImage=*/true);
    CRowIterator image;
    image.CreateRGB(32, 32);
    LRESULT answer = 0;
    // The handler captures answer by reference, so the assignment further down changes its reply:
    // zero first, then the picture.
    parent.onNotification = [&](const SNotification& n) -> std::optional<LRESULT> {
        if (n.message != WM_CONTAINER_IMAGE_QUERY)
            return std::nullopt;
        messages += "image(" + std::to_string(LOWORD(n.lParam)) + "," + std::to_string(HIWORD(n.lParam)) + ")";
        return answer;
    };
    Show(2, 1);
    EXPECT_EQ(TakeMessages(), "image(2,2)");
    // FindWindow looks through top-level windows, and the preview already exists here although it
    // is hidden.
    CWnd* preview = CWnd::FromHandle(::FindWindow(nullptr, L"Preview"));
    ASSERT_NE(HandleOf(preview), nullptr);
    EXPECT_FALSE(preview->IsWindowVisible()) << "without a picture";
    answer = reinterpret_cast<LRESULT>(&image);
    Show(2, 1);
    EXPECT_TRUE(preview->IsWindowVisible());
    EXPECT_EQ(container->GetToolTipCtrl().GetDelayTime(TTDT_AUTOPOP), 32767);
    // Popping hides the preview and takes back the long autopop delay that was set for it.
    NMHDR pop = Header(TTN_POP, 2, 1);
    container->SendMessage(WM_NOTIFY, pop.idFrom, reinterpret_cast<LPARAM>(&pop));
    EXPECT_FALSE(preview->IsWindowVisible());
    EXPECT_NE(container->GetToolTipCtrl().GetDelayTime(TTDT_AUTOPOP), 32767);
}

TEST_F(ScrollContainerTipsTest, TheDelaysReachTheToolTip)
{
    CreateContainer();
    // The two setters are easily confused: this one sets how long a tip stays, the next how long
    // the pointer must rest before it opens.
    container->SetToolTipDelayTime(4000);
    container->SetToolTipTime(250);
    EXPECT_EQ(container->GetToolTipCtrl().GetDelayTime(TTDT_AUTOPOP), 4000);
    EXPECT_EQ(container->GetToolTipCtrl().GetDelayTime(TTDT_INITIAL), 250);
}

TEST_F(ScrollContainerTipsTest, ScreenReadersSeeALineAsANamedItemAtItsPlace)
{
    CreateContainer();
    AddLines(10);
    CUiaClient client;
    const auto list = client.ElementOf(*container);
    ASSERT_NE(list, nullptr);
    // 50008 is UIA_ListControlTypeId.
    EXPECT_EQ(client.Property(list, UIA_ControlTypePropertyId), "50008");
    ASSERT_TRUE(container->UiaRecreateItemListEx());
    ASSERT_EQ(container->UiaGetCount(), 10);
    // The returned BSTR belongs to the caller, which frees it below.
    const BSTR name = container->UiaGetItemAt(3)->UiaGetNameW();
    EXPECT_STREQ(name, L"CScrollContainer");
    ::SysFreeString(name);
    client.TakeEvents();

    EXPECT_TRUE(container->UiaRecreateItemListEx());
    EXPECT_EQ(client.TakeEvents(), "") << "nothing changed, nothing rebuilt";
    ASSERT_TRUE(container->DeleteLine(1));
    EXPECT_EQ(container->UiaGetCount(), 9);
    EXPECT_EQ(client.TakeEvents(), "children");

    container->SendMessage(WM_VSCROLL, SB_BOTTOM);
    RECT place{};
    container->UiaGetItemAt(0)->UiaGetItemRect(&place);
    EXPECT_LT(place.top, 0) << "scrolled out of view";
    container->UiaGetItemAt(3)->UiaGetItemRect(&place);
    EXPECT_EQ(CRect(place), container->GetLineRect(3));

    container->SelectNode(2, true, false);
    container->ClearSelection(false);
    EXPECT_EQ(client.TakeEvents(), "added(CScrollContainer) removed(CScrollContainer)");
    container->DeleteAll();
    EXPECT_EQ(container->UiaGetCount(), 0);

    // A batch under the update lock rebuilds the items once, at its end.
    client.TakeEvents();
    container->EnableUpdating(false);
    AddLines(50);
    EXPECT_EQ(client.TakeEvents(), "");
    container->EnableUpdating(true);
    EXPECT_EQ(client.TakeEvents(), "children");
    EXPECT_EQ(container->UiaGetCount(), 50);
}
} // namespace
