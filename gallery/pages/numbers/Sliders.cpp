/*
 * Gathers several kinds of slider: level sliders with more than one thumb, custom-drawn ones,
 * sliders paired with an edit box, a group of three that can be linked, a pop-up and a gamma
 * dialog. OnInitDialog attaches each object to its control and sets range and value. Edit boxes
 * reach their sliders by a rule of ids, the slider's being one above the box's. The results of the
 * pop-up and the dialog are kept in m_radius and m_gammas, which supply the start values next
 * time.
 */
#include "gallery/Page.h"
#include "gallery/pages/numbers/SlidersIds.h"
#include "numedit/sliders/MonitorGammaDlg.h"
#include "numedit/sliders/PopupSliderDlg.h"
#include "numedit/sliders/SliderBGW.h"

#include <tuple>

namespace
{
class CSlidersPage : public CGalleryPage
{
public:
    CSlidersPage() : CGalleryPage(L"PAGE_SLIDERS") {}

    // Opens the pop-up as a click on the radius button would.
    void PoseForScreenshot() override { OnRadius(); }

private:
    BOOL OnInitDialog() override
    {
        m_input.Create(this, IDC_SLIDERS_INPUT_LEVELS, /*grey=*/true);
        m_output.Create(this, IDC_SLIDERS_OUTPUT_LEVELS, /*grey=*/false);
        // Index 1 is the white end; Describe reads the positions in the same order.
        m_output.SetPos(1, 255, /*redraw=*/true);

        Attach(m_vector, IDC_SLIDERS_VECTOR, XUIControlStyle::Classic);
        Attach(m_upright, IDC_SLIDERS_UPRIGHT, XUIControlStyle::Classic);
        Attach(m_images, IDC_SLIDERS_IMAGES, XUIControlStyle::Restyled);
        Attach(m_disabled, IDC_SLIDERS_DISABLED, XUIControlStyle::Restyled);
        m_vector.SetTicFreq(10);

        AttachToEdit(m_opacity, IDC_SLIDERS_OPACITY_EDIT, /*maximum=*/100, /*value=*/80);
        AttachToEdit(m_compression, IDC_SLIDERS_COMPRESSION_EDIT, /*maximum=*/100, /*value=*/20);
        m_opacity.ShowTicks(true, /*interval=*/0);

        // Gives each of the three sliders the other two as gang members, six calls in all, and
        // skips adding a slider to itself.
        for (CGangedSliderCtrl* leader : {&m_red, &m_green, &m_blue})
        {
            for (CGangedSliderCtrl* member : {&m_red, &m_green, &m_blue})
            {
                if (member != leader)
                    leader->AddToGang(member);
            }
        }
        AttachToEdit(m_red, IDC_SLIDERS_RED_EDIT, /*maximum=*/255, /*value=*/47);
        AttachToEdit(m_green, IDC_SLIDERS_GREEN_EDIT, /*maximum=*/255, /*value=*/111);
        AttachToEdit(m_blue, IDC_SLIDERS_BLUE_EDIT, /*maximum=*/255, /*value=*/208);
        CheckDlgButton(IDC_SLIDERS_LINK, BST_CHECKED);
        // Setting the box sends no click, so the link state is applied by hand. It comes last,
        // when the unequal start values 47, 111 and 208 are already in place.
        OnLink();
        return CGalleryPage::OnInitDialog();
    }

    void Attach(CCustomSlider& slider, int id, XUIControlStyle style)
    {
        slider.SubclassDlgItem(id, this);
        slider.SetUIStyle(style);
        // A common start position. AttachToEdit goes on to set its sliders from their edit boxes.
        slider.SetPos(40);
    }

    void AttachToEdit(CBuddySliderCtrl& slider, int editId, int maximum, int value)
    {
        // Depends on the resource ids: each slider must directly follow its edit box.
        Attach(slider, editId + 1, XUIControlStyle::Restyled);
        slider.SetBuddy(editId);
        slider.SetRange(0, maximum);
        // Must stay last. The new text raises EN_CHANGE, and OnEditChange has the slider copy it,
        // so blue's 208 needs the buddy and the range of 0 to 255 to be there already.
        SetDlgItemInt(editId, value);
    }

    afx_msg void OnHScroll(UINT, UINT, CWnd* bar) { CBuddySliderCtrl::OnScroll(bar); }

    afx_msg void OnEditChange(UINT id)
    {
        // The cast yields null when the next id does not belong to an attached buddy slider, and
        // the change is then ignored.
        if (auto* slider = dynamic_cast<CBuddySliderCtrl*>(GetDlgItem(static_cast<int>(id) + 1)))
            slider->CopyEdit();
    }

    // One call on red is enough to address the gang, since red holds green and blue as members.
    afx_msg void OnLink() { m_red.LinkAll(IsDlgButtonChecked(IDC_SLIDERS_LINK) == BST_CHECKED); }

    afx_msg void OnRadius()
    {
        const CRect button = GetDlgItem(IDC_SLIDERS_RADIUS)->GetWindowRect();
        // A pop-up that is still open goes first, because the same object is created anew on each
        // click.
        m_popup.DestroyWindow();
        m_popup.SetPosition(CPoint(button.left, button.bottom));
        m_popup.SetOwner(this);
        m_popup.Create();
        // Set after Create, once the pop-up's window exists.
        m_popup.SetValues(m_radius);
    }

    afx_msg LRESULT OnPopupClosed(WPARAM, LPARAM)
    {
        // Kept so that the next pop-up opens at the radius last chosen.
        m_radius = m_popup.GetValues();
        SetDlgItemText(IDC_SLIDERS_RADIUS, CString::Formatted(L"Bl&ur radius: %.1f", m_radius));
        return 0;
    }

    afx_msg void OnGamma()
    {
        CMonitorGammaDlg dialog(this);
        // The tuple holds red, green and blue in that order, here and when it is stored again.
        std::tie(dialog.m_redGamma, dialog.m_greenGamma, dialog.m_blueGamma) = m_gammas;
        // Leaving before the store keeps the previous gammas when the dialog is cancelled.
        if (dialog.DoModal() != IDOK)
            return;
        m_gammas = {dialog.m_redGamma, dialog.m_greenGamma, dialog.m_blueGamma};
        Log(CString::Formatted(L"Monitor gamma: red %.2f, green %.2f, blue %.2f", dialog.m_redGamma,
                               dialog.m_greenGamma, dialog.m_blueGamma));
    }

    CString Describe(const SNotification& notification) const override
    {
        const int id = notification.SenderId();
        // Tested by message before any id is compared. The value is read from the pop-up object,
        // which remains after its window has closed.
        if (notification.message == WM_POPUP_SLIDER_CLOSED)
            return CString::Formatted(L"The pop-up slider closed at %.1f", m_popup.GetValues());
        if (id == IDC_SLIDERS_INPUT_LEVELS)
            return CString::Formatted(L"Input levels: black %d, grey %d, white %d", m_input.GetPos(0),
                                      m_input.GetPos(1), m_input.GetPos(2));
        if (id == IDC_SLIDERS_OUTPUT_LEVELS)
            return CString::Formatted(L"Output levels: black %d, white %d", m_output.GetPos(0), m_output.GetPos(1));
        // The general case, after the level sliders were picked out by id: any control whose
        // object is a CSliderCtrl is reported with its position, and anything else yields empty
        // text.
        if (const auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(id)))
            return CString::Formatted(L"Slider %d: %s, position %d", id, notification.Name(), slider->GetPos());
        return {};
    }

    CSliderBGW m_input, m_output;
    CCustomSlider m_vector, m_upright, m_images, m_disabled;
    CBuddySliderCtrl m_opacity;
    CReversedSliderCtrl m_compression;
    CGangedSliderCtrl m_red, m_green, m_blue;
    CPopupSliderDlg m_popup{this};
    float m_radius = 10;
    std::tuple<double, double, double> m_gammas{2.2, 2.1, 2.4};

    DECLARE_MESSAGE_MAP()
};

// The EN_CHANGE range must span all five edit boxes, from opacity to blue. Slider ids fall inside
// it as well, which the cast in OnEditChange allows for.
BEGIN_MESSAGE_MAP(CSlidersPage, CGalleryPage)
    ON_WM_HSCROLL()
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SLIDERS_OPACITY_EDIT, IDC_SLIDERS_BLUE_EDIT, &CSlidersPage::OnEditChange)
    ON_BN_CLICKED(IDC_SLIDERS_LINK, &CSlidersPage::OnLink)
    ON_BN_CLICKED(IDC_SLIDERS_RADIUS, &CSlidersPage::OnRadius)
    ON_BN_CLICKED(IDC_SLIDERS_GAMMA, &CSlidersPage::OnGamma)
    ON_MESSAGE(WM_POPUP_SLIDER_CLOSED, &CSlidersPage::OnPopupClosed)
END_MESSAGE_MAP()

const TPageEntry<CSlidersPage> kEntry(
    {EPageGroup::Numbers, L"sliders", L"Sliders",
     L"CSliderBGW, CCustomSlider and its buddy, reversed and ganged kinds, CPopupSliderDlg and CMonitorGammaDlg. "
     L"Close the pop-up with a click elsewhere, and with Escape."});
} // namespace
