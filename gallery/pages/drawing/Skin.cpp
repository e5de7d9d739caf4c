/*
 * Paints samples of the skin's colours, its splitters, a picture and a gradient, each in an
 * owner-drawn control. Windows asks for each with WM_DRAWITEM, and OnDrawItem chooses by control
 * id what to draw, with two free functions doing the larger samples. Whether the picture looks
 * disabled is not stored: it is read from the check box at each paint, so a click only has to
 * invalidate the picture's control. The picture and the blend mode box are made ready in
 * OnInitDialog.
 */
#include "framework/DrawingManager.h"
#include "framework/Module.h"
#include "gallery/Page.h"
#include "gallery/pages/drawing/SkinIds.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"
#include "xui/Pictures.h"
#include "xui/SkinnedWindows.h"
#include "xui/VisualManager.h"

namespace
{
using namespace SkinColour;

/// Each colour beside the one that is drawn on it.
constexpr struct
{
    const wchar_t* name;
    // Both numbers are indexes for XUIGetColor, not COLORREF values. Windows' own COLOR_ indexes
    // and those of SkinColour are mixed in the table.
    int ground;
    int ink;
} kSamples[] = {
    {L"Dialog", COLOR_BTNFACE, COLOR_BTNTEXT},
    {L"Disabled", COLOR_BTNFACE, kDisabledText},
    {L"Selection", COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
    {L"Grid", kGridBackground, COLOR_WINDOWTEXT},
    {L"Splitter", kSplitterBar, COLOR_BTNTEXT},
    {L"Tip title", kTipMiddleEnd, kTipText},
    {L"Tip body", kTipBottomEnd, kTipText},
    {L"Field", kFieldBackground, kFieldText},
    {L"Field button", kFieldButtonBottom, kFieldButtonArrow},
    {L"Meter", kMeterFilled, COLOR_HIGHLIGHTTEXT},
    {L"Meter's rest", kMeterEmpty, COLOR_BTNTEXT},
    {L"Out of range", kMeterOutOfRange, COLOR_HIGHLIGHTTEXT},
    {L"Shadow", COLOR_BTNSHADOW, COLOR_BTNTEXT},
    {L"Dark shadow", COLOR_3DDKSHADOW, COLOR_HIGHLIGHTTEXT},
    {L"Red", kHistogramRedFill, COLOR_HIGHLIGHTTEXT},
    {L"Green", kHistogramGreenFill, COLOR_HIGHLIGHTTEXT},
    {L"Blue", kHistogramBlueFill, COLOR_HIGHLIGHTTEXT},
    {L"Hue", kHistogramHueFill, COLOR_HIGHLIGHTTEXT},
    {L"Saturation", kHistogramSaturationFill, COLOR_HIGHLIGHTTEXT},
    {L"Lightness", kHistogramLightnessFill, COLOR_HIGHLIGHTTEXT},
    {L"Grey", kHistogramGreyFill, COLOR_HIGHLIGHTTEXT},
};

// Fills the area row by row with one framed swatch for each sample, its name written in the ink on
// the ground.
void DrawColours(CDC& dc, const CRect& area)
{
    constexpr int kColumns = 7;
    // The 21 samples make exactly 3 rows of 7. The division rounds down, so a 22nd sample would
    // still give 3 rows and be drawn below the area; keep the number a multiple of kColumns.
    constexpr int kRows = std::size(kSamples) / kColumns;
    // What the divisions leave over stays empty at the right and the bottom: an area 500 wide
    // gives cells of 71 and 3 unused pixels.
    const CSize cell(area.Width() / kColumns, area.Height() / kRows);
    for (int i = 0; const auto& sample : kSamples)
    {
        // Sample 9, for example, goes to column 9 % 7 = 2 and row 9 / 7 = 1, both counted from 0.
        CRect swatch(area.TopLeft() + CSize(i % kColumns * cell.cx, i / kColumns * cell.cy), cell);
        swatch.DeflateRect(XUIScale(2), XUIScale(2));
        dc.Draw3dRect(swatch, XUIGetColor(kGridBorder), XUIGetColor(kGridBorder));
        // Steps inside the frame just drawn, which is one pixel wide at any scale, so that the
        // fill does not cover it.
        swatch.DeflateRect(1, 1);
        dc.FillSolidRect(swatch, XUIGetColor(sample.ground));
        dc.SetTextColor(XUIGetColor(sample.ink));
        dc.DrawText(sample.name, swatch, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        ++i;
    }
}

// Draws three dividers at the quarters of the width, at 100, 200 and 300 in an area 400 wide. The
// first is plain, the second has an open shortcut and the third a closed one.
void DrawSplitters(CDC& dc, const CRect& area)
{
    CXUIVisualManager& skin = *CXUIVisualManager::GetInstance();
    dc.FillRect(area, skin.GetFieldBrush());
    for (int i = 1; i <= 3; ++i)
    {
        const CRect bar(CPoint(area.left + i * area.Width() / 4, area.top), CSize(XUIScale(7), area.Height()));
        skin.OnDrawPaneDivider(&dc, nullptr, bar, /*autoHideMode=*/TRUE);
        CRect shortcut = bar;
        // Taking a third off both the top and the bottom leaves the middle third: 30 of a bar 90
        // high.
        shortcut.DeflateRect(0, bar.Height() / 3);
        if (i > 1)
            skin.OnDrawSplitterShortcut(&dc, shortcut, /*highlighted=*/FALSE, /*closed=*/i == 3);
    }
    // The frame comes last because the bars run the full height and would otherwise cover parts of
    // it.
    dc.Draw3dRect(area, XUIGetColor(kGridBorder), XUIGetColor(kGridBorder));
}

class CSkinPage : public CGalleryPage
{
public:
    CSkinPage() : CGalleryPage(L"PAGE_SKIN") {}

private:
    BOOL OnInitDialog() override
    {
        CXUIVisualManager::GetInstance()->SkinWindow(m_hWnd);
        SetDlgItemText(IDC_SKIN_FACTS, CString::Formatted(L"16 pixels are scaled to %d; text is in %s", XUIScale(16),
                                                          GetFontNameXUI()));
        m_picture.LoadPNG(AfxGetInstanceHandle(), IDB_SKIN_PHOTO);
        // The box must be attached to its window before strings can be added or a row selected.
        m_blendMode.SubclassDlgItem(IDC_SKIN_BLEND_MODE, this);
        for (const wchar_t* mode : {L"Normal", L"Multiply", L"Screen", L"Overlay"})
            m_blendMode.AddString(mode);
        m_blendMode.SetCurSel(0);
        return CGalleryPage::OnInitDialog();
    }

    CString Describe(const SNotification& notification) const override
    {
        if (notification.SenderId() == IDC_SKIN_DISABLED)
            return IsDlgButtonChecked(IDC_SKIN_DISABLED) ? L"The picture is disabled" : L"The picture is enabled";
        // A combo box sends several notifications while it is used, also for opening and closing
        // its list, so the code is tested as well as the sender.
        if (notification.SenderId() == IDC_SKIN_BLEND_MODE && HIWORD(notification.wParam) == CBN_SELCHANGE)
            return L"Blend mode: " + m_blendMode.GetLBText(m_blendMode.GetCurSel());
        return {};
    }

    afx_msg void OnDrawItem(int id, DRAWITEMSTRUCT* item)
    {
        CDC dc(item->hDC);
        // DrawColours changes the text colour of a device context that belongs to the control
        // being painted. Being declared after dc, this object is destroyed first, while dc still
        // exists.
        const CSavedDC saved(dc);
        const CRect area = item->rcItem;
        // Swatches leave gaps and the picture may be smaller than its control, so the whole
        // background is painted first.
        dc.FillRect(area, CXUIVisualManager::GetInstance()->GetDialogBrush());
        // The last branch takes any id not named here, so another owner-drawn control would show
        // the gradient until it has a branch of its own. The picture is centred in height: one 60
        // high in an area of 100 starts at 20.
        if (id == IDC_SKIN_COLOURS)
            DrawColours(dc, area);
        else if (id == IDC_SKIN_SPLITTERS)
            DrawSplitters(dc, area);
        else if (id == IDC_SKIN_PICTURES)
            m_picture.DrawImage(&dc, 0, (area.Height() - m_picture.GetSize().cy) / 2,
                                IsDlgButtonChecked(IDC_SKIN_DISABLED));
        else
            CDrawingManager(dc).FillGradient(area, XUIGetColor(COLOR_HIGHLIGHT), XUIGetColor(COLOR_WINDOW),
                                             /*horizontalBands=*/FALSE);
    }

    afx_msg void OnDisabledClicked() { GetDlgItem(IDC_SKIN_PICTURES)->Invalidate(); }

    CXToolbarImage m_picture;
    CXUIComboBox m_blendMode;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSkinPage, CGalleryPage)
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_SKIN_DISABLED, &CSkinPage::OnDisabledClicked)
END_MESSAGE_MAP()

const TPageEntry<CSkinPage> kEntry({EPageGroup::Drawing, L"skin", L"Skin",
                                    L"XUIGetColor, XUIScale, CXToolbarImage, CXUIComboBox and CXUIVisualManager, on a "
                                    L"skinned page."});
} // namespace
