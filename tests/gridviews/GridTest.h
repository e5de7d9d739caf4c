// The grid and the fixture that the tests of CGridView share.
#pragma once

#include "gridviews/grid/GridView.h"
#include "tests/support/ControlTest.h"

/// The selected indexes: "2 3 4".
inline std::string SelectionOf(const CMultiSelectHelper& list)
{
    std::string text;
    int count = 0;
    // GetNextSelectedItem moves the position on as it returns an index, so the loop header has
    // just the count to raise. With 2, 3 and 4 selected the text grows from "2" to "2 3" to "2 3
    // 4"; with nothing selected it stays empty.
    for (auto position = list.GetFirstSelectedItemPosition(); position != nullptr; ++count)
        text += (text.empty() ? "" : " ") + std::to_string(list.GetNextSelectedItem(position));
    // The list's own count must agree with the walk, so a test that compares the text checks both.
    EXPECT_EQ(list.GetSelCount(), count);
    return text;
}

/// Its items have the base class's colours; the cells after them draw nothing.
class CTestGrid : public CGridView
{
public:
    using CGridView::CalcIntegralSize;
    using CGridView::CellFromIndex;
    using CGridView::CellIndex;
    using CGridView::ClientPointToCellPoint;
    using CGridView::IsVisibleCell;
    using CGridView::SetPalette;

    // Changes as the grid scrolls, which lets a test read the scroll position as a cell.
    CPoint Origin() const { return ClientPointToCellPoint(GetGridClientRect(NoScrollBar).TopLeft()); }
    CPoint Middle(int index) { return UiaGetCellRect(index).CenterPoint(); }

    int GetNumCells() const override { return items; }
    bool IsValidCell(CPoint cell) const override
    {
        // The default invalidItem of -1 makes no hole, because a negative index has already
        // failed. With 3 in it, item 3 is invalid while its neighbours stay valid.
        const int index = CellIndex(cell);
        return index >= 0 && index < items && index != invalidItem;
    }
    // Items past the five labels have an empty one. The index must not be negative, since the
    // signed comparison would let it through to the vector.
    CString GetCellLabel(int index) const override { return index < std::ssize(labels) ? labels[index] : CString(); }
    CString GetCellTooltip(int index) const override { return GetCellLabel(index); }

    int items = 0;
    int invalidItem = -1;
    std::vector<CString> labels = {L"Apple", L"banana", L"Berry", L"", L"\u0436\u0443\u043A"};
    int cellsDrawn = 0;

private:
    void DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool focused, bool withCaption) override
    {
        // Counts the calls for invalid cells too, although those draw nothing.
        ++cellsDrawn;
        if (IsValidCell(cell))
            CGridView::DrawCell(dc, cell, rect, selected, focused, withCaption);
    }
};

class CGridTest : public CControlTest
{
protected:
    static constexpr int kId = 7;
    static constexpr CPoint kPlace{20, 30};

    enum class EFlow
    {
        Down,
        Across
    };

    CGridTest()
    {
        parent.onNotification = [this](const SNotification& notification) -> std::optional<LRESULT> {
            const std::string name = NameOf(notification);
            // The space goes in just between two names, so a notification without a name leaves
            // the text as it was.
            heard += (heard.empty() || name.empty() ? "" : " ") + name;
            // An unset deleteGridOn equals no string, not even the empty name. A set one destroys
            // the grid while it is still sending this notification.
            if (name == deleteGridOn)
                grid.reset();
            return std::nullopt;
        };
    }
    // The handler captures this, and parent belongs to the base class, so it outlives the members
    // that the handler uses.
    ~CGridTest() override { parent.onNotification = nullptr; }

    /// A focused grid of 40 by 40 cells that wrap, with 130 by 100 pixels for them beside its scroll bar.
    CTestGrid& ShowGrid(int items, EFlow flow = EFlow::Down)
    {
        const bool down = flow == EFlow::Down;
        const CSize bar =
            down ? CSize(::GetSystemMetrics(SM_CXVSCROLL), 0) : CSize(0, ::GetSystemMetrics(SM_CYHSCROLL));
        grid = std::make_unique<CTestGrid>();
        // Two pixels on each side go to the edge: 134 - 4 = 130 holds three whole columns and 10
        // pixels of a fourth, and 104 - 4 = 100 holds two whole rows and 20 pixels of a third.
        parent.AddPlaceholder(kId, CRect(kPlace, CSize(134, 104) + bar));
        EXPECT_TRUE(grid->Create(kId, &parent));
        grid->items = items;
        grid->SetCellSize(40, 40);
        grid->SetAutoLayout(/*automatic=*/true, down, /*oneColumn=*/false);
        grid->SetCellCount(1, items, items);
        grid->SetFocus();
        // Notifications caused by the set-up have to arrive before heard is cleared, or they would
        // stand in front of the test's own.
        user.Settle();
        heard.clear();
        return *grid;
    }

    /// "mouse(3) click", "key(4)", "unused(113)" and so on, without the presses of Shift and Ctrl.
    std::string TakeHeard() { return std::exchange(heard, {}); }

    std::string heard;
    std::optional<std::string> deleteGridOn;
    std::unique_ptr<CTestGrid> grid;

private:
    static std::string NameOf(const SNotification& n)
    {
        if (n.message == WM_UPDATE_NEW_SCROLL)
            return "scroll";
        if (n.message == WM_COMMAND && n.SenderId() == kId)
            return HIWORD(n.wParam) == 0 ? "click" : "command(" + std::to_string(HIWORD(n.wParam)) + ")";
        if (n.message != WM_GRIDVIEW_NOTIFY)
            return "";
        const char* const names[] = {"", "mouse", "drag", "key", "blur", "unused", "menu", "moved"};
        // The notification code is the index, so the order of the names must follow the codes from
        // 0 to 7.
        const std::string name = names[n.wParam];
        if (name == "unused" && (n.lParam == VK_SHIFT || n.lParam == VK_CONTROL))
            return "";
        if (name == "blur")
            return name;
        // Here lParam is the address of a CPoint, which is read while the sender is still waiting.
        if (name == "menu")
            return name + testing::PrintToString(*reinterpret_cast<const CPoint*>(n.lParam));
        return name + "(" + std::to_string(n.lParam) + ")";
    }
};
