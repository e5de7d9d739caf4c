// The sample editor's levels effect with a page for each parameter, in the library's resizable effect dialog.
#pragma once

#include "gallery/host/SampleEffects.h"
#include "gallery/host/SampleSheetPaneIds.h"
#include "preview/sheets/PreviewChildWithSheet.h"
#include "preview/sheets/PreviewPage.h"

#include <array>
#include <memory>

class CQNumEdit;

/// A page with the field of one of the levels effect's parameters. Each change goes into the effect's parameters at
/// once and renders the preview.
class CSampleLevelsPage : public CPreviewPage
{
public:
    CSampleLevelsPage(CPreviewChild& pane, CSampleEffect& effect, UINT templateId, UINT captionId, int parameter,
                      int minimum, int maximum);
    ~CSampleLevelsPage() override;

    void RestoreParameters() override;
    void Randomized() override { RestoreParameters(); }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnFieldChange();

    DECLARE_MESSAGE_MAP()

private:
    CSampleEffect& m_effect;
    int m_parameter;
    int m_minimum;
    int m_maximum;
    std::unique_ptr<CQNumEdit> m_field;
    bool m_bShowing = false;
};

/// The pane: a sheet of the three pages, the Gamma page first. The editor runs it with DoModal and applies the
/// effect after IDOK.
class CSampleSheetPane : public CPreviewChildWithSheet
{
public:
    CSampleSheetPane(CSampleEffect* effect, ICommandExecutionContext* context, CWnd* parent, EDialogTemplate frame);
    ~CSampleSheetPane() override;

private:
    CComPtr<CSampleEffect> m_effect;
    std::array<std::unique_ptr<CSampleLevelsPage>, 3> m_pages;
};
