#include "controls/editors/EditListCtrl.h"
#include "controls/editors/ListBoxScrolled.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr int kEditorId = 11273;
constexpr int kRows = 30;

/// Columns of 100, 100, 4 and 300 pixels, in a list of 300. Row 0 is locked.
class EditListTest : public CControlTest
{
protected:
    EditListTest()
    {
        list.Create(WS_VISIBLE | LVS_REPORT, CRect(20, 20, 320, 220), &parent, 7);
        for (const int width : {100, 100, 4, 300})
            list.InsertColumn(list.GetColumnCount(), L"", LVCFMT_LEFT, width);
        for (int row = 0; row < kRows; ++row)
            list.InsertItem(row, L"layer");
        editable[0] = 0;
        list.SetEditableRows(editable.data());
        parent.onNotification = [this](const SNotification& n) {
            ends += n.message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(n.lParam)->code == LVN_ENDLABELEDIT;
            return std::nullopt;
        };
    }
    ~EditListTest() override { parent.onNotification = nullptr; }

    CWnd* ClickAt(int row, int x)
    {
        user.Click(list, CPoint(x, list.GetItemRect(row, LVIR_BOUNDS).CenterPoint().y));
        return list.GetDlgItem(kEditorId);
    }

    std::vector<BYTE> editable = std::vector<BYTE>(kRows, 1);
    int ends = 0;
    CEditListCtrl list;
};

TEST_F(EditListTest, AnEditEndsOnceAndIsStoredUnlessEscaped)
{
    const struct
    {
        const char* way;
        std::function<void()> leave;
        const wchar_t* text;
        bool scrolls = false;
    } cases[] = {
        {"Enter", [&] { user.Type(L"{Enter}"); }, L"Небо"},
        {"Escape", [&] { user.Type(L"{Esc}"); }, L"old"},
        {"click", [&] { ClickAt(3, 50); }, L"Небо"},
        {"wheel", [&] { user.Wheel(-WHEEL_DELTA); }, L"Небо", true},
        {"scroll bar", [&] { list.SendMessage(WM_VSCROLL, SB_LINEDOWN); }, L"Небо", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.way);
        list.EnsureVisible(0, FALSE);
        list.SetItemText(1, 1, L"old");
        ASSERT_TRUE(ClickAt(1, 150));
        user.Type(L"Небо");
        c.leave();
        EXPECT_EQ(list.GetItemText(1, 1), c.text);
        EXPECT_EQ(std::exchange(ends, 0), 1);
        EXPECT_FALSE(list.GetDlgItem(kEditorId));
        EXPECT_TRUE(list.HasFocus());
        EXPECT_EQ(list.GetTopIndex() > 0, c.scrolls);
    }
}

TEST_F(EditListTest, OtherClicksOpenNoEditor)
{
    EXPECT_FALSE(ClickAt(2, 50));
    EXPECT_TRUE(list.GetItemState(2, LVIS_SELECTED));
    EXPECT_FALSE(ClickAt(0, 150));
    EXPECT_TRUE(list.GetItemState(0, LVIS_SELECTED));
    EXPECT_FALSE(ClickAt(1, 202));

    const CPoint belowTheRows(150, list.GetItemRect(2, LVIR_BOUNDS).CenterPoint().y);
    while (list.GetItemCount() > 2)
        list.SendMessage(LVM_DELETEITEM, 2);
    user.Click(list, belowTheRows);
    EXPECT_FALSE(list.GetDlgItem(kEditorId));
    list.SetEditableRows(nullptr);
    EXPECT_FALSE(ClickAt(1, 150));
}

TEST_F(EditListTest, TheEditorStaysInViewAndKeepsALongText)
{
    const CString longText(L'w', 1000);
    list.SetItemText(1, 1, longText);
    list.Scroll(CSize(130, 0));
    const CWnd* editor = ClickAt(1, 30);
    ASSERT_TRUE(editor);
    const CRect opened = editor->GetRectInParent();
    EXPECT_EQ(opened.left, 4);
    EXPECT_EQ(opened.right, 101);
    user.Type(L"{End}x");
    EXPECT_EQ(editor->GetRectInParent(), CRect(4, opened.top, list.GetClientRect().right, opened.bottom));

    EXPECT_TRUE(ClickAt(2, 30));
    EXPECT_EQ(list.GetItemText(1, 1), longText + L'x');
}

TEST_F(EditListTest, AWidenedEditorShowsAllOfItsText)
{
    const CWnd* editor = ClickAt(1, 150);
    ASSERT_TRUE(editor);
    const int opened = editor->GetRectInParent().Width();
    for (int typed = 0; editor->GetRectInParent().Width() < opened + 30; ++typed)
    {
        ASSERT_LT(typed, 100);
        user.Type(L"w");
    }
    const auto firstCharacterX = static_cast<short>(LOWORD(editor->SendMessage(EM_POSFROMCHAR, 0)));
    EXPECT_GE(firstCharacterX, 0);
}

using ListBoxScrolledTest = CControlTest;

TEST_F(ListBoxScrolledTest, TellsItsParentAfterItHasScrolled)
{
    CListBoxScrolled list;
    list.Create(WS_VISIBLE | WS_VSCROLL, CRect(20, 20, 120, 80), &parent, 7);
    for (int row = 0; row < kRows; ++row)
        list.AddString(L"photograph");
    LRESULT top = 0;
    parent.onNotification = [&](const SNotification&) { return top = list.SendMessage(LB_GETTOPINDEX); };
    list.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(parent.TakeNotifications(7), "WM_COMMAND(100)");
    EXPECT_EQ(top, 1);
    parent.onNotification = nullptr;
}
} // namespace
