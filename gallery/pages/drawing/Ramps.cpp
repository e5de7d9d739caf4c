/*
 * Lets the user drive a blend-range control, an exposure scale and two gradient strips from plain
 * dialog controls. OnInitDialog fills the combo boxes from tables and passes the first values on;
 * after that the message map sends each change to a handler, which turns the selected row into a
 * table entry or a number for the control concerned. A row in a box is also an index into its
 * table, so the two must keep the same order. The skin style is the one setting held outside the
 * page, in a shared manager.
 */
#include "colour/ramps/BlendCtrl.h"
#include "colour/ramps/EVIndicatorCtrl.h"
#include "colour/ramps/StaticGradient.h"
#include "framework/Module.h"
#include "gallery/Page.h"
#include "gallery/pages/drawing/RampsIds.h"
#include "xui/Colours.h"

#include <cwchar>

namespace
{
struct SNamedColour
{
    const wchar_t* name;
    COLORREF colour;
};
// The position of an entry is its row in both the start and the end box. kFirstStart and kFirstEnd
// count on it too: an entry added before White would move both, and one added between White and
// Accent only kFirstStart.
constexpr SNamedColour kColours[] = {
    {L"Black", RGB(0, 0, 0)},  {L"White", RGB(255, 255, 255)},     {L"Red", RGB(255, 0, 0)},
    {L"Blue", RGB(0, 0, 255)}, {L"Accent", RGB(0x2F, 0x6F, 0xD0)}, {L"Orange", RGB(255, 160, 0)},
};
constexpr int kFirstStart = 4; // accent
constexpr int kFirstEnd = 1;   // white

struct SChannel
{
    const wchar_t* name;
    UINT bar;
};
// Grey comes first because SetUpBlend selects row 0 and initializes the control with kGrey
// separately.
constexpr SChannel kChannels[] = {{L"Grey", CTeskBlendCtrl::kGrey},
                                  {L"Red", CTeskBlendCtrl::kRed},
                                  {L"Green", CTeskBlendCtrl::kGreen},
                                  {L"Blue", CTeskBlendCtrl::kBlue}};

// The row number itself goes to SetColorStyle, so these names must stay in the order of the
// manager's style numbers.
constexpr const wchar_t* kStyleNames[] = {L"0: light", L"1: dark", L"2: blue", L"3: high contrast",
                                          L"4: none of its own"};
// This is a row in CEVIndicatorCtrl::kScaleValues, not an exposure. SetUpExposure passes the
// exposure 0 separately, so the two must be changed together.
constexpr int kFirstExposure = 9; // 0

class CRampsPage : public CGalleryPage
{
public:
    CRampsPage() : CGalleryPage(L"PAGE_RAMPS")
    {
        // The template's blend control is made with the class of the module that holds the template.
        const HINSTANCE resources = AfxGetResourceHandle();
        AfxSetResourceHandle(AfxGetInstanceHandle());
        // A dialog template can only create controls whose window class is registered, so this is
        // done in the constructor, before the dialog exists.
        CTeskBlendCtrl::RegisterControlClass();
        // The resource handle is shared by other code, so the former one is put back as soon as
        // the class is registered.
        AfxSetResourceHandle(resources);
    }

    // The style would outlast the page in the shared manager. It goes back to 0, whichever style
    // was current when the page was opened.
    ~CRampsPage() override { CXVisualColorManager::GetInstance()->SetColorStyle(0); }

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        SetUpBlend();
        SetUpExposure();
        SetUpStrips();
        return TRUE;
    }

    // The cast is unchecked and the pointer is dereferenced at once, so the id must be that of a
    // combo box on this page.
    CComboBox& Combo(int id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }

    void SetUpBlend()
    {
        for (const SChannel& channel : kChannels)
            Combo(IDC_RAMPS_CHANNEL).AddString(channel.name);
        Combo(IDC_RAMPS_CHANNEL).SetCurSel(0);
        CheckDlgButton(IDC_RAMPS_ENABLED, BST_CHECKED);
        // The pointer stays null if no control is found. The rest of the page then still works,
        // because each handler and Describe test m_blend before using it.
        m_blend = CTeskBlendCtrl::FromWindow(*GetDlgItem(IDC_RAMPS_BLEND));
        if (!m_blend)
            return;
        m_blend->Initialize(CTeskBlendCtrl::kGrey);
        m_blend->SetValues(40, 90, 170, 230);
        ShowBlendValues();
    }

    void SetUpExposure()
    {
        m_exposure.SubclassDlgItem(IDC_RAMPS_EXPOSURE_SCALE, this);
        // The plus sign in the format gives positive values a sign, so 1 is listed as "+1.0" and 0
        // as "+0.0".
        for (const double value : CEVIndicatorCtrl::kScaleValues)
            Combo(IDC_RAMPS_EXPOSURE).AddString(CString::Formatted(L"%+.1f", value));
        Combo(IDC_RAMPS_EXPOSURE).SetCurSel(kFirstExposure);
        for (const wchar_t* name : kStyleNames)
            Combo(IDC_RAMPS_STYLE).AddString(name);
        Combo(IDC_RAMPS_STYLE).SetCurSel(CXVisualColorManager::GetInstance()->GetColorStyle());
        // Setting the text of a single-line edit box sends EN_CHANGE, so OnInterval and OnCount
        // can run from here on. m_exposure has to be attached to its window before that.
        SetDlgItemText(IDC_RAMPS_INTERVAL, L"0.7");
        SetDlgItemInt(IDC_RAMPS_COUNT, 3);
        // SetCurSel sends no CBN_SELCHANGE, so the row selected above does not reach the scale by
        // itself.
        m_exposure.SetExposure(0);
        m_exposure.SetInterval(0.7);
        m_exposure.SetCount(3);
    }

    void SetUpStrips()
    {
        m_wide.Create(this, IDC_RAMPS_WIDE_STRIP);
        m_tall.Create(this, IDC_RAMPS_TALL_STRIP);
        for (const int id : {IDC_RAMPS_START, IDC_RAMPS_END})
        {
            for (const SNamedColour& colour : kColours)
                Combo(id).AddString(colour.name);
        }
        Combo(IDC_RAMPS_START).SetCurSel(kFirstStart);
        Combo(IDC_RAMPS_END).SetCurSel(kFirstEnd);
        // Called by hand, as selecting rows in code does not notify the page and the strips would
        // be left without their first colours.
        OnStripColours();
    }

    // Callers must have tested m_blend. For 40, 90, 170 and 230 the label reads "Rises from 40,
    // full from 90," and below that "falls from 170, none from 230".
    void ShowBlendValues()
    {
        BYTE rise, full, fall, none;
        m_blend->GetValues(&rise, &full, &fall, &none);
        SetDlgItemText(
            IDC_RAMPS_VALUES,
            CString::Formatted(L"Rises from %d, full from %d,\nfalls from %d, none from %d", rise, full, fall, none));
    }

    afx_msg void OnBlendChanged()
    {
        if (m_blend)
            ShowBlendValues();
    }

    afx_msg void OnChannel()
    {
        if (!m_blend)
            return;
        m_blend->SetColorBar(kChannels[Combo(IDC_RAMPS_CHANNEL).GetCurSel()].bar);
        m_blend->Invalidate(FALSE);
    }

    afx_msg void OnEnabled()
    {
        if (m_blend)
            m_blend->EnableWindow(IsDlgButtonChecked(IDC_RAMPS_ENABLED) == BST_CHECKED);
    }

    afx_msg void OnExposure()
    {
        m_exposure.SetExposure(CEVIndicatorCtrl::kScaleValues[Combo(IDC_RAMPS_EXPOSURE).GetCurSel()]);
    }

    // Runs at each change of the text, so half-typed numbers arrive too. wcstod stops at the first
    // character it cannot use: "0.7x" gives 0.7, and an empty box gives 0.
    afx_msg void OnInterval() { m_exposure.SetInterval(std::wcstod(GetDlgItemText(IDC_RAMPS_INTERVAL), nullptr)); }

    // GetDlgItemInt yields 0 for text that is not a number, so emptying the box asks for a count
    // of 0.
    afx_msg void OnCount() { m_exposure.SetCount(static_cast<int>(GetDlgItemInt(IDC_RAMPS_COUNT))); }

    afx_msg void OnStyle()
    {
        CXVisualColorManager::GetInstance()->SetColorStyle(Combo(IDC_RAMPS_STYLE).GetCurSel());
        // Windows sends this message when the system colours change, which a new skin style does
        // not do, so the page sends it to the scale itself.
        m_exposure.SendMessage(WM_SYSCOLORCHANGE);
    }

    afx_msg void OnStripColours()
    {
        const COLORREF start = kColours[Combo(IDC_RAMPS_START).GetCurSel()].colour;
        const COLORREF end = kColours[Combo(IDC_RAMPS_END).GetCurSel()].colour;
        m_wide.SetColors(start, end);
        m_tall.SetColors(start, end);
    }

    // The command carries no values, so they are read from the control. Other notifications give
    // an empty text.
    CString Describe(const SNotification& notification) const override
    {
        if (notification.message != WM_COMMAND || LOWORD(notification.wParam) != CTeskBlendCtrl::kChangedCommand ||
            !m_blend)
            return L"";
        BYTE rise, full, fall, none;
        m_blend->GetValues(&rise, &full, &fall, &none);
        return CString::Formatted(L"Blend range: %d, %d, %d, %d", rise, full, fall, none);
    }

    CTeskBlendCtrl* m_blend = nullptr; ///< owns itself
    CEVIndicatorCtrl m_exposure;
    CStaticGradient m_wide;
    CStaticGradient m_tall;

    DECLARE_MESSAGE_MAP()
};

// The blend control reports a change as a command with notification code 0, which is why it is
// caught by ON_COMMAND and not by a control macro.
BEGIN_MESSAGE_MAP(CRampsPage, CGalleryPage)
    ON_COMMAND(CTeskBlendCtrl::kChangedCommand, &CRampsPage::OnBlendChanged)
    ON_CBN_SELCHANGE(IDC_RAMPS_CHANNEL, &CRampsPage::OnChannel)
    ON_BN_CLICKED(IDC_RAMPS_ENABLED, &CRampsPage::OnEnabled)
    ON_CBN_SELCHANGE(IDC_RAMPS_EXPOSURE, &CRampsPage::OnExposure)
    ON_EN_CHANGE(IDC_RAMPS_INTERVAL, &CRampsPage::OnInterval)
    ON_EN_CHANGE(IDC_RAMPS_COUNT, &CRampsPage::OnCount)
    ON_CBN_SELCHANGE(IDC_RAMPS_STYLE, &CRampsPage::OnStyle)
    ON_CBN_SELCHANGE(IDC_RAMPS_START, &CRampsPage::OnStripColours)
    ON_CBN_SELCHANGE(IDC_RAMPS_END, &CRampsPage::OnStripColours)
END_MESSAGE_MAP()

const TPageEntry<CRampsPage> kEntry({EPageGroup::Drawing, L"ramps", L"Ramps and exposure",
                                     L"CTeskBlendCtrl, CEVIndicatorCtrl and CStaticGradient. Drag the blend markers "
                                     L"or Tab through them; change exposure, interval, count and the skin style."});
} // namespace
