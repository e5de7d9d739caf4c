/*
 * Presents optional warnings at the press of a button and logs the answer, also when a warning is
 * switched off. The button handlers pass a warning type to Warn, which reads the switch, presents
 * the warning and saves the switches. OnReset turns the sample warnings on again and saves them
 * once, after its loop. For a screenshot, the page opens the warning dialog without waiting for an
 * answer.
 */
#include "frame/FrameIds.h"
#include "frame/dialogs/OptionalWarning.h"
#include "framework/WinApp.h"
#include "gallery/Page.h"
#include "gallery/host/SampleHost.h"
#include "gallery/host/SampleWarnings.h"
#include "gallery/host/SampleWarningsIds.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "host/ParameterIds.h"

namespace
{
using namespace sample_warning;

// The table follows the Windows ids from IDOK, 1, to IDNO, 7, so IDYES, 6, reads names[5], Yes. A
// result outside that range, such as -1 or 0, gives "none" without reading the table.
const wchar_t* NameOf(INT_PTR answer)
{
    const wchar_t* const names[] = {L"OK", L"Cancel", L"Abort", L"Retry", L"Ignore", L"Yes", L"No"};
    return answer >= IDOK && answer <= IDNO ? names[answer - IDOK] : L"none";
}

class CWarningsPage : public CGalleryPage
{
public:
    CWarningsPage() : CGalleryPage(L"PAGE_WARNINGS")
    {
        // The editor registered its warnings as it started; a page made without the editor does it here.
        RegisterSampleWarnings();
    }

private:
    void PoseForScreenshot() override
    {
        m_posed =
            std::make_unique<CDlgOptionalWarnings>(CString::FromResource(IDS_SAMPLE_FLATTEN_WARNING),
                                                   CString::FromResource(IDS_SAMPLE_FLATTEN_CAPTION), MB_YESNO, IDYES,
                                                   /*lockCheckBox=*/false, /*extraText=*/L"", this,
                                                   /*bitmap=*/nullptr, EWarnLayout::Standard);
        // Create returns at once, where DoModal would hold the page until someone answered.
        m_posed->Create(IDD_OPTIONAL_WARNING, this);
        m_posed->ShowWindow(SW_SHOW);
    }

    // Empty for each notification, as Warn and OnReset log the outcome themselves.
    CString Describe(const SNotification&) const override { return {}; }

    void Warn(EWarnType type, const wchar_t* extraText = nullptr)
    {
        COptionalWarning warnings;
        // Read before Present, in which the user may tick the box. Read afterwards, the switch
        // could make the log say "Switched off" of a warning that was just shown and answered.
        const bool isOn = warnings.Test(type);
        const auto layout = IsDlgButtonChecked(IDC_WARN_ALTERNATIVE) ? EWarnLayout::Alternative : EWarnLayout::Standard;
        const INT_PTR answer = warnings.Present(type, /*lockCheckBox=*/false, /*force=*/false, extraText, this, layout);
        SaveSampleWarningSwitches();
        Log(CString::Formatted(isOn ? L"Answered: %s" : L"Switched off, so the answer is: %s", NameOf(answer)));
    }

    afx_msg void OnFlatten() { Warn(kFlatten); }
    afx_msg void OnUnsaved() { Warn(kUnsaved, L"Harbour at dusk"); }
    afx_msg void OnPalette() { Warn(kPalette); }
    afx_msg void OnDiskFull() { Warn(kDiskFull); }

    afx_msg void OnReset()
    {
        for (const auto& warning : SampleWarnings())
            COptionalWarning().Set(warning.type, /*show=*/true);
        SaveSampleWarningSwitches();
        Log(L"Every warning is switched on");
    }

    // Kept by the page, since the dialog stays open after PoseForScreenshot returns.
    std::unique_ptr<CDlgOptionalWarnings> m_posed;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWarningsPage, CGalleryPage)
    ON_BN_CLICKED(IDC_WARN_FLATTEN, &CWarningsPage::OnFlatten)
    ON_BN_CLICKED(IDC_WARN_UNSAVED, &CWarningsPage::OnUnsaved)
    ON_BN_CLICKED(IDC_WARN_PALETTE, &CWarningsPage::OnPalette)
    ON_BN_CLICKED(IDC_WARN_DISK_FULL, &CWarningsPage::OnDiskFull)
    ON_BN_CLICKED(IDC_WARN_RESET, &CWarningsPage::OnReset)
END_MESSAGE_MAP()

const TPageEntry<CWarningsPage> kEntry(
    {EPageGroup::Dialogs, L"optional-warnings", L"Optional warnings",
     L"COptionalWarning asks until the user ticks the box. Tick it, answer, and press the same button again."});
} // namespace
