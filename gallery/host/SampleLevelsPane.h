// The sample editor's control pane of its levels effect, which runs in the library's resizable effect dialog.
#pragma once

#include "gallery/host/SampleEffects.h"
#include "gallery/host/SampleLevelsPaneIds.h"
#include "preview/child/PreviewChild.h"

#include <array>
#include <memory>

class CQNumEdit;

/// A field with a slider for each of the levels effect's parameters. Each change goes into the effect's parameters
/// at once and renders the preview; the editor runs the pane with DoModal and applies the effect after IDOK.
class CSampleLevelsPane : public CPreviewChild
{
public:
    /// The effect and the context are held for as long as the pane lives.
    CSampleLevelsPane(CSampleEffect* effect, ICommandExecutionContext* context, CWnd* parent, EDialogTemplate frame);
    ~CSampleLevelsPane() override;

    using CPreviewChild::RestoreParameters;
    void RestoreParameters(bool resetControls) override;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnFieldChange(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    CComPtr<CSampleEffect> m_effect;
    std::array<std::unique_ptr<CQNumEdit>, 3> m_fields;
};
