/*
 * Answers a drop-list grid's WM_GRID_ messages from lists that a test fills, and sets up a drop
 * list whose combo box notifications are written down as text. The constructor links the grid to
 * the query window and hooks the parent; ShowDropList then fills the labels, creates the control
 * and throws away what that setup sent. TakeHeard so returns only what the test's own actions
 * caused.
 */
#include "tests/resources/DropListFixture.h"

#include <cwchar>

LRESULT CQueryWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int index = static_cast<int>(wParam);
    const bool valid = index >= 0 && index < std::ssize(labels);
    switch (message)
    {
    case WM_GRID_VALID:
        return valid;
    case WM_GRID_COUNT:
        return std::ssize(labels);
    case WM_GRID_LABEL:
    {
        // Counted before the check, so questions about invalid cells and empty labels count too.
        ++labelsAsked;
        if (!valid || labels[index].IsEmpty())
            return 0;
        // The pointer is not kept here, so the array belongs to whoever asked.
        auto* copy = new wchar_t[labels[index].GetLength() + 1];
        std::wcscpy(copy, labels[index]);
        return reinterpret_cast<LRESULT>(copy);
    }
    case WM_GRID_TOOLTIP:
        if (!valid)
            return 0;
        *reinterpret_cast<CString*>(lParam) = labels[index];
        return 1;
    case WM_GRID_DIB:
    {
        const auto picture = pictures.find(index);
        // Points into the map, so the answer holds only while that entry stays.
        return picture == pictures.end() ? 0 : reinterpret_cast<LRESULT>(&picture->second);
    }
    case WM_GRID_DETAILS:
    {
        const auto state = purchaseStates.find(index);
        return state == purchaseStates.end() ? 0 : state->second;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

CDropListTest::CDropListTest()
{
    queries.Create(parent);
    grid.SetParent(&queries);
    parent.onNotification = [this](const SNotification& n) -> std::optional<LRESULT> {
        if (n.message != WM_COMMAND || n.SenderId() != kId)
            return std::nullopt;
        const char* name = "";
        switch (HIWORD(n.wParam))
        {
        case CBN_DROPDOWN:
            name = "CBN_DROPDOWN";
            break;
        case CBN_SELCHANGE:
            name = "CBN_SELCHANGE";
            break;
        case CBN_SELENDOK:
            name = "CBN_SELENDOK";
            break;
        case CBN_SELENDCANCEL:
            name = "CBN_SELENDCANCEL";
            break;
        default:
            return std::nullopt;
        }
        m_heard += (m_heard.empty() ? "" : " ") + std::string(name);
        return std::nullopt;
    };
}

CDropListCtrl& CDropListTest::ShowDropList(std::vector<CString> labels, int rows, int current)
{
    queries.labels = std::move(labels);
    const int count = static_cast<int>(queries.labels.size());
    parent.AddPlaceholder(kId, kPlace);
    dropList.SetDimensions(1, rows, count);
    EXPECT_TRUE(dropList.Create(kId, &grid, &parent));
    dropList.SetCurSel(current);
    dropList.SetFocus();
    user.Settle();
    TakeHeard();
    return dropList;
}

std::string CDropListTest::TakeHeard()
{
    user.Settle();
    return std::exchange(m_heard, {});
}

CPoint CDropListTest::MiddleOf(int index) const
{
    const CSize cell = grid.GetCellSize();
    const CPoint at = grid.CellFromIndex(index);
    const CRect visible = grid.GetGridClientRect(CGridView::ScrollBarsAsShown);
    // With cells of 40 by 20, an item at column 0 and row 2 lies (20, 50) from the corner.
    return visible.TopLeft() + CSize(at.x * cell.cx + cell.cx / 2, at.y * cell.cy + cell.cy / 2);
}
