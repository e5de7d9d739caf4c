/*
 * Runs a sheet of three pages that each edit one integer parameter of the same levels effect. An
 * edit travels from the number field's change notification into the effect's parameters, and the
 * pane is then told that its data changed. RestoreParameters goes the other way and copies the
 * parameter into the field. The field is made in OnInitDialog, so both directions first test that
 * it and its window exist.
 */
#include "gallery/host/SampleSheetPane.h"

#include "framework/MessageMap.h"
#include "numedit/field/QNumEdit.h"

namespace
{
// Counts from zero in the order of m_pages, where Gamma is the third entry, so reordering the
// pages means changing this too.
constexpr int kFirstPage = 2;
} // namespace

BEGIN_MESSAGE_MAP(CSampleLevelsPage, CPreviewPage)
    ON_EN_CHANGE(IDC_SAMPLE_SHEET_FIELD, &CSampleLevelsPage::OnFieldChange)
END_MESSAGE_MAP()

CSampleLevelsPage::CSampleLevelsPage(CPreviewChild& pane, CSampleEffect& effect, UINT templateId, UINT captionId,
                                     int parameter, int minimum, int maximum)
    : CPreviewPage(pane, templateId, captionId), m_effect(effect), m_parameter(parameter), m_minimum(minimum),
      m_maximum(maximum)
{
}

CSampleLevelsPage::~CSampleLevelsPage() = default;

BOOL CSampleLevelsPage::OnInitDialog()
{
    const BOOL result = CPreviewPage::OnInitDialog();
    m_field = std::make_unique<CQNumEdit>();
    m_field->Create(IDC_SAMPLE_SHEET_FIELD, this, m_minimum, m_maximum,
                    std::get<int>(m_effect.Parameters().Peek(m_parameter)));
    return result;
}

void CSampleLevelsPage::RestoreParameters()
{
    if (!m_field || !m_field->GetSafeHwnd())
        return;
    // While the flag is up, a change notification that SetValue causes ends at the first test in
    // OnFieldChange, instead of writing the value back and asking for another preview.
    const TScopedValue showing(m_bShowing, true);
    m_field->SetValue(std::get<int>(m_effect.Parameters().Peek(m_parameter)), true, false);
}

void CSampleLevelsPage::OnFieldChange()
{
    if (m_bShowing || !m_field || !m_field->GetSafeHwnd())
        return;
    const int value = static_cast<int>(m_field->GetDValue());
    // Input that leaves the number as it was stops here and costs no new preview.
    if (m_effect.Parameters().Peek(m_parameter) == CSampleRepository::Data(value))
        return;
    m_effect.Parameters().SetInt(m_parameter, value, false);
    GetPane()->PreviewChildDataUpdated(true);
}

CSampleSheetPane::CSampleSheetPane(CSampleEffect* effect, ICommandExecutionContext* context, CWnd* parent,
                                   EDialogTemplate frame)
    : CPreviewChildWithSheet(IDD_SAMPLE_SHEET_PANE, context, effect, parent, frame), m_effect(effect)
{
    // AddPage below gets plain pointers, so the pages must exist by then, and m_pages keeps owning
    // them.
    m_pages = {
        std::make_unique<CSampleLevelsPage>(*this, *effect, IDD_SAMPLE_SHEET_BLACK, IDS_SAMPLE_SHEET_BLACK,
                                            sample_effect::kBlack, 0, 254),
        std::make_unique<CSampleLevelsPage>(*this, *effect, IDD_SAMPLE_SHEET_WHITE, IDS_SAMPLE_SHEET_WHITE,
                                            sample_effect::kWhite, 1, 255),
        std::make_unique<CSampleLevelsPage>(*this, *effect, IDD_SAMPLE_SHEET_GAMMA, IDS_SAMPLE_SHEET_GAMMA,
                                            sample_effect::kGamma, 10, 999),
    };
    SetTitle(IDS_SAMPLE_SHEET_TITLE);
    SetUsingBestZoom(true);
    CreateSheet(IDS_SAMPLE_SHEET_TITLE, kFirstPage);
    for (const auto& page : m_pages)
        AddPage(page.get());
}

// The sheet's window goes with the pane's, before the pages that it borrows.
CSampleSheetPane::~CSampleSheetPane()
{
    DestroyWindow();
}
