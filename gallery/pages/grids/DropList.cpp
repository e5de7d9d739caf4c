/*
 * Shows a drop-down list of colour swatches whose cells are supplied by the page through messages.
 * The constructor paints one picture per entry of kSwatches, and OnInitDialog joins the grid to
 * the list and makes the page the grid's parent. The grid then sends WM_GRID_ messages with a cell
 * index, and the handlers answer from kSwatches and m_pictures, which share that index. When the
 * list closes, by choice or by cancelling, ShowChoice writes the current name below it.
 */
#include "gallery/Page.h"
#include "gallery/pages/grids/DropListIds.h"
#include "gdi/Pixels.h"
#include "resources/drop/DropListCtrl.h"
#include "resources/drop/DropListGrid.h"

#include <cwchar>
#include <vector>

namespace
{
constexpr int kColumns = 2;
constexpr int kVisibleRows = 4;

struct SSwatch
{
    const wchar_t* name;
    COLORREF colour;
    bool premium;
};

// The position in this table is the cell index everywhere on the page, so reordering it also moves
// the initial choice, which is set by number.
constexpr SSwatch kSwatches[] = {
    {L"Brick", RGB(178, 58, 42), false},  {L"Amber", RGB(232, 160, 32), false}, {L"Olive", RGB(120, 132, 40), false},
    {L"Moss", RGB(74, 120, 62), false},   {L"Teal", RGB(30, 128, 128), false},  {L"Sky", RGB(96, 160, 220), true},
    {L"Indigo", RGB(62, 62, 150), false}, {L"Plum", RGB(122, 60, 110), true},   {L"Sand", RGB(214, 190, 140), false},
    {L"Slate", RGB(92, 104, 118), false}, {L"Coral", RGB(236, 112, 96), false}, {L"Charcoal", RGB(54, 54, 58), false},
};

/// A swatch that darkens from top to bottom, so that the scaling shows.
CRowIterator MakeSwatch(COLORREF colour)
{
    constexpr CSize kSize(96, 48);
    CRowIterator picture;
    picture.CreateRGB(kSize.cx, kSize.cy);
    std::vector<SRgba8> row(kSize.cx);
    for (int y = 0; y < kSize.cy; ++y)
    {
        // Multiplying before dividing keeps the steps in whole numbers: row 0 gets 100 and row 47
        // gets 100 - 1880 / 48 = 61, so Brick's red falls from 178 to 108.
        const int shade = 100 - 40 * y / kSize.cy;
        const auto part = [&](int channel) { return static_cast<BYTE>(channel * shade / 100); };
        for (SRgba8& pixel : row)
            pixel = {.blue = part(GetBValue(colour)),
                     .green = part(GetGValue(colour)),
                     .red = part(GetRValue(colour)),
                     .alpha = UCHAR_MAX};
        WritePixels(picture, 0, y, row);
    }
    return picture;
}

/// The page answers the grid's questions about its cells.
class CDropListPage : public CGalleryPage
{
public:
    CDropListPage() : CGalleryPage(L"PAGE_DROP_LIST")
    {
        // Filled once and not resized afterwards, so the addresses that OnGridDib gives out stay
        // valid as long as the page.
        for (const SSwatch& swatch : kSwatches)
            m_pictures.push_back(MakeSwatch(swatch.colour));
    }

private:
    BOOL OnInitDialog() override
    {
        m_grid.SetParent(this);
        m_grid.SetPremiumContainer();
        m_grid.SetHotTracking(true);
        // The count given here and the one OnGridCount returns both come from kSwatches, so they
        // agree.
        m_dropList.SetDimensions(kColumns, kVisibleRows, static_cast<int>(std::size(kSwatches)));
        m_dropList.Create(IDC_DROP_LIST, &m_grid, this);
        // Index 4 is Teal. The text is then written directly by ShowChoice, which reads the
        // selection back and so has to follow this line.
        m_dropList.SetCurSel(4);
        ShowChoice();
        return CGalleryPage::OnInitDialog();
    }

    // Sent rather than posted, so the control has handled the key when this returns.
    void PoseForScreenshot() override { m_dropList.SendMessage(WM_KEYDOWN, VK_SPACE); }

    CString Describe(const SNotification& n) const override
    {
        // The grid's questions are left out of the descriptions. This relies on the message
        // numbers from WM_GRID_VALID to WM_GRID_DETAILS forming one run.
        if (n.message >= WM_GRID_VALID && n.message <= WM_GRID_DETAILS)
            return {};
        if (n.message != WM_COMMAND || n.SenderId() != IDC_DROP_LIST)
            return CGalleryPage::Describe(n);
        // A negative index means that nothing is selected, and must not reach the table.
        const int index = m_dropList.GetCurSel();
        const wchar_t* name = index >= 0 ? kSwatches[index].name : L"none";
        switch (HIWORD(n.wParam))
        {
        case CBN_DROPDOWN:
            return L"CBN_DROPDOWN";
        case CBN_SELCHANGE:
            return CString::Formatted(L"CBN_SELCHANGE: %s", name);
        case CBN_SELENDOK:
            return CString::Formatted(L"CBN_SELENDOK: %s", name);
        case CBN_SELENDCANCEL:
            return CString::Formatted(L"CBN_SELENDCANCEL: back to %s", name);
        default:
            return {};
        }
    }

    // WPARAM is unsigned, so a negative index arrives as a huge number and one comparison covers
    // both ends: 11 passes, 12 and -1 fail.
    static bool IsSwatch(WPARAM index) { return index < std::size(kSwatches); }

    afx_msg LRESULT OnGridValid(WPARAM index, LPARAM) { return IsSwatch(index); }
    afx_msg LRESULT OnGridCount(WPARAM, LPARAM) { return std::ssize(kSwatches); }
    afx_msg LRESULT OnGridDib(WPARAM index, LPARAM)
    {
        // The answer points at the page's own picture, which the receiver must not delete.
        return IsSwatch(index) ? reinterpret_cast<LRESULT>(&m_pictures[index]) : 0;
    }
    afx_msg LRESULT OnGridLabel(WPARAM index, LPARAM)
    {
        if (!IsSwatch(index))
            return 0;
        // One more than the length, for the terminating null: Brick takes 6 characters. The page
        // keeps no pointer to the array, so it belongs to the receiver, who has to release it with
        // delete[].
        const size_t length = std::wcslen(kSwatches[index].name) + 1;
        auto* label = new wchar_t[length];
        std::wcscpy(label, kSwatches[index].name);
        return reinterpret_cast<LRESULT>(label);
    }
    afx_msg LRESULT OnGridTooltip(WPARAM index, LPARAM tip)
    {
        // For an index outside the table the caller's string stays untouched and the answer is 0.
        if (!IsSwatch(index))
            return 0;
        *reinterpret_cast<CString*>(tip) =
            CString::Formatted(L"%s%s", kSwatches[index].name, kSwatches[index].premium ? L" (to buy)" : L"");
        return 1;
    }
    afx_msg LRESULT OnGridDetails(WPARAM index, LPARAM)
    {
        // The range test comes first, so the table is read only for a real swatch. Sky (5) and
        // Plum (7) give kPurchasableContent.
        return IsSwatch(index) && kSwatches[index].premium ? kPurchasableContent : 0;
    }

    // Reached from both CBN_SELENDOK and CBN_SELENDCANCEL. CBN_SELCHANGE is not mapped, so the
    // text does not follow the selection while the list is being browsed.
    afx_msg void OnDropListChoice() { ShowChoice(); }

    void ShowChoice()
    {
        const int index = m_dropList.GetCurSel();
        SetDlgItemText(IDC_DROP_LIST_CHOICE,
                       CString::Formatted(L"Chosen: %s", index >= 0 ? kSwatches[index].name : L"nothing"));
    }

    std::vector<CRowIterator> m_pictures;
    // Declared before m_dropList, which is given its address, so that it is destroyed after the
    // list.
    CDropListGrid m_grid;
    CDropListCtrl m_dropList;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDropListPage, CGalleryPage)
    ON_MESSAGE(WM_GRID_VALID, &CDropListPage::OnGridValid)
    ON_MESSAGE(WM_GRID_COUNT, &CDropListPage::OnGridCount)
    ON_MESSAGE(WM_GRID_DIB, &CDropListPage::OnGridDib)
    ON_MESSAGE(WM_GRID_LABEL, &CDropListPage::OnGridLabel)
    ON_MESSAGE(WM_GRID_TOOLTIP, &CDropListPage::OnGridTooltip)
    ON_MESSAGE(WM_GRID_DETAILS, &CDropListPage::OnGridDetails)
    ON_CONTROL(CBN_SELENDOK, IDC_DROP_LIST, &CDropListPage::OnDropListChoice)
    ON_CONTROL(CBN_SELENDCANCEL, IDC_DROP_LIST, &CDropListPage::OnDropListChoice)
END_MESSAGE_MAP()

const TPageEntry<CDropListPage> kEntry(
    {EPageGroup::Grids, L"drop-list", L"Drop list",
     L"A CDropListCtrl over a CDropListGrid that asks the page for its cells. Press and drag into the list, use the "
     L"arrows and Escape in the open list, or type an initial or turn the wheel on the closed one."});
} // namespace
