#include "colour/dialog/ColorCtrl.h"
#include "colour/dialog/ColorDropper.h"
#include "colour/dialog/NewColorDlg.h"
#include "colour/swatches/ColorSwatch.h"
#include "framework/DeviceContext.h"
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

/// The editor's own eyedropper, as a host would have it: a window of its own, which stays usable while a modal
/// dialog runs, with a picture to pick from. A click hands the colour under it to the library's dropper on top.
class CHostEyedropper : public CWnd
{
public:
    /// Columns of hues, from dark at the top to light at the bottom.
    static constexpr int kColumns = 12;
    static constexpr int kRows = 5;
    static constexpr int kCell = 20; ///< at 96 dpi
    /// Between the window and what it opens under.
    static constexpr int kGap = 12;

    /// Under `above`, at the right of `page`: clear of the page's controls and of a dialog centred on the gallery.
    bool Open(const CWnd& above, const CWnd& page)
    {
        if (m_hWnd)
        {
            ShowWindow(SW_SHOWNORMAL);
            return true;
        }
        // The picture is as large on the screen at any scale.
        m_cell = ::MulDiv(kCell, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX), USER_DEFAULT_SCREEN_DPI);
        CRect place(CPoint(), CSize(kColumns * m_cell, kRows * m_cell));
        ::AdjustWindowRectEx(&place, kStyle, FALSE, kExStyle);
        place.OffsetRect(page.GetWindowRect().right - kGap - place.right,
                         above.GetWindowRect().bottom + kGap - place.top);
        // No owner: the window that owns a modal dialog is disabled while it runs.
        return CreateEx(kExStyle, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_CROSS)), L"Eyedropper", kStyle,
                        place, nullptr, 0) != FALSE;
    }

    static COLORREF ColourOf(int column, int row)
    {
        return HSL_to_RGB(static_cast<BYTE>(column * 256 / kColumns), 255,
                          static_cast<BYTE>(kDarkest + row * kLightnessStep));
    }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                dc.FillSolidRect(CRect(CPoint(column * m_cell, row * m_cell), CSize(m_cell, m_cell)),
                                 ColourOf(column, row));
    }

    afx_msg void OnLButtonDown(UINT, CPoint point) { Pick(point, /*left=*/true); }
    afx_msg void OnRButtonDown(UINT, CPoint point) { Pick(point, /*left=*/false); }

    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    static constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
    static constexpr int kDarkest = 48;
    static constexpr int kLightnessStep = 40;

    int m_cell = kCell;

    void Pick(CPoint point, bool left)
    {
        const CClientDC dc(this);
        const COLORREF colour = ::GetPixel(dc, point.x, point.y);
        if (colour == CLR_INVALID)
            return;
        if (!CColorDropper::IsActive())
        {
            Log(L"Eyedropper: nothing takes the colour now; open the colour dialog first");
            return;
        }
        CColorDropper::SetActiveColor(colour, 0, left);
    }
};

BEGIN_MESSAGE_MAP(CHostEyedropper, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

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

    void PoseForScreenshot() override { OnOpenEyedropper(); }

    afx_msg void OnOpenEyedropper()
    {
        if (!m_eyedropper.Open(m_custom, *this))
            Log(L"Eyedropper: the window could not be made");
    }

    afx_msg void OnDestroy()
    {
        m_eyedropper.DestroyWindow();
        CGalleryPage::OnDestroy();
    }

    CColorCtrl m_ring;
    CHostEyedropper m_eyedropper;
    CColorSwatch m_basic;
    CColorSwatch m_custom;
    CColorSwatch m_new;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourPage, CGalleryPage)
    ON_MESSAGE(WM_USER_COLOR_CHANGED, &CColourPage::OnColourChanged)
    ON_BN_CLICKED(IDC_COLOUR_ADD, &CColourPage::OnAddCustomColour)
    ON_BN_CLICKED(IDC_COLOUR_OPEN_DIALOG, &CColourPage::OnOpenColourDialog)
    ON_BN_CLICKED(IDC_COLOUR_EYEDROPPER, &CColourPage::OnOpenEyedropper)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const TPageEntry<CColourPage> kEntry(
    {EPageGroup::Drawing, L"colour", L"Colour",
     L"A ring and square of hues to pick from, cells of colours to keep, the colour dialog and the editor's "
     L"eyedropper, which picks into the dialog while it is open."});
} // namespace
