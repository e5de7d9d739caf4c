// The presets box of an effect dialog: choosing, saving and deleting the command's presets, and noticing when the
// parameters depart from the chosen entry. The box lists the last-used entry (when shown) and the default entry
// ahead of the preset files.
#include "frame/TeskResourceManager.h"
#include "frame/dialogs/OptionalWarning.h"
#include "framework/Scope.h"
#include "framework/WinApp.h"
#include "host/Context.h"
#include "preview/DlgSavePreset.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"
#include "preview/dialog/PreviewState.h"
#include "resources/picker/PickerIds.h"

namespace
{
/// The optional warning asked before a preset is deleted.
constexpr auto kDeletePresetWarning = static_cast<EWarnType>(3);
/// Between the prefix of a special preset and the name that the box shows.
constexpr wchar_t kSpecialPresetSeparator[] = L"_";

bool IsLastUsedEntry(const CString& label)
{
    return label == LoadControlsString(IDS_PRESET_LAST_USED);
}

bool IsDefaultEntry(const CString& label)
{
    return label == LoadControlsString(IDS_PRESET_DEFAULT);
}
} // namespace

void CDlgWithZoomPreview::SetSpecialPresetMode(bool special, bool refresh, bool)
{
    m_bSpecialPresetMode = special;
    if (!refresh)
        return;
    m_PresetCollection.SetSpecialMode(special);
    m_PresetCollection.UpdateList(this);
    m_cboPresets.m_dropdown.BuildResourceList();
}

void CDlgWithZoomPreview::SetSpecialPresetPrefix(CString prefix)
{
    m_PresetCollection.SetPrefixString(prefix);
    m_strSpecialPresetPrefix = prefix;
}

void CDlgWithZoomPreview::SetUpPresetsBox()
{
    if (!HasPresets())
    {
        // A command without presets leaves the frame's presets row empty: its buttons would save presets that the
        // command never lists, and delete nothing.
        for (int id : {IDC_EFFECT_PRESETS, IDC_EFFECT_PRESETS_LABEL, IDC_EFFECT_SAVE_PRESET, IDC_EFFECT_DELETE_PRESET})
        {
            EnableControl(id, false);
            ShowControl(id, false);
        }
        return;
    }
    m_cboPresets.SetExecutionContext(m_pContext);
    m_cboPresets.SetResourceCollection(&m_PresetCollection);
    m_cboPresets.SetCategoryManager(m_pCommand->GetCategoryManager(m_pContext));
    m_cboPresets.m_dropdown.UseSmallFonts(true);
    m_cboPresets.m_dropdown.SetPassOnMsg(true);
    m_PresetCollection.m_pCommand = m_pCommand;
    m_PresetCollection.m_pContext = m_pContext;
    if (m_bAddLastUsedPreset)
    {
        m_PresetCollection.SetLastUsedString(LoadControlsString(IDS_PRESET_LAST_USED));
        m_PresetCollection.SetLastUsedPreset(true);
    }
    m_PresetCollection.SetDefaultString(LoadControlsString(IDS_PRESET_DEFAULT));
    // The first list already keeps to the special presets when they apply: listed with all the others, a preset
    // without the prefix would be loaded under the prefix and not be found.
    m_PresetCollection.SetSpecialMode(m_bHandleSpecialPresets && m_bSpecialPresetMode);
    m_PresetCollection.UpdateList(this);
    m_cboPresets.m_dropdown.BuildResourceList();
    if (IsSkinned())
        m_cboPresets.m_bSkinBackground = FALSE;
    m_cboPresets.SubclassDlgItem(IDC_EFFECT_PRESETS, this);
    // The box comes after the dialog's font was handed round, and draws its caption in it.
    m_cboPresets.SetFont(&m_Font);
    // The default entry is found by its text: with no last-used entry it is the first one.
    const int initial = m_bInitialPresetToDefault ? FindPresetEntry(LoadControlsString(IDS_PRESET_DEFAULT)) : 0;
    m_cboPresets.SetCurSel(initial);
}

CString CDlgWithZoomPreview::CommandPresetName(const CString& shown) const
{
    if (m_bHandleSpecialPresets && m_bSpecialPresetMode)
        return m_strSpecialPresetPrefix + kSpecialPresetSeparator + shown;
    return shown;
}

int CDlgWithZoomPreview::FindPresetEntry(CString label)
{
    if (!HasPresets())
        return -1;
    int index = -1;
    m_PresetCollection.FindByName(label, index);
    return index < 0 ? -1 : index;
}

void CDlgWithZoomPreview::SelectPresetEntry(int index)
{
    if (m_cboPresets.GetSafeHwnd())
        m_cboPresets.SetCurSel(index);
}

void CDlgWithZoomPreview::TakePresetRepository()
{
    CComPtr<IParameterRepository> parameters;
    m_pCommand->GetParameterRepository(&parameters, false);
    CComPtr<IParameterRepository> clone;
    if (parameters)
        parameters->Clone(&clone);
    if (clone)
        m_pPresetRepository = clone;
}

void CDlgWithZoomPreview::OnSelendokPresets()
{
    if (!HasPresets())
        return;
    const int index = m_cboPresets.GetCurSel();
    m_cboPresets.SetCurSel(index);
    CString label;
    m_cboPresets.GetLBText(index, label);
    if (IsLastUsedEntry(label))
    {
        OnResetLastUsed();
        EnableControl(IDC_EFFECT_DELETE_PRESET, false);
        return;
    }
    if (IsDefaultEntry(label))
    {
        {
            const TScopedValue applying(m_bSpecialPresetSelected, true);
            OnResetFactoryDefaults();
        }
        EnableControl(IDC_EFFECT_DELETE_PRESET, false);
        return;
    }
    try
    {
        UpdateWindow();
        m_bParametersReplaced = true;
        m_pCommand->LoadPreset(m_pContext, CommandPresetName(label), kPresetListKind, kFileLocationPresets);
        TakePresetRepository();
        {
            const TScopedValue applying(m_bSpecialPresetSelected, true);
            RestoreParameters();
        }
        UpdateData(FALSE);
        PreviewDataUpdated(true);
        EnableControl(IDC_EFFECT_DELETE_PRESET, true);
    }
    catch (const CQException& failure)
    {
        AfxMessageBox(failure.GetErrorMessage(), MB_ICONEXCLAMATION);
        m_cboPresets.SetCurSel(-1);
    }
    m_bParametersReplaced = false;
    RestartActiveTimers();
    m_bNoPendingPreviewOnUpdate = false;
}

void CDlgWithZoomPreview::OnDeletePreset()
{
    if (!HasPresets())
        return;
    const int index = m_cboPresets.GetCurSel();
    if (index == -1)
        return;
    CString label;
    m_cboPresets.GetLBText(index, label);
    if (IsLastUsedEntry(label) || IsDefaultEntry(label))
        return;
    try
    {
        COptionalWarning warning;
        const INT_PTR answer = warning.Present(kDeletePresetWarning, false, false, nullptr, nullptr);
        // Cancel and Esc end the action as No does.
        if (answer == IDNO || answer == IDCANCEL)
            return;
        m_pCommand->DeletePreset(m_pContext, CommandPresetName(label), kPresetListKind, kFileLocationPresets);
        RefreshPresets();
        m_cboPresets.SetCurSel(0);
    }
    catch (const CQException&)
    {
        // A failed deletion shows no message; the list stays as it was.
    }
}

void CDlgWithZoomPreview::OnSavePresets()
{
    if (!HasPresets())
        return;
    // The drop-down's own Save button lands here while the drop-down is open and holds this dialog disabled. It
    // closes first: hidden later, under the save dialog, it would give this dialog its input back too early.
    if (m_cboPresets.GetSafeHwnd())
        m_cboPresets.SendMessage(WM_HIDE_DROP_DLG, 0, 0);
    StopActiveTimers();
    // The host may destroy this dialog while the save dialog runs its loop; then nothing of it is touched again.
    const CWindowWatch watch(*this);
    CComPtr<IParameterRepository> parameters;
    m_pCommand->GetParameterRepository(&parameters, false);
    CComPtr<IApplication> application;
    m_pContext->GetApplication(&application).Ignore();
    CComPtr<IRegistry> registry;
    if (application)
        application->GetRegistry(&registry).Ignore();
    try
    {
        while (parameters && !SavePresetOnce(parameters, registry) && !watch.IsGone())
        {
        }
    }
    catch (const CQException&)
    {
        // A failed save shows no message; the command keeps its own repository.
    }
    catch (...)
    {
        m_pCommand->SetParameterRepository(parameters);
        EndDialog(IDCANCEL);
        throw CQException(kTeskMissingObject);
    }
    if (!watch.IsGone())
        RestartActiveTimers();
}

bool CDlgWithZoomPreview::SavePresetOnce(IParameterRepository* parameters, IRegistry* registry)
{
    CComPtr<IParameterRepository> clone;
    parameters->Clone(&clone);
    CDlgSavePreset dialog(clone, registry, m_pContext, m_pCommand, this);
    const CWindowWatch watch(*this);
    if (dialog.DoModal() != IDOK || watch.IsGone())
        return true;
    SaveWinPlacement();
    // The box lists special presets without their prefix: look them up as it shows them.
    CString shown = dialog.m_strName;
    const CString name = CommandPresetName(shown);
    if (FindPresetEntry(shown) >= 0)
    {
        const CString question = CString::Formatted(LoadControlsString(IDS_PRESET_OVERWRITE), shown.GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES || watch.IsGone())
            return watch.IsGone();
    }
    {
        m_pCommand->SetParameterRepository(clone);
        // The command gets its own repository back however the save ends.
        const TScopeExit handBack([&] { m_pCommand->SetParameterRepository(parameters); });
        m_pCommand->SavePreset(m_pContext, name, dialog.m_strAuthor, dialog.m_strCopyright, dialog.m_strDescription,
                               kPresetListKind, kFileLocationPresets);
    }
    TakePresetRepository();
    RefreshPresets();
    m_cboPresets.SetCurSel(FindPresetEntry(shown));
    EnableControl(IDC_EFFECT_DELETE_PRESET, true);
    return true;
}

void CDlgWithZoomPreview::RefreshPresets()
{
    if (!HasPresets())
        return;
    m_PresetCollection.SetSpecialMode(m_bSpecialPresetMode);
    m_PresetCollection.UpdateList(this);
    m_cboPresets.m_dropdown.BuildResourceList();
    m_cboPresets.m_dropdown.ResetIcons();
}

bool CDlgWithZoomPreview::RepositoryMatchesPreset()
{
    if (!m_pPresetRepository)
        return false;
    if (m_bSpecialPresetSelected)
        return true;
    // The dialog state never counts as a change: both sides have it at its default. The chosen entry's side is
    // made once per entry.
    if (m_pPresetComparisonSource != m_pPresetRepository)
    {
        m_pPresetComparison.Release();
        m_pPresetRepository->Clone(&m_pPresetComparison);
        ResetDialogState(m_pPresetComparison);
        m_pPresetComparisonSource = m_pPresetRepository;
    }
    CComPtr<IParameterRepository> now;
    GetParameterRepositoryForComparison(&now).Ignore();
    const bool equal = now && m_pPresetComparison && m_pPresetComparison->IsEqual(now);
    if (!equal && HasPresets())
    {
        m_pPresetRepository.Release();
        SelectPresetEntry(-1);
        EnableControl(IDC_EFFECT_DELETE_PRESET, false);
    }
    return equal;
}
