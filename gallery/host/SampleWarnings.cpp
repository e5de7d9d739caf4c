#include "gallery/host/SampleWarnings.h"

#include "framework/WinApp.h"
#include "gallery/host/SampleHost.h"
#include "gallery/host/SampleWarningsIds.h"
#include "host/ParameterIds.h"

namespace
{
using namespace sample_warning;

// The columns: type, message, caption, parameter id, buttons, default answer, always shown. The default answer is
// what a switched-off warning answers. The parameter ids are the switches' entries in the profile, kept as the
// editor first numbered them.
COptionalWarning::SWarningInfo g_warnings[] = {
    {kFlatten, IDS_SAMPLE_FLATTEN_WARNING, IDS_SAMPLE_FLATTEN_CAPTION, 1, MB_YESNO, IDYES, false},
    {kUnsaved, IDS_SAMPLE_UNSAVED_WARNING, 0, 2, MB_YESNOCANCEL, IDYES, false},
    {kPalette, IDS_SAMPLE_PALETTE_NOTICE, 0, 3, MB_OK, IDOK, false},
    {kDiskFull, IDS_SAMPLE_DISK_FULL_WARNING, 0, 4, MB_RETRYCANCEL, IDCANCEL, true},
    {kDeletePreset, IDS_SAMPLE_DELETE_PRESET_WARNING, IDS_SAMPLE_DELETE_PRESET_CAPTION, 5, MB_YESNO, IDYES, false},
    {kLocalPattern, IDS_SAMPLE_LOCAL_PATTERN_WARNING, 0, 6, MB_YESNO, IDYES, false},
};

// An editor keeps its preferences from one run to the next; this one keeps the switches in its profile.
constexpr const wchar_t* kSettings = L"Warnings";

CString EntryOf(int parameterId)
{
    return CString::Formatted(L"%d", parameterId);
}
} // namespace

void RegisterSampleWarnings()
{
    CSampleRepository& switches = CSampleHost::Current().Preferences().Sub(preference::kWarnings);
    if (switches.IsEmpty())
    {
        for (const auto& warning : g_warnings)
            switches.Define(warning.parameterId,
                            AfxGetApp()->GetProfileInt(kSettings, EntryOf(warning.parameterId), TRUE) != 0);
    }
    const COptionalWarning registration(g_warnings, static_cast<int>(std::size(g_warnings)));
}

void SaveSampleWarningSwitches()
{
    for (const auto& warning : g_warnings)
        AfxGetApp()->WriteProfileInt(kSettings, EntryOf(warning.parameterId), COptionalWarning().Test(warning.type));
}

std::span<const COptionalWarning::SWarningInfo> SampleWarnings()
{
    return g_warnings;
}
