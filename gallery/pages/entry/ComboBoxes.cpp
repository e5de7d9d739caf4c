/*
 * Shows a font box with a live preview, a script box, a preset box with a divider and a zoom box,
 * on a page that also takes digit keys as shortcuts. Pointing at a font sends a highlight message
 * that previews it; when the list closes, the preview goes back to the face in the box's own text.
 * All these paths end in Preview, which keeps the label's font alive in a member. Presets can be
 * added under a name the user is asked for, and removed again.
 */
#include "controls/combos/ComboWithDivider.h"
#include "controls/combos/CustComboBox.h"
#include "controls/combos/ListFilling.h"
#include "controls/combos/PretranslateComboBox.h"
#include "controls/filenames/Filenames.h"
#include "gallery/Page.h"
#include "gallery/pages/entry/EntryIds.h"

namespace
{
class CComboBoxesPage : public CGalleryPage
{
public:
    CComboBoxesPage() : CGalleryPage(L"PAGE_COMBO_BOXES") {}

private:
    BOOL OnInitDialog() override
    {
        m_font.SubclassDlgItem(IDC_COMBOS_FONT, this);
        m_font.SetCurSel(0);
        // Selecting a row in code sends no notification, so the first preview is asked for
        // directly.
        OnFontChosen();
        m_script.SubclassDlgItem(IDC_COMBOS_SCRIPT, this);
        m_script.FillScripts();
        // With no scripts to offer, the box is disabled.
        m_script.EnableWindow(m_script.GetCount() > 0);

        m_presets.SubclassDlgItem(IDC_COMBOS_PRESETS, this);
        FillComboFromString(&m_presets, L"|Default|Last used", /*setItemData=*/false, nullptr);
        m_presets.SetDivider(1);
        // AddStringSorted finds the place of each name, so the order of this list does not decide
        // the order in the box.
        for (const wchar_t* preset : {L"Warm evening", L"Faded print", L"Morning mist"})
            m_presets.AddStringSorted(preset);
        m_presets.SetCurSel(0);

        m_zoom.SubclassDlgItem(IDC_COMBOS_ZOOM, this);
        FillComboFromString(&m_zoom, L"|25|50|100|200|400", /*setItemData=*/false, nullptr);
        m_zoom.SetCurSel(2);
        return CGalleryPage::OnInitDialog();
    }

    void PoseForScreenshot() override { m_font.ShowDropDown(); }

    /// Stands for the editor's accelerators.
    BOOL PreTranslateMessage(MSG* message) override
    {
        // For the digits of the main keyboard the key code equals the character. The numeric
        // keypad has other codes and is passed on, as are digits with Shift, for which GetKeyState
        // is negative while it is held. Ctrl is not tested, so Ctrl+5 counts as 5.
        if (message->message != WM_KEYDOWN || message->wParam < '0' || message->wParam > '9' ||
            ::GetKeyState(VK_SHIFT) < 0)
            return CGalleryPage::PreTranslateMessage(message);
        // The digit is put before a fixed 0, so the 7 key logs an opacity of 70 %.
        Log(CString::Formatted(L"Short cut: opacity %c0 %%", static_cast<wchar_t>(message->wParam)));
        // TRUE ends the handling of the key here: no character is made from it, and the focused
        // control does not receive it.
        return TRUE;
    }

    void Preview(const CString& face)
    {
        // CreatePointFont measures in tenths of a point, so this is 26 points.
        constexpr int kTenthsOfAPoint = 260;
        CFont font;
        font.CreatePointFont(kTenthsOfAPoint, face);
        // A window uses the font it is given without owning it. The label therefore gets the new
        // font before the move replaces the old one, and m_previewFont keeps the new one alive
        // after this method returns.
        GetDlgItem(IDC_COMBOS_PREVIEW)->SetFont(&font);
        m_previewFont = std::move(font);
    }

    afx_msg void OnFontChosen() { Preview(m_font.GetLBText(m_font.GetCurSel())); }

    /// A face that was only pointed at is not kept.
    afx_msg void OnFontListClosed() { Preview(m_font.GetWindowText()); }

    afx_msg LRESULT OnFontHighlighted(WPARAM index, LPARAM)
    {
        Preview(m_font.GetLBText(static_cast<int>(index)));
        return 0;
    }

    afx_msg void OnNewPreset()
    {
        // The page can be destroyed while the user is being asked for a name. IsGone is tested
        // after the question has returned, before any member is touched.
        const CWindowWatch watch(*this);
        CString name = L"My preset";
        if (!GetNewFilename(name, this, L"Save the present settings under the &name:", L"New Preset") || watch.IsGone())
            return;
        // The index depends on where the name was sorted in, so the returned one is used for the
        // selection and the log.
        const int index = m_presets.AddStringSorted(name);
        m_presets.SetCurSel(index);
        Log(CString::Formatted(L"Preset \"%s\" added as item %d", name, index));
    }

    afx_msg void OnRemoveMine()
    {
        m_presets.ResetDynamicContent();
        // The selected preset may be among those removed, so the first one is selected again.
        m_presets.SetCurSel(0);
    }

    CString Describe(const SNotification& heard) const override
    {
        if (heard.message == WM_CUSTCOMBO_HIGHLIGHT)
            return L"Font highlighted: " + m_font.GetLBText(static_cast<int>(heard.wParam));
        if (heard.message != WM_COMMAND || HIWORD(heard.wParam) != CBN_SELENDOK)
            return {};
        // The element type is written out because the boxes are of different classes, from which
        // the compiler could not deduce a common pointer type.
        for (const CComboBox* box : std::initializer_list<const CComboBox*>{&m_font, &m_script, &m_presets, &m_zoom})
        {
            if (box->GetDlgCtrlID() == heard.SenderId())
                return L"CBN_SELENDOK: " + box->GetLBText(box->GetCurSel());
        }
        return {};
    }

    CCustComboBox m_font;
    CCustComboBox m_script;
    CComboWithDivider m_presets;
    CPretranslateComboBox m_zoom;
    CFont m_previewFont;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CComboBoxesPage, CGalleryPage)
    // Enter's notification names no window, which makes it a plain command.
    ON_COMMAND(IDC_COMBOS_FONT, &CComboBoxesPage::OnFontChosen)
    ON_CBN_SELCHANGE(IDC_COMBOS_FONT, &CComboBoxesPage::OnFontChosen)
    ON_CONTROL(CBN_CLOSEUP, IDC_COMBOS_FONT, &CComboBoxesPage::OnFontListClosed)
    ON_MESSAGE(WM_CUSTCOMBO_HIGHLIGHT, &CComboBoxesPage::OnFontHighlighted)
    ON_BN_CLICKED(IDC_COMBOS_NEW_PRESET, &CComboBoxesPage::OnNewPreset)
    ON_BN_CLICKED(IDC_COMBOS_RESET, &CComboBoxesPage::OnRemoveMine)
END_MESSAGE_MAP()

const TPageEntry<CComboBoxesPage> kEntry({EPageGroup::Entry, L"combo-boxes", L"Combo boxes and names",
                                          L"CCustComboBox, CComboWithDivider and CPretranslateComboBox. "
                                          L"The New button asks for a name with GetNewFilename."});
} // namespace
