// Replacing the effect's parameters as a whole: the defaults, the parameters the dialog started with, and random
// ones. The presets box, where a frame has one, lists these beside the saved presets.
#include "frame/TeskResourceManager.h"
#include "framework/Scope.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"

namespace
{
bool ShiftIsDown()
{
    constexpr SHORT kPressed = static_cast<SHORT>(0x8000);
    return (::GetKeyState(VK_LSHIFT) & kPressed) || (::GetKeyState(VK_RSHIFT) & kPressed);
}
} // namespace

void CDlgWithZoomPreview::OnResetLastUsed()
{
    const TScopedValue replacing(m_bParametersReplaced, true);
    CComPtr<IParameterRepository> start;
    m_pOriginalRepository->Clone(&start);
    m_pCommand->SetParameterRepository(start);
    // The placement goes with OK into the repository that the command now has.
    ForgetRepository();
    m_pPresetRepository.Release();
    if (start)
        start->Clone(&m_pPresetRepository);
    RestoreParameters();
    UpdateData(FALSE);
    PreviewDataUpdated(true);
}

void CDlgWithZoomPreview::OnResetFactoryDefaults()
{
    const TScopedValue replacing(m_bParametersReplaced, true);
    CComPtr<IParameterRepository> parameters;
    m_pCommand->GetParameterRepository(&parameters, false);
    if (!parameters)
        return;
    parameters->Reset();
    ResetedFactoryDefaults();
    UpdateData(FALSE);
    m_pPresetRepository.Release();
    parameters->Clone(&m_pPresetRepository);
    PreviewDataUpdated(true);
}

void CDlgWithZoomPreview::OnRestoreDefaults()
{
    const bool lastUsed = ShiftIsDown();
    const int entry = FindPresetEntry(LoadControlsString(lastUsed ? IDS_PRESET_LAST_USED : IDS_PRESET_DEFAULT));
    if (lastUsed)
        OnResetLastUsed();
    else
        OnResetFactoryDefaults();
    SelectPresetEntry(entry);
    m_bNoPendingPreviewOnUpdate = false;
}

void CDlgWithZoomPreview::OnRandomizeParameters()
{
    const TScopedValue replacing(m_bParametersReplaced, true);
    try
    {
        CComPtr<IParameterRepository> parameters;
        m_pCommand->GetParameterRepository(&parameters, false);
        if (!parameters)
            return;
        parameters->Randomize();
        Randomized();
        UpdateData(FALSE);
        SelectPresetEntry(-1);
        PreviewDataUpdated(true);
    }
    catch (const CQException&)
    {
        // A failed randomize shows no message and leaves the parameters as far as the command got.
    }
}
