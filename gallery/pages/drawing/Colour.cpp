#include "colour/ColourIds.h"
#include "colour/dialog/ColorDropper.h"
#include "colour/dialog/NewColorDlg.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "gallery/Page.h"
#include "gallery/pages/drawing/ColourIds.h"
#include "gdi/Color.h"

#include <memory>
#include <span>

namespace
{
constexpr COLORREF kFirstColour = RGB(47, 111, 208);
constexpr int kCustomColours = 16;
constexpr int kKeptColumns = 8;
constexpr int kKeptRows = kCustomColours / kKeptColumns;
/// Between the eyedropper and what it opens under, in pixels.
constexpr int kEyedropperGap = 12;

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

    /// `gap` pixels under `above`, with its left edge at `left` on the screen.
    bool Open(const CWnd& above, int left, int gap)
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
        place.OffsetRect(left - place.left, above.GetWindowRect().bottom + gap - place.top);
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

/// The editor's colour, as a host keeps one: the colour dialog edits it, and the custom colours that every colour
/// dialog of the process shares are shown beside it.
class CColourPage : public CGalleryPage
{
public:
    CColourPage() : CGalleryPage(L"PAGE_COLOUR") {}

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        m_samplePlace = TakePlace(IDC_COLOUR_SAMPLE);
        m_keptPlace = TakePlace(IDC_COLOUR_KEPT);
        ShowColour(kFirstColour);
        return TRUE;
    }

    /// The rectangle of a placeholder that the page paints into itself.
    CRect TakePlace(int id)
    {
        CWnd* placeholder = GetDlgItem(id);
        const CRect place = placeholder->GetRectInParent();
        placeholder->DestroyWindow();
        return place;
    }

    void ShowColour(COLORREF colour)
    {
        m_colour = colour;
        SetDlgItemText(IDC_COLOUR_VALUE, DescribeRgb(colour));
        InvalidateRect(m_samplePlace);
        InvalidateRect(m_keptPlace);
    }

    CString Describe(const SNotification&) const override { return {}; }

    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        PaintCell(dc, m_samplePlace, m_colour);
        const std::span kept(CNewColorDlg::GetSavedCustomColors(), kCustomColours);
        const CSize cell(m_keptPlace.Width() / kKeptColumns, m_keptPlace.Height() / kKeptRows);
        for (int i = 0; i < kCustomColours; ++i)
        {
            const CPoint corner(m_keptPlace.left + i % kKeptColumns * cell.cx,
                                m_keptPlace.top + i / kKeptColumns * cell.cy);
            PaintCell(dc, CRect(corner, cell), kept[i]);
        }
    }

    static void PaintCell(CDC& dc, const CRect& cell, COLORREF colour)
    {
        dc.Draw3dRect(cell, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
        CRect inside = cell;
        inside.DeflateRect(1, 1);
        dc.FillSolidRect(inside, colour);
    }

    /// The dialog starts from the editor's colour, and what it ends with on OK becomes the editor's.
    afx_msg void OnOpenColourDialog()
    {
        CNewColorDlg dialog(m_colour, /*flags=*/0, this);
        const bool accepted = dialog.DoModal() == IDOK;
        // OK keeps the dialog's custom colours, which the page shows.
        Invalidate();
        if (!accepted)
        {
            Log(L"Colour dialog: cancelled");
            return;
        }
        ShowColour(dialog.GetColor());
        Log(L"Colour dialog: " + DescribeRgb(dialog.GetColor()));
    }

    /// The dialog at the page's top right, beside its column, and the eyedropper under the dialog.
    void PoseForScreenshot() override
    {
        m_posed = std::make_unique<CNewColorDlg>(m_colour, /*flags=*/0, this);
        if (m_posed->Create(IDD_COLOUR_DIALOG, this))
        {
            const CRect page = GetWindowRect();
            const CRect dialog = m_posed->GetWindowRect();
            m_posed->SetWindowPos(nullptr, page.right - dialog.Width(), page.top, 0, 0,
                                  SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            // Close under the dialog, so that the gallery's window holds both.
            OpenEyedropperUnder(*m_posed, /*gap=*/0);
        }
        else
            OnOpenEyedropper();
    }

    void OpenEyedropperUnder(const CWnd& above, int gap)
    {
        if (!m_eyedropper.Open(above, /*left=*/GetWindowRect().left, gap))
            Log(L"Eyedropper: the window could not be made");
    }

    afx_msg void OnOpenEyedropper() { OpenEyedropperUnder(*GetDlgItem(IDC_COLOUR_EYEDROPPER_NOTE), kEyedropperGap); }

    afx_msg void OnDestroy()
    {
        m_eyedropper.DestroyWindow();
        CGalleryPage::OnDestroy();
    }

    COLORREF m_colour = kFirstColour;
    CRect m_samplePlace;
    CRect m_keptPlace;
    CHostEyedropper m_eyedropper;
    std::unique_ptr<CNewColorDlg> m_posed;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourPage, CGalleryPage)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_COLOUR_OPEN_DIALOG, &CColourPage::OnOpenColourDialog)
    ON_BN_CLICKED(IDC_COLOUR_EYEDROPPER, &CColourPage::OnOpenEyedropper)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const TPageEntry<CColourPage> kEntry(
    {EPageGroup::Drawing, L"colour", L"Colour",
     L"The editor's colour, edited in the colour dialog with its ring and square, basic and custom colours, and the "
     L"editor's eyedropper, which picks into the dialog while it is open."});
} // namespace
