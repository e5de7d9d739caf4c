// A query window that answers a drop-list grid's questions from plain lists, and a dialog that holds a drop list.
#pragma once

#include "gdi/RowIterator.h"
#include "resources/drop/DropListCtrl.h"
#include "resources/drop/DropListGrid.h"
#include "tests/support/ControlTest.h"

#include <map>
#include <vector>

/// Answers for cells 0 to labels.size() - 1. A cell without a picture has none.
class CQueryWindow : public CWnd
{
public:
    void Create(CWnd& parent) { CWnd::Create(nullptr, L"", WS_CHILD, CRect(0, 0, 1, 1), &parent, 0); }

    std::vector<CString> labels;
    std::map<int, CRowIterator> pictures;
    std::map<int, LRESULT> purchaseStates;
    int labelsAsked = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

/// The grid with what the tests look at.
class CTestDropGrid : public CDropListGrid
{
public:
    using CGridView::CalcIntegralSize;
    using CGridView::CellFromIndex;
    using CGridView::GetActiveIndex;
};

class CDropListTest : public CControlTest
{
protected:
    static constexpr int kId = 12;
    static constexpr CRect kPlace{20, 30, 160, 54};

    CDropListTest();
    ~CDropListTest() override { parent.onNotification = nullptr; }

    /// A focused drop list of one column over the labels, which shows `rows` rows at once.
    CDropListCtrl& ShowDropList(std::vector<CString> labels, int rows = 4, int current = 0);
    /// "CBN_DROPDOWN CBN_SELCHANGE" and so on, of the drop list only, since the last call.
    std::string TakeHeard();
    /// The middle of an item in the open list, in the list's client coordinates.
    CPoint MiddleOf(int index) const;

    CQueryWindow queries;
    CTestDropGrid grid;
    CDropListCtrl dropList;

private:
    std::string m_heard;
};
