/*
 * Shows one palette of generated colour swatches twice, as a single sideways strip and as a grid
 * that flows downwards. Nothing is stored per swatch: colour and name are computed from the index,
 * which is how a million cells cost no memory here. Choosing a palette calls Show on both views,
 * while the option boxes act on the lower grid alone. Clicks, keys and option changes end in
 * ShowSelectionCount, which reads the number back from that grid.
 */
#include "framework/Controls.h"
#include "gallery/Page.h"
#include "gallery/pages/grids/GridIds.h"
#include "gallery/pages/grids/GridPages.h"
#include "xui/Metrics.h"

#include <shlwapi.h>

namespace
{
constexpr const wchar_t* kHues[] = {L"Red",    L"Coral",  L"Amber",  L"Yellow", L"Pear",    L"Lime",  L"Grass",
                                    L"Green",  L"Jade",   L"Mint",   L"Teal",   L"Sky",     L"Azure", L"Blue",
                                    L"Indigo", L"Violet", L"Orchid", L"Plum",   L"Fuchsia", L"Rose"};
constexpr int kHueCount = std::size(kHues);
// Twenty hues of ten tones give 200 different colours, so the first palette shows each of them
// once.
constexpr int kTonesPerHue = 10;

// The combo box is filled in this order and its index is used directly on this table.
constexpr struct
{
    const wchar_t* name;
    int swatches;
} kPalettes[] = {{L"200 swatches", 200}, {L"14 swatches", 14}, {L"A million swatches", 1'000'000}, {L"Empty", 0}};

/// Each hue runs from light to dark, and a long palette starts over after the last.
COLORREF SwatchColour(int index)
{
    // ColorHLSToRGB takes each part on a scale from 0 to 240, so neighbouring hues lie 12 apart.
    // The darkest tone has lightness 215 - 9 * 18 = 53; more tones or larger steps must not take
    // it below 0.
    constexpr int kFullCircle = 240, kLightest = 215, kToneStep = 18, kSaturation = 185;
    const int hue = index / kTonesPerHue % kHueCount;
    return ::ColorHLSToRGB(hue * kFullCircle / kHueCount, kLightest - index % kTonesPerHue * kToneStep, kSaturation);
}

CString SwatchName(int index)
{
    // Numbers go on counting when the hues start over, so names stay unique: index 37 is Yellow 8,
    // and index 200, the second run of Red, is Red 11.
    const int run = index / kTonesPerHue;
    return CString::Formatted(L"%s %d", kHues[run % kHueCount],
                              run / kHueCount * kTonesPerHue + index % kTonesPerHue + 1);
}

CRect Inset(CRect rect, int margin)
{
    // The rectangle came by value, so the caller's own is unchanged. Margins are given unscaled.
    rect.DeflateRect(XUIScale(margin), XUIScale(margin));
    return rect;
}

/// Captioned colour swatches.
class CSwatchGrid : public CGridView
{
public:
    void Show(int swatches, bool verticalFlow)
    {
        // The overrides below answer from this number, so it is set before the base class is told
        // about the new cells.
        m_swatches = swatches;
        SetCellSize(XUIScale(72), XUIScale(56));
        SetAutoLayout(/*automatic=*/true, verticalFlow, /*oneColumn=*/false);
        // The first two counts swap with the flow: 200 swatches go in as 1 by 200 when vertical
        // and as 200 by 1 otherwise.
        SetCellCount(verticalFlow ? 1 : swatches, verticalFlow ? swatches : 1, swatches);
        // An index selected in a longer palette may not exist in the new one, such as 150 after
        // changing to 14 swatches.
        SetCurSel(0);
        UiaRecreateItemListEx();
    }

    int GetNumCells() const override { return m_swatches; }
    bool IsValidCell(CPoint cell) const override { return IsSwatch(CellIndex(cell)); }
    CString GetCellLabel(int index) const override { return IsSwatch(index) ? SwatchName(index) : CString(); }

    // Uses the same colour function as DrawCell, so the numbers match the chip on screen.
    CString GetCellTooltip(int index) const override
    {
        const COLORREF colour = SwatchColour(index);
        return CString::Formatted(L"%s\nRed %d, green %d, blue %d", SwatchName(index), GetRValue(colour),
                                  GetGValue(colour), GetBValue(colour));
    }

private:
    // The index is signed, so both ends need a test. With the empty palette no index passes.
    bool IsSwatch(int index) const { return index >= 0 && index < m_swatches; }

    void DrawBackground(CDC& dc, const CRect& rect) override { dc.FillSolidRect(rect, ::GetSysColor(COLOR_WINDOW)); }

    void DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool focused, bool) override
    {
        // Places without a swatch keep the plain background.
        if (!IsValidCell(cell))
            return;
        const int index = CellIndex(cell);
        if (selected)
            dc.FillSolidRect(Inset(rect, 1), ::GetSysColor(COLOR_HIGHLIGHT));

        // The font has to be selected before its height is measured for the chip below.
        const auto font = dc.SelectObject(GetParent()->GetFont());
        CRect caption = Inset(rect, 3), chip = Inset(rect, 5);
        // Leaves one line of text under the chip. Unscaled, in a cell 56 high with a font 15 high,
        // the caption ends at 53 and the chip at 53 - 15 - 1 = 37.
        chip.bottom = caption.bottom - dc.GetTextMetrics().tmHeight - XUIScale(1);
        dc.FillSolidRect(chip, SwatchColour(index));
        // Keeps the text from painting a box over the highlight behind it.
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        dc.DrawText(SwatchName(index), caption, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS);
        // DrawFocusRect inverts what is already there, so it comes last.
        if (focused)
            dc.DrawFocusRect(Inset(rect, 1));
    }

    int m_swatches = 0;
};

class CGridPage : public CGalleryPage
{
public:
    CGridPage() : CGalleryPage(L"PAGE_GRID") {}

private:
    BOOL OnInitDialog() override
    {
        m_strip.Create(IDC_GRID_STRIP, this);
        m_grid.Create(IDC_GRID_SWATCHES, this);
        m_palettes.SubclassDlgItem(IDC_GRID_COUNT, this);
        for (const auto& palette : kPalettes)
            m_palettes.AddString(palette.name);
        m_palettes.SetCurSel(0);
        CheckDlgButton(IDC_GRID_MULTIPLE, BST_CHECKED);
        // Setting a combo box or check box from code sends no notification, so both handlers are
        // called by hand to bring the views in line with the controls.
        OnPaletteChosen();
        OnOptionClicked(IDC_GRID_MULTIPLE);
        return CGalleryPage::OnInitDialog();
    }

    void PoseForScreenshot() override
    {
        // Needs the multiple selection that OnInitDialog switched on. With the usual meaning of
        // Shift and Ctrl this selects 12 to 14 and 25, four swatches.
        m_grid.DoLButtonDown(0, 12);
        m_grid.DoLButtonDown(MK_SHIFT, 14);
        m_grid.DoLButtonDown(MK_CONTROL, 25);
        ShowSelectionCount();
    }

    CString Describe(const SNotification& n) const override
    {
        return DescribeGridNotification(n, {IDC_GRID_SWATCHES, IDC_GRID_STRIP}, SwatchName);
    }

    afx_msg void OnPaletteChosen()
    {
        // GetCurSel gives -1 when nothing is chosen, which falls back to the first palette.
        const int swatches = kPalettes[std::max(m_palettes.GetCurSel(), 0)].swatches;
        m_strip.Show(swatches, /*verticalFlow=*/false);
        m_grid.Show(swatches, /*verticalFlow=*/true);
        ShowSelectionCount();
    }

    // The id is ignored, because all the boxes are read again whichever was clicked.
    afx_msg void OnOptionClicked(UINT)
    {
        m_grid.AllowMultiSelect(IsDlgButtonChecked(IDC_GRID_MULTIPLE), IsDlgButtonChecked(IDC_GRID_NONE));
        m_grid.SetHotTracking(IsDlgButtonChecked(IDC_GRID_HOT));
        // Selects anew from the active cell once the modes have changed, so that a selection made
        // under the old ones is not carried over.
        m_grid.SetCurSel(m_grid.GetActiveIndex());
        ShowSelectionCount();
    }

    // Both views send this message, but the count is that of the lower grid, so a message from the
    // strip just writes the same number again.
    afx_msg LRESULT OnGridNotify(WPARAM, LPARAM)
    {
        ShowSelectionCount();
        return 0;
    }

    void ShowSelectionCount()
    {
        SetDlgItemText(IDC_GRID_SELECTION, CString::Formatted(L"%d selected", m_grid.GetSelCount()));
    }

    afx_msg void OnSize(UINT, int width, int height) { StretchStripAndGrid(m_strip, m_grid, CSize(width, height)); }

    // Each view has its own m_swatches, so a change of palette has to be shown in both.
    TStrip<CSwatchGrid> m_strip;
    CSwatchGrid m_grid;
    CComboBox m_palettes;

    DECLARE_MESSAGE_MAP()
};

// The option boxes are mapped as a range, so a new one needs an id between IDC_GRID_MULTIPLE and
// IDC_GRID_HOT to reach OnOptionClicked.
BEGIN_MESSAGE_MAP(CGridPage, CGalleryPage)
    ON_WM_SIZE()
    ON_MESSAGE(WM_GRIDVIEW_NOTIFY, &CGridPage::OnGridNotify)
    ON_CBN_SELCHANGE(IDC_GRID_COUNT, &CGridPage::OnPaletteChosen)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_GRID_MULTIPLE, IDC_GRID_HOT, &CGridPage::OnOptionClicked)
END_MESSAGE_MAP()

const TPageEntry<CGridPage> kEntry(
    {EPageGroup::Grids, L"grid", L"Grid view",
     L"CGridView with cells of the editor's own. Resize the window, click with Shift and "
     L"Ctrl, type a colour's initial, or rest the mouse on a swatch."});
} // namespace
