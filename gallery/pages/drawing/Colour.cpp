#include "colour/dialog/ColorCtrl.h"
#include "colour/dialog/NewColorDlg.h"
#include "colour/swatches/ColorSwatch.h"
#include "framework/MessageMap.h"
#include "gallery/Page.h"
#include "gallery/pages/drawing/ColourIds.h"
#include "gdi/Color.h"

namespace
{
constexpr int kBasicColumns = 8;
constexpr int kBasicRows = 6;
constexpr int kCustomRows = 2;
constexpr BYTE kHueStep = 256 / kBasicColumns;
/// The lightness of each row of hues; the last row is grey.
constexpr BYTE kRowLightness[kBasicRows - 1] = {64, 96, 128, 160, 208};

COLORREF BasicColour(int column, int row)
{
    if (row == kBasicRows - 1)
        return HSL_to_RGB(0, 0, static_cast<BYTE>(column * 255 / (kBasicColumns - 1)));
    return HSL_to_RGB(static_cast<BYTE>(column * kHueStep), 255, kRowLightness[row]);
}

CString DescribeRgb(COLORREF colour)
{
    return CString::Formatted(L"red %d, green %d, blue %d", GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

class CColourPage : public CGalleryPage
{
public:
    CColourPage() : CGalleryPage(L"PAGE_COLOUR") {}

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        m_ring.SetColor(RGB(47, 111, 208));
        m_ring.CreateFromPlaceholder(this, *GetDlgItem(IDC_COLOUR_RING));
        m_basic.SetGrid(kBasicColumns, kBasicRows);
        m_basic.CreateFromPlaceholder(this, *GetDlgItem(IDC_COLOUR_BASIC));
        for (int row = 0; row < kBasicRows; ++row)
            for (int column = 0; column < kBasicColumns; ++column)
                m_basic.SetColor(column, row, BasicColour(column, row));
        m_custom.SetGrid(kBasicColumns, kCustomRows);
        m_custom.CreateFromPlaceholder(this, *GetDlgItem(IDC_COLOUR_CUSTOM));
        for (int i = 0; i < kBasicColumns * kCustomRows; ++i)
        {
            m_custom.SetColor(i, RGB(255, 255, 255));
            m_custom.GetRadio(i)->SetEditable(true);
        }
        m_new.CreateFromPlaceholder(this, *GetDlgItem(IDC_COLOUR_NEW));
        m_new.SetColor(0, m_ring.GetColor());
        return TRUE;
    }

    afx_msg LRESULT OnColourChanged(WPARAM window, LPARAM colour)
    {
        const auto picked = static_cast<COLORREF>(colour);
        const HWND from = reinterpret_cast<HWND>(window);
        if (from == m_ring.m_hWnd)
            Log(L"Ring and square: " + DescribeRgb(picked));
        else if (from == m_basic.m_hWnd || from == m_custom.m_hWnd)
        {
            Log(CString(from == m_basic.m_hWnd ? L"Basic" : L"Custom") + L" cell: " + DescribeRgb(picked));
            m_ring.SetColor(picked);
        }
        else
            return 0;
        m_new.SetColor(0, picked);
        return 0;
    }

    afx_msg void OnAddCustomColour()
    {
        m_custom.AddCustomColor(m_ring.GetColor());
        Log(L"Kept " + DescribeRgb(m_ring.GetColor()));
    }

    /// The dialog starts from the ring's colour, and what it ends with on OK comes back to the ring.
    afx_msg void OnOpenColourDialog()
    {
        CNewColorDlg dialog(m_ring.GetColor(), /*flags=*/0, this);
        if (dialog.DoModal() != IDOK)
        {
            Log(L"Colour dialog: cancelled");
            return;
        }
        m_ring.SetColor(dialog.GetColor());
        m_new.SetColor(0, dialog.GetColor());
        Log(L"Colour dialog: " + DescribeRgb(dialog.GetColor()));
    }

    CColorCtrl m_ring;
    CColorSwatch m_basic;
    CColorSwatch m_custom;
    CColorSwatch m_new;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourPage, CGalleryPage)
    ON_MESSAGE(WM_USER_COLOR_CHANGED, &CColourPage::OnColourChanged)
    ON_BN_CLICKED(IDC_COLOUR_ADD, &CColourPage::OnAddCustomColour)
    ON_BN_CLICKED(IDC_COLOUR_OPEN_DIALOG, &CColourPage::OnOpenColourDialog)
END_MESSAGE_MAP()

const TPageEntry<CColourPage> kEntry(
    {EPageGroup::Drawing, L"colour", L"Colour",
     L"A ring and square of hues to pick from, cells of colours to keep, and the colour dialog."});
} // namespace
