#include "frame/FrameIds.h"
#include "frame/dialogs/OptionalWarning.h"
#include "framework/WinApp.h"
#include "gallery/Page.h"
#include "gallery/host/SampleHost.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "host/ParameterIds.h"

namespace
{
constexpr EWarnType kFlatten{1};
constexpr EWarnType kUnsaved{2};
constexpr EWarnType kPalette{3};
constexpr EWarnType kDiskFull{4};

// The columns: type, message, caption, parameter id, buttons, default answer, always shown.
COptionalWarning::SWarningInfo g_warnings[] = {
    {kFlatten, IDS_FLATTEN_WARNING, IDS_FLATTEN_CAPTION, 1, MB_YESNO, IDYES, false},
    {kUnsaved, IDS_UNSAVED_WARNING, 0, 2, MB_YESNOCANCEL, IDYES, false},
    {kPalette, IDS_PALETTE_NOTICE, 0, 3, MB_OK, IDOK, false},
    {kDiskFull, IDS_DISK_FULL_WARNING, 0, 4, MB_RETRYCANCEL, IDCANCEL, true},
};

const wchar_t* NameOf(INT_PTR answer)
{
    const wchar_t* const names[] = {L"OK", L"Cancel", L"Abort", L"Retry", L"Ignore", L"Yes", L"No"};
    return answer >= IDOK && answer <= IDNO ? names[answer - IDOK] : L"none";
}

// An editor keeps its preferences from one run to the next; this one keeps the switches in its profile.
constexpr const wchar_t* kSettings = L"Warnings";

CString EntryOf(int parameterId)
{
    return CString::Formatted(L"%d", parameterId);
}

void SaveSwitches()
{
    for (const auto& warning : g_warnings)
        AfxGetApp()->WriteProfileInt(kSettings, EntryOf(warning.parameterId), COptionalWarning().Test(warning.type));
}

class CWarningsPage : public CGalleryPage
{
public:
    CWarningsPage() : CGalleryPage(L"PAGE_WARNINGS")
    {
        // What an editor does once, as it starts: define a switch for each warning, and hand over the table.
        CSampleRepository& switches = CSampleHost::Current().Preferences().Sub(preference::kWarnings);
        if (switches.IsEmpty())
        {
            for (const auto& warning : g_warnings)
                switches.Define(warning.parameterId,
                                AfxGetApp()->GetProfileInt(kSettings, EntryOf(warning.parameterId), TRUE) != 0);
        }
        const COptionalWarning registration(g_warnings, static_cast<int>(std::size(g_warnings)));
    }

private:
    void PoseForScreenshot() override
    {
        m_posed = std::make_unique<CDlgOptionalWarnings>(CString::FromResource(IDS_FLATTEN_WARNING),
                                                         CString::FromResource(IDS_FLATTEN_CAPTION), MB_YESNO, IDYES,
                                                         /*lockCheckBox=*/false, /*extraText=*/L"", this,
                                                         /*bitmap=*/nullptr, EWarnLayout::Standard);
        m_posed->Create(IDD_OPTIONAL_WARNING, this);
        m_posed->ShowWindow(SW_SHOW);
    }

    CString Describe(const SNotification&) const override { return {}; }

    void Warn(EWarnType type, const wchar_t* extraText = nullptr)
    {
        COptionalWarning warnings;
        const bool isOn = warnings.Test(type);
        const auto layout = IsDlgButtonChecked(IDC_WARN_ALTERNATIVE) ? EWarnLayout::Alternative : EWarnLayout::Standard;
        const INT_PTR answer = warnings.Present(type, /*lockCheckBox=*/false, /*force=*/false, extraText, this, layout);
        SaveSwitches();
        Log(CString::Formatted(isOn ? L"Answered: %s" : L"Switched off, so the answer is: %s", NameOf(answer)));
    }

    afx_msg void OnFlatten() { Warn(kFlatten); }
    afx_msg void OnUnsaved() { Warn(kUnsaved, L"Harbour at dusk"); }
    afx_msg void OnPalette() { Warn(kPalette); }
    afx_msg void OnDiskFull() { Warn(kDiskFull); }

    afx_msg void OnReset()
    {
        for (const auto& warning : g_warnings)
            COptionalWarning().Set(warning.type, /*show=*/true);
        SaveSwitches();
        Log(L"Every warning is switched on");
    }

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
