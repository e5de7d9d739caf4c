/*
 * Shows numeric fields that differ in number type, range, scale, notation and moment of commit,
 * and a small tool window with one more field. Each OnInitDialog creates its fields and then calls
 * the base class. After that the page itself handles two controls, a check box that enables or
 * disables the fields and a button that opens the tool window.
 */
#include "gallery/pages/numbers/FieldsIds.h"
#include "gallery/pages/numbers/FieldsPage.h"
#include "numedit/field/QNumEditVariants.h"

namespace
{
// These go into the timeout argument of Create. 500 is a time in milliseconds, while 0 and -1
// select a behaviour.
constexpr int kCommitAtOnce = 0;
constexpr int kCommitAfterPause = 500;
constexpr int kCommitOnLeaving = -1;

/// A tool window in the corner of the work area, where a pop-up slider has no room to open as usual.
class CZoomPalette : public CFieldsPage
{
public:
    CZoomPalette() : CFieldsPage(L"FIELDS_ZOOM_PALETTE") {}

private:
    BOOL OnInitDialog() override
    {
        m_zoom.Create(IDC_FIELD_ZOOM, this, 1, 5000, 100, nullptr, m_sliderWidth, m_meterHeight, kCommitAfterPause,
                      kQneLogarithmic);
        CRect rect = GetWindowRect();
        // Moves the window by the gap between the two bottom right corners, so its size is kept. A
        // window from (100, 100) to (300, 200) in a work area ending at (1920, 1040) shifts by
        // (1620, 840) and ends exactly in the corner.
        rect.OffsetRect(GetWorkAreaNear(GetParent()->GetWindowRect()).BottomRight() - rect.BottomRight());
        MoveWindow(rect);
        return CFieldsPage::OnInitDialog();
    }

    // The palette runs without a modal loop, so it is destroyed here instead of being ended as a
    // modal dialog. OnPalette can then open it again.
    void OnCancel() override { DestroyWindow(); }

    CQNumEdit m_zoom;
};

class CNumericFieldsPage : public CFieldsPage
{
public:
    CNumericFieldsPage() : CFieldsPage(L"PAGE_NUMERIC_FIELDS") {}

private:
    BOOL OnInitDialog() override
    {
        m_opacity.Create(IDC_FIELD_OPACITY, this, 0, 100, 75, nullptr, m_sliderWidth, m_meterHeight);
        m_radius.Create(IDC_FIELD_RADIUS, this, 0.0, 10.0, 2.37, nullptr, m_sliderWidth, m_meterHeight);
        // Shares m_balance with the contrast field. Both ranges lie evenly about zero, from -3 to
        // 3 and from -100 to 100.
        m_exposure.Create(IDC_FIELD_EXPOSURE, this, -3.0, 3.0, 0.75, &m_balance, m_sliderWidth, m_meterHeight);
        m_exposure.SetMultiplierValues(0.5, 0.05);
        m_contrast.Create(IDC_FIELD_CONTRAST, this, -100, 100, -40, &m_balance, m_sliderWidth, m_meterHeight);
        m_zoom.Create(IDC_FIELD_ZOOM, this, 1, 5000, 100, nullptr, m_sliderWidth, m_meterHeight, kCommitAfterPause,
                      kQneLogarithmic);

        // The slider width and meter height are passed as 0, and the meter is switched off.
        m_width.Create(IDC_FIELD_WIDTH, this, 1, 30000, 6000, nullptr, 0, 0, kCommitOnLeaving, kQneLinear, kQneWhole,
                       /*showMeter=*/false);
        m_key.Create(IDC_FIELD_KEY, this, 0, 0xFFFFFF, 0x2F6FD0, nullptr, 0, 0, kCommitAtOnce, kQneLinear,
                     kQneHexadecimal, /*showMeter=*/false);
        m_seed.Create(IDC_FIELD_SEED, this, 0, 99999, 4711, nullptr, 0, 0, kCommitAtOnce, kQneLinear, kQneWhole,
                      /*showMeter=*/false, /*notify=*/false, XUIControlStyle::Classic, /*showSpinner=*/false);
        CheckDlgButton(IDC_FIELDS_ENABLED, BST_CHECKED);
        return CFieldsPage::OnInitDialog();
    }

    afx_msg void OnEnabled()
    {
        // Relies on consecutive ids from opacity to seed, with a control behind each one, because
        // the result of GetDlgItem is used unchecked.
        for (int id = IDC_FIELD_OPACITY; id <= IDC_FIELD_SEED; ++id)
            GetDlgItem(id)->EnableWindow(IsDlgButtonChecked(IDC_FIELDS_ENABLED) == BST_CHECKED);
    }

    afx_msg void OnPalette()
    {
        // An open palette is just shown. Otherwise Open runs first, and if it fails nothing is
        // shown.
        if (m_palette.m_hWnd || m_palette.Open(*this))
            m_palette.ShowWindow(SW_SHOW);
    }

    // A painter outlives its fields.
    CQnePainterBalanceHorz m_balance;
    CQNumEdit m_opacity, m_radius, m_contrast, m_zoom, m_width, m_key, m_seed;
    CQNumEditDefinedIncrements m_exposure;
    // A member, so the object outlives its window and serves for each reopening.
    CZoomPalette m_palette;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNumericFieldsPage, CFieldsPage)
    ON_BN_CLICKED(IDC_FIELDS_ENABLED, &CNumericFieldsPage::OnEnabled)
    ON_BN_CLICKED(IDC_FIELDS_PALETTE, &CNumericFieldsPage::OnPalette)
END_MESSAGE_MAP()

const TPageEntry<CNumericFieldsPage> kEntry(
    {EPageGroup::Numbers, L"numeric-fields", L"Numeric fields",
     L"CQNumEdit and CQNumEditDefinedIncrements. Type, step with the arrow keys, the wheel or the spin button, or "
     L"drag. EN_CHANGE follows the text; EN_UPDATE is the commit."});
} // namespace
