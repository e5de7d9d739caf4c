#include "resources/manager/CategoriesDlg.h"

#include "tests/support/ControlTest.h"

#include <vector>

namespace
{
using TNames = CCategoriesDlg::TNames;

class CategoriesDlgTest : public CControlTest
{
protected:
    /// Two resources: the first in alpha, Beta and Fixed, the second in Beta and Fixed, whose default Fixed is.
    void HandOverTwoResources()
    {
        dialog.AddCategories(Names({L"Alpha", L"Beta", L"Fixed", L"Gamma"}), /*fromResource=*/false);
        dialog.AddCategories(Names({L"alpha", L"Beta", L"Fixed"}), /*fromResource=*/true);
        dialog.AddFixedCategory(L"Fixed");
        dialog.AddCategories(Names({L"Beta", L"Fixed"}), /*fromResource=*/true);
        dialog.AddFixedCategory(L"Fixed");
    }
    void Open()
    {
        result.reset();
        user.Start([&] { result = dialog.DoModal(); });
        ASSERT_TRUE(user.WaitUntil([&] { return dialog.m_edit.IsWindowVisible(); }));
    }
    static CStringArray Names(std::initializer_list<const wchar_t*> names)
    {
        CStringArray array;
        for (const wchar_t* name : names)
            array.Add(name);
        return array;
    }
    std::vector<std::pair<CString, int>> Lines() const
    {
        std::vector<std::pair<CString, int>> lines;
        for (int line = 0; line < dialog.m_list.GetCount(); ++line)
            lines.emplace_back(dialog.m_list.GetText(line), dialog.m_list.GetCheck(line));
        return lines;
    }
    CRect LineRect(int line) const
    {
        CRect rect;
        EXPECT_TRUE(dialog.m_list.GetItemRect(line, &rect));
        return rect;
    }
    void ClickBox(int line)
    {
        const CRect rect = LineRect(line);
        user.Click(dialog.m_list, CPoint(rect.left + 2 + ::GetSystemMetrics(SM_CXMENUCHECK) / 2, rect.CenterPoint().y));
    }
    void ClickText(int line)
    {
        const CRect rect = LineRect(line);
        user.Click(dialog.m_list, CPoint(rect.right - 10, rect.CenterPoint().y));
    }

    CCategoriesDlg dialog{&parent};
    std::optional<INT_PTR> result;
};

TEST_F(CategoriesDlgTest, LinesShowHowManyResourcesAreInEachAndOnlyTheirChangesComeBack)
{
    HandOverTwoResources();
    Open();
    using L = std::pair<CString, int>;
    EXPECT_EQ(Lines(), (std::vector{L{L"Alpha", 2}, L{L"Beta", 1}, L{L"Fixed", 1}, L{L"Gamma", 0}, L{L"", 1}}));
    EXPECT_TRUE(dialog.m_edit.HasFocus());
    EXPECT_FALSE(dialog.m_list.IsEnabled(2));
    EXPECT_TRUE(dialog.m_list.IsEnabled(1));

    // Esc takes the empty new line away and leaves the dialog open.
    user.Type(L"{Esc}");
    EXPECT_EQ(dialog.m_list.GetCount(), 4);
    EXPECT_FALSE(dialog.m_edit.IsWindowVisible());
    EXPECT_FALSE(result);

    ClickBox(0);
    ClickBox(1);
    ClickBox(2);
    ClickText(2);
    user.Type(L" ");
    ClickText(3);
    user.Type(L" ");
    EXPECT_EQ(Lines(), (std::vector{L{L"Alpha", 0}, L{L"Beta", 0}, L{L"Fixed", 1}, L{L"Gamma", 1}}));
    user.Type(L"{Enter}");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_setRemove, (TNames{L"Alpha", L"Beta"}));
    EXPECT_EQ(dialog.m_setAdd, (TNames{L"Gamma"}));
    EXPECT_TRUE(dialog.m_setNew.empty());
}

TEST_F(CategoriesDlgTest, AnIndeterminateLineLeftAloneChangesNothing)
{
    HandOverTwoResources();
    Open();
    user.Type(L"{Enter}");
    EXPECT_EQ(dialog.m_list.GetCount(), 4) << "Enter on the empty new line takes it away";
    EXPECT_FALSE(result);
    user.Type(L"{Enter}");
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dialog.m_setAdd.empty());
    EXPECT_TRUE(dialog.m_setRemove.empty());
    EXPECT_TRUE(dialog.m_setNew.empty());
}

TEST_F(CategoriesDlgTest, NewNamesAreTrimmedCheckedForClashesAndComeBackByTheirCheck)
{
    const CString exists = L"There is already a category of this name.";
    const CString reserved = L"This name is reserved. Please choose another one.";
    const struct
    {
        const wchar_t* first;
        const wchar_t* second; ///< typed on a second new line, when set
        CString refusal;
        TNames added;
        TNames left;
    } cases[] = {
        {L"  Mine   {Enter}", nullptr, L"", {L"Mine"}, {}}, {L"Mine{Enter} ", nullptr, L"", {}, {L"Mine"}},
        {L"beta{Enter}", nullptr, exists, {}, {}},          {L"ALL{Enter}", nullptr, reserved, {}, {}},
        {L"open images{Enter}", nullptr, reserved, {}, {}}, {L"Twin{Enter}", L"twin{Enter}", exists, {}, {}},
        {L"Twin{Enter} ", L"TWIN{Enter}", exists, {}, {}},  {L"One{Enter}", L"Two{Enter} ", L"", {L"One"}, {L"Two"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.first).ToUtf8());
        result.reset();
        CCategoriesDlg editor(&parent);
        editor.AddCategories(Names({L"Beta"}), /*fromResource=*/false);
        editor.AddCategories(Names({L"Beta"}), /*fromResource=*/true);
        user.Start([&] { result = editor.DoModal(); });
        ASSERT_TRUE(user.WaitUntil([&] { return editor.m_edit.IsWindowVisible(); }));
        user.Type(c.first);
        if (c.second)
        {
            user.Click(*editor.GetDlgItem(12002));
            user.Type(c.second);
        }
        user.Type(L"{Enter}");
        if (c.refusal.IsEmpty())
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(app.messageBoxes.empty());
            EXPECT_EQ(editor.m_setAdd, c.added);
            EXPECT_EQ(editor.m_setNew, c.left);
            continue;
        }
        ASSERT_FALSE(result);
        EXPECT_EQ(std::exchange(app.messageBoxes, {}), std::vector{c.refusal});
        // The editor is back over the refused line, with its text, to be mended.
        const int refused = editor.m_list.GetCount() - 1;
        EXPECT_EQ(editor.m_list.GetCurSel(), refused);
        EXPECT_TRUE(editor.m_edit.HasFocus());
        EXPECT_EQ(editor.m_edit.GetWindowText(), editor.m_list.GetText(refused));
        CRect line;
        editor.m_list.GetItemRect(refused, &line);
        editor.m_list.MapWindowPoints(&editor, &line);
        EXPECT_EQ(editor.m_edit.GetRectInParent().top, line.top - ::GetSystemMetrics(SM_CYEDGE));
        user.Type(L"{Ctrl+A}Mended{Enter}{Enter}");
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(editor.m_setAdd.contains(L"Mended") || editor.m_setNew.contains(L"Mended"));
    }
}

TEST_F(CategoriesDlgTest, TheEditorFollowsItsLineWhenTheListScrollsAndCommitsWhenItLeaves)
{
    CStringArray many;
    for (int index = 0; index < 40; ++index)
        many.Add(CString(L"Category ") + CString(std::to_wstring(100 + index).c_str()));
    dialog.AddCategories(many, /*fromResource=*/false);
    Open();
    // The new line is scrolled into view at the bottom.
    const int edge = ::GetSystemMetrics(SM_CYEDGE);
    const auto editorTopOverLine = [&] {
        CRect line = LineRect(40);
        dialog.m_list.MapWindowPoints(&dialog, &line);
        return line.top - edge;
    };
    EXPECT_GT(dialog.m_list.GetTopIndex(), 0);
    EXPECT_EQ(dialog.m_edit.GetRectInParent().top, editorTopOverLine());
    EXPECT_LE(LineRect(40).bottom, dialog.m_list.GetClientRect().bottom);
    EXPECT_EQ(dialog.m_list.GetClientRect().Height() % dialog.m_list.GetItemHeight(0), 0) << "whole lines only";

    // A refused name that is not the last line, so that the list can scroll with the editor still over it.
    user.Type(L"All{Enter}");
    user.Click(*dialog.GetDlgItem(12002));
    user.Type(L"Fine{Enter}{Enter}");
    ASSERT_EQ(dialog.m_list.GetCurSel(), 40);
    ASSERT_TRUE(dialog.m_edit.HasFocus());
    user.Type(L"{Ctrl+A}Deep");
    const int before = dialog.m_edit.GetRectInParent().top;
    dialog.m_list.SendMessage(WM_VSCROLL, SB_LINEUP);
    EXPECT_TRUE(dialog.m_edit.IsWindowVisible());
    EXPECT_EQ(dialog.m_edit.GetRectInParent().top, before + dialog.m_list.GetItemHeight(0));
    EXPECT_EQ(dialog.m_edit.GetRectInParent().top, editorTopOverLine());

    dialog.m_list.SendMessage(WM_VSCROLL, SB_LINEUP);
    EXPECT_FALSE(dialog.m_edit.IsWindowVisible());
    EXPECT_EQ(dialog.m_list.GetText(40), L"Deep");
    user.Type(L"{Esc}");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(app.messageBoxes.size(), 1u);
}
} // namespace
